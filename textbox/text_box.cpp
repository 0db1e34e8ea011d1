#include "text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <new>

#include "context_menu.h"
#include "key_commands.h"

namespace pondrel {

TextBox::TextBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::IBeamCursor);
  setAcceptDrops(true);
  connect(&line_, &LineControl::textReplaced, this, &TextBox::TextReplaced);
  connect(&line_, &LineControl::selectionSet, this, &TextBox::SelectionSet);
  connect(&line_, &LineControl::textEdited, this, [this] {
    if (restoredFrom_) return FinishRestore();
    if (held_) return void(held_->edited = true);
    emit textEdited(line_.Text());
  });
  connect(&line_, &LineControl::historyApplied, this, &TextBox::historyApplied);
  connect(&line_, &LineControl::refused, this, &TextBox::refused);
  view_.Relayout();
}

int TextBox::selectionStart() const { return hasSelectedText() ? int(line_.SelectionFrom()) : -1; }
int TextBox::selectionEnd() const { return hasSelectedText() ? int(line_.SelectionTo()) : -1; }
int TextBox::selectionLength() const { return int(line_.SelectionTo() - line_.SelectionFrom()); }

QMenu* TextBox::createStandardContextMenu() { return MakeContextMenu(this, line_); }

// A setText of the text the box has, as a line edit's, tells no change of it.
void TextBox::setText(const QString& text) {
  settingTheSameText_ = text == line_.Text();
  settingText_ = true;
  line_.SetText(text);
  settingText_ = false;
  settingTheSameText_ = false;
}

// A line edit tells its input method of every change of the text, then of
// the selection and the cursor, and once more when the cursor stayed.
void TextBox::TextReplaced(qsizetype position, const QString& removed, const QString& inserted,
                           qsizetype oldAnchor, qsizetype oldCursor) {
  view_.Relayout();
  ShowCursor();
  // As a line edit, a text given whole is told after the caret it ends with.
  if (!settingText_) TellTextChange(position, removed, inserted);
  ++textChanges_;
  if (line_.Restoring()) {
    if (!restoredFrom_) restoredFrom_ = std::pair(oldAnchor, oldCursor);
    return;
  }
  // The same text set again is no change: neither its signal nor the call
  // to the input method that goes with it, as in a line edit.
  if (held_) {
    held_->changed = true;
  } else if (!settingTheSameText_) {
    emit textChanged(line_.Text());
  }
  if (!settingTheSameText_) UpdateMicroFocus();
  TellSelection(oldAnchor, oldCursor);
  if (settingText_) TellTextChange(position, removed, inserted);
  if (line_.Cursor() == oldCursor) UpdateMicroFocus();
}

// A move or a selection ends a composition, as a line edit's does; a
// deselect with nothing selected leaves it shown, as a line edit's change
// finished without a move does (the keyboard's focus leaving among them).
void TextBox::SelectionSet(qsizetype oldAnchor, qsizetype oldCursor, LineControl::Reread reread) {
  const bool stayed = line_.Anchor() == oldAnchor && line_.Cursor() == oldCursor;
  if (reread != LineControl::Reread::AsFinished || !stayed) preedit_.Cancel();
  view_.Relayout();
  ShowCursor();
  if (line_.Restoring() && restoredFrom_) return;
  TellSelection(oldAnchor, oldCursor, reread);
}

// An undo or a redo, told as a line edit tells it once the text is back:
// the cursor's move first, then the edit and the change of the text once,
// then the selection, each with its call to the input method, and one more.
// A line edit's signal and call for the selection come for the one the undo
// dropped, whatever it brings back.
void TextBox::FinishRestore() {
  const auto [oldAnchor, oldCursor] = *std::exchange(restoredFrom_, std::nullopt);
  const qsizetype cursor = line_.Cursor();
  const bool selectionMoved = SelectionMoved(oldAnchor, oldCursor);
  if (cursor != oldCursor) {
    emit cursorPositionChanged(int(oldCursor), int(cursor));
    UpdateMicroFocus();
  }
  emit textEdited(line_.Text());
  emit textChanged(line_.Text());
  UpdateMicroFocus();
  const bool dropped = oldAnchor != oldCursor;
  if (dropped) {
    emit selectionChanged();
    UpdateMicroFocus();
  }
  UpdateMicroFocus();
  TellPosition(cursor != oldCursor && !hasSelectedText(), false);
  TellPosition(false, selectionMoved || dropped);
  update();
}

