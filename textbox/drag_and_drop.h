#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QWidget;

namespace pondrel {

class LineControl;
class Preedit;
class TextView;

// A box's drag and drop of text: the selection dragged out as plain text,
// text dropped in at the pointer, and a drag within the box moving it.
class DragAndDrop {
 public:
  DragAndDrop(QWidget& box, LineControl& line, const TextView& view, Preedit& preedit)
      : box_(box), line_(line), view_(view), preedit_(preedit) {}

  // Drags the selection out until the drag ends.
  void Start();
  void Enter(QDragEnterEvent& event);
  void Move(QDragMoveEvent& event);
  void Leave() { ShowDropCursor(-1); }
  void Drop(QDropEvent& event);

  // Where a drop would go while text is dragged over the box, else -1.
  qsizetype DropCursor() const { return dropCursor_; }

 private:
  void ShowDropCursor(qsizetype position);
  static bool CarriesText(const QDropEvent& event);

  QWidget& box_;
  LineControl& line_;
  const TextView& view_;
  Preedit& preedit_;
  QPointer<QDrag> drag_;  // the box's own drag while it lasts
  qsizetype dropCursor_ = -1;
};

}  // namespace pondrel
