// The three conversion windows driven as a user drives them: typing into the
// box, clicking buttons, the logo and menu entries, pressing keys.

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "conversion.h"
#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// A row named after a catalogue entry, starting with its window and button.
QTestData& NewEntryRow(const Conversion& entry) {
  // Fills the first two cells of the row, so a caller must declare the columns "form" and "button"
  // first, in that order, and stream its remaining cells into the returned row.
  const QString tag =
      NameOf(entry.window) + ' ' + ToQString(entry.button) + ' ' + ToQString(entry.caption);
  return QTest::newRow(qPrintable(tag)) << entry.window << ToQString(entry.button);
}

}  // namespace

// Qt Test runs each slot once for every row that the _data slot of the same name adds, or once if
// it has none. The rows are tables of what a user does and what the box must then show. The test
// bodies drive the windows through the helpers of ShellTest, and look at shell_ to see which
// windows exist.
class ConversionWindowsTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldWireEveryConversionButtonToItsEntry_data();
  void shouldWireEveryConversionButtonToItsEntry();
  void shouldDescribeEveryConversionButton_data();
  void shouldDescribeEveryConversionButton();
  void shouldChainThroughTheBoxText_data();
  void shouldChainThroughTheBoxText();
  void shouldClearTheBox_data();
  void shouldClearTheBox();
  void shouldClickWhatLiesUnderThePointer_data();
  void shouldClickWhatLiesUnderThePointer();
  void shouldKeepNewCheckedOnlyOnMassWindow_data();
  void shouldKeepNewCheckedOnlyOnMassWindow();
  void shouldPressNothingOnEnterOrEscape_data();
  void shouldPressNothingOnEnterOrEscape();
  void shouldLeaveTheBoxAloneOnOverflow_data();
  void shouldLeaveTheBoxAloneOnOverflow();
  void shouldKeepTypingOutOfCapacityBoxUntilClicked();
  void shouldTakeTextBeyondTheUsualLimit();
  void shouldShowTheStartOfAWrittenText_data();
  void shouldShowTheStartOfAWrittenText();
  void shouldConvertAMegabyte_data();
  void shouldConvertAMegabyte();
};

void ConversionWindowsTest::shouldWireEveryConversionButtonToItsEntry_data() {
  // QFETCH and QTEST find a cell by column name and type, so both must match these declarations,
  // while the cells streamed into a row must follow their order.
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("shown");
  for (const Conversion& entry : ConversionTable) {
    // The expected text comes from ApplyConversion itself, so these rows prove which entry a
    // button applies, not the arithmetic. Numbers written by hand are in the chaining and megabyte
    // rows. The result is dereferenced unchecked, so 12.5 must convert with every entry in the
    // table.
    NewEntryRow(entry) << ToQString(entry.caption)
                       << QString::fromStdString(*ApplyConversion("12.5", entry));
  }
}

// Each button shows its entry's caption and applies that entry, no other.
void ConversionWindowsTest::shouldWireEveryConversionButtonToItsEntry() {
  QFETCH(FormId, form);
  QFETCH(QString, button);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  auto* control = Child<QAbstractButton>(window, button);
  // A failed QVERIFY returns from the test, so both pointers can be used from here on.
  QVERIFY(box && control);
  QTEST(control->text(), "caption");
  QTest::keyClicks(box, "12.5");
  QTest::mouseClick(control, Qt::LeftButton);
  QTEST(box->text(), "shown");
}

void ConversionWindowsTest::shouldDescribeEveryConversionButton_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("description");
  QTest::addColumn<double>("factor");
  // The factor gets a column of its own so that the number in the description can be held against
  // the table and not only against the expected wording.
  for (const Conversion& entry : ConversionTable)
    NewEntryRow(entry) << ExpectedDescription(entry) << entry.factor;
}

// The tooltip and the accessible description name the operation and the
// factor, whose text reads back as exactly the factor the button applies.
void ConversionWindowsTest::shouldDescribeEveryConversionButton() {
  QFETCH(FormId, form);
  QFETCH(QString, button);
  QFETCH(double, factor);
  auto* control = Child<QAbstractButton>(OpenForm(form), button);
  QVERIFY(control);
  QTEST(control->toolTip(), "description");
  QTEST(control->accessibleDescription(), "description");
  bool read = false;
  // The last word of the tooltip is taken as the factor, so a description must end with it, with
  // no unit after it. The C locale reads a point as the decimal mark whatever the machine's
  // settings; read stays false if that word is not a number.
  QCOMPARE(QLocale::c().toDouble(control->toolTip().section(' ', -1), &read), factor);
  QVERIFY(read);
}

