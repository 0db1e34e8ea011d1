// The line control alone, with no widget: edits, the history's merge rules,
// moves by characters and words, the clipboard, and surrogate pairs kept whole.

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <span>

#include "line_control.h"

namespace pondrel {
namespace {

using L = LineControl;

// The steps a test script names, as the box's keys run them.
struct Step {
  // Matched against the words of a script, and shown in the failure message of the surrogate pair
  // test.
  const char* name;
  // A plain function pointer, so the lambdas in the table may capture nothing. That is also what
  // lets the table be constexpr.
  void (*run)(L& line);
};

// clang-format off
constexpr Step Steps[] = {
  {"Left",           [](L& l) { l.MoveCursor(l.PreviousCharacter(l.Cursor()), false); }},
  {"Right",          [](L& l) { l.MoveCursor(l.NextCharacter(l.Cursor()), false); }},
  {"Shift+Left",     [](L& l) { l.MoveCursor(l.PreviousCharacter(l.Cursor()), true); }},
  {"Shift+Right",    [](L& l) { l.MoveCursor(l.NextCharacter(l.Cursor()), true); }},
  {"Ctrl+Left",      [](L& l) { l.MoveCursor(l.PreviousWord(l.Cursor()), false); }},
  {"Ctrl+Right",     [](L& l) { l.MoveCursor(l.NextWord(l.Cursor()), false); }},
  {"Home",           [](L& l) { l.MoveCursor(0, false); }},
  {"End",            [](L& l) { l.MoveCursor(l.Length(), false); }},
  {"Backspace",      [](L& l) { l.Backspace(); }},
  {"Delete",         [](L& l) { l.Delete(); }},
  {"Ctrl+Backspace", [](L& l) { l.DeleteStartOfWord(); }},
  {"Ctrl+Delete",    [](L& l) { l.DeleteEndOfWord(); }},
  {"Ctrl+K",         [](L& l) { l.DeleteEndOfLine(); }},
  {"SelectAll",      [](L& l) { l.SelectAll(); }},
  {"Clear",          [](L& l) { l.Clear(); }},
  {"Undo",           [](L& l) { l.Undo(); }},
  {"Redo",           [](L& l) { l.Redo(); }},
};
// clang-format on

// A named step, or else the text typed.
void Run(L& line, const QString& step) {
  // A misspelt name raises no error: "Crtl+K" is not in the table, so its six characters are typed
  // into the line.
  const std::span<const Step> steps = Steps;
  // The whole name must match, case included: "Home" moves the cursor, while "home" is typed.
  const auto found = std::ranges::find_if(steps, [&](const Step& s) { return step == QLatin1String(s.name); });
  if (found != steps.end())
    found->run(line);
  else
    line.Type(step);
}

// The steps share one line, so each starts from the text, cursor, selection and history that the
// step before it left.
void Run(L& line, const QStringList& steps) {
  for (const QString& step : steps) Run(line, step);
}

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");   // one code point, two units
const QString Accented = QString::fromUtf8("e\xCC\x81");       // e and a combining acute

// The words start at 0, 3 and 7, the blanks are at 2 and 6, and the length is 10. The positions in
// the tables below are counted in this text, so a change here breaks their rows.
QString Words() { return QStringLiteral("12 345 678"); }

// In "a" and an emoji, position 2 lies between the two halves, while 1 and 3 do not. The bounds
// are tested first, as at() may not be called outside the text; the start and the end split
// nothing.
bool Splits(const QString& text, qsizetype position) {
  return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
         text.at(position - 1).isHighSurrogate();
}

// Looks at both kinds of half, since an erase can leave either: the high one when the second unit
// is taken, the low one when the first is.
bool HasLoneHalf(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high half as the last unit is alone. Testing for the end first keeps at(i + 1) within the
    // text.
    if (text.at(i).isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate())) return true;
    if (text.at(i).isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate())) return true;
  }
  return false;
}

