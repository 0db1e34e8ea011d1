/*
 * Turns the layout tables' plain constants into Qt values.
 */
#include "tables/layout.h"

namespace pondrel {

QColor ToQColor(Colour colour) {
  const auto byte = [colour](int shift) { return static_cast<int>((colour >> shift) & 0xFFU); };
  // Blue, 0x00FF0000, gives 0, 0, 255.
  return QColor(byte(0), byte(8), byte(16));
}

QRect ToPixels(int left, int top, int width, int height) {
  return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

QString ToQString(std::string_view text) {
  // A view may lack a terminating null, hence the explicit size.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pondrel
