#include "masked_faults.h"

#include <algorithm>

namespace pondrel::test {

std::span<const MaskedFault> MaskedFaults() {
  static constexpr MaskedFault Faults[] = {
      {"selectionLength",
       "box differs: selectionLength() is -1 without a selection, a line edit's is 0"},
      // What it hides still shows where the primary selection is pasted: a middle click.
      {"primary", "box differs: only a mouse drag sets the X11 selection"},
  };
  return Faults;
}

bool IsMasked(const QString& difference) {
  const QString field = difference.section(u':', 0, 0);
  return std::ranges::any_of(MaskedFaults(),
                             [&](const MaskedFault& f) { return field == QLatin1String(f.field); });
}

}  // namespace pondrel::test
