#pragma once

#include <QStringView>

namespace pondrel {

// Where a line edit's cursor stops when it moves by words. It looks at each
// UTF-16 unit alone and sorts it into one of three kinds, so that a move
// costs a plain pass over the units it crosses and needs no layout; a word
// of a million digits is still one word:
// - blanks: what QChar::isSpace takes, the control characters (a line edit
//   shows them as spaces) and U+FFFC;
// - separators: the ASCII punctuation and symbols but '_':
//   !"#$%&'()*+,-./:;<=>?@[\]^`{|}~
// - word characters: everything else, digits, letters, 'E', '_', marks,
//   ZWJ, CJK and both halves of a surrogate pair included.
// A move forward crosses a run of separators, or else a run of word
// characters, and then the blanks after it; a move back does the same the
// other way, blanks first:
//   "1,000.5 kg" from 0 stops at 1, 2, 5, 6, 8, 10; from 10 back at 8, 6, 5, 2, 1, 0
//   "1.5E+3" from 0 stops at 1, 2, 4, 5, 6
//   "1 +" from 3 back stops at 2, then 0
// Every stop is the text's start or end or stands next to a blank or a
// separator, so none falls inside a surrogate pair.
qsizetype NextWordStop(QStringView text, qsizetype position);
qsizetype PreviousWordStop(QStringView text, qsizetype position);

}  // namespace pondrel
