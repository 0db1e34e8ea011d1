// The mass window's text box as a user and an assistive tool meet it: keys,
// the mouse, the clipboard, undo, the context menu, its look beside a
// QLineEdit, and texts of a megabyte kept whole.

#include <QAccessible>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <QTextCharFormat>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

QPoint PointBefore(const TextBox* box, int offset) {
  const QRect cell = box->characterRect(offset);
  return {cell.left() + 1, cell.center().y()};
}

// A megabyte of digits and blanks that ends in a character found nowhere else.
QString Megabyte() {
  QString text;
  text.reserve(1 << 20);
  for (int i = 0; text.size() < (1 << 20) - 1; ++i) text += QString::number(i) + u' ';
  return text + u'#';
}

QString Words() { return QStringLiteral("12 345 678"); }

int DragDistance() { return QGuiApplication::styleHints()->startDragDistance(); }

// What an input method sends to show `text` as a composition with `formats`
// (start, length, format within the composition).
using ComposedFormats = QList<QInputMethodEvent::Attribute>;
QInputMethodEvent Composition(const QString& text, const ComposedFormats& formats) {
  return QInputMethodEvent(text, formats);
}

ComposedFormats Formatted(int start, int length, const QTextCharFormat& format) {
  return {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, start, length, QVariant(format))};
}

QTextCharFormat Underlined(QTextCharFormat::UnderlineStyle style = QTextCharFormat::SingleUnderline) {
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

std::unique_ptr<QMimeData> PlainText(const QString& text) {
  auto mime = std::make_unique<QMimeData>();
  mime->setText(text);
  return mime;
}

// Sends a drop as a drag from elsewhere or from the box would; a Shift drop
// is proposed as a move, a Ctrl drop as a copy.
bool Drop(TextBox* box, QPoint at, const QMimeData* mime, Qt::KeyboardModifiers modifiers = {}) {
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box, &enter);
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box, &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box, &drop);
  return drop.isAccepted();
}

// The columns in which two pictures of the same size differ.
QList<int> ChangedColumns(const QImage& before, const QImage& after) {
  QList<int> columns;
  for (int x = 0; x < before.width(); ++x)
    for (int y = 0; y < before.height(); ++y)
      if (before.pixel(x, y) != after.pixel(x, y)) {
        columns.append(x);
        break;
      }
  return columns;
}

QStringList EnabledEntries(QMenu* menu) {
  QStringList enabled;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
  return enabled;
}

}  // namespace

class TextBoxTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldDrawAsALineEditDoes_data();
  void shouldDrawAsALineEditDoes();
  void shouldScrollBackAsTheTextShrinks();
  void shouldEditWithKeys_data();
  void shouldEditWithKeys();
  void shouldSelectWithTheMouse();
  void shouldKeepAPastedMegabyteWhole();
  void shouldUndoTypingAsOneStep_data();
  void shouldUndoTypingAsOneStep();
  void shouldForgetTheHistoryOnSetText();
  void shouldEnableContextMenuEntries_data();
  void shouldEnableContextMenuEntries();
  void shouldOpenTheContextMenuOnRightClick();
  void shouldAnswerTheAccessibleTextInterface();
  void shouldAnswerTheAccessibleTextInterfaceOfAMegabyte();
  void shouldAnswerInputMethodsNearTheCursor();
  void shouldSelectAllOnATripleClick_data();
  void shouldSelectAllOnATripleClick();
  void shouldDrawTheCompositionWithItsFormats_data();
  void shouldDrawTheCompositionWithItsFormats();
  void shouldDragTheSelectionOnlyPastTheDragDistance_data();
  void shouldDragTheSelectionOnlyPastTheDragDistance();
  void shouldInsertDroppedTextAsOneStep_data();
  void shouldInsertDroppedTextAsOneStep();
  void shouldMoveTextDroppedFromItsOwnDrag_data();
  void shouldMoveTextDroppedFromItsOwnDrag();
  void shouldShowWhereADropWouldGo();

 private:
  TextBox* FocusedBox() {
    TextBox* box = Box(OpenForm(Form1));
    if (box) box->setFocus();
    return box;
  }
  // A focused box holding Words() with `length` characters selected from `start`.
  TextBox* BoxSelecting(int start, int length) {
    TextBox* box = FocusedBox();
    if (!box) return nullptr;
    box->setText(Words());
    box->setSelection(start, length);
    return box;
  }
};

