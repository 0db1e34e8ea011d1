// What the five windows show: places and sizes, captions to the blank, faces,
// the tab order and the names that assistive tools read.

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

// Opens the windows through a live shell and compares the resulting widgets with rows of expected
// values. A slot ending in _data fills the rows, and Qt Test runs the slot of the same name
// without the suffix once for each row, with the fixture's init and cleanup around it, so no
// window carries over from one row to the next. Columns are fetched by name and type at run time,
// so a column renamed or retyped in one slot must be changed in its partner too. Some rows are
// written out by hand to pin the layout tables down; others are computed from those tables to
// check that the widgets follow them.
class WindowLayoutTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldBuildEachWindowFromItsOwnTable_data();
  void shouldBuildEachWindowFromItsOwnTable();
  void shouldPlaceEveryControlAsItsRow_data();
  void shouldPlaceEveryControlAsItsRow();
  void shouldOpenWithTheRectangleAsInnerArea_data();
  void shouldOpenWithTheRectangleAsInnerArea();
  void shouldShowExactCaptions_data();
  void shouldShowExactCaptions();
  void shouldUseTheNamedLook_data();
  void shouldUseTheNamedLook();
  void shouldHaveEveryCaptionCharacterInItsFace_data();
  void shouldHaveEveryCaptionCharacterInItsFace();
  void shouldKeepFallbackFacesForTheBox_data();
  void shouldKeepFallbackFacesForTheBox();
  void shouldFocusFirstTabStopOnOpen_data();
  void shouldFocusFirstTabStopOnOpen();
  void shouldFollowTheTabColumn_data();
  void shouldFollowTheTabColumn();
  void shouldNameControlsForAssistiveTools_data();
  void shouldNameControlsForAssistiveTools();
  void shouldOpenAboutWhenAssistiveToolPressesLogo();
  void shouldKeepAboutTextClearOfTheLogo();
};

void WindowLayoutTest::shouldBuildEachWindowFromItsOwnTable_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("name");
  // Written out rather than taken from NameOf, which reads the registry under test: a wrong
  // pairing there would agree with itself.
  static const std::pair<FormId, const char*> Rows[] = {
      {Form1, "Form1"}, {Form2, "Form2"}, {Form3, "Form3"}, {Form4, "Form4"}, {Form5, "Form5"},
  };
  for (const auto& [form, name] : PerWindow(Rows)) QTest::newRow(name) << form << QString(name);
}

// The registry pairs each FormId with the table that names the same window.
void WindowLayoutTest::shouldBuildEachWindowFromItsOwnTable() {
  QFETCH(FormId, form);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  // The id tells which window the shell handed out, the object name which window it was built as;
  // both must fit the form that was asked for.
  QCOMPARE(window->Id(), form);
  QTEST(window->objectName(), "name");
}

void WindowLayoutTest::shouldPlaceEveryControlAsItsRow_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("geometry");
  // Rows come from the tables themselves, so a control added to a layout is covered without a
  // change here.
  for (const FormId form : AllForms) {
    for (const ControlRow& row : LayoutOf(form).controls) {
      const QString name = ToQString(row.name);
      // Integer division drops the remainder: a width of 1575 gives 105, and so does 1580. The
      // text behind qPrintable lives until the end of this statement, which is enough because
      // newRow copies the label.
      QTest::newRow(qPrintable(NameOf(form) + ' ' + name))
          << form << name << QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15);
    }
  }
}

void WindowLayoutTest::shouldPlaceEveryControlAsItsRow() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  // Child passes a null window on as a null widget, so the one check below covers both a window
  // that did not open and a control that is missing.
  QWidget* widget = Child(OpenForm(form), control);
  QVERIFY(widget);
  // The geometry is relative to the parent widget, so the window's place on the screen does not
  // enter into it.
  QTEST(widget->geometry(), "geometry");
}

