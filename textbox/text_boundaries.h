#pragma once

#include <QString>
#include <QTextBoundaryFinder>

namespace pondrel {

// `part` as a line edit lays it out and shows it: control characters and
// line breaks as blanks, so that no font draws boxes for them.
QString Displayed(QStringView part);

// Whether `index` falls between the two halves of a surrogate pair: the one
// test of it, which every check below and every caller goes through.
bool SplitsPair(QStringView text, qsizetype index);

// The one check every position the box computes passes through: `index`,
// or the index before it when it falls between the two halves of a
// surrogate pair, so that no cursor, edit or slice edge splits a character.
qsizetype CodePointStart(const QString& text, qsizetype index);
// The index after the code point that starts at `index`, inside the text:
// past both halves of a pair, past one unit otherwise (a lone half included).
qsizetype CodePointEnd(QStringView text, qsizetype index);

// The grapheme cluster boundaries a line edit's cursor steps over, of the
// text as a line edit lays it out (control characters shown as spaces, so
// CR LF are two steps). They are found in a window that starts where what
// comes before cannot change the answer: a boundary between two code points
// that breaks whatever stands around it (not after a ZWJ, not before a
// flag's half, not beside a script that Qt clusters by rules of its own:
// Indic, Sinhala, Tibetan, Myanmar, Hangul, Khmer). That point is looked for
// at most 4,096 units back, and the window reaches at most 65,536 units on.
// A step always moves, and never into a surrogate pair. It may stop elsewhere
// than a line edit only with no such point in reach (thousands of combining
// marks in a row), or where digits, blanks or marks stand between one of
// those scripts and another: Qt takes them for the script of the whole
// text's run, the window for its own.
qsizetype NextGraphemeBoundary(const QString& text, qsizetype position);
qsizetype PreviousGraphemeBoundary(const QString& text, qsizetype position);

// Character, word and sentence boundaries as QTextBoundaryFinder finds them
// in a text of any length, in a window around the position that grows only
// until a boundary is in it, never over the whole text.

// The units the finder is given on the far side of the position, so that it
// sees what stands around it.
inline constexpr qsizetype BoundaryContext = 64;

// The first boundary after `position` with one of `reasons` (any boundary
// when empty); the end of the reach, on a code point start, when there is
// none within it.
qsizetype NextBoundary(const QString& text, qsizetype position,
                       QTextBoundaryFinder::BoundaryType type,
                       QTextBoundaryFinder::BoundaryReasons reasons = {});
// The last such boundary before `position`; 0 when there is none within reach.
qsizetype PreviousBoundary(const QString& text, qsizetype position,
                           QTextBoundaryFinder::BoundaryType type,
                           QTextBoundaryFinder::BoundaryReasons reasons = {});

}  // namespace pondrel
