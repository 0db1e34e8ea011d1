#include "windows/form_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QShortcut>
#include <new>

#include "conversion.h"
#include "tables/form_builder.h"
#include "text_box.h"
#include "widgets/announcer.h"
#include "widgets/translations.h"
#include "windows/window_host.h"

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

// A palette for every widget of the class, with no colour marked as set so
// that the widgets share it; `window` sets its Window colour.
void SetClassPalette(const char* className, const QColor& window) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  palette.setResolveMask(0);
  QApplication::setPalette(palette, className);
}

}  // namespace

FormWindow::FormWindow(WindowHost& host, const WindowLayout& layout) : host_(host), id_(layout.id) {
  setAttribute(Qt::WA_DeleteOnClose);
  UseWhitePalette();
  const FormBuilder::Result built = FormBuilder(*this, *this, layout, host.Parts()).Build();
  box_ = built.textBox;
  firstFocus_ = built.firstFocus;
  announcer_ = new Announcer(this);
  if (box_) {
    connect(box_, &TextBox::refused, this, &FormWindow::TellRefusal);
    connect(box_, &TextBox::historyApplied, this, &FormWindow::TellRestoredSelection);
  }
  // On Linux Qt's menu bar does not answer F10 by itself, and the menus have
  // no access keys; F10 is the one way to them from the keyboard.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, &FormWindow::OpenFirstMenu);
  for (QAction* menu : menuBar()->actions())
    if (menu->menu())
      connect(menu->menu(), &QMenu::aboutToHide, this, &FormWindow::LeaveMenus,
              Qt::QueuedConnection);
}

