#pragma once

// Text that must show whole in a fixed rectangle. The rectangles are the
// layout tables' and never grow; when a caption does not fit at its control's
// size, as with a large system font or a wide stand-in face, the control's
// point size is lowered just enough instead.

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace pondrel {

// Where a text is laid out and where it must lie, in its control's
// coordinates; flags are alignment and Qt::TextFlag values, as for
// QPainter::drawText. A centred caption may reach past its layout area into
// the bounds, as a button's caption may cover the button's border.
struct TextPlace {
  QRect layout;
  int flags = 0;
  QRect bounds;
};

bool TextFits(const QFont& font, const TextPlace& place, const QString& text);

inline constexpr double FitStepPoints = 0.25;
inline constexpr double MinimumFitPoints = 4;

// `font` itself when the text fits, otherwise the same font at the largest
// size, in steps of FitStepPoints, at which it does.
QFont FittingFont(const QFont& font, const TextPlace& place, const QString& text);

// Gives the control the fitting font for its text. A control whose text
// fits keeps the font it has, inherited or its own.
void FitText(QWidget& control, const TextPlace& place, const QString& text);

// A control of a window and the text it shows, if any: a button's caption or
// a label's text, with where it is laid out.
struct StackedText {
  QWidget* control = nullptr;
  TextPlace place = {};
  QString text = {};  // empty: nothing to fit, the control only covers others
};

// Fits the text of every control of a window, its controls given from the
// bottom of the stack to the top and `inner` its inner area: a text must show
// inside it and above any control stacked over the lower part of its own, as
// the About window's logo lies over a label.
void FitTexts(const QList<StackedText>& stacked, const QRect& inner);

}  // namespace pondrel
