// The bare box beside a QLineEdit: the same pictures for the same texts,
// selections and compositions, and what it tells assistive tools.

#include <QAccessible>
#include <QInputMethodEvent>
#include <QTest>
#include <QTextCharFormat>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

// What an input method sends to show `text` as a composition with `formats`
// (start, length, format within the composition).
using ComposedFormats = QList<QInputMethodEvent::Attribute>;
QInputMethodEvent Composition(const QString& text, const ComposedFormats& formats) {
  return QInputMethodEvent(text, formats);
}

ComposedFormats Formatted(int start, int length, const QTextCharFormat& format) {
  return {
      QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, start, length, QVariant(format))};
}

QTextCharFormat Underlined(
    QTextCharFormat::UnderlineStyle style = QTextCharFormat::SingleUnderline) {
  QTextCharFormat format;
  format.setUnderlineStyle(style);
  return format;
}

QTextCharFormat OnRed() {
  QTextCharFormat format;
  format.setBackground(Qt::red);
  format.setForeground(Qt::white);
  return format;
}

}  // namespace

class BoxLookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallBoxAccessibility(); }
  void init() {
    bare_ = std::make_unique<BareBox>();
    QVERIFY(bare_->Active());
  }
  void cleanup() { bare_.reset(); }
  void shouldDrawAsALineEditDoes_data();
  void shouldDrawAsALineEditDoes();
  void shouldDrawTheCompositionWithItsFormats_data();
  void shouldDrawTheCompositionWithItsFormats();
  void shouldAnswerTheAccessibleTextInterface();
  void shouldAnswerTheAccessibleTextInterfaceOfAMegabyte();

 private:
  std::unique_ptr<BareBox> bare_;
};

void BoxLookTest::shouldDrawAsALineEditDoes_data() { AddLookRows(); }

// Pixel for pixel, with the box's font, colours and size, without the focus.
void BoxLookTest::shouldDrawAsALineEditDoes() {
  TextBox* box = bare_->Box();
  // The row is set on the box first, then both are pictured.
  const QImage line = LookRowOnALineEdit(box);
  QCOMPARE(Picture(box), line);
}

void BoxLookTest::shouldDrawTheCompositionWithItsFormats_data() {
  QTest::addColumn<ComposedFormats>("formats");      // what the method sends the box
  QTest::addColumn<ComposedFormats>("lineFormats");  // what a line edit is sent to look the same
  QTest::newRow("no formats: underlined") << ComposedFormats{} << Formatted(0, 3, Underlined());
  QTest::newRow("the method's underline")
      << Formatted(0, 3, Underlined()) << Formatted(0, 3, Underlined());
  QTest::newRow("a wave under a part")
      << Formatted(1, 2, Underlined(QTextCharFormat::WaveUnderline))
      << Formatted(1, 2, Underlined(QTextCharFormat::WaveUnderline));
  QTest::newRow("the selected candidate")
      << Formatted(0, 1, Underlined()) + Formatted(1, 2, OnRed())
      << Formatted(0, 1, Underlined()) + Formatted(1, 2, OnRed());
}

// A composition in the middle of the text looks as in a line edit sent the
// same formats, and not as the same characters typed.
void BoxLookTest::shouldDrawTheCompositionWithItsFormats() {
  QFETCH(ComposedFormats, formats);
  QFETCH(ComposedFormats, lineFormats);
  TextBox* box = bare_->Box();
  box->clearFocus();
  const QString text = QStringLiteral("12 78");
  const QString composed = QStringLiteral("456");
  box->setText(text);
  box->setCursorPosition(3);
  QInputMethodEvent composition = Composition(composed, formats);
  QApplication::sendEvent(box, &composition);
  QCOMPARE(box->text(), text);
  const QImage picture = Picture(box);
  QCOMPARE(picture, LineEditPicture(box, text, 3, -1, 0, [&](QLineEdit& line) {
             QInputMethodEvent same = Composition(composed, lineFormats);
             QApplication::sendEvent(&line, &same);
           }));
  const QString typed = QStringLiteral("12 45678");
  QVERIFY(picture != LineEditPicture(box, typed, 6));
}

void BoxLookTest::shouldAnswerTheAccessibleTextInterface() {
  TextBox* box = bare_->FocusedBox();
  box->setText(QStringLiteral("12 345 678"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), QAccessible::EditableText);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Value"));
  QVERIFY(accessible->state().editable);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text);
  QCOMPARE(text->characterCount(), 10);
  QCOMPARE(text->text(3, 6), QStringLiteral("345"));
  QCOMPARE(text->cursorPosition(), 10);
  text->setSelection(0, 3, 6);
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  QCOMPARE(std::pair(start, end), std::pair(3, 6));
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QCOMPARE(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), QStringLiteral("345"));
  QCOMPARE(std::pair(start, end), std::pair(3, 6));
  QCOMPARE(text->textBeforeOffset(4, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
  QCOMPARE(std::pair(start, end), std::pair(2, 3));
  QCOMPARE(text->textAfterOffset(4, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
  QCOMPARE(std::pair(start, end), std::pair(6, 7));
  QCOMPARE(text->textAtOffset(4, QAccessible::CharBoundary, &start, &end), QStringLiteral("4"));
  QCOMPARE(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), box->text());
  const QRect cell = text->characterRect(3);
  QVERIFY(!cell.isEmpty());
  QCOMPARE(text->offsetAtPoint(QPoint(cell.left() + 1, cell.center().y())), 3);
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  QVERIFY(editable);
  editable->insertText(0, QStringLiteral("-"));
  editable->replaceText(4, 7, QStringLiteral("9"));
  editable->deleteText(5, 6);
  QCOMPARE(box->text(), QStringLiteral("-12 9678"));
}

// Boundaries are found in the middle of a megabyte, and only characters in
// view have a place on screen.
void BoxLookTest::shouldAnswerTheAccessibleTextInterfaceOfAMegabyte() {
  TextBox* box = bare_->FocusedBox();
  const QString megabyte = Megabyte();
  box->setText(megabyte);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
  QCOMPARE(text->characterCount(), megabyte.size());
  const int middle = int(megabyte.indexOf(QStringLiteral(" 99999 ")));
  QVERIFY(middle > 0);
  int start = -1, end = -1;
  QCOMPARE(text->textAtOffset(middle + 3, QAccessible::WordBoundary, &start, &end),
           QStringLiteral("99999"));
  QCOMPARE(std::pair(start, end), std::pair(middle + 1, middle + 6));
  QCOMPARE(text->text(int(megabyte.size()) - 2, int(megabyte.size())), QStringLiteral(" #"));
  QVERIFY(!text->characterRect(int(megabyte.size()) - 1).isEmpty());
  QVERIFY(text->characterRect(0).isEmpty());
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxLookTest)
#include "box_look_test.moc"
