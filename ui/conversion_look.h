#pragma once

// The look shared by the three conversion windows.

#include "layout.h"

namespace pondrel {

inline constexpr FontFace CurlzMt12{"Curlz MT", 12};
inline constexpr FontFace TimesNewRoman{"Times New Roman", 21.75};

inline constexpr int ConversionWindowLeft = 2040;
inline constexpr int ConversionWindowTop = 1695;
inline constexpr int ConversionWindowHeight = 7035;

// Black text on white; the length window keeps the toolkit's text colour.
inline constexpr Look BoxLook{.font = TimesNewRoman, .text = Black};
inline constexpr Look ThemeBoxLook{.font = TimesNewRoman};

}  // namespace pondrel
