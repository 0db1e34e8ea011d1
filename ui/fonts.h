#pragma once

// The windows name the faces "Times New Roman" and "Curlz MT", which a free
// desktop rarely has; these are the faces that stand in for them.

#include <QFont>

#include "layout.h"

namespace pondrel {

// Maps each named face to its stand-in; safe to call more than once.
void InstallFontSubstitutions();

// A named face at its point size, in regular weight.
QFont ToQFont(const FontFace& face);

// The same for a caption or label: fixed text that the face has every
// character of, so without fallback faces.
QFont CaptionFont(const FontFace& face);

}  // namespace pondrel
