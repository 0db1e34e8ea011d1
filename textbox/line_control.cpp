#include "line_control.h"

#include <QGuiApplication>

#include "text_boundaries.h"

namespace pondrel {
namespace {

// What an input method sees of the text on either side of the cursor.
constexpr qsizetype SurroundingReach = 1024;

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

}  // namespace

void LineControl::SetText(const QString& text) {
  history_.Clear();
  const QString old = text_;  // shared, not copied; Replace takes text_'s place
  Replace(0, old, text, text.size(), text.size());
}

void LineControl::Edit(qsizetype position, qsizetype length, const QString& inserted, Kind kind) {
  if (length == 0 && inserted.isEmpty()) return;
  TextEdit edit{position, text_.mid(position, length), inserted};
  SetUndoPlace(edit, kind);
  const qsizetype end = position + inserted.size();
  Replace(position, edit.removed, inserted, end, end);
  history_.Record(std::move(edit), kind);
  emit textEdited();
}

// Where a line edit's undo leaves the cursor: the selection the edit
// replaced comes back as it was; else the cursor goes after what Backspace
// took and before anything else.
void LineControl::SetUndoPlace(TextEdit& edit, Kind kind) const {
  if (HasSelection() && edit.position == SelectionFrom() &&
      edit.removed.size() == SelectionTo() - SelectionFrom()) {
    edit.undoAnchor = anchor_;
    edit.undoCursor = cursor_;
    return;
  }
  edit.undoAnchor = edit.undoCursor =
      kind == Kind::Backspace ? edit.position + edit.removed.size() : edit.position;
}

void LineControl::Clear() {
  SelectAll();
  Insert({});
}

// A selection deleted undoes with what is typed in its place, as in a line edit.
void LineControl::Delete() {
  if (HasSelection()) return Type({});
  EraseForward(NextCharacter(cursor_), Kind::Delete);
}

// One code point back, so that a combining mark goes alone, as in a line edit.
void LineControl::Backspace() {
  qsizetype to = cursor_ > 0 ? cursor_ - 1 : 0;
  if (to > 0 && text_.at(to).isLowSurrogate() && text_.at(to - 1).isHighSurrogate()) --to;
  EraseBackward(to, Kind::Backspace);
}

void LineControl::DeleteSelectingTo(qsizetype position) {
  MoveCursor(position, true);
  if (HasSelection()) Delete();
}

void LineControl::CutSpan(qsizetype from, qsizetype to) {
  Select(from, to);
  if (!HasSelection()) return;
  Copy();
  Delete();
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
  const qsizetype end = edit.position + inserted.size();
  Replace(edit.position, removed, inserted, forward ? end : edit.undoAnchor,
          forward ? end : edit.undoCursor);
  emit textEdited();
}

// Every change of the text passes here. A whole text replaced is shared with
// the caller (and so with the undo history), never copied.
void LineControl::Replace(qsizetype position, const QString& removed, const QString& inserted,
                          qsizetype anchor, qsizetype cursor) {
  KeepOffered();
  const qsizetype tail = Length() - position - removed.size();
  if (position == 0 && tail == 0) {
    text_ = inserted;
  } else if (position < tail) {
    // Nearer the start, the head moves instead of the tail: a QString drops
    // characters at its front and takes new ones there without moving the rest.
    const QString head = text_.left(position) + inserted;
    text_.remove(0, position + removed.size());
    text_.prepend(head);
  } else {
    text_.replace(position, removed.size(), inserted);
  }
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  anchor_ = anchor;
  cursor_ = cursor;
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

void LineControl::Copy(QClipboard::Mode mode) const {
  if (!HasSelection()) return;
  if (mode != QClipboard::Selection) return Clipboard()->setText(SelectedText(), mode);
  // The clipboard deletes the offer this one replaces: nothing of it is kept.
  offered_ = new SelectionMimeData(text_, SelectionFrom(), SelectionTo());
  Clipboard()->setMimeData(offered_, mode);
}

void LineControl::KeepOffered() const {
  if (offered_) offered_->Keep();
  offered_ = nullptr;
}

void LineControl::Cut() {
  if (!HasSelection()) return;
  Copy();
  Delete();
}

// An empty clipboard still takes the selection away, as in a line edit.
void LineControl::Paste(QClipboard::Mode mode) {
  const QString pasted = Clipboard()->text(mode);
  if (!pasted.isEmpty() || HasSelection()) Insert(pasted);
}

void LineControl::Select(qsizetype anchor, qsizetype cursor) {
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  anchor_ = anchor;
  cursor_ = cursor;
  // A line edit parts the undo steps where the cursor moves, not where only the anchor does.
  if (cursor != oldCursor) history_.Close();
  emit selectionSet(oldAnchor, oldCursor);
}

void LineControl::SetSelection(qsizetype start, qsizetype length) {
  if (start < 0 || start > Length()) return;
  Select(start, std::clamp<qsizetype>(start + length, 0, Length()));
}

// As a line edit does: from the start of the word under the position to its
// end, without the blanks after it.
void LineControl::SelectWordAt(qsizetype position) {
  const qsizetype start = PreviousWord(NextWord(position));
  qsizetype end = NextWord(start);
  while (end > position && end > start && text_.at(end - 1).isSpace()) --end;
  Select(start, end);
}

qsizetype LineControl::NextCharacter(qsizetype position) const {
  return NextBoundary(text_, position, QTextBoundaryFinder::Grapheme);
}
qsizetype LineControl::PreviousCharacter(qsizetype position) const {
  return PreviousBoundary(text_, position, QTextBoundaryFinder::Grapheme);
}
qsizetype LineControl::NextWord(qsizetype position) const {
  return NextBoundary(text_, position, QTextBoundaryFinder::Word, QTextBoundaryFinder::StartOfItem);
}
qsizetype LineControl::PreviousWord(qsizetype position) const {
  return PreviousBoundary(text_, position, QTextBoundaryFinder::Word,
                          QTextBoundaryFinder::StartOfItem);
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
