// The TextBox's look and its answers to keys, the mouse, the focus, the
// context menu and input methods; text_box.cpp holds the editing itself.

#include "text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>

#include "text_boundaries.h"

namespace pondrel {
namespace {

// A line edit's inner margins around its text, in pixels.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// Ctrl or Alt alone make a chord, not a character; both together are AltGr.
bool IsChord(Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::AltModifier);
  return chord == Qt::ControlModifier || chord == Qt::AltModifier;
}

}  // namespace

std::span<const TextBox::KeyCommand> TextBox::KeyCommands() {
  using K = QKeySequence;
  // clang-format off
  static constexpr KeyCommand Commands[] = {
    {K::Undo,                  [](TextBox& b) { b.undo(); }},
    {K::Redo,                  [](TextBox& b) { b.redo(); }},
    {K::SelectAll,             [](TextBox& b) { b.selectAll(); }},
    {K::Copy,                  [](TextBox& b) { b.copy(); }},
    {K::Cut,                   [](TextBox& b) { b.cut(); }},
    {K::Paste,                 [](TextBox& b) { b.paste(); }},
    {K::Delete,                [](TextBox& b) { b.del(); }},
    {K::DeleteStartOfWord,     [](TextBox& b) { b.EraseBackward(b.PreviousWord(b.cursor_), Kind::Other); }},
    {K::DeleteEndOfWord,       [](TextBox& b) { b.EraseForward(b.NextWord(b.cursor_), Kind::Other); }},
    {K::DeleteEndOfLine,       [](TextBox& b) { b.EraseForward(b.Length(), Kind::Other); }},
    {K::MoveToNextChar,        [](TextBox& b) {
       b.MoveCursor(b.hasSelectedText() ? b.SelectionTo() : b.NextCharacter(b.cursor_), false); }},
    {K::MoveToPreviousChar,    [](TextBox& b) {
       b.MoveCursor(b.hasSelectedText() ? b.SelectionFrom() : b.PreviousCharacter(b.cursor_), false); }},
    {K::SelectNextChar,        [](TextBox& b) { b.MoveCursor(b.NextCharacter(b.cursor_), true); }},
    {K::SelectPreviousChar,    [](TextBox& b) { b.MoveCursor(b.PreviousCharacter(b.cursor_), true); }},
    {K::MoveToNextWord,        [](TextBox& b) { b.MoveCursor(b.NextWord(b.cursor_), false); }},
    {K::MoveToPreviousWord,    [](TextBox& b) { b.MoveCursor(b.PreviousWord(b.cursor_), false); }},
    {K::SelectNextWord,        [](TextBox& b) { b.MoveCursor(b.NextWord(b.cursor_), true); }},
    {K::SelectPreviousWord,    [](TextBox& b) { b.MoveCursor(b.PreviousWord(b.cursor_), true); }},
    {K::MoveToStartOfLine,     [](TextBox& b) { b.MoveCursor(0, false); }},
    {K::MoveToStartOfBlock,    [](TextBox& b) { b.MoveCursor(0, false); }},
    {K::MoveToStartOfDocument, [](TextBox& b) { b.MoveCursor(0, false); }},
    {K::MoveToEndOfLine,       [](TextBox& b) { b.MoveCursor(b.Length(), false); }},
    {K::MoveToEndOfBlock,      [](TextBox& b) { b.MoveCursor(b.Length(), false); }},
    {K::MoveToEndOfDocument,   [](TextBox& b) { b.MoveCursor(b.Length(), false); }},
    {K::SelectStartOfLine,     [](TextBox& b) { b.MoveCursor(0, true); }},
    {K::SelectStartOfBlock,    [](TextBox& b) { b.MoveCursor(0, true); }},
    {K::SelectStartOfDocument, [](TextBox& b) { b.MoveCursor(0, true); }},
    {K::SelectEndOfLine,       [](TextBox& b) { b.MoveCursor(b.Length(), true); }},
    {K::SelectEndOfBlock,      [](TextBox& b) { b.MoveCursor(b.Length(), true); }},
    {K::SelectEndOfDocument,   [](TextBox& b) { b.MoveCursor(b.Length(), true); }},
  };
  // clang-format on
  return Commands;
}

const TextBox::KeyCommand* TextBox::CommandOf(QKeyEvent* event) const {
  const auto commands = KeyCommands();
  const auto found = std::ranges::find_if(commands, [event](const KeyCommand& c) { return event->matches(c.key); });
  return found == commands.end() ? nullptr : &*found;
}

