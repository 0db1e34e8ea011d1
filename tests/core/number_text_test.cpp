#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace pondrel {
namespace {

// Each byte as the UTF-16 character of the same code, as the box would hold the text.
std::u16string Widened(std::string_view text) {
  std::u16string wide(text.size(), u'\0');
  std::ranges::transform(text, wide.begin(), [](char c) { return static_cast<unsigned char>(c); });
  return wide;
}

void ExpectBits(std::optional<double> value, double expected) {
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
      << *value << " instead of " << expected;
}

// Compares exact bits, so that the sign of zero and the last binary digit
// count; every row also reads through the UTF-16 entry point.
void ExpectRead(std::string_view text, double expected) {
  SCOPED_TRACE(testing::Message() << "text \"" << text.substr(0, 80) << "\"");
  ExpectBits(ReadNumber(text), expected);
  ExpectBits(ReadNumber(Widened(text)), expected);
}

void ExpectWrite(double value, std::string_view expected) {
  SCOPED_TRACE(testing::Message() << "value " << value);
  const std::optional<std::string> text = WriteNumber(value);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, expected);
}

TEST(Basic, ReadsTheDocumentedExamples) {
  ExpectRead("", 0);
  ExpectRead(" 42 ", 42);
  ExpectRead("4 2", 42);
  ExpectRead("12 . 5", 12.5);
  ExpectRead("1 2", 12);
  ExpectRead("3.5kg", 3.5);
  ExpectRead("kg3.5", 0);
  ExpectRead("12abc", 12);
  ExpectRead("1,5", 1);
  ExpectRead("2,5", 2);
  ExpectRead("$5", 0);
  ExpectRead("1e2", 100);
  ExpectRead("1E2", 100);
  ExpectRead("-7", -7);
  ExpectRead("+7", 7);
  ExpectRead(".25", 0.25);
  ExpectRead("5.", 5);
  ExpectRead("1D2", 1);  // D is no exponent letter
}

TEST(Basic, ReadsNothingNumericAsZero) {
  for (const char* text : {"", " ", "\t\n ", "word", "-", "+", ".", "-.", "+-5", "--5", "e5", "E"})
    ExpectRead(text, 0);
}

TEST(Basic, DropsBlanksTabsAndLineFeedsAnywhere) {
  ExpectRead("\t1\n2 3", 123);
  ExpectRead("- 5", -5);
  ExpectRead("1 e 3", 1000);
  ExpectRead("2 E - 2", 0.02);
  ExpectRead("&H 1 0", 16);
  // A carriage return or a no-break space is no blank: reading stops there.
  ExpectRead("1\r2", 1);
  ExpectRead(
      "1\xC2\xA0"
      "2",
      1);
}

TEST(Basic, ExponentNeedsADigit) {
  ExpectRead("1e", 1);
  ExpectRead("1e+", 1);
  ExpectRead("1e-x", 1);
  ExpectRead("2.5E-1", 0.25);
  ExpectRead("1e+2", 100);
  ExpectRead("0e999999999999999999999", 0);
}

TEST(Basic, WritesTheDocumentedExamples) {
  ExpectWrite(0, "0");
  ExpectWrite(-7, "-7");
  ExpectWrite(0.25, "0.25");
  ExpectWrite(1.0 / 3, "0.333333333333333");
  ExpectWrite(0.1 * 3, "0.3");
  ExpectWrite(30.48, "30.48");
  ExpectWrite(5280, "5280");
  ExpectWrite(1.609, "1.609");
  ExpectWrite(1e20, "1E+20");
  ExpectWrite(5e-7, "5E-07");
  ExpectWrite(-0.0, "0");  // no minus sign for zero
  ExpectWrite(-1.5e-300, "-1.5E-300");
}

TEST(Radix, ReadsHexadecimalAndOctal) {
  ExpectRead("&H10", 16);
  ExpectRead("&h10", 16);
  ExpectRead("&HFFFF", -1);
  ExpectRead("&Hffff", -1);
  ExpectRead("&H7FFF", 32767);
  ExpectRead("&H8000", -32768);
  ExpectRead("&H0FFFF", -1);  // leading zeros do not widen the value
  ExpectRead("&H10000", 65536);
  ExpectRead("&HFFFFFFFF", -1);
  ExpectRead("&H80000000", -2147483648.0);
  ExpectRead("&H100000000", 4294967296.0);
  ExpectRead("&HFFFFFFFFFFFFFFFF", -1);
  ExpectRead("&H10000000000000000", 18446744073709551616.0);  // 2^64, past two's complement
  ExpectRead("&O17", 15);
  ExpectRead("&o17", 15);
  ExpectRead("&O177777", -1);
  ExpectRead("&O200000", 65536);
  ExpectRead("&O1777777777777777777777", -1);  // 64 bits of ones
  ExpectRead("&O2000000000000000000000", 18446744073709551616.0);
  ExpectRead("&H1Fz", 31);
  ExpectRead("&O19", 1);
}

