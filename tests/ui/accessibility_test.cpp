// What assistive tools learn of the five windows: the name and role of every
// control and menu entry, found by walking each window's accessible tree as a
// screen reader does. screen_reader_test.cpp checks what they are told.

#include <QAccessible>
#include <QTest>
#include <optional>
#include <string_view>

#include "conversion.h"
#include "ui_test_support.h"
#include "windows/credits.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

struct Spoken {
  FormId form;
  const char* control;
  std::string_view name;
  QAccessible::Role role;
};

// What a screen reader should speak of every control but the conversion
// buttons: the caption the user reads, without the access key mark and the
// blanks that only place it. A clickable label or picture is a button. The
// About window's credits are a packager's to change.
// clang-format off
const Spoken Controls[] = {
  {Form1, "Text1",     "Value",                QAccessible::EditableText},
  {Form1, "Command3",  "length conversions",   QAccessible::Button},
  {Form1, "Command7",  "capacity conversions", QAccessible::Button},
  {Form1, "Command8",  "Clear",                QAccessible::Button},
  {Form1, "Command9",  "Exit",                 QAccessible::Button},
  {Form1, "Label1",    "Mass conversions",     QAccessible::StaticText},
  {Form1, "Image2",    "Pondrel logo",         QAccessible::Button},
  {Form2, "Text1",     "Value",                QAccessible::EditableText},
  {Form2, "Command4",  "mass conversions",     QAccessible::Button},
  {Form2, "Command8",  "Clear",                QAccessible::Button},
  {Form2, "Command9",  "Exit",                 QAccessible::Button},
  {Form2, "Command16", "length conversions",   QAccessible::Button},
  {Form2, "Label1",    "Capacity conversions", QAccessible::StaticText},
  {Form2, "Image2",    "Pondrel logo",         QAccessible::Button},
  {Form5, "Text1",     "Value",                QAccessible::EditableText},
  {Form5, "Command31", "Exit",                 QAccessible::Button},
  {Form5, "Command33", "mass conversions",     QAccessible::Button},
  {Form5, "Command34", "capacity conversions", QAccessible::Button},
  {Form5, "Label1",    "Length Conversions",   QAccessible::StaticText},
  {Form5, "Label2",    "Clear",                QAccessible::Button},
  {Form5, "Image1",    "Pondrel logo",         QAccessible::Button},
  {Form3, "Label1",    CreditLine,             QAccessible::StaticText},
  {Form3, "Label2",    MakersLine,             QAccessible::StaticText},
  {Form3, "Command1",  "Exit",                 QAccessible::Button},
  {Form3, "Image1",    "Pondrel logo",         QAccessible::Graphic},
  {Form4, "Label1",
   "To use this program, type the number that you wish to be converted in the text box. Then You "
   "click on the button that has your desired conversion.When you want to clear the text box "
   "click the clear button, or you could pull down the file menu and select new.When you want to "
   "exit click on the exit button or you can pull down the file menu and select exit.Enjoy!",
                                               QAccessible::Button},
  {Form4, "ExitE",     "Exit",                 QAccessible::Button},
};
// clang-format on

// A conversion button speaks its catalogue entry's caption.
std::optional<Spoken> SpokenOf(FormId form, const QString& control) {
  for (const Spoken& spoken : Controls)
    if (spoken.form == form && control == QLatin1String(spoken.control)) return spoken;
  if (const Conversion* entry = FindConversion(form, control.toStdString()))
    return Spoken{form, "", entry->caption, QAccessible::Button};
  return std::nullopt;
}

// What a screen reader tells after the name: a conversion button's operation
// and factor, and that the logo opens About.
QString SpokenDescription(FormId form, const ControlRow& row) {
  if (row.click.kind == ClickKind::Convert)
    return ExpectedDescription(*FindConversion(form, row.name));
  if (row.kind == ControlKind::Picture && row.click.kind == ClickKind::Show)
    return QStringLiteral("Opens About Pondrel");
  return {};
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
  void shouldCoverTheBoxWithOneAttributeRun_data();
  void shouldCoverTheBoxWithOneAttributeRun();
};

void AccessibilityTest::shouldNameEveryControlInTheTree_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("description");
  for (const FormId form : AllForms) {
    for (const ControlRow& row : LayoutOf(form).controls) {
      const QString control = ToQString(row.name);
      const std::optional<Spoken> spoken = SpokenOf(form, control);
      QTest::newRow(qPrintable(NameOf(form) + ' ' + control))
          << form << control << (spoken ? ToQString(spoken->name) : "<no name written in the test>")
          << (spoken ? spoken->role : QAccessible::NoRole) << SpokenDescription(form, row);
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
  QTEST(node->text(QAccessible::Description), "description");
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

void AccessibilityTest::shouldCoverTheBoxWithOneAttributeRun_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("offset");
  QTest::newRow("first digit") << "11.0231131092439" << 0;
  QTest::newRow("a middle digit") << "11.0231131092439" << 7;
  QTest::newRow("last digit") << "11.0231131092439" << 15;
  QTest::newRow("the end") << "11.0231131092439" << 16;
  QTest::newRow("a single blank") << " " << 0;
  QTest::newRow("nothing") << "" << 0;
}

// A reader reads a line run by run; a run that does not hold its offset
// loses that character ("11.02 selected" for 11.023).
void AccessibilityTest::shouldCoverTheBoxWithOneAttributeRun() {
  QFETCH(QString, text);
  QFETCH(int, offset);
  TextBox* box = Box(OpenForm(Form1));
  QVERIFY(box);
  box->setText(text);
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
  QVERIFY(node && node->textInterface());
  int start = -1;
  int end = -1;
  node->textInterface()->attributes(offset, &start, &end);
  QCOMPARE(start, 0);
  QCOMPARE(end, int(text.size()));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::AccessibilityTest)
#include "accessibility_test.moc"
