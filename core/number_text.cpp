#include "number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pondrel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
unsigned DigitValue(char c) {
  return IsDigit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(Upper(c) - 'A' + 10);
}

// Walks a text as if its blanks had been removed.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { SkipBlanks(); }

  // '\0' past the end, which continues no form.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void Next() {
    ++pos_;
    end_of_last_ = pos_;
    SkipBlanks();
  }
  std::size_t Pos() const { return pos_; }
  // Just past the last character taken with Next().
  std::size_t EndOfLast() const { return end_of_last_; }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t end_of_last_ = 0;
};

// Adds without leaving the range of int64; exponents of a pasted megabyte of
// digits stay far from the limits, so saturation only guards against absurd input.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 60;
  return std::clamp(a + b, -kLimit, kLimit);
}

// The characters of the leading decimal form, with what is needed to tell an
// overflow from an underflow when the value does not fit a Number.
struct DecimalForm {
  std::size_t begin = 0;
  std::size_t end = 0;  // the form is text[begin, end) less its blanks
  bool has_digit = false;
  bool negative = false;
  std::int64_t decimal_exponent = 0;  // of the first nonzero digit, when there is one
};

std::int64_t ScanDigits(Cursor& cursor, std::int64_t& leading_zeros, bool& nonzero_seen) {
  std::int64_t count = 0;
  for (; IsDigit(cursor.Peek()); cursor.Next(), ++count) {
    if (cursor.Peek() != '0') nonzero_seen = true;
    if (!nonzero_seen) ++leading_zeros;
  }
  return count;
}

DecimalForm ScanDecimal(std::string_view text) {
  Cursor cursor(text);
  DecimalForm form;
  form.begin = cursor.Pos();
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    form.negative = cursor.Peek() == '-';
    cursor.Next();
  }
  bool nonzero_seen = false;
  std::int64_t leading_zeros = 0;
  const std::int64_t int_digits = ScanDigits(cursor, leading_zeros, nonzero_seen);
  std::int64_t frac_digits = 0;
  if (cursor.Peek() == '.') {
    cursor.Next();
    frac_digits = ScanDigits(cursor, leading_zeros, nonzero_seen);
  }
  form.has_digit = int_digits + frac_digits > 0;
  if (!form.has_digit) return form;
  form.end = cursor.EndOfLast();
  form.decimal_exponent = int_digits - leading_zeros - 1;

  // The exponent belongs to the form only when a digit follows the letter.
  if (Upper(cursor.Peek()) != 'E') return form;
  cursor.Next();
  bool exponent_negative = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    exponent_negative = cursor.Peek() == '-';
    cursor.Next();
  }
  if (!IsDigit(cursor.Peek())) return form;
  std::int64_t exponent = 0;
  for (; IsDigit(cursor.Peek()); cursor.Next())
    exponent = std::min<std::int64_t>(exponent * 10 + (cursor.Peek() - '0'), std::int64_t{1} << 40);
  form.end = cursor.EndOfLast();
  form.decimal_exponent = SaturatingAdd(form.decimal_exponent, exponent_negative ? -exponent : exponent);
  return form;
}

std::optional<double> ReadDecimal(std::string_view text) {
  const DecimalForm form = ScanDecimal(text);
  if (!form.has_digit) return 0.0;

  std::string_view chars = text.substr(form.begin, form.end - form.begin);
  std::string joined;  // only needed when blanks stand inside the form
  if (std::ranges::any_of(chars, IsBlank)) {
    joined.reserve(chars.size());
    std::ranges::copy_if(chars, std::back_inserter(joined), [](char c) { return !IsBlank(c); });
    chars = joined;
  }
  if (chars.front() == '+') chars.remove_prefix(1);  // from_chars takes no plus sign

  double value = 0;
  const auto [ptr, ec] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
  // from_chars reports both overflow and underflow as out of range; only the
  // first is a failure, the second is a zero of the form's sign.
  if (ec == std::errc::result_out_of_range) {
    if (form.decimal_exponent > 0) return std::nullopt;
    return form.negative ? -0.0 : 0.0;
  }
  return value;
}