void TextBoxTest::shouldDrawAsALineEditDoes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
  QTest::newRow("empty") << "" << 0 << -1 << 0;
  QTest::newRow("a number") << "12.5" << 4 << -1 << 0;
  QTest::newRow("selection") << "1234.5678" << 0 << 2 << 4;
  QTest::newRow("wider than the box, at its end") << "-0.0000123456789012345" << 22 << -1 << 0;
  QTest::newRow("wider than the box, at its start") << "-0.0000123456789012345" << 0 << -1 << 0;
  QTest::newRow("other scripts") << QString::fromUtf8("12 ünïcödé 中文 ١٢٣") << 0 << -1 << 0;
  QTest::newRow("tab and line feed") << "1\t2\n3" << 5 << -1 << 0;
}

// Pixel for pixel, with the box's font, colours and size, without the focus.
void TextBoxTest::shouldDrawAsALineEditDoes() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  TextBox* box = Box(OpenForm(Form1));
  QVERIFY(box);
  box->clearFocus();
  box->setText(text);
  box->setCursorPosition(cursor);
  if (selectionStart >= 0) box->setSelection(selectionStart, selectionLength);
  QCOMPARE(Picture(box), LineEditPicture(box, text, cursor, selectionStart, selectionLength));
}

// A text scrolled to its end, here by less than a character, and then cut
// short shows from its start again.
void TextBoxTest::shouldScrollBackAsTheTextShrinks() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  const QString text = QStringLiteral("-0.0000123456789012345");
  Press(box, text);
  box->clearFocus();
  QVERIFY(Picture(box) != LineEditPicture(box, text, 0));
  box->setFocus();
  Press(box, QStringList(6, QStringLiteral("<Backspace>")));
  box->clearFocus();
  QCOMPARE(Picture(box), LineEditPicture(box, box->text(), box->cursorPosition()));
  QCOMPARE(Picture(box), LineEditPicture(box, box->text(), 0));
}

