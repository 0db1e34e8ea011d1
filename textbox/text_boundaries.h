#pragma once

#include <QString>
#include <QTextBoundaryFinder>

namespace pondrel {

// `index`, or the index before it when it falls between the two halves of a
// surrogate pair.
qsizetype CodePointStart(const QString& text, qsizetype index);

// Character, word and sentence boundaries in a text of any length, found in
// a window around the position that grows only until a boundary is in it,
// never over the whole text.

// The first boundary after `position` with one of `reasons` (any boundary
// when empty); the text's end when there is none within reach.
qsizetype NextBoundary(const QString& text, qsizetype position,
                       QTextBoundaryFinder::BoundaryType type,
                       QTextBoundaryFinder::BoundaryReasons reasons = {});
// The last such boundary before `position`; 0 when there is none within reach.
qsizetype PreviousBoundary(const QString& text, qsizetype position,
                           QTextBoundaryFinder::BoundaryType type,
                           QTextBoundaryFinder::BoundaryReasons reasons = {});

}  // namespace pondrel
