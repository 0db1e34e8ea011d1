#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <optional>
#include <utility>

#include "drag_and_drop.h"
#include "line_control.h"
#include "mouse_selection.h"
#include "preedit.h"
#include "text_view.h"

class QMenu;

namespace pondrel {

// A one-line text box whose cost does not grow with its text: it keeps the
// text whole but lays out only the part in view (TextSlice), so a paste of
// 100 MB leaves typing, clicks and the cursor blink as quick as with ten
// characters. It looks and behaves as a QLineEdit without a length limit,
// and offers QLineEdit's names for what it shares with it. The text and its
// edits are a LineControl's; the box turns events into its calls and draws it.
class TextBox : public QWidget {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString text() const { return line_.Text(); }
  int cursorPosition() const { return int(line_.Cursor()); }
  void setCursorPosition(int position) { line_.SetCursorPosition(position); }
  bool hasSelectedText() const { return line_.HasSelection(); }
  QString selectedText() const { return line_.SelectedText(); }
  int selectionStart() const;   // -1 without a selection
  int selectionEnd() const;     // -1 without a selection
  int selectionLength() const;  // 0 without a selection
  void setSelection(int start, int length) { line_.SetSelection(start, length); }
  void deselect() { line_.Deselect(); }
  bool isUndoAvailable() const { return line_.CanUndo(); }
  bool isRedoAvailable() const { return line_.CanRedo(); }

  // Why an operation that ran out of memory was not done.
  static Refusal outOfMemory() { return LineControl::OutOfMemory(); }

  // The entries of the context menu, enabled as a line edit enables them.
  QMenu* createStandardContextMenu();
  // Where the cursor is drawn, in the box's coordinates.
  QRect cursorRect() const { return view_.CursorRect(); }
  // The cursor position nearest to `point`, in the box's coordinates.
  int cursorPositionAt(const QPoint& point) const { return int(view_.IndexAt(point)); }
  // The cell of the character at `offset` when it is in view, else a null rectangle.
  QRect characterRect(int offset) const { return view_.CharacterRect(offset); }

  QSize sizeHint() const override { return view_.SizeHint(); }
  QSize minimumSizeHint() const override { return view_.MinimumSizeHint(); }
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // For tests, which the program never calls:
  // The longest text the box takes lowered below LineControl::MaxLength, so
  // that a test reaches it with a short text; a change past it is refused
  // whole and told by `refused`.
  void setLengthLimit(qsizetype limit) { line_.SetLengthLimit(limit); }
  // The first character in view.
  int firstVisible() const { return int(view_.FirstVisible()); }

 public slots:
  // Replaces the text and forgets the undo history; the cursor goes to the end.
  void setText(const QString& text);
  // Replaces the selection, or inserts at the cursor, as a line edit does:
  // typing at the cursor straight after it undoes with it, and nothing put
  // over a selection is told to assistive tools as an empty insert. False
  // when it was refused and told by `refused`.
  bool insert(const QString& text) { return line_.Insert(text, LineControl::Empty::Told); }
  // Deletes the selection, or the character after the cursor, as a line edit's del().
  void del() { line_.Delete(); }
  // Replaces the whole text as an undo step of its own, as a paste is; unlike
  // setText, it keeps the history, so undo brings the old text back.
  void writeText(const QString& text) { line_.Write(text); }
  // Empties the box as one undoable step; as a line edit's, no user's edit.
  // A composition stays shown at the cursor, as through setText, for the
  // input method to commit there.
  void clear() { line_.Clear(); }
  void selectAll() { line_.SelectAll(); }
  void copy() { line_.Copy(); }
  void cut() { line_.Cut(); }
  void paste() { line_.Paste(); }
  void undo() { line_.Undo(); }
  void redo() { line_.Redo(); }

 signals:
  void textChanged(const QString& text);
  void textEdited(const QString& text);
  // An undo or a redo, by a key or a call, changed the text.
  void historyApplied();
  void cursorPositionChanged(int oldPosition, int newPosition);
  void selectionChanged();
  // A change was not done, for `reason`: it would have taken the text past
  // the length limit, or there was not the memory for it, or a selection too
  // long for other programs was dragged and dropped nowhere. The text, the
  // cursor and the history are as they were.
  void refused(pondrel::Refusal reason);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override { mouse_.Move(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { mouse_.Release(*event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mouse_.DoubleClick(*event); }
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent*) override { view_.Relayout(); }
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override { drag_.Enter(*event); }
  void dragMoveEvent(QDragMoveEvent* event) override { drag_.Move(*event); }
  void dragLeaveEvent(QDragLeaveEvent*) override { drag_.Leave(); }
  void dropEvent(QDropEvent* event) override { drag_.Drop(*event); }

 private:
  void TextReplaced(qsizetype position, const QString& removed, const QString& inserted,
                    qsizetype oldAnchor, qsizetype oldCursor);
  void SelectionSet(qsizetype oldAnchor, qsizetype oldCursor, LineControl::Reread reread);
  void TellTextChange(qsizetype position, const QString& removed, const QString& inserted);
  void TellAccessibleTextChange(qsizetype position, const QString& removed,
                                const QString& inserted);
  void TellSelection(qsizetype oldAnchor, qsizetype oldCursor,
                     LineControl::Reread reread = LineControl::Reread::IfMoved);
  void FinishRestore();
  bool SelectionMoved(qsizetype oldAnchor, qsizetype oldCursor) const;
  void TellPosition(bool caret, bool selection);
  void TellAccessibleSelection(bool caret, bool selection);
  void UpdateMicroFocus();
  void ShowCursor();

  LineControl line_;
  Preedit preedit_;
  TextView view_{*this, line_, preedit_};
  DragAndDrop drag_{*this, line_, view_, preedit_};
  MouseSelection mouse_{line_, view_, drag_, preedit_};
  QBasicTimer blink_;
  bool cursorShown_ = false;
  bool holdAccessibleSelection_ = false;  // while the focus comes, told after it
  bool settingTheSameText_ = false;       // textChanged is not emitted for it
  bool settingText_ = false;              // a text given whole, told as a line edit's setText
  bool focusLent_ = false;                // to a menu or another window, to come back
  bool microFocusHeld_ = false;           // while an input method's event is taken
  // The signals of an input method's event, told in a line edit's order once it is taken.
  struct HeldSignals {
    std::optional<qsizetype> cursorFrom;
    bool edited = false;
    bool changed = false;
    bool selection = false;
  };
  std::optional<HeldSignals> held_;
  quint64 textChanges_ = 0;
  // Where the anchor and the cursor stood before an undo or a redo under way.
  std::optional<std::pair<qsizetype, qsizetype>>
      restoredFrom_;  // the changes of the text told so far
};

}  // namespace pondrel
