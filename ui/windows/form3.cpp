#include "windows/credits.h"
#include "windows/window_tables.h"

namespace pondrel {
namespace {
using enum ControlKind;
using enum FormId;

constexpr Look MakersLook{.text = Black, .wordWrap = true};
// The logo covers the makers' label below its two lines of text.
constexpr Look LogoLook{.aboveLabels = true};

// clang-format off
constexpr ControlRow Controls[] = {
  // name      kind     caption     left   top  wide  high    tab  click
  {"Label1",   Label,   CreditLine,  240,  120, 3735,  255,     0},
  {"Label2",   Label,   MakersLine,  240,  480, 3855,  855,     1, {}, MakersLook},
  {"Command1", Button,  "Exit",     3360, 1680, 1575,  615,     2, CloseThis},
  {"Image1",   Picture, "",          120,  960, 3090, 1845, NoTab, {}, LogoLook},
};

constexpr MenuItemRow FileItems[] = {{"Close", "Close", CloseThis}};
constexpr MenuLayout Menus[] = {{"File", "File", FileItems}};

}  // namespace

constexpr WindowLayout AboutWindow{
    .id = FormId::Form3, .name = "Form3", .caption = "About Pondrel",
    .left = 3480, .top = 3765, .width = 5130, .height = 2985,
    .controlFont = {}, .controls = Controls, .menus = Menus};
// clang-format on

}  // namespace pondrel
