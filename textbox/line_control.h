#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <limits>
#include <new>
#include <optional>

#include "edit_history.h"
#include "paragraph_direction.h"
#include "selection_mime_data.h"

namespace pondrel {

// Why a change was not done: it would have taken the text past `limit`
// characters, or there was not the memory for it. The box says only why; the
// words a user reads are its program's, in the user's language.
struct Refusal {
  // DragTooLong: a selection too long for other programs to take was dragged
  // and dropped nowhere.
  enum class Cause { TooLong, OutOfMemory, DragTooLong };
  Cause cause = Cause::OutOfMemory;
  qsizetype limit = 0;  // the length limit, when TooLong
};

// The text of a one-line box with its cursor, its selection (from the anchor
// to the cursor) and its undo history, and every edit and move made on them,
// as a line edit makes them; it knows no widget. Positions count UTF-16 units;
// none it keeps or edits at stands between the halves of a surrogate pair.
// The text and its history hold each character once: no edit, undo or redo
// copies the whole text, and a text that comes in from the clipboard or a
// drop is made the line's own, so that no later key copies it either.
// The line never grows past its length limit: a change that would take it
// there is refused whole and told through `refused`.
class LineControl : public QObject {
  Q_OBJECT

 public:
  // The most a box's offsets address: a line edit and the accessibility
  // interfaces count in int.
  static constexpr qsizetype MaxLength = std::numeric_limits<int>::max();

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
  // While an undo or a redo puts the text back: its changes come one by one
  // through textReplaced and selectionSet, then textEdited tells the whole.
  bool Restoring() const { return restoring_; }
  // While an Insert of Empty::Told makes its change: a line edit's insert()
  // and paste tell assistive tools of an insert even when they put nothing
  // in place of a selection.
  bool TellsAnEmptyInsert() const { return emptyInsertTold_; }
  bool CanRedo() const { return history_.CanRedo(); }
  // The paragraph's direction, read from the text (ParagraphDirection).
  Qt::LayoutDirection Direction() const { return direction_.Get(); }

  // Replaces the text and forgets the history; the cursor goes to the end.
  // A text past the length limit is refused, and the line keeps its own.
  void SetText(const QString& text);
  // As a line edit's insert(): the selection removed, then `text` inserted at
  // the cursor, which ends after it; typing, a paste and a drop all come in
  // so. One change of the text, whatever its size; false when refused.
  // A line edit's insert() and paste tell an insert of nothing after the
  // selection's removal; its typing, erasing and input method do not.
  enum class Empty { Untold, Told };
  bool Insert(const QString& text, Empty empty = Empty::Untold);
  // The selection removed, as a step of its own in the history.
  void RemoveSelected() {
    if (HasSelection()) Insert({});
  }
  // The whole text replaced as an undo step of its own, as a paste is.
  void Write(const QString& text);
  // A program's edit: `length` characters at `position` selected and replaced by `inserted`.
  void Edit(qsizetype position, qsizetype length, const QString& inserted) {
    Select(position, position + length);
    Insert(inserted);
  }
  // Empties the box as an undo step of its own. As a line edit's clear(), it
  // is the program's change, no user's edit: textEdited is not emitted.
  void Clear();
  void Delete();
  void Backspace();
  // As a line edit erases a word: selected from the anchor, then deleted, so
  // that undo brings it back selected.
  void DeleteStartOfWord() { DeleteSelectingTo(PreviousWord(cursor_)); }
  void DeleteEndOfWord();
  // Ctrl+K and Ctrl+U of a line edit on X11: the text to the end, or all of
  // it, selected, copied to the clipboard and deleted.
  void DeleteEndOfLine() { CutToEnd(cursor_); }
  void DeleteLine() { CutToEnd(0); }
  void Undo();
  void Redo();
  // Inserts `text` at `position`, whatever is selected, and selects it; the
  // line keeps a copy of its own, as the text comes from a drop.
  void InsertSelected(qsizetype position, const QString& text);
  // Inserts a text dropped from elsewhere at `position`, whatever is
  // selected, as typing, and keeps a copy of its own; false when refused.
  bool InsertDropped(qsizetype position, const QString& text);
  // Moves the selected text to `position` as one step, and keeps it selected.
  void MoveSelectionTo(qsizetype position);

  // Copies the selection; to the X11 selection only as an offer, copied out
  // when another program pastes it or this text is about to change.
  void Copy(QClipboard::Mode mode = QClipboard::Clipboard);
  void Cut();
  // A paste is an undo step of its own, as in a line edit.
  void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

  // Runs `operation`, which brings in or copies out a text of any size: when
  // there is not the memory for it, it is not done, the text, the cursor and
  // the history stay as they were, and refused() says so. A change of the
  // text needs none of this: Replace refuses it itself when the memory runs
  // out, so every edit, typed, composed or sent by a program or an assistive
  // tool, is refused whole. This is for the copies made around it.
  template <typename Operation>
  void Fallible(Operation&& operation) {
    try {
      operation();
    } catch (const std::bad_alloc&) {
      emit refused(OutOfMemory());
    }
  }
  static Refusal OutOfMemory() { return {Refusal::Cause::OutOfMemory}; }

