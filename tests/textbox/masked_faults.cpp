#include "masked_faults.h"

#include <algorithm>

namespace pondrel::test {

// None now: selectionLength() and the X11 selection agree with a line edit.
std::span<const MaskedFault> MaskedFaults() { return {}; }

bool IsMasked(const QString& difference) {
  const QString field = difference.section(u':', 0, 0);
  return std::ranges::any_of(MaskedFaults(),
                             [&](const MaskedFault& f) { return field == QLatin1String(f.field); });
}

}  // namespace pondrel::test
