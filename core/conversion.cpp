#include "conversion.h"

#include <algorithm>

#include "number_text.h"

namespace pondrel {
namespace {
using enum FormId;
using enum Operation;
}  // namespace

// clang-format off
// Declared extern in the header, so this constexpr definition has external linkage.
constexpr std::array<Conversion, 52> ConversionTable{{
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
}};
// clang-format on

constexpr bool ButtonsAreUnique() {
  for (auto a = ConversionTable.begin(); a != ConversionTable.end(); ++a)
    for (auto b = a + 1; b != ConversionTable.end(); ++b)
      if (a->Window == b->Window && a->Button == b->Button) return false;
  return true;
}
static_assert(ButtonsAreUnique(), "a window has two entries for one button");
static_assert(std::ranges::count(ConversionTable, Form1, &Conversion::Window) == 10);
static_assert(std::ranges::count(ConversionTable, Form2, &Conversion::Window) == 12);
static_assert(std::ranges::count(ConversionTable, Form5, &Conversion::Window) == 30);
static_assert(std::ranges::none_of(ConversionTable, [](const Conversion& c) { return c.Factor == 0; }),
              "a division by zero factor");

const Conversion* FindConversion(FormId window, std::string_view button) {
  const auto found = std::ranges::find_if(ConversionTable, [&](const Conversion& c) {
    return c.Window == window && c.Button == button;
  });
  return found == ConversionTable.end() ? nullptr : &*found;
}

std::optional<std::string> ApplyConversion(std::string_view text, const Conversion& conversion) {
  const std::optional<double> x = ReadNumber(text);
  if (!x) return std::nullopt;
  // One rounded operation: a division is never a multiplication by the reciprocal.
  const double y = conversion.Op == Multiply ? *x * conversion.Factor : *x / conversion.Factor;
  return WriteNumber(y);
}

}  // namespace pondrel
