#pragma once

// The fixed catalogue of the 52 conversions and the one step every conversion
// button runs. A conversion is a single multiplication or division of the
// box's value by a constant factor; there is no base unit and no memory of
// which unit the box holds. The factors are the program's own, also where
// they differ from the exact unit definitions (3.7851 litres per gallon).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "form_id.h"

namespace pondrel {

enum class Operation { Multiply, Divide };

struct Conversion {
  FormId Window;             // the window that shows the button
  std::string_view Button;   // the button's name on that window, "Command9"
  std::string_view Caption;  // the conversion's only name, "mi to km"
  Operation Op;
  double Factor;
};

// The international avoirdupois pound, exact by definition.
inline constexpr double KilogramsPerPound = 0.45359237;

// Every entry, fixed when the program is built; entries of one window are in
// button order.
extern const std::array<Conversion, 52> ConversionTable;

// The entry of a window's button, or nullptr for a button that converts nothing.
const Conversion* FindConversion(FormId window, std::string_view button);

// The box's new text after the conversion: the value read from `text`,
// multiplied or divided by the factor in one rounded operation, and written.
// Nothing when the value or the result lies beyond the range of a Number;
// the caller then leaves the box as it was.
std::optional<std::string> ApplyConversion(std::string_view text,
                                           const Conversion& conversion);

}  // namespace pondrel
