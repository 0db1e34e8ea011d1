#include "mouse_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QStyleHints>

#include "drag_and_drop.h"
#include "line_control.h"
#include "text_view.h"

namespace pondrel {
namespace {

int DragDistance() { return QGuiApplication::styleHints()->startDragDistance(); }

}  // namespace

bool MouseSelection::Press(const QMouseEvent& event) {
  const QPoint point = event.position().toPoint();
  if (event.button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    line_.MoveCursor(view_.IndexAt(point), false);
    line_.Paste(QClipboard::Selection);
    return true;
  }
  if (event.button() != Qt::LeftButton) return false;
  if (IsTripleClick(point)) {
    sinceDoubleClick_.invalidate();
    line_.SelectAll();
    return true;
  }
  // A press on the selection may start a drag; only a release without one places the cursor.
  if (!(event.modifiers() & Qt::ShiftModifier) && IsOnSelection(point)) {
    pressOnSelection_ = point;
    return true;
  }
  selecting_ = true;
  line_.MoveCursor(view_.IndexAt(point), event.modifiers() & Qt::ShiftModifier);
  return true;
}

void MouseSelection::Move(const QMouseEvent& event) {
  if (!(event.buttons() & Qt::LeftButton)) return;
  const QPoint at = event.position().toPoint();
  if (pressOnSelection_) {
    if ((at - *pressOnSelection_).manhattanLength() >= DragDistance()) {
      pressOnSelection_.reset();
      drag_.Start();
    }
    return;
  }
  if (!selecting_) return;
  // Past the edge the line starts at (the left, or the right in a
  // right-to-left line) the view scrolls back one character per move.
  const QRect area = view_.TextArea();
  const bool back = view_.RightToLeft() ? at.x() > area.right() : at.x() < area.left();
  line_.MoveCursor(back ? line_.PreviousCharacter(view_.FirstVisible()) : view_.IndexAt(at), true);
}

// As in a line edit, what the mouse selected becomes the X11 selection.
void MouseSelection::Release(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  if (pressOnSelection_) {
    pressOnSelection_.reset();
    return line_.MoveCursor(view_.IndexAt(event.position().toPoint()), false);
  }
  if (!selecting_) return;
  selecting_ = false;
  if (QGuiApplication::clipboard()->supportsSelection()) line_.Copy(QClipboard::Selection);
}

void MouseSelection::DoubleClick(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  pressOnSelection_.reset();
  line_.SelectWordAt(view_.IndexAt(event.position().toPoint()));
  selecting_ = false;
  sinceDoubleClick_.start();
  doubleClickAt_ = event.position().toPoint();
}

// As a line edit counts one: soon after a double-click, and near it.
bool MouseSelection::IsTripleClick(QPoint at) const {
  return sinceDoubleClick_.isValid() &&
         sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
         (at - doubleClickAt_).manhattanLength() < DragDistance();
}

bool MouseSelection::IsOnSelection(QPoint at) const {
  return line_.HasSelection() && view_.Covers(at, line_.SelectionFrom(), line_.SelectionTo());
}

}  // namespace pondrel
