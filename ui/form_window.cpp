#include "form_window.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "conversion.h"
#include "form_builder.h"
#include "shell.h"

namespace pondrel {

FormWindow::FormWindow(Shell& shell, const WindowLayout& layout) : shell_(shell), id_(layout.id) {
  setAttribute(Qt::WA_DeleteOnClose);
  const FormBuilder::Result built = FormBuilder(*this, layout).Build();
  box_ = built.textBox;
  firstFocus_ = built.firstFocus;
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

void FormWindow::WriteBox(const QString& text) { box_->setText(text); }

// Its table proves that the button has its entry. A value out of a Number's
// range converts to nothing; the box then keeps its text.
void FormWindow::Convert(const QString& button) {
  const Conversion& entry = *FindConversion(id_, button.toStdString());
  if (const auto text = ApplyConversion(box_->text().toStdString(), entry))
    WriteBox(QString::fromStdString(*text));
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
