#include "mouse_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QMouseEvent>
#include <QStyleHints>
#include <cstdlib>

#include "drag_and_drop.h"
#include "line_control.h"
#include "preedit.h"
#include "text_view.h"

namespace pondrel {
namespace {

int DragDistance() { return QGuiApplication::styleHints()->startDragDistance(); }

}  // namespace

// Any button but the right one places the cursor, as in a line edit; only
// the left one goes on to select or drag.
bool MouseSelection::Press(const QMouseEvent& event) {
  const QPoint point = event.position().toPoint();
  pressAt_ = point;
  if (event.button() == Qt::RightButton) return false;
  if (IsOnComposition(point)) return true;
  // As in a line edit, every click while the double-click's time lasts
  // selects all, and a move with the button down then selects from there.
  if (IsTripleClick(point)) {
    selecting_ = event.button() == Qt::LeftButton;
    line_.SelectAll();
    return true;
  }
  const bool extend = event.modifiers() & Qt::ShiftModifier;
  // A press on the selection may start a drag; a release without one deselects.
  if (event.button() == Qt::LeftButton && !extend && IsOnSelection(point)) {
    pressOnSelection_ = point;
    return true;
  }
  selecting_ = event.button() == Qt::LeftButton;
  line_.MoveCursor(EndComposition(point), extend);
  return true;
}

void MouseSelection::Move(const QMouseEvent& event) {
  if (!(event.buttons() & Qt::LeftButton)) return;
  const QPoint at = event.position().toPoint();
  if (pressOnSelection_) {
    if ((at - *pressOnSelection_).manhattanLength() > DragDistance()) {
      pressOnSelection_.reset();
      drag_.Start();
    }
    return;
  }
  if (!selecting_) return;
  if (const std::optional<bool> toEnd = QuickSelection(at)) {
    preedit_.End(0, line_);
    return line_.MoveCursor(*toEnd ? line_.Length() : 0, true);
  }
  if (IsOnComposition(at)) return;
  line_.MoveCursor(EndComposition(at), true);
}

// As in a line edit, a drag that leaves the press's height by more than the
// style's threshold selects to the end of the text below it and to the start
// above it, the other way round in a box laid out right to left. Tells
// which end, if any.
std::optional<bool> MouseSelection::QuickSelection(QPoint at) const {
  const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
  if (threshold <= 0 || std::abs(at.y() - pressAt_.y()) <= threshold) return std::nullopt;
  const bool below = at.y() > pressAt_.y();
  return below == (view_.LayoutDirection() == Qt::LeftToRight);
}

// As in a line edit, a left release makes what is selected the X11
// selection, and a middle one pastes that there.
void MouseSelection::Release(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  if (IsOnComposition(at)) {
    QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click,
                                                 int(view_.IndexAt(at) - line_.Cursor()));
    return;
  }
  const bool x11 = QGuiApplication::clipboard()->supportsSelection();
  if (event.button() == Qt::MiddleButton && x11) {
    line_.Deselect();
    return line_.Paste(QClipboard::Selection);
  }
  if (event.button() != Qt::LeftButton) return;
  selecting_ = false;
  if (pressOnSelection_) {
    pressOnSelection_.reset();
    return line_.Deselect();
  }
  if (x11) line_.Copy(QClipboard::Selection);
}

void MouseSelection::DoubleClick(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  pressOnSelection_.reset();
  const qsizetype at = EndComposition(event.position().toPoint());
  if (at >= 0)
    line_.SelectWordAt(at);
  else
    line_.Select(line_.Cursor(), line_.Cursor());  // the word was the composition, and it is gone
  selecting_ = true;
  sinceDoubleClick_.start();
  tripleClickTime_ = QApplication::doubleClickInterval();
  doubleClickAt_ = event.position().toPoint();
}

// As a line edit counts one: soon after a double-click, and near it. How
// soon is the double-click's time when it was made, as a line edit starts
// its timer then; a time changed since counts for the next one.
bool MouseSelection::IsTripleClick(QPoint at) const {
  return sinceDoubleClick_.isValid() && sinceDoubleClick_.elapsed() < tripleClickTime_ &&
         (at - doubleClickAt_).manhattanLength() < DragDistance();
}

bool MouseSelection::IsOnComposition(QPoint at) const {
  return preedit_.Covers(view_.IndexAt(at), line_.Cursor());
}

// Where the cursor goes for a press at `at`, once a composition there is ended.
qsizetype MouseSelection::EndComposition(QPoint at) {
  return preedit_.End(view_.IndexAt(at), line_);
}

bool MouseSelection::IsOnSelection(QPoint at) const {
  return line_.HasSelection() && view_.Covers(at, line_.SelectionFrom(), line_.SelectionTo());
}

}  // namespace pondrel
