#include "conversion.h"

#include "number_text.h"

namespace pondrel {

std::optional<std::string> ApplyConversion(std::string_view text, const Conversion& conversion) {
  const std::optional<double> x = ReadNumber(text);
  if (!x) return std::nullopt;
  // One rounded operation: a division is never a multiplication by the reciprocal.
  const double y =
      conversion.Op == Operation::Multiply ? *x * conversion.Factor : *x / conversion.Factor;
  return WriteNumber(y);
}

}  // namespace pondrel
