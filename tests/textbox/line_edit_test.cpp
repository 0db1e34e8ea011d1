// The line control's edits with no widget: what each step does, which
// steps one undo takes back together, what it tells, and the clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "line_steps.h"

namespace pondrel {

using namespace test;

namespace {

// An empty string in a row stands for a clipboard with nothing on it, so it goes to clear() rather
// than being set as a text of no characters.
void SetClipboard(const QString& text) {
  if (text.isEmpty())
    QGuiApplication::clipboard()->clear();
  else
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills a table, and the slot
// without the suffix runs once for each row, with a new LineControl. The edits go in as named
// steps through Run(), or as direct calls, and are checked by text, anchor and cursor, or by the
// signals a QSignalSpy recorded.
class LineEditTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldEdit_data();
  void shouldEdit();
  void shouldMergeUndoSteps_data();
  void shouldMergeUndoSteps();
  void shouldTellWhatWasReplaced_data();
  void shouldTellWhatWasReplaced();
  void shouldNotCountSetTextAsAnEdit();
  void shouldTellWhereTheSelectionWas();
  void shouldMoveTextThroughTheClipboard_data();
  void shouldMoveTextThroughTheClipboard();
  void shouldMoveTheSelectionAsOneStep_data();
  void shouldMoveTheSelectionAsOneStep();
};

// Positions count UTF-16 units, and an anchor equal to the cursor means nothing is selected. Each
// row starts from an empty line, so its first step is what puts text there.
void LineEditTest::shouldEdit_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("cursor");
  QTest::newRow("typing") << QStringList{"12", ".5"} << "12.5" << 4 << 4;
  QTest::newRow("Backspace at the start")
      << QStringList{"12", "Home", "Backspace"} << "12" << 0 << 0;
  QTest::newRow("Delete at the end") << QStringList{"12", "Delete"} << "12" << 2 << 2;
  // Backspace and Delete differ on purpose here: Backspace takes the last code point, leaving the
  // "e" without its mark, while Delete in the next row takes base and mark together.
  QTest::newRow("Backspace takes a combining mark alone")
      << QStringList{Accented, "Backspace"} << "e" << 1 << 1;
  QTest::newRow("Delete takes the whole character")
      << QStringList{Accented + "x", "Home", "Delete"} << "x" << 0 << 0;
  // The erase runs to the start of the next word, 3, so the blank goes with "12".
  QTest::newRow("Ctrl+Delete to the next word")
      << QStringList{"12 345", "Home", "Ctrl+Delete"} << "345" << 0 << 0;
  // Left puts the cursor at 5, inside "345"; the erase goes back to 3 and takes "34", leaving the
  // "5" behind it.
  QTest::newRow("Ctrl+Backspace to the word's start")
      << QStringList{"12 345", "Left", "Ctrl+Backspace"} << "12 5" << 3 << 3;
  QTest::newRow("Ctrl+K to the end")
      << QStringList{"12 345", "Home", "Right", "Ctrl+K"} << "1" << 1 << 1;
  // As a line edit: the word is selected on from the anchor, and all of it goes.
  QTest::newRow("a word erase takes the selection and the word before it")
      << QStringList{"12 345", "Shift+Left", "Ctrl+Backspace"} << "12 " << 3 << 3;
  QTest::newRow("typing replaces the selection")
      << QStringList{"123", "Shift+Left", "Shift+Left", "9"} << "19" << 2 << 2;
  // The selection is 0 to 1 with the cursor at 1. Right goes on to 2 from there; it does not
  // merely drop the selection and stay at 1.
  QTest::newRow("Right ends a selection a step on")
      << QStringList{"123", "Home", "Shift+Right", "Right"} << "123" << 2 << 2;
  QTest::newRow("Shift+Right over a surrogate pair")
      << QStringList{"a" + Emoji, "Home", "Right", "Shift+Right"} << "a" + Emoji << 1 << 3;
  // The two lone halves a Delete brings together make a pair, and the
  // cursor goes to its start rather than stay between them.
  const QString high(QChar(0xD83C)), low(QChar(0xDFFD));
  // Right stops at 1, after the lone high half. Deleting the "1" leaves the cursor at 1, now the
  // middle of a pair, so it has to end at 0.
  QTest::newRow("Delete that joins two halves")
      << QStringList{high + "1" + low, "Home", "Right", "Delete"} << high + low << 0 << 0;
  QTest::newRow("Clear") << QStringList{"12", "Clear"} << "" << 0 << 0;
  // Clear removes the text as a selection, and undo brings it back selected.
  QTest::newRow("Clear undone") << QStringList{"12", "Clear", "Undo"} << "12" << 0 << 2;
  // The second key must land after the first: from 1, "x" moves the cursor to 2 and "y" to 3.
  QTest::newRow("typing near the start")
      << QStringList{"12345", "Home", "Right", "x", "y"} << "1xy2345" << 3 << 3;
}

void LineEditTest::shouldEdit() {
  QFETCH(QStringList, steps);
  LineControl line;
  Run(line, steps);
  // QTEST looks the column up with the type of the value it is given, so the positions below are
  // cast to int to match their int columns.
  QTEST(line.Text(), "text");
  QTEST(int(line.Anchor()), "anchor");
  QTEST(int(line.Cursor()), "cursor");
}

void LineEditTest::shouldMergeUndoSteps_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("undone");  // after one undo
  QTest::addColumn<int>("undos");       // until there is nothing left to undo
  QTest::newRow("typing") << QStringList{"1", "2", "3"} << "" << 1;
  // The move parts the typing: the text is "132", one undo takes the "3" alone, and a second takes
  // "12".
  QTest::newRow("typing after a move") << QStringList{"1", "2", "Left", "3"} << "12" << 2;
  QTest::newRow("Backspaces") << QStringList{"123", "Backspace", "Backspace"} << "123" << 2;
  // After the first Backspace "12" is left, and Left and Backspace make it "2". The move keeps the
  // erases apart, so the undos give "12", "123" and the empty text.
  QTest::newRow("Backspaces after a move")
      << QStringList{"123", "Backspace", "Left", "Backspace"} << "12" << 3;
  QTest::newRow("Deletes") << QStringList{"123", "Home", "Delete", "Delete"} << "123" << 2;
  // Erases in different directions do not merge even with no move between them: "123" becomes
  // "13", then "1", and one undo brings back only the "3".
  QTest::newRow("Backspace, then Delete")
      << QStringList{"123", "Left", "Backspace", "Delete"} << "13" << 3;
  QTest::newRow("typing, then Backspace") << QStringList{"12", "Backspace"} << "12" << 2;
  // The removal of "12" and both typed characters are one step, so a single undo goes from "34"
  // straight back to "12".
  QTest::newRow("typing over a selection") << QStringList{"12", "SelectAll", "3", "4"} << "12" << 2;
  // Unlike plain Backspaces, word erases stay a step each: one undo brings back "345 " and not
  // "678".
  QTest::newRow("word erases") << QStringList{"12 345 678", "Ctrl+Backspace", "Ctrl+Backspace"}
                               << "12 345 " << 3;
  // Typing after an undo drops what could be redone. Only "2" is left in the history, and redoing
  // everything ends at "2".
  QTest::newRow("typing after an undo") << QStringList{"1", "Undo", "2"} << "" << 1;
}

