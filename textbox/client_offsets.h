#pragma once

#include <QtGlobal>
#include <optional>

namespace pondrel {

// What the box makes of the offsets an assistive tool sends: any int at all,
// negative, past the end, INT_MIN or INT_MAX, a start after its end. Every
// offset is brought into the text here and nowhere else, in 64 bits, so no
// sum or difference of two of them can overflow. `length` is the text's.

// A stretch of the text, from <= to.
struct TextSpan {
  qsizetype from = 0;
  qsizetype to = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// An offset brought into the text.
//   length 8:  -5 -> 0,  3 -> 3,  INT_MAX -> 8
qsizetype ClampOffset(qsizetype offset, qsizetype length);

// Both ends brought into the text; none when the start comes after the end,
// which a line edit answers with nothing.
//   length 8:  (0, 40) -> 0..8,  (INT_MIN, 5) -> 0..5,  (INT_MIN, INT_MAX) -> 0..8,  (6, 2) -> none
std::optional<TextSpan> ClampSpan(qsizetype start, qsizetype end, qsizetype length);

// Where a line edit puts its cursor when told to: a negative position at
// the start, one past the end nowhere (the cursor stays).
//   length 8:  -1 -> 0,  5 -> 5,  8 -> 8,  9 -> none
std::optional<qsizetype> CursorTarget(qsizetype position, qsizetype length);

// The offset a boundary call means, by Qt's convention -2 the cursor and -1
// the end; none outside the text, or in an empty one, where there is no item.
//   length 8, cursor 3:  -2 -> 3,  -1 -> 8,  0 -> 0,  8 -> 8,  9 -> none,  INT_MIN -> none
//   length 0:  0 -> none
std::optional<qsizetype> BoundaryOffset(qsizetype offset, qsizetype cursor, qsizetype length);

// Whether the text, with `span` replaced by `inserted` characters, still has
// every offset within an int, as a client's offsets and Qt's events are.
//   length 8:  0..8 by INT_MAX -> yes,  0..0 by INT_MAX -> no
bool IntAddressable(TextSpan span, qsizetype length, qsizetype inserted);

}  // namespace pondrel
