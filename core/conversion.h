#pragma once

// The fixed catalogue of the conversions and the one step every conversion
// button runs. A conversion is a single multiplication or division of the
// box's value by a constant factor; there is no base unit and no memory of
// which unit the box holds. The factors are the program's own, also where
// they differ from the exact unit definitions (3.7851 litres per gallon).

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "form_id.h"

namespace pondrel {

enum class Operation { Multiply, Divide };

struct Conversion {
  FormId window;             // the window that shows the button
  std::string_view button;   // the button's name on that window, "Command9"
  std::string_view caption;  // the conversion's only name, "mi to km"
  Operation op;
  double factor;
};

// The international avoirdupois pound, exact by definition.
inline constexpr double KilogramsPerPound = 0.45359237;

// Every entry, fixed when the program is built; entries of one window are in
// button order; the rows alone give the count. Visible to the windows'
// tables, which take their captions from it while they compile.
// clang-format off
inline constexpr std::array ConversionTable = [] {
  using enum FormId;
  using enum Operation;
  return std::to_array<Conversion>({
    // Mass
    {Form1, "Command1",  "oz to lbs",         Divide,   16},
    {Form1, "Command2",  "lbs to oz",         Multiply, 16},
    {Form1, "Command5",  "oz to g",           Multiply, 28.35},
    {Form1, "Command6",  "g to oz",           Divide,   28.35},
    {Form1, "Command10", "lbs to kg",         Multiply, KilogramsPerPound},
    {Form1, "Command11", "kg to lbs",         Divide,   KilogramsPerPound},
    {Form1, "Command12", "ton to metric ton", Multiply, 0.907},
    {Form1, "Command13", "metric ton to ton", Divide,   0.907},
    {Form1, "Command14", "ton to lbs",        Multiply, 2000},
    {Form1, "Command15", "lbs to ton",        Divide,   2000},
    // Capacity
    {Form2, "Command1",  "pt to l",           Multiply, 0.472},
    {Form2, "Command2",  "l to pt",           Divide,   0.472},
    {Form2, "Command3",  "pt to gills",       Multiply, 4},
    {Form2, "Command5",  "gills to pt",       Divide,   4},
    {Form2, "Command6",  "qt to l",           Multiply, 0.9461},
    {Form2, "Command7",  "l to qt",           Divide,   0.9461},
    {Form2, "Command10", "gal to qt",         Multiply, 4},
    {Form2, "Command11", "gal to l",          Multiply, 3.7851},
    {Form2, "Command12", "l to gal",          Divide,   3.7851},
    {Form2, "Command13", "qt to pt",          Multiply, 2},
    {Form2, "Command14", "pt to qt",          Divide,   2},
    {Form2, "Command15", "qt to gal",         Divide,   4},
    // Length
    {Form5, "Command1",  "ft to cm",          Multiply, 30.48},
    {Form5, "Command2",  "cm to ft",          Divide,   30.48},
    {Form5, "Command3",  "cm to in",          Divide,   2.54},
    {Form5, "Command4",  "in to cm",          Multiply, 2.54},
    {Form5, "Command5",  "cm to yd",          Divide,   91.44},
    {Form5, "Command6",  "yd to cm",          Multiply, 91.44},
    {Form5, "Command7",  "mi to ft",          Multiply, 5280},
    {Form5, "Command8",  "ft to mi",          Divide,   5280},
    {Form5, "Command9",  "mi to km",          Multiply, 1.609},
    {Form5, "Command10", "km to mi",          Divide,   1.609},
    {Form5, "Command11", "yd to m",           Multiply, 0.9144},
    {Form5, "Command12", "m to yd",           Divide,   0.9144},
    {Form5, "Command13", "in to ft",          Divide,   12},
    {Form5, "Command14", "ft to in",          Multiply, 12},
    {Form5, "Command15", "yd to ft",          Multiply, 3},
    {Form5, "Command16", "ft to yd",          Divide,   3},
    {Form5, "Command17", "in to yd",          Divide,   36},
    {Form5, "Command18", "yd to in",          Multiply, 36},
    {Form5, "Command19", "rd to yd",          Multiply, 5.5},
    {Form5, "Command20", "yd to rd",          Divide,   5.5},
    {Form5, "Command21", "rd to ft",          Multiply, 16.5},
    {Form5, "Command22", "ft to rd",          Divide,   16.5},
    {Form5, "Command23", "rd to m",           Multiply, 5.029},
    {Form5, "Command24", "m to rd",           Divide,   5.029},
    {Form5, "Command25", "mi to rd",          Multiply, 320},
    {Form5, "Command26", "rd to mi",          Divide,   320},
    {Form5, "Command27", "mi to yd",          Multiply, 1760},
    {Form5, "Command28", "yd to mi",          Divide,   1760},
    {Form5, "Command29", "in to mi",          Divide,   63360},
    {Form5, "Command30", "mi to in",          Multiply, 63360},
  });
}();
// clang-format on

static_assert(
    [] {
      for (auto a = ConversionTable.begin(); a != ConversionTable.end(); ++a)
        for (auto b = a + 1; b != ConversionTable.end(); ++b)
          if (a->window == b->window && a->button == b->button) return false;
      return true;
    }(),
    "a window has two entries for one button");
static_assert(std::ranges::none_of(ConversionTable,
                                   [](const Conversion& c) { return c.factor == 0; }),
              "a division by zero factor");

// The entry of a window's button, or nullptr for a button that converts nothing.
constexpr const Conversion* FindConversion(FormId window, std::string_view button) {
  const auto found = std::ranges::find_if(ConversionTable, [&](const Conversion& c) {
    return c.window == window && c.button == button;
  });
  return found == ConversionTable.end() ? nullptr : &*found;
}

// The box's new text after the conversion: the value read from `text`,
// multiplied or divided by the factor in one rounded operation, and written.
// Nothing when the value or the result lies beyond the range of a Number;
// the caller then leaves the box as it was.
std::optional<std::string> ApplyConversion(std::string_view text, const Conversion& conversion);
std::optional<std::string> ApplyConversion(std::u16string_view text, const Conversion& conversion);

// A factor written exactly as the catalogue holds it: the shortest decimal
// text that reads back as the same double, without an exponent ("0.45359237",
// "63360"). Unlike the box's 15 digits, it hides no digit of the factor.
std::string FactorText(double factor);

}  // namespace pondrel
