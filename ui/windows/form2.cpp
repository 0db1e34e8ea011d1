/*
 * Describes the capacity window as constant data: a control table and a few window settings, which
 * ConversionFrame turns into a layout. Twelve conversion buttons fill three columns of four, and
 * each click that gives a result replaces the text in Text1. Clear writes an empty text, which can
 * be undone like a conversion. Tab order starts at the button for the mass window, and the box
 * comes fourth.
 */
#include "tables/conversion_frame.h"
#include "windows/window_tables.h"

namespace pondrel {
namespace {
using enum ControlKind;
using enum FormId;

// The leading blanks, 9 of them, push the title towards the middle.
constexpr std::string_view Title = "         Capacity conversions";

// clang-format off
constexpr ControlRow Controls[] = {
  // name       kind     caption               left   top  wide  high    tab  click
  {"Command4",  Button,  "mass conversions",    120, 6240, 1575,  615,     0, Switch(Form1)},
  {"Command8",  Button,  "Clear",              2640, 4680, 1575,  615,     1, SetText("")},
  {"Command9",  Button,  "E&xit",              5520, 6000, 1575,  615,     2, CloseAndEnd},
  {"Text1",     TextBox, "",                   1440,  480, 4695,  735,     3, {}, BoxLook},
  {"Command1",  Button,  EntryCaption,          120, 1440, 1335,  615,     4, Convert},
  {"Command2",  Button,  EntryCaption,          120, 2040, 1335,  615,     5, Convert},
  {"Command3",  Button,  EntryCaption,          120, 2760, 1335,  615,     6, Convert},
  {"Command5",  Button,  EntryCaption,          120, 3360, 1335,  615,     7, Convert},
  {"Command6",  Button,  EntryCaption,         2880, 1440, 1335,  615,     8, Convert},
  {"Command7",  Button,  EntryCaption,         2880, 2040, 1335,  615,     9, Convert},
  {"Command10", Button,  EntryCaption,         5400, 1440, 1335,  615,    10, Convert},
  {"Command11", Button,  EntryCaption,         5400, 2760, 1335,  615,    11, Convert},
  {"Command12", Button,  EntryCaption,         5400, 3360, 1335,  615,    12, Convert},
  {"Command13", Button,  EntryCaption,         2880, 3360, 1335,  615,    13, Convert},
  {"Command14", Button,  EntryCaption,         2880, 2760, 1335,  615,    14, Convert},
  {"Command15", Button,  EntryCaption,         5400, 2040, 1335,  615,    15, Convert},
  {"Command16", Button,  "length conversions",  120, 5520, 1575,  615,    16, Switch(Form5)},
  {"Label1",    Label,   Title,                1920,    0, 3375,  495,    17},
  {"Image2",    Picture, "",                   2040, 5280, 3090, 1845, NoTab, Show(Form3)},
};

// The id must stay Form2, the target that the mass and length windows name in their Switch clicks.
// The help item's name ends in "ITem" here, so menu item names belong to each window and are not
// shared.
constexpr ConversionWindowParts Capacity{
    .id = Form2, .name = "Form2", .width = 7185, .controls = Controls,
    .helpItem = "SubMenuHelpITem", .aboutItem = "SubMenuAboutItem", .newChecked = false};
// clang-format on

}  // namespace

// Stands outside the unnamed namespace, which lets Title and Controls reuse the names found in the
// other windows' files without a clash.
constexpr WindowLayout CapacityWindow = ConversionFrame<Capacity>::Layout;

}  // namespace pondrel
