#pragma once

#include "click_target.h"
#include "layout.h"

class QMainWindow;
class QWidget;

namespace pondrel {

struct Conversion;
class TextBox;

// Turns a WindowLayout into the window's widgets and menus, and binds every
// control with a click action to the target. One builder serves all five
// windows; geometry, fonts and colours are applied here and nowhere else.
class FormBuilder {
 public:
  FormBuilder(QMainWindow& window, ClickTarget& clicks, const WindowLayout& layout);

  struct Result {
    TextBox* textBox = nullptr;
    QWidget* firstFocus = nullptr;  // first in the tab order that takes the focus
  };
  Result Build();

 private:
  void BuildFrame();
  void BuildMenus();
  void BuildMenu(const MenuLayout& entries);
  QWidget* BuildControl(const ControlRow& row);
  QWidget* MakeButton(const ControlRow& row, const Conversion* entry);
  QWidget* MakeTextBox(const ControlRow& row);
  QWidget* MakeLabel(const ControlRow& row);
  QWidget* MakePicture(const ControlRow& row);
  void Bind(QWidget* control, const ControlRow& row, const Conversion* entry);

  QMainWindow& window_;
  ClickTarget& clicks_;
  const WindowLayout& layout_;
  QWidget* area_ = nullptr;
};

}  // namespace pondrel
