/*
 * Describes the mass window as constant data, from which ConversionFrame gives the WindowLayout
 * that a FormWindow is built from. When a row is clicked, Convert writes the result, if there is
 * one, over the box's text, Switch opens another window before unloading this one, and Show leaves
 * this one open. Clear writes one blank, so the box is not empty afterwards. Rows stand in tab
 * order, the picture last and outside it.
 */
#include "tables/conversion_frame.h"
#include "windows/window_tables.h"

namespace pondrel {
namespace {
using enum ControlKind;
using enum FormId;

// The leading blanks, 20 of them, push the title towards the middle.
constexpr std::string_view Title = "                    Mass conversions";

// clang-format off
constexpr ControlRow Controls[] = {
  // name       kind     caption                     left   top  wide  high    tab  click
  {"Text1",     TextBox, "",                         1440,  480, 4695,  765,     0, {}, BoxLook},
  {"Command1",  Button,  EntryCaption,                120, 1440, 1335,  615,     1, Convert},
  {"Command2",  Button,  EntryCaption,                120, 2040, 1335,  615,     2, Convert},
  {"Command7",  Button,  "capacity conversions",      120, 6240, 1575,  615,     3, Switch(Form2)},
  {"Command8",  Button,  "Clear",                    2640, 4680, 1575,  615,     4, SetText(" ")},
  {"Command9",  Button,  "E&xit",                    5520, 6000, 1575,  615,     5, CloseAndEnd},
  {"Command11", Button,  EntryCaption,               5400, 1440, 1335,  615,     6, Convert},
  {"Command10", Button,  EntryCaption,               5400, 2040, 1335,  615,     7, Convert},
  {"Command5",  Button,  EntryCaption,                120, 3360, 1335,  615,     8, Convert},
  {"Command6",  Button,  EntryCaption,                120, 2760, 1335,  615,     9, Convert},
  {"Command12", Button,  EntryCaption,               2880, 2160, 1335,  615,    10, Convert},
  {"Command13", Button,  EntryCaption,               2880, 2760, 1335,  615,    11, Convert},
  {"Command14", Button,  EntryCaption,               5400, 3360, 1335,  615,    12, Convert},
  {"Command15", Button,  EntryCaption,               5400, 2760, 1335,  615,    13, Convert},
  {"Label1",    Label,   Title,                      1440,    0, 4695,  495,    14},
  {"Command3",  Button,  "   length    conversions",  120, 5520, 1575,  615,    15, Switch(Form5)},
  {"Image2",    Picture, "",                         2040, 5280, 3090, 1845, NoTab, Show(Form3)},
};

// The controls reach furthest right at Command9, 5520 + 1575 = 7095, which the width of 7185 must
// cover. Of the three conversion windows, this one alone sets newChecked.
constexpr ConversionWindowParts Mass{
    .id = Form1, .name = "Form1", .width = 7185, .controls = Controls,
    .helpItem = "SubMenuHelpItem", .aboutItem = "SubMenuAboutItem", .newChecked = true};
// clang-format on

}  // namespace

// A constexpr object is local to its file unless an earlier declaration makes it extern.
constexpr WindowLayout MassWindow = ConversionFrame<Mass>::Layout;

}  // namespace pondrel
