/*
 * Turns untrusted client offsets into places inside the text by pure arithmetic, with nullopt
 * telling the caller to do nothing.
 */
#include "client_offsets.h"

#include <algorithm>
#include <limits>

namespace pondrel {

qsizetype ClampOffset(qsizetype offset, qsizetype length) {
  return std::clamp<qsizetype>(offset, 0, length);
}

std::optional<TextSpan> ClampSpan(qsizetype start, qsizetype end, qsizetype length) {
  // Compared before clamping: with length 8, (12, 9) would otherwise become the empty span 8..8.
  if (start > end) return std::nullopt;
  return TextSpan{ClampOffset(start, length), ClampOffset(end, length)};
}

std::optional<qsizetype> CursorTarget(qsizetype position, qsizetype length) {
  if (position > length) return std::nullopt;
  return ClampOffset(position, length);
}

std::optional<qsizetype> BoundaryOffset(qsizetype offset, qsizetype cursor, qsizetype length) {
  if (offset == -2) offset = cursor;
  if (offset == -1) offset = length;
  // Zero needs its own test, since offset 0 passes both range checks when length is 0.
  if (length == 0 || offset < 0 || offset > length) return std::nullopt;
  return offset;
}

bool IntAddressable(TextSpan span, qsizetype length, qsizetype inserted) {
  return length - (span.to - span.from) + inserted <= std::numeric_limits<int>::max();
}

}  // namespace pondrel
