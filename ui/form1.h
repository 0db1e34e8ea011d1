#pragma once

#include "form_window.h"

namespace pondrel {

// The mass conversions window.
class Form1 : public FormWindow {
  Q_OBJECT

 public:
  explicit Form1(Shell& shell);

  static const WindowLayout& Layout();
};

}  // namespace pondrel
