#include "paragraph_direction.h"

#include <QChar>
#include <algorithm>

#include "text_boundaries.h"

namespace pondrel {
namespace {

// The code point at `i` and the index after it; an unpaired half of a
// surrogate pair reads as a replacement character, which is neutral.
std::pair<char32_t, qsizetype> CodePointAt(const QString& text, qsizetype i) {
  const QChar c = text.at(i);
  const qsizetype end = CodePointEnd(text, i);
  if (end == i + 2) return {QChar::surrogateToUcs4(c, text.at(i + 1)), end};
  return {c.isSurrogate() ? char32_t{QChar::ReplacementCharacter} : char32_t{c.unicode()}, end};
}

}  // namespace

void ParagraphDirection::Update(const QString& text, qsizetype position, qsizetype removed,
                                qsizetype inserted) {
  // Past the deciding character (and past both halves of a pair) nothing decides.
  if (position > decided_ + 1) {
    if (isolated_ && decided_ < Reach) Scan(text, decided_, 0, 0);
    return;
  }
  // What stood between the edit and the deciding character was neutral, and still is.
  const qsizetype known =
      position + removed <= decided_ ? decided_ - removed + inserted : position + inserted;
  Scan(text, CodePointStart(text, std::min(position, decided_)), position + inserted, known);
}

// Reads from `from`, all before it neutral, leaping from `skipFrom` to
// `skipTo` over characters known to be neutral; but not inside an isolate,
// where a closing mark among them counts.
void ParagraphDirection::Scan(const QString& text, qsizetype from, qsizetype skipFrom,
                              qsizetype skipTo) {
  const qsizetype end = std::min(text.size(), Reach);
  decided_ = end;
  isolated_ = false;
  direction_ = Qt::LeftToRight;
  int isolates = 0;
  for (qsizetype i = from; i < end;) {
    if (isolates == 0 && i >= skipFrom && i < skipTo) {
      i = skipTo;
      continue;
    }
    const auto [c, next] = CodePointAt(text, i);
    switch (QChar::direction(c)) {
      case QChar::DirRLI:
      case QChar::DirLRI:
      case QChar::DirFSI:
        if (!isolated_) decided_ = i;
        isolated_ = true;
        ++isolates;
        break;
      case QChar::DirPDI:
        if (isolates > 0) --isolates;
        break;
      case QChar::DirL:
      case QChar::DirR:
      case QChar::DirAL:
        if (isolates > 0) break;
        if (!isolated_) decided_ = i;
        direction_ = QChar::direction(c) == QChar::DirL ? Qt::LeftToRight : Qt::RightToLeft;
        return;
      default:
        break;
    }
    i = next;
  }
}

}  // namespace pondrel