void WindowLayoutTest::shouldOpenWithTheRectangleAsInnerArea_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QPoint>("place");
  QTest::addColumn<QSize>("inner");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("geometry");
  // The place is the window's position on the screen, any frame included; inner is the size of the
  // central widget; the geometry belongs to one sample control, which is measured before and after
  // the window grows.
  struct Row {
    FormId form;
    QPoint place;
    QSize inner;
    const char* control;
    QRect geometry;
  };
  // clang-format off
  static const Row Rows[] = {
    {Form1, {136, 113}, {479, 469}, "Command7",  {8, 416, 105, 41}},
    {Form2, {136, 113}, {479, 469}, "Text1",     {96, 32, 313, 49}},
    {Form5, {136, 113}, {478, 469}, "Command30", {392, 272, 81, 41}},
    {Form3, {232, 251}, {342, 199}, "Image1",    {8, 64, 206, 123}},
    {Form4, {144, 111}, {478, 470}, "ExitE",     {184, 376, 249, 65}},
  };
  // clang-format on
  for (const Row& row : PerWindow(Rows))
    QTest::newRow(qPrintable(NameOf(row.form)))
        << row.form << row.place << row.inner << row.control << row.geometry;
}

// The inner area below the menu bar is the described rectangle, and enlarging
// the window moves and stretches nothing.
void WindowLayoutTest::shouldOpenWithTheRectangleAsInnerArea() {
  QFETCH(FormId, form);
  QFETCH(QSize, inner);
  QFETCH(QString, control);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  QTEST(window->pos(), "place");
  QCOMPARE(window->centralWidget()->size(), inner);
  QWidget* widget = Child(window, control);
  QVERIFY(widget);
  QTEST(widget->geometry(), "geometry");
  window->resize(window->size() + QSize(120, 90));
  // The new size reaches the central widget through layout events, hence the wait. The menu bar
  // keeps its height, so the whole growth must arrive here: for Form1, 479 by 469 becomes 599 by
  // 559. Only after that does the second look at the control mean anything, since earlier it could
  // pass because nothing had been laid out again yet.
  QTRY_COMPARE(window->centralWidget()->size(), inner + QSize(120, 90));
  QTEST(widget->geometry(), "geometry");
}

void WindowLayoutTest::shouldShowExactCaptions_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("name");  // empty: the window's own caption
  QTest::addColumn<QString>("caption");
  // With an empty name the row's label is the form's name and a trailing blank, which still sets
  // it apart from the form's other rows.
  const auto row = [](FormId form, const char* name, const QString& caption) {
    QTest::newRow(qPrintable(NameOf(form) + ' ' + name)) << form << QString(name) << caption;
  };
  row(Form1, "", "Pondrel");
  row(Form1, "Label1", "                    Mass conversions");
  // The runs of blanks belong to the caption and are compared as they stand. Assistive tools get
  // the same caption without them, as the row "switch" further down expects.
  row(Form1, "Command3", "   length    conversions");
  row(Form1, "Command7", "capacity conversions");
  row(Form1, "Command8", "Clear");
  // The ampersand marks the mnemonic, the x here. text() returns it unchanged, so it has to be
  // part of the expectation.
  row(Form1, "Command9", "E&xit");
  row(Form1, "MenuFileItem", "File");
  row(Form1, "SubMenuNewItem", "New");
  row(Form1, "SubMenuCloseItem", "Close");
  row(Form1, "MenuHelpItem", "Help");
  row(Form1, "SubMenuHelpItem", "Help");
  row(Form1, "SubMenuAboutItem", "About");
  row(Form2, "", "Pondrel");
  row(Form2, "Label1", "         Capacity conversions");
  row(Form2, "Command4", "mass conversions");
  row(Form2, "Command16", "length conversions");
  row(Form2, "Command8", "Clear");
  row(Form2, "Command9", "E&xit");
  // The capital T is part of this window's object name. Lookup by name is case-sensitive, so the
  // spelling used for Form1 would not find the entry.
  row(Form2, "SubMenuHelpITem", "Help");
  row(Form2, "SubMenuAboutItem", "About");
  row(Form5, "", "Pondrel");
  row(Form5, "Label1", "                  Length Conversions");
  row(Form5, "Label2", "       Clear");
  row(Form5, "Command31", "E&xit");
  row(Form5, "Command33", "mass conversions");
  row(Form5, "Command34", "capacity conversions");
  row(Form5, "SubMenuHelpItem", "Help");
  row(Form5, "SubMenuItem", "About");
  row(Form4, "", "Form4");
  row(Form4, "ExitE", "Exit");
  row(Form4, "File", "File");
  row(Form4, "Close", "Close");
  row(Form4, "Help", "Help");
  row(Form4, "About", "About");
  // Compared to the letter, including the places where no blank follows a full stop.
  row(Form4, "Label1",
      "To use this program, type the number that you wish to be converted in the text box. Then "
      "You click on the button that has your desired conversion.When you want to clear the text "
      "box click the clear button, or you could pull down the file menu and select new.When you "
      "want to exit click on the exit button or you can pull down the file menu and select "
      "exit.Enjoy!");
  row(Form3, "", "About Pondrel");
  row(Form3, "Command1", "Exit");
  row(Form3, "File", "File");
  row(Form3, "Close", "Close");
}

