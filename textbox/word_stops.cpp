/*
 * Finds word stops by sorting one UTF-16 unit at a time through KindOf and moving the position
 * over runs of one kind, with no state kept between calls.
 */
#include "word_stops.h"

#include <QChar>
#include <array>
#include <string_view>

namespace pondrel {
namespace {

enum class Kind : unsigned char { Word, Blank, Separator };

// Value-initialisation makes each entry the enumerator with value zero, so Word has to stay first
// in Kind; the loops then mark only the exceptions.
constexpr std::array<Kind, 128> AsciiKinds = [] {
  std::array<Kind, 128> kinds{};
  for (std::size_t c = 0; c <= 0x20; ++c) kinds[c] = Kind::Blank;
  for (const char c : std::string_view("!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~"))
    kinds[static_cast<unsigned char>(c)] = Kind::Separator;
  return kinds;
}();

// A table for ASCII keeps a pass over digits at a lookup a unit.
Kind KindOf(QChar c) {
  const char16_t unit = c.unicode();
  if (unit < AsciiKinds.size()) return AsciiKinds[unit];
  return c.isSpace() || unit == QChar::ObjectReplacementCharacter ? Kind::Blank : Kind::Word;
}

}  // namespace

qsizetype NextWordStop(QStringView text, qsizetype position) {
  const qsizetype end = text.size();
  if (position < 0 || position >= end) return position;
  // A start on a blank takes Word too: the first loop then crosses nothing, and "1 +" from 1 goes
  // to 2.
  const Kind first = KindOf(text[position]) == Kind::Separator ? Kind::Separator : Kind::Word;
  while (position < end && KindOf(text[position]) == first) ++position;
  while (position < end && KindOf(text[position]) == Kind::Blank) ++position;
  return position;
}

qsizetype PreviousWordStop(QStringView text, qsizetype position) {
  if (position <= 0 || position > text.size()) return position;
  while (position > 0 && KindOf(text[position - 1]) == Kind::Blank) --position;
  // Only blanks stood before the position; going on would read text[-1].
  if (position == 0) return 0;
  const Kind last = KindOf(text[position - 1]);
  while (position > 0 && KindOf(text[position - 1]) == last) --position;
  return position;
}

}  // namespace pondrel
