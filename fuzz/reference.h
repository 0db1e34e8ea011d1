#pragma once

// The reading and writing rules of number_text.h done a second way, on the C
// library's strtod, strtoull and printf, so that the fuzzer can compare the
// core against them on any input.

#include <optional>
#include <string>
#include <string_view>

namespace pondrel::fuzz {

// A written number taken apart: "-0.025" is {true, "25", -2}; zero is
// {false, "", 0}.
struct Decimal {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zero
  int exponent = 0;    // the power of ten of the first digit
  bool operator==(const Decimal&) const = default;
};

// The parts of a text in exactly one of the forms WriteNumber may give, or
// nothing when the text breaks any of them.
std::optional<Decimal> ParseWritten(std::string_view text);

// The parts WriteNumber must give for a finite value: 15 significant digits
// rounded to nearest, or rounded down at the top of the range.
Decimal ReferenceDigits(double value);

// What ReadNumber must give for the text.
std::optional<double> ReferenceRead(std::string_view text);

}  // namespace pondrel::fuzz
