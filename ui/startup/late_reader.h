#pragma once

namespace pondrel {

// Tells a screen reader whose bridge comes up after a window became active
// which window that is and where its focus is, as the window's activation
// would have told it. Qt's bridge to the accessibility bus comes up a round
// trip after the program starts, and on a busy machine after the first
// window is active: Qt drops what happened before, so the reader would hear
// nothing until the user moves the focus. Once, before the first window opens.
void InstallLateReaderWelcome();

}  // namespace pondrel
