#include "text_boundaries.h"

#include <algorithm>

namespace pondrel {
namespace {

// How far to look before giving up.
constexpr qsizetype FirstReach = 256;
constexpr qsizetype FarthestReach = qsizetype{1} << 16;
// How far back a grapheme step looks for a point where it may start.
constexpr qsizetype SafeReach = 4096;

constexpr char32_t ZeroWidthJoiner = 0x200D;

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool Wanted(const QTextBoundaryFinder& finder, QTextBoundaryFinder::BoundaryReasons reasons) {
  return reasons == QTextBoundaryFinder::BoundaryReasons{} || (finder.boundaryReasons() & reasons);
}

// The scripts whose clusters Qt finds with rules of their own over a whole
// run of the script (Indic, Sinhala, Tibetan, Myanmar, Hangul, Khmer): no
// pair of their characters tells alone whether it breaks.
bool HasOwnClusterRules(char32_t c) {
  return (c >= 0x0900 && c <= 0x0DFF) || (c >= 0x0F00 && c <= 0x11FF) ||
         (c >= 0x1780 && c <= 0x17FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

char32_t CodePointAt(const QString& text, qsizetype index) {
  if (CodePointEnd(text, index) == index + 2)
    return QChar::surrogateToUcs4(text.at(index), text.at(index + 1));
  return text.at(index).unicode();
}

// Latin-1 characters break on both sides against one another, so most texts
// of numbers need no finder to know it.
bool IsPlain(QChar c) { return c.unicode() < 0x300; }

// Whether the boundary at `index`, a code point start inside the text, breaks
// whatever comes before the code point ahead of it. Of the rules that look
// back further than one code point, an emoji sequence needs a ZWJ there, and
// the pairing of flags' halves needs one ahead: Qt pairs a run of them by
// what came before the run, an emoji before it included.
bool BreaksAlone(const QString& text, qsizetype index) {
  if (IsPlain(text.at(index - 1)) && IsPlain(text.at(index))) return true;
  const qsizetype before = CodePointStart(text, index - 1);
  const char32_t last = CodePointAt(text, before);
  const char32_t next = CodePointAt(text, index);
  if (last == ZeroWidthJoiner || IsRegionalIndicator(next) || HasOwnClusterRules(last) ||
      HasOwnClusterRules(next))
    return false;
  const QString pair =
      Displayed(QStringView(text).sliced(before, CodePointEnd(text, index) - before));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, pair);
  finder.setPosition(index - before);
  return finder.isAtBoundary();
}

// The last point at or before `position` from which clusters may be found
// as in the whole text.
qsizetype SafeStart(const QString& text, qsizetype position) {
  const qsizetype farthest = CodePointStart(text, std::max<qsizetype>(0, position - SafeReach));
  for (qsizetype at = CodePointStart(text, position); at > farthest;
       at = CodePointStart(text, at - 1))
    if (BreaksAlone(text, at)) return at;
  return farthest;
}

// Qt's rules of a script's own may put a boundary inside a surrogate pair;
// a cursor never stops there.
qsizetype NextInWindow(QTextBoundaryFinder& finder, QStringView window) {
  qsizetype at = finder.toNextBoundary();
  while (at != -1 && SplitsPair(window, at)) at = finder.toNextBoundary();
  return at;
}

qsizetype PreviousInWindow(QTextBoundaryFinder& finder, QStringView window) {
  qsizetype at = finder.toPreviousBoundary();
  while (at > 0 && SplitsPair(window, at)) at = finder.toPreviousBoundary();
  return std::max<qsizetype>(0, at);
}

}  // namespace

QString Displayed(QStringView part) {
  QString shown = part.toString();
  for (QChar& c : shown)
    if ((c.unicode() < 0x20 && c != QChar::Tabulation) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      c = QChar::Space;
  return shown;
}

bool SplitsPair(QStringView text, qsizetype index) {
  return index > 0 && index < text.size() && text[index].isLowSurrogate() &&
         text[index - 1].isHighSurrogate();
}

qsizetype CodePointStart(const QString& text, qsizetype index) {
  return SplitsPair(text, index) ? index - 1 : index;
}

qsizetype CodePointEnd(QStringView text, qsizetype index) {
  return SplitsPair(text, index + 1) ? index + 2 : index + 1;
}

// Boundaries before the window's end do not depend on what follows it; the
// end itself is a boundary only when it is the text's.
qsizetype NextGraphemeBoundary(const QString& text, qsizetype position) {
  if (position >= text.size()) return text.size();
  const qsizetype from = SafeStart(text, std::max<qsizetype>(0, position));
  for (qsizetype reach = FirstReach;; reach *= 4) {
    const qsizetype to = CodePointStart(text, std::min(text.size(), position + reach));
    const QString window = Displayed(QStringView(text).sliced(from, to - from));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(position - from);
    const qsizetype at = NextInWindow(finder, window);
    if (at != -1 && (from + at < to || to == text.size())) return from + at;
    if (to == text.size() || reach >= FarthestReach) return to;
  }
}

// What follows the position is in the window too, as it decides which
// script the characters before it are taken for.
qsizetype PreviousGraphemeBoundary(const QString& text, qsizetype position) {
  if (position <= 0) return 0;
  position = std::min(position, text.size());
  const qsizetype from = SafeStart(text, position - 1);
  const qsizetype to = CodePointStart(text, std::min(text.size(), position + BoundaryContext));
  const QString window = Displayed(QStringView(text).sliced(from, to - from));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
  finder.setPosition(position - from);
  return from + PreviousInWindow(finder, window);
}

qsizetype NextBoundary(const QString& text, qsizetype position,
                       QTextBoundaryFinder::BoundaryType type,
                       QTextBoundaryFinder::BoundaryReasons reasons) {
  if (position >= text.size()) return text.size();
  const qsizetype from = CodePointStart(text, std::max<qsizetype>(0, position - BoundaryContext));
  for (qsizetype reach = FirstReach;; reach *= 4) {
    const qsizetype to = CodePointStart(text, std::min(text.size(), position + reach));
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
  const qsizetype to = CodePointStart(text, std::min(text.size(), position + BoundaryContext));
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