void TextBoxTest::shouldEditWithKeys_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QString>("selected");
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString accented = QString::fromUtf8("e\xCC\x81");
  QTest::newRow("typing") << QStringList{"1", "2", ".", "5"} << "12.5" << 4 << "";
  QTest::newRow("Home, then a sign") << QStringList{"12", "<Home>", "-"} << "-12" << 1 << "";
  QTest::newRow("End after Home") << QStringList{"12", "<Home>", "<End>", "3"} << "123" << 3 << "";
  QTest::newRow("Backspace") << QStringList{"123", "<Backspace>"} << "12" << 2 << "";
  QTest::newRow("Delete at the start") << QStringList{"12", "<Home>", "<Delete>"} << "2" << 0 << "";
  // Edits nearer the start than the end take the way that moves the head.
  QTest::newRow("typing near the start") << QStringList{"12345", "<Home>", "<Right>", "x", "y"} << "1xy2345" << 3 << "";
  QTest::newRow("replacing near the start")
      << QStringList{"12345", "<Home>", "<Right>", "<Shift+Right>", "<Shift+Right>", "x"} << "1x45" << 2 << "";
  QTest::newRow("Backspace near the start") << QStringList{"12345", "<Home>", "<Right>", "<Right>", "<Backspace>"}
                                            << "1345" << 1 << "";
  QTest::newRow("Shift+Left selects") << QStringList{"123", "<Shift+Left>", "<Shift+Left>"} << "123" << 1 << "23";
  QTest::newRow("typing replaces the selection")
      << QStringList{"123", "<Shift+Left>", "<Shift+Left>", "9"} << "19" << 2 << "";
  QTest::newRow("Left goes to the selection's start")
      << QStringList{"123", "<Shift+Left>", "<Shift+Left>", "<Left>"} << "123" << 1 << "";
  QTest::newRow("Right goes to the selection's end")
      << QStringList{"123", "<Home>", "<Shift+Right>", "<Shift+Right>", "<Right>"} << "123" << 2 << "";
  QTest::newRow("Shift+Home") << QStringList{"123", "<Left>", "<Shift+Home>"} << "123" << 0 << "12";
  QTest::newRow("Shift+End") << QStringList{"123", "<Home>", "<Right>", "<Shift+End>"} << "123" << 3 << "23";
  QTest::newRow("Ctrl+A, Delete") << QStringList{"12", "<Ctrl+A>", "<Delete>"} << "" << 0 << "";
  QTest::newRow("Ctrl+A selects all") << QStringList{"12 34", "<Ctrl+A>"} << "12 34" << 5 << "12 34";
  QTest::newRow("Ctrl+Left by words") << QStringList{"12 345", "<Ctrl+Left>"} << "12 345" << 3 << "";
  QTest::newRow("Ctrl+Right by words") << QStringList{"12 345", "<Home>", "<Ctrl+Right>"} << "12 345" << 3 << "";
  QTest::newRow("Ctrl+Backspace erases a word") << QStringList{"12 345", "<Ctrl+Backspace>"} << "12 " << 3 << "";
  QTest::newRow("Backspace takes a surrogate pair whole")
      << QStringList{"a" + emoji, "<Backspace>"} << "a" << 1 << "";
  QTest::newRow("Left steps over a surrogate pair") << QStringList{"a" + emoji, "<Left>"} << "a" + emoji << 1 << "";
  QTest::newRow("Right steps over a combining mark")
      << QStringList{accented + "x", "<Home>", "<Right>"} << accented + "x" << 2 << "";
  QTest::newRow("Enter is left to the window") << QStringList{"1", "<Return>"} << "1" << 1 << "";
  QTest::newRow("Ctrl and a letter types nothing") << QStringList{"1", "<Ctrl+Q>"} << "1" << 1 << "";
}

void TextBoxTest::shouldEditWithKeys() {
  QFETCH(QStringList, steps);
  TextBox* box = FocusedBox();
  QVERIFY(box);
  QSignalSpy edited(box, &TextBox::textEdited);
  Press(box, steps);
  QTEST(box->text(), "text");
  QTEST(box->cursorPosition(), "cursor");
  QTEST(box->selectedText(), "selected");
  QCOMPARE(box->hasSelectedText(), !box->selectedText().isEmpty());
  QVERIFY(!edited.isEmpty());
  QCOMPARE(edited.last().at(0).toString(), box->text());
}

// Click, Shift+click, a drag and a double-click on the characters drawn.
void TextBoxTest::shouldSelectWithTheMouse() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  box->setText(QStringLiteral("12 345 678"));
  QTest::mouseClick(box, Qt::LeftButton, {}, PointBefore(box, 3));
  QCOMPARE(box->cursorPosition(), 3);
  QVERIFY(!box->hasSelectedText());
  QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, PointBefore(box, 6));
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTest::mousePress(box, Qt::LeftButton, {}, PointBefore(box, 0));
  QTest::mouseMove(box, PointBefore(box, 2));
  QTest::mouseRelease(box, Qt::LeftButton, {}, PointBefore(box, 2));
  QCOMPARE(box->selectedText(), QStringLiteral("12"));
  QTest::mouseDClick(box, Qt::LeftButton, {}, PointBefore(box, 4));
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
}

// Pasted through the clipboard, kept to its last character, shown at either
// end, and copied back whole.
void TextBoxTest::shouldKeepAPastedMegabyteWhole() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  const QString text = Megabyte();
  QGuiApplication::clipboard()->setText(text);
  Press(box, "<Ctrl+V>");
  QCOMPARE(box->text(), text);
  QCOMPARE(box->cursorPosition(), text.size());
  QVERIFY(box->characterRect(int(text.size()) - 1).isValid());  // the last character is in view
  Press(box, "<Home>");
  QCOMPARE(box->firstVisible(), 0);
  QVERIFY(box->characterRect(0).isValid());
  QVERIFY(!box->characterRect(int(text.size()) - 1).isValid());
  Press(box, "<End>");
  Press(box, "!");
  QCOMPARE(box->text().size(), text.size() + 1);
  QVERIFY(box->text().endsWith(QStringLiteral("#!")));
  QGuiApplication::clipboard()->clear();
  Press(box, "<Ctrl+A>");
  Press(box, "<Ctrl+C>");
  QCOMPARE(QGuiApplication::clipboard()->text(), text + u'!');
}

