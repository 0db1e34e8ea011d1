#include "text_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <algorithm>

#include "text_boundaries.h"

namespace pondrel {
namespace {

// What an input method sees of the text on either side of the cursor.
constexpr qsizetype SurroundingReach = 1024;

}  // namespace

QClipboard* TextBox::Clipboard() { return QGuiApplication::clipboard(); }

TextBox::TextBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::IBeamCursor);
  setAcceptDrops(true);
  Relayout();
}

void TextBox::setText(const QString& text) {
  history_.Clear();
  const QString old = text_;  // shared, not copied; Replace takes text_'s place
  Replace(0, old, text, text.size());
}

void TextBox::insert(const QString& text) {
  Edit(SelectionFrom(), SelectionTo() - SelectionFrom(), text, Kind::Other);
}

void TextBox::clear() {
  selectAll();
  del();
}

void TextBox::setCursorPosition(int position) {
  MoveCursor(std::clamp<qsizetype>(position, 0, Length()), false);
}

QString TextBox::selectedText() const {
  return text_.mid(SelectionFrom(), SelectionTo() - SelectionFrom());
}

int TextBox::selectionStart() const { return hasSelectedText() ? int(SelectionFrom()) : -1; }
int TextBox::selectionEnd() const { return hasSelectedText() ? int(SelectionTo()) : -1; }
int TextBox::selectionLength() const {
  return hasSelectedText() ? int(SelectionTo() - SelectionFrom()) : -1;
}

void TextBox::setSelection(int start, int length) {
  const qsizetype anchor = std::clamp<qsizetype>(start, 0, Length());
  Select(anchor, std::clamp<qsizetype>(anchor + length, 0, Length()));
}

void TextBox::selectAll() { Select(0, Length()); }
void TextBox::deselect() { Select(cursor_, cursor_); }

void TextBox::copy() const {
  if (hasSelectedText()) Clipboard()->setText(selectedText());
}

void TextBox::cut() {
  if (!hasSelectedText()) return;
  copy();
  del();
}

void TextBox::paste() {
  const QString pasted = Clipboard()->text();
  if (!pasted.isEmpty() || hasSelectedText()) insert(pasted);
}

void TextBox::del() {
  if (hasSelectedText()) return Edit(SelectionFrom(), SelectionTo() - SelectionFrom(), {}, Kind::Other);
  EraseForward(NextCharacter(cursor_), Kind::Delete);
}

void TextBox::undo() {
  if (const std::optional<TextEdit> edit = history_.Undo()) ApplyHistory(*edit, false);
}

void TextBox::redo() {
  if (const std::optional<TextEdit> edit = history_.Redo()) ApplyHistory(*edit, true);
}

// A user's edit: recorded for undo, then made; the cursor ends after the inserted text.
void TextBox::Edit(qsizetype position, qsizetype length, const QString& inserted, Kind kind) {
  if (length == 0 && inserted.isEmpty()) return;
  TextEdit edit{position, text_.mid(position, length), inserted};
  Replace(position, edit.removed, inserted, position + inserted.size());
  history_.Record(std::move(edit), kind);
  emit textEdited(text_);
}

void TextBox::ApplyHistory(const TextEdit& edit, bool forward) {
  const QString& removed = forward ? edit.removed : edit.inserted;
  const QString& inserted = forward ? edit.inserted : edit.removed;
  Replace(edit.position, removed, inserted, edit.position + inserted.size());
  emit textEdited(text_);
}

// Every change of the text passes here. A whole text replaced is shared with
// the caller (and so with the undo history), never copied.
void TextBox::Replace(qsizetype position, const QString& removed, const QString& inserted,
                      qsizetype cursor) {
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
  anchor_ = cursor_ = cursor;
  Relayout();
  ShowCursor();
  TellTextChange(position, removed, inserted);
  emit textChanged(text_);
  TellSelection(oldAnchor, oldCursor);
}

void TextBox::TellTextChange(qsizetype position, const QString& removed, const QString& inserted) {
  if (!QAccessible::isActive() || (removed.isEmpty() && inserted.isEmpty())) return;
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(this, int(position), inserted);
    QAccessible::updateAccessibility(&event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(this, int(position), removed);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextUpdateEvent event(this, int(position), removed, inserted);
    QAccessible::updateAccessibility(&event);
  }
}

