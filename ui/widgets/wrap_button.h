#pragma once

#include <QPushButton>

#include "widgets/fit_text.h"

namespace pondrel {

// A push button whose caption wraps onto several lines when it is wider than
// the button, as "metric ton to ton" must at 12 points in 89 pixels. The
// caption is still set with setText, so "E&xit" keeps its Alt+X access key.
class WrapButton : public QPushButton {
  Q_OBJECT

 public:
  WrapButton(const QString& text, QWidget* parent);

  // The caption is laid out in the button's contents and may cover its border.
  TextPlace CaptionPlace() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pondrel