// One undo takes back one step; the steps redo to the same text.
void LineEditTest::shouldMergeUndoSteps() {
  QFETCH(QStringList, steps);
  QFETCH(int, undos);
  LineControl line;
  Run(line, steps);
  const QString done = line.Text();
  line.Undo();
  QTEST(line.Text(), "undone");
  // Starts at 1 for the undo already made above. The bound of 100 turns a CanUndo() that stays
  // true into a wrong count instead of a test that hangs.
  int count = 1;
  for (; line.CanUndo() && count < 100; ++count) line.Undo();
  QCOMPARE(count, undos);
  // The rows begin with an empty line and type all their text, so undoing everything has to leave
  // nothing.
  QCOMPARE(line.Text(), QString());
  while (line.CanRedo()) line.Redo();
  QCOMPARE(line.Text(), done);
}

void LineEditTest::shouldTellWhatWasReplaced_data() {
  QTest::addColumn<QStringList>("steps");  // on "12 345", the cursor at its end
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("removed");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<int>("oldAnchor");
  QTest::addColumn<int>("oldCursor");
  QTest::addColumn<int>("edits");
  QTest::newRow("typing") << QStringList{"9"} << 6 << ""
                          << "9" << 6 << 6 << 1;
  // Selecting leftwards leaves the anchor at 6 and the cursor at 4, and the old selection is told
  // in that order. The position is the lower end, 4, and the selecting steps are no edits.
  QTest::newRow("Backspace over a selection")
      << QStringList{"Shift+Left", "Shift+Left", "Backspace"} << 4 << "45"
      << "" << 6 << 4 << 1;
  QTest::newRow("typing over a selection") << QStringList{"Home", "Shift+Right", "7"} << 0 << "1"
                                           << "7" << 0 << 1 << 1;
  // An undo is told as a replacement the other way round, with "9" now the removed text and 7 the
  // cursor before it. It counts as an edit too, hence 2.
  QTest::newRow("undo") << QStringList{"9", "Undo"} << 6 << "9"
                        << "" << 7 << 7 << 2;
  QTest::newRow("redo") << QStringList{"9", "Undo", "Redo"} << 6 << ""
                        << "9" << 6 << 6 << 3;
  // Ctrl+K selects to the end first, as a line edit's does, to copy it.
  QTest::newRow("Ctrl+K from the start") << QStringList{"Home", "Ctrl+K"} << 0 << "12 345"
                                         << "" << 0 << 6 << 1;
}