void TextBox::MoveCursor(qsizetype position, bool select) {
  Select(select ? anchor_ : position, position);
}

void TextBox::Select(qsizetype anchor, qsizetype cursor) {
  const qsizetype oldAnchor = anchor_;
  const qsizetype oldCursor = cursor_;
  anchor_ = anchor;
  cursor_ = cursor;
  history_.Close();
  Relayout();
  ShowCursor();
  TellSelection(oldAnchor, oldCursor);
}

// The signals, the accessibility events and the input method, after the
// cursor or the selection may have moved.
void TextBox::TellSelection(qsizetype oldAnchor, qsizetype oldCursor) {
  const bool hadSelection = oldAnchor != oldCursor;
  const bool selectionMoved = (hadSelection || hasSelectedText()) &&
                              (std::minmax(oldAnchor, oldCursor) != std::minmax(anchor_, cursor_));
  if (cursor_ != oldCursor) emit cursorPositionChanged(int(oldCursor), int(cursor_));
  if (selectionMoved) emit selectionChanged();
  if (!holdAccessibleSelection_) TellAccessibleSelection(cursor_ != oldCursor, selectionMoved);
  if (hasFocus() && (cursor_ != oldCursor || selectionMoved))
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition |
                                           Qt::ImAnchorPosition | Qt::ImSurroundingText |
                                           Qt::ImCurrentSelection);
  update();
}

void TextBox::TellAccessibleSelection(bool caret, bool selection) {
  if (!QAccessible::isActive()) return;
  if (caret) {
    QAccessibleTextCursorEvent event(this, int(cursor_));
    QAccessible::updateAccessibility(&event);
  }
  if (selection) {
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(int(cursor_));
    QAccessible::updateAccessibility(&event);
  }
}

void TextBox::EraseBackward(qsizetype to, Kind kind) {
  if (hasSelectedText()) return del();
  Edit(to, cursor_ - to, {}, kind);
}

void TextBox::EraseForward(qsizetype to, Kind kind) {
  if (hasSelectedText()) return del();
  Edit(cursor_, to - cursor_, {}, kind);
}

// One code point back, so that a combining mark goes alone, as in a line edit.
void TextBox::Backspace() {
  qsizetype to = cursor_ > 0 ? cursor_ - 1 : 0;
  if (to > 0 && text_.at(to).isLowSurrogate() && text_.at(to - 1).isHighSurrogate()) --to;
  EraseBackward(to, Kind::Backspace);
}

void TextBox::TypeText(const QString& text) {
  Edit(SelectionFrom(), SelectionTo() - SelectionFrom(), text, Kind::Typing);
}

qsizetype TextBox::NextCharacter(qsizetype position) const {
  return NextBoundary(text_, position, QTextBoundaryFinder::Grapheme);
}
qsizetype TextBox::PreviousCharacter(qsizetype position) const {
  return PreviousBoundary(text_, position, QTextBoundaryFinder::Grapheme);
}
qsizetype TextBox::NextWord(qsizetype position) const {
  return NextBoundary(text_, position, QTextBoundaryFinder::Word, QTextBoundaryFinder::StartOfItem);
}
qsizetype TextBox::PreviousWord(qsizetype position) const {
  return PreviousBoundary(text_, position, QTextBoundaryFinder::Word, QTextBoundaryFinder::StartOfItem);
}

// As a line edit does: from the start of the word under the position to its
// end, without the blanks after it.
void TextBox::SelectWordAt(qsizetype position) {
  const qsizetype start = PreviousWord(NextWord(position));
  qsizetype end = NextWord(start);
  while (end > position && end > start && text_.at(end - 1).isSpace()) --end;
  Select(start, end);
}

// What an input method sees: the text near the cursor, never all of a long one.
qsizetype TextBox::SurroundingStart() const {
  return CodePointStart(text_, std::max<qsizetype>(0, cursor_ - SurroundingReach));
}
qsizetype TextBox::SurroundingEnd() const {
  qsizetype end = std::min(Length(), cursor_ + SurroundingReach);
  if (end < Length() && text_.at(end).isLowSurrogate()) ++end;
  return end;
}

}  // namespace pondrel
