#pragma once

namespace pondrel {

// The five windows of the program. The conversion catalogue names the window
// that shows each button, and the shell keeps one slot per window.
enum class FormId {
  Form1,  // mass conversions
  Form2,  // capacity conversions
  Form3,  // About
  Form4,  // Help
  Form5,  // length conversions
};

}  // namespace pondrel
