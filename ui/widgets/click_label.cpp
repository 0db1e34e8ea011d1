/*
 * Makes a QLabel clickable by mouse and by Qt's accessibility press action. Both paths end in
 * Click(), which emits clicked(). The action path exists only after
 * InstallClickLabelAccessibility() has registered the factory.
 */
#include "widgets/click_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace pondrel {
namespace {

class ClickLabelAccessible : public QAccessibleWidget {
 public:
  explicit ClickLabelAccessible(ClickLabel* label)
      : QAccessibleWidget(label, QAccessible::Button) {}

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<ClickLabel*>(widget())->Click();
  }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  // A null answer leaves other objects to the remaining factories.
  if (auto* label = qobject_cast<ClickLabel*>(object)) return new ClickLabelAccessible(label);
  return nullptr;
}

}  // namespace

void InstallClickLabelAccessibility() { QAccessible::installFactory(&MakeAccessible); }

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::Click() { emit clicked(); }

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left is held resets this, which cancels the click.
  pressed_ = event->button() == Qt::LeftButton;
}

// Like a button: the click counts only if the mouse is still inside on release.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before Click(), so no member is touched after the signal.
  pressed_ = false;
  if (click) Click();
}

}  // namespace pondrel