void ConversionWindowsTest::shouldChainThroughTheBoxText_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("typed");
  // One expected text for each click, at the same index; the test indexes shown by the position in
  // clicks, so the lists must be equally long.
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("mi to km and back")
      << Form5 << "1" << QStringList{"Command9", "Command10"} << QStringList{"1.609", "1"};
  // The second step starts from the 15-digit text, not from one third.
  QTest::newRow("ft to yd and back") << Form5 << "1" << QStringList{"Command16", "Command15"}
                                     << QStringList{"0.333333333333333", "0.999999999999999"};
  // The first click writes a single blank instead of emptying the box, and the second must read
  // that blank as zero rather than refuse it.
  QTest::newRow("mass Clear leaves a blank that converts as 0")
      << Form1 << "42" << QStringList{"Command8", "Command2"} << QStringList{" ", "0"};
  // Reading stops at the unit: 5 times 12 gives 60.
  QTest::newRow("unit typed after the number")
      << Form5 << "5 ft" << QStringList{"Command14"} << QStringList{"60"};
  // Only the 1 before the comma counts, so the result is 1 times 12, not 1.5 times 12, which would
  // be 18.
  QTest::newRow("comma ends the number")
      << Form5 << "1,5" << QStringList{"Command14"} << QStringList{"12"};
  QTest::newRow("gal to l") << Form2 << "1" << QStringList{"Command11"} << QStringList{"3.7851"};
  QTest::newRow("empty box") << Form2 << "" << QStringList{"Command1"} << QStringList{"0"};
}

void ConversionWindowsTest::shouldChainThroughTheBoxText() {
  QFETCH(FormId, form);
  QFETCH(QString, typed);
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, shown);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  QVERIFY(box);
  QTest::keyClicks(box, typed);
  // The box is compared after every click, because the text shown by one step is the input of the
  // next and a wrong middle step could be hidden by the last one.
  for (qsizetype i = 0; i < clicks.size(); ++i) {
    auto* button = Child<QAbstractButton>(window, clicks[i]);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(box->text(), shown[i]);
  }
}

void ConversionWindowsTest::shouldClearTheBox_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("cleared");
  // The mass window's Clear button leaves one blank, while its File New below leaves nothing. The
  // rows therefore give the exact text, and a check for an empty box would not do.
  QTest::newRow("mass Clear button") << Form1 << "Command8"
                                     << " ";
  QTest::newRow("capacity Clear button") << Form2 << "Command8"
                                         << "";
  QTest::newRow("length Clear label") << Form5 << "Label2"
                                      << "";
  QTest::newRow("mass File New") << Form1 << "SubMenuNewItem"
                                 << "";
  QTest::newRow("capacity File New") << Form2 << "SubMenuNewItem"
                                     << "";
  QTest::newRow("length File New") << Form5 << "SubMenuNewItem"
                                   << "";
}

void ConversionWindowsTest::shouldClearTheBox() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  QVERIFY(box);
  QTest::keyClicks(box, "42");
  // The rows name push buttons, a label and menu entries alike; Click takes the name of any of
  // them and its result tells whether the click could be made.
  QVERIFY2(Click(window, control), "no such control");
  QTEST(box->text(), "cleared");
  // Clearing must not open About as well. This matters most for the length window, whose Clear
  // label lies on the logo that opens it.
  QCOMPARE(shell_->Window(Form3), nullptr);
}

void ConversionWindowsTest::shouldClickWhatLiesUnderThePointer_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QPoint>("point");  // in the window's inner area
  QTest::addColumn<bool>("clears");
  QTest::addColumn<bool>("opensAbout");
  // Here the label and the logo overlap and only the label may react: the box is cleared and About
  // stays closed. The next two rows hit the same logo beside the label.
  QTest::newRow("length: Clear drawn on the logo") << Form5 << QPoint(232, 456) << true << false;
  QTest::newRow("length: logo above Clear") << Form5 << QPoint(140, 360) << false << true;
  QTest::newRow("length: logo right of Clear") << Form5 << QPoint(330, 460) << false << true;
  QTest::newRow("mass: logo") << Form1 << QPoint(240, 400) << false << true;
  QTest::newRow("capacity: logo") << Form2 << QPoint(240, 400) << false << true;
}

// Clicks through the window, so the click lands on whichever control is on top.
void ConversionWindowsTest::shouldClickWhatLiesUnderThePointer() {
  QFETCH(FormId, form);
  QFETCH(QPoint, point);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  QVERIFY(box);
  QTest::keyClicks(box, "42");
  // The points are relative to the central widget, but the event goes to the native window, so
  // mapTo adds the central widget's offset within the window. Sending the click to a child widget
  // would skip the choice of the topmost control that is being tested.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    window->centralWidget()->mapTo(window, point));
  // A blank would not count as cleared here; the one row that clears uses the length window, whose
  // label leaves the box empty.
  QTEST(box->text().isEmpty(), "clears");
  QTEST(shell_->Window(Form3) != nullptr, "opensAbout");
}

