#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>
#include <algorithm>

#include "edit_history.h"
#include "selection_mime_data.h"

namespace pondrel {

// The text of a one-line box with its cursor, its selection (from the anchor
// to the cursor) and its undo history, and every edit and move made on them,
// as a line edit makes them; it knows no widget. Positions count UTF-16 units;
// no move or erase of its own stops between the halves of a surrogate pair.
class LineControl : public QObject {
  Q_OBJECT

 public:
  using Kind = EditHistory::Kind;

  explicit LineControl(QObject* parent = nullptr) : QObject(parent) {}
  ~LineControl() override { KeepOffered(); }

  const QString& Text() const { return text_; }
  qsizetype Length() const { return text_.size(); }
  qsizetype Cursor() const { return cursor_; }
  qsizetype Anchor() const { return anchor_; }
  bool HasSelection() const { return anchor_ != cursor_; }
  qsizetype SelectionFrom() const { return std::min(anchor_, cursor_); }
  qsizetype SelectionTo() const { return std::max(anchor_, cursor_); }
  QString SelectedText() const {
    return text_.mid(SelectionFrom(), SelectionTo() - SelectionFrom());
  }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  // Replaces the text and forgets the history; the cursor goes to the end.
  void SetText(const QString& text);
  // A user's edit: `length` characters at `position` become `inserted`, the
  // cursor ends after it, and the history records it as `kind`.
  void Edit(qsizetype position, qsizetype length, const QString& inserted, Kind kind);
  // Replaces the selection, or inserts at the cursor, as one step.
  void Insert(const QString& text) {
    Edit(SelectionFrom(), SelectionTo() - SelectionFrom(), text, Kind::Other);
  }
  // As Insert, but typing: consecutive characters typed undo as one step.
  void Type(const QString& text) {
    Edit(SelectionFrom(), SelectionTo() - SelectionFrom(), text, Kind::Typing);
  }
  void Clear();
  void Delete();
  void Backspace();
  // As a line edit erases a word: selected from the anchor, then deleted, so
  // that undo brings it back selected.
  void DeleteStartOfWord() { DeleteSelectingTo(PreviousWord(cursor_)); }
  void DeleteEndOfWord() { DeleteSelectingTo(NextWord(cursor_)); }
  // Ctrl+K and Ctrl+U of a line edit on X11: the text to the end, or all of
  // it, selected, copied to the clipboard and deleted.
  void DeleteEndOfLine() { CutSpan(cursor_, Length()); }
  void DeleteLine() { CutSpan(0, Length()); }
  void Undo();
  void Redo();
  // Inserts `text` at `position`, whatever is selected, and selects it.
  void InsertSelected(qsizetype position, const QString& text);
  // Moves the selected text to `position` as one step, and keeps it selected.
  void MoveSelectionTo(qsizetype position);

  // Copies the selection; to the X11 selection only as an offer, copied out
  // when another program pastes it or this text is about to change.
  void Copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
  void Cut();
  void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

  // Selects from `anchor` to `cursor`; both must be positions of the text.
  void Select(qsizetype anchor, qsizetype cursor);
  void MoveCursor(qsizetype position, bool select) {
    Select(select ? anchor_ : position, position);
  }
  // As a line edit's: a position past the end is ignored, one before the start is the start.
  void SetCursorPosition(qsizetype position) {
    if (position <= Length()) MoveCursor(std::max<qsizetype>(position, 0), false);
  }
  // As a line edit's: ignored for a start outside the text; the other end is brought into it.
  void SetSelection(qsizetype start, qsizetype length);
  void SelectAll() {
    if (Length() > 0) history_.Close();
    Select(0, Length());
  }
  void Deselect() { Select(cursor_, cursor_); }
  void SelectWordAt(qsizetype position);

  // The cursor positions a character or a word away, as a line edit steps.
  qsizetype NextCharacter(qsizetype position) const;
  qsizetype PreviousCharacter(qsizetype position) const;
  qsizetype NextWord(qsizetype position) const;
  qsizetype PreviousWord(qsizetype position) const;

  // What an input method sees of the text: a reach around the cursor, never all of a long one.
  qsizetype SurroundingStart() const;
  qsizetype SurroundingEnd() const;

 signals:
  // The text changed: `removed` at `position` became `inserted`, and the cursor
  // and the anchor moved from `oldAnchor`, `oldCursor`.
  void textReplaced(qsizetype position, const QString& removed, const QString& inserted,
                    qsizetype oldAnchor, qsizetype oldCursor);
  // The cursor and the anchor were set, perhaps to where they were, with the text unchanged.
  void selectionSet(qsizetype oldAnchor, qsizetype oldCursor);
  // An edit, an undo or a redo changed the text, after textReplaced; SetText is no edit.
  void textEdited();

 private:
  void Replace(qsizetype position, const QString& removed, const QString& inserted,
               qsizetype anchor, qsizetype cursor);
  void SetUndoPlace(TextEdit& edit, Kind kind) const;
  void DeleteSelectingTo(qsizetype position);
  void CutSpan(qsizetype from, qsizetype to);
  void ApplyHistory(const TextEdit& edit, bool forward);
  void EraseBackward(qsizetype to, Kind kind);
  void EraseForward(qsizetype to, Kind kind);

  void KeepOffered() const;

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  EditHistory history_;
  // The X11 selection offered, until another takes it; no part of the text's state.
  mutable QPointer<SelectionMimeData> offered_;
};

}  // namespace pondrel