void WindowLayoutTest::shouldShowExactCaptions() {
  QFETCH(FormId, form);
  QFETCH(QString, name);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  QString caption = window->windowTitle();
  // The name is tried as a button, a label, a menu and an action in turn, and the first kind found
  // supplies the caption. A name that fits none of them fails the test unless it is empty, in
  // which case the window title read above stands.
  if (auto* button = Child<QAbstractButton>(window, name))
    caption = button->text();
  else if (auto* label = Child<QLabel>(window, name))
    caption = label->text();
  else if (auto* menu = Child<QMenu>(window, name))
    caption = menu->title();
  else if (QAction* action = Action(window, name))
    caption = action->text();
  else
    QVERIFY2(name.isEmpty(), "no such control");
  QTEST(caption, "caption");
}

void WindowLayoutTest::shouldUseTheNamedLook_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("family");  // empty: the toolkit's default font
  QTest::addColumn<qreal>("points");
  QTest::addColumn<QColor>("text");  // invalid: not checked
  // Compared only where the control is a QLabel; for other controls the value in the row has no
  // effect.
  QTest::addColumn<bool>("opaque");
  const QString curly = "Dancing Script";
  QTest::newRow("mass button") << Form1 << "Command1" << curly << 12.0 << QColor() << false;
  QTest::newRow("mass box") << Form1 << "Text1"
                            << "Liberation Serif" << 21.75 << QColor(Qt::black) << true;
  QTest::newRow("mass title") << Form1 << "Label1" << curly << 12.0 << QColor() << true;
  // On its fixed white, the length window's box cannot take a dark theme's light text.
  QTest::newRow("length box") << Form5 << "Text1"
                              << "Liberation Serif" << 21.75 << QColor(Qt::black) << true;
  QTest::newRow("length Clear") << Form5 << "Label2" << curly << 14.25 << QColor(Qt::blue) << false;
  QTest::newRow("Help text") << Form4 << "Label1" << curly << 20.25 << QColor() << true;
  // An empty family together with 0 points asks for the application's font and leaves the size
  // unchecked.
  QTest::newRow("Help Exit") << Form4 << "ExitE"
                             << "" << 0.0 << QColor() << false;
  QTest::newRow("About makers") << Form3 << "Label2"
                                << "" << 0.0 << QColor(Qt::black) << true;
}

void WindowLayoutTest::shouldUseTheNamedLook() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  QFETCH(QString, family);
  QFETCH(qreal, points);
  QFETCH(QColor, text);
  QWidget* widget = Child(OpenForm(form), control);
  QVERIFY(widget);
  // The size of 1 is a filler, as only families are compared. QFontInfo resolves both sides to the
  // face really in use, so the test does not depend on how the family name was requested.
  const QFont expected = family.isEmpty() ? QApplication::font() : QFont(family, 1);
  QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(expected).family());
  if (points > 0) QCOMPARE(widget->font().pointSizeF(), points);
  // Qt's edit boxes draw their text in the palette's Text role and labels in WindowText, so the
  // role has to follow the kind of control, or the test would look at a colour that is not drawn.
  const bool isBox = qobject_cast<TextBox*>(widget) != nullptr;
  if (text.isValid())
    QCOMPARE(widget->palette().color(isBox ? QPalette::Text : QPalette::WindowText), text);
  if (auto* label = qobject_cast<QLabel*>(widget)) QTEST(label->autoFillBackground(), "opaque");
}

void WindowLayoutTest::shouldHaveEveryCaptionCharacterInItsFace_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  for (const FormId form : AllForms) {
    const WindowLayout& layout = LayoutOf(form);
    for (const ControlRow& row : layout.controls) {
      // A face counts as named if either the control's own row or the window's common control font
      // gives a family. Text boxes are left out below because they keep their fallback faces,
      // which has a test of its own.
      const bool named = !row.look.font.family.empty() || !layout.controlFont.family.empty();
      if (named && (row.kind == ControlKind::Button || row.kind == ControlKind::Label))
        QTest::newRow(qPrintable(NameOf(form) + ' ' + ToQString(row.name)))
            << form << ToQString(row.name);
    }
  }
}

