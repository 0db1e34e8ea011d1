#include "key_commands.h"

#include <QKeyEvent>
#include <algorithm>
#include <span>

#include "line_control.h"
#include "text_boundaries.h"

namespace pondrel {
namespace {

using K = QKeySequence;
using L = LineControl;

// Right and Left over a selection: a line edit goes to its end or its start,
// except under the Windows keyboard scheme (the one the offscreen platform
// has too), where it moves from the cursor as if nothing were selected. Of
// the schemes a Linux build meets, only that one binds no key to delete to
// the end of the line, which is how it is told.
bool MovesFromTheCursor() {
  static const bool windows = QKeySequence::keyBindings(K::DeleteEndOfLine).isEmpty();
  return windows;
}
qsizetype RightOf(const L& l) {
  const bool toEnd = l.HasSelection() && !MovesFromTheCursor();
  return toEnd ? l.SelectionTo() : l.CharacterRight(l.Cursor());
}
qsizetype LeftOf(const L& l) {
  const bool toStart = l.HasSelection() && !MovesFromTheCursor();
  return toStart ? l.SelectionFrom() : l.CharacterLeft(l.Cursor());
}

// clang-format off
constexpr KeyCommand Commands[] = {
  {K::Undo,                  [](L& l) { l.Undo(); }},
  {K::Redo,                  [](L& l) { l.Redo(); }},
  {K::SelectAll,             [](L& l) { l.SelectAll(); }},
  {K::Copy,                  [](L& l) { l.Copy(); }},
  {K::Cut,                   [](L& l) { l.Cut(); }},
  {K::Paste,                 [](L& l) { l.Paste(); }},
  {K::Delete,                [](L& l) { l.Delete(); }},
  {K::DeleteStartOfWord,     [](L& l) { l.DeleteStartOfWord(); }},
  {K::DeleteEndOfWord,       [](L& l) { l.DeleteEndOfWord(); }},
  {K::DeleteEndOfLine,       [](L& l) { l.DeleteEndOfLine(); }},
  {K::DeleteCompleteLine,    [](L& l) { l.DeleteLine(); }},
  {K::MoveToNextChar,        [](L& l) { l.MoveCursor(RightOf(l), false); }},
  {K::MoveToPreviousChar,    [](L& l) { l.MoveCursor(LeftOf(l), false); }},
  {K::SelectNextChar,        [](L& l) { l.MoveCursor(l.CharacterRight(l.Cursor()), true); }},
  {K::SelectPreviousChar,    [](L& l) { l.MoveCursor(l.CharacterLeft(l.Cursor()), true); }},
  {K::MoveToNextWord,        [](L& l) { l.MoveCursor(l.WordRight(l.Cursor()), false); }},
  {K::MoveToPreviousWord,    [](L& l) { l.MoveCursor(l.WordLeft(l.Cursor()), false); }},
  {K::SelectNextWord,        [](L& l) { l.MoveCursor(l.WordRight(l.Cursor()), true); }},
  {K::SelectPreviousWord,    [](L& l) { l.MoveCursor(l.WordLeft(l.Cursor()), true); }},
  {K::MoveToStartOfLine,     [](L& l) { l.MoveCursor(0, false); }},
  {K::MoveToStartOfBlock,    [](L& l) { l.MoveCursor(0, false); }},
  {K::MoveToEndOfLine,       [](L& l) { l.MoveCursor(l.Length(), false); }},
  {K::MoveToEndOfBlock,      [](L& l) { l.MoveCursor(l.Length(), false); }},
  {K::SelectStartOfLine,     [](L& l) { l.MoveCursor(0, true); }},
  {K::SelectStartOfBlock,    [](L& l) { l.MoveCursor(0, true); }},
  {K::SelectEndOfLine,       [](L& l) { l.MoveCursor(l.Length(), true); }},
  {K::SelectEndOfBlock,      [](L& l) { l.MoveCursor(l.Length(), true); }},
};
// A line edit keeps these from the window's shortcuts but does nothing with
// them: Ctrl+Home and Ctrl+End belong to documents of more than one line.
constexpr QKeySequence::StandardKey Swallowed[] = {
  K::MoveToStartOfDocument, K::MoveToEndOfDocument, K::SelectStartOfDocument, K::SelectEndOfDocument,
};
// clang-format on

}  // namespace

const KeyCommand* CommandOf(const QKeyEvent& event) {
  const std::span<const KeyCommand> commands = Commands;
  const auto found = std::ranges::find_if(
      commands, [&event](const KeyCommand& c) { return event.matches(c.key); });
  return found == commands.end() ? nullptr : &*found;
}

bool IsSwallowed(const QKeyEvent& event) {
  return std::ranges::any_of(
      Swallowed, [&event](QKeySequence::StandardKey key) { return event.matches(key); });
}

bool IsChord(Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::AltModifier);
  return chord == Qt::ControlModifier || chord == Qt::AltModifier;
}

// As a line edit takes a key's text: formatting characters (ZWNJ, ZWJ, the
// direction marks) even with Ctrl, which some keyboards need for them; else
// nothing with Ctrl or Ctrl+Shift alone (Ctrl+Alt is AltGr); then printable
// and private-use characters and any whole surrogate pair.
bool IsTyping(const QKeyEvent& event) {
  const QString typed = event.text();
  if (typed.isEmpty()) return false;
  const QChar first = typed.at(0);
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  if (first.isPrint() || first.category() == QChar::Other_PrivateUse) return true;
  return SplitsPair(typed, 1);
}

}  // namespace pondrel
