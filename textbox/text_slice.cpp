#include "text_slice.h"

#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>

#include "text_boundaries.h"

namespace pondrel {
namespace {

// A first guess at the characters that cover a box, then four times as many
// until they do; the cap bounds the cost for texts of zero-width characters.
constexpr qsizetype FirstGuess = 64;
constexpr qsizetype MostCharacters = qsizetype{1} << 16;

}  // namespace

void TextSlice::Lay(const QString& text, qsizetype start, const QFont& font, qreal width,
                    const Composition& composition) {
  for (qsizetype count = FirstGuess;; count *= 4) {
    LayRange(text, start, CodePointStart(text, std::min(text.size(), start + count)), font,
             composition);
    if (end_ == text.size() || Width() > width || count >= MostCharacters) return;
  }
}

// Both edges go through the box's one character-start check, whoever chose them.
void TextSlice::LayRange(const QString& text, qsizetype start, qsizetype end, const QFont& font,
                         const Composition& composition) {
  start_ = CodePointStart(text, start);
  end_ = CodePointStart(text, end);
  layout_.clearLayout();
  layout_.setText(Displayed(QStringView(text).sliced(start_, end_ - start_)));
  layout_.setFont(font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(direction_);
  layout_.setTextOption(option);
  const bool composing = Holds(composition.at) && !composition.text.isEmpty();
  layout_.setPreeditArea(composing ? int(composition.at - start_) : -1, composition.text);
  QList<QTextLayout::FormatRange> formats;
  if (composing)
    for (QTextLayout::FormatRange range : composition.formats) {
      range.start += int(composition.at - start_);
      formats.append(range);
    }
  layout_.setFormats(formats);
  layout_.setCacheEnabled(true);
  layout_.beginLayout();
  layout_.createLine();
  layout_.endLayout();
}

// Before the first Lay there is no line, and nothing to measure.
qreal TextSlice::Width() const {
  return layout_.lineCount() ? layout_.lineAt(0).naturalTextWidth() : 0;
}
qreal TextSlice::Ascent() const { return layout_.lineCount() ? layout_.lineAt(0).ascent() : 0; }
qreal TextSlice::Height() const {
  return layout_.lineCount() ? layout_.lineAt(0).ascent() + layout_.lineAt(0).descent() : 0;
}
qreal TextSlice::LineHeight() const { return layout_.lineCount() ? layout_.lineAt(0).height() : 0; }

qreal TextSlice::X(qsizetype index, int preeditCursor) const {
  return layout_.lineAt(0).cursorToX(int(std::clamp(index, start_, end_) - start_) + preeditCursor);
}

// A line may answer one past its end (after a joined emoji in a
// right-to-left line); no position of the box lies there.
qsizetype TextSlice::IndexAt(qreal x) const {
  const int last = int(layout_.text().size() + layout_.preeditAreaText().size());
  return start_ +
         std::min(layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters), last);
}

qsizetype TextSlice::CharacterAt(qreal x) const {
  return start_ + layout_.lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter);
}

void TextSlice::Draw(QPainter& painter, QPointF origin, qsizetype selectionStart,
                     qsizetype selectionEnd, const QPalette& palette) const {
  QList<QTextLayout::FormatRange> selections;
  const qsizetype from = std::max(selectionStart, start_);
  const qsizetype to = std::min(selectionEnd, end_);
  if (from < to) {
    QTextLayout::FormatRange selected;
    selected.start = int(from - start_);
    selected.length = int(to - from);
    selected.format.setBackground(palette.brush(QPalette::Highlight));
    selected.format.setForeground(palette.brush(QPalette::HighlightedText));
    selections.append(selected);
  }
  painter.setPen(palette.color(QPalette::Text));
  layout_.draw(&painter, origin, selections);
}

void TextSlice::DrawCursor(QPainter& painter, QPointF origin, qsizetype index, int preeditCursor,
                           int width) const {
  if (!Holds(index)) return;
  layout_.drawCursor(&painter, origin, int(index - start_) + preeditCursor, width);
}

// In a right-to-left line the text runs from the right, and distances into
// it are measured from the layout's right end.
qsizetype TextSlice::StartShowing(const QString& text, qsizetype end, const QFont& font,
                                  qreal width) const {
  TextSlice slice;
  slice.direction_ = direction_;
  for (qsizetype count = FirstGuess;; count *= 4) {
    slice.LayRange(text, CodePointStart(text, std::max<qsizetype>(0, end - count)), end, font, {});
    if (slice.start_ == 0 || slice.Width() > width || count >= MostCharacters) break;
  }
  const auto lead = [&slice](qreal x) { return slice.RightToLeft() ? slice.Width() - x : x; };
  const qreal far = lead(slice.X(end));
  if (far <= width) return slice.start_;
  const QTextLine line = slice.layout_.lineAt(0);
  int i = line.xToCursor(lead(far - width), QTextLine::CursorBetweenCharacters);
  if (lead(line.cursorToX(i)) < far - width) i = slice.layout_.nextCursorPosition(i);
  return slice.start_ + i;
}

}  // namespace pondrel
