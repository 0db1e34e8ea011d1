/*
 * Takes a snapshot of all that can be observed of one editor after a step, and sets two such
 * snapshots side by side. EditorState::Of reads the editor through the Editor interface, the
 * clipboards, the accessible text interface and the input method queries, then adds what the
 * listener gathered. Differences turns two snapshots, the box's and the line edit's, into one line
 * of text for each field that differs, and Describe prints one snapshot whole. The order inside Of
 * matters: the text is read before the input method's answers, and the cursor's x is taken from
 * those answers.
 */
#include "editor_state.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "editor.h"
#include "step.h"

namespace pondrel::test {
namespace {

// The quotes make an empty text show as "" in a message, not as nothing.
QString Shown(const QString& text) { return u'"' + Escaped(text) + u'"'; }
QString Shown(int value) { return QString::number(value); }
// Without this overload a bool would be promoted to int and shown as 1 or 0.
QString Shown(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }
// Left, top, then size: a cursor at 10, 4 that is 1 wide and 17 high shows as "10,4 1x17".
QString Shown(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
QString Shown(const QStringList& told) { return u'[' + told.join(QStringLiteral("; ")) + u']'; }
QString Shown(const QList<int>& values) {
  QStringList shown;
  for (const int value : values) shown << QString::number(value);
  return u'[' + shown.join(QStringLiteral(", ")) + u']';
}

// Adds a line only when the two values differ, as in "cursor: box 3, line edit 5". The known
// exceptions recognise a field by what stands before the first colon, so a name must hold no
// colon, and renaming one here means renaming it there too.
template <typename T>
void Compare(QStringList& out, const char* name, const T& box, const T& line) {
  if (box != line)
    out << QStringLiteral("%1: box %2, line edit %3")
               .arg(QLatin1String(name), Shown(box), Shown(line));
}

// The caret and the selection fields keep their defaults when there is no text interface. The
// placeholder text then makes an editor without one differ from an editor that has one.
void ReadAccessible(const Editor& editor, EditorState& state) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor.Widget());
  QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
  if (!text) {
    state.accessibleText = QStringLiteral("<no text interface>");
    return;
  }
  state.accessibleText = text->text(0, text->characterCount());
  state.accessibleCaret = text->cursorPosition();
  state.accessibleSelections = text->selectionCount();
  // Offsets of a selection that is not there mean nothing.
  if (state.accessibleSelections > 0)
    text->selection(0, &state.accessibleSelectionStart, &state.accessibleSelectionEnd);
}

// A line edit places its cursor when it paints: CursorRect paints first.
// A line edit paints a text this long in a good part of a second, and
// where the box lays out only the part in view its rectangles are held to
// a line edit's more loosely (known_exceptions.cpp): longer ones are not
// painted after every step, so that the megabyte cases stay quick.
constexpr qsizetype PaintedUpTo = 1 << 16;

void ReadInputMethod(const Editor& editor, EditorState& state, bool geometry) {
  // When neither condition holds, both rectangles stay null, so two long texts compare equal in
  // them.
  if (geometry || state.text.size() <= PaintedUpTo) {
    // The anchor's rectangle is answered as last painted, so it is read after the call that
    // paints.
    state.imCursorRectangle = editor.CursorRect();
    state.imAnchorRectangle = editor.InputMethodQuery(Qt::ImAnchorRectangle).toRect();
  }
  state.imSurroundingText = editor.InputMethodQuery(Qt::ImSurroundingText).toString();
  state.imCursorPosition = editor.InputMethodQuery(Qt::ImCursorPosition).toInt();
  state.imAnchorPosition = editor.InputMethodQuery(Qt::ImAnchorPosition).toInt();
  state.imCurrentSelection = editor.InputMethodQuery(Qt::ImCurrentSelection).toString();
}

}  // namespace

// `told` is complete before anything is read here, so a signal or call that the reading itself
// causes does not enter this state.
EditorState EditorState::Of(const Editor& editor, const QString& skipped, bool geometry,
                            Listener::Told told) {
  EditorState state;
  state.text = editor.Text();
  state.cursor = editor.CursorPosition();
  state.selectionStart = editor.SelectionStart();
  state.selectionLength = editor.SelectionLength();
  state.undo = editor.IsUndoAvailable();
  state.redo = editor.IsRedoAvailable();
  state.focused = editor.Widget()->hasFocus();
  QClipboard* clipboard = QGuiApplication::clipboard();
  state.clipboard = clipboard->text();
  // Where the platform has no such selection this stays empty for both editors and never differs.
  if (clipboard->supportsSelection()) state.primary = clipboard->text(QClipboard::Selection);
  ReadAccessible(editor, state);
  // Needs state.text filled in already: its length decides whether the rectangles are read.
  ReadInputMethod(editor, state, geometry);
  state.signalsEmitted = std::move(told.signalsEmitted);
  state.accessibleEvents = std::move(told.accessibleEvents);
  state.inputMethodUpdates = told.inputMethodUpdates;
  state.inputMethodUpdatesAfter = std::move(told.inputMethodUpdatesAfter);
  // With `geometry` the rectangle has been read at any length. A rectangle at x 10 that is 9 wide
  // spans 10 to 18 and gives 14.
  if (geometry) state.cursorX = state.imCursorRectangle.center().x();
  state.skipped = skipped;
  return state;
}

