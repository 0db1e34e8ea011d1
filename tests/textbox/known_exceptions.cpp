#include "known_exceptions.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "comparator.h"
#include "paragraph_direction.h"
#include "text_boundaries.h"
#include "text_slice.h"
#include "text_view.h"

namespace pondrel::test {
namespace {

// Two differences one might expect need no exception at the box's level:
// - The caret at 0 after the program writes a result is the conversion
//   window's doing (it calls setCursorPosition), not the box's.
// - Merged typing in undo: a line edit also takes back consecutive typing,
//   Backspaces and Deletes in one undo, parting them where the cursor is
//   moved; on the named undo cases and the random scripts the box's merging
//   gives the same undo steps, so a difference in undo is a fault.

bool SplitsAPair(const Script& script, const Difference& difference) {
  const Step::Kind kind = script.at(difference.step).kind;
  if (kind != Step::Kind::SetCursor && kind != Step::Kind::SetSelection) return false;
  const EditorState& line = difference.line;
  const int end = line.selectionStart + line.selectionLength;
  return SplitsPair(line.text, line.cursor) ||
         (line.selectionStart >= 0 &&
          (SplitsPair(line.text, line.selectionStart) || SplitsPair(line.text, end)));
}

// The last composition the script gives before step `step`, if still shown.
QString CompositionBefore(const Script& script, std::size_t step) {
  QString composition;
  for (std::size_t i = 0; i < step && i < script.size(); ++i) {
    const Step& s = script.at(i);
    if (s.kind == Step::Kind::Preedit) composition = s.text;
    if (s.kind == Step::Kind::Commit) composition.clear();
  }
  return composition;
}

// Whether the script has a composition shown when its step `step` comes.
bool ComposingAt(const Script& script, std::size_t step) {
  return !CompositionBefore(script, step).isEmpty();
}

// A click, a drag or a drop: a step the player aims at a point on the widget.
bool AtAPoint(const Step& step) { return step.IsMouse() || step.kind == Step::Kind::Drop; }

// A drag while a composition was shown, since the composition last changed.
bool DraggedOverTheComposition(const Script& script, std::size_t step) {
  using K = Step::Kind;
  for (std::size_t i = step; i-- > 0;) {
    const K kind = script.at(i).kind;
    if (kind == K::Preedit || kind == K::Commit) return false;
    if ((kind == K::Drag || kind == K::DragOut) && ComposingAt(script, i)) return true;
  }
  return false;
}

bool LandsOnAComposition(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  if (AtAPoint(step)) return ComposingAt(script, difference.step) || difference.composingBefore;
  // A line edit's drag took away from its view a composition of no width,
  // unseen; it tells the input method of the next one once more.
  return step.kind == Step::Kind::Preedit && DraggedOverTheComposition(script, difference.step) &&
         difference.line.inputMethodUpdates == difference.box.inputMethodUpdates + 1 &&
         std::ranges::all_of(difference.fields, [](const QString& field) {
           return field.startsWith(u"inputMethodUpdates");
         });
}

bool DecidedPastTheReach(const QString& text) {
  const qsizetype reach = std::min(text.size(), ParagraphDirection::Reach);
  for (qsizetype i = 0; i < reach; ++i) {
    const QChar::Direction d = text.at(i).direction();
    if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL) return false;
  }
  return text.size() > reach;
}

QString Name(const QString& field) { return field.section(u':', 0, 0); }

// An edit (a Delete, a cut, an undo) took out what stood between two lone
// halves, and they make a pair around the cursor: the box's cursor goes to
// the pair's start, a line edit's stays between the halves, on the same
// text. Only where the cursor is and what tells of it differ.
bool JoinsAPair(const Script& script, const Difference& difference) {
  const Step::Kind kind = script.at(difference.step).kind;
  if (kind == Step::Kind::SetCursor || kind == Step::Kind::SetSelection) return false;
  static const QStringList cursor = {QStringLiteral("cursor"),
                                     QStringLiteral("accessibleCaret"),
                                     QStringLiteral("imCursorPosition"),
                                     QStringLiteral("imAnchorPosition"),
                                     QStringLiteral("cursorX"),
                                     QStringLiteral("imCursorRectangle"),
                                     QStringLiteral("imAnchorRectangle"),
                                     QStringLiteral("signals"),
                                     QStringLiteral("inputMethodUpdates"),
                                     QStringLiteral("accessibleEvents")};
  const EditorState& box = difference.box;
  const EditorState& line = difference.line;
  const bool onlyTheCursor = std::ranges::all_of(
      difference.fields, [&](const QString& field) { return cursor.contains(Name(field)); });
  return onlyTheCursor && box.text == line.text && SplitsPair(line.text, line.cursor) &&
         box.cursor == line.cursor - 1;
}

// An input method's commit over a selection whose removal joined two halves
// around the cursor: the box puts the commit before the pair, a line edit
// between its halves. The texts differ by that alone, and with them what
// tells of the text and the cursor, never the clipboards.
bool CommitsBesideAJoinedPair(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  if (step.kind != Step::Kind::Commit || step.text.isEmpty()) return false;
  const QString& commit = step.text;
  const QString& line = difference.line.text;
  const qsizetype at = difference.line.cursor - commit.size();
  if (at < 1 || at + commit.size() >= line.size() ||
      QStringView(line).mid(at, commit.size()) != commit)
    return false;
  const QChar high = line.at(at - 1);
  const QChar low = line.at(at + commit.size());
  const QString before = line.left(at - 1) + commit + high + low + line.mid(at + commit.size() + 1);
  static const QStringList others = {QStringLiteral("clipboard"), QStringLiteral("primary"),
                                     QStringLiteral("skipped")};
  return high.isHighSurrogate() && low.isLowSurrogate() && difference.box.text == before &&
         difference.box.cursor == at - 1 + commit.size() &&
         std::ranges::none_of(difference.fields,
                              [&](const QString& field) { return others.contains(Name(field)); });
}

bool JoinsAPairAroundAnEdit(const Script& script, const Difference& difference) {
  return JoinsAPair(script, difference) || CommitsBesideAJoinedPair(script, difference);
}

// The box answers an input method with a part of the text, where it stands in the text.
bool IsAPart(const Difference& difference) {
  const EditorState& box = difference.box;
  const qsizetype start = qsizetype(box.cursor) - box.imCursorPosition;
  return box.imSurroundingText.size() < box.text.size() && start >= 0 &&
         QStringView(box.text).mid(start, box.imSurroundingText.size()) == box.imSurroundingText;
}

// What is told alone, without what is told of the cursor and the selection.
QStringList Without(const QStringList& told, const QStringList& starts) {
  QStringList rest = told;
  rest.removeIf([&](const QString& one) {
    return std::ranges::any_of(starts, [&](const QString& start) { return one.startsWith(start); });
  });
  return rest;
}

const QStringList PositionSignals = {QStringLiteral("cursorPositionChanged"),
                                     QStringLiteral("selectionChanged")};
const QStringList PositionEvents = {QStringLiteral("caret"), QStringLiteral("selection")};

// A field that tells where the cursor and the selection are, and nothing
// else: a step that put them elsewhere than a line edit's explains it.
bool TellsOfThePosition(const QString& field, const Difference& difference) {
  static const QStringList names = {QStringLiteral("cursor"),
                                    QStringLiteral("selectionStart"),
                                    QStringLiteral("selectionLength"),
                                    QStringLiteral("primary"),
                                    QStringLiteral("accessibleCaret"),
                                    QStringLiteral("accessibleSelections"),
                                    QStringLiteral("accessibleSelectionStart"),
                                    QStringLiteral("accessibleSelectionEnd"),
                                    QStringLiteral("cursorX"),
                                    QStringLiteral("imCursorRectangle"),
                                    QStringLiteral("imAnchorRectangle"),
                                    QStringLiteral("imCursorPosition"),
                                    QStringLiteral("imAnchorPosition"),
                                    QStringLiteral("imCurrentSelection"),
                                    QStringLiteral("inputMethodUpdates")};
  const QString name = Name(field);
  const EditorState& box = difference.box;
  const EditorState& line = difference.line;
  if (name == u"signals")
    return Without(box.signalsEmitted, PositionSignals) ==
           Without(line.signalsEmitted, PositionSignals);
  if (name == u"accessibleEvents")
    return Without(box.accessibleEvents, PositionEvents) ==
           Without(line.accessibleEvents, PositionEvents);
  // The part of a long text an input method is given is the part around the cursor.
  if (name == u"imSurroundingText") return IsAPart(difference);
  return names.contains(name);
}

// A step at a point that may change the text where it lands: a drop, a
// middle click's paste, a drag that may move the selection.
bool EditsAtAPoint(const Step& step) {
  using K = Step::Kind;
  return step.kind == K::Drop || step.kind == K::MiddleClick || step.kind == K::Drag ||
         step.kind == K::DragOut;
}

// The fields a step explains when the box and a line edit place it at
// different positions (a point mapped to another character, a key moving
// the other way): the position, and for a point step what it does there,
// but never the clipboard.
bool ExplainedByAnotherPosition(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  return std::ranges::all_of(difference.fields, [&](const QString& field) {
    if (TellsOfThePosition(field, difference)) return true;
    if (AtAPoint(step) && Name(field) == u"skipped") return true;
    return EditsAtAPoint(step) && Name(field) != u"clipboard";
  });
}

bool DirectionPastTheReach(const Script& script, const Difference& difference) {
  return DecidedPastTheReach(difference.line.text) &&
         ExplainedByAnotherPosition(script, difference);
}

// The box answers an input method with the text around its cursor, a
// line edit with all of it; the positions count from where the part starts.
bool ExplainedByAPart(const QString& field, const Difference& difference) {
  static const QStringList names = {
      QStringLiteral("imSurroundingText"), QStringLiteral("imCursorPosition"),
      QStringLiteral("imAnchorPosition"), QStringLiteral("imCurrentSelection")};
  return names.contains(Name(field)) && IsAPart(difference);
}

bool AnswersAPart(const Script&, const Difference& difference) {
  return std::ranges::all_of(
      difference.fields, [&](const QString& field) { return ExplainedByAPart(field, difference); });
}

QString Name(const QString& field);
bool TellsOfThePosition(const QString& field, const Difference& difference);
bool TextSignalsEndAlike(const EditorState& box, const EditorState& line);
bool ChangesUntold(const EditorState& line, const EditorState& before);

bool IsRedo(const Step& step) {
  return step.kind == Step::Kind::Key &&
         (step.key == (Qt::CTRL | Qt::Key_Y) || step.key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
}

// In a text left empty after a redo, a line edit deselects a selection it
// kept hidden: one selectionChanged more than the box's, told to assistive
// tools as a selection of nothing, and more calls to the input method, all
// else alike.
bool DeselectsAHiddenSelection(const Script& script, const Difference& difference) {
  const EditorState& box = difference.box;
  const EditorState& line = difference.line;
  QStringList lineSignals = line.signalsEmitted;
  QStringList lineTold = line.accessibleEvents;
  lineTold.removeIf([](const QString& one) { return one.startsWith(u"selection [-1, -1)"); });
  static const QStringList names = {QStringLiteral("signals"), QStringLiteral("accessibleEvents"),
                                    QStringLiteral("inputMethodUpdates"),
                                    QStringLiteral("inputMethodUpdatesAfter")};
  const auto beforeTheStep = std::span(script).first(difference.step);
  return difference.lineBefore.text.isEmpty() && line.text.isEmpty() &&
         std::ranges::any_of(beforeTheStep, IsRedo) &&
         lineSignals.removeOne(QStringLiteral("selectionChanged")) &&
         lineSignals == box.signalsEmitted && lineTold == box.accessibleEvents &&
         line.inputMethodUpdates > box.inputMethodUpdates &&
         std::ranges::all_of(difference.fields,
                             [](const QString& field) { return names.contains(Name(field)); });
}

// A line edit's redo of a removed selection that it records as one character
// alone leaves its selection from -1 to 1, which no text has; hidden while
// the text is empty, it is deselected by the next move.
bool SelectsBeforeTheStart(const Script& script, const Difference& difference) {
  return (difference.line.selectionStart < 0 && difference.line.selectionLength > 0) ||
         DeselectsAHiddenSelection(script, difference);
}

// A line edit's undo of its clear() selects the whole text and puts the
// cursor back where it was, inside the selection; only where the cursor is
// and what tells of it differ.
bool CursorInsideTheSelection(const Script&, const Difference& difference) {
  const EditorState& line = difference.line;
  const bool inside = line.selectionLength > 0 && line.cursor > line.selectionStart &&
                      line.cursor < line.selectionStart + line.selectionLength;
  static const QStringList cursor = {QStringLiteral("cursor"),
                                     QStringLiteral("accessibleCaret"),
                                     QStringLiteral("imCursorPosition"),
                                     QStringLiteral("imAnchorPosition"),
                                     QStringLiteral("cursorX"),
                                     QStringLiteral("inputMethodUpdates"),
                                     QStringLiteral("imCursorRectangle"),
                                     QStringLiteral("imAnchorRectangle")};
  return inside && std::ranges::all_of(difference.fields, [&](const QString& field) {
           return cursor.contains(Name(field)) ||
                  (Name(field) == u"signals" &&
                   TextSignalsEndAlike(difference.box, difference.line)) ||
                  Name(field) == u"accessibleEvents";
         });
}

// Only the cursor differs, by one, after a redo, and what tells where it is.
bool RedoesTheCursorOneOff(const Script& script, const Difference& difference) {
  if (!IsRedo(script.at(difference.step))) return false;
  static const QStringList cursor = {
      QStringLiteral("cursor"),           QStringLiteral("accessibleCaret"),
      QStringLiteral("imCursorPosition"), QStringLiteral("imAnchorPosition"),
      QStringLiteral("cursorX"),          QStringLiteral("inputMethodUpdates")};
  const bool onlyTheCursor = std::ranges::all_of(difference.fields, [&](const QString& field) {
    return cursor.contains(Name(field)) ||
           (Name(field) == u"signals" && TextSignalsEndAlike(difference.box, difference.line)) ||
           (Name(field) == u"accessibleEvents" &&
            (TellsOfThePosition(field, difference) ||
             ChangesUntold(difference.line, difference.lineBefore)));
  });
  return onlyTheCursor && std::abs(difference.line.cursor - difference.box.cursor) == 1;
}

// The step is aimed at a position past the end of the line edit's text, and
// the player found a pixel the line edit maps there and none on the box.
bool AimsPastTheEnd(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  if (!AtAPoint(step)) return false;
  const int past = step.kind == Step::Kind::Drag ? std::max(step.at, step.to) : step.at;
  return past > difference.lineLengthBefore && difference.line.skipped.isEmpty() &&
         !difference.box.skipped.isEmpty();
}

// Where the box and a line edit place a text longer than the box lays out
// whole: what tells where the cursor and the anchor are drawn.
bool PlacesALongText(const Script&, const Difference& difference) {
  static const QStringList names = {QStringLiteral("cursorX"), QStringLiteral("imCursorRectangle"),
                                    QStringLiteral("imAnchorRectangle")};
  const qsizetype length = std::max(difference.lineLengthBefore, difference.line.text.size());
  // A cursor out of view, or in it only in one, is a fault.
  const auto inView = [](const QRect& cursor) {
    return cursor.center().x() >= 0 && cursor.center().x() < Comparator::Width;
  };
  // The part of it an input method is given may differ at the same step.
  return length > TextView::WholeLayoutLimit && inView(difference.box.imCursorRectangle) &&
         inView(difference.line.imCursorRectangle) &&
         std::ranges::all_of(difference.fields, [&](const QString& field) {
           return names.contains(Name(field)) || ExplainedByAPart(field, difference);
         });
}

bool AimsIntoALongText(const Script& script, const Difference& difference) {
  return AtAPoint(script.at(difference.step)) &&
         difference.lineLengthBefore > TextView::WholeLayoutLimit &&
         ExplainedByAnotherPosition(script, difference);
}

const QStringList TextEvents = {QStringLiteral("inserted"), QStringLiteral("removed"),
                                QStringLiteral("replaced")};

// What is told of the text alone.
QStringList TextOnly(const QStringList& told) {
  QStringList text = told;
  text.removeIf([](const QString& one) {
    return std::ranges::none_of(TextEvents,
                                [&](const QString& start) { return one.startsWith(start); });
  });
  return text;
}

// A line edit whose text changed and that told assistive tools nothing of it.
bool ChangesUntold(const EditorState& line, const EditorState& before) {
  return line.text != before.text && TextOnly(line.accessibleEvents).isEmpty();
}

bool IsUndo(const Step& step) {
  return step.kind == Step::Kind::Key && step.key == (Qt::CTRL | Qt::Key_Z);
}

// A line edit's undo and redo change its text and tell assistive tools
// nothing of it; the box tells the change and where the caret and the
// selection end up, so that a reader's copy of the text follows. In a long
// text the part the box answers an input method with may differ as well.
// An undo that puts back the text it had (typing over a selection the
// character it replaced) is told alike: the box tells each change as it
// makes it, without a copy of a long text to compare, and a line edit tells
// nothing of the text.
bool UndoesUntold(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  const EditorState& line = difference.line;
  const bool untold =
      ChangesUntold(line, difference.lineBefore) ||
      (line.text == difference.lineBefore.text && TextOnly(line.accessibleEvents).isEmpty());
  // Where a line edit tells the selection it brings back, the box tells the same.
  const QStringList linePlace = Without(line.accessibleEvents, TextEvents);
  return (IsUndo(step) || IsRedo(step)) && untold &&
         !TextOnly(difference.box.accessibleEvents).isEmpty() &&
         (linePlace.isEmpty() ||
          linePlace == Without(difference.box.accessibleEvents, TextEvents)) &&
         std::ranges::all_of(difference.fields, [&](const QString& field) {
           return Name(field) == u"accessibleEvents" || ExplainedByAPart(field, difference);
         });
}

// "removed "<text>" at <position>, caret <caret>": the text as it is told and the position.
std::optional<std::pair<QString, int>> Removal(const QString& told) {
  static const QRegularExpression removal(
      QStringLiteral("^removed \"(.*)\" at (\\d+), caret \\d+$"));
  const QRegularExpressionMatch match = removal.match(told);
  if (!match.hasMatch()) return std::nullopt;
  return std::pair(match.captured(1), match.captured(2).toInt());
}

// The box told one character of two units removed at `p`, a line edit each
// half alone, at p + 1 and p after a Backspace or twice at p after a Delete,
// and the rest alike: a half is told as what stands for a lone one.
bool ToldInHalves(const EditorState& box, const EditorState& line) {
  const QStringList boxText = TextOnly(box.accessibleEvents);
  const QStringList lineText = TextOnly(line.accessibleEvents);
  if (boxText.size() != 1 || lineText.size() != 2) return false;
  const auto whole = Removal(boxText.first());
  static const QRegularExpression astral(QStringLiteral("^\\\\u\\{[0-9A-F]{5,6}\\}$"));
  if (!whole || !astral.match(whole->first).hasMatch()) return false;
  const QString half = QStringLiteral("\\u{FFFD}");
  for (const QString& told : lineText) {
    const auto one = Removal(told);
    if (!one || one->first != half || one->second < whole->second ||
        one->second > whole->second + 1)
      return false;
  }
  const auto rest = [](const QStringList& told) {
    QStringList positions = told;
    positions.removeIf([](const QString& one) { return one.startsWith(u"removed"); });
    return positions;
  };
  return rest(box.accessibleEvents) == rest(line.accessibleEvents);
}

bool IsRemovalKey(const Step& step) {
  if (step.kind != Step::Kind::Key) return false;
  const Qt::Key key = step.key.key();
  return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

bool RemovesInHalves(const Script& script, const Difference& difference) {
  return IsRemovalKey(script.at(difference.step)) &&
         ToldInHalves(difference.box, difference.line) &&
         std::ranges::all_of(difference.fields, [](const QString& field) {
           return Name(field) == u"accessibleEvents";
         });
}

// A line edit's Delete takes a cluster of several units (a keycap, a joined
// emoji) out one unit at a time and tells each, a lone half as what stands
// for one; the box told the cluster removed whole, and the rest alike.
bool DeletedUnitByUnit(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  if (step.kind != Step::Kind::Key || step.key.key() != Qt::Key_Delete) return false;
  const QStringList boxText = TextOnly(difference.box.accessibleEvents);
  const QStringList lineText = TextOnly(difference.line.accessibleEvents);
  const auto whole = boxText.size() == 1 ? Removal(boxText.first()) : std::nullopt;
  const QString& before = difference.lineBefore.text;
  const qsizetype length = before.size() - difference.line.text.size();
  if (!whole || lineText.size() < 2 || length != lineText.size() ||
      whole->second + length > before.size())
    return false;
  const QString removed = before.mid(whole->second, length);
  if (Escaped(removed) != whole->first) return false;
  const QString at = QString::number(whole->second);
  for (qsizetype i = 0; i < length; ++i)
    if (lineText.at(i) !=
        QStringLiteral("removed \"%1\" at %2, caret %2").arg(Escaped(QString(removed.at(i))), at))
      return false;
  return Without(difference.box.accessibleEvents, TextEvents) ==
             Without(difference.line.accessibleEvents, TextEvents) &&
         std::ranges::all_of(difference.fields, [](const QString& field) {
           return Name(field) == u"accessibleEvents";
         });
}

// The box without the focus after the step told what a line edit told but
// for where its caret and its selection are.
bool ToldWithoutThePosition(const EditorState& box, const EditorState& line) {
  return !box.focused && !line.focused &&
         box.accessibleEvents == Without(box.accessibleEvents, PositionEvents) &&
         box.accessibleEvents == Without(line.accessibleEvents, PositionEvents);
}

// A box without the focus tells assistive tools no caret and no selection:
// the program's writes into it are told by the window, and a reader would
// read them beside what it announces (tests/orca, tests/ui/screen_reader_test).
bool UnfocusedUntold(const Script&, const Difference& difference) {
  return ToldWithoutThePosition(difference.box, difference.line) &&
         std::ranges::all_of(difference.fields, [](const QString& field) {
           return Name(field) == u"accessibleEvents";
         });
}

// Qt tells assistive tools of the focus only after the box's focusInEvent;
// a line edit tells the selection that the keyboard's focus makes there,
// before the focus. The box tells it after the focus, with its caret: the
// same selection, all else alike.
bool SelectedAfterTheFocus(const Script& script, const Difference& difference) {
  const Step& step = script.at(difference.step);
  if (step.kind != Step::Kind::FocusBack || step.at != 0) return false;
  const QString focus = QStringLiteral("event 0x8005");
  const QStringList& box = difference.box.accessibleEvents;
  const QStringList& line = difference.line.accessibleEvents;
  const qsizetype boxFocus = box.indexOf(focus);
  const qsizetype lineFocus = line.indexOf(focus);
  if (boxFocus < 0 || lineFocus < 0) return false;
  const auto selections = [](const QStringList& told) {
    QStringList only = told;
    only.removeIf([](const QString& one) { return !one.startsWith(u"selection"); });
    return only;
  };
  const auto untoldOfThePosition = [](const QStringList& told) {
    return Without(told, PositionEvents) == told;
  };
  return !selections(line).isEmpty() && selections(box) == selections(line) &&
         Without(box, PositionEvents) == Without(line, PositionEvents) &&
         untoldOfThePosition(box.mid(0, boxFocus)) &&
         untoldOfThePosition(line.mid(lineFocus + 1)) &&
         std::ranges::all_of(difference.fields, [](const QString& field) {
           return Name(field) == u"accessibleEvents";
         });
}

// Where the cursor and the anchor are drawn differs, and nothing else but
// what a box without the focus leaves untold of them.
bool OnlyWhereDrawn(const Difference& difference) {
  static const QStringList names = {QStringLiteral("cursorX"), QStringLiteral("imCursorRectangle"),
                                    QStringLiteral("imAnchorRectangle")};
  const auto drawn = [&](const QString& field) { return names.contains(Name(field)); };
  return std::ranges::any_of(difference.fields, drawn) &&
         std::ranges::all_of(difference.fields, [&](const QString& field) {
           return names.contains(Name(field)) ||
                  (Name(field) == u"accessibleEvents" &&
                   ToldWithoutThePosition(difference.box, difference.line));
         });
}

bool EditsByTheProgramOrAPaste(const Step& step) {
  using K = Step::Kind;
  return step.kind == K::Paste || step.kind == K::Clear || step.kind == K::Insert ||
         step.kind == K::SetText;
}

// A paste or a program's edit moved a line edit's cursor from where its
// composition stands, and only what is drawn of the cursor differs.
bool LeavesACompositionBehind(const Script& script, const Difference& difference) {
  return EditsByTheProgramOrAPaste(script.at(difference.step)) &&
         difference.lineCompositionAt >= 0 &&
         difference.lineCompositionAt != difference.line.cursor && OnlyWhereDrawn(difference);
}

// How far the box's underline of a composition moves a cursor drawn before
// `index` of its text: the shown line laid out as the box lays it out, with
// the underline and without, the cursor measured from the line's left end
// and from its right end.
struct UnderlineShift {
  int fromLeft = 0;
  int fromRight = 0;
  bool fits = true;  // the line fits the view, so stands at the end its text starts from
};

UnderlineShift MeasureUnderlineShift(const QString& text, qsizetype at, const QString& composition,
                                     qsizetype index) {
  // The box's frame and margins, with room to spare.
  constexpr int Margins = 12;
  const QString shown = text.left(at) + composition + text.mid(at);
  ParagraphDirection direction;
  direction.Update(shown, 0, 0, shown.size());
  struct Place {
    int x;
    int width;
  };
  const auto place = [&](const QList<QTextLayout::FormatRange>& formats) {
    TextSlice slice;
    slice.SetDirection(direction.Get());
    slice.LayAll(text, QApplication::font(), {at, composition, formats});
    return Place{qRound(slice.X(index, int(composition.size()))), qRound(slice.Width())};
  };
  QTextCharFormat underlined;
  underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
  const Place with = place({{0, int(composition.size()), underlined}});
  const Place without = place({});
  return {with.x - without.x, (with.x - with.width) - (without.x - without.width),
          std::max(with.width, without.width) + Margins <= Comparator::Width};
}

// The box's rectangle stands as far across from the line edit's as the
// underline moves the cursor, of the same height and width on the same
// line: measured from the end the line is aligned to where it fits the
// view, else from the end the view keeps in place.
bool ShiftedAsTheUnderlineMoves(const QRect& box, const QRect& line, const UnderlineShift& shift,
                                bool alignedRight) {
  const int across = box.x() - line.x();
  if (box.translated(-across, 0) != line) return false;
  if (shift.fits) return across == (alignedRight ? shift.fromRight : shift.fromLeft);
  return across == shift.fromLeft || across == shift.fromRight;
}

// A composition shown at the box's cursor after the step, only what is
// drawn of the cursor differs, and the underline moves the cursor and the
// anchor by just that much.
bool UnderlineMovesTheCursor(const Script& script, const Difference& difference) {
  const QString composition = CompositionBefore(script, difference.step + 1);
  if (composition.isEmpty() || !OnlyWhereDrawn(difference)) return false;
  const EditorState& box = difference.box;
  const QString& text = box.text;
  const qsizetype at = std::clamp<qsizetype>(box.cursor, 0, text.size());
  const qsizetype anchor = std::clamp<qsizetype>(box.imAnchorPosition, 0, text.size());
  const bool alignedRight = text.isRightToLeft();
  return ShiftedAsTheUnderlineMoves(box.imCursorRectangle, difference.line.imCursorRectangle,
                                    MeasureUnderlineShift(text, at, composition, at),
                                    alignedRight) &&
         ShiftedAsTheUnderlineMoves(box.imAnchorRectangle, difference.line.imAnchorRectangle,
                                    MeasureUnderlineShift(text, at, composition, anchor),
                                    alignedRight);
}

bool HasRightToLeft(const QString& text) {
  return std::ranges::any_of(text, [](QChar c) {
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
  });
}

// The same rectangle, or one a pixel above or below it.
bool SameOrAPixelApart(const QRect& box, const QRect& line) {
  return box.x() == line.x() && box.size() == line.size() && std::abs(box.y() - line.y()) <= 1;
}

// A NUL beside right-to-left text or a right-to-left composition, and the
// cursor and the anchor drawn at most a pixel above or below where the line
// edit draws them.
bool PlacesANulALineApart(const Script& script, const Difference& difference) {
  const EditorState& box = difference.box;
  const EditorState& line = difference.line;
  const QString shown = line.text + CompositionBefore(script, difference.step + 1);
  return line.text.contains(QChar(0)) && HasRightToLeft(shown) && OnlyWhereDrawn(difference) &&
         SameOrAPixelApart(box.imCursorRectangle, line.imCursorRectangle) &&
         SameOrAPixelApart(box.imAnchorRectangle, line.imAnchorRectangle);
}

// clang-format off
constexpr KnownException Exceptions[] = {
  {"the view of a text longer than 1,024 characters",
   "the box lays out only the part of a longer text in view and places it from that part, so the "
   "cursor and the anchor may be drawn a pixel or, in a right-to-left text, a view's side away from "
   "where a line edit's whole line puts them, both in view; the text, the positions and the rest agree",
   &PlacesALongText, true},
  {"an input method's part of a long text",
   "the box answers an input method with the text within 1,024 characters of its cursor, so that a "
   "key does not copy a long text whole for it, and counts the positions from where that part "
   "starts; a line edit answers all of its text", &AnswersAPart, true},
  {"a program's position between the halves of a surrogate pair",
   "the box keeps every position on a character's first half, so that no edit can split a pair; "
   "a line edit puts its cursor where the program says", &SplitsAPair},
  {"an edit that joins two halves of a pair around the cursor",
   "an edit that takes out what stood between two lone halves of a surrogate pair makes them a pair "
   "around the cursor; the box's cursor goes to the pair's start, so that no edit can split it, and "
   "a line edit's stays between the halves, where its next Backspace takes one half away; an input "
   "method's commit over a selection, whose removal joins them, the box puts before the pair and a "
   "line edit between its halves, parting them again", &JoinsAPairAroundAnEdit},
  {"a press or a drop while a composition is shown",
   "a line edit maps the point on its text drawn with the composition and counts the composition's "
   "characters in the position it lands on, even past the end of its text; a drop moves its cursor "
   "there and back, each move with its signal and its call to the input method; a drag takes the "
   "composition away from its view, unseen where it has no width, and the input method is told of "
   "the next composition once more", &LandsOnAComposition},
  {"a direction decided past the first 4,096 characters",
   "the box reads the direction from the first 4,096 characters only, so that no edit of a long text "
   "reads all of it; past them the text reads left to right, so a key may move the cursor and the "
   "selection the other way and a point land on another character: what tells of them differs, and "
   "what a drop or a paste at the point inserts, never the clipboard", &DirectionPastTheReach},
  {"a line edit's selection from before the start of its text",
   "a line edit's redo of a selection it removed with the cursor one character from the end leaves "
   "a selection from -1 to 1, a fault of the line edit; the box leaves none. Where the redo leaves "
   "the text empty, the selection stays hidden until the next move of the cursor deselects it, "
   "telling of a selection changed and asking the input method to read the line edit again",
   &SelectsBeforeTheStart},
  {"a line edit's redo that leaves the cursor one character off",
   "a redo that ends where the next edit began puts a line edit's cursor where it had moved when that "
   "edit recorded its first character: one past where typing began, even past the end, or one unit "
   "back from where Backspace began, even inside a surrogate pair; the box puts it where the edit began",
   &RedoesTheCursorOneOff},
  {"a line edit's cursor inside its selection",
   "a line edit's undo of its clear() selects the whole text again and puts the cursor back where "
   "it was before, inside the selection, where no selection of the box ends; the box selects the "
   "whole text from the end the cursor was nearer", &CursorInsideTheSelection},
  {"a line edit's position past the end of its text",
   "on some lines (a joined emoji in a right-to-left one) a line edit maps a point to one past the end "
   "of its text and puts its cursor there, so that a middle click's paste or the next key pads the "
   "text with a blank; the box keeps every point on a position of its text", &AimsPastTheEnd},
  {"a point in a text longer than 1,024 characters",
   "the box lays out only the part of a longer text in view, so that a key costs the same at any length, "
   "and places it from that part: a tab's width, a pixel of rounding and, in a right-to-left text, the "
   "side the view keeps when the text changes may differ from a line edit's whole line, and with them "
   "the character under a point: what tells of the cursor and the selection differs, and what a drop, "
   "a paste or a drag does there, never the clipboard", &AimsIntoALongText},
  {"a line edit's undo told as no change of the text",
   "a line edit's undo and redo change its text and tell assistive tools nothing of it, nor of the "
   "selection they bring back, so that a reader's copy of the text is left behind; the box tells "
   "what was taken out and put in, then the caret or the selection", &UndoesUntold, true, true},
  {"a line edit's character of two units told as two halves",
   "a line edit's Backspace or Delete of a character of two units (an emoji, a flag's letter) tells "
   "assistive tools of two removals of one unit each, which no reader can say; the box tells the "
   "character removed whole", &RemovesInHalves, true, true},
  {"a line edit's cluster deleted told unit by unit",
   "a line edit's Delete of a cluster of several units (a keycap, a joined emoji) tells assistive "
   "tools of one removal for each unit, halves of a character among them; the box tells the "
   "cluster it removed whole, as a reader says it", &DeletedUnitByUnit, true, true},
  {"the box's selection told after the keyboard's focus",
   "a line edit tells assistive tools of the selection that the keyboard's focus makes before Qt "
   "tells them of the focus, so that a reader speaks the selection before it knows the box; the "
   "box tells it, with its caret, once the focus has been told, which the screen reader test "
   "requires (tests/ui/screen_reader_test)", &SelectedAfterTheFocus, true, true},
  {"a line edit's composition left where it started",
   "after a paste, a clear, an insert or a program's setText during a composition, a line edit goes "
   "on showing the composition where it started, with its cursor after it, even past the end of a "
   "shorter text, padded with blanks, though the input method commits at the cursor; the box shows "
   "the composition at the cursor, where it is committed", &LeavesACompositionBehind},
  {"the box's underline of a composition sent without formats",
   "the box underlines a composition that an input method sends without formats, so that it stands "
   "apart from the text; a line edit draws it as plain text. The underline parts the line's shaping "
   "and its runs at the composition's edges: between joining letters, a letter and its mark, lone "
   "marks and the space that follows them, or inside a left-to-right run on a right-to-left line, "
   "where a line edit's cursor after the composition stands at the run's start. The cursor and the "
   "anchor are drawn just as far apart as the line laid out with the underline and without puts them",
   &UnderlineMovesTheCursor},
  {"a line edit's line a pixel apart beside a NUL",
   "a line edit centres its line by the bounding box of its text as stored, a NUL included, though "
   "it draws the NUL as a blank; beside right-to-left text, once the program has laid out other "
   "faces (an emoji after Hebrew), the face that answers for the NUL there is a taller one, so the "
   "line edit's line, cursor and anchor stand a pixel higher than where a fresh program puts them; "
   "the box centres by what it draws", &PlacesANulALineApart},
  {"the box's caret and selection without the focus",
   "a line edit tells assistive tools where its caret and its selection are even without the focus "
   "(a program's call, the deselect as the focus leaves); the box tells them only while it has the "
   "focus, since the window announces what the program writes into it, and a reader would read "
   "both", &UnfocusedUntold, true, true},
};
// clang-format on

// The last of the signals that start with `name`, or nothing.
QString Last(const QStringList& told, QLatin1String name) {
  for (auto one = told.crbegin(); one != told.crend(); ++one)
    if (one->startsWith(name)) return one->section(u' ', 1);
  return {};
}

bool TextSignalsEndAlike(const EditorState& box, const EditorState& line) {
  const auto edited = [](const QStringList& told) {
    return std::ranges::any_of(told,
                               [](const QString& one) { return one.startsWith(u"textEdited"); });
  };
  const QLatin1String text("textChanged");
  return Last(box.signalsEmitted, text) == Last(line.signalsEmitted, text) &&
         edited(box.signalsEmitted) == edited(line.signalsEmitted);
}

const std::vector<AwaitedFix>& Awaited() {
  // None at present: each difference found is fixed or named above.
  static const std::vector<AwaitedFix> awaited;
  return awaited;
}

}  // namespace

std::span<const KnownException> KnownExceptions() { return Exceptions; }

std::span<const AwaitedFix> AwaitedFixes() { return Awaited(); }

const AwaitedFix* AwaitedFixFor(const QString& field, const EditorState& box,
                                const EditorState& line) {
  const QString name = field.section(u':', 0, 0);
  const auto fixes = AwaitedFixes();
  const auto found = std::ranges::find_if(fixes, [&](const AwaitedFix& fix) {
    return name == QLatin1String(fix.field) && (!fix.covers || fix.covers(box, line));
  });
  return found == fixes.end() ? nullptr : &*found;
}

const KnownException* ExceptionFor(const Script& script, const Difference& difference) {
  const auto exceptions = KnownExceptions();
  const auto found = std::ranges::find_if(exceptions, [&](const KnownException& exception) {
    return exception.applies(script, difference);
  });
  return found == exceptions.end() ? nullptr : &*found;
}

}  // namespace pondrel::test
