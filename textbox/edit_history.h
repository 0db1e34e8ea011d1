#pragma once

#include <QString>
#include <deque>
#include <utility>

namespace pondrel {

// The undo stack of a line of text. An entry holds only the side of its edit
// that is not in the text: the removed text while the edit is done, the
// inserted text once it is undone, moved out of the text. So the text and its
// history hold each character once, and a long text replaced is moved, never
// copied. Consecutive typing makes one entry, as consecutive Backspaces or
// Deletes do; no entry costs anything per character.
//
// The history has a budget in characters: when a new step takes it past the
// budget, the oldest steps go until it is back within it. The latest step
// stays whatever its size, so the last edit can always be undone.
class EditHistory {
 public:
  enum class Kind { Other, Typing, Backspace, Delete };
  // Where the anchor and the cursor stand after a step is taken back or made again.
  struct Place {
    qsizetype anchor = 0;
    qsizetype cursor = 0;
  };

  // 32 Mi UTF-16 units, 64 MiB: three undoable 10 MB pastes, or a day of
  // typing, beside the text; the process stays well inside a desktop's memory.
  static constexpr qsizetype DefaultBudget = qsizetype(32) << 20;
  // What an entry costs beside its characters, in characters, so that a flood
  // of small steps is bounded too.
  static constexpr qsizetype EntryCost = 32;

  // Records an edit just made: `removed` stood at `position`, and
  // `insertedLength` characters stand there now; taking it back leaves the
  // anchor and the cursor at `undone` (a step merged into the last keeps the
  // last's).
  void Record(qsizetype position, QString removed, qsizetype insertedLength, Kind kind,
              Place undone);
  // The next edit starts an entry of its own.
  void Close() { open_ = false; }
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < entries_.size(); }

  // Takes back the last edit, or makes the next one again, through
  // `replace(position, length, text, place)`: it must put `text` in place of
  // the `length` characters at `position`, leave the anchor and the cursor at
  // `place` and return those characters, which the entry then holds. Made
  // again, an edit leaves the cursor after its text. False when there is
  // nothing to take back or redo.
  template <typename Replace>
  bool Undo(Replace replace);
  template <typename Replace>
  bool Redo(Replace replace);

  // The characters the entries hold, each entry counted with its EntryCost.
  qsizetype Size() const { return size_; }
  qsizetype Steps() const { return qsizetype(entries_.size()); }
  // Takes effect from the next step recorded.
  void SetBudget(qsizetype characters) { budget_ = characters; }

 private:
  // The text the edit took out of the line while done, or put in it once undone.
  struct Entry {
    qsizetype position = 0;
    qsizetype length = 0;  // of its other side, which is in the line
    QString held;
    Place undone;
  };

  bool Merge(qsizetype position, const QString& removed, qsizetype insertedLength, Kind kind);
  void Trim();
  template <typename Replace>
  void Swap(Entry& entry, Replace& replace, bool undo);
  static qsizetype Cost(const Entry& entry) { return entry.held.size() + EntryCost; }

  std::deque<Entry> entries_;
  std::size_t done_ = 0;  // entries_[0, done_) are in the text
  qsizetype size_ = 0;
  qsizetype budget_ = DefaultBudget;
  Kind lastKind_ = Kind::Other;
  bool open_ = false;
};

template <typename Replace>
bool EditHistory::Undo(Replace replace) {
  open_ = false;
  if (!CanUndo()) return false;
  Swap(entries_[--done_], replace, true);
  return true;
}

template <typename Replace>
bool EditHistory::Redo(Replace replace) {
  // Nothing to redo leaves the typing before it open, as in a line edit.
  if (!CanRedo()) return false;
  open_ = false;
  Swap(entries_[done_++], replace, false);
  return true;
}

// What the entry held goes into the line, and what it replaces there comes
// out into the entry.
template <typename Replace>
void EditHistory::Swap(Entry& entry, Replace& replace, bool undo) {
  const QString in = std::exchange(entry.held, QString());
  size_ -= in.size();
  const qsizetype after = entry.position + in.size();
  entry.held = replace(entry.position, entry.length, in, undo ? entry.undone : Place{after, after});
  entry.length = in.size();
  size_ += entry.held.size();
}

}  // namespace pondrel
