// Checks ReadNumber, WriteNumber and every catalogue conversion against the
// rules of number_text.h and conversion.h on any input libFuzzer makes.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "conversion.h"
#include "number_text.h"
#include "reference.h"

namespace pondrel::fuzz {
namespace {

// Reading this much takes milliseconds when linear, and runs far past
// -timeout=10 when the time grows with the square of the length.
constexpr std::size_t LongText = std::size_t{1} << 20;

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text.substr(0, 200)) {
    if (c >= ' ' && c <= '~') {
      quoted += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    quoted += escaped;
  }
  return quoted + (text.size() > 200 ? "\"... (" + std::to_string(text.size()) + " chars)" : "\"");
}

std::string Show(std::optional<double> value) {
  if (!value) return "nothing";
  char shown[64];
  std::snprintf(shown, sizeof shown, "%.17g (%a)", *value, *value);
  return shown;
}

std::string Show(const std::optional<std::string>& text) { return text ? Quote(*text) : "nothing"; }

// libFuzzer catches the abort and saves the input as a crash artifact.
[[noreturn]] void Fail(const char* property, const std::string& detail) {
  std::fprintf(stderr, "\nProperty broken: %s\n  %s\n", property, detail.c_str());
  std::abort();
}

bool SameBits(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

std::optional<double> CheckedRead(std::string_view text) {
  const std::optional<double> value = ReadNumber(text);
  const std::optional<double> expected = ReferenceRead(text);
  if (!SameBits(value, expected))
    Fail("the text reads as the rules say",
         Quote(text) + " -> " + Show(value) + " instead of " + Show(expected));
  return value;
}

// UTF-16 text reads as its UTF-8 form; widening each byte keeps every
// character a form can hold and turns every other one into a non-ASCII one.
void CheckWideRead(std::string_view text, std::optional<double> value) {
  std::u16string wide(text.size(), u'\0');
  std::ranges::transform(text, wide.begin(), [](char c) { return static_cast<unsigned char>(c); });
  if (!SameBits(ReadNumber(wide), value))
    Fail("UTF-16 text reads as the same bytes do",
         Quote(text) + " -> " + Show(ReadNumber(wide)) + " instead of " + Show(value));
}

// The text of a value after checking it against every writing rule; nothing
// for infinity and NaN.
std::optional<std::string> CheckedWrite(double value) {
  const std::optional<std::string> text = WriteNumber(value);
  if (text.has_value() != std::isfinite(value))
    Fail("exactly the finite values have a text", Show(value));
  if (!text) return std::nullopt;
  const std::optional<Decimal> parts = ParseWritten(*text);
  if (!parts) Fail("the text has one of the written forms", Show(value) + " -> " + Quote(*text));
  if (*parts != ReferenceDigits(value))
    Fail("the text holds the value's 15 significant digits", Show(value) + " -> " + Quote(*text));
  const std::optional<double> back = CheckedRead(*text);
  if (!back || WriteNumber(*back) != text)
    Fail("the text reads back to a value with the same text", Quote(*text) + " -> " + Show(back));
  return text;
}

void CheckConversions(std::string_view text, std::optional<double> value) {
  for (const Conversion& c : ConversionTable) {
    std::optional<std::string> expected;
    if (value)
      expected = CheckedWrite(c.op == Operation::Multiply ? *value * c.factor : *value / c.factor);
    const std::optional<std::string> result = ApplyConversion(text, c);
    if (result != expected)
      Fail("a conversion writes its one rounded result, or nothing when that is not finite",
           std::string(c.caption) + " of " + Quote(text) + " -> " + Show(result) + " instead of " +
               Show(expected));
  }
}

// Copies of one input make a text whose reading must stay linear in its
// length; done for one input in 128 so that the rate of runs stays high.
void CheckLongRead(std::string_view text) {
  if (text.empty() || std::hash<std::string_view>{}(text) % 128 != 0) return;
  std::string copies;
  copies.reserve(LongText + text.size());
  while (copies.size() < LongText) copies += text;
  CheckedRead(copies);
}

}  // namespace
}  // namespace pondrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pondrel::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> value = CheckedRead(text);
  CheckWideRead(text, value);
  if (value) CheckedWrite(*value);
  CheckConversions(text, value);
  if (size >= sizeof(double)) {
    double bits;
    std::memcpy(&bits, data, sizeof bits);
    CheckedWrite(bits);
  }
  CheckLongRead(text);
  return 0;
}