void TextBoxTest::shouldUndoTypingAsOneStep_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("undone");
  QTest::newRow("typing") << "" << QStringList{"1", "2", "3"} << "123" << "";
  QTest::newRow("typing after a move") << "" << QStringList{"1", "2", "<Left>", "3"} << "132" << "12";
  QTest::newRow("Backspaces") << "" << QStringList{"1", "2", "3", "<Left>", "<Backspace>", "<Backspace>"} << "3"
                              << "123";
  QTest::newRow("typing near the start") << "" << QStringList{"12345", "<Home>", "<Right>", "6", "7"} << "1672345"
                                         << "12345";
  QTest::newRow("Deletes") << "" << QStringList{"1", "2", "3", "<Home>", "<Delete>", "<Delete>"} << "3" << "123";
  QTest::newRow("a paste") << "45" << QStringList{"1", "<Ctrl+V>"} << "145" << "1";
  QTest::newRow("typing over all") << "" << QStringList{"1", "<Ctrl+A>", "2", "3"} << "23" << "1";
  QTest::newRow("a thousand keys") << "" << QStringList(1000, QStringLiteral("7")) << QString(1000, u'7') << "";
}

// One Ctrl+Z takes back the last step whole, Ctrl+Shift+Z makes it again.
void TextBoxTest::shouldUndoTypingAsOneStep() {
  QFETCH(QString, clipboard);
  QFETCH(QStringList, steps);
  TextBox* box = FocusedBox();
  QVERIFY(box);
  QGuiApplication::clipboard()->setText(clipboard);
  Press(box, steps);
  QTEST(box->text(), "text");
  const QString done = box->text();
  Press(box, "<Ctrl+Z>");
  QTEST(box->text(), "undone");
  QVERIFY(box->isRedoAvailable());
  Press(box, "<Ctrl+Shift+Z>");
  QCOMPARE(box->text(), done);
  QVERIFY(!box->isRedoAvailable());
}

void TextBoxTest::shouldForgetTheHistoryOnSetText() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  Press(box, QStringList{"1", "2"});
  QVERIFY(box->isUndoAvailable());
  box->setText(QStringLiteral("34"));
  QVERIFY(!box->isUndoAvailable());
  box->undo();
  QCOMPARE(box->text(), QStringLiteral("34"));
  // The program's way to replace the text undoably: one step.
  box->selectAll();
  box->insert(QStringLiteral("56"));
  box->undo();
  QCOMPARE(box->text(), QStringLiteral("34"));
  QVERIFY(!box->isUndoAvailable());
  box->clear();
  QCOMPARE(box->text(), QString());
  box->undo();
  QCOMPARE(box->text(), QStringLiteral("34"));
}

void TextBoxTest::shouldEnableContextMenuEntries_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("enabled");
  QTest::newRow("empty box and clipboard") << QStringList{} << "" << QStringList{};
  QTest::newRow("text in the clipboard") << QStringList{} << "5" << QStringList{"edit-paste"};
  QTest::newRow("typed") << QStringList{"12"} << "" << QStringList{"edit-undo", "select-all"};
  QTest::newRow("part selected") << QStringList{"12", "<Shift+Left>"} << ""
                                 << QStringList{"edit-undo", "edit-cut", "edit-copy", "edit-delete", "select-all"};
  QTest::newRow("all selected") << QStringList{"12", "<Ctrl+A>"} << ""
                                << QStringList{"edit-undo", "edit-cut", "edit-copy", "edit-delete"};
  QTest::newRow("undone") << QStringList{"12", "<Ctrl+Z>"} << "" << QStringList{"edit-redo"};
}

