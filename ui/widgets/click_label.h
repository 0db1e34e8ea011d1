#pragma once

#include <QLabel>

namespace pondrel {

// A label or picture that answers a click: pressing and releasing the mouse
// inside it, or the accessibility "press" action, both of which call Click().
// Assistive tools see it as a button.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent);

  void Click();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// Tells assistive tools that a ClickLabel is a button they can press; once,
// before the first one is shown.
void InstallClickLabelAccessibility();

}  // namespace pondrel
