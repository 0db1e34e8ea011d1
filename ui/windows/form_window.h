#pragma once

#include <QMainWindow>
#include <QPointer>

#include "form_id.h"
#include "tables/click_target.h"
#include "tables/layout.h"

class QKeyEvent;
class QMessageBox;

namespace pondrel {

class Announcer;
struct Refusal;
class TextBox;
class WindowHost;

// The common base of the five windows: built from a WindowLayout, it carries
// out what a click on any of its controls or menu entries does.
class FormWindow : public QMainWindow, public ClickTarget {
  Q_OBJECT

 public:
  FormWindow(WindowHost& host, const WindowLayout& layout);

  // The palettes that Qt keeps for this class (white) and the menu bar (the
  // theme's). Qt drops class palettes when the application's palette changes,
  // as with a new desktop theme; each window that opens calls this, which
  // makes them anew from the new palette then and does nothing otherwise.
  static void UseWhitePalette();

  // Brings the window to the front and gives the focus to the first control
  // in its tab order.
  void Present();

  // The one place where a click takes effect, whether from the mouse, an
  // access key or a menu.
  void Perform(const ClickAction& click) override;

  // A conversion button's click, with the entry the button was built with. A
  // value out of a Number's range converts to nothing; the box then keeps its text.
  void Convert(const Conversion& entry) override;

  // Every text that the program itself puts in the box goes through here:
  // a conversion's result, Clear and File New. Each write is one step of the
  // box's own undo history, so Ctrl+Z brings back what was there, and leaves
  // the caret at the start, so that the start of the text is in view. A
  // screen reader is told the new text, wherever the focus is.
  void WriteBox(const QString& text);

  // For tests, which the program never calls: the window's entry in FormId.
  FormId Id() const { return id_; }

 signals:
  // Sent whenever the window closes, by the shell or through its title bar.
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenFirstMenu();
  void LeaveMenus();
  bool PerformEditKey(const QKeyEvent& event);
  void CopyBox();
  void TellBox();
  void TellEdit();
  void TellRestoredSelection();
  void TellRefusal(Refusal reason);
  static QString Wording(Refusal reason);

  WindowHost& host_;
  FormId id_;
  TextBox* box_ = nullptr;
  Announcer* announcer_ = nullptr;
  QWidget* firstFocus_ = nullptr;
  QPointer<QWidget> focusBeforeMenus_;  // while the menus hold the focus
  QPointer<QMessageBox> refusal_;
};

}  // namespace pondrel
