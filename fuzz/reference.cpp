/*
 * Takes number text apart with simple scanning and leaves the rounding to the C library. One path
 * splits a written number into sign, digits and power of ten, and another gets the same three
 * parts from a double by printing it, so the two can be compared directly. A third path reads
 * typed text: it drops blanks first, then goes to a radix reader or a decimal one.
 */
#include "reference.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace pondrel::fuzz {
namespace {

constexpr std::size_t SignificantDigits = 15;
// The largest double, 1.7976931348623157E+308, cut after 15 digits; rounded up to ...232 it would
// read back as infinity.
constexpr std::string_view LargestDigits = "179769313486231";

bool IsPlainExponent(int exponent) { return exponent >= -5 && exponent < 15; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits =
      text.substr(0, std::min(text.find_first_not_of("0123456789"), text.size()));
  text.remove_prefix(digits.size());
  return digits;
}

// After "E": a sign and two digits, or three without a leading zero.
std::optional<int> TakeExponent(std::string_view& text) {
  const bool negative = Take(text, '-');
  if (!negative && !Take(text, '+')) return std::nullopt;
  const std::string_view digits = TakeDigits(text);
  // Two digits may start with 0, as in "E-07", but "E+007" is refused. At most three digits reach
  // from_chars, so the int cannot overflow.
  if (digits.size() < 2 || digits.size() > 3 || (digits.size() == 3 && digits.front() == '0'))
    return std::nullopt;
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

// For a string of zeros find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is
// erased.
void StripTrailingZeros(std::string& digits) { digits.erase(digits.find_last_not_of('0') + 1); }

}  // namespace

std::optional<Decimal> ParseWritten(std::string_view text) {
  if (text == "0") return Decimal{};
  Decimal d;
  d.negative = Take(text, '-');
  const std::string_view whole = TakeDigits(text);
  std::string_view fraction;
  if (Take(text, '.')) {
    fraction = TakeDigits(text);
    // Refuses "5." and "2.50".
    if (fraction.empty() || fraction.back() == '0') return std::nullopt;
  }
  if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return std::nullopt;

  const bool exponentForm = Take(text, 'E');
  if (exponentForm) {
    const std::optional<int> exponent = TakeExponent(text);
    if (whole.size() != 1 || whole == "0" || !exponent) return std::nullopt;
    d.exponent = *exponent;
    d.digits = std::string(whole) + std::string(fraction);
  } else if (whole == "0") {
    if (fraction.empty()) return std::nullopt;  // "-0"
    // The fraction is not empty and does not end in 0, so a nonzero digit is found: "0.025" has
    // one leading zero, giving exponent -2 and digits "25".
    const std::size_t zeros = fraction.find_first_not_of('0');
    d.exponent = -static_cast<int>(zeros) - 1;
    d.digits = fraction.substr(zeros);
  } else {
    d.exponent = static_cast<int>(whole.size()) - 1;
    d.digits = std::string(whole) + std::string(fraction);
    StripTrailingZeros(d.digits);  // the zeros of "5280" are not significant
  }
  if (!text.empty() || d.digits.size() > SignificantDigits) return std::nullopt;
  // Equality means the wrong form was used: "1E+03" belongs in plain notation, and a 1 with
  // fifteen zeros belongs in exponent form.
  if (exponentForm == IsPlainExponent(d.exponent)) return std::nullopt;
  return d;
}

Decimal ReferenceDigits(double value) {
  if (value == 0) return {};
  // glibc prints the exact binary value rounded to nearest, ties to even.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string_view text(buffer);
  Decimal d;
  d.negative = Take(text, '-');
  // The text is d.dddddddddddddde+xx: index 1 is the point, 2 to 15 are the fourteen decimals, 16
  // is the "e", and the signed exponent starts at 17.
  d.digits = std::string(1, text[0]) + std::string(text.substr(2, SignificantDigits - 1));
  d.exponent = static_cast<int>(std::strtol(text.data() + SignificantDigits + 2, nullptr, 10));
  // Both strings have 15 digits here, so comparing them as text compares their values. This must
  // come before the zeros are stripped.
  if (d.exponent == 308 && d.digits > LargestDigits) d.digits = LargestDigits;
  StripTrailingZeros(d.digits);
  return d;
}

namespace {

// Four bits for each hexadecimal digit, counted from the last octal digit.
std::string OctalAsHex(std::string_view octal) {
  std::string bits;
  for (const char c : octal)
    for (int bit = 2; bit >= 0; --bit) bits += ((c - '0') >> bit) & 1 ? '1' : '0';
  // Pads on the left so that groups of four line up with the last digit: "17" is 001111, padded to
  // 00001111, hence "0f".
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4)
    hex += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
  return hex;
}

// Takes the value as signed in the smallest of 16, 32 or 64 bits that holds it: 0xFFFF becomes -1,
// while 0x10000 needs 32 bits and stays 65536.
double NarrowestTwosComplement(std::uint64_t value) {
  const unsigned bits = value <= 0xFFFF ? 16 : value <= 0xFFFFFFFF ? 32 : 64;
  if (value >> (bits - 1) == 0) return static_cast<double>(value);
  // Shifting by 64 is undefined, so that width relies on unsigned wraparound instead.
  const std::uint64_t magnitude = bits == 64 ? 0 - value : (std::uint64_t{1} << bits) - value;
  return -static_cast<double>(magnitude);
}

std::optional<double> ReadRadix(std::string_view text, int radix) {
  const std::string_view valid = radix == 16 ? "0123456789abcdefABCDEF" : "01234567";
  const std::string digits(text.substr(0, std::min(text.find_first_not_of(valid), text.size())));
  if (digits.empty()) return 0.0;
  // strtoull sets errno only on failure, and its overflow result equals a valid 64 bits of ones,
  // so a stale ERANGE would mislead the test below.
  errno = 0;
  const unsigned long long value = std::strtoull(digits.c_str(), nullptr, radix);
  if (errno != ERANGE) return NarrowestTwosComplement(value);
  // Beyond 64 bits the value is unsigned and rounded by strtod, which knows hexadecimal but not
  // octal.
  const double wide =
      std::strtod(("0x" + (radix == 16 ? digits : OctalAsHex(digits))).c_str(), nullptr);
  if (std::isinf(wide)) return std::nullopt;
  return wide;
}

std::size_t SkipDigits(const std::string& text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Measures the numeric prefix itself because strtod alone would also accept "inf", "nan" and
// "0x10".
std::optional<double> ReadDecimal(const std::string& text) {
  std::size_t end = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t begin = end;
  end = SkipDigits(text, end);
  bool digits = end > begin;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction = end + 1;
    end = SkipDigits(text, fraction);
    digits = digits || end > fraction;
  }
  if (!digits) return 0.0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    // The exponent counts only if a digit follows, so "1e+" ends before the "e" and reads as 1.
    if (const std::size_t after = SkipDigits(text, exponent); after > exponent) end = after;
  }
  const double value = std::strtod(text.substr(0, end).c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ReferenceRead(std::string_view text) {
  std::string compact;
  std::ranges::copy_if(text, std::back_inserter(compact),
                       [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
  // The prefix must come first: "-&H10" goes to the decimal reader, which finds no digit and gives
  // 0.
  if (compact.size() >= 2 && compact[0] == '&') {
    if (compact[1] == 'H' || compact[1] == 'h')
      return ReadRadix(std::string_view(compact).substr(2), 16);
    if (compact[1] == 'O' || compact[1] == 'o')
      return ReadRadix(std::string_view(compact).substr(2), 8);
  }
  return ReadDecimal(compact);
}

}  // namespace pondrel::fuzz
