#pragma once

// What the tests of the line control share: steps named as the box's keys,
// run on a line, and the texts that test the edges of characters.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <span>

#include "line_control.h"

namespace pondrel::test {

using L = LineControl;

// The steps a test script names, as the box's keys run them.
struct Step {
  const char* name;
  void (*run)(L& line);
};

// clang-format off
inline constexpr Step Steps[] = {
  {"Left",           [](L& l) { l.MoveCursor(l.CharacterLeft(l.Cursor()), false); }},
  {"Right",          [](L& l) { l.MoveCursor(l.CharacterRight(l.Cursor()), false); }},
  {"Shift+Left",     [](L& l) { l.MoveCursor(l.CharacterLeft(l.Cursor()), true); }},
  {"Shift+Right",    [](L& l) { l.MoveCursor(l.CharacterRight(l.Cursor()), true); }},
  {"Ctrl+Left",      [](L& l) { l.MoveCursor(l.WordLeft(l.Cursor()), false); }},
  {"Ctrl+Right",     [](L& l) { l.MoveCursor(l.WordRight(l.Cursor()), false); }},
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
inline void Run(L& line, const QString& step) {
  const std::span<const Step> steps = Steps;
  const auto found =
      std::ranges::find_if(steps, [&](const Step& s) { return step == QLatin1String(s.name); });
  if (found != steps.end())
    found->run(line);
  else
    line.Insert(step);
}

inline void Run(L& line, const QStringList& steps) {
  for (const QString& step : steps) Run(line, step);
}

inline const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one code point, two units
inline const QString Accented = QString::fromUtf8("e\xCC\x81");      // e and a combining acute

inline QString Words() { return QStringLiteral("12 345 678"); }

}  // namespace pondrel::test
