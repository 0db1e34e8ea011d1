#pragma once

// The constant descriptions that every window is built from: the window's
// caption and rectangle, one row per control and one per menu entry. Positions
// and sizes are in twips; a window's rectangle is its inner area, below the
// menu bar. What a click does is data too, interpreted by FormWindow.

#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "form_id.h"
#include "widgets/fonts.h"

namespace pondrel {

// &H00BBGGRR&: the low byte is red, then green, then blue.
using Colour = std::uint32_t;
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Black = 0x00000000;
inline constexpr Colour Blue = 0x00FF0000;

QColor ToQColor(Colour colour);

// 1440 twips make an inch, so at 96 dots per inch 15 twips make a pixel.
inline constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

QRect ToPixels(int left, int top, int width, int height);

QString ToQString(std::string_view text);

enum class ClickKind {
  None,
  Convert,      // the catalogue entry named by the control
  SetText,      // the text box gets the action's text
  Show,         // ShowForm of the target
  Switch,       // ShowForm of the target, then UnloadForm of this window
  Close,        // UnloadForm of this window
  CloseAndEnd,  // UnloadForm of this window, then EndProgram
};

struct ClickAction {
  ClickKind kind = ClickKind::None;
  FormId target = FormId::Form1;
  std::string_view text = {};
};

inline constexpr ClickAction Convert{ClickKind::Convert};
inline constexpr ClickAction CloseThis{ClickKind::Close};
inline constexpr ClickAction CloseAndEnd{ClickKind::CloseAndEnd};
constexpr ClickAction SetText(std::string_view text) {
  return {ClickKind::SetText, FormId::Form1, text};
}
constexpr ClickAction Show(FormId target) { return {ClickKind::Show, target}; }
constexpr ClickAction Switch(FormId target) { return {ClickKind::Switch, target}; }

struct Look {
  FontFace font = {};                        // empty family: the window's control font
  std::optional<Colour> text = {};           // empty: the toolkit's default
  std::optional<Colour> background = White;  // empty: transparent
  bool wordWrap = false;
  bool aboveLabels = false;  // a picture otherwise lies below every other control
};

enum class ControlKind { Button, TextBox, Label, Picture };

inline constexpr int NoTab = -1;

struct ControlRow {
  std::string_view name;
  ControlKind kind;
  std::string_view caption;  // empty in a conversion row: the frame gives its entry's
  int left, top, width, height;
  int tab;
  ClickAction click = {};
  Look look = {};
};

struct MenuItemRow {
  std::string_view name;
  std::string_view caption;
  ClickAction click;
  bool alwaysChecked = false;
};

struct MenuLayout {
  std::string_view name;
  std::string_view caption;
  std::span<const MenuItemRow> items;
};

struct WindowLayout {
  FormId id;
  std::string_view name;
  std::string_view caption;
  int left, top, width, height;
  FontFace controlFont;  // buttons and labels without a font of their own
  std::span<const ControlRow> controls;
  std::span<const MenuLayout> menus;
};

}  // namespace pondrel