  // When a line edit tells its input method of a selection set: only when it
  // moved; whatever moved, as a move that selects is; or as a change
  // finished, once more for the cursor that stayed, as a deselect is.
  enum class Reread { IfMoved, Always, AsFinished };
  // Selects from `anchor` to `cursor`, each brought to a character start.
  void Select(qsizetype anchor, qsizetype cursor, Reread reread = Reread::IfMoved);
  // Moves the cursor as a user does, the anchor with it unless `select`; a
  // move parts the undo steps before and after it, as in a line edit. Select
  // and the program's SetSelection do not.
  void MoveCursor(qsizetype position, bool select);
  // As a line edit's: a position past the end is ignored, one before the start is the start.
  void SetCursorPosition(qsizetype position) {
    if (position <= Length()) MoveCursor(std::max<qsizetype>(position, 0), false);
  }
  // As a line edit's: ignored for a start outside the text; the other end is brought into it.
  void SetSelection(qsizetype start, qsizetype length);
  // A line edit tells its input method of a selection of all every time.
  void SelectAll() {
    if (Length() > 0) history_.Separate();
    Select(0, Length(), Reread::Always);
  }
  void Deselect() { Select(cursor_, cursor_, Reread::AsFinished); }
  void SelectWordAt(qsizetype position);

  // The one place positions enter the text: `position` brought into it and
  // off the second half of a surrogate pair. Select and Edit pass every
  // cursor, anchor and edit through it, whatever computed them.
  qsizetype CharacterStart(qsizetype position) const;

  // The cursor positions a character or a word away, as a line edit steps.
  qsizetype NextCharacter(qsizetype position) const;
  qsizetype PreviousCharacter(qsizetype position) const;
  qsizetype NextWord(qsizetype position) const;
  qsizetype PreviousWord(qsizetype position) const;
  // Where the Right and Left keys, alone or with Ctrl, take the cursor: a line
  // edit moves logically, Right forward in a left-to-right paragraph and
  // backward in a right-to-left one.
  qsizetype CharacterRight(qsizetype position) const;
  qsizetype CharacterLeft(qsizetype position) const;
  qsizetype WordRight(qsizetype position) const;
  qsizetype WordLeft(qsizetype position) const;

  // What an input method sees of the text: a reach around the cursor, never all of a long one.
  qsizetype SurroundingStart() const;
  qsizetype SurroundingEnd() const;

  // For tests, which the program never calls, so that they reach the limits
  // with short texts:
  // The characters the undo history holds, with what its steps cost beside them.
  qsizetype HistorySize() const { return history_.Size(); }
  qsizetype HistorySteps() const { return history_.Steps(); }
  void SetHistoryBudget(qsizetype characters) { history_.SetBudget(characters); }
  // The length limit lowered below MaxLength; it is never raised past it.
  void SetLengthLimit(qsizetype limit) {
    lengthLimit_ = std::clamp<qsizetype>(limit, 0, MaxLength);
  }

 signals:
  // The text changed: `removed` at `position` became `inserted`, and the cursor
  // and the anchor moved from `oldAnchor`, `oldCursor`.
  void textReplaced(qsizetype position, const QString& removed, const QString& inserted,
                    qsizetype oldAnchor, qsizetype oldCursor);
  // The cursor and the anchor were set, perhaps to where they were, with the
  // text unchanged; `reread` says when the input method is asked to read again.
  void selectionSet(qsizetype oldAnchor, qsizetype oldCursor, pondrel::LineControl::Reread reread);
  // An edit, an undo or a redo changed the text; SetText and Clear are no edits.
  // Typing and erasing tell it before their textReplaced, as a line edit
  // emits textEdited before textChanged; an undo, a redo and a moved
  // selection after their last.
  void textEdited();
  // An undo or a redo changed the text, after textEdited.
  void historyApplied();
  // An operation was not done, for `reason`: it would have taken the text
  // past the length limit, or there was not the memory for it, or a drag too
  // long for other programs went nowhere (DragAndDrop tells that). The text,
  // the cursor and the history are as they were.
  void refused(pondrel::Refusal reason);

 private:
  using Place = EditHistory::Place;
  enum class History { Keep, Forget };
  enum class Told { AsChange, AsEdit };
  std::optional<QString> Replace(qsizetype position, qsizetype length, const QString& inserted,
                                 qsizetype anchor, qsizetype cursor, Told told = Told::AsChange,
                                 History history = History::Keep);
  QString Splice(qsizetype position, qsizetype length, const QString& inserted);
  auto Restorer();
  void Restore(std::optional<Place> place);
  bool Fits(qsizetype removed, qsizetype inserted);
  void RecordSelectionRemoval(Place selection, QString removed);
  void InsertApart(const QString& text, Empty empty = Empty::Untold);
  void Erase(qsizetype from, qsizetype to, EditHistory::Kind kind);
  void DeleteSelectingTo(qsizetype position);
  void CutToEnd(qsizetype from);

  void KeepOffered();

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  EditHistory history_;
  ParagraphDirection direction_;
  qsizetype lengthLimit_ = MaxLength;
  bool restoring_ = false;
  bool emptyInsertTold_ = false;
  // The X11 selection offered, until another takes it; no part of the text's state.
  QPointer<SelectionMimeData> offered_;
};

}  // namespace pondrel