void TextBoxTest::shouldEnableContextMenuEntries() {
  QFETCH(QStringList, steps);
  QFETCH(QString, clipboard);
  TextBox* box = FocusedBox();
  QVERIFY(box);
  if (clipboard.isEmpty())
    QGuiApplication::clipboard()->clear();
  else
    QGuiApplication::clipboard()->setText(clipboard);
  Press(box, steps);
  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QTEST(EnabledEntries(menu.get()), "enabled");
}

// The menu a right click opens acts on the box.
void TextBoxTest::shouldOpenTheContextMenuOnRightClick() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  Press(box, "12.5");
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &event);
  QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QCOMPARE(EnabledEntries(menu), (QStringList{"edit-undo", "select-all"}));
  menu->findChild<QAction*>(QStringLiteral("select-all"))->trigger();
  menu->close();
  QCOMPARE(box->selectedText(), QStringLiteral("12.5"));
}

void TextBoxTest::shouldAnswerTheAccessibleTextInterface() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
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
void TextBoxTest::shouldAnswerTheAccessibleTextInterfaceOfAMegabyte() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  const QString long_text = Megabyte();
  box->setText(long_text);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
  QCOMPARE(text->characterCount(), long_text.size());
  const int middle = int(long_text.indexOf(QStringLiteral(" 99999 ")));
  QVERIFY(middle > 0);
  int start = -1, end = -1;
  QCOMPARE(text->textAtOffset(middle + 3, QAccessible::WordBoundary, &start, &end), QStringLiteral("99999"));
  QCOMPARE(std::pair(start, end), std::pair(middle + 1, middle + 6));
  QCOMPARE(text->text(int(long_text.size()) - 2, int(long_text.size())), QStringLiteral(" #"));
  QVERIFY(!text->characterRect(int(long_text.size()) - 1).isEmpty());
  QVERIFY(text->characterRect(0).isEmpty());
}

// An input method sees the text around the cursor, not all of a long one.
void TextBoxTest::shouldAnswerInputMethodsNearTheCursor() {
  TextBox* box = FocusedBox();
  QVERIFY(box);
  box->setText(Megabyte());
  box->setCursorPosition(5000);
  QVERIFY(box->inputMethodQuery(Qt::ImEnabled).toBool());
  const QString around = box->inputMethodQuery(Qt::ImSurroundingText).toString();
  const int cursor = box->inputMethodQuery(Qt::ImCursorPosition).toInt();
  QVERIFY(around.size() < 10'000);
  QCOMPARE(around.left(cursor).right(20), box->text().mid(5000 - 20, 20));
  QCOMPARE(around.mid(cursor, 20), box->text().mid(5000, 20));
  QCOMPARE(box->inputMethodQuery(Qt::ImCursorRectangle).toRect(), box->cursorRect());
  QInputMethodEvent compose(QStringLiteral("x"), {});
  QApplication::sendEvent(box, &compose);
  QCOMPARE(box->text().size(), Megabyte().size());  // a composition is not text yet
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\u00E9"));
  QApplication::sendEvent(box, &commit);
  QCOMPARE(box->text().mid(5000, 2), QStringLiteral("\u00E9") + Megabyte().at(5000));
  QCOMPARE(box->cursorPosition(), 5001);
}

void TextBoxTest::shouldSelectAllOnATripleClick_data() {
  QTest::addColumn<int>("offset");    // pixels from the double-click to the third click
  QTest::addColumn<int>("interval");  // the double-click interval in ms, or -1 for the platform's
  QTest::addColumn<bool>("selectsAll");
  QTest::newRow("at the same place") << 0 << -1 << true;
  QTest::newRow("within the drag distance") << DragDistance() - 1 << -1 << true;
  QTest::newRow("past the drag distance") << DragDistance() << -1 << false;
  QTest::newRow("after the interval") << 0 << 0 << false;
}

// A third click soon after a double-click and near it selects the whole text;
// otherwise it places the cursor as any click does.
void TextBoxTest::shouldSelectAllOnATripleClick() {
  QFETCH(int, offset);
  QFETCH(int, interval);
  QFETCH(bool, selectsAll);
  QStyleHints* hints = QGuiApplication::styleHints();
  const int platformInterval = hints->mouseDoubleClickInterval();
  const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(platformInterval); });
  if (interval >= 0) hints->setMouseDoubleClickInterval(interval);
  TextBox* box = FocusedBox();
  QVERIFY(box);
  box->setText(QStringLiteral("12 345 678 9"));
  const QPoint word = PointBefore(box, 4);
  const QPoint third = word + QPoint(offset, 0);
  QTest::mouseDClick(box, Qt::LeftButton, {}, word);
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTest::mouseClick(box, Qt::LeftButton, {}, third);
  if (selectsAll) {
    QCOMPARE(box->selectedText(), box->text());
  } else {
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), box->cursorPositionAt(third));
  }
}

