#pragma once

class QIcon;

namespace pondrel {

// Sets up what the process shares between its windows, once and in order:
// the translations for the user's languages, the windows' palette, the logo,
// how assistive tools see a clickable label and the text box, what a screen
// reader that comes late is told, the font stand-ins, a proportional default
// font and the desktop identity. The pictures and the program's catalogues
// are resources that the build registers before main. Call it after the
// application object is made and before the first window opens; later calls
// do nothing. The application object holds what it makes, so that none of it
// outlives the application.
void InstallProcessState();

// The one logo icon of every window's picture, for the shell to hand to
// them; installs the process's shared state first if need be.
const QIcon& Logo();

}  // namespace pondrel