bool TextBox::SelectionMoved(qsizetype oldAnchor, qsizetype oldCursor) const {
  return (oldAnchor != oldCursor || hasSelectedText()) &&
         std::minmax(oldAnchor, oldCursor) != std::minmax(line_.Anchor(), line_.Cursor());
}

// The bridge to assistive tools copies the characters into its message. The
// change is made by then: a message that there is not the memory for is
// dropped; a reader still hears of the caret's move after it.
void TextBox::TellTextChange(qsizetype position, const QString& removed, const QString& inserted) {
  if (!QAccessible::isActive() || (removed.isEmpty() && inserted.isEmpty())) return;
  try {
    TellAccessibleTextChange(position, removed, inserted);
  } catch (const std::bad_alloc&) {
    // Nothing to undo: the text is changed and told to the program already.
  }
}

// A text given whole replaces the old one in one event; an edit tells what
// it took out, then what it put in, as a line edit does, and an insert of
// nothing over a selection (an empty paste) tells its empty insert too.
void TextBox::TellAccessibleTextChange(qsizetype position, const QString& removed,
                                       const QString& inserted) {
  if (settingText_ && !removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent event(this, int(position), removed, inserted);
    QAccessible::updateAccessibility(&event);
    return;
  }
  if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent event(this, int(position), removed);
    QAccessible::updateAccessibility(&event);
  }
  if (!inserted.isEmpty() || line_.TellsAnEmptyInsert()) {
    QAccessibleTextInsertEvent event(this, int(position), inserted);
    QAccessible::updateAccessibility(&event);
  }
}

// The signals, the accessibility events and the input method, after the
// cursor or the selection may have moved.
void TextBox::TellSelection(qsizetype oldAnchor, qsizetype oldCursor, LineControl::Reread reread) {
  using R = LineControl::Reread;
  const qsizetype cursor = line_.Cursor();
  const bool selectionMoved = SelectionMoved(oldAnchor, oldCursor);
  // In a line edit's order: the selection, then the cursor, each with a
  // call to the input method.
  if (selectionMoved || reread == R::Always) {
    if (held_)
      held_->selection = true;
    else
      emit selectionChanged();
    UpdateMicroFocus();
  }
  if (cursor != oldCursor) {
    if (!held_)
      emit cursorPositionChanged(int(oldCursor), int(cursor));
    else if (!held_->cursorFrom)
      held_->cursorFrom = oldCursor;
    UpdateMicroFocus();
  }
  if (reread == R::AsFinished && cursor == oldCursor) UpdateMicroFocus();
  // A reader follows the caret and the selection of the focused text; those
  // of a box without the focus are the program's (an undo from a button
  // selects what came back), and told they would be read beside what the
  // window announces of them. As a line edit, the box tells the selection
  // with each selectionChanged, even of nothing, and the caret alone only
  // when nothing is selected: the selection's event carries the cursor. An
  // input method's event tells them once it is taken.
  if (!held_)
    TellPosition(cursor != oldCursor && !hasSelectedText(), selectionMoved || reread == R::Always);
  update();
}

// What a reader follows of the focused box: see TellSelection.
void TextBox::TellPosition(bool caret, bool selection) {
  if (!holdAccessibleSelection_ && hasFocus()) TellAccessibleSelection(caret, selection);
}

