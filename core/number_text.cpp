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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
unsigned DigitValue(char c) {
  return IsDigit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(Upper(c) - 'A' + 10);
}

enum class CharClass : unsigned char { Other, Blank, Number };

// Which characters can stand in some number form: a sign, a digit, the point,
// an exponent letter, or the prefix and digits of &H and &O. A table, because
// a pasted megabyte passes through here character by character.
constexpr std::array<CharClass, 256> CharClasses = [] {
  std::array<CharClass, 256> classes{};
  for (const char c : std::string_view(" \t\n"))
    classes[static_cast<unsigned char>(c)] = CharClass::Blank;
  for (const char c : std::string_view("0123456789abcdefABCDEF+-.&hHoO"))
    classes[static_cast<unsigned char>(c)] = CharClass::Number;
  return classes;
}();

CharClass ClassOf(char c) { return CharClasses[static_cast<unsigned char>(c)]; }
CharClass ClassOf(char16_t c) { return c < CharClasses.size() ? CharClasses[c] : CharClass::Other; }

// How far a number form could reach: up to the first character no form can
// hold; what lies behind it is never looked at.
template <typename Char>
std::size_t FormExtent(std::basic_string_view<Char> text, bool& blanks) {
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    const CharClass c = ClassOf(text[end]);
    if (c == CharClass::Other) break;
    blanks = blanks || c == CharClass::Blank;
  }
  return end;
}

// The text without its blanks, as far as a number form could reach.
// Points into `text` when no blank needs removing, else into `storage`.
std::string_view WithoutBlanks(std::string_view text, std::string& storage) {
  bool blanks = false;
  const std::size_t end = FormExtent(text, blanks);
  if (!blanks) return text.substr(0, end);
  storage.resize(end);
  const auto last = std::ranges::remove_copy_if(
      text.substr(0, end), storage.begin(), [](char c) { return ClassOf(c) == CharClass::Blank; });
  storage.erase(last.out, storage.end());
  return storage;
}

// The same over UTF-16: the characters of a form are all ASCII, so the part
// it could reach narrows to one byte each.
std::string_view WithoutBlanks(std::u16string_view text, std::string& storage) {
  bool blanks = false;
  const std::size_t end = FormExtent(text, blanks);
  storage.clear();
  storage.reserve(end);
  for (const char16_t c : text.substr(0, end))
    if (ClassOf(c) != CharClass::Blank) storage += static_cast<char>(c);
  return storage;
}

// Moves past the decimal digits at `p`; counts them and the zeros before the
// first nonzero digit of the number.
const char* SkipDigits(const char* p, const char* end, std::int64_t& count,
                       std::int64_t& leadingZeros, bool& nonzeroSeen) {
  for (; p != end && IsDigit(*p); ++p, ++count) {
    nonzeroSeen = nonzeroSeen || *p != '0';
    if (!nonzeroSeen) ++leadingZeros;
  }
  return p;
}

// The value of a run of exponent digits, held far below overflow; such
// exponents are beyond any Number anyway.
std::int64_t ExponentValue(const char* begin, const char* end) {
  constexpr std::int64_t Cap = std::int64_t{1} << 40;
  std::int64_t value = 0;
  for (const char* p = begin; p != end; ++p) value = std::min(value * 10 + (*p - '0'), Cap);
  return value;
}

