#include "text_view.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>

#include "line_control.h"
#include "paragraph_direction.h"
#include "preedit.h"
#include "text_boundaries.h"

namespace pondrel {
namespace {

// A line edit's inner margins around its text, in pixels.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

}  // namespace

void TextView::InitStyleOption(QStyleOptionFrame& option) const {
  option.initFrom(&box_);
  option.rect = box_.contentsRect();
  option.lineWidth = box_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box_);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
}

Qt::LayoutDirection TextView::LayoutDirection() const { return box_.layoutDirection(); }

QRect TextView::TextArea() const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QRect contents = box_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box_);
  // Faces that stand in for other scripts may be taller than the box's own.
  const int height = std::max(box_.fontMetrics().height(), qRound(slice_.Height()));
  return {contents.x() + HorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
          contents.width() - 2 * HorizontalMargin, height};
}

// The baseline stays where the font puts it, whatever faces stand in for
// others. A right-to-left line starts at the right: as a line edit places
// it, a text that fits ends two pixels short of the area's right edge.
QPointF TextView::Origin() const {
  const QRect area = TextArea();
  const qreal x = whole_ ? area.x() - scroll_
                  : slice_.RightToLeft()
                      ? area.x() + area.width() - 2 - qRound(slice_.Width()) + shift_
                      : area.x() - shift_;
  return QPointF(x, area.y() - (qRound(slice_.Ascent()) - box_.fontMetrics().ascent()));
}

int TextView::CursorWidth() const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  return box_.style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, &box_);
}

// How far into the slice a cursor before `index` stands, from the edge the
// line starts at: the left in a left-to-right line, the right in a
// right-to-left one. The view scrolls in these terms, the same either way.
// A line edit counts a right-to-left line in whole pixels.
qreal TextView::Lead(qsizetype index, int preeditCursor) const {
  const qreal x = slice_.X(index, preeditCursor);
  return slice_.RightToLeft() ? 1 + qRound(slice_.Width()) - qRound(x) : x;
}

// How far the slice's far edge stands from its start.
qreal TextView::Extent() const {
  return slice_.RightToLeft() ? 1 + qRound(slice_.Width()) : slice_.Width();
}

// A line edit lays its line out in the direction of the text as shown,
// with the composition in it, and aligns it by the text's own.
void TextView::Relayout() {
  whole_ = line_.Text().size() <= WholeLayoutLimit;
  slice_.SetDirection(whole_ ? ShownDirection() : line_.Direction());
  if (whole_)
    slice_.LayAll(line_.Text(), box_.font(), preedit_.At(line_.Cursor()));
  else
    ScrollSlice();
}

Qt::LayoutDirection TextView::ShownDirection() const {
  const QString& composition = preedit_.Text();
  if (composition.isEmpty()) return line_.Direction();
  const QString& text = line_.Text();
  const qsizetype at = line_.Cursor();
  const QString shown = text.left(at) + composition + text.mid(at);
  ParagraphDirection direction;
  direction.Update(shown, 0, 0, shown.size());
  return direction.Get();
}

qsizetype TextView::FirstVisible() const {
  if (!whole_) return slice_.Start();
  const QRect area = TextArea();
  return slice_.CharacterAt((slice_.RightToLeft() ? area.right() : area.left()) - Origin().x());
}

// A line edit's own scrolling, in whole pixels from the left end of its
// layout: a text that fits stands at the edge its direction starts from;
// else the view keeps its place while the cursor stays in sight, moves just
// enough when it does not, and leaves no blank room right of the text.
bool TextView::FollowCursor() {
  if (!whole_) return false;
  const int before = scroll_;
  const qsizetype cursor = line_.Cursor();
  const int width = TextArea().width();
  const int cursorX = qRound(slice_.X(cursor, preedit_.Cursor()));
  const int used = qRound(slice_.Width()) + 1;
  if (used <= width)
    scroll_ = line_.Direction() == Qt::RightToLeft ? used - width + 1 : 0;
  else if (cursorX - scroll_ >= width)
    scroll_ = cursorX - width + 1;
  else if (cursorX - scroll_ < 0 && scroll_ < used)
    scroll_ = cursorX;
  else if (used - scroll_ < width)
    scroll_ = used - width + 1;
  else
    scroll_ = std::max(0, scroll_);
  return scroll_ != before;
}

// The same rules on the part in view, in terms of its near edge: the view
// keeps its place while the cursor stays in sight; else it moves just
// enough, and leaves no blank room past the text's end that text before the
// view could fill.
void TextView::ScrollSlice() {
  const QString& text = line_.Text();
  const qsizetype cursor = line_.Cursor();
  // As in a line edit, the cursor may stand at the last pixel, not beyond.
  const qreal width = TextArea().width() - 1;
  qsizetype first = CodePointStart(text, std::min(slice_.Start(), text.size()));
  bool before = cursor <= first;
  if (before) first = cursor;
  slice_.Lay(text, first, box_.font(), width, preedit_.At(cursor));
  if (slice_.Start() == 0 && slice_.End() == text.size() && qRound(slice_.Width()) <= width) {
    shift_ = 0;
    return;
  }
  // Past the near edge, the cursor comes to stand at it.
  if (!before && slice_.Holds(cursor) && Lead(cursor, preedit_.Cursor()) < shift_) {
    before = true;
    slice_.Lay(text, cursor, box_.font(), width, preedit_.At(cursor));
  }
  // The slice's start at the near edge: the left one, or in a right-to-left
  // line the cursor on the area's last pixel.
  if (before) shift_ = slice_.RightToLeft() ? Lead(cursor, preedit_.Cursor()) : 0;
  const qreal lead = Lead(cursor, preedit_.Cursor()) - shift_;
  if (!slice_.Holds(cursor) || lead > width || lead < 0) return ShowUpTo(cursor, width);
  if ((first > 0 || shift_ > 0) && slice_.End() == text.size() && Extent() - shift_ < width &&
      cursor >= slice_.StartShowing(text, text.size(), box_.font(), width)) {
    // The end of the line is the end of a composition shown there, which
    // the view keeps in sight with the cursor in it.
    ShowUpTo(text.size(), width, cursor == text.size() ? int(preedit_.Text().size()) : 0);
    const qreal shown = Lead(cursor, preedit_.Cursor()) - shift_;
    if (shown < 0 || shown > width) ShowUpTo(cursor, width);
  }
}

