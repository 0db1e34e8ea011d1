#include "text_boundaries.h"

#include <algorithm>

namespace pondrel {
namespace {

// Context on the far side of the position, so that the finder sees what
// stands around it; and how far to look before giving up.
constexpr qsizetype Context = 64;
constexpr qsizetype FirstReach = 256;
constexpr qsizetype FarthestReach = qsizetype{1} << 16;
// How far back a grapheme step looks for a point where it may start.
constexpr qsizetype SafeReach = 4096;

constexpr char32_t ZeroWidthJoiner = 0x200D;

bool Wanted(const QTextBoundaryFinder& finder, QTextBoundaryFinder::BoundaryReasons reasons) {
  return reasons == QTextBoundaryFinder::BoundaryReasons{} || (finder.boundaryReasons() & reasons);
}

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// A line edit lays out control characters and line breaks as spaces.
QString Displayed(QStringView part) {
  QString shown = part.toString();
  for (QChar& c : shown)
    if ((c.unicode() < 0x20 && c != QChar::Tabulation) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      c = QChar::Space;
  return shown;
}

qsizetype CodePointEnd(const QString& text, qsizetype index) {
  const bool pair = index + 1 < text.size() && text.at(index).isHighSurrogate() && text.at(index + 1).isLowSurrogate();
  return index + (pair ? 2 : 1);
}

char32_t CodePointAt(const QString& text, qsizetype index) {
  if (CodePointEnd(text, index) == index + 2) return QChar::surrogateToUcs4(text.at(index), text.at(index + 1));
  return text.at(index).unicode();
}

// Latin-1 characters break on both sides against one another, so most texts
// of numbers need no finder to know it.
bool IsPlain(QChar c) { return c.unicode() < 0x300; }

// Whether the boundary at `index`, a code point start inside the text, breaks
// whatever comes before the code point ahead of it: the rules that look back
// further than one code point all need a ZWJ or a regional indicator there.
bool BreaksAlone(const QString& text, qsizetype index) {
  if (IsPlain(text.at(index - 1)) && IsPlain(text.at(index))) return true;
  const qsizetype before = CodePointStart(text, index - 1);
  const char32_t last = CodePointAt(text, before);
  if (last == ZeroWidthJoiner || IsRegionalIndicator(last)) return false;
  const QString pair = Displayed(QStringView(text).sliced(before, CodePointEnd(text, index) - before));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, pair);
  finder.setPosition(index - before);
  return finder.isAtBoundary();
}

// The last point at or before `position` from which clusters may be found
// as in the whole text.
qsizetype SafeStart(const QString& text, qsizetype position) {
  const qsizetype farthest = CodePointStart(text, std::max<qsizetype>(0, position - SafeReach));
  for (qsizetype at = CodePointStart(text, position); at > farthest; at = CodePointStart(text, at - 1))
    if (BreaksAlone(text, at)) return at;
  return farthest;
}

}  // namespace

qsizetype CodePointStart(const QString& text, qsizetype index) {
  if (index > 0 && index < text.size() && text.at(index).isLowSurrogate() && text.at(index - 1).isHighSurrogate())
    return index - 1;
  return index;
}

// Boundaries before the window's end do not depend on what follows it; the
// end itself is a boundary only when it is the text's.
qsizetype NextGraphemeBoundary(const QString& text, qsizetype position) {
  if (position >= text.size()) return text.size();
  const qsizetype from = SafeStart(text, std::max<qsizetype>(0, position));
  for (qsizetype reach = FirstReach;; reach *= 4) {
    const qsizetype to = CodePointStart(text, std::min(text.size(), position + reach));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Displayed(QStringView(text).sliced(from, to - from)));
    finder.setPosition(position - from);
    const qsizetype at = finder.toNextBoundary();
    if (at != -1 && (from + at < to || to == text.size())) return from + at;
    if (to == text.size() || reach >= FarthestReach) return to;
  }
}

qsizetype PreviousGraphemeBoundary(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  position = std::min(position, text.size());
  const qsizetype from = SafeStart(text, position - 1);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                             Displayed(QStringView(text).sliced(from, position - from)));
  finder.setPosition(position - from);
  return from + std::max<qsizetype>(0, finder.toPreviousBoundary());
}

qsizetype NextBoundary(const QString& text, qsizetype position, QTextBoundaryFinder::BoundaryType type,
                       QTextBoundaryFinder::BoundaryReasons reasons) {
  if (position >= text.size()) return text.size();
  const qsizetype from = CodePointStart(text, std::max<qsizetype>(0, position - Context));
  for (qsizetype reach = FirstReach;; reach *= 4) {
    const qsizetype to = CodePointStart(text, std::min(text.size(), position + reach));
    QTextBoundaryFinder finder(type, QStringView(text).sliced(from, to - from));
    finder.setPosition(position - from);
    // The window's end is a boundary only when it is the text's end.
    for (qsizetype at = finder.toNextBoundary(); at != -1 && from + at < to; at = finder.toNextBoundary())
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
