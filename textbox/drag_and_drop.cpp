#include "drag_and_drop.h"

#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QWidget>

#include "line_control.h"
#include "preedit.h"
#include "text_view.h"

namespace pondrel {

// A move takes the text from here unless the box itself took it in (its drop
// moved it). The drag's own event loop may change the text under it (a
// client of the accessibility bus, the program itself), or close the box:
// then the dragged range means nothing any more, and the drop target keeps a
// copy.
void DragAndDrop::Start() {
  auto* drag = new QDrag(&box_);
  bool copied = false;
  line_.Fallible([&] {
    auto* mime = new QMimeData;
    drag->setMimeData(mime);
    mime->setText(line_.SelectedText());
    copied = true;
  });
  if (!copied) return drag->deleteLater();
  drag_ = drag;
  const qsizetype from = line_.SelectionFrom();
  const qsizetype length = line_.SelectionTo() - from;
  const QPointer<QWidget> box = &box_;
  bool changed = false;
  const QMetaObject::Connection watch =
      QObject::connect(&line_, &LineControl::textReplaced, &line_, [&changed] { changed = true; });
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (!box) return;
  QObject::disconnect(watch);
  if (action == Qt::MoveAction && !changed && drag_ && drag_->target() != &box_)
    line_.Edit(from, length, {});
}

void DragAndDrop::Enter(QDragEnterEvent& event) {
  if (event.mimeData()->hasText()) event.acceptProposedAction();
}

void DragAndDrop::Move(QDragMoveEvent& event) {
  if (!event.mimeData()->hasText()) return event.ignore();
  event.acceptProposedAction();
  ShowDropCursor(view_.IndexAt(event.position().toPoint()));
}

void DragAndDrop::ShowDropCursor(qsizetype position) {
  if (position == dropCursor_) return;
  dropCursor_ = position;
  box_.update();
}

// The dropped text goes in whole at once. As in a line edit, what the box
// dragged itself stays selected where it lands; text from elsewhere does not.
void DragAndDrop::Drop(QDropEvent& event) {
  ShowDropCursor(-1);
  const QMimeData* mime = event.mimeData();
  if (!mime->hasText()) return event.ignore();
  // As over a line edit, a drag ends a composition (the input method may
  // commit it) before the drop's place is found in the text as it is then.
  if (!preedit_.Text().isEmpty()) {
    QGuiApplication::inputMethod()->commit();
    line_.Deselect();
  }
  const qsizetype at = view_.IndexAt(event.position().toPoint());
  // The box's own drag, told by its source or, where a platform gives none, by its data.
  const bool own = event.source() == &box_ || (drag_ && mime == drag_->mimeData());
  bool taken = false;
  line_.Fallible([&] {
    if (own && event.dropAction() == Qt::MoveAction)
      line_.MoveSelectionTo(at);
    else if (own)
      line_.InsertSelected(at, mime->text());
    else
      line_.InsertDropped(at, mime->text());
    taken = true;
  });
  if (taken) event.acceptProposedAction();
}

}  // namespace pondrel
