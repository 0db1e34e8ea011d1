#pragma once

#include <QString>

#include "tables/click_target.h"
#include "tables/layout.h"

class QIcon;
class QMainWindow;
class QWidget;

namespace pondrel {

struct Conversion;
class TextBox;

// What the builder is handed by the program above it rather than reach up
// for: the one logo of every picture, and a window's caption, which a
// picture that opens that window tells assistive tools.
struct BuildParts {
  const QIcon& logo;
  QString (&captionOf)(FormId window);
};

// Turns a WindowLayout into the window's widgets and menus, and binds every
// control with a click action to the target. One builder serves all five
// windows; geometry, fonts and colours are applied here and nowhere else.
class FormBuilder {
 public:
  FormBuilder(QMainWindow& window, ClickTarget& clicks, const WindowLayout& layout,
              const BuildParts& parts);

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
  void DescribePicture(QWidget* picture, const ControlRow& row) const;
  void Bind(QWidget* control, const ControlRow& row, const Conversion* entry);

  QMainWindow& window_;
  ClickTarget& clicks_;
  const WindowLayout& layout_;
  const BuildParts& parts_;
  QWidget* area_ = nullptr;
};

}  // namespace pondrel
