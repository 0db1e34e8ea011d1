#pragma once

// Where a control draws its caption or text, worked out here from the style
// and the control's own font metrics rather than asked of the program, for
// the tests that hold texts against their surroundings.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <optional>

namespace pondrel::test {

struct DrawnText {
  QRect layout;  // where the text is laid out, in the control's coordinates
  QRect bounds;  // where it may lie: a button's caption may cover its border
  int flags;
  QString text;
};

// A button's caption, wrapped in its contents; a label's text in the label.
// None for a control without text.
inline std::optional<DrawnText> DrawnTextOf(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect area =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return DrawnText{area, button->rect(),
                     Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text()};
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->text().isEmpty())
    return DrawnText{label->contentsRect(), label->contentsRect(),
                     int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                     label->text()};
  return std::nullopt;
}

// The laid-out text's extent in the font, in the control's coordinates.
inline QRect TextRect(const QFont& font, const DrawnText& drawn) {
  return QFontMetrics(font).boundingRect(drawn.layout, drawn.flags, drawn.text);
}

}  // namespace pondrel::test
