#include "form_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "conversion.h"
#include "form_builder.h"
#include "shell.h"

namespace pondrel {
namespace {

// The keys of the box's history and clipboard that its window answers too.
enum class EditKey { None, Undo, Redo, Copy };

EditKey EditKeyOf(const QKeyEvent& event) {
  const QKeyCombination key = event.keyCombination();
  if (event.matches(QKeySequence::Undo) || key == (Qt::CTRL | Qt::Key_Z)) return EditKey::Undo;
  if (event.matches(QKeySequence::Redo) || key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
      key == (Qt::CTRL | Qt::Key_Y))
    return EditKey::Redo;
  if (event.matches(QKeySequence::Copy) || key == (Qt::CTRL | Qt::Key_C)) return EditKey::Copy;
  return EditKey::None;
}

}  // namespace

FormWindow::FormWindow(Shell& shell, const WindowLayout& layout) : shell_(shell), id_(layout.id) {
  setAttribute(Qt::WA_DeleteOnClose);
  const FormBuilder::Result built = FormBuilder(*this, layout).Build();
  box_ = built.textBox;
  firstFocus_ = built.firstFocus;
  // On Linux Qt's menu bar does not answer F10 by itself, and the menus have
  // no access keys; F10 is the one way to them from the keyboard.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, &FormWindow::OpenFirstMenu);
  if (box_) {
    KeepBoxCursorInText();
    box_->installEventFilter(this);
  }
}

void FormWindow::Present() {
  // A minimised window cannot come to the front; a maximised one stays so.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // The style draws focus frames only once the keyboard has moved the focus;
  // a keyboard user must see at once where it is.
  setAttribute(Qt::WA_KeyboardFocusChange);
  if (firstFocus_) firstFocus_->setFocus(Qt::OtherFocusReason);
}

void FormWindow::Perform(const ClickAction& click, const QString& control) {
  switch (click.kind) {
    case ClickKind::None:
      return;
    case ClickKind::Convert:
      return Convert(control);
    case ClickKind::SetText:
      return WriteBox(ToQString(click.text));
    case ClickKind::Show:
      return shell_.ShowForm(click.target);
    case ClickKind::Switch:
      // The target opens first, so some window is open all the time.
      shell_.ShowForm(click.target);
      return shell_.UnloadForm(id_);
    case ClickKind::Close:
      return shell_.UnloadForm(id_);
    case ClickKind::CloseAndEnd:
      shell_.UnloadForm(id_);
      return shell_.EndProgram();
  }
}

// Its table proves that the button has its entry. A value out of a Number's
// range converts to nothing; the box then keeps its text.
void FormWindow::Convert(const QString& button) {
  const Conversion& entry = *FindConversion(id_, button.toStdString());
  if (const auto text = ApplyConversion(box_->text().toStdString(), entry))
    WriteBox(QString::fromStdString(*text));
}

// Replacing the whole text as one insertion is what the box records as a
// single undo step; setText would wipe the history instead. Writing the text
// the box already holds would only add a step that changes nothing.
void FormWindow::WriteBox(const QString& text) {
  if (box_->text() == text) return;
  SeparateBoxStep();
  box_->selectAll();
  box_->insert(text);
  SeparateBoxStep();
}

// The box starts a new undo step after its cursor moves or it is cleared;
// otherwise a write into an empty box, or typing right after a write, would
// join the step before it. Neither call changes the text or where the cursor ends.
void FormWindow::SeparateBoxStep() {
  if (box_->text().isEmpty()) return box_->clear();
  const int at = box_->cursorPosition();
  box_->setCursorPosition(at == 0 ? 1 : 0);
  box_->setCursorPosition(at);
}

// Qt 6.4's line edit can leave its cursor past the end of the text after a
// redo (the step's closing mark keeps the cursor of the next step's first
// typed character); typing there would pad the text with blanks.
void FormWindow::KeepBoxCursorInText() {
  connect(box_, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
    if (now > box_->text().size()) box_->setCursorPosition(int(box_->text().size()));
  });
}

// The box's editing keys from anywhere in the window: after a press the focus
// is on the button, which leaves these keys to its window.
bool FormWindow::PerformEditKey(const QKeyEvent& event) {
  switch (EditKeyOf(event)) {
    case EditKey::None: return false;
    case EditKey::Undo: StepBoxHistory(&QLineEdit::undo); break;
    case EditKey::Redo: StepBoxHistory(&QLineEdit::redo); break;
    case EditKey::Copy: CopyBox(); break;
  }
  return true;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (box_ && PerformEditKey(*event)) return event->accept();
  QMainWindow::keyPressEvent(event);
}

// In the box, undo and redo take the same way as from the window's controls,
// by key or from the box's own context menu; every other key, Ctrl+C
// included, is the box's own.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_) return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto& keys = *static_cast<QKeyEvent*>(event);
    const EditKey key = EditKeyOf(keys);
    if (key == EditKey::Undo || key == EditKey::Redo) return PerformEditKey(keys);
  } else if (event->type() == QEvent::ContextMenu) {
    ShowBoxMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// The box's standard menu, as the box shows it, with Undo and Redo taking the
// way that tells a screen reader.
void FormWindow::ShowBoxMenu(const QPoint& at) {
  QMenu* menu = box_->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Qt connects the entries by the slots' names; breaking the connection
  // finds the entry whatever its caption.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), box_, SLOT(undo())))
      connect(action, &QAction::triggered, this, [this] { StepBoxHistory(&QLineEdit::undo); });
    else if (disconnect(action, SIGNAL(triggered()), box_, SLOT(redo())))
      connect(action, &QAction::triggered, this, [this] { StepBoxHistory(&QLineEdit::redo); });
  }
  menu->popup(at);
}

// Qt 6.4's line edit tells assistive tools nothing when it undoes or redoes,
// so a screen reader would keep the text from before; this tells it.
void FormWindow::StepBoxHistory(void (QLineEdit::*step)()) {
  const QString before = box_->text();
  (box_->*step)();
  if (box_->text() == before) return;
  QAccessibleTextUpdateEvent told(box_, 0, before, box_->text());
  told.setCursorPosition(box_->cursorPosition());
  QAccessible::updateAccessibility(&told);
}

// Inside the box Ctrl+C copies the selection, as ever; elsewhere the whole text.
void FormWindow::CopyBox() {
  if (box_->hasFocus()) return box_->copy();
  QGuiApplication::clipboard()->setText(box_->text());
}

// With its first entry highlighted, as the menu bar opens the next one on Right.
void FormWindow::OpenFirstMenu() {
  const QList<QAction*> menus = menuBar()->actions();
  if (menus.isEmpty()) return;
  menuBar()->setActiveAction(menus.front());
  if (QMenu* menu = menus.front()->menu(); menu && !menu->actions().isEmpty())
    menu->setActiveAction(menu->actions().front());
}

void FormWindow::closeEvent(QCloseEvent* event) {
  emit Closing();
  QMainWindow::closeEvent(event);
}

}  // namespace pondrel
