#include "key_commands.h"

#include <QKeyEvent>
#include <algorithm>
#include <span>

#include "line_control.h"

namespace pondrel {
namespace {

using K = QKeySequence;
using L = LineControl;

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
  {K::MoveToNextChar,        [](L& l) {
     l.MoveCursor(l.HasSelection() ? l.SelectionTo() : l.CharacterRight(l.Cursor()), false); }},
  {K::MoveToPreviousChar,    [](L& l) {
     l.MoveCursor(l.HasSelection() ? l.SelectionFrom() : l.CharacterLeft(l.Cursor()), false); }},
  {K::SelectNextChar,        [](L& l) { l.MoveCursor(l.CharacterRight(l.Cursor()), true); }},
  {K::SelectPreviousChar,    [](L& l) { l.MoveCursor(l.CharacterLeft(l.Cursor()), true); }},
  {K::MoveToNextWord,        [](L& l) { l.MoveCursor(l.WordRight(l.Cursor()), false); }},
  {K::MoveToPreviousWord,    [](L& l) { l.MoveCursor(l.WordLeft(l.Cursor()), false); }},
  {K::SelectNextWord,        [](L& l) { l.MoveCursor(l.WordRight(l.Cursor()), true); }},
  {K::SelectPreviousWord,    [](L& l) { l.MoveCursor(l.WordLeft(l.Cursor()), true); }},
  {K::MoveToStartOfLine,     [](L& l) { l.MoveCursor(0, false); }},
  {K::MoveToStartOfBlock,    [](L& l) { l.MoveCursor(0, false); }},
  {K::MoveToStartOfDocument, [](L& l) { l.MoveCursor(0, false); }},
  {K::MoveToEndOfLine,       [](L& l) { l.MoveCursor(l.Length(), false); }},
  {K::MoveToEndOfBlock,      [](L& l) { l.MoveCursor(l.Length(), false); }},
  {K::MoveToEndOfDocument,   [](L& l) { l.MoveCursor(l.Length(), false); }},
  {K::SelectStartOfLine,     [](L& l) { l.MoveCursor(0, true); }},
  {K::SelectStartOfBlock,    [](L& l) { l.MoveCursor(0, true); }},
  {K::SelectStartOfDocument, [](L& l) { l.MoveCursor(0, true); }},
  {K::SelectEndOfLine,       [](L& l) { l.MoveCursor(l.Length(), true); }},
  {K::SelectEndOfBlock,      [](L& l) { l.MoveCursor(l.Length(), true); }},
  {K::SelectEndOfDocument,   [](L& l) { l.MoveCursor(l.Length(), true); }},
};
// clang-format on

}  // namespace

const KeyCommand* CommandOf(const QKeyEvent& event) {
  const std::span<const KeyCommand> commands = Commands;
  const auto found = std::ranges::find_if(
      commands, [&event](const KeyCommand& c) { return event.matches(c.key); });
  return found == commands.end() ? nullptr : &*found;
}

bool IsChord(Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::AltModifier);
  return chord == Qt::ControlModifier || chord == Qt::AltModifier;
}

bool IsTyping(const QKeyEvent& event) {
  const QString typed = event.text();
  if (typed.isEmpty() || IsChord(event.modifiers())) return false;
  const char32_t first = typed.size() > 1 && typed.at(0).isHighSurrogate()
                             ? QChar::surrogateToUcs4(typed.at(0), typed.at(1))
                             : typed.at(0).unicode();
  return QChar::isPrint(first);
}

}  // namespace pondrel
