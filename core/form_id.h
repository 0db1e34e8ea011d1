#pragma once

#include <cstddef>

namespace pondrel {

// The five windows of the program. The conversion catalogue names the window
// that shows each button; ui/shell/windows.h gives each its table and class.
enum class FormId {
  Form1,  // mass conversions
  Form2,  // capacity conversions
  Form3,  // About
  Form4,  // Help
  Form5,  // length conversions
  Count,  // not a window: how many there are
};

inline constexpr std::size_t FormCount = static_cast<std::size_t>(FormId::Count);

constexpr std::size_t IndexOf(FormId id) { return static_cast<std::size_t>(id); }

}  // namespace pondrel
