#pragma once

namespace pondrel {

// Registers the pictures of ui/resources.qrc (the logo and the window icon).
// A static library's resources are not registered unless asked for; this
// asks once, however often it is called.
void RegisterResources();

}  // namespace pondrel
