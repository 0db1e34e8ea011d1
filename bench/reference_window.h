#pragma once

#include <QMainWindow>

namespace pondrel::bench {

// Which of Pondrel's windows a reference window copies.
enum class ReferenceLayout { Mass, Length };

// The yardstick for the window benchmarks: a plain Qt Widgets main window with
// the controls of the mass window, or of the length window, of the same kinds,
// places, sizes and captions (the push buttons, a line edit, a title label, a
// picture of the logo, on the length window a second label, and a menu bar of
// two menus with four entries), in the toolkit's default look and with no
// handlers at all.
class ReferenceWindow : public QMainWindow {
 public:
  explicit ReferenceWindow(ReferenceLayout layout = ReferenceLayout::Mass);
};

}  // namespace pondrel::bench