// An empty text clears the clipboard instead of storing an empty string there, so the rows that
// paste nothing start with no text on offer.
void SetClipboard(const QString& text) {
  if (text.isEmpty())
    QGuiApplication::clipboard()->clear();
  else
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row with a fresh LineControl.
class LineControlTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldEdit_data();
  void shouldEdit();
  void shouldMergeUndoSteps_data();
  void shouldMergeUndoSteps();
  void shouldStepByCharacters_data();
  void shouldStepByCharacters();
  void shouldStepByWords_data();
  void shouldStepByWords();
  void shouldNeverSplitASurrogatePair_data();
  void shouldNeverSplitASurrogatePair();
  void shouldTellWhatWasReplaced_data();
  void shouldTellWhatWasReplaced();
  void shouldNotCountSetTextAsAnEdit();
  void shouldTellWhereTheSelectionWas();
  void shouldMoveTextThroughTheClipboard_data();
  void shouldMoveTextThroughTheClipboard();
  void shouldMoveTheSelectionAsOneStep_data();
  void shouldMoveTheSelectionAsOneStep();
  void shouldSelectTheWordAt_data();
  void shouldSelectTheWordAt();
  void shouldShowInputMethodsOnlyNearTheCursor_data();
  void shouldShowInputMethodsOnlyNearTheCursor();
};

// The anchor and cursor columns are equal where no selection is left after the steps.
void LineControlTest::shouldEdit_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("cursor");
  QTest::newRow("typing") << QStringList{"12", ".5"} << "12.5" << 4 << 4;
  QTest::newRow("Backspace at the start") << QStringList{"12", "Home", "Backspace"} << "12" << 0 << 0;
  QTest::newRow("Delete at the end") << QStringList{"12", "Delete"} << "12" << 2 << 2;
  // The text is two units, the letter and its mark. Backspace takes one unit here, though a cursor
  // move passes over both at once.
  QTest::newRow("Backspace takes a combining mark alone") << QStringList{Accented, "Backspace"} << "e" << 1 << 1;
  QTest::newRow("Delete takes the whole character") << QStringList{Accented + "x", "Home", "Delete"} << "x" << 0 << 0;
  QTest::newRow("Ctrl+Delete to the next word") << QStringList{"12 345", "Home", "Ctrl+Delete"} << "345" << 0 << 0;
  // Left puts the cursor at 5, between "4" and "5". The erase runs back to the word's start at 3
  // and takes "34", so "5" stays.
  QTest::newRow("Ctrl+Backspace to the word's start") << QStringList{"12 345", "Left", "Ctrl+Backspace"} << "12 5" << 3
                                                       << 3;
  QTest::newRow("Ctrl+K to the end") << QStringList{"12 345", "Home", "Right", "Ctrl+K"} << "1" << 1 << 1;
  // With "5" selected, the erase stops at the selection. Without one it would have gone back to 3
  // and taken all of "345".
  QTest::newRow("a word erase takes only the selection")
      << QStringList{"12 345", "Shift+Left", "Ctrl+Backspace"} << "12 34" << 5 << 5;
  QTest::newRow("typing replaces the selection") << QStringList{"123", "Shift+Left", "Shift+Left", "9"} << "19" << 2
                                                 << 2;
  // The selection runs from 0 to 1 with the cursor at 1. Right steps on from the cursor to 2; it
  // does not just drop the selection and stay at 1.
  QTest::newRow("Right ends a selection a step on")
      << QStringList{"123", "Home", "Shift+Right", "Right"} << "123" << 2 << 2;
  QTest::newRow("Shift+Right over a surrogate pair")
      << QStringList{"a" + Emoji, "Home", "Right", "Shift+Right"} << "a" + Emoji << 1 << 3;
  QTest::newRow("Clear") << QStringList{"12", "Clear"} << "" << 0 << 0;
  QTest::newRow("Clear undone") << QStringList{"12", "Clear", "Undo"} << "12" << 2 << 2;
  // "x" goes in at 1 and leaves the cursor at 2, so "y" follows it there and the cursor ends at 3.
  QTest::newRow("typing near the start") << QStringList{"12345", "Home", "Right", "x", "y"} << "1xy2345" << 3 << 3;
}

