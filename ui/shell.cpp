#include "shell.h"

#include "desktop_identity.h"
#include "fonts.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"

namespace pondrel {

Shell::Shell(QObject* parent) : QObject(parent) {}

Shell::~Shell() { CloseAll(); }

void Shell::Start() {
  SetDesktopIdentity();
  InstallFontSubstitutions();
  ShowForm(FormId::Form1);
}

void Shell::ShowForm(FormId id) {
  QPointer<FormWindow>& slot = Slot(id);
  if (!slot) {
    FormWindow* window = Create(id);
    // The slot empties the moment the window closes, by any means, so that a
    // ShowForm right after builds the window anew.
    connect(window, &FormWindow::Closing, this, [this, id, window] {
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
  emit ProgramEnded();
}

FormWindow* Shell::Window(FormId id) const { return windows_[static_cast<std::size_t>(id)]; }

// The window has no parent: it deletes itself when it closes.
FormWindow* Shell::Create(FormId id) {
  switch (id) {
    case FormId::Form1: return new Form1(*this);
    case FormId::Form2: return new Form2(*this);
    case FormId::Form3: return new Form3(*this);
    case FormId::Form4: return new Form4(*this);
    case FormId::Form5: return new Form5(*this);
  }
  return nullptr;
}

void Shell::CloseAll() {
  for (FormWindow* window : windows_)
    if (window) window->close();
}

QPointer<FormWindow>& Shell::Slot(FormId id) { return windows_[static_cast<std::size_t>(id)]; }

}  // namespace pondrel