std::optional<double> ReadDecimal(std::string_view text) {
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  const bool negative = p != end && *p == '-';
  if (p != end && *p == '+') ++p;  // from_chars takes no plus sign
  const char* const begin = p;
  if (negative) ++p;

  std::int64_t intDigits = 0, fracDigits = 0, leadingZeros = 0;
  bool nonzeroSeen = false;
  p = SkipDigits(p, end, intDigits, leadingZeros, nonzeroSeen);
  if (p != end && *p == '.') p = SkipDigits(p + 1, end, fracDigits, leadingZeros, nonzeroSeen);
  if (intDigits + fracDigits == 0) return 0.0;
  // The power of ten of the first nonzero digit tells overflow from underflow.
  std::int64_t magnitude = intDigits - leadingZeros - 1;

  // The exponent belongs to the form only when a digit follows the letter.
  if (p != end && Upper(*p) == 'E') {
    const char* q = p + 1;
    const bool exponentNegative = q != end && *q == '-';
    if (q != end && (*q == '+' || *q == '-')) ++q;
    const char* digitsEnd = std::find_if_not(q, end, IsDigit);
    if (digitsEnd != q) {
      const std::int64_t exponent = ExponentValue(q, digitsEnd);
      magnitude += exponentNegative ? -exponent : exponent;
      p = digitsEnd;
    }
  }

  double value = 0;
  // from_chars reports both overflow and underflow as out of range; only the
  // first is a failure, the second is a zero of the text's sign.
  if (std::from_chars(begin, p, value).ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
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
  constexpr std::string_view HexDigits = "0123456789ABCDEF";
  for (std::size_t i = 0; i < padded.size(); i += 4) {
    unsigned bits = 0;
    for (std::size_t j = 0; j < 4; ++j)
      bits = bits * 8 + static_cast<unsigned>(padded[i + j] - '0');
    for (int shift = 8; shift >= 0; shift -= 4) hex += HexDigits[(bits >> shift) & 0xF];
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

// `text` is what follows the &H or &O prefix.
std::optional<double> ReadRadix(std::string_view text, int radix) {
  const auto is_digit = radix == 16 ? IsHexDigit : IsOctalDigit;
  const auto first = std::ranges::find_if(text, [](char c) { return c != '0'; });
  const auto last = std::find_if_not(first, text.end(), is_digit);
  const std::string_view digits(first, last);
  if (digits.empty()) return 0.0;

  const std::size_t bitsPerDigit = radix == 16 ? 4 : 3;
  const auto bits = (digits.size() - 1) * bitsPerDigit +
                    static_cast<std::size_t>(std::bit_width(DigitValue(digits.front())));
  if (bits <= 64) {
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
    return TwosComplement(value);
  }
  const std::string hex = radix == 8 ? OctalToHex(digits) : std::string(digits);
  double value = 0;
  if (std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex).ec ==
      std::errc::result_out_of_range)
    return std::nullopt;
  return value;
}

std::optional<double> ReadCompact(std::string_view compact) {
  if (compact.size() >= 2 && compact[0] == '&') {
    if (Upper(compact[1]) == 'H') return ReadRadix(compact.substr(2), 16);
    if (Upper(compact[1]) == 'O') return ReadRadix(compact.substr(2), 8);
  }
  return ReadDecimal(compact);
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  std::string storage;
  return ReadCompact(WithoutBlanks(text, storage));
}

std::optional<double> ReadNumber(std::u16string_view text) {
  std::string storage;
  return ReadCompact(WithoutBlanks(text, storage));
}

namespace {

// The digits of the largest Number rounded down to 15 places; rounding it to
// nearest would give a text beyond the range of a Number.
constexpr std::string_view LargestDigits = "179769313486231";
constexpr int LargestExponent = 308;

constexpr int SignificantDigits = 15;
constexpr int LowestPlainExponent = -5;

// A value in scientific form: digits[0, count), the first standing at
// 10^exponent; after rounding, at most 15 digits without trailing zeros.
struct Decimal {
  bool negative = false;
  std::array<char, 17> digits{};  // the most the shortest form of a Number needs
  std::size_t count = 0;
  int exponent = 0;
};

// Reads to_chars' scientific text "[-]d[.ddd]e[+-]xx[x]".
Decimal ParseScientific(std::string_view text) {
  Decimal d;
  d.negative = text.front() == '-';
  if (d.negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  for (const char c : text.substr(0, e))
    if (c != '.') d.digits[d.count++] = c;
  const char* exponent = text.data() + e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, text.data() + text.size(), d.exponent);
  return d;
}

// Rounds the shortest form of a normal Number to 15 digits. Its 16th and 17th
// digits decide, except for a 16th digit 5 standing last: that is a tie between
// two 15-digit decimals which only the binary value can settle, so false.
// No other midpoint can lie between the shortest form and the value: it would
// itself be a shorter or closer form that reads back as the value.
bool RoundShortestTo15Digits(Decimal& d) {
  if (d.count <= SignificantDigits) return true;
  if (d.count == SignificantDigits + 1 && d.digits[SignificantDigits] == '5') return false;
  const bool up = d.digits[SignificantDigits] >= '5';
  d.count = SignificantDigits;
  if (!up) return true;
  std::size_t i = d.count;
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits[0] = '1';
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
  return true;
}

Decimal RoundTo15Digits(double value) {
  std::array<char, 32> buffer;
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  // The shortest form is much cheaper than a fixed precision. Subnormals have
  // too few bits for the argument above, so they always take the precise way.
  Decimal d;
  const bool normal = std::abs(value) >= std::numeric_limits<double>::min();
  if (normal)
    d = ParseScientific(
        {first, std::to_chars(first, last, value, std::chars_format::scientific).ptr});
  if (!normal || !RoundShortestTo15Digits(d))
    d = ParseScientific({first, std::to_chars(first, last, value, std::chars_format::scientific,
                                              SignificantDigits - 1)
                                    .ptr});

  if (d.exponent == LargestExponent && std::string_view(d.digits.data(), d.count) > LargestDigits) {
    std::ranges::copy(LargestDigits, d.digits.begin());
    d.count = LargestDigits.size();
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// Writes into a buffer of at least 32 characters and returns the end.
char* PlainText(const Decimal& d, char* out) {
  if (d.negative) *out++ = '-';
  const char* digits = d.digits.data();
  if (d.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -d.exponent - 1, '0');
    return std::copy_n(digits, d.count, out);
  }
  const auto whole = static_cast<std::size_t>(d.exponent) + 1;
  if (d.count <= whole) {
    out = std::copy_n(digits, d.count, out);
    return std::fill_n(out, whole - d.count, '0');
  }
  out = std::copy_n(digits, whole, out);
  *out++ = '.';
  return std::copy_n(digits + whole, d.count - whole, out);
}

char* ExponentText(const Decimal& d, char* out) {
  if (d.negative) *out++ = '-';
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    out = std::copy_n(d.digits.data() + 1, d.count - 1, out);
  }
  *out++ = 'E';
  *out++ = d.exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + 4, magnitude).ptr;
}

}  // namespace

std::optional<std::string> WriteNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return "0";
  const Decimal decimal = RoundTo15Digits(value);
  std::array<char, 32> text;
  const bool plain =
      decimal.exponent >= LowestPlainExponent && decimal.exponent < SignificantDigits;
  char* end = plain ? PlainText(decimal, text.data()) : ExponentText(decimal, text.data());
  return std::string(text.data(), end);
}

}  // namespace pondrel