void LineControlTest::shouldEdit() {
  QFETCH(QStringList, steps);
  LineControl line;
  Run(line, steps);
  QTEST(line.Text(), "text");
  // QTEST reads the column as the type of its first argument. The columns hold int, so positions
  // are cast to match them.
  QTEST(int(line.Anchor()), "anchor");
  QTEST(int(line.Cursor()), "cursor");
}

// Typing in a row makes one undo step, and so do Backspaces or Deletes in a row. A cursor move or
// a change of kind starts a new step. The first text typed is a step too, so it counts in the
// undos column.
void LineControlTest::shouldMergeUndoSteps_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("undone");  // after one undo
  QTest::addColumn<int>("undos");       // until there is nothing left to undo
  QTest::newRow("typing") << QStringList{"1", "2", "3"} << "" << 1;
  // The text becomes "132". The move to position 1 ended the first step, so one undo takes back
  // "3" alone and a second one takes "12".
  QTest::newRow("typing after a move") << QStringList{"1", "2", "Left", "3"} << "12" << 2;
  // The two Backspaces leave "1" and come back together as "123"; the second undo takes back the
  // typing.
  QTest::newRow("Backspaces") << QStringList{"123", "Backspace", "Backspace"} << "123" << 2;
  QTest::newRow("Backspaces after a move") << QStringList{"123", "Backspace", "Left", "Backspace"} << "12" << 3;
  QTest::newRow("Deletes") << QStringList{"123", "Home", "Delete", "Delete"} << "123" << 2;
  // The text goes from "123" to "13" to "1". Erasing back and erasing forward do not merge, so one
  // undo stops at "13".
  QTest::newRow("Backspace, then Delete") << QStringList{"123", "Left", "Backspace", "Delete"} << "13" << 3;
  QTest::newRow("typing, then Backspace") << QStringList{"12", "Backspace"} << "12" << 2;
  // Replacing the selection and typing on after it are one step: a single undo turns "34" into
  // "12", with no stop at "3".
  QTest::newRow("typing over a selection") << QStringList{"12", "SelectAll", "3", "4"} << "12" << 2;
  // Unlike single Backspaces, word erases stay apart: the text goes to "12 345 " and then "12 ",
  // and one undo brings back only the last word taken.
  QTest::newRow("word erases") << QStringList{"12 345 678", "Ctrl+Backspace", "Ctrl+Backspace"} << "12 345 " << 3;
  // Typing "2" drops the undone "1" from the history, so one undo empties it and a redo brings
  // back "2".
  QTest::newRow("typing after an undo") << QStringList{"1", "Undo", "2"} << "" << 1;
}

// One undo takes back one step; the steps redo to the same text.
void LineControlTest::shouldMergeUndoSteps() {
  QFETCH(QStringList, steps);
  QFETCH(int, undos);
  LineControl line;
  Run(line, steps);
  const QString done = line.Text();
  line.Undo();
  QTEST(line.Text(), "undone");
  // Starts at 1 for the undo made above. The limit ends the loop if CanUndo() stays true; the
  // count is then 100, which no row expects, so the test fails instead of hanging.
  int count = 1;
  for (; line.CanUndo() && count < 100; ++count) line.Undo();
  QCOMPARE(count, undos);
  // The line began empty and its text came from typing alone, so undoing everything must lead back
  // to no text.
  QCOMPARE(line.Text(), QString());
  while (line.CanRedo()) line.Redo();
  QCOMPARE(line.Text(), done);
}

// At either end of the text a step stays where it is: previous from 0 is 0, and next from the end
// is the end.
void LineControlTest::shouldStepByCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("next");
  QTest::addColumn<int>("previous");
  QTest::newRow("at the start") << "12" << 0 << 1 << 0;
  QTest::newRow("at the end") << "12" << 2 << 2 << 1;
  QTest::newRow("before a surrogate pair") << "a" + Emoji + "b" << 1 << 3 << 0;
  QTest::newRow("after a surrogate pair") << "a" + Emoji + "b" << 3 << 4 << 1;
  QTest::newRow("before a combining mark's base") << Accented + "x" << 0 << 2 << 0;
  // Moving back from 2 passes the mark and its base together and lands on 0, never on 1 between
  // them.
  QTest::newRow("after a combined character") << Accented + "x" << 2 << 3 << 0;
}

