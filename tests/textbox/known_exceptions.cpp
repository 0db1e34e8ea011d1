#include "known_exceptions.h"

#include <algorithm>

namespace pondrel::test {

// None, so far. Two were expected and are not needed at the box's level:
// - The caret at 0 after the program writes a result is the conversion
//   window's doing (it calls setCursorPosition), not the box's.
// - Merged typing in undo: a line edit also takes back consecutive typing,
//   Backspaces and Deletes in one undo, parting them where the cursor is
//   moved; on the named undo cases and every random script so far the box's
//   merging gives the same undo steps, so a difference in undo is a fault.
std::span<const KnownException> KnownExceptions() { return {}; }

const KnownException* ExceptionFor(const Script& script, const Difference& difference) {
  const auto exceptions = KnownExceptions();
  const auto found = std::ranges::find_if(exceptions, [&](const KnownException& exception) {
    return exception.applies(script, difference);
  });
  return found == exceptions.end() ? nullptr : &*found;
}

}  // namespace pondrel::test