// Puts `end`, `into` characters into a composition shown there, at the far
// edge of the view; the first character in view may stand partly past the
// near one. Without `into`, the cursor's place in a composition counts.
void TextView::ShowUpTo(qsizetype end, qreal width, int into) {
  const qsizetype cursor = line_.Cursor();
  qsizetype start = slice_.StartShowing(line_.Text(), end, box_.font(), width);
  if (start > 0) start = line_.PreviousCharacter(start);
  slice_.Lay(line_.Text(), start, box_.font(), width, preedit_.At(cursor));
  const int preeditIndex = end != cursor ? 0 : into >= 0 ? into : preedit_.Cursor();
  shift_ = std::max<qreal>(0, qRound(Lead(end, preeditIndex)) - width);
}

QRect TextView::CursorRect() const { return PositionRect(line_.Cursor()); }

// A line edit answers the cursor's rectangle while nothing is selected.
QRect TextView::AnchorRect() const {
  return line_.HasSelection() ? PositionRect(line_.Anchor()) : CursorRect();
}

// The line as it is drawn, a pixel taller, and wide enough for the slant of
// an italic face, as a line edit tells it: a face that stands in for another
// script makes it taller.
QRect TextView::PositionRect(qsizetype index) const {
  const QPointF origin = Origin();
  const int x = qRound(origin.x() + slice_.X(index, preedit_.Cursor()));
  return {x - 5, int(origin.y()), CursorWidth() + 9, int(slice_.LineHeight()) + 1};
}

// The caret stands on the line as it is drawn, which starts above the text
// area when a face that stands in for another is taller than the box's own.
QRect TextView::CaretRect() const {
  const QRect cursor = CursorRect();
  const QRect line =
      QRectF(cursor.left(), Origin().y(), cursor.width(), slice_.Height() + 1).toAlignedRect();
  return cursor.united(line);
}

QRect TextView::CharacterRect(qsizetype offset) const {
  if (offset < slice_.Start() || offset >= slice_.End()) return {};
  const QRect area = TextArea();
  const qreal left = Origin().x() + slice_.X(offset);
  const qreal right = Origin().x() + slice_.X(line_.NextCharacter(offset));
  const QRect cell = QRectF(QPointF(std::min(left, right), area.top()),
                            QPointF(std::max(left, right), area.bottom() + 1))
                         .toAlignedRect();
  return cell.intersects(area) ? cell : QRect();
}

// Past the near edge of a slice lies text not laid out: the character just
// before the slice stands for it, so that a drag there scrolls back one
// character a move.
qsizetype TextView::IndexAt(QPoint point) const {
  const QRect area = TextArea();
  const bool pastNearEdge =
      slice_.RightToLeft() ? point.x() > area.right() : point.x() < area.left();
  if (!whole_ && pastNearEdge) return line_.PreviousCharacter(slice_.Start());
  return slice_.IndexAt(point.x() - Origin().x());
}

// As a line edit tells it: by the character under the point, so that a
// selection drawn in pieces (mixed directions) is covered where it is drawn.
bool TextView::Covers(QPoint point, qsizetype from, qsizetype to) const {
  from = std::max(from, slice_.Start());
  to = std::min(to, slice_.End());
  if (from >= to) return false;
  const qsizetype under = slice_.CharacterAt(point.x() - Origin().x());
  return under >= from && under < to;
}

void TextView::Paint(QPainter& painter) const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  box_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box_);
  painter.setClipRect(box_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box_));
  slice_.Draw(painter, Origin(), line_.SelectionFrom(), line_.SelectionTo(), box_.palette());
}

void TextView::PaintCursor(QPainter& painter, qsizetype index, int preeditCursor) const {
  painter.setPen(box_.palette().color(QPalette::Text));
  slice_.DrawCursor(painter, Origin(), index, preeditCursor, CursorWidth());
}

QSize TextView::SizeHint() const {
  box_.ensurePolished();
  const QFontMetrics metrics = box_.fontMetrics();
  const int height = std::max(metrics.height(), 14) + 2 * VerticalMargin;
  const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
  QStyleOptionFrame option;
  InitStyleOption(option);
  return box_.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), &box_);
}

QSize TextView::MinimumSizeHint() const {
  box_.ensurePolished();
  const QFontMetrics metrics = box_.fontMetrics();
  const int height = metrics.height() + std::max(2 * VerticalMargin, metrics.leading());
  QStyleOptionFrame option;
  InitStyleOption(option);
  return box_.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                        QSize(metrics.maxWidth(), height), &box_);
}

}  // namespace pondrel
