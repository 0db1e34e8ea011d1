#pragma once

// What every window test shares: the fixture, opening a window through the
// shell, finding its parts by name as a user or an assistive tool would, and
// the lists of windows, taken from the registry.

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "box_test_support.h"
#include "conversion.h"
#include "offscreen_warnings.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "startup/startup.h"
#include "text_box.h"
#include "windows/form_window.h"

namespace pondrel::test {

// Opens the window and waits until it is on screen and active; nullptr if it
// never got there.
inline FormWindow* Open(Shell& shell, FormId id) {
  shell.ShowForm(id);
  FormWindow* window = shell.Window(id);
  if (!window || !QTest::qWaitForWindowActive(window, WindowSystemWaitMs)) return nullptr;
  return window;
}

template <typename T = QWidget>
T* Child(QWidget* window, const QString& name) {
  return window ? window->findChild<T*>(name) : nullptr;
}

// What a conversion button tells on hover and to assistive tools, with the
// factor written by Qt's own shortest round-trip formatting rather than the
// program's: "Multiplies by 1.609".
inline QString ExpectedDescription(const Conversion& entry) {
  const QString factor = QLocale::c().toString(entry.factor, 'f', QLocale::FloatingPointShortest);
  return (entry.op == Operation::Multiply ? QStringLiteral("Multiplies by ")
                                          : QStringLiteral("Divides by ")) +
         factor;
}

inline QAction* Action(QWidget* window, const QString& name) {
  return Child<QAction>(window, name);
}

// The text box of a conversion window.
inline TextBox* Box(QWidget* window) { return Child<TextBox>(window, "Text1"); }

// Opens the window and types into its box, as a user clicking into it does;
// nullptr if it has no box.
inline FormWindow* OpenAndType(Shell& shell, FormId form, const QString& typed) {
  FormWindow* window = Open(shell, form);
  TextBox* box = Box(window);
  if (!box) return nullptr;
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, typed);
  return window;
}

// An entry of Qt's own context menu of the box, by its caption ("&Undo").
inline QAction* StandardAction(QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions())
    if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) return action;
  return nullptr;
}

// Clicks a control or chooses a menu entry by its name; false if there is none.
inline bool Click(QWidget* window, const QString& control) {
  if (QAction* action = Action(window, control)) {
    action->trigger();
    return true;
  }
  QWidget* widget = Child(window, control);
  if (!widget) return false;
  QTest::mouseClick(widget, Qt::LeftButton);
  return true;
}

inline const WindowLayout& LayoutOf(FormId id) { return *WindowOf(id).layout; }

inline QString NameOf(FormId id) { return ToQString(LayoutOf(id).name); }

// The conversion windows first, then the others, each in FormId order.
inline constexpr std::array<FormId, FormCount> AllForms = [] {
  std::array<FormId, FormCount> forms{};
  auto next = forms.begin();
  for (const WindowKind kind : {WindowKind::Conversion, WindowKind::Other})
    for (const WindowEntry& entry : Windows)
      if (entry.kind == kind) *next++ = entry.id;
  return forms;
}();

// A table of one row per window, in any order: a window that it forgets
// fails to compile.
template <typename Row, std::size_t N>
constexpr std::span<const Row> PerWindow(const Row (&rows)[N]) {
  static_assert(N == FormCount, "this table needs one row for each window");
  return rows;
}

// The program's windows that are still on screen.
inline int VisibleWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<FormWindow*>(widget) && widget->isVisible()) ++count;
  return count;
}

// The controls that take the focus, in the order of their Tab column.
inline QStringList TabOrder(FormId form) {
  std::vector<ControlRow> stops;
  std::ranges::copy_if(LayoutOf(form).controls, std::back_inserter(stops), [](const auto& row) {
    return row.kind == ControlKind::Button || row.kind == ControlKind::TextBox;
  });
  std::ranges::sort(stops, {}, &ControlRow::tab);
  QStringList order;
  for (const ControlRow& row : stops) order << ToQString(row.name);
  return order;
}

// Calls back at the moment a top-level window disappears from the screen,
// however that happens, for as long as it lives.
class HideWatch : public QObject {
 public:
  explicit HideWatch(std::function<void(QWidget*)> onHide) : onHide_(std::move(onHide)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Hide && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
      onHide_(static_cast<QWidget*>(object));
    return false;
  }

 private:
  std::function<void(QWidget*)> onHide_;
};

// The common fixture of the window tests: the process's shared state once, as
// the program installs it, and a fresh shell for every test function, started
// as main starts it if asked; every window it opened is deleted after it.
class ShellTest : public QObject {
  Q_OBJECT

 public:
  enum class Start { No, AsTheProgram };
  explicit ShellTest(Start start = Start::No) : start_(start) {}

 protected:
  // What a test needs of its surroundings before any test function runs.
  virtual void CheckSurroundings() {}

 private slots:
  void initTestCase() {
    InstallProcessState();
    QuietPlatformWarnings();
    CheckSurroundings();
  }
  void cleanupTestCase() { RestoreWarnings(); }
  void init() {
    shell_ = std::make_unique<Shell>(Logo());
    if (start_ == Start::AsTheProgram) shell_->Start();
  }
  void cleanup() {
    shell_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 protected:
  FormWindow* OpenForm(FormId id) { return Open(*shell_, id); }

  std::unique_ptr<Shell> shell_;

 private:
  Start start_;
};

}  // namespace pondrel::test