// The last replacement told, and how many of the steps were edits.
void LineEditTest::shouldTellWhatWasReplaced() {
  QFETCH(QStringList, steps);
  LineControl line;
  // Set before the spies are attached, so that this replacement is not among those recorded.
  line.SetText(QStringLiteral("12 345"));
  QSignalSpy replaced(&line, &LineControl::textReplaced);
  QSignalSpy edited(&line, &LineControl::textEdited);
  Run(line, steps);
  // Has to come before last(), which must not be called on an empty list.
  QVERIFY(!replaced.isEmpty());
  const QList<QVariant> last = replaced.last();
  QTEST(int(last.at(0).value<qsizetype>()), "position");
  QTEST(last.at(1).toString(), "removed");
  QTEST(last.at(2).toString(), "inserted");
  QTEST(int(last.at(3).value<qsizetype>()), "oldAnchor");
  QTEST(int(last.at(4).value<qsizetype>()), "oldCursor");
  QTEST(int(edited.size()), "edits");
}

// The program's own setting of the text is told, but is no user's edit.
void LineEditTest::shouldNotCountSetTextAsAnEdit() {
  LineControl line;
  QSignalSpy replaced(&line, &LineControl::textReplaced);
  QSignalSpy edited(&line, &LineControl::textEdited);
  line.SetText(QStringLiteral("12"));
  QCOMPARE(replaced.size(), 1);
  QCOMPARE(edited.size(), 0);
  QCOMPARE(line.Cursor(), 2);
  // Setting the text leaves no undo step, which other tests here rely on when they expect
  // CanUndo() to be false after their own step is undone.
  QVERIFY(!line.CanUndo());
}

void LineEditTest::shouldTellWhereTheSelectionWas() {
  LineControl line;
  line.SetText(QStringLiteral("12 345"));
  QSignalSpy set(&line, &LineControl::selectionSet);
  QSignalSpy replaced(&line, &LineControl::textReplaced);
  // Start and length: this selects 1 to 4. The signal carries the selection as it was before, the
  // bare cursor at 6 where SetText() left it.
  line.SetSelection(1, 3);
  // Moving with the selection kept leaves the anchor at 1 and takes the cursor to 0. The signal
  // tells the old 1 and 4, and "1" is what is now selected.
  line.MoveCursor(0, true);
  QCOMPARE(replaced.size(), 0);
  QCOMPARE(set.size(), 2);
  QCOMPARE(set.at(0).at(0).value<qsizetype>(), 6);
  QCOMPARE(set.at(0).at(1).value<qsizetype>(), 6);
  QCOMPARE(set.at(1).at(0).value<qsizetype>(), 1);
  QCOMPARE(set.at(1).at(1).value<qsizetype>(), 4);
  QCOMPARE(line.SelectedText(), QStringLiteral("1"));
}

