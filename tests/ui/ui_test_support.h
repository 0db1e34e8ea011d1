#pragma once

// Small helpers shared by the window tests: open a window through the shell
// and find its parts by name, as a user or an assistive tool would.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "fonts.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form_window.h"
#include "shell.h"

namespace pondrel::test {

// Opens the window and waits until it is on screen and active; nullptr if it
// never got there.
inline FormWindow* Open(Shell& shell, FormId id) {
  shell.ShowForm(id);
  FormWindow* window = shell.Window(id);
  if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
  return window;
}

template <typename T = QWidget>
T* Child(QWidget* window, const QString& name) {
  return window ? window->findChild<T*>(name) : nullptr;
}

inline QAction* Action(QWidget* window, const QString& name) {
  return Child<QAction>(window, name);
}

inline const WindowLayout& LayoutOf(FormId id) {
  switch (id) {
    case FormId::Form1: return Form1::Layout();
    case FormId::Form2: return Form2::Layout();
    case FormId::Form3: return Form3::Layout();
    case FormId::Form4: return Form4::Layout();
    case FormId::Form5: return Form5::Layout();
  }
  return Form1::Layout();
}

inline QString NameOf(FormId id) { return ToQString(LayoutOf(id).name); }

inline constexpr FormId AllForms[] = {FormId::Form1, FormId::Form2, FormId::Form5, FormId::Form3,
                                      FormId::Form4};

// The program's windows that are still on screen.
inline int VisibleWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<FormWindow*>(widget) && widget->isVisible()) ++count;
  return count;
}

// The common fixture of the window tests: the font stand-ins once, a fresh
// shell for every test function, and every window it opened deleted after it.
class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void init() { shell_ = std::make_unique<Shell>(); }
  void cleanup() {
    shell_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 protected:
  FormWindow* OpenForm(FormId id) { return Open(*shell_, id); }

  std::unique_ptr<Shell> shell_;
};

}  // namespace pondrel::test
