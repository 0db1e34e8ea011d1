#include "widgets/fit_text.h"

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

namespace pondrel {
namespace {

// The part of the control where its text may show, in its own coordinates.
QRect Uncovered(qsizetype index, const QList<StackedText>& stacked, const QRect& inner) {
  const QWidget& control = *stacked[index].control;
  QRect shown = inner.intersected(control.geometry());
  for (qsizetype i = index + 1; i < stacked.size(); ++i) {
    const QRect over = stacked[i].control->geometry();
    if (over.intersects(shown) && over.top() > shown.top()) shown.setBottom(over.top() - 1);
  }
  return shown.translated(-control.pos());
}

}  // namespace

bool TextFits(const QFont& font, const TextPlace& place, const QString& text) {
  const QFontMetrics metrics(font);
  // Most captions fit on one line inside the layout area, which needs no layout to tell.
  if (place.bounds.contains(place.layout) && metrics.height() <= place.layout.height() &&
      metrics.horizontalAdvance(text) <= place.layout.width())
    return true;
  const QRect laid = metrics.boundingRect(place.layout, place.flags, text);
  return place.bounds.contains(laid);
}

QFont FittingFont(const QFont& font, const TextPlace& place, const QString& text) {
  if (text.isEmpty() || TextFits(font, place, text)) return font;
  QFont smaller = font;
  // The first step lands on a whole step below the size, the next ones a step lower each.
  double points = std::ceil(font.pointSizeF() / FitStepPoints - 1) * FitStepPoints;
  for (; points > MinimumFitPoints; points -= FitStepPoints) {
    smaller.setPointSizeF(points);
    if (TextFits(smaller, place, text)) return smaller;
  }
  smaller.setPointSizeF(MinimumFitPoints);
  return smaller;
}

void FitText(QWidget& control, const TextPlace& place, const QString& text) {
  const QFont font = control.font();
  const QFont fitting = FittingFont(font, place, text);
  if (fitting.pointSizeF() != font.pointSizeF()) control.setFont(fitting);
}

void FitTexts(const QList<StackedText>& stacked, const QRect& inner) {
  for (qsizetype i = 0; i < stacked.size(); ++i) {
    const StackedText& shown = stacked[i];
    if (shown.text.isEmpty()) continue;
    TextPlace place = shown.place;
    place.bounds &= Uncovered(i, stacked, inner);
    FitText(*shown.control, place, shown.text);
  }
}

}  // namespace pondrel
