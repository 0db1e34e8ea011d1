// The TextBox's drag and drop of text: the selection dragged out as plain
// text, text dropped in at the pointer, and a drag within the box moving it.

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <algorithm>

#include "text_box.h"

namespace pondrel {

// A move takes the text from here unless the box itself took it in (its drop moved it).
void TextBox::StartDrag() {
  auto* mime = new QMimeData;
  mime->setText(selectedText());
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  drag_ = drag;
  const qsizetype from = SelectionFrom();
  const qsizetype length = SelectionTo() - from;
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (action == Qt::MoveAction && drag_ && drag_->target() != this) Edit(from, length, {}, Kind::Other);
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasText()) return event->ignore();
  event->acceptProposedAction();
  ShowDropCursor(cursorPositionAt(event->position().toPoint()));
}

void TextBox::dragLeaveEvent(QDragLeaveEvent*) { ShowDropCursor(-1); }

void TextBox::ShowDropCursor(qsizetype position) {
  if (position == dropCursor_) return;
  dropCursor_ = position;
  update();
}

// The dropped text goes in whole at once, and stays selected as a line edit leaves it.
void TextBox::dropEvent(QDropEvent* event) {
  ShowDropCursor(-1);
  const QMimeData* mime = event->mimeData();
  if (!mime->hasText()) return event->ignore();
  const qsizetype at = cursorPositionAt(event->position().toPoint());
  event->acceptProposedAction();
  // The box's own drag, told by its source or, where a platform gives none, by its data.
  const bool own = event->source() == this || (drag_ && mime == drag_->mimeData());
  if (own && event->dropAction() == Qt::MoveAction) return MoveSelectionTo(at);
  const QString dropped = mime->text();
  Edit(at, 0, dropped, Kind::Other);
  Select(at, at + dropped.size());
}

// One edit from the selection to the drop position, so one undo takes the move back.
void TextBox::MoveSelectionTo(qsizetype position) {
  const qsizetype from = SelectionFrom();
  const qsizetype to = SelectionTo();
  if (position >= from && position <= to) return;
  const QString moved = text_.mid(from, to - from);
  const qsizetype start = std::min(from, position);
  const qsizetype end = std::max(to, position);
  const QString passed = position < from ? text_.mid(position, from - position) : text_.mid(to, position - to);
  Edit(start, end - start, position < from ? moved + passed : passed + moved, Kind::Other);
  const qsizetype placed = position < from ? position : position - moved.size();
  Select(placed, placed + moved.size());
}

}  // namespace pondrel
