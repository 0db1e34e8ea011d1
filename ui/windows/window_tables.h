#pragma once

#include "tables/layout.h"

namespace pondrel {

// The windows' tables, each defined in its windows/formN.cpp, which includes
// this so that its table is the one declared here. The registry
// (shell/windows.h) pairs each with its FormId and class.
extern const WindowLayout MassWindow;
extern const WindowLayout CapacityWindow;
extern const WindowLayout AboutWindow;
extern const WindowLayout HelpWindow;
extern const WindowLayout LengthWindow;

}  // namespace pondrel
