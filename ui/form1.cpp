/*
 * Describes a window as constant data: control rows, two menus, and one WindowLayout that gathers
 * them with the position, height and fonts shared through conversion_look.h. A row names its click
 * action as a value, and the constructor hands the finished layout to FormWindow. Other windows
 * are named by FormId, so none of their headers is needed here.
 */
#include "form1.h"

#include "conversion_look.h"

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
  {"Command1",  Button,  "",                          120, 1440, 1335,  615,     1, Convert},
  {"Command2",  Button,  "",                          120, 2040, 1335,  615,     2, Convert},
  {"Command7",  Button,  "capacity conversions",      120, 6240, 1575,  615,     3, Switch(Form2)},
  {"Command8",  Button,  "Clear",                    2640, 4680, 1575,  615,     4, SetText(" ")},
  {"Command9",  Button,  "E&xit",                    5520, 6000, 1575,  615,     5, CloseAndEnd},
  {"Command11", Button,  "",                         5400, 1440, 1335,  615,     6, Convert},
  {"Command10", Button,  "",                         5400, 2040, 1335,  615,     7, Convert},
  {"Command5",  Button,  "",                          120, 3360, 1335,  615,     8, Convert},
  {"Command6",  Button,  "",                          120, 2760, 1335,  615,     9, Convert},
  {"Command12", Button,  "",                         2880, 2160, 1335,  615,    10, Convert},
  {"Command13", Button,  "",                         2880, 2760, 1335,  615,    11, Convert},
  {"Command14", Button,  "",                         5400, 3360, 1335,  615,    12, Convert},
  {"Command15", Button,  "",                         5400, 2760, 1335,  615,    13, Convert},
  {"Label1",    Label,   Title,                      1440,    0, 4695,  495,    14},
  {"Command3",  Button,  "   length    conversions",  120, 5520, 1575,  615,    15, Switch(Form5)},
  {"Image2",    Picture, "",                         2040, 5280, 3090, 1845, NoTab, Show(Form3)},
};

// New alone sets the row's fourth value; Close leaves it at its default and carries the same
// action as the E&xit button.
constexpr MenuItemRow FileItems[] = {
  {"SubMenuNewItem",   "New",   SetText(""), true},
  {"SubMenuCloseItem", "Close", CloseAndEnd},
};
// These rows use Show, while the buttons that lead to another conversions window use Switch. About
// and the picture Image2 both name Show(Form3), so a change of that target has to be made in both
// rows.
constexpr MenuItemRow HelpItems[] = {
  {"SubMenuHelpItem",  "Help",  Show(Form4)},
  {"SubMenuAboutItem", "About", Show(Form3)},
};
// The item tables have to be declared before this one, as its rows refer to them.
constexpr MenuLayout Menus[] = {
  {"MenuFileItem", "File", FileItems},
  {"MenuHelpItem", "Help", HelpItems},
};
// clang-format on

constexpr WindowLayout MassWindow{
    .id = Form1, .name = "Form1", .caption = "Pondrel",
    .left = ConversionWindowLeft, .top = ConversionWindowTop,
    .width = 7185, .height = ConversionWindowHeight,
    .controlFont = CurlzMt12, .controls = Controls, .menus = Menus};

}  // namespace

// A plain Form1 inside the unnamed namespace is the FormId value, which hides the class there;
// before "::" the lookup ignores enumerators and finds the class.
Form1::Form1(Shell& shell) : FormWindow(shell, MassWindow) {}

// The same object that the constructor passes on, to be had without building a window; the
// reference stays valid for the whole run.
const WindowLayout& Form1::Layout() { return MassWindow; }

}  // namespace pondrel