// Captions in a named face are drawn without fallback faces, so a character
// that face lacks would show as an empty box.
void WindowLayoutTest::shouldHaveEveryCaptionCharacterInItsFace() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  QWidget* widget = Child(OpenForm(form), control);
  QVERIFY(widget);
  QString text;
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
  // An empty text would let the loop below pass without having checked a single character.
  QVERIFY(!text.isEmpty());
  const QFontMetrics metrics(widget->font());
  // Going by code points keeps a character outside the 16-bit range whole instead of testing two
  // surrogate halves. On failure the message is the code in hexadecimal, such as e9 for é.
  for (const char32_t character : text.toUcs4())
    QVERIFY2(metrics.inFontUcs4(character), qPrintable(QString::number(character, 16)));
}

void WindowLayoutTest::shouldKeepFallbackFacesForTheBox_data() {
  QTest::addColumn<FormId>("form");
  // Listed by hand: another window with a text box has to be added here to be covered.
  for (const FormId form : {Form1, Form2, Form5}) QTest::newRow(qPrintable(NameOf(form))) << form;
}

// Pasted text may be in any script: the box draws what its face lacks from another.
void WindowLayoutTest::shouldKeepFallbackFacesForTheBox() {
  QFETCH(FormId, form);
  auto* box = Box(OpenForm(form));
  QVERIFY(box);
  // The flag must be absent, since it would confine the box to its own face.
  QVERIFY(!(box->font().styleStrategy() & QFont::NoFontMerging));
  // Liberation Serif has no check mark; DejaVu Sans (fonts-dejavu-core) has one.
  const char32_t checkMark = 0x2713;
  // A copy, so that forbidding fallback here leaves the box's own font as it is.
  QFont ownFaceOnly = box->font();
  ownFaceOnly.setStyleStrategy(QFont::NoFontMerging);
  // This is the counter-check: if the face had the character itself, the next line would pass
  // without any fallback taking place.
  QVERIFY(!QFontMetrics(ownFaceOnly).inFontUcs4(checkMark));
  QVERIFY(QFontMetrics(box->font()).inFontUcs4(checkMark));
}

void WindowLayoutTest::shouldFocusFirstTabStopOnOpen_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("focus");
  // Written out rather than taken from TabOrder, so that a changed Tab column shows. Form2 starts
  // on a button although it has a text box.
  static const std::pair<FormId, const char*> Rows[] = {
      {Form1, "Text1"},    {Form2, "Command4"}, {Form5, "Text1"},
      {Form3, "Command1"}, {Form4, "ExitE"},
  };
  for (const auto& [form, focus] : PerWindow(Rows))
    QTest::newRow(qPrintable(NameOf(form))) << form << QString(focus);
}

void WindowLayoutTest::shouldFocusFirstTabStopOnOpen() {
  QFETCH(FormId, form);
  QVERIFY(OpenForm(form));
  // Focus can arrive a little after the window becomes active. Waiting for it also keeps the next
  // line from following a null pointer.
  QTRY_VERIFY(QApplication::focusWidget());
  QTEST(QApplication::focusWidget()->objectName(), "focus");
}

void WindowLayoutTest::shouldFollowTheTabColumn_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QStringList>("order");
  // The expected order comes from the same tables that describe the windows, so this test shows
  // that the widgets follow the column; which stop comes first is pinned by the hand-written rows
  // of the focus test.
  for (const FormId form : AllForms)
    QTest::newRow(qPrintable(NameOf(form))) << form << TabOrder(form);
}

