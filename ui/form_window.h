#pragma once

#include <QMainWindow>
#include <QPointer>

#include "form_id.h"
#include "layout.h"

class QKeyEvent;
class QMessageBox;

namespace pondrel {

class Shell;
class TextBox;

// The common base of the five windows: built from a WindowLayout, it carries
// out what a click on any of its controls or menu entries does.
class FormWindow : public QMainWindow {
  Q_OBJECT

 public:
  FormWindow(Shell& shell, const WindowLayout& layout);

  FormId Id() const { return id_; }

  // Brings the window to the front and gives the focus to the first control
  // in its tab order.
  void Present();

  // The one place where a click takes effect, whether from the mouse, an
  // access key or a menu. `control` is the name of the clicked control.
  void Perform(const ClickAction& click, const QString& control);

  // Every text that the program itself puts in the box goes through here:
  // a conversion's result, Clear and File New. Each write is one step of the
  // box's own undo history, so Ctrl+Z brings back what was there, and leaves
  // the caret at the start, so that the start of the text is in view.
  void WriteBox(const QString& text);

 signals:
  // Sent whenever the window closes, by the shell or through its title bar.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Convert(const QString& button);
  void OpenFirstMenu();
  bool PerformEditKey(const QKeyEvent& event);
  void CopyBox();
  void TellRefusal(const QString& reason);

  Shell& shell_;
  FormId id_;
  TextBox* box_ = nullptr;
  QWidget* firstFocus_ = nullptr;
  QPointer<QMessageBox> refusal_;
};

}  // namespace pondrel
