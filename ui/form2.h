#pragma once

#include "form_window.h"

namespace pondrel {

// The capacity conversions window.
class Form2 : public FormWindow {
  Q_OBJECT

 public:
  explicit Form2(Shell& shell);

  static const WindowLayout& Layout();
};

}  // namespace pondrel
