#pragma once

namespace pondrel {

// On a machine without a proportional sans face the toolkit's default font
// is a fixed-pitch one, which makes every default-font text far wider. This
// puts a proportional face of the same size in its place, DejaVu Sans (which
// the package depends on) or else Liberation Sans; a proportional default
// stays as the desktop set it.
void UseProportionalDefaultFont();

}  // namespace pondrel