void TextBoxTest::shouldDrawTheCompositionWithItsFormats_data() {
  QTest::addColumn<ComposedFormats>("formats");      // what the method sends the box
  QTest::addColumn<ComposedFormats>("lineFormats");  // what a line edit is sent to look the same
  QTest::newRow("no formats: underlined") << ComposedFormats{} << Formatted(0, 3, Underlined());
  QTest::newRow("the method's underline") << Formatted(0, 3, Underlined()) << Formatted(0, 3, Underlined());
  QTest::newRow("a wave under a part") << Formatted(1, 2, Underlined(QTextCharFormat::WaveUnderline))
                                       << Formatted(1, 2, Underlined(QTextCharFormat::WaveUnderline));
  QTest::newRow("the selected candidate")
      << Formatted(0, 1, Underlined()) + Formatted(1, 2, OnRed())
      << Formatted(0, 1, Underlined()) + Formatted(1, 2, OnRed());
}

// A composition in the middle of the text looks as in a line edit sent the
// same formats, and not as the same characters typed.
void TextBoxTest::shouldDrawTheCompositionWithItsFormats() {
  QFETCH(ComposedFormats, formats);
  QFETCH(ComposedFormats, lineFormats);
  TextBox* box = Box(OpenForm(Form1));
  QVERIFY(box);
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

void TextBoxTest::shouldDragTheSelectionOnlyPastTheDragDistance_data() {
  QTest::addColumn<int>("move");  // pixels the pointer moves with the button down
  QTest::addColumn<bool>("drags");
  QTest::newRow("no move") << 0 << false;
  QTest::newRow("less than the drag distance") << DragDistance() - 1 << false;
  QTest::newRow("the drag distance") << DragDistance() << true;
}

// A press on the selection and a move past the drag distance drags the
// selected text, leaving the selection as it was; without such a move, the
// release places the cursor. (The offscreen platform ends a drag at once,
// before the box's drag is deleted, so the drag is still there to look at.)
void TextBoxTest::shouldDragTheSelectionOnlyPastTheDragDistance() {
  QFETCH(int, move);
  QFETCH(bool, drags);
  TextBox* box = BoxSelecting(3, 3);
  QVERIFY(box);
  const QPoint press = PointBefore(box, 4);
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTest::mouseMove(box, press + QPoint(move, 0));
  const QDrag* drag = box->findChild<QDrag*>();
  QCOMPARE(drag != nullptr, drags);
  if (drag) {
    QCOMPARE(drag->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("345"));
  }
  QTest::mouseRelease(box, Qt::LeftButton, {}, press + QPoint(move, 0));
  QCOMPARE(box->text(), Words());
  if (drags) {
    QCOMPARE(box->selectedText(), QStringLiteral("345"));
  } else {
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), box->cursorPositionAt(press + QPoint(move, 0)));
  }
}

void TextBoxTest::shouldInsertDroppedTextAsOneStep_data() {
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<int>("at");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("a number") << QStringLiteral("99") << 3 << Qt::KeyboardModifiers{};
  QTest::newRow("at the start") << QStringLiteral("-") << 0 << Qt::KeyboardModifiers{};
  QTest::newRow("proposed as a move") << QStringLiteral("5") << 7 << Qt::KeyboardModifiers{Qt::ShiftModifier};
  QTest::newRow("a megabyte") << Megabyte() << 3 << Qt::KeyboardModifiers{};
}

