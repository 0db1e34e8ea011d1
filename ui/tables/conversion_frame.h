#pragma once

// The frame that the three conversion windows share: their place and height,
// title and control font, the box's look, and the File and Help menus, which
// differ only in two item names and the check mark on New. A window's table
// holds the rest, and is held against the catalogue while it compiles; its
// conversion buttons take their captions from their entries.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "conversion.h"
#include "tables/layout.h"

namespace pondrel {

inline constexpr FontFace CurlzMt12{"Curlz MT", 12};
inline constexpr FontFace TimesNewRoman{"Times New Roman", 21.75};

// Black text on white; the length window keeps the toolkit's text colour.
inline constexpr Look BoxLook{.font = TimesNewRoman, .text = Black};
inline constexpr Look ThemeBoxLook{.font = TimesNewRoman};

// The caption column of a conversion row: the frame gives the row its
// catalogue entry's caption, the one home of a conversion's name.
inline constexpr std::string_view EntryCaption = {};

// What a conversion window adds to the frame.
struct ConversionWindowParts {
  FormId id;
  std::string_view name;
  int width;
  std::span<const ControlRow> controls;
  std::string_view helpItem;  // the names of the Help menu's two items
  std::string_view aboutItem;
  bool newChecked;  // File New drawn with a check mark
};

// Every conversion row names a catalogue entry of its window and leaves the
// caption to it. (No pointer is tested for null here: under the undefined
// behaviour sanitizer, g++ cannot evaluate such a test while compiling.)
constexpr bool EveryConversionRowHasItsEntry(FormId window, std::span<const ControlRow> controls) {
  return std::ranges::all_of(controls, [window](const ControlRow& row) {
    return row.click.kind != ClickKind::Convert ||
           (row.caption.empty() &&
            std::ranges::any_of(ConversionTable, [&](const Conversion& entry) {
              return entry.window == window && entry.button == row.name;
            }));
  });
}

// Every catalogue entry of the window has exactly one conversion row.
constexpr bool EveryEntryHasItsRow(FormId window, std::span<const ControlRow> controls) {
  return std::ranges::all_of(ConversionTable, [&](const Conversion& entry) {
    return entry.window != window ||
           std::ranges::count_if(controls, [&](const ControlRow& row) {
             return row.click.kind == ClickKind::Convert && row.name == entry.button;
           }) == 1;
  });
}

// The window's rows with each conversion row's caption taken from its entry.
template <std::size_t Count>
constexpr std::array<ControlRow, Count> WithCaptions(FormId window,
                                                     std::span<const ControlRow> controls) {
  std::array<ControlRow, Count> rows{};
  std::ranges::copy(controls, rows.begin());
  for (ControlRow& row : rows)
    for (const Conversion& entry : ConversionTable)
      if (row.click.kind == ClickKind::Convert && entry.window == window &&
          entry.button == row.name)
        row.caption = entry.caption;
  return rows;
}

template <const ConversionWindowParts& Parts>
struct ConversionFrame {
  static_assert(EveryConversionRowHasItsEntry(Parts.id, Parts.controls),
                "a conversion row names no catalogue entry of its window, or has a caption");
  static_assert(EveryEntryHasItsRow(Parts.id, Parts.controls),
                "a catalogue entry of this window has no conversion row, or more than one");

  static constexpr auto Controls = WithCaptions<Parts.controls.size()>(Parts.id, Parts.controls);

  // clang-format off
  static constexpr MenuItemRow FileItems[] = {
    {"SubMenuNewItem",   "New",   SetText(""), Parts.newChecked},
    {"SubMenuCloseItem", "Close", CloseAndEnd},
  };
  static constexpr MenuItemRow HelpItems[] = {
    {Parts.helpItem,     "Help",  Show(FormId::Form4)},
    {Parts.aboutItem,    "About", Show(FormId::Form3)},
  };
  static constexpr MenuLayout Menus[] = {
    {"MenuFileItem", "File", FileItems},
    {"MenuHelpItem", "Help", HelpItems},
  };

  static constexpr WindowLayout Layout{
      .id = Parts.id, .name = Parts.name, .caption = "Pondrel",
      .left = 2040, .top = 1695, .width = Parts.width, .height = 7035,
      .controlFont = CurlzMt12, .controls = Controls, .menus = Menus};
  // clang-format on
};

}  // namespace pondrel