// Tab walks the controls in the order of their Tab column and wraps round.
void WindowLayoutTest::shouldFollowTheTabColumn() {
  QFETCH(FormId, form);
  QFETCH(QStringList, order);
  QVERIFY(OpenForm(form));
  QTRY_VERIFY(QApplication::focusWidget());
  QStringList visited{QApplication::focusWidget()->objectName()};
  // One press per stop, on top of the starting point, gives one name more than there are stops: A,
  // B, C must be visited as A, B, C, A. The order must not be empty, because its first name is
  // appended for the comparison.
  for (qsizetype i = 0; i < order.size(); ++i) {
    // The focus widget is looked up afresh for each press, since the previous one has moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, order + QStringList{order.front()});
}

void WindowLayoutTest::shouldNameControlsForAssistiveTools_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::newRow("Exit") << Form1 << "Command9"
                        << "Exit" << QAccessible::Button;
  // The name is the caption "   length    conversions" with its outer blanks dropped and the inner
  // run reduced to one.
  QTest::newRow("switch") << Form1 << "Command3"
                          << "length conversions" << QAccessible::Button;
  QTest::newRow("conversion") << Form5 << "Command9"
                              << "mi to km" << QAccessible::Button;
  // A text box has no caption to take a name from, so it needs one of its own.
  QTest::newRow("box") << Form2 << "Text1"
                       << "Value" << QAccessible::EditableText;
  QTest::newRow("title") << Form1 << "Label1"
                         << "Mass conversions" << QAccessible::StaticText;
  // A label by its object name, but a click on it clears the box, so it has to be announced as a
  // button.
  QTest::newRow("Clear label") << Form5 << "Label2"
                               << "Clear" << QAccessible::Button;
  QTest::newRow("logo that opens About") << Form1 << "Image2"
                                         << "Pondrel logo" << QAccessible::Button;
  // The same picture name as in the row above but another role: this logo opens nothing, so it
  // must not be offered as something to press.
  QTest::newRow("About's logo") << Form3 << "Image1"
                                << "Pondrel logo" << QAccessible::Graphic;
}

void WindowLayoutTest::shouldNameControlsForAssistiveTools() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  QWidget* widget = Child(OpenForm(form), control);
  QVERIFY(widget);
  // Qt's accessibility cache owns the interface, so it must not be deleted here.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible);
  QTEST(accessible->text(QAccessible::Name), "name");
  QTEST(accessible->role(), "role");
}

void WindowLayoutTest::shouldOpenAboutWhenAssistiveToolPressesLogo() {
  QWidget* logo = Child(OpenForm(Form5), "Image1");
  QVERIFY(logo);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(logo);
  // The action interface is null for an object that offers no actions, so it is checked before
  // use.
  QVERIFY(accessible && accessible->actionInterface());
  QAccessibleActionInterface* actions = accessible->actionInterface();
  // doAction returns nothing, so success is read from the shell. There is no wait afterwards:
  // About must exist by the time the call returns.
  actions->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY(shell_->Window(Form3));
}

// The logo is drawn over the makers' label, whose text must stay above it;
// the credit is one line. A change of wording that breaks either fails here.
void WindowLayoutTest::shouldKeepAboutTextClearOfTheLogo() {
  FormWindow* window = OpenForm(Form3);
  auto* credit = Child<QLabel>(window, "Label1");
  auto* makers = Child<QLabel>(window, "Label2");
  QWidget* logo = Child(window, "Image1");
  // Also covers a window that did not open, as the three lookups then give null; the window is
  // used directly only further down.
  QVERIFY(credit && makers && logo);
  QVERIFY(credit->text().startsWith(QStringLiteral("About Pondrel:")));
  QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width());
  // The text is wrapped at the label's real width, and the height of 1000 merely leaves it room to
  // grow. The check below takes the text to start at the label's top edge: with the logo at y 64,
  // a label at y 8 would have 56 pixels for its lines.
  const QRect text = makers->fontMetrics().boundingRect(QRect(0, 0, makers->width(), 1000),
                                                        Qt::TextWordWrap, makers->text());
  QVERIFY(makers->y() + text.height() <= logo->y());
  QVERIFY(makers->text().contains(QStringLiteral("@example.org")));
  // The centre of the area that both widgets cover. childAt returns the topmost child at a point,
  // so getting the logo proves that it is stacked above the label; at a point outside the overlap
  // the answer would say nothing about the order.
  const QPoint overlap = makers->geometry().intersected(logo->geometry()).center();
  QCOMPARE(window->centralWidget()->childAt(overlap), logo);
}

}  // namespace pondrel

// Supplies main with a QApplication and default-constructs the test class. That leaves the fixture
// at Start::No, so the shell is created but not started, and a test sees only the windows that it
// opens.
QTEST_MAIN(pondrel::WindowLayoutTest)
#include "window_layout_test.moc"
