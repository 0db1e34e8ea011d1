#pragma once

namespace pondrel {

// Tells the desktop which program this is: the desktop file name (the
// application id, so the window manager finds the menu entry and its icon),
// the version, and the window icon of every window, taken from the resources
// so that it shows from the build folder too.
void SetDesktopIdentity();

}  // namespace pondrel
