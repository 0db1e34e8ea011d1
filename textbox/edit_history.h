#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace pondrel {

// One replacement in a line of text: `removed` stood at `position` and
// `inserted` stands there now. Taking it back leaves the anchor and the
// cursor at `undoAnchor` and `undoCursor`: around the selection it replaced,
// as it was, or else where the edit began.
struct TextEdit {
  qsizetype position = 0;
  QString removed;
  QString inserted;
  qsizetype undoAnchor = 0;
  qsizetype undoCursor = 0;
};

// The undo stack of a line of text. Each entry holds its texts once, shared with
// the text where they can be, so a replaced long text is kept but not copied.
// Consecutive typing makes one entry, as consecutive Backspaces or Deletes do;
// no entry costs anything per character.
class EditHistory {
 public:
  enum class Kind { Other, Typing, Backspace, Delete };

  void Record(TextEdit edit, Kind kind);
  // The next edit starts an entry of its own.
  void Close() { open_ = false; }
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < entries_.size(); }

  // The entry to take back or to make again; the caller applies it.
  std::optional<TextEdit> Undo();
  std::optional<TextEdit> Redo();

 private:
  bool Merge(const TextEdit& edit, Kind kind);

  std::vector<TextEdit> entries_;
  std::size_t done_ = 0;  // entries_[0, done_) are in the text
  Kind lastKind_ = Kind::Other;
  bool open_ = false;
};

}  // namespace pondrel
