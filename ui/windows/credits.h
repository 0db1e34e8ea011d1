#pragma once

// The About window's credits, kept here so that a packager can change them.
// Each must fit its label in the toolkit's default font: the credit line on one
// line, the makers' line on the two lines above the logo.

#include <string_view>

namespace pondrel {

inline constexpr std::string_view CreditLine = "About Pondrel: Pondrel team, Dec 2026";
inline constexpr std::string_view MakersLine =
    "By the Pondrel developers, a team of two authors. Contact: pondrel@example.org";

}  // namespace pondrel