void ConversionWindowsTest::shouldKeepNewCheckedOnlyOnMassWindow_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<bool>("checked");
  QTest::newRow("mass") << Form1 << true;
  QTest::newRow("capacity") << Form2 << false;
  QTest::newRow("length") << Form5 << false;
}

// Chosen from the open menu, twice: the mark neither goes nor appears.
void ConversionWindowsTest::shouldKeepNewCheckedOnlyOnMassWindow() {
  QFETCH(FormId, form);
  QFETCH(bool, checked);
  FormWindow* window = OpenForm(form);
  auto* menu = Child<QMenu>(window, "MenuFileItem");
  QAction* item = Action(window, "SubMenuNewItem");
  QVERIFY(menu && item);
  for (int round = 0; round < 2; ++round) {
    // Checked at the start of each round because two toggles cancel out: a mark going from true to
    // false and back to true would pass the final check alone, but fails here in the second round.
    QCOMPARE(item->isChecked(), checked);
    // A new spy for each round, so the count expected below is 1 both times.
    QSignalSpy triggered(item, &QAction::triggered);
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    // popup() returns at once, so the menu has to be on screen before its entry can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_COMPARE(triggered.count(), 1);
  }
  QCOMPARE(item->isChecked(), checked);
}

void ConversionWindowsTest::shouldPressNothingOnEnterOrEscape_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<Qt::Key>("key");
  for (const FormId form : AllForms) {
    if (!IsConversionWindow(form)) continue;
    // Only the first element names std::pair; it fixes the type as a key with a C string, and the
    // bare braces after it convert to that.
    for (const auto& [key, name] : {std::pair{Qt::Key_Return, "Return"},
                                    {Qt::Key_Enter, "Enter"},
                                    {Qt::Key_Escape, "Escape"}})
      QTest::newRow(qPrintable(NameOf(form) + ' ' + name)) << form << key;
  }
}

void ConversionWindowsTest::shouldPressNothingOnEnterOrEscape() {
  QFETCH(FormId, form);
  QFETCH(Qt::Key, key);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  QVERIFY(box);
  int presses = 0;
  // Counts the clicks of every button in the window, whichever one a key might set off. The length
  // window's Clear is a label and escapes this count, but clearing would show in the text compared
  // below.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    connect(button, &QAbstractButton::clicked, window, [&presses] { ++presses; });
  // The click puts the focus in the box first, as a user would have it when pressing the key.
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, "5");
  QTest::keyClick(box, key);
  QCOMPARE(box->text(), QStringLiteral("5"));
  QCOMPARE(presses, 0);
  QCOMPARE(shell_->Window(form), window);
  QVERIFY(window->isVisible());
}

void ConversionWindowsTest::shouldLeaveTheBoxAloneOnOverflow_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("button");
  // 1e308 still fits a double, whose largest value is about 1.8e308, so it is the multiplication
  // that overflows. In the two rows below the typed number itself is already too large.
  QTest::newRow("product beyond range") << Form5 << "1e308"
                                        << "Command30";
  QTest::newRow("typed value beyond range") << Form5 << "1e400"
                                            << "Command30";
  QTest::newRow("negative typed value beyond range") << Form1 << "-1E400"
                                                     << "Command2";
}

void ConversionWindowsTest::shouldLeaveTheBoxAloneOnOverflow() {
  QFETCH(FormId, form);
  QFETCH(QString, typed);
  QFETCH(QString, button);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  auto* control = Child<QAbstractButton>(window, button);
  QVERIFY(box && control);
  QTest::keyClicks(box, typed);
  QTest::mouseClick(control, Qt::LeftButton);
  // The typed text must stay as it was, with no infinity or error text in its place, and the
  // window must stay open.
  QCOMPARE(box->text(), typed);
  QCOMPARE(shell_->Window(form), window);
  QVERIFY(window->isVisible());
}

