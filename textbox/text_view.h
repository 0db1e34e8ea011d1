#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "text_slice.h"

class QPainter;
class QStyleOptionFrame;
class QWidget;

namespace pondrel {

class LineControl;
class Preedit;

// Where a box shows its line: the text area inside the frame, the slice of
// the text laid out in view and how far it is scrolled, and the geometry
// that follows from them. It reads the box's style, font and direction, and
// the control's text and cursor, and changes neither.
class TextView {
 public:
  // A text up to this long is laid out whole and scrolled by a line edit's
  // own rules, to the pixel; laying out 1,024 characters costs a key about a
  // millisecond. A longer one is laid out only in the part in view.
  static constexpr qsizetype WholeLayoutLimit = 1024;

  TextView(const QWidget& box, const LineControl& line, const Preedit& preedit)
      : box_(box), line_(line), preedit_(preedit) {}

  // Lays out the text again after the text, the cursor, the composition or
  // the box's size, font or direction changed: a long one only in the part
  // in view, scrolled to the cursor at once.
  void Relayout();
  // Scrolls a text laid out whole to the cursor, as a line edit does when it
  // paints: several changes between two paints scroll once, from where the
  // last paint left the view. Tells whether the view moved.
  bool FollowCursor();

  void InitStyleOption(QStyleOptionFrame& option) const;
  // The box's own layout direction, not its text's.
  Qt::LayoutDirection LayoutDirection() const;
  // The line the text stands on, inside the frame and the margins.
  QRect TextArea() const;
  // The character at the edge the line starts from: the left, or the right
  // in a right-to-left line.
  qsizetype FirstVisible() const;
  // Where the cursor stands, and the anchor, as a line edit tells an input method.
  QRect CursorRect() const;
  QRect AnchorRect() const;
  // All that the drawn caret covers, which its blink repaints.
  QRect CaretRect() const;
  QRect CharacterRect(qsizetype offset) const;
  qsizetype IndexAt(QPoint point) const;
  // Whether `point` is on a cell of the text from `from` to `to` in view.
  bool Covers(QPoint point, qsizetype from, qsizetype to) const;

  // The frame and the text with the selection; then a cursor before `index`.
  void Paint(QPainter& painter) const;
  void PaintCursor(QPainter& painter, qsizetype index, int preeditCursor) const;

  QSize SizeHint() const;
  QSize MinimumSizeHint() const;

 private:
  // The direction of the text as shown, with the composition at the cursor.
  Qt::LayoutDirection ShownDirection() const;
  QPointF Origin() const;
  int CursorWidth() const;
  qreal Lead(qsizetype index, int preeditCursor = 0) const;
  qreal Extent() const;
  QRect PositionRect(qsizetype index) const;
  void ScrollSlice();
  void ShowUpTo(qsizetype end, qreal width, int into = -1);

  const QWidget& box_;
  const LineControl& line_;
  const Preedit& preedit_;
  TextSlice slice_;
  bool whole_ = true;  // the slice holds the whole text
  int scroll_ = 0;     // then: pixels of the layout's left end past the area's left edge
  qreal shift_ = 0;    // else: pixels of the slice's start past the edge the view starts at
};

}  // namespace pondrel
