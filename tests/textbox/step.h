#pragma once

#include <QKeyCombination>
#include <QString>
#include <vector>

namespace pondrel::test {

// One thing a user or the program does to a one-line editor. Offsets name
// cursor positions in the text; the player turns them into points that mean
// the same position in each widget.
struct Step {
  enum class Kind {
    Key,           // `key` pressed with its modifiers
    Type,          // `text` typed, one key event per code point
    Click,         // a left click at `at`
    ShiftClick,    // a left click at `at` with Shift held
    DoubleClick,   // press, release, double-click, release at `at`
    TripleClick,   // a double-click and at once a third click at `at`
    Drag,          // a left press at `at`, a move to `to`, a release there
    MiddleClick,   // a middle click at `at`
    Preedit,       // an input method shows `text` as a composition
    Commit,        // an input method commits `text`, ending the composition
    Drop,          // `text` dragged in from another program and dropped at `at`
    Paste,         // the clipboard holds `text` (nothing when empty), then Ctrl+V
    SetText,       // the program calls setText(`text`)
    SetCursor,     // the program calls setCursorPosition(`at`)
    SetSelection,  // the program calls setSelection(`at`, `to`)
    Clear,         // the program calls clear()
    Insert,        // the program calls insert(`text`)
    Deselect,      // the program calls deselect()
    FocusAway,     // the focus leaves for another control: Tab (`at` 0) or a click on it (1)
    FocusBack,  // the focus comes back from there: Shift+Tab (`at` 0) or the program's setFocus (1)
    Deactivate,  // another window of the program is activated
    Activate,    // the editor's window is activated again
    DragOut,  // a left press at `at`, a move `by` pixels out of the editor on side `to`, a release
  };

  // The sides a DragOut leaves the editor by.
  enum Side { Above, Below, LeftOf, RightOf };

  Kind kind = Kind::Key;
  QKeyCombination key{};
  QString text;
  int at = 0;
  int to = 0;
  int by = 0;

  static Step Press(QKeyCombination key) { return {Kind::Key, key, {}, 0, 0}; }
  static Step Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return Press(QKeyCombination(modifiers, key));
  }
  static Step Typed(const QString& text) { return {Kind::Type, {}, text, 0, 0}; }
  static Step At(Kind kind, int at, int to = 0) { return {kind, {}, {}, at, to}; }
  static Step With(Kind kind, const QString& text, int at = 0) { return {kind, {}, text, at, 0}; }
  static Step Out(int at, Side side, int by) { return {Kind::DragOut, {}, {}, at, side, by}; }

  bool IsMouse() const;
  // One line a person can read and type back: `type "12 \u{200C}"`.
  QString Describe() const;
};

using Script = std::vector<Step>;

// The script as a numbered list, one step a line.
QString Describe(const Script& script);

// Printable ASCII as it is, anything else as \u{XXXX}; a long text by its
// length and its ends.
QString Escaped(const QString& text);

}  // namespace pondrel::test
