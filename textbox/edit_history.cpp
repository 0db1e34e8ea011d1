#include "edit_history.h"

namespace pondrel {

void EditHistory::Record(qsizetype position, QString removed, qsizetype insertedLength, Kind kind,
                         Place undone) {
  if (!(open_ && Merge(position, removed, insertedLength, kind))) {
    while (entries_.size() > done_) {
      size_ -= Cost(entries_.back());
      entries_.pop_back();
    }
    size_ += removed.size() + EntryCost;
    entries_.push_back({position, insertedLength, std::move(removed), undone});
    done_ = entries_.size();
    lastKind_ = kind;
    open_ = kind != Kind::Other;
  }
  Trim();
}

// Typing goes on where the last typed character ended; Backspace eats
// backward from where it last stopped, Delete forward from the same place.
bool EditHistory::Merge(qsizetype position, const QString& removed, qsizetype insertedLength,
                        Kind kind) {
  if (kind != lastKind_ || kind == Kind::Other) return false;
  Entry& last = entries_.back();
  switch (kind) {
    case Kind::Typing:
      if (!removed.isEmpty() || position != last.position + last.length) return false;
      last.length += insertedLength;
      return true;
    case Kind::Backspace:
      if (last.length != 0 || position + removed.size() != last.position) return false;
      last.held.prepend(removed);  // amortised constant: QString grows at its front too
      last.position = position;
      break;
    case Kind::Delete:
      if (last.length != 0 || position != last.position) return false;
      last.held += removed;
      break;
    case Kind::Other:
      return false;
  }
  size_ += removed.size();
  return true;
}

// Record has dropped the undone steps, so every entry is done: the oldest go
// first, and the newest stays.
void EditHistory::Trim() {
  while (size_ > budget_ && entries_.size() > 1) {
    size_ -= Cost(entries_.front());
    entries_.pop_front();
    --done_;
  }
}

void EditHistory::Clear() {
  entries_.clear();
  done_ = 0;
  size_ = 0;
  open_ = false;
}

}  // namespace pondrel
