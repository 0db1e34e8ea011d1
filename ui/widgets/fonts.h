#pragma once

// The windows name the faces "Times New Roman" and "Curlz MT", which a free
// desktop rarely has; these are the faces that stand in for them.

#include <QFont>
#include <string_view>

namespace pondrel {

// A face by name and a size, as the windows' tables give them.
struct FontFace {
  std::string_view family = {};  // empty: inherit
  double points = 0;
};

// Maps each named face to its stand-in; safe to call more than once.
void InstallFontSubstitutions();

// A named face at its point size, in regular weight.
QFont ToQFont(const FontFace& face);

// The same for a caption or label: fixed text that the face has every
// character of, so without fallback faces.
QFont CaptionFont(const FontFace& face);

}  // namespace pondrel
