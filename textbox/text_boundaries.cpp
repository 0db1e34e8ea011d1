#include "text_boundaries.h"

#include <algorithm>

namespace pondrel {
namespace {

// Context on the far side of the position, so that the finder sees what
// stands around it; and how far to look before giving up.
constexpr qsizetype Context = 64;
constexpr qsizetype FirstReach = 256;
constexpr qsizetype FarthestReach = qsizetype{1} << 16;

bool Wanted(const QTextBoundaryFinder& finder, QTextBoundaryFinder::BoundaryReasons reasons) {
  return reasons == QTextBoundaryFinder::BoundaryReasons{} || (finder.boundaryReasons() & reasons);
}

}  // namespace

qsizetype CodePointStart(const QString& text, qsizetype index) {
  if (index > 0 && index < text.size() && text.at(index).isLowSurrogate()) return index - 1;
  return index;
}

qsizetype NextBoundary(const QString& text, qsizetype position,
                       QTextBoundaryFinder::BoundaryType type,
                       QTextBoundaryFinder::BoundaryReasons reasons) {
  if (position >= text.size()) return text.size();
  const qsizetype from = CodePointStart(text, std::max<qsizetype>(0, position - Context));
  for (qsizetype reach = FirstReach;; reach *= 4) {
    const qsizetype to = std::min(text.size(), position + reach);
    QTextBoundaryFinder finder(type, QStringView(text).sliced(from, to - from));
    finder.setPosition(position - from);
    // The window's end is a boundary only when it is the text's end.
    for (qsizetype at = finder.toNextBoundary(); at != -1 && from + at < to;
         at = finder.toNextBoundary())
      if (Wanted(finder, reasons)) return from + at;
    if (to == text.size() || reach >= FarthestReach) return to;
  }
}

qsizetype PreviousBoundary(const QString& text, qsizetype position,
                           QTextBoundaryFinder::BoundaryType type,
                           QTextBoundaryFinder::BoundaryReasons reasons) {
  if (position <= 0) return 0;
  const qsizetype to = CodePointStart(text, std::min(text.size(), position + Context));
  for (qsizetype reach = FirstReach;; reach *= 4) {
    const qsizetype from = CodePointStart(text, std::max<qsizetype>(0, position - reach));
    QTextBoundaryFinder finder(type, QStringView(text).sliced(from, to - from));
    finder.setPosition(position - from);
    for (qsizetype at = finder.toPreviousBoundary(); at != -1; at = finder.toPreviousBoundary()) {
      if (at == 0 && from > 0) break;  // the window's start is no boundary of the text
      if (from + at == 0 || Wanted(finder, reasons)) return from + at;
    }
    if (from == 0 || reach >= FarthestReach) return from;
  }
}

}  // namespace pondrel
