#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <span>

#include "text_box_history.h"
#include "text_slice.h"

class QClipboard;
class QDrag;
class QMenu;
class QStyleOptionFrame;

namespace pondrel {

// A one-line text box whose cost does not grow with its text: it keeps the
// text whole but lays out only the part in view (TextSlice), so a paste of
// 100 MB leaves typing, clicks and the cursor blink as quick as with ten
// characters. It looks and behaves as a QLineEdit without a length limit,
// and offers QLineEdit's names for what it shares with it.
class TextBox : public QWidget {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString text() const { return text_; }
  int cursorPosition() const { return int(cursor_); }
  void setCursorPosition(int position);
  bool hasSelectedText() const { return anchor_ != cursor_; }
  QString selectedText() const;
  int selectionStart() const;   // -1 without a selection
  int selectionEnd() const;     // -1 without a selection
  int selectionLength() const;  // -1 without a selection
  void setSelection(int start, int length);
  void deselect();
  void del();
  bool isUndoAvailable() const { return history_.CanUndo(); }
  bool isRedoAvailable() const { return history_.CanRedo(); }

  // The entries of the context menu, enabled as a line edit enables them.
  QMenu* createStandardContextMenu();
  // Where the cursor is drawn, in the box's coordinates.
  QRect cursorRect() const;
  // The first character in view.
  int firstVisible() const { return int(slice_.Start()); }
  // The cursor position nearest to `point`, in the box's coordinates.
  int cursorPositionAt(const QPoint& point) const;
  // The cell of the character at `offset` when it is in view, else a null rectangle.
  QRect characterRect(int offset) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 public slots:
  // Replaces the text and forgets the undo history; the cursor goes to the end.
  void setText(const QString& text);
  // Replaces the selection, or inserts at the cursor, as one undoable step.
  void insert(const QString& text);
  // Empties the box as one undoable step.
  void clear();
  void selectAll();
  void copy() const;
  void cut();
  void paste();
  void undo();
  void redo();

 signals:
  void textChanged(const QString& text);
  void textEdited(const QString& text);
  void cursorPositionChanged(int oldPosition, int newPosition);
  void selectionChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  using Kind = TextBoxHistory::Kind;
  struct KeyCommand {
    QKeySequence::StandardKey key;
    void (*run)(TextBox& box);
  };
  static std::span<const KeyCommand> KeyCommands();
  static QClipboard* Clipboard();

  void Edit(qsizetype position, qsizetype length, const QString& inserted, Kind kind);
  void Replace(qsizetype position, const QString& removed, const QString& inserted, qsizetype cursor);
  void TellTextChange(qsizetype position, const QString& removed, const QString& inserted);
  void ApplyHistory(const TextEdit& edit, bool forward);
  void MoveCursor(qsizetype position, bool select);
  void Select(qsizetype anchor, qsizetype cursor);
  void TellSelection(qsizetype oldAnchor, qsizetype oldCursor);
  void TellAccessibleSelection(bool caret, bool selection);
  void EraseBackward(qsizetype to, Kind kind);
  void EraseForward(qsizetype to, Kind kind);
  void Backspace();
  const KeyCommand* CommandOf(QKeyEvent* event) const;
  bool IsTyping(QKeyEvent* event) const;
  void SelectWordAt(qsizetype position);
  qsizetype SurroundingStart() const;
  qsizetype SurroundingEnd() const;
  void TypeText(const QString& text);
  void AddPreeditFormat(const QInputMethodEvent::Attribute& attribute);
  bool IsTripleClick(QPoint at) const;
  bool IsOnSelection(QPoint at) const;
  void StartDrag();
  void ShowDropCursor(qsizetype position);
  void MoveSelectionTo(qsizetype position);
  TextSlice::Composition Composed() const { return {cursor_, preedit_, preeditFormats_}; }

  qsizetype Length() const { return text_.size(); }
  qsizetype SelectionFrom() const { return std::min(anchor_, cursor_); }
  qsizetype SelectionTo() const { return std::max(anchor_, cursor_); }
  qsizetype NextCharacter(qsizetype position) const;
  qsizetype PreviousCharacter(qsizetype position) const;
  qsizetype NextWord(qsizetype position) const;
  qsizetype PreviousWord(qsizetype position) const;

  void InitStyleOption(QStyleOptionFrame& option) const;
  QRect TextArea() const;
  QPointF TextOrigin() const;
  void Relayout();
  void ShowUpTo(qsizetype end, qreal width);
  int CursorWidth() const;
  void ShowCursor();

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  QString preedit_;
  int preeditCursor_ = 0;
  QList<QTextLayout::FormatRange> preeditFormats_;  // from the composition's start
  TextBoxHistory history_;
  TextSlice slice_;
  qreal shift_ = 0;  // pixels of the slice's first character left of the view
  QBasicTimer blink_;
  bool cursorShown_ = false;
  bool selectingWithMouse_ = false;
  bool holdAccessibleSelection_ = false;  // while the focus comes, told after it
  QElapsedTimer sinceDoubleClick_;  // a click soon after a double-click selects all
  QPoint doubleClickAt_;
  std::optional<QPoint> pressOnSelection_;  // where a press that may start a drag was
  QPointer<QDrag> drag_;                    // the box's own drag while it lasts
  qsizetype dropCursor_ = -1;               // where a drop would go, while text is dragged over
};

}  // namespace pondrel
