#pragma once

#include <functional>

#include "step.h"

namespace pondrel::test {

// Delta debugging over a script's steps: drops chunks of steps, then single
// steps, then shortens the steps' texts, for as long as `fails` still holds,
// and gives the smallest script found.
Script Shrink(Script script, const std::function<bool(const Script&)>& fails);

}  // namespace pondrel::test