void LineControlTest::shouldStepByCharacters() {
  QFETCH(QString, text);
  QFETCH(int, position);
  LineControl line;
  line.SetText(text);
  QTEST(int(line.NextCharacter(position)), "next");
  QTEST(int(line.PreviousCharacter(position)), "previous");
}

void LineControlTest::shouldStepByWords_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("next");      // the next word's start, or the end
  QTest::addColumn<int>("previous");  // the start of this word or the one before
  QTest::newRow("at the start") << Words() << 0 << 3 << 0;
  // Already at the start of "345", going back leads to the word before, at 0. From 5, within the
  // word, it leads to 3.
  QTest::newRow("at a word's start") << Words() << 3 << 7 << 0;
  QTest::newRow("within a word") << Words() << 5 << 7 << 3;
  QTest::newRow("on a blank") << Words() << 6 << 7 << 3;
  QTest::newRow("at the end") << Words() << 10 << 10 << 7;
  // The base letter is at 3, its mark at 4, the blank at 5 and "au" at 6. The mark must not end
  // the word, or the move would stop before 6.
  QTest::newRow("a combined character in the word") << "caf" + Accented + " au" << 0 << 6 << 0;
  QTest::newRow("back over a combined character") << "caf" + Accented + " au" << 6 << 8 << 0;
}

void LineControlTest::shouldStepByWords() {
  QFETCH(QString, text);
  QFETCH(int, position);
  LineControl line;
  line.SetText(text);
  QTEST(int(line.NextWord(position)), "next");
  QTEST(int(line.PreviousWord(position)), "previous");
}

void LineControlTest::shouldNeverSplitASurrogatePair_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("pairs between letters") << "a" + Emoji + "b" + Emoji;
  QTest::newRow("pairs alone") << Emoji + Emoji;
  QTest::newRow("pairs between blanks") << "x" + Emoji + " " + Emoji + "y";
  QTest::newRow("pairs and digits") << "12" + Emoji + "345" + Emoji + " 6";
}

// Every move and erase, from every place a cursor may stand.
void LineControlTest::shouldNeverSplitASurrogatePair() {
  QFETCH(QString, text);
  for (qsizetype position = 0; position <= text.size(); ++position) {
    // A cursor never stands between the halves of a pair, so such a start would test a state the
    // moves do not lead to.
    if (Splits(text, position)) continue;
    for (const Step& step : Steps) {
      // A new line for each step keeps one step's edits out of the next. Its history is empty
      // after SetText(), so Undo and Redo must leave the text as it is here.
      LineControl line;
      line.SetText(text);
      line.SetCursorPosition(position);
      step.run(line);
      const QString where = QStringLiteral("%1 from %2").arg(QLatin1String(step.name)).arg(position);
      QVERIFY2(!HasLoneHalf(line.Text()), qPrintable(where));
      // The anchor is checked apart from the cursor, as a Shift move leaves the two at different
      // places.
      QVERIFY2(!Splits(line.Text(), line.Cursor()), qPrintable(where));
      QVERIFY2(!Splits(line.Text(), line.Anchor()), qPrintable(where));
    }
  }
}

// The old anchor and cursor are those from just before the last replacement, not from before the
// whole script.
void LineControlTest::shouldTellWhatWasReplaced_data() {
  QTest::addColumn<QStringList>("steps");  // on "12 345", the cursor at its end
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("removed");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<int>("oldAnchor");
  QTest::addColumn<int>("oldCursor");
  QTest::addColumn<int>("edits");
  QTest::newRow("typing") << QStringList{"9"} << 6 << "" << "9" << 6 << 6 << 1;
  // The cursor goes from 6 to 4 while the anchor stays at 6, so the selection is told as made,
  // backwards, and the position is its lower end.
  QTest::newRow("Backspace over a selection")
      << QStringList{"Shift+Left", "Shift+Left", "Backspace"} << 4 << "45" << "" << 6 << 4 << 1;
  QTest::newRow("typing over a selection") << QStringList{"Home", "Shift+Right", "7"} << 0 << "1" << "7" << 0 << 1 << 1;
  // An undo is told as the reverse replacement: the "9" at 6 is removed, with the cursor still at
  // 7 behind it. It counts as an edit of its own, which makes two.
  QTest::newRow("undo") << QStringList{"9", "Undo"} << 6 << "9" << "" << 7 << 7 << 2;
  QTest::newRow("redo") << QStringList{"9", "Undo", "Redo"} << 6 << "" << "9" << 6 << 6 << 3;
  QTest::newRow("Ctrl+K from the start") << QStringList{"Home", "Ctrl+K"} << 0 << "12 345" << "" << 0 << 0 << 1;
}

