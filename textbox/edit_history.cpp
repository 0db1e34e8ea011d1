#include "edit_history.h"

#include <algorithm>
#include <new>

namespace pondrel {

// A new step drops what was undone, as a line edit's does; a separator asked
// for goes ahead of it unless one is already there.
// A step that cannot be recorded for want of memory takes the whole history
// with it: an undo that missed it would take back the wrong characters.
void EditHistory::Add(Entry entry, Place before) {
  try {
    Append(std::move(entry), before);
  } catch (const std::bad_alloc&) {
    Clear();
  }
}

void EditHistory::Append(Entry entry, Place before) {
  while (entries_.size() > done_) {
    size_ -= Cost(entries_.back());
    entries_.pop_back();
  }
  if (separate_ && !entries_.empty() && entries_.back().kind != Kind::Separator) {
    entries_.push_back({Kind::Separator, 0, 0, {}, before});
    size_ += EntryCost;
  }
  separate_ = false;
  if (!Merge(entry)) {
    size_ += Cost(entry);
    entries_.push_back(std::move(entry));
  }
  done_ = entries_.size();
  Trim();
}

// A run goes on where the last of its kind left off: typing after the last
// character typed, Backspace before the last it took, Delete at the same place.
bool EditHistory::Merge(const Entry& entry) {
  if (entries_.empty() || entries_.back().kind != entry.kind) return false;
  Entry& last = entries_.back();
  switch (entry.kind) {
    case Kind::Insert:
      if (entry.position != last.position + last.length) return false;
      last.length += entry.length;
      return true;
    case Kind::Remove:
      if (entry.position + entry.held.size() != last.position) return false;
      last.held.prepend(entry.held);  // amortised constant: QString grows at its front too
      last.position = entry.position;
      break;
    case Kind::Delete:
      if (entry.position != last.position) return false;
      last.held += entry.held;
      break;
    default:
      return false;
  }
  size_ += entry.held.size();
  return true;
}

// Add has dropped the undone steps, so every step is done. The oldest go
// first, an undo step at a time, and the newest stays.
void EditHistory::Trim() {
  while (size_ > budget_) {
    std::size_t next = 1;
    while (next < entries_.size() && !StartsUndoStep(next)) ++next;
    if (next == entries_.size()) return;
    for (; next > 0; --next) {
      size_ -= Cost(entries_.front());
      entries_.pop_front();
      --done_;
    }
  }
}

// Where an undo that took back the step at `index` stops.
bool EditHistory::StartsUndoStep(std::size_t index) const {
  const Kind kind = entries_[index].kind;
  return kind != Kind::Separator && UndoStopsBetween(entries_[index - 1].kind, kind);
}

void EditHistory::Clear() {
  entries_.clear();
  done_ = 0;
  size_ = 0;
  separate_ = false;
}

// A line edit's undo goes on through steps of one kind, and from a
// selection's removal into what came before it, until a separator; it stops
// where typing, Backspace or Delete meets another of them.
bool EditHistory::UndoStopsBetween(Kind earlier, Kind later) {
  return earlier != later && earlier < Kind::RemoveSelection &&
         (later < Kind::RemoveSelection || earlier == Kind::Separator);
}

// Its redo goes on from a selection's removal into what follows, and stops
// after a separator or a run of typing, Backspace or Delete that another
// kind follows.
bool EditHistory::RedoStopsBetween(Kind earlier, Kind later) {
  return earlier != later && earlier < Kind::RemoveSelection && later != Kind::Separator &&
         (later < Kind::RemoveSelection || earlier == Kind::Separator);
}

EditHistory::State EditHistory::State::Of(Place place) {
  const qsizetype from = std::min(place.anchor, place.cursor);
  const qsizetype to = std::max(place.anchor, place.cursor);
  return {from, to, place.cursor};
}

EditHistory::Place EditHistory::State::ToPlace() const {
  if (selectionStart >= selectionEnd) return {cursor, cursor};
  return {cursor == selectionStart ? selectionEnd : selectionStart, cursor};
}

}  // namespace pondrel
