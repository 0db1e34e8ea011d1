/*
 * Checks conversions from the typed text to the shown text, and the table behind them. Fixed rows
 * and a chained example pin exact output, while other tests walk the whole ConversionTable to
 * check division, opposite entries and factor text. Lookups go by window and button together, and
 * the result is then compared as text, since rounding to 15 digits is part of the behaviour.
 */
#include "conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "number_text.h"

namespace pondrel {
namespace {

using enum FormId;

// Turns a missing conversion or an absent result into bracketed text, so a wrong row fails with a
// readable message instead of dereferencing null.
std::string Convert(FormId window, std::string_view button, std::string_view text) {
  const Conversion* conversion = FindConversion(window, button);
  if (!conversion) return "<no conversion " + std::string(button) + ">";
  return ApplyConversion(text, *conversion).value_or("<no result>");
}

// The window and button together select the conversion; the last field is printed when the row
// fails.
struct Case {
  FormId window;
  const char* button;
  const char* input;
  const char* expected;
  const char* why;
};

// clang-format off
const Case Cases[] = {
  {Form5, "Command7",  "",        "0",       "an empty box reads as 0"},
  {Form1, "Command1",  "word",    "0",       "a word reads as 0"},
  {Form1, "Command14", " ",       "0",       "the mass window's Clear leaves one blank"},
  {Form5, "Command7",  "1",       "5280",    "mi to ft"},
  {Form5, "Command8",  "5280",    "1",       "ft to mi"},
  {Form5, "Command30", "1",       "63360",   "mi to in"},
  {Form5, "Command15", "0.1",     "0.3",     "0.1 * 3 is not exactly 0.3, but its 15 digits are"},
  {Form5, "Command6",  "1",       "91.44",   "yd to cm"},
  {Form5, "Command5",  "91.44",   "1",       "cm to yd"},
  {Form2, "Command11", "1",       "3.7851",  "the program's own litres per gallon"},
  {Form2, "Command6",  "1",       "0.9461",  "the program's own litres per quart"},
  {Form5, "Command15", "-3",      "-9",      "negative values keep their sign"},
  {Form5, "Command14", "1,5",     "12",      "the comma ends the number"},
  {Form5, "Command14", "5 ft",    "60",      "the unit typed after the number is ignored"},
  {Form5, "Command16", "1",       "0.333333333333333", "a true division, not times 0.333..."},
  {Form5, "Command9",  "1",       "1.609",   "mi to km"},
  {Form5, "Command10", "1.609",   "1",       "km to mi"},
  {Form1, "Command10", "1",       "0.45359237", "the international pound"},
  {Form1, "Command11", "0.45359237", "1",    "kg to lbs undoes lbs to kg"},
  {Form1, "Command2",  "&HFFFF",  "-16",     "hexadecimal input converts too"},
  {Form2, "Command14", "1",       "0.5",     "pt to qt"},
  {Form5, "Command29", "63360",   "1",       "in to mi"},
  {Form1, "Command6",  "28.35",   "1",       "g to oz"},
  {Form5, "Command30", "1E+300",  "6.336E+304", "large values switch to exponent form"},
};
// clang-format on

TEST(Conversion, GivesTheTextTheBoxShows) {
  // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
  for (const Case& c : Cases)
    EXPECT_EQ(Convert(c.window, c.button, c.input), c.expected) << c.button << ": " << c.why;
}

// The second step starts from the shown text, not from the unrounded double: 0.333333333333333 * 3
// gives 0.999999999999999, where 1.0 / 3 * 3 would give 1.
TEST(Conversion, ChainsThroughTheWrittenText) {
  const std::string yards = Convert(Form5, "Command16", "1");
  EXPECT_EQ(yards, "0.333333333333333");
  EXPECT_EQ(Convert(Form5, "Command15", yards), "0.999999999999999");
  // The entries are not made consistent with each other.
  EXPECT_EQ(Convert(Form2, "Command6", Convert(Form2, "Command14", "1")), "0.47305");
  // The direct pint entry has its own factor, 0.472, while going through quarts gives 0.5 * 0.9461
  // = 0.47305.
  EXPECT_EQ(Convert(Form2, "Command1", "1"), "0.472");
}

bool IsPowerOfTwo(double factor) {
  int exponent = 0;
  return std::frexp(factor, &exponent) == 0.5;
}

// Dividing by a factor and multiplying by its rounded reciprocal can differ in the last bits. For
// each dividing entry the test searches for an input where that difference survives into the
// written text, then requires the quotient's text. Powers of two are skipped because their
// reciprocals are exact, so no input could tell the two ways apart.
TEST(Conversion, DividesRatherThanMultipliesByTheReciprocal) {
  for (const Conversion& c : ConversionTable) {
    if (c.op != Operation::Divide || IsPowerOfTwo(c.factor)) continue;  // exact either way
    // Find a typed value whose shown result tells the two ways apart.
    std::string text;
    double x = 0;
    for (int k = 1; k < 100000; ++k) {
      // Multiples of the square root of 2 fill all 15 digits. The text is read back because
      // ApplyConversion starts from the text too, so x has to be the rounded number.
      text = *WriteNumber(k * std::numbers::sqrt2);
      x = *ReadNumber(text);
      if (WriteNumber(x / c.factor) != WriteNumber(x * (1 / c.factor))) break;
    }
    // If the search ran out without a difference, the check below would prove nothing, so the test
    // stops here.
    ASSERT_NE(WriteNumber(x / c.factor), WriteNumber(x * (1 / c.factor))) << c.caption;
    EXPECT_EQ(ApplyConversion(text, c), WriteNumber(x / c.factor)) << c.caption << " of " << text;
  }
}

TEST(Overflow, ALargeResultGivesNoText) {
  EXPECT_EQ(ApplyConversion("1e308", *FindConversion(Form5, "Command30")), std::nullopt);
  EXPECT_EQ(ApplyConversion("-1e308", *FindConversion(Form5, "Command7")), std::nullopt);
  // This one fails while reading: 1e400 is already out of range, although dividing it by 5280
  // would bring it back in. The two above read well and overflow in the multiplication.
  EXPECT_EQ(ApplyConversion("1e400", *FindConversion(Form5, "Command8")), std::nullopt);
  // Dividing the same value stays in range.
  EXPECT_EQ(ApplyConversion("1e308", *FindConversion(Form5, "Command29")), "1.57828282828283E+303");
  // Underflow is no failure: it ends in 0.
  EXPECT_EQ(ApplyConversion("4.94065645841247E-324", *FindConversion(Form5, "Command29")), "0");
}

TEST(Catalogue, FindsByWindowAndButton) {
  const Conversion* miToKm = FindConversion(Form5, "Command9");
  // ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(miToKm, nullptr);
  EXPECT_EQ(miToKm->caption, "mi to km");
  EXPECT_EQ(miToKm->op, Operation::Multiply);
  EXPECT_EQ(miToKm->factor, 1.609);
  // The same button name means another conversion on another window.
  EXPECT_EQ(FindConversion(Form1, "Command9"), nullptr);  // the mass window's Exit
  EXPECT_EQ(FindConversion(Form2, "Command1")->caption, "pt to l");
  EXPECT_EQ(FindConversion(Form1, "Command1")->caption, "oz to lbs");
  for (const char* other :
       {"Command3", "Command4", "Command7", "Command8", "Command9", "Text1", ""})
    EXPECT_EQ(FindConversion(Form1, other), nullptr) << other;
  EXPECT_EQ(FindConversion(Form5, "Command31"), nullptr);
  EXPECT_EQ(FindConversion(Form3, "Command1"), nullptr);
  EXPECT_EQ(FindConversion(Form4, "Command1"), nullptr);
}

TEST(Catalogue, OppositeEntriesShareTheirFactor) {
  // Each pair of captions "a to b" / "b to a" on a window multiplies and divides by one factor.
  std::size_t pairs = 0;
  // The loops visit ordered pairs, so "mi to ft" with "ft to mi" counts twice, once from each
  // side. With one opposite per entry, the count therefore equals the table size.
  for (const Conversion& c : ConversionTable)
    for (const Conversion& d : ConversionTable) {
      // For "mi to km" the separator is at 2; skipping its four characters leaves "km", and the
      // reverse becomes "km to mi". This relies on each caption containing " to ".
      const auto to = c.caption.find(" to ");
      const std::string reverse =
          std::string(c.caption.substr(to + 4)) + " to " + std::string(c.caption.substr(0, to));
      if (c.window != d.window || d.caption != reverse) continue;
      EXPECT_EQ(c.factor, d.factor) << c.caption;
      // With equal factors, different operations make the two entries inverses, apart from
      // rounding.
      EXPECT_NE(c.op, d.op) << c.caption;
      ++pairs;
    }
  EXPECT_EQ(pairs, ConversionTable.size());  // every entry has its opposite
}

// The factor text hides no digit and never switches to exponent form, where
// the box's 15 significant digits would round or abbreviate.
TEST(FactorText, WritesTheShortestTextThatReadsBackAsTheFactor) {
  // 0.1 + 0.2 is a double slightly above 0.3 and needs 17 digits; at 15 it would be written as 0.3
  // and read back as a different number.
  const std::pair<double, const char*> cases[] = {
      {16, "16"},
      {1.609, "1.609"},
      {3.7851, "3.7851"},
      {0.45359237, "0.45359237"},
      {63360, "63360"},
      {2000, "2000"},
      {0.1 + 0.2, "0.30000000000000004"},  // beyond 15 digits
      {1e-7, "0.0000001"},                 // no exponent
      {1e21, "1000000000000000000000"},
      {-2.5, "-2.5"},
  };
  for (const auto& [factor, text] : cases) EXPECT_EQ(FactorText(factor), text) << text;
}

// Reads back with std::stod instead of ReadNumber, so the check does not depend on the reader
// under test elsewhere. The comparison is exact, as the text must identify the very same double.
TEST(FactorText, ReadsBackAsEveryCatalogueFactor) {
  for (const Conversion& c : ConversionTable)
    EXPECT_EQ(std::stod(FactorText(c.factor)), c.factor) << c.caption;
}

}  // namespace
}  // namespace pondrel
