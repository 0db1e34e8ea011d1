#pragma once

namespace pondrel::test {

// How long a test waits for the window system or the accessibility bus to
// reach a state that it must reach: a bound for a busy machine of two cores,
// not a measure, since a state that comes ends the wait at once. Qt Test's
// own five seconds are a near thing there.
inline constexpr int WindowSystemWaitMs = 60'000;

}  // namespace pondrel::test
