#pragma once

// What the windows must have done after a run of user events: what a click on
// each control or menu entry does, written out here rather than read from the
// layout tables so that a wrong table shows, and the set of open windows with
// the text that each box must hold.

#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "conversion.h"
#include "shell/windows.h"
#include "tables/layout.h"
#include "windows/form_window.h"

namespace pondrel::test {

enum class Effect { Nothing, Convert, SetText, Show, Switch, Close, End };

struct Expected {
  Effect effect = Effect::Nothing;
  FormId target = FormId::Form1;           // of Show and Switch
  QString text;                            // of SetText
  const Conversion* conversion = nullptr;  // of Convert
};

struct Behaviour {
  FormId form;
  std::string_view control;
  Effect effect;
  FormId target = FormId::Form1;
  std::string_view text = {};
};

// Every control or menu entry with an action other than a conversion.
// clang-format off
inline constexpr Behaviour Behaviours[] = {
  {FormId::Form1, "Command7",         Effect::Switch,  FormId::Form2},
  {FormId::Form1, "Command3",         Effect::Switch,  FormId::Form5},
  {FormId::Form1, "Command8",         Effect::SetText, {}, " "},
  {FormId::Form1, "Command9",         Effect::End},
  {FormId::Form1, "Image2",           Effect::Show,    FormId::Form3},
  {FormId::Form1, "SubMenuNewItem",   Effect::SetText, {}, ""},
  {FormId::Form1, "SubMenuCloseItem", Effect::End},
  {FormId::Form1, "SubMenuHelpItem",  Effect::Show,    FormId::Form4},
  {FormId::Form1, "SubMenuAboutItem", Effect::Show,    FormId::Form3},
  {FormId::Form2, "Command4",         Effect::Switch,  FormId::Form1},
  {FormId::Form2, "Command16",        Effect::Switch,  FormId::Form5},
  {FormId::Form2, "Command8",         Effect::SetText, {}, ""},
  {FormId::Form2, "Command9",         Effect::End},
  {FormId::Form2, "Image2",           Effect::Show,    FormId::Form3},
  {FormId::Form2, "SubMenuNewItem",   Effect::SetText, {}, ""},
  {FormId::Form2, "SubMenuCloseItem", Effect::End},
  {FormId::Form2, "SubMenuHelpITem",  Effect::Show,    FormId::Form4},
  {FormId::Form2, "SubMenuAboutItem", Effect::Show,    FormId::Form3},
  {FormId::Form5, "Command33",        Effect::Switch,  FormId::Form1},
  {FormId::Form5, "Command34",        Effect::Switch,  FormId::Form2},
  {FormId::Form5, "Command31",        Effect::End},
  {FormId::Form5, "Label2",           Effect::SetText, {}, ""},
  {FormId::Form5, "Image1",           Effect::Show,    FormId::Form3},
  {FormId::Form5, "SubMenuNewItem",   Effect::SetText, {}, ""},
  {FormId::Form5, "SubMenuCloseItem", Effect::End},
  {FormId::Form5, "SubMenuHelpItem",  Effect::Show,    FormId::Form4},
  {FormId::Form5, "SubMenuItem",      Effect::Show,    FormId::Form3},
  {FormId::Form4, "Label1",           Effect::End},
  {FormId::Form4, "ExitE",            Effect::Close},
  {FormId::Form4, "Close",            Effect::Close},
  {FormId::Form4, "About",            Effect::Show,    FormId::Form3},
  {FormId::Form3, "Command1",         Effect::Close},
  {FormId::Form3, "Close",            Effect::Close},
};
// clang-format on

// What a click on the named control or menu entry of the window must do.
inline Expected ClickOf(FormId form, const QString& control) {
  for (const Behaviour& row : Behaviours)
    if (row.form == form && control == ToQString(row.control))
      return {row.effect, row.target, ToQString(row.text)};
  if (const Conversion* entry = FindConversion(form, control.toStdString()))
    return {Effect::Convert, form, {}, entry};
  return {};
}

class WindowModel {
 public:
  struct Window {
    QPointer<FormWindow> window;  // bound when first seen open after the event
    bool bound = false;           // and then empty only if the window was deleted
    QString text;                 // of a conversion window's box
  };

  // The program has just started: the mass window alone, its box empty.
  void Start() {
    open_ = {};
    open_[IndexOf(FormId::Form1)] = Window{};
  }

  void Apply(FormId on, const Expected& expected) {
    std::optional<Window>& self = open_[IndexOf(on)];
    switch (expected.effect) {
      case Effect::Nothing:
        return;
      case Effect::Convert:
        if (const auto text = ApplyConversion(self->text.toStdString(), *expected.conversion))
          self->text = QString::fromStdString(*text);
        return;
      case Effect::SetText:
        self->text = expected.text;
        return;
      case Effect::Show:
        return Show(expected.target);
      case Effect::Switch:
        Show(expected.target);
        self.reset();
        return;
      case Effect::Close:
        self.reset();
        return;
      case Effect::End:
        open_ = {};
        ++ends_;
        return;
    }
  }

  std::optional<Window>& operator[](FormId id) { return open_[IndexOf(id)]; }

  bool Empty() const {
    for (const auto& window : open_)
      if (window) return false;
    return true;
  }

  int Count() const {
    int count = 0;
    for (const auto& window : open_) count += window.has_value();
    return count;
  }

  // How many times the program must have ended through EndProgram.
  int Ends() const { return ends_; }

 private:
  // An open window only comes to the front; a closed one opens afresh and empty.
  void Show(FormId target) {
    if (!open_[IndexOf(target)]) open_[IndexOf(target)] = Window{};
  }

  std::array<std::optional<Window>, FormCount> open_;
  int ends_ = 0;
};

}  // namespace pondrel::test