bool TextBox::IsTyping(QKeyEvent* event) const {
  const QString typed = event->text();
  if (typed.isEmpty() || IsChord(event->modifiers())) return false;
  const char32_t first = typed.size() > 1 && typed.at(0).isHighSurrogate()
                             ? QChar::surrogateToUcs4(typed.at(0), typed.at(1))
                             : typed.at(0).unicode();
  return QChar::isPrint(first);
}

bool TextBox::event(QEvent* event) {
  // The box's own keys win over the window's shortcuts while it has the focus.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (CommandOf(key) || IsTyping(key) || key->key() == Qt::Key_Backspace) {
      key->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (const KeyCommand* command = CommandOf(event)) {
    command->run(*this);
  } else if (event->key() == Qt::Key_Backspace && !IsChord(event->modifiers())) {
    Backspace();
  } else if (IsTyping(event)) {
    TypeText(event->text());
  } else {
    // Enter, Escape and the rest belong to the window.
    return event->ignore();
  }
  event->accept();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const qsizetype at = cursorPositionAt(point);
  if (event->button() == Qt::MiddleButton && Clipboard()->supportsSelection()) {
    MoveCursor(at, false);
    return insert(Clipboard()->text(QClipboard::Selection));
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (IsTripleClick(point)) {
    sinceDoubleClick_.invalidate();
    return selectAll();
  }
  // A press on the selection may start a drag; only a release without one places the cursor.
  if (!(event->modifiers() & Qt::ShiftModifier) && IsOnSelection(point)) {
    pressOnSelection_ = point;
    return;
  }
  selectingWithMouse_ = true;
  MoveCursor(at, event->modifiers() & Qt::ShiftModifier);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  if (pressOnSelection_) {
    if ((at - *pressOnSelection_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
      pressOnSelection_.reset();
      StartDrag();
    }
    return;
  }
  if (!selectingWithMouse_) return;
  // Left of the text the view scrolls back one character per move.
  MoveCursor(at.x() < TextArea().left() ? PreviousCharacter(slice_.Start()) : cursorPositionAt(at), true);
}

// As in a line edit, what the mouse selected becomes the X11 selection.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (pressOnSelection_) {
    pressOnSelection_.reset();
    return MoveCursor(cursorPositionAt(event->position().toPoint()), false);
  }
  if (!selectingWithMouse_) return;
  selectingWithMouse_ = false;
  if (hasSelectedText() && Clipboard()->supportsSelection())
    Clipboard()->setText(selectedText(), QClipboard::Selection);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressOnSelection_.reset();
  SelectWordAt(cursorPositionAt(event->position().toPoint()));
  selectingWithMouse_ = false;
  sinceDoubleClick_.start();
  doubleClickAt_ = event->position().toPoint();
}

// As a line edit counts one: soon after a double-click, and near it.
bool TextBox::IsTripleClick(QPoint at) const {
  return sinceDoubleClick_.isValid() && sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
         (at - doubleClickAt_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
}

bool TextBox::IsOnSelection(QPoint at) const {
  if (!hasSelectedText()) return false;
  const qsizetype from = std::max(SelectionFrom(), slice_.Start());
  const qsizetype to = std::min(SelectionTo(), slice_.End());
  if (from >= to) return false;
  // The selected cells in view, whichever way the text runs.
  const qreal x = at.x() - TextOrigin().x();
  const qreal a = slice_.X(from);
  const qreal b = slice_.X(to);
  return x >= std::min(a, b) && x < std::max(a, b);
}

QMenu* TextBox::createStandardContextMenu() {
  struct Entry {
    const char* name;
    const char* caption;
    QKeySequence::StandardKey key;
    bool enabled;
    void (*run)(TextBox& box);
  };
  const QMimeData* clipboard = Clipboard()->mimeData();
  const bool canPaste = clipboard && clipboard->hasText();
  const bool canSelectAll = !text_.isEmpty() && selectionLength() != Length();
  // clang-format off
  const Entry entries[] = {
    {"edit-undo",   "&Undo",      QKeySequence::Undo,      isUndoAvailable(), [](TextBox& b) { b.undo(); }},
    {"edit-redo",   "&Redo",      QKeySequence::Redo,      isRedoAvailable(), [](TextBox& b) { b.redo(); }},
    {nullptr,       nullptr,      QKeySequence::UnknownKey, false,            nullptr},
    {"edit-cut",    "Cu&t",       QKeySequence::Cut,       hasSelectedText(), [](TextBox& b) { b.cut(); }},
    {"edit-copy",   "&Copy",      QKeySequence::Copy,      hasSelectedText(), [](TextBox& b) { b.copy(); }},
    {"edit-paste",  "&Paste",     QKeySequence::Paste,     canPaste,          [](TextBox& b) { b.paste(); }},
    {"edit-delete", "Delete",     QKeySequence::UnknownKey, hasSelectedText(), [](TextBox& b) { b.del(); }},
    {nullptr,       nullptr,      QKeySequence::UnknownKey, false,            nullptr},
    {"select-all",  "Select All", QKeySequence::SelectAll, canSelectAll,      [](TextBox& b) { b.selectAll(); }},
  };
  // clang-format on
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  for (const Entry& entry : entries) {
    if (!entry.name) {
      menu->addSeparator();
      continue;
    }
    const QString shortcut = QKeySequence(entry.key).toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(tr(entry.caption) + (shortcut.isEmpty() ? QString() : u'\t' + shortcut));
    action->setObjectName(QLatin1String(entry.name));
    action->setEnabled(entry.enabled);
    connect(action, &QAction::triggered, this, [this, run = entry.run] { run(*this); });
  }
  return menu;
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
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
      !hasSelectedText()) {
    // Qt tells assistive tools of the focus only after this returns. Told at
    // once, the selection would reach a screen reader before the focus, and
    // it would read the box twice; it is told once the focus has been.
    holdAccessibleSelection_ = true;
    selectAll();
    holdAccessibleSelection_ = false;
    QMetaObject::invokeMethod(this, [this] { TellAccessibleSelection(true, true); }, Qt::QueuedConnection);
  }
  ShowCursor();
  update();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
  blink_.stop();
  cursorShown_ = false;
  update();
}

