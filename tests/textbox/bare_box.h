#pragma once

// A box alone in a plain window, as the box tests meet it, and what those
// tests share: points on its characters, long texts, drops and menus.

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <memory>

#include "box_test_support.h"
#include "text_box_accessible.h"

namespace pondrel::test {

// A box wide enough for "12 345 678 9" and too narrow for a long number, in a
// window shown and active.
class BareBox {
 public:
  BareBox() {
    window_.resize(240, 60);
    box_ = new TextBox(&window_);
    box_->setAccessibleName(QStringLiteral("Value"));
    box_->setGeometry(10, 10, 120, box_->sizeHint().height());
    window_.show();
  }
  bool Active() { return QTest::qWaitForWindowActive(&window_, WindowSystemWaitMs); }
  TextBox* Box() const { return box_; }
  // The box with the keyboard focus, as a user who clicked into it has it.
  TextBox* FocusedBox() const {
    box_->setFocus();
    return box_;
  }

 private:
  QWidget window_;
  TextBox* box_;
};

// Once per test program, as the program installs it.
inline void InstallBoxAccessibility() {
  static const bool installed = (InstallTextBoxAccessibility(), true);
  Q_UNUSED(installed);
}

inline QPoint PointBefore(const TextBox* box, int offset) {
  const QRect cell = box->characterRect(offset);
  return {cell.left() + 1, cell.center().y()};
}

// A megabyte of digits and blanks that ends in a character found nowhere else.
inline QString Megabyte() {
  QString text;
  text.reserve(1 << 20);
  for (int i = 0; text.size() < (1 << 20) - 1; ++i) text += QString::number(i) + u' ';
  return text + u'#';
}

inline QString Words() { return QStringLiteral("12 345 678"); }

inline int DragDistance() { return QGuiApplication::styleHints()->startDragDistance(); }

inline std::unique_ptr<QMimeData> PlainText(const QString& text) {
  auto mime = std::make_unique<QMimeData>();
  mime->setText(text);
  return mime;
}

// Sends a drop as a drag from elsewhere or from the box would; a Shift drop
// is proposed as a move, a Ctrl drop as a copy.
inline bool Drop(TextBox* box, QPoint at, const QMimeData* mime,
                 Qt::KeyboardModifiers modifiers = {}) {
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box, &enter);
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box, &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box, &drop);
  return drop.isAccepted();
}

inline QStringList EnabledEntries(QMenu* menu) {
  QStringList enabled;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
  return enabled;
}

}  // namespace pondrel::test