// The last replacement told, and how many of the steps were edits.
void LineControlTest::shouldTellWhatWasReplaced() {
  QFETCH(QStringList, steps);
  LineControl line;
  // Set before the spies are attached, so that this replacement is not among those recorded.
  line.SetText(QStringLiteral("12 345"));
  QSignalSpy replaced(&line, &LineControl::textReplaced);
  QSignalSpy edited(&line, &LineControl::textEdited);
  Run(line, steps);
  // last() may not be called on an empty list, so a script that told nothing has to fail here.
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
void LineControlTest::shouldNotCountSetTextAsAnEdit() {
  LineControl line;
  QSignalSpy replaced(&line, &LineControl::textReplaced);
  QSignalSpy edited(&line, &LineControl::textEdited);
  line.SetText(QStringLiteral("12"));
  QCOMPARE(replaced.size(), 1);
  QCOMPARE(edited.size(), 0);
  QCOMPARE(line.Cursor(), 2);
  // A text set by the program cannot be undone. Other tests rely on this when they undo until
  // CanUndo() is false and expect the text they set.
  QVERIFY(!line.CanUndo());
}

// The signal carries the anchor and cursor from before the change, so each call is checked against
// the state that the one before it left.
void LineControlTest::shouldTellWhereTheSelectionWas() {
  LineControl line;
  line.SetText(QStringLiteral("12 345"));
  QSignalSpy set(&line, &LineControl::selectionSet);
  QSignalSpy replaced(&line, &LineControl::textReplaced);
  // The arguments are a start and a length: the anchor goes to 1 and the cursor to 4. The move
  // that follows keeps the anchor and takes the cursor to 0, which selects "1".
  line.SetSelection(1, 3);
  line.MoveCursor(0, true);
  QCOMPARE(replaced.size(), 0);
  QCOMPARE(set.size(), 2);
  QCOMPARE(set.at(0).at(0).value<qsizetype>(), 6);
  QCOMPARE(set.at(0).at(1).value<qsizetype>(), 6);
  QCOMPARE(set.at(1).at(0).value<qsizetype>(), 1);
  QCOMPARE(set.at(1).at(1).value<qsizetype>(), 4);
  QCOMPARE(line.SelectedText(), QStringLiteral("1"));
}

void LineControlTest::shouldMoveTextThroughTheClipboard_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<int>("selectionStart");  // -1: none, the cursor at the end
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("clipboardAfter");
  QTest::newRow("cut") << "cut" << "" << 3 << 3 << "12  678" << "345";
  // With nothing selected, a cut must leave the clipboard alone and not overwrite "9" with an
  // empty text.
  QTest::newRow("cut without a selection") << "cut" << "9" << -1 << 0 << Words() << "9";
  QTest::newRow("copy") << "copy" << "9" << 7 << 3 << Words() << "678";
  QTest::newRow("paste over a selection") << "paste" << "9" << 0 << 2 << "9 345 678" << "9";
  // The selection is removed even though there is nothing to put in its place.
  QTest::newRow("paste nothing over a selection") << "paste" << "" << 0 << 2 << " 345 678" << "";
  QTest::newRow("paste nothing") << "paste" << "" << -1 << 0 << Words() << "";
}