TEST(Radix, ReadsABarePrefixAsZero) {
  for (const char* text : {"&H", "&O", "&HG", "&O8", "&", "&X1", "-&H10"}) ExpectRead(text, 0);
}

TEST(Radix, RoundsWideValuesToNearest) {
  // 2^64 + 2^11 lies exactly halfway between two Numbers; ties go to even.
  ExpectRead("&H10000000000000800", 18446744073709551616.0);
  ExpectRead("&H10000000000000801", 18446744073709555712.0);
  ExpectRead("&HFFFFFFFFFFFFF8" + std::string(242, '0'), std::numeric_limits<double>::max());
  EXPECT_FALSE(ReadNumber("&H" + std::string(256, 'F')));  // rounds up to 2^1024
  EXPECT_FALSE(ReadNumber("&O" + std::string(400, '7')));
}

TEST(Boundaries, SwitchesToExponentFormOutsideTheFifteenDigitRange) {
  ExpectWrite(999999999999999, "999999999999999");
  ExpectWrite(1e15, "1E+15");
  ExpectWrite(123456789012345.6, "123456789012346");
  ExpectWrite(999999999999999.5, "1E+15");  // rounding carries into the next decade
  ExpectWrite(0.00001, "0.00001");
  ExpectWrite(0.000009999999999999999, "0.00001");  // carries up into plain notation
  ExpectWrite(0.000001, "1E-06");
  ExpectWrite(0.00000999999999999994, "9.99999999999994E-06");
  ExpectWrite(-1e15, "-1E+15");
  ExpectWrite(1.5e100, "1.5E+100");
  ExpectWrite(1e-100, "1E-100");
}

TEST(Boundaries, RoundsToFifteenSignificantDigits) {
  ExpectWrite(2.0 / 3, "0.666666666666667");
  ExpectWrite(1234567.890123456789, "1234567.89012346");
  ExpectWrite(0.1 + 0.2, "0.3");
  ExpectWrite(100, "100");
  ExpectWrite(1e14, "100000000000000");
  ExpectWrite(12.5, "12.5");
}

