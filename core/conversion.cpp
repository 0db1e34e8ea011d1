#include "conversion.h"

#include <charconv>

#include "number_text.h"

namespace pondrel {
namespace {

std::optional<std::string> Convert(std::optional<double> x, const Conversion& conversion) {
  if (!x) return std::nullopt;
  // One rounded operation: a division is never a multiplication by the reciprocal.
  const double y =
      conversion.op == Operation::Multiply ? *x * conversion.factor : *x / conversion.factor;
  return WriteNumber(y);
}

}  // namespace

std::optional<std::string> ApplyConversion(std::string_view text, const Conversion& conversion) {
  return Convert(ReadNumber(text), conversion);
}

std::optional<std::string> ApplyConversion(std::u16string_view text, const Conversion& conversion) {
  return Convert(ReadNumber(text), conversion);
}

std::string FactorText(double factor) {
  // Room for the longest shortest fixed text of any double (a subnormal's).
  std::array<char, 1100> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), factor, std::chars_format::fixed);
  if (error != std::errc{}) return {};
  return {buffer.data(), end};
}

}  // namespace pondrel
