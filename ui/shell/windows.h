#pragma once

// The registry of the windows: for each FormId its table, its kind and its
// class. The shell, the screenshots and the tests take every list and count of
// windows from here. A new window needs its FormId (core/form_id.h), its table
// (a ui/windows/formN.cpp, declared in ui/windows/window_tables.h), its class
// (ui/windows/forms.h) and its row in Windows; the build fails until each is there.

#include <algorithm>
#include <array>

#include "conversion.h"
#include "form_id.h"
#include "tables/layout.h"
#include "windows/forms.h"
#include "windows/window_tables.h"

namespace pondrel {

class WindowHost;

enum class WindowKind {
  Conversion,  // the box and the catalogue's buttons of the window
  Other,
};

struct WindowEntry {
  FormId id;
  const WindowLayout* layout;
  WindowKind kind;
  FormWindow* (*create)(WindowHost& host, const WindowLayout& layout);
};

// The window has no parent: it deletes itself when it closes.
template <typename Form>
FormWindow* Create(WindowHost& host, const WindowLayout& layout) {
  return new Form(host, layout);
}

// clang-format off
inline constexpr std::array<WindowEntry, FormCount> Windows{{
  // id            table            kind                    class
  {FormId::Form1,  &MassWindow,     WindowKind::Conversion, &Create<Form1>},
  {FormId::Form2,  &CapacityWindow, WindowKind::Conversion, &Create<Form2>},
  {FormId::Form3,  &AboutWindow,    WindowKind::Other,      &Create<Form3>},
  {FormId::Form4,  &HelpWindow,     WindowKind::Other,      &Create<Form4>},
  {FormId::Form5,  &LengthWindow,   WindowKind::Conversion, &Create<Form5>},
}};
// clang-format on

static_assert(
    [] {
      for (std::size_t i = 0; i < FormCount; ++i)
        if (Windows[i].id != FormId(i)) return false;  // a row left out reads as Form1
      return true;
    }(),
    "every FormId needs its row in Windows, in FormId order: its table (windows/window_tables.h, "
    "defined in its windows/formN.cpp) and its class (windows/forms.h)");

constexpr const WindowEntry& WindowOf(FormId id) { return Windows[IndexOf(id)]; }

constexpr bool IsConversionWindow(FormId id) { return WindowOf(id).kind == WindowKind::Conversion; }

static_assert(std::ranges::all_of(ConversionTable,
                                  [](const Conversion& c) { return IsConversionWindow(c.window); }),
              "a catalogue entry names a window that is not a conversion window");

}  // namespace pondrel
