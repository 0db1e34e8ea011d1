/*
 * Describes the length window as constant data, which ConversionFrame turns into a layout. Thirty
 * conversion buttons fill five columns of six, all working on the one box, Text1. Tab order
 * follows the tab numbers, not the places on screen: from Command19 at top 1440 it goes to
 * Command21 at 2760, while Command20, between them at 2040, has number 32. Clear is a label lying
 * wholly inside the logo's rectangle, so the two have different clicks in one area: the label
 * empties the box, the logo opens the About window.
 */
#include "tables/conversion_frame.h"
#include "windows/window_tables.h"

namespace pondrel {
namespace {
using enum ControlKind;
using enum FormId;

// The Clear control is a blue label drawn over the logo.
constexpr Look ClearLook{.font = {"Curlz MT", 14.25}, .text = Blue, .background = std::nullopt};

// The leading blanks, 18 of them, push the title towards the middle.
constexpr std::string_view Title = "                  Length Conversions";

// clang-format off
constexpr ControlRow Controls[] = {
  // name       kind     caption                 left   top  wide  high    tab  click
  {"Text1",     TextBox, "",                     1440,  480, 4695,  855,     0, {}, ThemeBoxLook},
  {"Command19", Button,  EntryCaption,           4440, 1440, 1335,  615,     1, Convert},
  {"Command21", Button,  EntryCaption,           4440, 2760, 1335,  615,     2, Convert},
  {"Command22", Button,  EntryCaption,           4440, 3360, 1335,  615,     3, Convert},
  {"Command23", Button,  EntryCaption,           4440, 4080, 1335,  615,     4, Convert},
  {"Command24", Button,  EntryCaption,           4440, 4680, 1335,  615,     5, Convert},
  {"Command25", Button,  EntryCaption,           5880, 1440, 1215,  615,     6, Convert},
  {"Command26", Button,  EntryCaption,           5880, 2040, 1215,  615,     7, Convert},
  {"Command27", Button,  EntryCaption,           5880, 2760, 1215,  615,     8, Convert},
  {"Command28", Button,  EntryCaption,           5880, 3360, 1215,  615,     9, Convert},
  {"Command29", Button,  EntryCaption,           5880, 4680, 1215,  615,    10, Convert},
  {"Command30", Button,  EntryCaption,           5880, 4080, 1215,  615,    11, Convert},
  {"Command31", Button,  "E&xit",                5520, 6000, 1575,  615,    12, CloseAndEnd},
  {"Label1",    Label,   Title,                  1440,    0, 4695,  495,    13},
  {"Command1",  Button,  EntryCaption,           3000, 1440, 1335,  615,    14, Convert},
  {"Command2",  Button,  EntryCaption,           3000, 2040, 1335,  615,    15, Convert},
  {"Command3",  Button,  EntryCaption,           3000, 2760, 1335,  615,    16, Convert},
  {"Command4",  Button,  EntryCaption,           3000, 3360, 1335,  615,    17, Convert},
  {"Command5",  Button,  EntryCaption,           3000, 4080, 1335,  615,    18, Convert},
  {"Command6",  Button,  EntryCaption,           3000, 4680, 1335,  615,    19, Convert},
  {"Command7",  Button,  EntryCaption,           1560, 1440, 1335,  615,    20, Convert},
  {"Command8",  Button,  EntryCaption,           1560, 2040, 1335,  615,    21, Convert},
  {"Command9",  Button,  EntryCaption,           1560, 2760, 1335,  615,    22, Convert},
  {"Command10", Button,  EntryCaption,           1560, 3360, 1335,  615,    23, Convert},
  {"Command11", Button,  EntryCaption,           1560, 4080, 1335,  615,    24, Convert},
  {"Command12", Button,  EntryCaption,           1560, 4680, 1335,  615,    25, Convert},
  {"Command13", Button,  EntryCaption,            120, 1440, 1335,  615,    26, Convert},
  {"Command14", Button,  EntryCaption,            120, 2040, 1335,  615,    27, Convert},
  {"Command15", Button,  EntryCaption,            120, 2760, 1335,  615,    28, Convert},
  {"Command16", Button,  EntryCaption,            120, 3360, 1335,  615,    29, Convert},
  {"Command17", Button,  EntryCaption,            120, 4080, 1335,  615,    30, Convert},
  {"Command18", Button,  EntryCaption,            120, 4680, 1335,  615,    31, Convert},
  {"Command20", Button,  EntryCaption,           4440, 2040, 1335,  615,    32, Convert},
  {"Command33", Button,  "mass conversions",      120, 5520, 1575,  615,    33, Switch(Form1)},
  {"Command34", Button,  "capacity conversions",  120, 6240, 1575,  615,    34, Switch(Form2)},
  {"Label2",    Label,   "       Clear",         2400, 6600, 2175,  495,    35, SetText(""), ClearLook},
  {"Image1",    Picture, "",                     2040, 5280, 3090, 1845, NoTab, Show(Form3)},
};

// The width is 15 less than in the mass and capacity windows, and it limits the last column: at
// left 5880, a button of the usual 1335 would end at 7215, past 7170, while 1215 ends at 7095. The
// About item is named "SubMenuItem" here, unlike in the other two windows, so code that looks for
// it by name cannot use one name for all three.
constexpr ConversionWindowParts Length{
    .id = Form5, .name = "Form5", .width = 7170, .controls = Controls,
    .helpItem = "SubMenuHelpItem", .aboutItem = "SubMenuItem", .newChecked = false};
// clang-format on

}  // namespace

// As a constexpr object this needs a constant initializer, so everything it draws on, from the
// rows of Controls to Length, must be known at compile time. A caption or size found only at run
// time would not build.
constexpr WindowLayout LengthWindow = ConversionFrame<Length>::Layout;

}  // namespace pondrel
