#include "line_control.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "text_boundaries.h"
#include "word_stops.h"

namespace pondrel {
namespace {

// What an input method sees of the text on either side of the cursor.
constexpr qsizetype SurroundingReach = 1024;

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

bool IsForward(Qt::LayoutDirection direction) { return direction == Qt::LeftToRight; }

// What a text that comes in gets at either end to grow into: 64 Ki characters
// typed at the start or the end of a long paste copy nothing. Past that, a
// QString's own growth takes over, which is constant per character on average.
constexpr qsizetype Room = qsizetype(1) << 16;

// A copy that shares with no one, with room to grow at both ends. A text that
// the clipboard's data shares would be copied whole by the first key typed
// into it, and one with no room at its front by the first key at its start.
QString OwnCopy(const QString& text) {
  const qsizetype room = std::min(text.size(), Room);
  QString own;
  own.reserve(room + text.size() + room);
  own.resize(room + text.size());  // leaves the new characters as they are, untouched
  own.remove(0, room);             // moves the start of the text, not its characters
  std::copy(text.cbegin(), text.cend(), own.begin());
  return own;
}

}  // namespace

void LineControl::SetText(const QString& text) {
  if (!Fits(Length(), text.size())) return;
  Replace(0, Length(), text, text.size(), text.size(), Told::AsChange, History::Forget);
}

bool LineControl::Insert(const QString& text, Empty empty) {
  const qsizetype from = SelectionFrom();
  const qsizetype to = SelectionTo();
  if (from == to && text.isEmpty()) return true;
  if (!Fits(to - from, text.size())) return false;
  const Place before{anchor_, cursor_};
  const qsizetype after = from + text.size();
  std::optional<QString> removed;
  {
    const QScopedValueRollback told(emptyInsertTold_, empty == Empty::Told);
    removed = Replace(from, to - from, text, after, after, Told::AsEdit);
  }
  if (!removed) return false;
  RecordSelectionRemoval(before, std::move(*removed));
  if (!text.isEmpty()) history_.RecordInsert(from, text.size(), {from, from});
  return true;
}

// As a line edit clears: the whole text removed as a selection, with no
// signal for selecting it first, and undone as one step.
void LineControl::Clear() {
  // An empty text's clear only finishes, as a deselect does, and parts the
  // undo steps around it, as a line edit's does.
  if (text_.isEmpty()) {
    history_.Separate();
    return Deselect();
  }
  // Told as a selection taken away, as a line edit's whole-text selection is;
  // the cursor stays where it was until the text goes.
  const qsizetype anchor = std::exchange(anchor_, cursor_ == 0 ? Length() : 0);
  // Its undo selects the whole text again, from the end the cursor was nearer.
  const Place all = cursor_ == 0 ? Place{Length(), 0} : Place{0, Length()};
  std::optional<QString> removed = Replace(0, Length(), {}, 0, 0);
  if (!removed) {
    anchor_ = anchor;
    return;
  }
  RecordSelectionRemoval(all, std::move(*removed));
  history_.Separate();
}

// As a line edit records it: a step of its own, the selection first, then
// the characters, told apart by the end the cursor was at.
void LineControl::RecordSelectionRemoval(Place selection, QString removed) {
  if (removed.isEmpty()) return;
  using K = EditHistory::Kind;
  const bool atEnd = selection.cursor > selection.anchor;
  history_.Separate();
  history_.RecordSelection(selection);
  history_.RecordRemoval(atEnd ? K::RemoveSelection : K::DeleteSelection,
                         std::min(selection.anchor, selection.cursor), std::move(removed),
                         selection);
}

// Told each time, as each refused change is a separate attempt by the user.
bool LineControl::Fits(qsizetype removed, qsizetype inserted) {
  if (inserted - removed <= lengthLimit_ - Length()) return true;
  emit refused({Refusal::Cause::TooLong, lengthLimit_});
  return false;
}

void LineControl::Delete() {
  if (HasSelection()) return RemoveSelected();
  Erase(cursor_, NextCharacter(cursor_), EditHistory::Kind::Delete);
}

// One code point back, so that a combining mark goes alone, as in a line edit;
// Erase brings the start off the second half of a pair.
void LineControl::Backspace() {
  if (HasSelection()) return RemoveSelected();
  Erase(std::max<qsizetype>(cursor_ - 1, 0), cursor_, EditHistory::Kind::Remove);
}

// Nothing to erase at an end, a line edit still finishes the change it did
// not make, and asks its input method to read it again.
void LineControl::Erase(qsizetype from, qsizetype to, EditHistory::Kind kind) {
  from = CharacterStart(from);
  to = CharacterStart(to);
  if (from >= to) return Select(anchor_, cursor_, Reread::AsFinished);
  const Place before{anchor_, cursor_};
  std::optional<QString> removed = Replace(from, to - from, {}, from, from, Told::AsEdit);
  if (!removed) return;
  history_.RecordRemoval(kind, from, std::move(*removed), before);
}

void LineControl::DeleteSelectingTo(qsizetype position) {
  MoveCursor(position, true);
  RemoveSelected();
}

// A move forward that lands on the anchor leaves nothing selected; a line
// edit then deletes as Delete does, the character after the cursor.
void LineControl::DeleteEndOfWord() {
  MoveCursor(NextWord(cursor_), true);
  Delete();
}

// As a line edit: selected as a program's selection of the text's length
// from there is, which the end cuts short, copied, then deleted as Delete
// does, which at the end deletes nothing.
void LineControl::CutToEnd(qsizetype from) {
  SetSelection(from, Length());
  Copy();
  Delete();
}

// What the history takes back or makes again, with the cursor where it says.
auto LineControl::Restorer() {
  return [this](qsizetype at, qsizetype length, const QString& text, qsizetype cursor) {
    return Replace(at, length, text, cursor, cursor);
  };
}

void LineControl::Undo() {
  const auto done = qScopeGuard([this] { restoring_ = false; });
  restoring_ = true;
  Restore(history_.Undo({anchor_, cursor_}, Restorer()));
}

void LineControl::Redo() {
  const auto done = qScopeGuard([this] { restoring_ = false; });
  restoring_ = true;
  Restore(history_.Redo({anchor_, cursor_}, Restorer()));
}

// The selection a line edit's undo or redo leaves, once the text is back;
// then the whole is told as one edit. With nothing to take back or make
// again, a line edit still finishes the change it did not make, and asks
// its input method to read it again.
void LineControl::Restore(std::optional<Place> place) {
  if (!place) {
    restoring_ = false;
    return Select(anchor_, cursor_, Reread::AsFinished);
  }
  Select(place->anchor, place->cursor);
  restoring_ = false;
  emit textEdited();
  emit historyApplied();
}

// Every change of the text passes here, and hands back the characters it took
// out; when there is not the memory for the change, it is refused here, the
// text, the cursor and the history as they were, and nothing is handed back.
// Only Splice and the offer's copy allocate, before anything has changed.
// `History::Forget` drops the history once the change is sure, before it is
// told, as a line edit's setText does; `Told::AsEdit` tells it as an edit
// before the change itself, as a line edit tells typing.
std::optional<QString> LineControl::Replace(qsizetype position, qsizetype length,
                                            const QString& inserted, qsizetype anchor,
                                            qsizetype cursor, Told told, History history) {
  const QString in = inserted;  // `inserted` may be the text itself
  QString removed;
  try {
    KeepOffered();
    removed = Splice(position, length, in);
  } catch (const std::bad_alloc&) {
    emit refused(OutOfMemory());
    return std::nullopt;
  }
  if (history == History::Forget) history_.Clear();
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  // An edit may join two lone halves into a pair around a position: it
  // goes to the pair's start, so that none stands between its halves.
  anchor_ = CharacterStart(anchor);
  cursor_ = CharacterStart(cursor);
  direction_.Update(text_, position, removed.size(), in.size());
  // As a line edit tells them: the edit first, then the change.
  if (told == Told::AsEdit) emit textEdited();
  emit textReplaced(position, removed, in, oldAnchor, oldCursor);
  return removed;
}

// A whole text replaced is moved out, never copied, and the new one is shared
// with the caller, whose copy ends with the call. Each way allocates all it
// needs before it changes the text, so that when the memory runs out the
// text is as it was.
QString LineControl::Splice(qsizetype position, qsizetype length, const QString& in) {
  const qsizetype tail = Length() - position - length;
  if (position == 0 && tail == 0) return std::exchange(text_, in);
  QString removed = text_.mid(position, length);
  if (position < tail) {
    // Nearer the start, the head moves instead of the tail: a QString drops
    // characters at its front and takes new ones there without moving the
    // rest. Room for the growth is made at the front first, so the last
    // step takes no memory.
    const QString head = text_.left(position) + in;
    const qsizetype growth = std::max<qsizetype>(0, in.size() - length);
    if (growth > 0) text_.prepend(QString(growth, QChar()));
    text_.remove(0, growth + position + length);
    text_.prepend(head);
  } else {
    // QString::replace grows the text to its new size before it moves anything.
    text_.replace(position, length, in);
  }
  return removed;
}

// As over a line edit, the drag has put the cursor where the text lands.
bool LineControl::InsertDropped(qsizetype position, const QString& text) {
  if (!Fits(0, text.size())) return false;
  MoveCursor(position, false);
  return Insert(OwnCopy(text));
}

void LineControl::InsertSelected(qsizetype position, const QString& text) {
  if (InsertDropped(position, text)) Select(position, position + text.size());
}

// One change of the text from the selection to the drop position; the history
// holds it as a line edit would, the selection removed and inserted again.
void LineControl::MoveSelectionTo(qsizetype position) {
  const qsizetype from = SelectionFrom();
  const qsizetype to = SelectionTo();
  if (position >= from && position <= to) return;
  const Place before{anchor_, cursor_};
  QString moved = text_.mid(from, to - from);
  const qsizetype start = std::min(from, position);
  const qsizetype end = std::max(to, position);
  const QString passed =
      position < from ? text_.mid(position, from - position) : text_.mid(to, position - to);
  const qsizetype placed = position < from ? position : position - moved.size();
  const qsizetype length = moved.size();
  if (!Replace(start, end - start, position < from ? moved + passed : passed + moved, placed,
               placed))
    return;
  RecordSelectionRemoval(before, std::move(moved));
  history_.RecordInsert(placed, length, {placed, placed});
  Select(placed, placed + length);
  emit textEdited();
}

void LineControl::KeepOffered() {
  if (offered_) offered_->Keep();
  offered_ = nullptr;
}

// To the X11 selection only as an offer: the clipboard deletes the offer it
// replaces, and nothing of that is kept.
void LineControl::Copy(QClipboard::Mode mode) {
  if (!HasSelection()) return;
  Fallible([&] {
    if (mode != QClipboard::Selection) return Clipboard()->setText(SelectedText(), mode);
    offered_ = new SelectionMimeData(text_, SelectionFrom(), SelectionTo());
    Clipboard()->setMimeData(offered_, mode);
  });
}

// The selection goes only once it is on the clipboard.
void LineControl::Cut() {
  if (!HasSelection()) return;
  Fallible([&] {
    Clipboard()->setText(SelectedText());
    RemoveSelected();
  });
}

void LineControl::Write(const QString& text) {
  SelectAll();
  InsertApart(text);
}

// As a line edit pastes: the insertion parted from the steps before and after it.
void LineControl::InsertApart(const QString& text, Empty empty) {
  history_.Separate();
  Insert(text, empty);
  history_.Separate();
}

// An empty clipboard still takes the selection away, as in a line edit.
void LineControl::Paste(QClipboard::Mode mode) {
  Fallible([&] {
    const QString pasted = Clipboard()->text(mode);
    if (pasted.isEmpty() && !HasSelection()) return;
    if (!Fits(SelectionTo() - SelectionFrom(), pasted.size())) return;
    InsertApart(pasted.isEmpty() ? QString() : OwnCopy(pasted), Empty::Told);
  });
}

void LineControl::Select(qsizetype anchor, qsizetype cursor, Reread reread) {
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  anchor_ = CharacterStart(anchor);
  cursor_ = CharacterStart(cursor);
  emit selectionSet(oldAnchor, oldCursor, reread);
}

// A line edit's move that selects tells its input method of the selection
// even where it stayed: a drag held still, or past the end it is at.
void LineControl::MoveCursor(qsizetype position, bool select) {
  const qsizetype cursor = CharacterStart(position);
  if (cursor != cursor_) history_.Separate();
  Select(select ? anchor_ : cursor, cursor, select ? Reread::Always : Reread::IfMoved);
}

// A line edit tells its input method of every selection asked for but the
// one it has, and of the cursor alone moved without one.
void LineControl::SetSelection(qsizetype start, qsizetype length) {
  if (start < 0 || start > Length()) return;
  const bool same = anchor_ == start && cursor_ == start + length;
  const bool told = length != 0 ? !same : HasSelection();
  Select(start, std::clamp<qsizetype>(start + length, 0, Length()),
         told ? Reread::Always : Reread::IfMoved);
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
  MoveCursor(start, false);
  MoveCursor(end, true);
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
  if (SplitsPair(text_, end)) ++end;
  return end;
}

}  // namespace pondrel
