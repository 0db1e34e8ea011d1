#pragma once

#include <QString>
#include <span>

namespace pondrel::test {

// Faults of the box in what it reports, not in what it does, that show on
// nearly every step: until they are fixed, a difference in such a field
// alone is counted and told but does not end a script, so that the rest is
// still compared. A strict run masks nothing.
struct MaskedFault {
  const char* field;   // as EditorState::Differences names it
  const char* reason;  // "box differs: <what>"
};

// The field's name when `difference` ("cursor: box 3, line edit 5") is in a masked field.
std::span<const MaskedFault> MaskedFaults();

bool IsMasked(const QString& difference);

}  // namespace pondrel::test