// Hexadecimal digits of an octal digit string: four octal digits are twelve
// bits, three hexadecimal digits.
std::string OctalToHex(std::string_view octal) {
  std::string padded(static_cast<std::size_t>((4 - octal.size() % 4) % 4), '0');
  padded += octal;
  std::string hex;
  hex.reserve(padded.size() / 4 * 3);
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (std::size_t i = 0; i < padded.size(); i += 4) {
    unsigned bits = 0;
    for (std::size_t j = 0; j < 4; ++j) bits = bits * 8 + static_cast<unsigned>(padded[i + j] - '0');
    for (int shift = 8; shift >= 0; shift -= 4) hex += kHexDigits[(bits >> shift) & 0xF];
  }
  return hex;
}

// An integer that fits 64 bits, as two's complement of the narrowest of
// 16, 32 or 64 bits that holds it.
double TwosComplement(std::uint64_t value) {
  if (value <= 0xFFFF) return static_cast<std::int16_t>(value);
  if (value <= 0xFFFFFFFF) return static_cast<std::int32_t>(value);
  return static_cast<double>(static_cast<std::int64_t>(value));
}

std::optional<double> ReadRadix(std::string_view text, int radix) {
  Cursor cursor(text);
  cursor.Next();  // '&'
  cursor.Next();  // 'H' or 'O'
  const auto is_digit = radix == 16 ? IsHexDigit : IsOctalDigit;
  while (cursor.Peek() == '0') cursor.Next();
  std::string digits;
  for (; is_digit(cursor.Peek()); cursor.Next()) digits += cursor.Peek();

  const std::size_t bits_per_digit = radix == 16 ? 4 : 3;
  const std::size_t bits =
      digits.empty() ? 0
                     : (digits.size() - 1) * bits_per_digit +
                           static_cast<std::size_t>(std::bit_width(DigitValue(digits.front())));
  if (bits <= 64) {
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
    return TwosComplement(value);
  }
  if (radix == 8) digits = OctalToHex(digits);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::hex);
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  Cursor cursor(text);
  if (cursor.Peek() == '&') {
    cursor.Next();
    const char prefix = Upper(cursor.Peek());
    if (prefix == 'H') return ReadRadix(text, 16);
    if (prefix == 'O') return ReadRadix(text, 8);
  }
  return ReadDecimal(text);
}

namespace {

// The digits of the largest Number rounded down to 15 places; rounding it to
// nearest would give a text beyond the range of a Number.
constexpr std::string_view kLargestDigits = "179769313486231";
constexpr int kLargestExponent = 308;

constexpr int kSignificantDigits = 15;
constexpr int kLowestPlainExponent = -5;

struct Decimal {
  bool negative;
  std::string digits;  // 1 to 15 significant digits, no trailing zero
  int exponent;        // of the first digit
};

Decimal RoundTo15Digits(double value) {
  std::array<char, 32> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  // text is "[-]d.dddddddddddddde[+-]xx"
  Decimal decimal{text.front() == '-', {}, 0};
  const std::string_view body = decimal.negative ? text.substr(1) : text;
  const std::size_t e = body.find('e');
  decimal.digits += body.front();
  decimal.digits += body.substr(2, e - 2);
  std::from_chars(body.data() + e + (body[e + 1] == '+' ? 2 : 1), body.data() + body.size(),
                  decimal.exponent);
  if (decimal.exponent == kLargestExponent && decimal.digits > kLargestDigits)
    decimal.digits = kLargestDigits;
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  return decimal;
}

std::string PlainText(const Decimal& d) {
  std::string text = d.negative ? "-" : "";
  if (d.exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    return text += d.digits;
  }
  const auto whole = static_cast<std::size_t>(d.exponent) + 1;
  if (d.digits.size() <= whole) {
    text += d.digits;
    return text.append(whole - d.digits.size(), '0');
  }
  text.append(d.digits, 0, whole);
  text += '.';
  return text.append(d.digits, whole);
}

std::string ExponentText(const Decimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits.front();
  if (d.digits.size() > 1) (text += '.').append(d.digits, 1);
  text += d.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) text += '0';
  return text += std::to_string(magnitude);
}

}  // namespace

std::optional<std::string> WriteNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return "0";
  const Decimal decimal = RoundTo15Digits(value);
  const bool plain = decimal.exponent >= kLowestPlainExponent && decimal.exponent < kSignificantDigits;
  return plain ? PlainText(decimal) : ExponentText(decimal);
}

}  // namespace pondrel
