#include "known_exceptions.h"

#include <algorithm>
#include <cstdlib>

#include "paragraph_direction.h"
#include "text_boundaries.h"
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

// Whether the script has a composition shown when its step `step` comes.
bool ComposingAt(const Script& script, std::size_t step) {
  bool composing = false;
  for (std::size_t i = 0; i < step; ++i) {
    const Step& s = script.at(i);
    if (s.kind == Step::Kind::Preedit) composing = !s.text.isEmpty();
    if (s.kind == Step::Kind::Commit) composing = false;
  }
  return composing;
}

// A click, a drag or a drop: a step the player aims at a point on the widget.
bool AtAPoint(const Step& step) { return step.IsMouse() || step.kind == Step::Kind::Drop; }

bool LandsOnAComposition(const Script& script, const Difference& difference) {
  return AtAPoint(script.at(difference.step)) && ComposingAt(script, difference.step);
}

bool DecidedPastTheReach(const QString& text) {
  const qsizetype reach = std::min(text.size(), ParagraphDirection::Reach);
  for (qsizetype i = 0; i < reach; ++i) {
    const QChar::Direction d = text.at(i).direction();
    if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL) return false;
  }
  return text.size() > reach;
}

bool DirectionPastTheReach(const Script&, const Difference& difference) {
  return DecidedPastTheReach(difference.line.text);
}

// A line edit's redo of a removed selection that it records as one character
// alone leaves its selection from -1 to 1, which no text has.
bool SelectsBeforeTheStart(const Script&, const Difference& difference) {
  return difference.line.selectionStart < 0 && difference.line.selectionLength > 0;
}

bool IsRedo(const Step& step) {
  return step.kind == Step::Kind::Key &&
         (step.key == (Qt::CTRL | Qt::Key_Y) || step.key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
}

// Only the cursor differs, by one, after a redo.
bool RedoesTheCursorOneOff(const Script& script, const Difference& difference) {
  if (!IsRedo(script.at(difference.step))) return false;
  const bool onlyTheCursor = std::ranges::all_of(difference.fields, [](const QString& field) {
    return field.startsWith(u"cursor:") || field.startsWith(u"accessibleCaret:");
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

bool AimsIntoALongText(const Script& script, const Difference& difference) {
  return AtAPoint(script.at(difference.step)) &&
         difference.lineLengthBefore > TextView::WholeLayoutLimit;
}

// clang-format off
constexpr KnownException Exceptions[] = {
  {"a program's position between the halves of a surrogate pair",
   "the box keeps every position on a character's first half, so that no edit can split a pair; "
   "a line edit puts its cursor where the program says", &SplitsAPair},
  {"a press or a drop while a composition is shown",
   "a line edit maps the point on its text drawn with the composition and counts the composition's "
   "characters in the position it lands on, even past the end of its text", &LandsOnAComposition},
  {"a direction decided past the first 4,096 characters",
   "the box reads the direction from the first 4,096 characters only, so that no edit of a long text "
   "reads all of it; past them the text reads left to right", &DirectionPastTheReach},
  {"a line edit's selection from before the start of its text",
   "a line edit's redo of a selection it removed with the cursor one character from the end leaves "
   "a selection from -1 to 1, a fault of the line edit; the box leaves none", &SelectsBeforeTheStart},
  {"a line edit's redo that leaves the cursor one character off",
   "a redo that ends where the next edit began puts a line edit's cursor where it had moved when that "
   "edit recorded its first character: one past where typing began, even past the end, or one unit "
   "back from where Backspace began, even inside a surrogate pair; the box puts it where the edit began",
   &RedoesTheCursorOneOff},
  {"a line edit's position past the end of its text",
   "on some lines (a joined emoji in a right-to-left one) a line edit maps a point to one past the end "
   "of its text and puts its cursor there, so that a middle click's paste or the next key pads the "
   "text with a blank; the box keeps every point on a position of its text", &AimsPastTheEnd},
  {"a point in a text longer than 1,024 characters",
   "the box lays out only the part of a longer text in view, so that a key costs the same at any length, "
   "and places it from that part: a tab's width, a pixel of rounding and, in a right-to-left text, the "
   "side the view keeps when the text changes may differ from a line edit's whole line, and with them "
   "the character under a point", &AimsIntoALongText},
};
// clang-format on

}  // namespace

std::span<const KnownException> KnownExceptions() { return Exceptions; }

const KnownException* ExceptionFor(const Script& script, const Difference& difference) {
  const auto exceptions = KnownExceptions();
  const auto found = std::ranges::find_if(exceptions, [&](const KnownException& exception) {
    return exception.applies(script, difference);
  });
  return found == exceptions.end() ? nullptr : &*found;
}

}  // namespace pondrel::test
