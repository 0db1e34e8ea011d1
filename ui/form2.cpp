/*
 * Builds its window in the same way as form1.cpp, from constant tables gathered into one
 * WindowLayout that goes to FormWindow. Control names count only within their window: Command7 is
 * a Convert button here but switches windows in Form1. Tab numbers follow the row order from 0 to
 * 17, with Text1 at 3 where Form1 has it at 0, so a row put in between means renumbering those
 * after it.
 */
#include "form2.h"

#include "conversion_look.h"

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
  {"Command1",  Button,  "",                    120, 1440, 1335,  615,     4, Convert},
  {"Command2",  Button,  "",                    120, 2040, 1335,  615,     5, Convert},
  {"Command3",  Button,  "",                    120, 2760, 1335,  615,     6, Convert},
  {"Command5",  Button,  "",                    120, 3360, 1335,  615,     7, Convert},
  {"Command6",  Button,  "",                   2880, 1440, 1335,  615,     8, Convert},
  {"Command7",  Button,  "",                   2880, 2040, 1335,  615,     9, Convert},
  {"Command10", Button,  "",                   5400, 1440, 1335,  615,    10, Convert},
  {"Command11", Button,  "",                   5400, 2760, 1335,  615,    11, Convert},
  {"Command12", Button,  "",                   5400, 3360, 1335,  615,    12, Convert},
  {"Command13", Button,  "",                   2880, 3360, 1335,  615,    13, Convert},
  {"Command14", Button,  "",                   2880, 2760, 1335,  615,    14, Convert},
  {"Command15", Button,  "",                   5400, 2040, 1335,  615,    15, Convert},
  {"Command16", Button,  "length conversions",  120, 5520, 1575,  615,    16, Switch(Form5)},
  {"Label1",    Label,   Title,                1920,    0, 3375,  495,    17},
  {"Image2",    Picture, "",                   2040, 5280, 3090, 1845, NoTab, Show(Form3)},
};

// Neither row gives a fourth value, so New takes the default where Form1's New sets true; the two
// tables cannot simply be shared.
constexpr MenuItemRow FileItems[] = {
  {"SubMenuNewItem",   "New",   SetText("")},
  {"SubMenuCloseItem", "Close", CloseAndEnd},
};
// The first name is spelled SubMenuHelpITem here and SubMenuHelpItem in Form1, so a case-sensitive
// comparison with one does not match the other.
constexpr MenuItemRow HelpItems[] = {
  {"SubMenuHelpITem",  "Help",  Show(Form4)},
  {"SubMenuAboutItem", "About", Show(Form3)},
};
// Menus and the item tables bear the same names as in form1.cpp; the unnamed namespace keeps each
// set local to its own source file.
constexpr MenuLayout Menus[] = {
  {"MenuFileItem", "File", FileItems},
  {"MenuHelpItem", "Help", HelpItems},
};
// clang-format on

constexpr WindowLayout CapacityWindow{
    .id = Form2, .name = "Form2", .caption = "Pondrel",
    .left = ConversionWindowLeft, .top = ConversionWindowTop,
    .width = 7185, .height = ConversionWindowHeight,
    .controlFont = CurlzMt12, .controls = Controls, .menus = Menus};

}  // namespace

// CapacityWindow is initialised at compile time and has static storage, so it is ready before any
// window is built and outlives them all.
Form2::Form2(Shell& shell) : FormWindow(shell, CapacityWindow) {}

// Static, so a caller can read the layout without a Shell or a window.
const WindowLayout& Form2::Layout() { return CapacityWindow; }

}  // namespace pondrel