void TextBox::resizeEvent(QResizeEvent*) { Relayout(); }

void TextBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::LayoutDirectionChange)
    Relayout();
  QWidget::changeEvent(event);
}

// The blink repaints only the cursor's cell from the laid-out part in view.
void TextBox::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QWidget::timerEvent(event);
  cursorShown_ = !cursorShown_;
  update(cursorRect());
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
  update(cursorRect());
}

void TextBox::InitStyleOption(QStyleOptionFrame& option) const {
  option.initFrom(this);
  option.rect = contentsRect();
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
}

// The line the text stands on, inside the frame and the margins.
QRect TextBox::TextArea() const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  // Faces that stand in for other scripts may be taller than the box's own.
  const int height = std::max(fontMetrics().height(), qRound(slice_.Height()));
  return {contents.x() + HorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
          contents.width() - 2 * HorizontalMargin, height};
}

// The baseline stays where the font puts it, whatever faces stand in for others.
QPointF TextBox::TextOrigin() const {
  const QRect area = TextArea();
  return QPointF(area.x() - shift_, area.y() - (qRound(slice_.Ascent()) - fontMetrics().ascent()));
}

int TextBox::CursorWidth() const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  return style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
}

// The view keeps its place while the cursor stays in sight; else it moves
// just enough, and leaves no blank room at the right that text before the
// view could fill, as a line edit's does.
void TextBox::Relayout() {
  // As in a line edit, the cursor may stand at the last pixel, not beyond.
  const qreal width = TextArea().width() - 1;
  slice_.SetDirection(layoutDirection());
  qsizetype first = CodePointStart(text_, std::min(slice_.Start(), Length()));
  if (cursor_ <= first) {
    first = cursor_;
    shift_ = 0;
  }
  slice_.Lay(text_, first, font(), width, Composed());
  const qreal x = slice_.X(cursor_, preeditCursor_) - shift_;
  if (!slice_.Holds(cursor_) || x > width || x < 0) return ShowUpTo(cursor_, width);
  if ((first > 0 || shift_ > 0) && slice_.End() == Length() && slice_.Width() - shift_ < width &&
      cursor_ >= slice_.StartShowing(text_, Length(), font(), width))
    ShowUpTo(Length(), width);
}

// Puts `end` at the right edge; the first character in view may stand
// partly left of the edge.
void TextBox::ShowUpTo(qsizetype end, qreal width) {
  qsizetype start = slice_.StartShowing(text_, end, font(), width);
  if (start > 0) start = PreviousCharacter(start);
  slice_.Lay(text_, start, font(), width, Composed());
  shift_ = std::max<qreal>(0, qRound(slice_.X(end, end == cursor_ ? preeditCursor_ : 0)) - width);
}

QRect TextBox::cursorRect() const {
  const QPointF origin = TextOrigin();
  const int x = qRound(origin.x() + slice_.X(cursor_, preeditCursor_));
  // Wide enough for the slant of an italic face, as a line edit's is.
  return {x - 5, TextArea().y(), CursorWidth() + 9, TextArea().height()};
}

