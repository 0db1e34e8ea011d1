/*
 * Builds two lists of scripted input for a text box: keys, typed and pasted text, clicks, drags,
 * compositions and focus changes, in fixed situations with a name each. Small helpers make single
 * steps, steps in order make a script, and a script with its name and flags makes a case, to which
 * Excused and Passes may add reasons that speak of the box beside a line edit. Nothing here runs a
 * step; the caller gets the finished vectors. The shared keys and texts are objects at namespace
 * scope, so both list functions must be called after this file's static initialization, not from
 * another file's static initializer.
 */
#include "named_cases.h"

namespace pondrel::test {
namespace {

using K = Step::Kind;

// Takes a QKeyCombination so that a bare Qt::Key and a modifier joined to a key both convert
// without a cast. A plain int does not convert, which keeps a stray number from passing as a key.
Step Key(QKeyCombination key) { return Step::Press(key); }
// Text of several characters stays one step, so splitting it changes the script: the case that
// undoes typed words sends "1", " " and "2" as three steps, while the Ctrl+Backspace case sends "1
// +" as one.
Step Type(const QString& text) { return Step::Typed(text); }
// Puts a whole text in place as a single step. Cases that must start from a given caret follow it
// with Home, End or a SetCursor step; those that go straight on to Ctrl+Left or Ctrl+Backspace
// start from wherever this step leaves the caret.
Step SetText(const QString& text) { return Step::With(K::SetText, text); }
// The text may hold what a single line cannot show: one case pastes "1\n2", "3\r\n4" and a string
// of three units with a NUL in the middle. QString counts its length, so the NUL does not end it.
// Paste({}) passes a null QString, which stands for the empty clipboard.
Step Paste(const QString& text) { return Step::With(K::Paste, text); }

// Gives the moves that follow a known start. On "12 345" it puts the caret before the 1, so that a
// forward Delete or Shift+Right has characters ahead of it.
const Step Home = Key(Qt::Key_Home);
// Besides moving, it drops a selection. In the Ctrl+Insert case it stands between the copy and
// Shift+Insert, so the paste adds to "12 345" at its end; without it the paste would put the same
// text over the selection and the text would look untouched.
const Step End = Key(Qt::Key_End);
// Used to bring the caret inside a text as well as to test the key itself: after "9.+" is typed,
// one press leaves the caret at 2, between the point and the plus, before the clear that follows.
const Step Left = Key(Qt::Key_Left);
// Can matter even where it has nowhere to go. After Ctrl+A and a typed 9 the caret is already at
// the end, yet a case presses Right before typing 8, to put a cursor key between the two pieces of
// typing.
const Step Right = Key(Qt::Key_Right);
// A step equal to Key(Qt::CTRL | Qt::Key_Left), which one case further down writes out in full.
// The selecting form with Shift has no name here and is spelled where it is needed.
const Step CtrlLeft = Key(Qt::CTRL | Qt::Key_Left);
// Where this stops depends on how the text is cut into words, so the cases press it several times
// in a row, or after a cursor set at a chosen place, rather than count on one stop.
const Step CtrlRight = Key(Qt::CTRL | Qt::Key_Right);
// Acts on what stands before the caret, or on the selection when there is one. The CJK case needs
// two presses: in "5 中文 6" the first meets the 6 at the end, and the second is the one that
// reaches the Chinese word.
const Step CtrlBackspace = Key(Qt::CTRL | Qt::Key_Backspace);
// One press takes back one undo group, not one character, so the number of presses is part of what
// a case tests. Typing 12, then Left, then 3 gives "132", and that case presses it twice because
// the Left stands between two runs of typing.
const Step Undo = Key(Qt::CTRL | Qt::Key_Z);
// Differs from Undo by the Shift alone. It follows an Undo in most scripts that use it, but one
// case sends it after typing "-" with nothing undone, to see whether an idle redo parts that
// typing from the next.
const Step Redo = Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
// Makes the next edit a replacement: on "12 345", a typed 9 then leaves one character in place of
// six. It is also used as a plain cursor command, to see what becomes of a composition still in
// progress.
const Step SelectAll = Key(Qt::CTRL | Qt::Key_A);

// "12 345", the same with a word of its own, and a number in the program's notations.
const QString Words = QStringLiteral("12 345");

// Sets one special character between two digits, so that what happens to it can be told from the
// text: "12" if the box drops it, and a character between the 1 and the 2 if the box keeps it.
Script Typing(const QString& character) {
  // Three steps instead of one text of three characters, so the character arrives by itself with
  // the caret after the 1. The last digit then shows where the caret went afterwards.
  return {Type(QStringLiteral("1")), Type(character), Type(QStringLiteral("2"))};
}

// Walks a text by words from each end. It suits short texts such as "1.5E+3" and "1,000.5 kg"; in
// a text with more than four word stops the four presses each way leave a part in the middle or at
// the far end unvisited.
Script WordMoves(const QString& text) {
  // End comes between the two walks so that the way back starts at a fixed place, however far the
  // four moves to the right went. Presses left over at an edge are part of the test, as they must
  // leave the caret there.
  return {SetText(text), Home,     CtrlRight, CtrlRight, CtrlRight, CtrlRight,
          End,           CtrlLeft, CtrlLeft,  CtrlLeft,  CtrlLeft};
}

// Tries the arrow keys in right-to-left and mixed text, where the way a key points and the order
// of the characters may disagree. It therefore assumes nothing about which of the two an arrow
// follows.
Script VisualMoves(const QString& text) {
  // Two Rights and one Left tell the two ways apart: if Right leads into the text, the caret ends
  // one character in after going two; if Right runs against the edge at Home, both presses do
  // nothing and the Left makes the first move. End then sets the caret anew, and Shift+Home leaves
  // a selection that starts one move from that edge.
  return {SetText(text), Home, Right, Right, Left, End, Left, Key(Qt::SHIFT | Qt::Key_Home)};
}

// Joins whole copies of piece until the text has at least size UTF-16 units, so the result can be
// longer than asked but never ends inside a piece or between the halves of a pair. A size of zero
// or less gives an empty text. The piece must not be empty when size is positive, as the loop ends
// by the text growing.
QString Repeated(const QString& piece, qsizetype size) {
  QString text;
  // The last copy can pass size by at most one unit less than a piece, so this room is enough for
  // the whole loop and no append has to move the text. For five units and 1,048,576 it reserves
  // 1,048,581 and uses 1,048,580.
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  // The length is now the first multiple of the piece's length that reaches size: 1,200 with a
  // piece of five gives 240 copies and exactly 1,200 units.
  return text;
}

// Given to Passes by cases whose script has an Undo step. Not every such script takes it: the one
// that undoes a clear with the cursor inside the text has a reason of its own under Excused
// instead.
const QString UndoUntold = QStringLiteral("a line edit's undo told as no change of the text");
// For scripts that make a selection first and then send the focus away, so there is something for
// the two to differ on meanwhile. The script that leaves and enters an empty box does not take it.
const QString Unfocused = QStringLiteral("the box's caret and selection without the focus");
// Goes with texts past that length: all the cases of MegabyteCases, and in NamedCases the Hebrew
// text of 1,200 units that grows to 1,203 by typing.
const QString LongView = QStringLiteral("the view of a text longer than 1,024 characters");
// Concerns characters outside the first 65,536 code points, which QString holds as a surrogate
// pair. U+1F44D is the units D83D and DC4D, so one Backspace removes two units, and the change can
// be told as one or as two.
const QString Halves = QStringLiteral("a line edit's character of two units told as two halves");
// Concerns several code points that show as one character. The keycap is a digit and a combining
// mark, two units; the joined pair of emoji is two units, a joiner and two more, five in all, and
// one Delete at the start faces the whole of it.
const QString UnitByUnit = QStringLiteral("a line edit's cluster deleted told unit by unit");
// Both cases that take it bring the focus back with a position of 0. The cases that bring it back
// with 1 do not take it, so a new focus case should be checked against that number.
const QString FocusFirst = QStringLiteral("the box's selection told after the keyboard's focus");

// Eight units divide the size evenly, so this is exactly 131,072 copies and 1,048,576 units, with
// a blank as the last one. Words start at each multiple of 8, which puts the cursor positions 64,
// 65,536 and 524,288 used below each at the start of a word. The text is built anew on each call.
QString Megabyte() { return Repeated(QStringLiteral("1234567 "), 1 << 20); }

}  // namespace

// Fields are given by position: a name, a script and up to two flags, so a case that needs the
// second flag must write the first as well. A bare braced list has no methods, so cases with
// Excused or Passes spell out NamedCase, and the calls can be chained. Positions count UTF-16
// units from 0: in "1,000.5 kg" the double click at 3 falls on the second zero after the comma. A
// selection is a start and a length, and a negative length runs backward: 2, -2 covers the first
// two characters with the cursor before them.
std::vector<NamedCase> NamedCases() {
  // clang-format off
  return {
    {"typing ZWNJ",               Typing(QStringLiteral("\u200C"))},
    {"typing ZWJ",                Typing(QStringLiteral("\u200D"))},
    {"typing LRM",                Typing(QStringLiteral("\u200E"))},
    {"typing RLM",                Typing(QStringLiteral("\u200F"))},
    {"typing ZWSP",               Typing(QStringLiteral("\u200B"))},
    {"typing a private-use character", Typing(QStringLiteral("\uE000"))},
    {"Ctrl+Backspace after 1 +",  {Type(QStringLiteral("1 +")), CtrlBackspace}},
    {"Ctrl+Backspace after an emoji with a skin tone", {Type(QStringLiteral("12 👍🏽")), CtrlBackspace}},
    {"Ctrl+Backspace after CJK",  {Type(QStringLiteral("5 中文 6")), CtrlBackspace, CtrlBackspace}},
    {"word moves through 1.5E+3", WordMoves(QStringLiteral("1.5E+3"))},
    {"word moves through 1,000.5 kg", WordMoves(QStringLiteral("1,000.5 kg"))},
    {"double click on 000 in 1,000.5 kg", {SetText(QStringLiteral("1,000.5 kg")), Step::At(K::DoubleClick, 3)}},
    {"triple click selects all",  {SetText(Words), Step::At(K::TripleClick, 1)}},
    {"a triple click sets the primary selection", {SetText(Words), Step::At(K::TripleClick, 1)}, false, true},
    {"Ctrl+A sets the primary selection", {SetText(Words), SelectAll}, false, true},
    {"Shift+arrows set the primary selection", {SetText(Words), Home, Key(Qt::SHIFT | Qt::Key_Right),
                                                Key(Qt::SHIFT | Qt::Key_Right)}, false, true},
    {"Shift+End sets the primary selection", {SetText(Words), Home, Key(Qt::SHIFT | Qt::Key_End)}, false, true},
    {"a double click sets the primary selection", {SetText(Words), Step::At(K::DoubleClick, 4)}, false, true},
    {"a drag sets the primary selection", {SetText(Words), Step::At(K::Drag, 1, 4)}, false, true},
    {"a middle click pastes the primary selection", {SetText(Words), Step::At(K::Drag, 0, 2),
                                                     Step::At(K::MiddleClick, 6)}, false, true},
    NamedCase{"undo brings back a selected text", {SetText(Words), Step::At(K::SetSelection, 3, 3),
                                          Key(Qt::Key_Delete), Undo}}.Passes(UndoUntold),
    NamedCase{"undo after typing over a selection", {SetText(Words), SelectAll, Type(QStringLiteral("9")), Undo}}.Passes(UndoUntold),
    NamedCase{"undo of typing after a cursor move", {Type(QStringLiteral("12")), Left, Type(QStringLiteral("3")), Undo, Undo}}.Passes(UndoUntold),
    NamedCase{"undo of typing then Backspace", {Type(QStringLiteral("123")), Key(Qt::Key_Backspace), Undo, Redo}}.Passes(UndoUntold),
    NamedCase{"undo of typing words",      {Type(QStringLiteral("1")), Type(QStringLiteral(" ")), Type(QStringLiteral("2")), Undo}}.Passes(UndoUntold),
    {"a composition started over a selection", {SetText(Words), SelectAll,
                                                Step::With(K::Preedit, QStringLiteral("ka"))}},
    {"a composition committed over a selection", {SetText(Words), Step::At(K::SetSelection, 0, 2),
                                                  Step::With(K::Preedit, QStringLiteral("ka")),
                                                  Step::With(K::Commit, QStringLiteral("か"))}},
    {"setText during a composition", {Step::With(K::Preedit, QStringLiteral("kana")), SetText(QStringLiteral("5"))}, true},
    {"a drop from another program", {SetText(Words), Step::With(K::Drop, QStringLiteral("99"), 3)}},
    {"a drop over a selection",   {SetText(Words), SelectAll, Step::With(K::Drop, QStringLiteral("99"), 3)}},
    {"Ctrl+K copies what it deletes", {SetText(Words), Home, Right, Key(Qt::CTRL | Qt::Key_K)}, false, true},
    {"Ctrl+X copies what it cuts", {SetText(Words), SelectAll, Key(Qt::CTRL | Qt::Key_X)}},
    {"Shift+Delete cuts", {SetText(Words), SelectAll, Key(Qt::SHIFT | Qt::Key_Delete)}},
    {"Ctrl+Insert copies and Shift+Insert pastes", {SetText(Words), SelectAll, Key(Qt::CTRL | Qt::Key_Insert),
                                                             End, Key(Qt::SHIFT | Qt::Key_Insert)}},
    {"Hebrew moves and alignment", VisualMoves(QStringLiteral("שלום")), true},
    {"Hebrew with digits",        VisualMoves(QStringLiteral("שלום 12")), true},
    {"Arabic with digits",        VisualMoves(QStringLiteral("مرحبا 123")), true},
    {"Hebrew typed",              {Type(QStringLiteral("שלום"))}, true},
    {"a paste with line breaks and a NUL", {Paste(QStringLiteral("1\n2")), Paste(QStringLiteral("3\r\n4")),
                                            Paste(QStringLiteral("5") + QChar(0) + QStringLiteral("6"))}},
    {"an empty clipboard pasted over a selection", {SetText(Words), SelectAll, Paste({})}},
    {"a click inside a composition", {Step::With(K::Preedit, QStringLiteral("kana")), Step::At(K::Click, 3)}},
    NamedCase{"a drop during a composition", {Step::With(K::Preedit, QStringLiteral("-")),
                                              Step::With(K::Drop, QStringLiteral("5"), 1)}}
        .Excused(QStringLiteral("a press or a drop while a composition is shown")),
    {"Ctrl+Home and Ctrl+End are not a line edit's", {SetText(Words), Left, Key(Qt::CTRL | Qt::Key_Home),
                                                      Key(Qt::CTRL | Qt::SHIFT | Qt::Key_End)}},
    NamedCase{"a middle click places the cursor", {SetText(Words), Step::At(K::MiddleClick, 2)}},
    {"a click on the selection lets go of it", {Paste(QStringLiteral("١٢\nم")), Step::At(K::DoubleClick, 1),
                                                 Step::At(K::Click, 2)}},
    {"a click at the first edge of a right-to-left selection", {Paste(QStringLiteral("م")), SelectAll,
                                                                Step::At(K::Click, 0)}},
    {"a drop inside a right-to-left composition", {Paste(QStringLiteral("א")), Step::With(K::Preedit, QStringLiteral("ש")),
                                                   Step::With(K::Drop, QStringLiteral("ב"), 1)}},
    NamedCase{"a drag from a composition to past the text's end", {SetText(QStringLiteral("12 שלום")), Step::At(K::SetCursor, 4),
                                                                   Step::With(K::Preedit, QStringLiteral("3.5שלום١٢")),
                                                                   Step::At(K::Drag, 4, 15)}}
        .Excused(QStringLiteral("a press or a drop while a composition is shown")),
    {"a click after a composition", {SetText(Words), Step::At(K::SetCursor, 1), Step::With(K::Preedit, QStringLiteral("ab")),
                                     Step::At(K::Click, 1)}},
    {"a composition ends when the cursor moves", {Step::With(K::Preedit, QStringLiteral("kana")), SelectAll}},
    NamedCase{"a clear during a composition after the text", {Paste(QStringLiteral("😀")), Step::With(K::Preedit, QStringLiteral("😀")),
                                                               Step::At(K::Clear, 0)}, true}
        .Excused(QStringLiteral("a line edit's composition left where it started")),
    NamedCase{"a paste during a composition", {Type(QStringLiteral("ب")), Step::With(K::Preedit, QStringLiteral("\u200B")),
                                               Paste(QStringLiteral("1"))}, true}
        .Excused(QStringLiteral("a line edit's composition left where it started")),
    NamedCase{"an Arabic letter composed after one", {Type(QStringLiteral("ب")), Step::With(K::Preedit, QStringLiteral("م"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    // Laid out once, Hebrew before an emoji leaves a taller face to answer for a NUL after Hebrew.
    NamedCase{"a NUL pasted after Hebrew", {SetText(QStringLiteral("2.5שלום👍🏽")), SetText(QStringLiteral("ש")),
                                            Paste(QString(QChar(0)))}, true}
        .Excused(QStringLiteral("a line edit's line a pixel apart beside a NUL")),
    NamedCase{"a mark composed after an RLM, before digits and a joined emoji",
     {Step::With(K::Insert, QStringLiteral("2.5\U0001F468\u200D\U0001F469\u200D\U0001F467\u200F\u200C")), CtrlRight,
      Type(QStringLiteral("\u200F")), Step::With(K::Preedit, QStringLiteral("e\u0301"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a mark composed before a Latin letter between Hebrew ones",
              {SetText(QStringLiteral("\u05D0x\u05D1")), Step::At(K::SetCursor, 1),
               Step::With(K::Preedit, QStringLiteral("e\u0301"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a mark composed inside a composition before a Latin letter",
              {SetText(QStringLiteral("\u05D0x\u05D1")), Step::At(K::SetCursor, 1),
               Step::With(K::Preedit, QStringLiteral("e\u0301H"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"Arabic-Indic digits composed after a lone mark",
              {Type(QStringLiteral("\u064E")), Step::With(K::Preedit, QStringLiteral(" \u0661\u0662\u064E"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"Arabic-Indic digits and a blank composed after a lone mark",
              {Type(QStringLiteral("\u064E")), Step::With(K::Preedit, QStringLiteral(" \u0661\u0662"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a mark composed before a blank and an Arabic-Indic digit",
              {Type(QStringLiteral(" \u0661")), Step::At(K::Click, 0), Step::With(K::Preedit, QStringLiteral("\u064E"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a mark composed after an Arabic letter", {Type(QStringLiteral("\u0628")), Step::With(K::Preedit, QStringLiteral("\u064E"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a mark composed before a digit after an RLM",
              {SetText(QStringLiteral("\u200F5\u200F")), Step::At(K::SetCursor, 1),
               Step::With(K::Preedit, QStringLiteral("e\u0301"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a mark composed inside a composition before a digit",
              {SetText(QStringLiteral("2.\u200F5\U0001F468\u200D\U0001F469\u200D\U0001F467\u200F\u200C")),
               Step::At(K::SetCursor, 3), Step::With(K::Preedit, QStringLiteral("e\u0301\uE000&H"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a composition after a pasted mark, on a line an RLM makes right to left",
              {Type(QStringLiteral("\u200F1 &H")), Type(QStringLiteral("\u200B")), Step::At(K::SetSelection, 3, 1),
               Paste(QStringLiteral("e\u0301")), Step::With(K::Preedit, QStringLiteral("&"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"Hebrew and a flag composed over a word before a joiner",
              {Type(QStringLiteral("E+3")), Type(QStringLiteral("\u200D")), Step::At(K::DoubleClick, 0),
               Step::With(K::Preedit, QStringLiteral("\u05E9\u05DC\u05D5\u05DD\U0001F1EB\U0001F1F7"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a skin tone, Arabic digits and a flag composed before Arabic digits",
              {Type(QStringLiteral("\u0661\u0662\u200F")), Step::At(K::Drag, 0, 0),
               Step::With(K::Preedit, QStringLiteral("\U0001F44D\U0001F3FD\u200F\u0661\u0662\U0001F1EB\U0001F1F7"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a composition after a drag over one of no width",
              {Paste(QStringLiteral("\t")), Step::With(K::Preedit, QStringLiteral("\u200C\u200B\u200D")), Step::At(K::Drag, 4, 1),
               Step::With(K::Preedit, QStringLiteral("\u200B\u200B "))}}
        .Excused(QStringLiteral("a press or a drop while a composition is shown")),
    NamedCase{"an Arabic composition with a mark at the end of a line wider than the box",
              {Type(QStringLiteral("\u0628\u0645\u0631\u062D\u0628\u0627\u0628\u0645\u0631\u062D\u0628\u0627")), Type(QStringLiteral("\u064E\u0661\u0662 \u0628")),
               Type(QStringLiteral("  \u0645\u0631\u062D\u0628\u0627\u064E")), Paste(QStringLiteral("\u0645\u0631\u062D\u0628\u0627  ")),
               Type(QStringLiteral("\u0645\u0631\u062D\u0628\u0627\u0628\u0645\u0631\u062D\u0628\u0627\u0628")),
               Step::With(K::Preedit, QStringLiteral("\u0645\u0631\u062D\u0628\u0627\u064E\u0628\u0645\u0631\u062D\u0628\u0627"))}, true}
        .Excused(QStringLiteral("the box's underline of a composition sent without formats")),
    NamedCase{"a click after a redo that empties the text",
              {Type(QStringLiteral(",")), Key(Qt::SHIFT | Qt::Key_Left), Key(Qt::Key_Backspace), Undo, Redo,
               Step::At(K::Click, 0)}}
        .Excused(QStringLiteral("a line edit's selection from before the start of its text"))
        .Passes(UndoUntold),
    {"a right-to-left composition in an empty box", {Step::With(K::Preedit, QStringLiteral(" ١٢ب"))}, true},
    {"a right-to-left composition after neutral text", {Type(QStringLiteral("1 ")), Step::With(K::Preedit, QStringLiteral("שלום"))}, true},
    {"a composition stays through a deselect", {Step::With(K::Preedit, QStringLiteral("a")), Step::At(K::Deselect, 0)}, true},
    {"a composition stays as the focus leaves", {Step::With(K::Preedit, QStringLiteral("。")), Step::At(K::FocusAway, 0)}, true},
    {"a composition stays through a clear", {Step::With(K::Preedit, QStringLiteral("1")), Step::At(K::Clear, 0)}, true},
    NamedCase{"Ctrl+U copies what it deletes", {SetText(Words), Left, Key(Qt::CTRL | Qt::Key_U), Undo}, false, true}.Passes(UndoUntold),
    NamedCase{"typing after a clear of an empty box undoes apart",
              {Step::With(K::Insert, QStringLiteral("1")), CtrlBackspace, Step::At(K::Clear, 0), Type(QStringLiteral("2")), Undo}}
        .Passes(UndoUntold),
    NamedCase{"an undo of a paste of the same text, the word selected",
              {Type(QStringLiteral("ab")), SelectAll, Paste(QStringLiteral("ab")), Step::At(K::DoubleClick, 0), Undo}}
        .Passes(UndoUntold),
    NamedCase{"typing after a drop undoes with it", {Type(QStringLiteral("12")), Step::With(K::Drop, QStringLiteral("5"), 1),
                                            Type(QStringLiteral("6")), Undo}}.Passes(UndoUntold),
    NamedCase{"typing after Right at the selection's end undoes with it", {SetText(Words), SelectAll, Type(QStringLiteral("9")),
                                                                  Right, Type(QStringLiteral("8")), Undo}}.Passes(UndoUntold),
    NamedCase{"typing after a redo of nothing undoes with it", {Type(QStringLiteral("-")), Redo, Type(QStringLiteral("1")), Undo}}.Passes(UndoUntold),
    NamedCase{"typing after a word erase undoes with it", {SetText(Words), CtrlBackspace, Type(QStringLiteral("9")), Undo}}.Passes(UndoUntold),
    NamedCase{"Delete then undo leaves the cursor before", {SetText(Words), Home, Key(Qt::Key_Delete), Key(Qt::Key_Delete), Undo}}.Passes(UndoUntold),
    {"Right and Left over a selection", {SetText(QStringLiteral("12345")), Step::At(K::SetSelection, 1, 2), Right,
                                         Step::At(K::SetSelection, 1, 2), Left, Step::At(K::SetSelection, 3, -2), Right,
                                         Step::At(K::SetSelection, 3, -2), Left}},
    {"Right and Left over a right-to-left selection", {SetText(QStringLiteral("שלום")), Step::At(K::SetSelection, 1, 2),
                                                       Right, Step::At(K::SetSelection, 1, 2), Left,
                                                       Step::At(K::SetSelection, 3, -2), Right,
                                                       Step::At(K::SetSelection, 3, -2), Left}},
    {"Right and Left over a selection in a cluster", {SetText(QStringLiteral("1\u20E3o\u0308\u0323\u0301")),
                                                      Step::At(K::SetSelection, 5, -3), Left,
                                                      Step::At(K::SetSelection, 5, -3), Right}},
    {"Ctrl+Delete from a selection's start to its end", {SetText(QStringLiteral("12.5")), Step::At(K::SetSelection, 3, -1),
                                                          Key(Qt::CTRL | Qt::Key_Delete)}},
    {"Ctrl+Backspace from a selection's end to its start", {SetText(Words), Step::At(K::SetSelection, 0, 3),
                                                            CtrlBackspace}},
    {"setCursorPosition past the end", {SetText(Words), Home, Step::At(K::SetCursor, 9)}},
    {"a click near a double-click after a press elsewhere", {Step::At(K::DoubleClick, 0), Key(Qt::CTRL | Qt::Key_V),
                                                               Step::At(K::Drag, 0, 0), Step::At(K::MiddleClick, 1)}},
    {"setSelection from past the end", {SetText(Words), Step::At(K::SetSelection, 9, -4)}},
    NamedCase{"typing after the program's setSelection undoes with it", {Type(QStringLiteral("字")), Step::At(K::SetSelection, 0, 0),
                                                                 Type(QStringLiteral(" ")), Undo}}.Passes(UndoUntold),
    NamedCase{"typing after a paste over a selection undoes alone", {Type(QStringLiteral("12")), SelectAll, Paste(QStringLiteral("3")),
                                                             Type(QStringLiteral("4")), Undo, Undo}}.Passes(UndoUntold),
    NamedCase{"a redo that ends before typing", {Type(QStringLiteral("12")), SelectAll, Paste(QStringLiteral("3")),
                                                 Type(QStringLiteral("4")), Undo, Undo, Redo}}
        .Excused(QStringLiteral("a line edit's redo that leaves the cursor one character off")).Passes(UndoUntold),
    NamedCase{"typing after a middle click's paste undoes alone", {Step::At(K::MiddleClick, 0), Type(QStringLiteral("E")), Undo},
     false, true}.Passes(UndoUntold),
    {"a short drag on the selection lets go of it", {Paste(QStringLiteral("+e   ")), SelectAll, Step::At(K::Drag, 3, 1)}},
    NamedCase{"a redo over a character selected backward", {Type(QStringLiteral("。")), Key(Qt::SHIFT | Qt::Key_Left),
                                                            Paste(QStringLiteral("7")), Undo, Redo}}
        .Excused(QStringLiteral("a line edit's selection from before the start of its text")).Passes(UndoUntold),
    {"typing at the start of a right-to-left text wider than the box",
     {Type(QStringLiteral(" אשלוםב")), Paste(QStringLiteral("בב\tשלוםשלום")), Type(QStringLiteral("שלום באבשלוםשלום ")),
      Home, Type(QStringLiteral("שִשלוםשִ"))}, true},
    NamedCase{"typing at the start of a long right-to-left text", {SetText(Repeated(QStringLiteral("שלום "), 1200)), Home,
                                                                   Type(QStringLiteral("שלו")), Step::At(K::Click, 1)}}
        .Excused(QStringLiteral("a point in a text longer than 1,024 characters"))
        .Passes(LongView),
    NamedCase{"Tab away and back selects all", {SetText(Words), Step::At(K::SetSelection, 1, 2), Step::At(K::FocusAway, 0),
                                       Step::At(K::FocusBack, 0)}}.Passes(Unfocused).Passes(FocusFirst),
    NamedCase{"Shift+Tab into an empty box", {Step::At(K::FocusAway, 0), Step::At(K::FocusBack, 0),
                                              Type(QStringLiteral("5"))}}.Passes(FocusFirst),
    NamedCase{"a click away lets go of the selection", {SetText(Words), Step::At(K::SetSelection, 1, 2), Step::At(K::FocusAway, 1),
                                                Step::At(K::FocusBack, 1)}}.Passes(Unfocused),
    {"the window deactivated and activated keeps the selection", {SetText(Words), Step::At(K::SetSelection, 1, 2),
                                                                  Step::At(K::Deactivate, 0), Step::At(K::Activate, 0)}},
    NamedCase{"the window deactivated with the focus away", {SetText(Words), SelectAll, Step::At(K::FocusAway, 0),
                                                    Step::At(K::Deactivate, 0), Step::At(K::Activate, 0),
                                                    Step::At(K::FocusBack, 1)}}.Passes(Unfocused),
    {"keys go nowhere while the window is not active", {SetText(Words), Step::At(K::Deactivate, 0), Type(QStringLiteral("9")),
                                                        Step::At(K::Activate, 0), Type(QStringLiteral("8"))}},
    {"a drag far above selects to the start", {SetText(Words), Step::Out(3, Step::Above, 40)}},
    {"a drag far below selects to the end", {SetText(Words), Home, Step::Out(3, Step::Below, 40)}},
    {"a drag just below stays on the line", {SetText(Words), Step::Out(3, Step::Below, 4)}},
    {"a drag out to the left and to the right", {SetText(Words), Step::Out(3, Step::LeftOf, 15), Step::Out(3, Step::RightOf, 15)}},
    NamedCase{"setText, clear, insert and undo", {SetText(Words), Step::At(K::Clear, 0), Step::With(K::Insert, QStringLiteral("9")), Undo}}.Passes(UndoUntold),
    NamedCase{"insert over a selection undoes alone", {SetText(Words), Step::At(K::SetSelection, 0, 2),
                                              Step::With(K::Insert, QStringLiteral("7")), Type(QStringLiteral("8")), Undo}}.Passes(UndoUntold),
    NamedCase{"typing after the program's setSelection(0, 0)", {SetText(QStringLiteral("12")), Type(QStringLiteral("abc")),
                                                        Step::At(K::SetSelection, 0, 0), Type(QStringLiteral("X")), Undo}}.Passes(UndoUntold),
    NamedCase{"undo of clear with the cursor at the start", {Type(QStringLiteral("12")), Home, Step::At(K::Clear, 0), Undo}}.Passes(UndoUntold),
    NamedCase{"undo of clear with the cursor inside", {Type(QStringLiteral("9.+")), Left, Step::At(K::Clear, 0), Undo}}
        .Excused(QStringLiteral("a line edit's cursor inside its selection")),
    NamedCase{"a drop on a composition left by a commit the window did not get",
              {Type(QStringLiteral("1")), Key(Qt::CTRL | Qt::Key_Left), Step::With(K::Preedit, QStringLiteral("111\u200B")), Step::At(K::Deactivate, 0),
               Step::With(K::Commit, QStringLiteral("\u200F")), Step::With(K::Drop, QStringLiteral("\u200B"), 4)}}
        .Excused(QStringLiteral("a press or a drop while a composition is shown")),
    {"a deselect by the program", {SetText(Words), SelectAll, Step::At(K::Deselect, 0), Type(QStringLiteral("5"))}},
    NamedCase{"a middle click past the end of a joined emoji", {Type(QStringLiteral(" مرحبا中文👨‍👩‍👧 ")),
                                                             Step::At(K::MiddleClick, 18)}, false, true}
        .Excused(QStringLiteral("a line edit's position past the end of its text")),
    NamedCase{"Backspace over an emoji told whole", {Type(QStringLiteral("1\U0001F44D")), Key(Qt::Key_Backspace)}}
        .Passes(Halves),
    NamedCase{"Delete of a flag's letter told whole", {Type(QStringLiteral("\U0001F1EB1")), Home,
                                                       Key(Qt::Key_Delete)}}.Passes(Halves),
    {"a triple click after a double click on a word with a joiner",
     {SetText(QStringLiteral("\u0628\u200c\ue000")), Step::At(K::DoubleClick, 2), Step::At(K::TripleClick, 2)}},
    {"a triple click after a double click on a blank", {Paste(QStringLiteral(" ")), Step::At(K::DoubleClick, 1),
                                                        Step::At(K::TripleClick, 1)}},
    NamedCase{"a commit over a selection whose removal joins two halves",
              {Paste(QString(QChar(0xD83D)) + QStringLiteral("\r\n") + QChar(0xDC4D)), Step::At(K::SetSelection, 1, 2),
               Step::With(K::Commit, QStringLiteral("x"))}}
        .Excused(QStringLiteral("an edit that joins two halves of a pair around the cursor")),
    NamedCase{"a Delete that joins two halves around the cursor",
              {SetText(QString(QChar(0xD83C)) + QStringLiteral("1") + QChar(0xDFFD)), Step::At(K::SetCursor, 1),
               Key(Qt::Key_Delete), Key(Qt::Key_Backspace)}}
        .Excused(QStringLiteral("an edit that joins two halves of a pair around the cursor")),
    {"setText of the same text twice", {SetText(QStringLiteral("\u05d1")), SetText(QStringLiteral("\u05d1"))}},
    {"a composition after a deselect during one", {Step::With(K::Preedit, QStringLiteral("\u05d1  ")), Step::At(K::Deselect, 0),
                                                   Step::With(K::Preedit, QStringLiteral(" \u05d1\u05d1"))}},
    NamedCase{"Delete of a keycap told whole", {Step::With(K::Commit, QStringLiteral("1\u20E3")), Home,
                                                Key(Qt::Key_Delete)}}.Passes(UnitByUnit),
    NamedCase{"Delete of a joined emoji told whole", {Type(QStringLiteral("\U0001F468\u200D\U0001F469")), Home,
                                                      Key(Qt::Key_Delete)}}.Passes(UnitByUnit),
    // A line edit tells assistive tools of a selection, even of nothing, at
    // each selectionChanged.
    {"a drag that selects nothing", {Type(QStringLiteral("1")), Step::At(K::Drag, 0, 0)}},
    {"a drag far above from the start selects nothing", {Type(QStringLiteral("1")), Step::Out(0, Step::Above, 60)}},
    {"a double click on a blank", {SetText(QStringLiteral(" ")), Step::At(K::DoubleClick, 0)}},
    {"Shift+Right at the end of a selection", {SetText(Words), SelectAll, Key(Qt::SHIFT | Qt::Key_Right)}},
    {"Ctrl+K from a selection's start", {Type(QStringLiteral("a")), Key(Qt::SHIFT | Qt::Key_Home), Key(Qt::CTRL | Qt::Key_K)}},
    {"Ctrl+Delete at a word's start", {SetText(Words), Home, Key(Qt::CTRL | Qt::Key_Delete)}},
    {"a commit over a selection", {SetText(Words), Step::At(K::SetSelection, 0, 2), Step::With(K::Commit, QStringLiteral("か"))}},
    {"a composition over a selection from its end", {SetText(Words), Step::At(K::SetSelection, 2, -2),
                                                     Step::With(K::Preedit, QStringLiteral("ka"))}},
    NamedCase{"undo of typing over a selection the character it replaced", {SetText(QStringLiteral("\u0627-")), Key(Qt::SHIFT | Qt::Key_Right),
                                                                            Type(QStringLiteral("-")), Undo}}.Passes(UndoUntold),
  };
  // clang-format on
}

// Kept apart from NamedCases so that a caller who wants the short cases does not build texts of a
// million characters. The scripts stay few and short, and most first go to a chosen place, such as
// the start, the middle or the end, because the cost and the result of a move or an edit in a long
// text can depend on where it happens.
std::vector<NamedCase> MegabyteCases() {
  // Held in a local because five of the cases start from this text; calling Megabyte() in each
  // would repeat the building.
  const QString megabyte = Megabyte();
  // The count comes first and the character second. With no blank in 1,048,576 digits the whole
  // text is one word, so Ctrl+Left and Ctrl+Shift+Left from the end have no nearer word start to
  // stop at.
  const QString digits(1 << 20, u'7');
  // One word again, but longer than 65,536, so its length does not fit in 16 bits. Ctrl+Backspace
  // at its end has all 70,000 characters before it as a single word.
  const QString word(70000, u'1');
  // Five units do not divide 1,048,576, so this is 209,716 copies and 1,048,580 units, four more
  // than asked, ending in a blank. Unlike the digits it has a word start every five units, which
  // gives Ctrl+Left from the end a near place to stop.
  const QString rightToLeft = Repeated(QStringLiteral("שלום "), 1 << 20);
  // clang-format off
  return {
    NamedCase{"a megabyte near its start", {SetText(megabyte), Home, CtrlRight, CtrlRight, Type(QStringLiteral("5")),
                                   Key(Qt::Key_Backspace), CtrlBackspace, Undo}}.Passes(LongView).Passes(UndoUntold),
    NamedCase{"a megabyte in its middle",  {SetText(megabyte), Step::At(K::SetCursor, 1 << 19), CtrlLeft,
                                   Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), Key(Qt::Key_Delete), Undo}}.Passes(LongView).Passes(UndoUntold),
    NamedCase{"a megabyte at its end",     {SetText(megabyte), End, CtrlBackspace, Undo, Redo}}.Passes(LongView).Passes(UndoUntold),
    NamedCase{"a megabyte at 64",          {SetText(megabyte), Step::At(K::SetCursor, 64), CtrlLeft, CtrlRight, Left, Right}}.Passes(LongView),
    NamedCase{"a megabyte at 65,536",      {SetText(megabyte), Step::At(K::SetCursor, 65536), CtrlLeft, CtrlRight, Left, Right}}.Passes(LongView),
    NamedCase{"a 70,000-character word",   {SetText(word), CtrlLeft, End, CtrlBackspace}}.Passes(LongView),
    NamedCase{"a million digits",          {SetText(digits), CtrlLeft, End, Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)}}.Passes(LongView),
    NamedCase{"a long right-to-left run",  {SetText(rightToLeft), Home, Left, Right, End, CtrlLeft, Key(Qt::Key_Backspace)}}.Passes(LongView),
  };
  // clang-format on
}

}  // namespace pondrel::test