// As a line edit's, every call asks the input method to read everything again.
void TextBox::UpdateMicroFocus() {
  if (microFocusHeld_ || !hasFocus()) return;
  QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void TextBox::TellAccessibleSelection(bool caret, bool selection) {
  if (!QAccessible::isActive()) return;
  if (selection) {
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&event);
  }
  if (caret) {
    QAccessibleTextCursorEvent event(this, cursorPosition());
    QAccessible::updateAccessibility(&event);
  }
}

bool TextBox::event(QEvent* event) {
  // The box's own keys win over the window's shortcuts while it has the focus.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Typing with Alt alone is left to the window's mnemonics first.
    const bool typing = IsTyping(*key) && !IsChord(key->modifiers());
    if (CommandOf(*key) || IsSwallowed(*key) || typing || key->key() == Qt::Key_Backspace) {
      key->accept();
      return true;
    }
  }
  // As a line edit, a box that gave the focus to another control lets go of
  // its selection when its window becomes active again, once the focus has
  // settled; one that a menu or another window took the focus from keeps it
  // for the focus's return.
  if (event->type() == QEvent::WindowActivate)
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!hasFocus() && !focusLent_ && hasSelectedText()) deselect();
        },
        Qt::QueuedConnection);
  return QWidget::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (const KeyCommand* command = CommandOf(*event)) {
    command->run(line_);
  } else if (event->key() == Qt::Key_Backspace && !IsChord(event->modifiers())) {
    line_.Backspace();
  } else if (IsTyping(*event)) {
    line_.Insert(event->text());
  } else {
    // Enter, Escape, Ctrl+Home and the rest belong to the window.
    return event->ignore();
  }
  // As in a line edit, whatever a key leaves selected is the X11 selection.
  if (QGuiApplication::clipboard()->supportsSelection()) line_.Copy(QClipboard::Selection);
  event->accept();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  if (!mouse_.Press(*event)) QWidget::mousePressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// A line edit selects its text when the keyboard brings the focus, and lets
// go of the selection when the focus leaves for another control.
void TextBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  focusLent_ = false;
  const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason;
  // As a line edit, the box asks its input method to read it when a click
  // brings the focus, or the keyboard finds a selection kept.
  if (reason == Qt::MouseFocusReason || (byKeyboard && hasSelectedText())) UpdateMicroFocus();
  if (byKeyboard && !hasSelectedText()) {
    // Qt tells assistive tools of the focus only after this returns. Told at
    // once, the selection would reach a screen reader before the focus, and
    // it would read the box twice; it is told once the focus has been.
    holdAccessibleSelection_ = true;
    selectAll();
    holdAccessibleSelection_ = false;
    QMetaObject::invokeMethod(
        this, [this] { TellAccessibleSelection(true, true); }, Qt::QueuedConnection);
  }
  ShowCursor();
  update();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  focusLent_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
  if (!focusLent_) deselect();
  blink_.stop();
  cursorShown_ = false;
  update();
}

void TextBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    view_.Relayout();
    update();
  }
  QWidget::changeEvent(event);
}

// The blink repaints only the cursor's cell from the laid-out part in view.
void TextBox::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QWidget::timerEvent(event);
  cursorShown_ = !cursorShown_;
  update(view_.CaretRect());
}

// Shown at once after any key or click, then blinking while the box has the focus.
void TextBox::ShowCursor() {
  if (!hasFocus()) return;
  cursorShown_ = true;
  const int flashTime = QApplication::cursorFlashTime();
  if (flashTime >= 2)
    blink_.start(flashTime / 2, this);
  else
    blink_.stop();
  update(view_.CaretRect());
}

void TextBox::paintEvent(QPaintEvent* event) {
  // A scroll in a paint of a part (the cursor's blink) leaves the rest behind.
  if (view_.FollowCursor() && event->rect() != rect()) update();
  QPainter painter(this);
  view_.Paint(painter);
  if (cursorShown_ && hasFocus()) view_.PaintCursor(painter, line_.Cursor(), preedit_.Cursor());
  if (drag_.DropCursor() >= 0) view_.PaintCursor(painter, drag_.DropCursor(), 0);
}

