#pragma once

// One class per window. Each is built from the table that ui/shell/windows.h pairs
// with it; what a window shows and does is in that table, ui/windows/formN.cpp.

#include "windows/form_window.h"

namespace pondrel {

// The mass conversions window.
class Form1 final : public FormWindow {
  Q_OBJECT

 public:
  using FormWindow::FormWindow;
};

// The capacity conversions window.
class Form2 final : public FormWindow {
  Q_OBJECT

 public:
  using FormWindow::FormWindow;
};

// About.
class Form3 final : public FormWindow {
  Q_OBJECT

 public:
  using FormWindow::FormWindow;
};

// Help.
class Form4 final : public FormWindow {
  Q_OBJECT

 public:
  using FormWindow::FormWindow;
};

// The length conversions window.
class Form5 final : public FormWindow {
  Q_OBJECT

 public:
  using FormWindow::FormWindow;
};

}  // namespace pondrel
