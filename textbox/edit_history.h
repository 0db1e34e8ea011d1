#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <utility>

namespace pondrel {

// The undo stack of a line of text, kept as a line edit keeps its own: each
// edit records steps of a few kinds, and an undo takes steps back until the
// one before is of a kind that starts another edit (typing after a cursor
// move, say). A line edit records a step per character; here a step is a run
// of such characters, and consecutive runs of one kind that continue each
// other are one step. Undo and redo part them where a line edit's would,
// since it parts them only where the kind changes.
//
// A step holds only the side of its edit that is not in the text: the removed
// text while the edit is done, the inserted text once it is undone, moved out
// of the text. So the text and its history hold each character once, and a
// long text replaced is moved, never copied.
//
// The history has a budget in characters: when a new step takes it past the
// budget, the oldest steps go until it is back within it. The latest step
// stays whatever its size, so the last edit can always be undone.
class EditHistory {
 public:
  // In a line edit's order, which its rules for parting undo steps use.
  enum class Kind {
    Separator,        // the next edit is an undo step of its own
    Insert,           // characters inserted: typing, a paste, a drop
    Remove,           // characters Backspace took
    Delete,           // characters Delete took
    RemoveSelection,  // a selection removed with the cursor at its end
    DeleteSelection,  // a selection removed with the cursor at its start
    SetSelection,     // the selection that the removal after it took away
  };
  struct Place {
    qsizetype anchor = 0;
    qsizetype cursor = 0;
  };

  // 32 Mi UTF-16 units, 64 MiB: three undoable 10 MB pastes, or a day of
  // typing, beside the text; the process stays well inside a desktop's memory.
  static constexpr qsizetype DefaultBudget = qsizetype(32) << 20;
  // What a step costs beside its characters, in characters, so that a flood
  // of small steps is bounded too.
  static constexpr qsizetype EntryCost = 32;

  // The next step recorded starts an undo step of its own.
  void Separate() { separate_ = true; }
  // Each records a step just made; `before` is where the anchor and the
  // cursor stood before it, which a separator put ahead of it keeps.
  void RecordSelection(Place selection) {
    Add({Kind::SetSelection, 0, 0, {}, selection}, selection);
  }
  void RecordInsert(qsizetype position, qsizetype length, Place before) {
    Add({Kind::Insert, position, length, {}, {}}, before);
  }
  // `removed` stood at `position`; a selection's removal keeps where the cursor was.
  void RecordRemoval(Kind kind, qsizetype position, QString removed, Place before) {
    Add({kind, position, 0, std::move(removed), before}, before);
  }
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < entries_.size(); }

  // Takes back the last edit, or makes the next one again, through
  // `replace(position, length, text, cursor)`: it must put `text` in place of
  // the `length` characters at `position`, leave the cursor at `cursor` and
  // return those characters, which the step then holds, or nothing when it
  // refused the change (the memory ran out). Tells where the anchor and the
  // cursor end, or nothing when there was nothing to do or the first change
  // was refused; `now` is where they are. A refusal further on ends the undo
  // or the redo at the step before it, with the history still matching the
  // text, so that the next undo or redo goes on from there.
  template <typename Replace>
  std::optional<Place> Undo(Place now, Replace replace);
  template <typename Replace>
  std::optional<Place> Redo(Place now, Replace replace);

  // For tests, through LineControl, which the program never calls:
  // The characters the steps hold, each step counted with its EntryCost.
  qsizetype Size() const { return size_; }
  qsizetype Steps() const { return qsizetype(entries_.size()); }
  // Takes effect from the next step recorded.
  void SetBudget(qsizetype characters) { budget_ = characters; }

 private:
  struct Entry {
    Kind kind = Kind::Separator;
    qsizetype position = 0;
    qsizetype length = 0;  // of the side that is in the line
    QString held;          // the side that is not
    Place place;           // a selection, a separator's place, or where a removal's cursor was
  };
  // The selection as a line edit keeps it while it takes steps back or redoes them.
  struct State {
    qsizetype selectionStart = 0;
    qsizetype selectionEnd = 0;
    qsizetype cursor = 0;
    static State Of(Place place);
    Place ToPlace() const;
  };