// The focus starts on "mass conversions", so digits typed at once go nowhere.
void ConversionWindowsTest::shouldKeepTypingOutOfCapacityBoxUntilClicked() {
  FormWindow* window = OpenForm(Form2);
  auto* box = Box(window);
  QVERIFY(box);
  // Focus arrives only once the window system has activated the window, hence the wait. Nothing
  // may be clicked or focused before this point, since the initial focus is what is tested.
  QTRY_VERIFY(QApplication::focusWidget());
  // The keys go to whichever widget has the focus, as from a real keyboard. Sent to the box
  // directly, they would reach it without focus and the test would prove nothing.
  QTest::keyClicks(QApplication::focusWidget(), "12");
  QCOMPARE(box->text(), QString());
  QTest::mouseClick(box, Qt::LeftButton);
  QTRY_COMPARE(QApplication::focusWidget(), box);
  QTest::keyClicks(QApplication::focusWidget(), "12");
  QCOMPARE(box->text(), QStringLiteral("12"));
}

// A line edit stops at 32767 characters unless told otherwise; this box has no limit.
void ConversionWindowsTest::shouldTakeTextBeyondTheUsualLimit() {
  auto* box = Box(OpenForm(Form1));
  QVERIFY(box);
  const QString digits(40000, QLatin1Char('1'));
  // Inserted in one call; a box that kept the usual limit would hold fewer than the 40000
  // characters compared below.
  box->insert(digits);
  QCOMPARE(box->text(), digits);
}

void ConversionWindowsTest::shouldShowTheStartOfAWrittenText_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("shown");
  // Command1 divides by 16: 0.000197530862419752 / 16 is 0.0000123456789012345. The next row
  // multiplies by 16, which carries the exponent from -100 to -99.
  QTest::newRow("a result wider than the box keeps its sign in view")
      << Form1 << "-0.000197530862419752"
      << "Command1"
      << "-0.0000123456789012345";
  QTest::newRow("an exponent result keeps its leading digits in view")
      << Form1 << "-1.23456789012345E-100"
      << "Command2"
      << "-1.97530862419752E-99";
  // Sixty digits push the view to the right, so even a blank or empty text must bring it back to
  // the start. The three rows reach this by a button, a menu entry and a label.
  QTest::newRow("Clear after a long text") << Form1 << QString(60, u'9') << "Command8"
                                           << " ";
  QTest::newRow("New after a long text") << Form2 << QString(60, u'9') << "SubMenuNewItem"
                                         << "";
  QTest::newRow("length Clear after a long text") << Form5 << QString(60, u'9') << "Label2"
                                                  << "";
}

// The box shows the first character of what the program wrote, with the
// cursor before it, as a line edit with its cursor at the start draws it.
void ConversionWindowsTest::shouldShowTheStartOfAWrittenText() {
  QFETCH(FormId, form);
  QFETCH(QString, typed);
  QFETCH(QString, control);
  FormWindow* window = OpenForm(form);
  TextBox* box = Box(window);
  QVERIFY(box);
  box->setFocus();
  // Typing leaves the cursor at the end of the text, so position 0 after the click can only come
  // from what the control's handler did.
  QTest::keyClicks(box, typed);
  QVERIFY(Click(window, control));
  QTEST(box->text(), "shown");
  QCOMPARE(box->cursorPosition(), 0);
  box->grab();  // the view follows its cursor when it paints
  QCOMPARE(box->firstVisible(), 0);
  // The focus is dropped only now, after the checks of cursor and view, so that the box is
  // pictured without it.
  box->clearFocus();
  QCOMPARE(Picture(box), LineEditPicture(box, box->text(), 0));
}

void ConversionWindowsTest::shouldConvertAMegabyte_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  // 1048576 characters. Command1 divides by 16, so the rows expect 0.111... / 16 =
  // 0.00694444444444444 at 15 digits, 5 / 16 = 0.3125 and 8 / 16 = 0.5.
  const qsizetype megabyte = qsizetype{1} << 20;
  QTest::newRow("all digits") << "0." + QString(megabyte, u'1') << "0.00694444444444444";
  QTest::newRow("blanks before the number") << QString(megabyte, u' ') + "5kg"
                                            << "0.3125";
  QTest::newRow("the number, then a megabyte of words") << "8 " + QString(megabyte, u'x') << "0.5";
}

// oz to lbs of a pasted megabyte reads it where it stands.
void ConversionWindowsTest::shouldConvertAMegabyte() {
  QFETCH(QString, text);
  FormWindow* window = OpenForm(Form1);
  TextBox* box = Box(window);
  QVERIFY(box);
  box->insert(text);
  // Makes sure that the whole text went in, since a shortened one could still give the expected
  // result.
  QCOMPARE(box->text(), text);
  QTest::mouseClick(Child(window, "Command1"), Qt::LeftButton);
  QTEST(box->text(), "shown");
}

}  // namespace pondrel

// The class is declared in this source file and not in a header, so the moc output has to be
// included after it for its slots to be found and the program to link.
QTEST_MAIN(pondrel::ConversionWindowsTest)
#include "conversion_windows_test.moc"