void LineEditTest::shouldMoveTextThroughTheClipboard_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<int>("selectionStart");  // -1: none, the cursor at the end
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("clipboardAfter");
  QTest::newRow("cut") << "cut"
                       << "" << 3 << 3 << "12  678"
                       << "345";
  // With nothing selected, a cut must leave both the text and the clipboard's "9" alone.
  QTest::newRow("cut without a selection") << "cut"
                                           << "9" << -1 << 0 << Words() << "9";
  QTest::newRow("copy") << "copy"
                        << "9" << 7 << 3 << Words() << "678";
  QTest::newRow("paste over a selection") << "paste"
                                          << "9" << 0 << 2 << "9 345 678"
                                          << "9";
  // Pasting from an empty clipboard still removes the selected "12"; only without a selection, as
  // in the next row, does it change nothing.
  QTest::newRow("paste nothing over a selection") << "paste"
                                                  << "" << 0 << 2 << " 345 678"
                                                  << "";
  QTest::newRow("paste nothing") << "paste"
                                 << "" << -1 << 0 << Words() << "";
}

void LineEditTest::shouldMoveTextThroughTheClipboard() {
  QFETCH(QString, command);
  QFETCH(QString, clipboard);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  LineControl line;
  line.SetText(Words());
  if (selectionStart >= 0) line.SetSelection(selectionStart, selectionLength);
  // The clipboard outlives a row, so each row sets its own content and does not see what the one
  // before left.
  SetClipboard(clipboard);
  if (command == u"cut") line.Cut();
  if (command == u"copy") line.Copy();
  if (command == u"paste") line.Paste();
  QTEST(line.Text(), "text");
  QTEST(QGuiApplication::clipboard()->text(), "clipboardAfter");
  // Copying keeps the selection; after a cut or a paste there is none, whether or not the row
  // began with one.
  QCOMPARE(line.HasSelection(), command == u"copy");
}

void LineEditTest::shouldMoveTheSelectionAsOneStep_data() {
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  // The target counts in the text before the move. Taking "345" out from 3 shifts what follows, so
  // 8 becomes 5, and "12  678" turns into "12  634578".
  QTest::newRow("forward") << 8 << "12  634578" << 5;
  QTest::newRow("back") << 1 << "13452  678" << 1;
  QTest::newRow("to the end") << 10 << "12  678345" << 7;
  // A target within the selection or at its end, as in the next row, leaves text and selection as
  // they are.
  QTest::newRow("onto itself") << 4 << Words() << 3;
  QTest::newRow("to its own end") << 6 << Words() << 3;
}

// "345" moved within Words(): selected where it lands, and one undo takes it back.
void LineEditTest::shouldMoveTheSelectionAsOneStep() {
  QFETCH(int, to);
  LineControl line;
  line.SetText(Words());
  line.SetSelection(3, 3);
  line.MoveSelectionTo(to);
  QTEST(line.Text(), "text");
  QCOMPARE(line.SelectedText(), QStringLiteral("345"));
  QTEST(int(line.SelectionFrom()), "selectionStart");
  // The selection is moved by a removal and an insertion, yet one undo must restore the text and
  // leave nothing more to undo. Where the text did not change, the same checks show that no step
  // is left over.
  line.Undo();
  QCOMPARE(line.Text(), Words());
  QVERIFY(!line.CanUndo());
}

}  // namespace pondrel

// Supplies main() with the application object that the clipboard needs. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(pondrel::LineEditTest)
#include "line_edit_test.moc"
