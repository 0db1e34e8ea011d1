#include "shell/shell.h"

#include "shell/windows.h"
#include "windows/form_window.h"

namespace pondrel {
namespace {

QString CaptionOf(FormId window) { return ToQString(WindowOf(window).layout->caption); }

}  // namespace

Shell::Shell(const QIcon& logo, QObject* parent) : QObject(parent), parts_{logo, CaptionOf} {}

Shell::~Shell() { CloseAll(); }

void Shell::Start() { ShowForm(FormId::Form1); }

void Shell::ShowForm(FormId id) {
  QPointer<FormWindow>& slot = Slot(id);
  if (!slot) {
    FormWindow* window = WindowOf(id).create(*this, *WindowOf(id).layout);
    // The slot empties the moment the window closes, by any means, so that a
    // ShowForm right after builds the window anew.
    connect(window, &FormWindow::closing, this, [this, id, window] {
      if (Slot(id) == window) Slot(id) = nullptr;
    });
    slot = window;
  }
  slot->Present();
}

void Shell::UnloadForm(FormId id) {
  if (FormWindow* window = Slot(id)) window->close();
}

void Shell::EndProgram() {
  CloseAll();
  emit programEnded();
}

FormWindow* Shell::Window(FormId id) const { return windows_[IndexOf(id)]; }

void Shell::CloseAll() {
  for (FormWindow* window : windows_)
    if (window) window->close();
}

QPointer<FormWindow>& Shell::Slot(FormId id) { return windows_[IndexOf(id)]; }

}  // namespace pondrel