void LineControlTest::shouldMoveTextThroughTheClipboard() {
  QFETCH(QString, command);
  QFETCH(QString, clipboard);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  LineControl line;
  line.SetText(Words());
  if (selectionStart >= 0) line.SetSelection(selectionStart, selectionLength);
  // The clipboard outlives the line and is shared by all rows, so each row sets its own start;
  // otherwise it would find what the row before left.
  SetClipboard(clipboard);
  if (command == u"cut") line.Cut();
  if (command == u"copy") line.Copy();
  if (command == u"paste") line.Paste();
  QTEST(line.Text(), "text");
  QTEST(QGuiApplication::clipboard()->text(), "clipboardAfter");
  // A cut and a paste use up the selection, while a copy keeps it.
  QCOMPARE(line.HasSelection(), command == u"copy");
}

// The target is counted in the text before the move. When it lies behind the selection, the
// landing place is lower by the three units taken out.
void LineControlTest::shouldMoveTheSelectionAsOneStep_data() {
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  // Without "345" the text is "12  678", and the target 8 becomes 8 - 3 = 5, between "6" and "7".
  QTest::newRow("forward") << 8 << "12  634578" << 5;
  QTest::newRow("back") << 1 << "13452  678" << 1;
  QTest::newRow("to the end") << 10 << "12  678345" << 7;
  QTest::newRow("onto itself") << 4 << Words() << 3;
  QTest::newRow("to its own end") << 6 << Words() << 3;
}

// "345" moved within Words(): selected where it lands, and one undo takes it back.
void LineControlTest::shouldMoveTheSelectionAsOneStep() {
  QFETCH(int, to);
  LineControl line;
  line.SetText(Words());
  line.SetSelection(3, 3);
  line.MoveSelectionTo(to);
  QTEST(line.Text(), "text");
  QCOMPARE(line.SelectedText(), QStringLiteral("345"));
  QTEST(int(line.SelectionFrom()), "selectionStart");
  line.Undo();
  QCOMPARE(line.Text(), Words());
  // If the move were kept as a removal and an insertion, one undo would leave a step behind and
  // this would fail.
  QVERIFY(!line.CanUndo());
}

void LineControlTest::shouldSelectTheWordAt_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("selected");
  QTest::newRow("at the start") << 0 << "12";
  // On the blank at 2 the word that ends there is taken, not the blank and not the word after it.
  QTest::newRow("before a blank") << 2 << "12";
  QTest::newRow("at a word's start") << 3 << "345";
  QTest::newRow("within a word") << 4 << "345";
  QTest::newRow("at the end") << 10 << "678";
}

void LineControlTest::shouldSelectTheWordAt() {
  QFETCH(int, position);
  LineControl line;
  line.SetText(Words());
  line.SelectWordAt(position);
  QTEST(line.SelectedText(), "selected");
}

void LineControlTest::shouldShowInputMethodsOnlyNearTheCursor_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("end");
  const QString digits(5000, u'7');
  QTest::newRow("short") << Words() << 4 << 0 << 10;
  // 3000 - 1024 = 1976 and 3000 + 1024 = 4024, both well within the 5,000 digits.
  QTest::newRow("long, in the middle") << digits << 3000 << 1976 << 4024;
  // 2000 - 1024 = 976 falls between the halves at 975 and 976, so the start moves back to 975.
  QTest::newRow("a pair at the start of the reach") << QString(975, u'7') + Emoji + digits << 2000 << 975 << 3024;
  // 976 + 1024 = 2000 falls between the halves at 1999 and 2000, so the end moves on to 2001. The
  // start would be below zero and is held at 0.
  QTest::newRow("a pair at the end of the reach") << QString(1999, u'7') + Emoji + digits << 976 << 0 << 2001;
}

// 1,024 units on either side, widened so that no surrogate pair is cut.
void LineControlTest::shouldShowInputMethodsOnlyNearTheCursor() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  LineControl line;
  line.SetText(text);
  line.SetCursorPosition(cursor);
  QTEST(int(line.SurroundingStart()), "start");
  QTEST(int(line.SurroundingEnd()), "end");
}

}  // namespace pondrel

// The main function made here also creates the application object, which the clipboard tests need.
QTEST_MAIN(pondrel::LineControlTest)
#include "line_control_test.moc"
