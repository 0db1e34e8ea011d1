#include "windows/window_tables.h"

namespace pondrel {
namespace {
using enum ControlKind;
using enum FormId;

constexpr std::string_view HelpText =
    "To use this program, type the number that you wish to be converted in the text box. "
    "Then You click on the button that has your desired conversion.When you want to clear the "
    "text box click the clear button, or you could pull down the file menu and select new.When "
    "you want to exit click on the exit button or you can pull down the file menu and select "
    "exit.Enjoy!";

constexpr Look HelpTextLook{.font = {"Curlz MT", 20.25}, .wordWrap = true};

// clang-format off
constexpr ControlRow Controls[] = {
  // name    kind    caption   left   top  wide  high tab click
  {"Label1", Label,  HelpText,  120,  120, 6495, 5535, 0, CloseAndEnd, HelpTextLook},
  {"ExitE",  Button, "Exit",   2760, 5640, 3735,  975, 1, CloseThis},
};

// Close does what the Exit button does: it closes the Help window alone.
constexpr MenuItemRow FileItems[] = {{"Close", "Close", CloseThis}};
constexpr MenuItemRow HelpItems[] = {{"About", "About", Show(Form3)}};
constexpr MenuLayout Menus[] = {
  {"File", "File", FileItems},
  {"Help", "Help", HelpItems},
};

}  // namespace

constexpr WindowLayout HelpWindow{
    .id = FormId::Form4, .name = "Form4", .caption = "Form4",
    .left = 2160, .top = 1665, .width = 7170, .height = 7050,
    .controlFont = {}, .controls = Controls, .menus = Menus};
// clang-format on

}  // namespace pondrel
