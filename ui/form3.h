#pragma once

#include "form_window.h"

namespace pondrel {

// The About window: the program's name, its credits and the logo.
class Form3 : public FormWindow {
  Q_OBJECT

 public:
  explicit Form3(Shell& shell);

  static const WindowLayout& Layout();
};

}  // namespace pondrel
