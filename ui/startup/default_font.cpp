/*
 * Swaps a fixed-pitch default font for a proportional sans face.
 */
#include "startup/default_font.h"

#include <QApplication>
#include <QFontInfo>

namespace pondrel {

void UseProportionalDefaultFont() {
  const QFont font = QApplication::font();
  if (!QFontInfo(font).fixedPitch()) return;
  QFont sans = font;
  sans.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  sans.setStyleHint(QFont::SansSerif);
  // Matching can still resolve to a fixed-pitch face; the default then stays.
  if (!QFontInfo(sans).fixedPitch()) QApplication::setFont(sans);
}

}  // namespace pondrel
