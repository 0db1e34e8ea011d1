#pragma once

#include <QMainWindow>

namespace pondrel::bench {

// The yardstick for the window benchmarks: a plain Qt Widgets main window with
// the controls of the mass window, of the same kinds, sizes and captions (14
// push buttons, a line edit, a title label, a picture of the logo, and a menu
// bar of two menus with four entries), in the toolkit's default look and with
// no handlers at all.
class ReferenceWindow : public QMainWindow {
 public:
  ReferenceWindow();
};

}  // namespace pondrel::bench
