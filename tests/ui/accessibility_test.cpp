// What assistive tools learn of the five windows: the name and role of every
// control and menu entry, found by walking each window's accessible tree as a
// screen reader does. screen_reader_test.cpp checks what they are told.

#include <QAccessible>
#include <QTest>
#include <memory>

#include "conversion.h"
#include "fonts.h"
#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// A clickable label or picture is a button to assistive tools.
QAccessible::Role RoleOf(const ControlRow& row) {
  const bool clickable = row.click.kind != ClickKind::None;
  switch (row.kind) {
    case ControlKind::Button: return QAccessible::Button;
    case ControlKind::TextBox: return QAccessible::EditableText;
    case ControlKind::Label: return clickable ? QAccessible::Button : QAccessible::StaticText;
    case ControlKind::Picture: return clickable ? QAccessible::Button : QAccessible::Graphic;
  }
  return QAccessible::NoRole;
}

// What a screen reader should speak: the caption the user reads, without the
// access key mark and the blanks that only place it; a conversion button's
// caption is its catalogue entry's.
QString SpokenName(FormId form, const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::TextBox: return QStringLiteral("Value");
    case ControlKind::Picture: return QStringLiteral("Pondrel logo");
    case ControlKind::Button:
    case ControlKind::Label: break;
  }
  QString caption = ToQString(row.caption);
  if (row.click.kind == ClickKind::Convert)
    caption = ToQString(FindConversion(form, row.name)->Caption);
  return caption.remove(QLatin1Char('&')).simplified();
}

// Every node below the window's accessible interface, by the object name of
// what it stands for. A menu and the menu bar entry that opens it share their
// name; the entry, met first, is kept.
void Walk(QAccessibleInterface* node, QHash<QString, QAccessibleInterface*>& found, int depth = 0) {
  if (depth > 8) return;
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) continue;
    const QString name = child->object() ? child->object()->objectName() : QString();
    if (!name.isEmpty() && !found.contains(name)) found.insert(name, child);
    Walk(child, found, depth + 1);
  }
}

QHash<QString, QAccessibleInterface*> TreeOf(QWidget* window) {
  QHash<QString, QAccessibleInterface*> found;
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window)) Walk(root, found);
  return found;
}

}  // namespace

class AccessibilityTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldNameEveryControlInTheTree_data();
  void shouldNameEveryControlInTheTree();
  void shouldNameEveryMenuEntryInTheTree_data();
  void shouldNameEveryMenuEntryInTheTree();
};

void AccessibilityTest::shouldNameEveryControlInTheTree_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QAccessible::Role>("role");
  for (const FormId form : AllForms) {
    for (const ControlRow& row : LayoutOf(form).controls) {
      const QString control = ToQString(row.name);
      QTest::newRow(qPrintable(NameOf(form) + ' ' + control))
          << form << control << SpokenName(form, row) << RoleOf(row);
    }
  }
}

void AccessibilityTest::shouldNameEveryControlInTheTree() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  QAccessibleInterface* node = TreeOf(window).value(control);
  QVERIFY2(node, "not in the window's accessible tree");
  QCOMPARE(node->object(), Child(window, control));
  QTEST(node->text(QAccessible::Name), "name");
  QTEST(node->role(), "role");
  QVERIFY(!node->state().invisible);
}

void AccessibilityTest::shouldNameEveryMenuEntryInTheTree_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("checked");
  for (const FormId form : AllForms) {
    for (const MenuLayout& menu : LayoutOf(form).menus) {
      const QString entry = ToQString(menu.name);
      QTest::newRow(qPrintable(NameOf(form) + ' ' + entry))
          << form << entry << ToQString(menu.caption) << false;
      for (const MenuItemRow& item : menu.items) {
        const QString name = ToQString(item.name);
        QTest::newRow(qPrintable(NameOf(form) + ' ' + entry + ' ' + name))
            << form << name << ToQString(item.caption) << item.alwaysChecked;
      }
    }
  }
}

// Menus are reachable from the menu bar without opening them, and the mass
// window's "New" is told to be checked, as it is drawn.
void AccessibilityTest::shouldNameEveryMenuEntryInTheTree() {
  QFETCH(FormId, form);
  QFETCH(QString, entry);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  QAccessibleInterface* node = TreeOf(window).value(entry);
  QVERIFY2(node, "not in the window's accessible tree");
  QTEST(node->text(QAccessible::Name), "name");
  QCOMPARE(node->role(), QAccessible::MenuItem);
  QTEST(bool(node->state().checked), "checked");
}

}  // namespace pondrel

QTEST_MAIN(pondrel::AccessibilityTest)
#include "accessibility_test.moc"
