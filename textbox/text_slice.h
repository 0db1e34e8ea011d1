#pragma once

#include <QString>
#include <QTextLayout>

class QPainter;
class QPalette;

namespace pondrel {

// The part of a long text that a one-line box can show: the characters from
// a start laid out with QTextLayout, as many as cover the width and a margin,
// never the whole text, so that nothing done per paint, blink, key or click
// grows with the text's length. Indexes are positions in the whole text.
class TextSlice {
 public:
  // An input method's composition, shown at `at` with the method's formats
  // (indexes in `formats` count from the composition's start).
  struct Composition {
    qsizetype at = -1;
    QString text;
    QList<QTextLayout::FormatRange> formats;
  };

  // Lays out text from `start` until `width` pixels are covered or the text
  // ends, with `composition` where it falls in that part.
  void Lay(const QString& text, qsizetype start, const QFont& font, qreal width,
           const Composition& composition);

  // Lays out the whole text, as a line edit does.
  void LayAll(const QString& text, const QFont& font, const Composition& composition) {
    LayRange(text, 0, text.size(), font, composition);
  }

  // The paragraph direction mixed scripts are ordered by: the whole text's,
  // not that of the part laid out.
  void SetDirection(Qt::LayoutDirection direction) { direction_ = direction; }
  bool RightToLeft() const { return direction_ == Qt::RightToLeft; }

  qsizetype Start() const { return start_; }
  qsizetype End() const { return end_; }
  bool Holds(qsizetype index) const { return index >= start_ && index <= end_; }
  qreal Width() const;
  qreal Ascent() const;
  qreal Height() const;      // ascent and descent of the tallest face used
  qreal LineHeight() const;  // the same as the line tells it, rounded up to a pixel

  // The x of a cursor before `index`, in [Start, End]; `preeditCursor` moves
  // it into the composition.
  qreal X(qsizetype index, int preeditCursor = 0) const;
  // The cursor position nearest to `x`.
  qsizetype IndexAt(qreal x) const;
  // The index of the character drawn at `x`.
  qsizetype CharacterAt(qreal x) const;

  void Draw(QPainter& painter, QPointF origin, qsizetype selectionStart, qsizetype selectionEnd,
            const QPalette& palette) const;
  void DrawCursor(QPainter& painter, QPointF origin, qsizetype index, int preeditCursor,
                  int width) const;

  // The first cursor position from which the text up to `end` fits `width`.
  qsizetype StartShowing(const QString& text, qsizetype end, const QFont& font, qreal width) const;

 private:
  void LayRange(const QString& text, qsizetype start, qsizetype end, const QFont& font,
                const Composition& composition);

  QTextLayout layout_;
  qsizetype start_ = 0;
  qsizetype end_ = 0;
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

}  // namespace pondrel