  void Add(Entry entry, Place before);
  void Append(Entry entry, Place before);
  bool Merge(const Entry& entry);
  void Trim();
  bool StartsUndoStep(std::size_t index) const;
  template <typename Replace>
  bool TakeBack(Entry& entry, State& state, Replace& replace);
  template <typename Replace>
  bool MakeAgain(Entry& entry, State& state, Replace& replace);
  template <typename Replace>
  bool Swap(Entry& entry, Replace& replace, qsizetype cursor);
  // Where a line edit's undo stops before `earlier`, having taken back `later`,
  // and where its redo stops after `earlier` before `later`.
  static bool UndoStopsBetween(Kind earlier, Kind later);
  static bool RedoStopsBetween(Kind earlier, Kind later);
  // Where an undo or a redo that was refused a change leaves the selection:
  // nowhere new when it had changed no text yet, and the history back at `start`.
  std::optional<Place> Refused(std::size_t start, bool changed, const State& state) {
    if (changed) return state.ToPlace();
    done_ = start;
    return std::nullopt;
  }
  static bool IsText(Kind kind) { return kind != Kind::Separator && kind != Kind::SetSelection; }
  static qsizetype Cost(const Entry& entry) { return entry.held.size() + EntryCost; }

  std::deque<Entry> entries_;
  std::size_t done_ = 0;  // entries_[0, done_) are in the text
  qsizetype size_ = 0;
  qsizetype budget_ = DefaultBudget;
  bool separate_ = false;
};

template <typename Replace>
std::optional<EditHistory::Place> EditHistory::Undo(Place now, Replace replace) {
  if (!CanUndo()) return std::nullopt;
  const std::size_t start = done_;
  State state{0, 0, now.cursor};
  bool changed = false;
  while (done_ > 0) {
    Entry& entry = entries_[done_ - 1];
    State next = state;
    if (!TakeBack(entry, next, replace)) return Refused(start, changed, state);
    changed = changed || IsText(entry.kind);
    state = next;
    --done_;
    if (entry.kind == Kind::Separator) continue;
    if (done_ > 0 && UndoStopsBetween(entries_[done_ - 1].kind, entry.kind)) break;
  }
  return state.ToPlace();
}

template <typename Replace>
std::optional<EditHistory::Place> EditHistory::Redo(Place now, Replace replace) {
  if (!CanRedo()) return std::nullopt;
  const std::size_t start = done_;
  State state{0, 0, now.cursor};
  bool changed = false;
  while (done_ < entries_.size()) {
    Entry& entry = entries_[done_];
    State next = state;
    if (!MakeAgain(entry, next, replace)) return Refused(start, changed, state);
    changed = changed || IsText(entry.kind);
    state = next;
    ++done_;
    if (done_ < entries_.size() && RedoStopsBetween(entry.kind, entries_[done_].kind)) break;
  }
  return state.ToPlace();
}

// An inserted run goes out of the text, leaving the cursor where it started;
// a removed one comes back, the cursor after it when Backspace or a
// selection's end took it, else where the cursor was.
template <typename Replace>
bool EditHistory::TakeBack(Entry& entry, State& state, Replace& replace) {
  const qsizetype back = entry.position + entry.held.size();
  switch (entry.kind) {
    case Kind::Insert:
    case Kind::Delete:
      return Swap(entry, replace, state.cursor = entry.position);
    case Kind::Remove:
    case Kind::RemoveSelection:
      return Swap(entry, replace, state.cursor = back);
    case Kind::DeleteSelection:
      return Swap(entry, replace, state.cursor = entry.place.cursor);
    case Kind::SetSelection:
      state = State::Of(entry.place);
      return true;
    case Kind::Separator:
      return true;
  }
  return true;
}

// Made again, an insertion leaves the cursor after it and a removal where it
// was; a selection or a separator brings back the selection it keeps.
template <typename Replace>
bool EditHistory::MakeAgain(Entry& entry, State& state, Replace& replace) {
  if (!IsText(entry.kind)) {
    state = State::Of(entry.place);
    return true;
  }
  const bool insert = entry.kind == Kind::Insert;
  state.cursor = entry.position + (insert ? entry.held.size() : 0);
  if (!insert) state.selectionStart = state.selectionEnd = 0;
  return Swap(entry, replace, state.cursor);
}

// What the step held goes into the line, and what it replaces there comes
// out into the step. The line shares what the step held until the step lets
// go of it, so each character is still held once.
template <typename Replace>
bool EditHistory::Swap(Entry& entry, Replace& replace, qsizetype cursor) {
  std::optional<QString> out = replace(entry.position, entry.length, entry.held, cursor);
  if (!out) return false;
  size_ += out->size() - entry.held.size();
  entry.length = entry.held.size();
  entry.held = std::move(*out);
  return true;
}

}  // namespace pondrel