// The input method is told as a line edit tells it, each call straight
// after the signal it goes with: once when the cursor moved by a commit or
// a selection asked for, else when the composition's cursor moved; for
// input, once for a changed text, once for a selection or a replaced part
// taken away, once at the end; once more for a selection asked for.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const qsizetype cursor = line_.Cursor();
  const int preeditCursor = preedit_.Cursor();
  const bool hadSelection = hasSelectedText();
  const bool input = Preedit::IsInput(*event, preedit_.Text());
  const quint64 changes = textChanges_;
  microFocusHeld_ = true;
  held_.emplace();
  preedit_.Take(*event, line_);
  microFocusHeld_ = false;
  view_.Relayout();
  bool asksCursor = !event->commitString().isEmpty();
  bool asksSelection = false;
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type != QInputMethodEvent::Selection) continue;
    asksCursor = true;
    asksSelection = asksSelection || attribute.length != 0 || (hadSelection && !input);
  }
  // As a line edit tells an input method's event: the edit and the change
  // of the text once each, then the selection taken away; the cursor's move
  // from where it was comes first for a commit or a selection asked for,
  // else after them; a selection asked for comes last.
  const HeldSignals held = *std::exchange(held_, std::nullopt);
  const bool moved = held.cursorFrom && *held.cursorFrom != line_.Cursor();
  const bool selectionTaken = input && (hadSelection || event->replacementLength() > 0);
  // Assistive tools hear of the caret and the selection with their signals,
  // after the text's own changes, told as they were made.
  const bool caret = moved && !hasSelectedText();
  const auto tellMoved = [&] {
    emit cursorPositionChanged(int(*held.cursorFrom), cursorPosition());
    TellPosition(caret, false);
  };
  const auto tellSelection = [&] {
    emit selectionChanged();
    TellPosition(false, true);
  };
  if (moved && asksCursor) tellMoved();
  if (asksCursor ? line_.Cursor() != cursor : preedit_.Cursor() != preeditCursor)
    UpdateMicroFocus();
  if (held.edited) emit textEdited(line_.Text());
  if (held.changed) emit textChanged(line_.Text());
  if (input && textChanges_ != changes) UpdateMicroFocus();
  if (held.selection && selectionTaken) tellSelection();
  if (selectionTaken) UpdateMicroFocus();
  if (moved && !asksCursor) tellMoved();
  if (input) UpdateMicroFocus();
  if (held.selection && !selectionTaken) tellSelection();
  if (asksSelection) UpdateMicroFocus();
  update();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QString& text = line_.Text();
  const qsizetype start = line_.SurroundingStart();
  const qsizetype end = line_.SurroundingEnd();
  const qsizetype cursor = line_.Cursor();
  const auto relative = [&](qsizetype position) {
    return int(std::clamp(position, start, end) - start);
  };
  switch (query) {
    case Qt::ImEnabled:
      return isEnabled();
    case Qt::ImCursorRectangle:
      return cursorRect();
    case Qt::ImAnchorRectangle:
      return view_.AnchorRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return relative(cursor);
    case Qt::ImAnchorPosition:
      return relative(line_.Anchor());
    case Qt::ImAbsolutePosition:
      return int(cursor);
    case Qt::ImSurroundingText:
      return text.mid(start, end - start);
    case Qt::ImTextBeforeCursor:
      return text.mid(start, cursor - start);
    case Qt::ImTextAfterCursor:
      return text.mid(cursor, end - cursor);
    case Qt::ImCurrentSelection: {
      const qsizetype from = std::clamp(line_.SelectionFrom(), start, end);
      return text.mid(from, std::clamp(line_.SelectionTo(), start, end) - from);
    }
    case Qt::ImMaximumTextLength:
      return QVariant();
    case Qt::ImReadOnly:
      return false;
    case Qt::ImHints:
      return int(inputMethodHints());
    default:
      return QWidget::inputMethodQuery(query);
  }
}

}  // namespace pondrel
