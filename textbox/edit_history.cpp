#include "edit_history.h"

namespace pondrel {

void EditHistory::Record(TextEdit edit, Kind kind) {
  if (open_ && Merge(edit, kind)) return;
  entries_.resize(done_);
  entries_.push_back(std::move(edit));
  done_ = entries_.size();
  lastKind_ = kind;
  open_ = kind != Kind::Other;
}

// Typing goes on where the last typed character ended; Backspace eats
// backward from where it last stopped, Delete forward from the same place.
bool EditHistory::Merge(const TextEdit& edit, Kind kind) {
  if (kind != lastKind_ || kind == Kind::Other) return false;
  TextEdit& last = entries_.back();
  switch (kind) {
    case Kind::Typing:
      if (!edit.removed.isEmpty() || edit.position != last.position + last.inserted.size())
        return false;
      last.inserted += edit.inserted;
      return true;
    case Kind::Backspace:
      if (!last.inserted.isEmpty() || edit.position + edit.removed.size() != last.position)
        return false;
      last.removed.prepend(edit.removed);  // amortised constant: QString grows at its front too
      last.position = edit.position;
      return true;
    case Kind::Delete:
      if (!last.inserted.isEmpty() || edit.position != last.position) return false;
      last.removed += edit.removed;
      return true;
    case Kind::Other:
      break;
  }
  return false;
}

void EditHistory::Clear() {
  entries_.clear();
  done_ = 0;
  open_ = false;
}

std::optional<TextEdit> EditHistory::Undo() {
  open_ = false;
  if (!CanUndo()) return std::nullopt;
  return entries_[--done_];
}

std::optional<TextEdit> EditHistory::Redo() {
  open_ = false;
  if (!CanRedo()) return std::nullopt;
  return entries_[done_++];
}

}  // namespace pondrel
