#include "line_control.h"

#include <QGuiApplication>

#include "text_boundaries.h"
#include "word_stops.h"

namespace pondrel {
namespace {

// What an input method sees of the text on either side of the cursor.
constexpr qsizetype SurroundingReach = 1024;

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

bool IsForward(Qt::LayoutDirection direction) { return direction == Qt::LeftToRight; }

}  // namespace

void LineControl::SetText(const QString& text) {
  history_.Clear();
  const QString old = text_;  // shared, not copied; Replace takes text_'s place
  Replace(0, old, text, text.size());
}

void LineControl::Edit(qsizetype position, qsizetype length, const QString& inserted, Kind kind) {
  const qsizetype end = CharacterStart(position + length);
  position = CharacterStart(position);
  length = end - position;
  if (length == 0 && inserted.isEmpty()) return;
  TextEdit edit{position, text_.mid(position, length), inserted};
  Replace(position, edit.removed, inserted, position + inserted.size());
  history_.Record(std::move(edit), kind);
  emit textEdited();
}

void LineControl::Clear() {
  SelectAll();
  Delete();
}

void LineControl::Delete() {
  if (HasSelection()) return Insert({});
  EraseForward(NextCharacter(cursor_), Kind::Delete);
}

// One code point back, so that a combining mark goes alone, as in a line edit.
void LineControl::Backspace() {
  qsizetype to = cursor_ > 0 ? cursor_ - 1 : 0;
  if (to > 0 && text_.at(to).isLowSurrogate() && text_.at(to - 1).isHighSurrogate()) --to;
  EraseBackward(to, Kind::Backspace);
}

void LineControl::EraseBackward(qsizetype to, Kind kind) {
  if (HasSelection()) return Delete();
  Edit(to, cursor_ - to, {}, kind);
}

void LineControl::EraseForward(qsizetype to, Kind kind) {
  if (HasSelection()) return Delete();
  Edit(cursor_, to - cursor_, {}, kind);
}

void LineControl::Undo() {
  if (const std::optional<TextEdit> edit = history_.Undo()) ApplyHistory(*edit, false);
}

void LineControl::Redo() {
  if (const std::optional<TextEdit> edit = history_.Redo()) ApplyHistory(*edit, true);
}

void LineControl::ApplyHistory(const TextEdit& edit, bool forward) {
  const QString& removed = forward ? edit.removed : edit.inserted;
  const QString& inserted = forward ? edit.inserted : edit.removed;
  Replace(edit.position, removed, inserted, edit.position + inserted.size());
  emit textEdited();
}

// Every change of the text passes here. A whole text replaced is shared with
// the caller (and so with the undo history), never copied. Each way allocates
// all it needs before it changes the text, so that when the memory runs out
// the text is as it was.
void LineControl::Replace(qsizetype position, const QString& removed, const QString& inserted,
                          qsizetype cursor) {
  const qsizetype tail = Length() - position - removed.size();
  if (position == 0 && tail == 0) {
    text_ = inserted;
  } else if (position < tail) {
    // Nearer the start, the head moves instead of the tail: a QString drops
    // characters at its front and takes new ones there without moving the
    // rest. Room for the growth is made at the front first, so the last
    // step takes no memory.
    const QString head = text_.left(position) + inserted;
    const qsizetype growth = std::max<qsizetype>(0, inserted.size() - removed.size());
    if (growth > 0) text_.prepend(QString(growth, QChar()));
    text_.remove(0, growth + position + removed.size());
    text_.prepend(head);
  } else {
    // QString::replace grows the text to its new size before it moves anything.
    text_.replace(position, removed.size(), inserted);
  }
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  anchor_ = cursor_ = cursor;
  direction_.Update(text_, position, removed.size(), inserted.size());
  emit textReplaced(position, removed, inserted, oldAnchor, oldCursor);
}

void LineControl::InsertSelected(qsizetype position, const QString& text) {
  Edit(position, 0, text, Kind::Other);
  Select(position, position + text.size());
}

// One edit from the selection to the drop position, so one undo takes the move back.
void LineControl::MoveSelectionTo(qsizetype position) {
  const qsizetype from = SelectionFrom();
  const qsizetype to = SelectionTo();
  if (position >= from && position <= to) return;
  const QString moved = text_.mid(from, to - from);
  const qsizetype start = std::min(from, position);
  const qsizetype end = std::max(to, position);
  const QString passed =
      position < from ? text_.mid(position, from - position) : text_.mid(to, position - to);
  Edit(start, end - start, position < from ? moved + passed : passed + moved, Kind::Other);
  const qsizetype placed = position < from ? position : position - moved.size();
  Select(placed, placed + moved.size());
}

QString LineControl::OutOfMemory() {
  return QStringLiteral("Not enough memory for that; the text is as it was.");
}

void LineControl::Copy(QClipboard::Mode mode) {
  if (HasSelection()) Fallible([&] { Clipboard()->setText(SelectedText(), mode); });
}

// The selection goes only once it is on the clipboard.
void LineControl::Cut() {
  if (!HasSelection()) return;
  Fallible([&] {
    Clipboard()->setText(SelectedText());
    Delete();
  });
}

// An empty clipboard still takes the selection away, as in a line edit.
void LineControl::Paste(QClipboard::Mode mode) {
  Fallible([&] {
    const QString pasted = Clipboard()->text(mode);
    if (!pasted.isEmpty() || HasSelection()) Insert(pasted);
  });
}

void LineControl::Select(qsizetype anchor, qsizetype cursor) {
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  anchor_ = CharacterStart(anchor);
  cursor_ = CharacterStart(cursor);
  history_.Close();
  emit selectionSet(oldAnchor, oldCursor);
}

void LineControl::SetSelection(qsizetype start, qsizetype length) {
  const qsizetype anchor = std::clamp<qsizetype>(start, 0, Length());
  Select(anchor, std::clamp<qsizetype>(anchor + length, 0, Length()));
}

qsizetype LineControl::CharacterStart(qsizetype position) const {
  return CodePointStart(text_, std::clamp<qsizetype>(position, 0, Length()));
}

// As a line edit does: from the word stop before the character after the
// position to the next stop, without the blanks that stop takes.
void LineControl::SelectWordAt(qsizetype position) {
  position = std::clamp<qsizetype>(position, 0, Length());
  const qsizetype start = PreviousWord(std::min(position + 1, Length()));
  qsizetype end = NextWord(start);
  while (end > position && text_.at(end - 1).isSpace()) --end;
  Select(start, end);
}

qsizetype LineControl::NextCharacter(qsizetype position) const {
  return NextGraphemeBoundary(text_, position);
}
qsizetype LineControl::PreviousCharacter(qsizetype position) const {
  return PreviousGraphemeBoundary(text_, position);
}
qsizetype LineControl::NextWord(qsizetype position) const { return NextWordStop(text_, position); }
qsizetype LineControl::PreviousWord(qsizetype position) const {
  return PreviousWordStop(text_, position);
}

qsizetype LineControl::CharacterRight(qsizetype position) const {
  return IsForward(Direction()) ? NextCharacter(position) : PreviousCharacter(position);
}
qsizetype LineControl::CharacterLeft(qsizetype position) const {
  return IsForward(Direction()) ? PreviousCharacter(position) : NextCharacter(position);
}
qsizetype LineControl::WordRight(qsizetype position) const {
  return IsForward(Direction()) ? NextWord(position) : PreviousWord(position);
}
qsizetype LineControl::WordLeft(qsizetype position) const {
  return IsForward(Direction()) ? PreviousWord(position) : NextWord(position);
}

qsizetype LineControl::SurroundingStart() const {
  return CodePointStart(text_, std::max<qsizetype>(0, cursor_ - SurroundingReach));
}
qsizetype LineControl::SurroundingEnd() const {
  qsizetype end = std::min(Length(), cursor_ + SurroundingReach);
  if (end < Length() && text_.at(end).isLowSurrogate()) ++end;
  return end;
}

}  // namespace pondrel
