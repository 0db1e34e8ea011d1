#include "startup/late_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace pondrel {
namespace {

// The bridge tells its observers that it is active before it can send
// anything, and no event is handled between the two: the window active at
// that moment became active unheard, and is told once the event loop is
// back, if it is still on screen and the active one.
class LateReaderWelcome : public QObject, public QAccessible::ActivationObserver {
 public:
  explicit LateReaderWelcome(QObject* application) : QObject(application) {
    QAccessible::installActivationObserver(this);
  }
  ~LateReaderWelcome() override { QAccessible::removeActivationObserver(this); }

  void accessibilityActiveChanged(bool active) override {
    if (!active || !QApplication::activeWindow()) return;
    QMetaObject::invokeMethod(
        this, [unheard = QPointer<QWidget>(QApplication::activeWindow())] { Tell(unheard); },
        Qt::QueuedConnection);
  }

 private:
  static void Tell(QWidget* window) {
    if (!window || !window->isVisible() || window != QApplication::activeWindow()) return;
    QAccessible::State activated;
    activated.active = true;
    QAccessibleStateChangeEvent activation(window, activated);
    QAccessible::updateAccessibility(&activation);
    if (QWidget* focus = QApplication::focusWidget()) {
      QAccessibleEvent focused(focus, QAccessible::Focus);
      QAccessible::updateAccessibility(&focused);
    }
  }
};

}  // namespace

void InstallLateReaderWelcome() { new LateReaderWelcome(qApp); }

}  // namespace pondrel
