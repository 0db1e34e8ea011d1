#pragma once

#include <QStringList>
#include <cstddef>
#include <span>

#include "difference.h"
#include "step.h"

namespace pondrel::test {

// A way the box differs from a line edit on purpose, with the reason. A
// script that meets one is not compared further, as from there on the two
// may part on every step, unless the exception says they go on alike.
struct KnownException {
  const char* name;
  const char* reason;
  bool (*applies)(const Script& script, const Difference& difference);
  // The difference is in what is told of the step alone, and the two go on
  // alike: the comparison goes on with the next step.
  bool goesOn = false;
  // It excuses only what assistive tools are told, which is made only while
  // an accessibility bridge is active: a script meets it only then.
  bool toldOnly = false;
};

// Every such way, in one place.
std::span<const KnownException> KnownExceptions();

// The exception that covers `difference`, or nullptr when it is a fault.
const KnownException* ExceptionFor(const Script& script, const Difference& difference);

// A field in which the box still differs from a line edit, a fault of the
// box that is being fixed: its differences are counted and told in every
// run and fail none, and the rest of each step is compared as before. An
// entry goes with its fix (shouldStillDifferWhereAFixIsAwaited fails once
// the field agrees).
struct AwaitedFix {
  const char* field;   // as EditorState::Differences names it
  const char* reason;  // "box differs: <what>"
  // Whether the fault explains the field's difference after a step; none: any difference.
  bool (*covers)(const EditorState& box, const EditorState& line);
  Script shows;  // a script on which it differs
};

std::span<const AwaitedFix> AwaitedFixes();

// The awaited fix that covers `field` ("cursor: box 3, line edit 5") in
// these states, or nullptr.
const AwaitedFix* AwaitedFixFor(const QString& field, const EditorState& box,
                                const EditorState& line);

}  // namespace pondrel::test
