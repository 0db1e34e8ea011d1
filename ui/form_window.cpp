#include "form_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

#include "conversion.h"
#include "form_builder.h"
#include "shell.h"
#include "text_box.h"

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
  if (box_) connect(box_, &TextBox::refused, this, &FormWindow::TellRefusal);
  // On Linux Qt's menu bar does not answer F10 by itself, and the menus have
  // no access keys; F10 is the one way to them from the keyboard.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, &FormWindow::OpenFirstMenu);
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
  // The text is read where it stands, as UTF-16, only as far as its number reaches.
  const QString text = box_->text();
  const std::u16string_view value(QStringView(text).utf16(), size_t(text.size()));
  if (const auto result = ApplyConversion(value, entry)) WriteBox(QString::fromStdString(*result));
}

// Replacing the whole text as one insertion is one step of the box's undo
// history, which keeps the old text once; setText would wipe the history.
// Writing the text the box already holds would only add a step that changes
// nothing. The caret goes to the start, so that the view shows the sign and
// the leading digits of a result wider than the box.
void FormWindow::WriteBox(const QString& text) {
  if (box_->text() != text) {
    box_->selectAll();
    box_->insert(text);
  }
  box_->setCursorPosition(0);
}

// The box's editing keys from anywhere in the window: after a press the focus
// is on the button, which leaves these keys to its window. In the box they
// are its own.
bool FormWindow::PerformEditKey(const QKeyEvent& event) {
  switch (EditKeyOf(event)) {
    case EditKey::None:
      return false;
    case EditKey::Undo:
      box_->undo();
      break;
    case EditKey::Redo:
      box_->redo();
      break;
    case EditKey::Copy:
      CopyBox();
      break;
  }
  return true;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (box_ && PerformEditKey(*event)) return event->accept();
  QMainWindow::keyPressEvent(event);
}

// Inside the box Ctrl+C copies the selection, as ever; elsewhere the whole text.
void FormWindow::CopyBox() {
  if (box_->hasFocus()) return box_->copy();
  QGuiApplication::clipboard()->setText(box_->text());
}

// Opened, not run: the refusal may come in the middle of a drop or a paste,
// which a nested event loop must not interrupt. One message at a time,
// however many keys meet the limit while it is open.
void FormWindow::TellRefusal(const QString& reason) {
  if (refusal_) return;
  refusal_ =
      new QMessageBox(QMessageBox::Information, windowTitle(), reason, QMessageBox::Ok, this);
  refusal_->setAttribute(Qt::WA_DeleteOnClose);
  refusal_->open();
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