// Text dragged from elsewhere goes in at the pointer, whole, selected, and
// one undo takes it out; the selection the box had is kept out of it.
void TextBoxTest::shouldInsertDroppedTextAsOneStep() {
  QFETCH(QString, dropped);
  QFETCH(int, at);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TextBox* box = BoxSelecting(8, 2);
  QVERIFY(box);
  const QString text = Words();
  const auto mime = PlainText(dropped);
  QVERIFY(Drop(box, PointBefore(box, at), mime.get(), modifiers));
  QCOMPARE(box->text(), QString(text).insert(at, dropped));
  QCOMPARE(box->selectionStart(), at);
  QCOMPARE(box->selectionLength(), dropped.size());
  box->undo();
  QCOMPARE(box->text(), text);
  QVERIFY(!box->isUndoAvailable());
}

void TextBoxTest::shouldMoveTextDroppedFromItsOwnDrag_data() {
  QTest::addColumn<int>("at");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  QTest::newRow("moved forward") << 8 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "12  634578" << 5;
  QTest::newRow("moved back") << 1 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "13452  678" << 1;
  QTest::newRow("onto itself") << 4 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "12 345 678" << 3;
  QTest::newRow("at the selection's end") << 6 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "12 345 678" << 3;
  QTest::newRow("copied with Ctrl") << 0 << Qt::KeyboardModifiers{Qt::ControlModifier} << "34512 345 678" << 0;
}

// The box's own drag dropped back onto it moves the selected text there,
// or copies it with Ctrl, and one undo puts the text back as it was.
void TextBoxTest::shouldMoveTextDroppedFromItsOwnDrag() {
  QFETCH(int, at);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TextBox* box = BoxSelecting(3, 3);
  QVERIFY(box);
  const QString text = Words();
  const QPoint press = PointBefore(box, 4);
  const QPoint target = PointBefore(box, at);
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QTest::mouseMove(box, press + QPoint(DragDistance(), 0));
  QTest::mouseRelease(box, Qt::LeftButton, {}, press + QPoint(DragDistance(), 0));
  const QDrag* drag = box->findChild<QDrag*>();
  QVERIFY(drag);
  QVERIFY(Drop(box, target, drag->mimeData(), modifiers));
  QTEST(box->text(), "text");
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTEST(box->selectionStart(), "selectionStart");
  if (box->text() != text) {
    box->undo();
    QCOMPARE(box->text(), text);
  }
  QVERIFY(!box->isUndoAvailable());
}

// While text is dragged over the box, a cursor stands where it would go,
// and no longer once it leaves; plain data without text is refused.
void TextBoxTest::shouldShowWhereADropWouldGo() {
  TextBox* box = Box(OpenForm(Form1));
  QVERIFY(box);
  box->clearFocus();
  box->setText(QStringLiteral("12 345 678"));
  const QImage before = Picture(box);
  const auto mime = PlainText(QStringLiteral("9"));
  const QPoint at = PointBefore(box, 6);
  QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(box, &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(box, &move);
  QVERIFY(move.isAccepted());
  const QList<int> changed = ChangedColumns(before, Picture(box));
  QVERIFY(!changed.isEmpty());
  const int x = box->characterRect(6).left();
  QVERIFY2(changed.first() >= x - 2 && changed.last() <= x + 2,
           qPrintable(QStringLiteral("cursor drawn in columns %1-%2, not at %3").arg(changed.first()).arg(changed.last()).arg(x)));
  QDragLeaveEvent leave;
  QApplication::sendEvent(box, &leave);
  QCOMPARE(Picture(box), before);

  QMimeData other;
  other.setData(QStringLiteral("application/octet-stream"), QByteArray("9"));
  QDragMoveEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, {});
  QApplication::sendEvent(box, &refused);
  QVERIFY(!refused.isAccepted());
  QCOMPARE(Picture(box), before);
  QVERIFY(!Drop(box, at, &other));
  QCOMPARE(box->text(), QStringLiteral("12 345 678"));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::TextBoxTest)
#include "text_box_test.moc"
