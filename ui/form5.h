#pragma once

#include "form_window.h"

namespace pondrel {

// The length conversions window.
class Form5 : public FormWindow {
  Q_OBJECT

 public:
  explicit Form5(Shell& shell);

  static const WindowLayout& Layout();
};

}  // namespace pondrel