// The windows' white background comes from one palette that Qt keeps for the
// window class, not from a palette of each window's own: the style caches
// button pictures under the identity of the palette they were drawn with, and
// Qt 6.4 never forgets those names, so a palette per window grew memory with
// every window opened. The menu bar keeps the theme's colours, not the white
// of the window below it.
void FormWindow::UseWhitePalette() {
  const char* windowClass = staticMetaObject.className();
  static qint64 installed = 0;
  if (QApplication::palette(windowClass).cacheKey() == installed) return;
  SetClassPalette(QMenuBar::staticMetaObject.className(),
                  QApplication::palette().color(QPalette::Window));
  SetClassPalette(windowClass, ToQColor(White));
  installed = QApplication::palette(windowClass).cacheKey();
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

void FormWindow::Perform(const ClickAction& click) {
  switch (click.kind) {
    case ClickKind::None:
    // A conversion's click comes with its entry, through Convert.
    case ClickKind::Convert:
      return;
    case ClickKind::SetText:
      return WriteBox(ToQString(click.text));
    case ClickKind::Show:
      return host_.ShowForm(click.target);
    case ClickKind::Switch:
      // The target opens first, so some window is open all the time.
      host_.ShowForm(click.target);
      return host_.UnloadForm(id_);
    case ClickKind::Close:
      return host_.UnloadForm(id_);
    case ClickKind::CloseAndEnd:
      host_.UnloadForm(id_);
      return host_.EndProgram();
  }
}

void FormWindow::Convert(const Conversion& entry) {
  // The text is read where it stands, as UTF-16, only as far as its number reaches.
  const QString text = box_->text();
  const std::u16string_view value(QStringView(text).utf16(), size_t(text.size()));
  // A result too big for the memory left is no result; the box keeps its text.
  try {
    if (const auto result = ApplyConversion(value, entry))
      WriteBox(QString::fromStdString(*result));
  } catch (const std::bad_alloc&) {
    TellRefusal(TextBox::outOfMemory());
  }
}

// The count as the sentence's language writes it, whatever the user's
// number format.
QString FormWindow::Wording(Refusal reason) {
  switch (reason.cause) {
    case Refusal::Cause::TooLong:
      //: A refused edit; %1 is the box's length limit, as "2,147,483,647".
      return tr("The box holds at most %1 characters, so the text stays as it was.")
          .arg(WordsLocale().toString(reason.limit));
    case Refusal::Cause::OutOfMemory:
      //: A refused edit or conversion.
      return tr("Not enough memory for that; the text is as it was.");
    case Refusal::Cause::DragTooLong:
      //: A drag of a selection too long for other programs, dropped nowhere.
      return tr(
          "The selection is too long to drag to another program, so it stays where it "
          "is. Copy and paste it instead.");
  }
  return {};
}

// Told, not asked, and opened rather than run: the window goes on whether or
// not the message is read, and a refusal that comes in the middle of a drop or
// a paste must not start a nested event loop there. One message at a time,
// however many keys meet the limit while it is open.
void FormWindow::TellRefusal(Refusal reason) {
  if (refusal_) return;
  refusal_ =
      new QMessageBox(QMessageBox::Warning, windowTitle(), Wording(reason), QMessageBox::Ok, this);
  refusal_->setObjectName(QStringLiteral("refusal"));
  refusal_->setAttribute(Qt::WA_DeleteOnClose);
  refusal_->open();
}

// The whole text written is one step of the box's undo history, which keeps
// the old text once; setText would wipe the history. Writing the text the box
// already holds would only add a step that changes nothing. The caret goes to
// the start, so that the view shows the sign and the leading digits of a
// result wider than the box.
void FormWindow::WriteBox(const QString& text) {
  if (box_->text() != text) box_->writeText(text);
  box_->setCursorPosition(0);
  TellBox();
}

// Told even with the focus in the box (after a click on the length window's
// Clear label): a reader speaks a change of the focused text only when it
// takes a key of the user's for its cause, and a write of the program's has none.
void FormWindow::TellBox() { announcer_->Announce(box_->text()); }

// A key's undo or redo in the box (Ctrl+Y, which the box leaves to its
// window) is the user's edit there, which a reader speaks itself.
void FormWindow::TellEdit() {
  if (!box_->hasFocus()) TellBox();
}

// An undo in the box brings back what it replaced selected, as a line edit's
// does, and a reader then says only that a selection came back, not what;
// the window tells the text. Without a selection the reader speaks the
// change itself, and with the focus elsewhere TellEdit tells it.
void FormWindow::TellRestoredSelection() {
  if (box_->hasFocus() && box_->hasSelectedText()) TellBox();
}

// The box's editing keys from anywhere in the window: after a press the focus
// is on the button, which leaves these keys to its window. In the box they
// are its own.
bool FormWindow::PerformEditKey(const QKeyEvent& event) {
  // clang-format off
  switch (EditKeyOf(event)) {
    case EditKey::None: return false;
    case EditKey::Undo:
      if (!box_->isUndoAvailable()) break;
      box_->undo();
      TellEdit();
      break;
    case EditKey::Redo:
      if (!box_->isRedoAvailable()) break;
      box_->redo();
      TellEdit();
      break;
    case EditKey::Copy: CopyBox(); break;
  }
  // clang-format on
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

// With its first entry highlighted, as the menu bar opens the next one on Right.
// The menu bar holds the focus while its menus are open from the keyboard, as
// in Qt's own keyboard mode of a menu bar: else, moving from one menu to the
// next, Qt gives the focus back to the control below for a moment, and a
// screen reader speaks that control instead of the menu.
void FormWindow::OpenFirstMenu() {
  const QList<QAction*> menus = menuBar()->actions();
  if (menus.isEmpty()) return;
  if (!menuBar()->hasFocus()) focusBeforeMenus_ = QApplication::focusWidget();
  menuBar()->setFocus(
      Qt::PopupFocusReason);  // the box keeps its selection, as for a menu opened by the mouse
  menuBar()->setActiveAction(menus.front());
  if (QMenu* menu = menus.front()->menu(); menu && !menu->actions().isEmpty())
    menu->setActiveAction(menu->actions().front());
}

// Once no menu is open any more, the focus goes back where it was.
void FormWindow::LeaveMenus() {
  if (QApplication::activePopupWidget() || !menuBar()->hasFocus()) return;
  if (focusBeforeMenus_) focusBeforeMenus_->setFocus(Qt::PopupFocusReason);
  focusBeforeMenus_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  emit closing();
  QMainWindow::closeEvent(event);
}

}  // namespace pondrel
