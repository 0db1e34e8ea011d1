// The bare reference program that bench/startup starts beside Pondrel: the
// reference mass window with a setText handler on every button but one, which
// switches windows as Pondrel's do: the reference length window is built and
// shown, and this one closed and deleted. The length window's "mass
// conversions" switches back the same way.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "reference_window.h"

namespace {

using pondrel::bench::ReferenceLayout;
using pondrel::bench::ReferenceWindow;

// The button that switches away from a window, and the window it opens.
struct SwitchButton {
  QLatin1StringView caption;
  ReferenceLayout target;
};

SwitchButton SwitchOn(ReferenceLayout layout) {
  if (layout == ReferenceLayout::Mass)
    return {QLatin1StringView("length conversions"), ReferenceLayout::Length};
  return {QLatin1StringView("mass conversions"), ReferenceLayout::Mass};
}

void OpenReferenceWindow(ReferenceLayout layout) {
  auto* window = new ReferenceWindow(layout);
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* box = window->findChild<QLineEdit*>();
  const SwitchButton switchButton = SwitchOn(layout);
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text().simplified() == switchButton.caption) {
      QObject::connect(button, &QPushButton::clicked, window,
                       [window, target = switchButton.target] {
                         OpenReferenceWindow(target);
                         window->close();
                       });
    } else {
      QObject::connect(button, &QPushButton::clicked, box,
                       [box, text = button->text()] { box->setText(text); });
    }
  }
  // As Pondrel presents a window: in front, active, the focus in the box.
  window->show();
  window->raise();
  window->activateWindow();
  box->setFocus();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  OpenReferenceWindow(ReferenceLayout::Mass);
  return app.exec();
}
