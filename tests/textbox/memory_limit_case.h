#pragma once

// What the box holds and what comes in when an operation meets a memory
// limit, shared by the child that runs it and the test that judges it.

#include <QString>

namespace pondrel::test {

// Characters in the box and in what comes in: 40 MB each, so that each fits
// under the limit and the text they make together does not.
constexpr qsizetype LimitedSize = qsizetype{20} << 20;

// The text set before the undoable step that every case starts with.
inline QString SetText() { return QString(LimitedSize, u'1'); }
inline QString Step() { return QStringLiteral(" 678"); }
inline QString Incoming() { return QString(LimitedSize, u'5'); }
// What stands on the clipboard before a copy or a cut.
inline QString EarlierClipboard() { return QStringLiteral("earlier"); }

// One line that a child prints and a test compares: whether the box kept
// its text, selection, history and the clipboard, and how often it told.
inline QString Kept(qsizetype refusals, bool text, bool selection, bool clipboard, bool history) {
  return QStringLiteral("refused %1 times; text %2, selection %3, clipboard %4, history %5")
      .arg(refusals)
      .arg(text ? "kept" : "lost", selection ? "kept" : "lost", clipboard ? "kept" : "lost",
           history ? "kept" : "lost");
}

}  // namespace pondrel::test
