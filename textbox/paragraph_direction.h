#pragma once

#include <QString>
#include <Qt>

namespace pondrel {

// The direction a line edit gives its one paragraph, whatever the window's:
// that of the first strong character outside isolates, as
// QString::isRightToLeft reads it, and left to right when there is none.
//   "שלום 12" -> right to left    "12 שלום" -> right to left (digits are weak)
//   "abc שלום" -> left to right   "12 + 3", "" -> left to right
//   "\u2067שלום\u2069 abc" -> left to right (an isolate does not count)
//   "\u200F12" -> right to left (a right-to-left mark is strong)
// Only the first Reach characters are read, so that no edit of a long text
// reads all of it; a text whose first strong character lies past them reads
// left to right. An edit rereads only what it changed before the character
// that decided, so typing costs what it inserts.
class ParagraphDirection {
 public:
  static constexpr qsizetype Reach = 4096;

  Qt::LayoutDirection Get() const { return direction_; }

  // `text` as it is after `inserted` characters replaced `removed` at `position`.
  void Update(const QString& text, qsizetype position, qsizetype removed, qsizetype inserted);

 private:
  void Scan(const QString& text, qsizetype from, qsizetype skipFrom, qsizetype skipTo);

  // The first character that is strong or opens an isolate, or the end of
  // what is read when there is none; all before it is neutral.
  qsizetype decided_ = 0;
  bool isolated_ = false;  // it opens an isolate, so what follows decides
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

}  // namespace pondrel