TEST(Boundaries, WritesTheEdgesOfTheRange) {
  const double max = std::numeric_limits<double>::max();
  ExpectWrite(max, "1.79769313486231E+308");  // rounded down so that it reads back
  ExpectWrite(-max, "-1.79769313486231E+308");
  ExpectWrite(1.79769313486231e308, "1.79769313486231E+308");
  ExpectWrite(std::numeric_limits<double>::min(), "2.2250738585072E-308");
  ExpectWrite(std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324");
  ExpectWrite(-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324");
}

TEST(Overflow, ReadingBeyondTheRangeGivesNoValue) {
  for (const char* text : {"1E400", "-1e400", "1.7976931348623159e308", "1e99999999999999999999",
                           "1.79769313486232E+308"})
    EXPECT_FALSE(ReadNumber(text)) << text;
  ExpectRead("1.7976931348623157e308", std::numeric_limits<double>::max());
  ExpectRead("1e308abc", 1e308);
}

TEST(Overflow, UnderflowIsAZeroOfTheTextsSign) {
  ExpectRead("1E-400", 0.0);
  ExpectRead("-1E-400", -0.0);
  ExpectRead("2e-324", 0.0);
  ExpectRead("3e-324", std::numeric_limits<double>::denorm_min());
  ExpectRead("1e-99999999999999999999", 0.0);
  ExpectRead("0." + std::string(400, '0') + "1", 0.0);
}

TEST(Overflow, InfinityAndNaNHaveNoText) {
  EXPECT_FALSE(WriteNumber(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(WriteNumber(-std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(WriteNumber(std::numeric_limits<double>::quiet_NaN()));
  // Their names are words, not numbers.
  ExpectRead("inf", 0);
  ExpectRead("nan", 0);
  ExpectRead("-infinity", 0);
}

TEST(LongInput, ReadsEveryDigitOfAPastedMegabyte) {
  const std::string ones(1 << 20, '1');
  // 1.11...e1048575 is far beyond the range.
  EXPECT_FALSE(ReadNumber(ones));
  // 0.1000...0001 with a million zeros is just above 0.1: the last digit decides nothing.
  ExpectRead("0.1" + std::string(1 << 20, '0') + "1", 0.1);
  // Halfway between 1 and the next Number, then a nonzero digit a megabyte later: rounds up.
  const std::string half = "1.00000000000000011102230246251565404236316680908203125";
  ExpectRead(half, 1.0);
  ExpectRead(half + std::string(1 << 20, '0') + "1", std::nextafter(1.0, 2.0));
  ExpectRead(half + std::string(1 << 20, ' ') + "1", std::nextafter(1.0, 2.0));
}

TEST(Utf16, ReadsAsTheUtf8FormDoes) {
  ExpectBits(ReadNumber(u"5\u20AC"), 5);
  ExpectBits(ReadNumber(u"1\u00A02"), 1);           // a no-break space is no blank
  ExpectBits(ReadNumber(u"\uFF11"), 0);             // a fullwidth digit is no digit
  ExpectBits(ReadNumber(u"-2.5\U0001F600"), -2.5);  // a surrogate pair ends it too
  ExpectBits(ReadNumber(u"\u0130"), 0);             // no case folding into "i" or "I"
  ExpectBits(ReadNumber(u" \t\n1 2\n"), 12);
}

// Characters 0x100 apart from a form's characters must not alias them.
TEST(Utf16, TellsWideCharactersFromTheirLowByte) {
  for (const char c : std::string_view("0123456789+-.&HhOoEe \t\n")) {
    const std::u16string text = u"7" + std::u16string(1, static_cast<char16_t>(0x100 + c)) + u"1";
    ExpectBits(ReadNumber(text), 7);
  }
}

TEST(Locale, IgnoresTheProcessLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  ExpectRead("12.5", 12.5);
  ExpectRead("12,5", 12);
  ExpectWrite(12.5, "12.5");
  ExpectWrite(1234567.5, "1234567.5");
  std::setlocale(LC_ALL, saved.c_str());
}

// Every written text reads back to a Number that is written as the same text.
void ExpectStableRoundTrip(double value) {
  const std::optional<std::string> first = WriteNumber(value);
  ASSERT_TRUE(first.has_value()) << value;
  const std::optional<double> read = ReadNumber(*first);
  ASSERT_TRUE(read.has_value()) << *first;
  EXPECT_EQ(WriteNumber(*read), first) << value;
}

TEST(RoundTrip, WrittenTextReadsBackToTheSameText) {
  ExpectStableRoundTrip(0.25);
  ExpectStableRoundTrip(1.0 / 3);
  ExpectStableRoundTrip(std::numeric_limits<double>::max());
  ExpectStableRoundTrip(std::nextafter(std::numeric_limits<double>::max(), 0.0));
  ExpectStableRoundTrip(std::numeric_limits<double>::min());
  ExpectStableRoundTrip(std::numeric_limits<double>::denorm_min());
  ExpectStableRoundTrip(-1e-320);
}

TEST(RoundTrip, HoldsForNumbersFromEveryBinade) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    for (int i = 0; i < 40; ++i) {
      const double value = std::ldexp(mantissa(random), exponent);
      if (!std::isfinite(value)) continue;
      ExpectStableRoundTrip(i % 2 ? value : -value);
    }
}

TEST(RoundTrip, HoldsForRandomBitPatterns) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) ExpectStableRoundTrip(value);
  }
}

// The C library's printf rounds to 15 digits independently of to_chars; two
// different 15-digit decimals read as different Numbers, so comparing the
// Numbers compares the decimals.
void ExpectRoundsLikePrintf(double value) {
  if (std::abs(value) > 1.79769313486231e308) return;  // rounded down on purpose
  std::array<char, 40> buffer;
  std::snprintf(buffer.data(), buffer.size(), "%.14e", value);
  const double expected = std::strtod(buffer.data(), nullptr);
  const std::optional<std::string> text = WriteNumber(value);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(ReadNumber(*text), expected) << *text << " for " << buffer.data();
}

TEST(Oracle, RoundsToFifteenDigitsLikeTheCLibrary) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) ExpectRoundsLikePrintf(value);
  }
  // Values whose shortest form ends in a 16th digit 5: ties that only the
  // binary value settles.
  std::uniform_int_distribution<std::int64_t> fifteenDigits(100000000000000, 999999999999999);
  int ties = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string tie =
        std::to_string(fifteenDigits(random)) + "5e" + std::to_string(i % 600 - 300);
    const double value = std::strtod(tie.c_str(), nullptr);
    std::array<char, 40> shortest;
    *std::to_chars(shortest.data(), shortest.data() + shortest.size() - 1, value,
                   std::chars_format::scientific)
         .ptr = 0;
    ties += std::string_view(shortest.data()).find("5e") == 16;
    ExpectRoundsLikePrintf(value);
  }
  EXPECT_GT(ties, 1000);  // most of them really are ties
  // Short decimals, whose shortest form has few digits, and their neighbours.
  for (int i = 1; i < 20000; ++i) {
    const double value = i * 0.001;
    ExpectRoundsLikePrintf(value);
    ExpectRoundsLikePrintf(std::nextafter(value, 0.0));
    ExpectRoundsLikePrintf(std::nextafter(value, 1e9));
  }
}

}  // namespace
}  // namespace pondrel
