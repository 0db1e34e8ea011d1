#pragma once

#include <QKeySequence>

class QKeyEvent;

namespace pondrel {

class LineControl;

// The keys a line edit answers, each with what it does to the line.
struct KeyCommand {
  QKeySequence::StandardKey key;
  void (*run)(LineControl& line);
};

// The command of the key pressed, or nullptr when it has none.
const KeyCommand* CommandOf(const QKeyEvent& event);
// A key a line edit keeps from the window's shortcuts and then ignores.
bool IsSwallowed(const QKeyEvent& event);
// Ctrl or Alt alone make a chord, not a character; both together are AltGr.
bool IsChord(Qt::KeyboardModifiers modifiers);
// A key whose text a line edit would insert.
bool IsTyping(const QKeyEvent& event);

}  // namespace pondrel
