// The whole program driven from the keyboard alone: Tab and Shift+Tab along
// the Tab column, Space on the focused button, F10 and the arrow keys in the
// menus, Alt+X. Every key goes to whatever has the focus, as on a desktop.

#include <QAbstractButton>
#include <QKeySequence>
#include <QTest>
#include <algorithm>

#include "conversion.h"
#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// Where a key goes: an open menu, else the focused control.
QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::focusWidget();
}

// Presses one key with its modifiers, written as in a menu ("Shift+Tab").
bool Press(const QString& key) {
  QWidget* target = KeyTarget();
  if (!target) return false;
  const QKeyCombination combination = QKeySequence::fromString(key)[0];
  QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
  return true;
}

// Tabs forward until the control has the focus; false if it never gets it.
bool TabTo(const QWidget* control, qsizetype stops) {
  for (qsizetype i = 0; i < stops && QApplication::focusWidget() != control; ++i)
    if (!Press(QStringLiteral("Tab"))) return false;
  return QApplication::focusWidget() == control;
}

QStringList OpenWindows(const Shell& shell) {
  QStringList open;
  for (const FormId form : AllForms)
    if (shell.Window(form)) open << NameOf(form);
  open.sort();
  return open;
}

}  // namespace

class KeyboardTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldWalkTheTabColumnBothWays_data();
  void shouldWalkTheTabColumnBothWays();
  void shouldConvertWithSpaceOnTheFocusedButton_data();
  void shouldConvertWithSpaceOnTheFocusedButton();
  void shouldDriveMenusAndAccessKeys_data();
  void shouldDriveMenusAndAccessKeys();
};

void KeyboardTest::shouldWalkTheTabColumnBothWays_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QStringList>("visited");  // from the focus on opening, one stop a key
  for (const FormId form : AllForms) {
    const QStringList order = TabOrder(form);
    QStringList backwards{order.front()};
    std::copy(order.rbegin(), order.rend(), std::back_inserter(backwards));
    QTest::newRow(qPrintable(NameOf(form) + " Tab"))
        << form << "Tab" << order + QStringList{order.front()};
    QTest::newRow(qPrintable(NameOf(form) + " Shift+Tab")) << form << "Shift+Tab" << backwards;
  }
}

// Both ways round the whole chain and back to the start, labels skipped.
void KeyboardTest::shouldWalkTheTabColumnBothWays() {
  QFETCH(FormId, form);
  QFETCH(QString, key);
  QFETCH(QStringList, visited);
  QVERIFY(OpenForm(form));
  QTRY_VERIFY(QApplication::focusWidget());
  QStringList seen{QApplication::focusWidget()->objectName()};
  while (seen.size() < visited.size()) {
    QVERIFY(Press(key));
    seen << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(seen, visited);
}

void KeyboardTest::shouldConvertWithSpaceOnTheFocusedButton_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("shown");
  for (const Conversion& entry : ConversionTable) {
    const QString button = ToQString(entry.button);
    QTest::newRow(qPrintable(NameOf(entry.window) + ' ' + button + ' ' + ToQString(entry.caption)))
        << entry.window << button << QString::fromStdString(*ApplyConversion("12.5", entry));
  }
}

// Tab to the box, type, Tab on to the button and press Space: no mouse at all.
void KeyboardTest::shouldConvertWithSpaceOnTheFocusedButton() {
  QFETCH(FormId, form);
  QFETCH(QString, button);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  auto* control = Child<QAbstractButton>(window, button);
  QVERIFY(box && control);
  QTRY_VERIFY(QApplication::focusWidget());
  const qsizetype stops = TabOrder(form).size();
  QVERIFY(TabTo(box, stops));
  QTest::keyClicks(box, "12.5");
  QVERIFY(TabTo(control, stops));
  QVERIFY(Press(QStringLiteral("Space")));
  QTEST(box->text(), "shown");
}

void KeyboardTest::shouldDriveMenusAndAccessKeys_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("box");  // checked while the window is open
  QTest::addColumn<QStringList>("open");
  using Keys = QStringList;
  QTest::newRow("mass: F10, Enter chooses File New")
      << Form1 << Keys{"F10", "Return"} << "" << Keys{"Form1"};
  QTest::newRow("capacity: F10, Enter chooses File New")
      << Form2 << Keys{"F10", "Return"} << "" << Keys{"Form2"};
  QTest::newRow("length: F10, Down, Up, Enter chooses File New")
      << Form5 << Keys{"F10", "Down", "Up", "Return"} << "" << Keys{"Form5"};
  QTest::newRow("length: F10, Down, Enter chooses File Close")
      << Form5 << Keys{"F10", "Down", "Return"} << "" << Keys{};
  QTest::newRow("mass: F10, Right, Enter chooses Help Help")
      << Form1 << Keys{"F10", "Right", "Return"} << "42" << Keys{"Form1", "Form4"};
  QTest::newRow("capacity: F10, Right, Down, Enter chooses Help About")
      << Form2 << Keys{"F10", "Right", "Down", "Return"} << "42" << Keys{"Form2", "Form3"};
  QTest::newRow("length: F10, Escape leaves everything as it was")
      << Form5 << Keys{"F10", "Escape"} << "42" << Keys{"Form5"};
  QTest::newRow("Help: F10, Right, Enter chooses Help About")
      << Form4 << Keys{"F10", "Right", "Return"} << "" << Keys{"Form3", "Form4"};
  QTest::newRow("About: F10, Enter chooses File Close")
      << Form3 << Keys{"F10", "Return"} << "" << Keys{};
  QTest::newRow("mass: Alt+X ends the program") << Form1 << Keys{"Alt+X"} << "" << Keys{};
  QTest::newRow("mass: Shift+Tab from the box, Space switches to length")
      << Form1 << Keys{"Shift+Tab", "Space"} << "" << Keys{"Form5"};
}

// The box holds 42 before the keys; each row names what is open after them.
void KeyboardTest::shouldDriveMenusAndAccessKeys() {
  QFETCH(FormId, form);
  QFETCH(QStringList, keys);
  QFETCH(QStringList, open);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  auto* box = Box(window);
  if (box) box->setText(QStringLiteral("42"));
  QTRY_VERIFY(QApplication::focusWidget());
  for (const QString& key : keys) QVERIFY2(Press(key), qPrintable("nothing takes " + key));
  // An access key presses its button for a moment before the click.
  QTRY_COMPARE(OpenWindows(*shell_), open);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  if (box && shell_->Window(form)) QTEST(box->text(), "box");
}

}  // namespace pondrel

QTEST_MAIN(pondrel::KeyboardTest)
#include "keyboard_test.moc"
