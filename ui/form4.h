#pragma once

#include "form_window.h"

namespace pondrel {

// The Help window: a paragraph of instructions.
class Form4 : public FormWindow {
  Q_OBJECT

 public:
  explicit Form4(Shell& shell);

  static const WindowLayout& Layout();
};

}  // namespace pondrel
