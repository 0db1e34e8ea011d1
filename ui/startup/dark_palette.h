#pragma once

// A dark desktop theme, as a dark colour scheme of the platform theme gives:
// light text on dark grey. The screenshots and the tests look at the windows
// under it.

#include <QPalette>

namespace pondrel {

inline QPalette DarkPalette() {
  const QColor grey(0x35, 0x35, 0x35);
  QPalette dark(grey);
  dark.setColor(QPalette::Window, grey);
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::AlternateBase, grey);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, grey);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::BrightText, Qt::red);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::ToolTipBase, grey);
  dark.setColor(QPalette::ToolTipText, Qt::white);
  dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
  return dark;
}

}  // namespace pondrel