// An empty list means the two agree. The focus is left out, though the exception for a box without
// the focus consults it.
QStringList EditorState::Differences(const EditorState& box, const EditorState& line,
                                     bool geometry) {
  QStringList out;
  Compare(out, "text", box.text, line.text);
  Compare(out, "cursor", box.cursor, line.cursor);
  Compare(out, "selectionStart", box.selectionStart, line.selectionStart);
  Compare(out, "selectionLength", box.selectionLength, line.selectionLength);
  Compare(out, "undo", box.undo, line.undo);
  Compare(out, "redo", box.redo, line.redo);
  Compare(out, "clipboard", box.clipboard, line.clipboard);
  Compare(out, "primary", box.primary, line.primary);
  Compare(out, "accessibleText", box.accessibleText, line.accessibleText);
  Compare(out, "accessibleCaret", box.accessibleCaret, line.accessibleCaret);
  Compare(out, "accessibleSelections", box.accessibleSelections, line.accessibleSelections);
  Compare(out, "accessibleSelectionStart", box.accessibleSelectionStart,
          line.accessibleSelectionStart);
  Compare(out, "accessibleSelectionEnd", box.accessibleSelectionEnd, line.accessibleSelectionEnd);
  Compare(out, "imCursorRectangle", box.imCursorRectangle, line.imCursorRectangle);
  Compare(out, "imAnchorRectangle", box.imAnchorRectangle, line.imAnchorRectangle);
  Compare(out, "imSurroundingText", box.imSurroundingText, line.imSurroundingText);
  Compare(out, "imCursorPosition", box.imCursorPosition, line.imCursorPosition);
  Compare(out, "imAnchorPosition", box.imAnchorPosition, line.imAnchorPosition);
  Compare(out, "imCurrentSelection", box.imCurrentSelection, line.imCurrentSelection);
  // The name told is "signals", not the field's own, and the exceptions look for it in that form.
  Compare(out, "signals", box.signalsEmitted, line.signalsEmitted);
  Compare(out, "accessibleEvents", box.accessibleEvents, line.accessibleEvents);
  Compare(out, "inputMethodUpdates", box.inputMethodUpdates, line.inputMethodUpdates);
  // Where both emitted the same signals and made as many calls, an input
  // method that reads at each call reads it at the same moments.
  if (box.signalsEmitted == line.signalsEmitted &&
      box.inputMethodUpdates == line.inputMethodUpdates)
    Compare(out, "inputMethodUpdatesAfter", box.inputMethodUpdatesAfter,
            line.inputMethodUpdatesAfter);
  // Differs when a step could be played on one editor only, such as a point that only the line
  // edit maps.
  Compare(out, "skipped", box.skipped, line.skipped);
  if (geometry) Compare(out, "cursorX", box.cursorX, line.cursorX);
  return out;
}

// Each arg fills the lowest marker left, so the values must stay in the order of the numbers. The
// selection is given as start+length, 2+3 for positions 2 to 5, but the accessible one as start
// and end. The last marker has no separator before it because the skipped reason brings its own.
QString EditorState::Describe() const {
  return QStringLiteral(
             "text %1, cursor %2, selection %3+%4, undo %5, redo %6, clipboard %7, primary %8, "
             "accessible %9 caret %10 selections %11 [%12, %13), cursor x %14, input method: "
             "cursor %15 anchor %16 surrounding %17 at %18 anchor %19 selection %20, updated %21 "
             "times; signals %22; accessible events %23%24")
      .arg(Shown(text))
      .arg(cursor)
      .arg(selectionStart)
      .arg(selectionLength)
      .arg(Shown(undo), Shown(redo), Shown(clipboard), Shown(primary), Shown(accessibleText))
      .arg(accessibleCaret)
      .arg(accessibleSelections)
      .arg(accessibleSelectionStart)
      .arg(accessibleSelectionEnd)
      .arg(cursorX)
      .arg(Shown(imCursorRectangle), Shown(imAnchorRectangle), Shown(imSurroundingText))
      .arg(imCursorPosition)
      .arg(imAnchorPosition)
      .arg(Shown(imCurrentSelection))
      .arg(inputMethodUpdates)
      .arg(Shown(signalsEmitted), Shown(accessibleEvents))
      .arg(skipped.isEmpty() ? QString() : QStringLiteral(", skipped: ") + skipped);
}

}  // namespace pondrel::test
