#pragma once

class QIcon;

namespace pondrel {

// Sets up what the process shares between its windows, once and in order:
// the windows' palette, the logo, how assistive tools see a clickable label,
// the font stand-ins and the desktop identity. The pictures themselves are
// resources that the build registers before main. Call it before the first
// window opens; later calls do nothing.
void InstallProcessState();

// The one logo icon of every window's picture.
const QIcon& Logo();

}  // namespace pondrel
