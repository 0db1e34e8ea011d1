#include "widgets/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace pondrel {

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

namespace {
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

TextPlace WrapButton::CaptionPlace() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return {style()->subElementRect(QStyle::SE_PushButtonContents, &option, this), CaptionFlags,
          rect()};
}

// The style paints the bevel and focus frame as for any push button; only the
// caption is drawn here, wrapped at word boundaries.
void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(area, CaptionFlags, palette(), isEnabled(), text(), QPalette::ButtonText);

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace pondrel
