#include "fonts.h"

namespace pondrel {

void InstallFontSubstitutions() {
  // Liberation Serif has the metrics of Times New Roman. Dancing Script is a
  // lively face with bouncing letters, the nearest free one to a curly display face.
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Curlz MT"), QStringLiteral("Dancing Script"));
}

QFont ToQFont(const FontFace& face) {
  QFont font(ToQString(face.family));
  font.setPointSizeF(face.points);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace pondrel