QRect TextBox::characterRect(int offset) const {
  if (offset < slice_.Start() || offset >= slice_.End()) return {};
  const QRect area = TextArea();
  const qreal left = TextOrigin().x() + slice_.X(offset);
  const qreal right = TextOrigin().x() + slice_.X(NextCharacter(offset));
  const QRect cell = QRectF(QPointF(std::min(left, right), area.top()), QPointF(std::max(left, right), area.bottom() + 1)).toAlignedRect();
  return cell.intersects(area) ? cell : QRect();
}

int TextBox::cursorPositionAt(const QPoint& point) const {
  return int(slice_.IndexAt(point.x() - TextOrigin().x()));
}

void TextBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame option;
  InitStyleOption(option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &option, this));
  const QPointF origin = TextOrigin();
  slice_.Draw(painter, origin, SelectionFrom(), SelectionTo(), palette());
  if (cursorShown_ && hasFocus()) {
    painter.setPen(palette().color(QPalette::Text));
    slice_.DrawCursor(painter, origin, cursor_, preeditCursor_, CursorWidth());
  }
  if (dropCursor_ >= 0) {
    painter.setPen(palette().color(QPalette::Text));
    slice_.DrawCursor(painter, origin, dropCursor_, 0, CursorWidth());
  }
}

QSize TextBox::sizeHint() const {
  ensurePolished();
  const QFontMetrics metrics = fontMetrics();
  const int height = std::max(metrics.height(), 14) + 2 * VerticalMargin;
  const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
  QStyleOptionFrame option;
  InitStyleOption(option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TextBox::minimumSizeHint() const {
  ensurePolished();
  const QFontMetrics metrics = fontMetrics();
  const int height = metrics.height() + std::max(2 * VerticalMargin, metrics.leading());
  QStyleOptionFrame option;
  InitStyleOption(option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(metrics.maxWidth(), height), this);
}

// A commit replaces the selection, or the characters the method names
// around the cursor; the composition shows at the cursor until committed.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString& commit = event->commitString();
  if (!commit.isEmpty() || event->replacementLength() > 0) {
    qsizetype from = SelectionFrom();
    qsizetype to = SelectionTo();
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
      from = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, Length());
      to = std::clamp<qsizetype>(from + event->replacementLength(), from, Length());
    }
    Edit(from, to - from, commit, Kind::Typing);
  }
  preedit_ = event->preeditString();
  preeditCursor_ = int(preedit_.size());
  preeditFormats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) preeditCursor_ = attribute.start;
    if (attribute.type == QInputMethodEvent::TextFormat) AddPreeditFormat(attribute);
    if (attribute.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
      const qsizetype base = SurroundingStart();
      setSelection(int(base + attribute.start), attribute.length);
    }
  }
  // A method that sends no formats still has its composition told apart from the text.
  if (preeditFormats_.isEmpty() && !preedit_.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    preeditFormats_.append({0, int(preedit_.size()), underlined});
  }
  Relayout();
  update();
}

void TextBox::AddPreeditFormat(const QInputMethodEvent::Attribute& attribute) {
  const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
  const int start = std::clamp(attribute.start, 0, int(preedit_.size()));
  const int length = std::clamp(attribute.length, 0, int(preedit_.size()) - start);
  if (format.isValid() && length > 0) preeditFormats_.append({start, length, format});
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  const qsizetype start = SurroundingStart();
  const qsizetype end = SurroundingEnd();
  const auto relative = [&](qsizetype position) { return int(std::clamp(position, start, end) - start); };
  switch (query) {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle: return cursorRect();
    case Qt::ImAnchorRectangle: return cursorRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return relative(cursor_);
    case Qt::ImAnchorPosition: return relative(anchor_);
    case Qt::ImAbsolutePosition: return int(cursor_);
    case Qt::ImSurroundingText: return text_.mid(start, end - start);
    case Qt::ImTextBeforeCursor: return text_.mid(start, cursor_ - start);
    case Qt::ImTextAfterCursor: return text_.mid(cursor_, end - cursor_);
    case Qt::ImCurrentSelection: {
      const qsizetype from = std::clamp(SelectionFrom(), start, end);
      return text_.mid(from, std::clamp(SelectionTo(), start, end) - from);
    }
    case Qt::ImMaximumTextLength: return QVariant();
    case Qt::ImReadOnly: return false;
    case Qt::ImHints: return int(inputMethodHints());
    default: return QWidget::inputMethodQuery(query);
  }
}

}  // namespace pondrel
