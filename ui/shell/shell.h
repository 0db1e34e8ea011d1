#pragma once

#include <QObject>
#include <QPointer>
#include <array>

#include "form_id.h"
#include "tables/form_builder.h"
#include "windows/window_host.h"

class QIcon;

namespace pondrel {

class FormWindow;

// The one owner of the open windows: each FormId is either closed or open
// once. Every click that opens or closes a window or ends the program comes
// here. `logo` is the one picture of every window's logo; it must outlive
// the shell.
class Shell : public QObject, public WindowHost {
  Q_OBJECT

 public:
  explicit Shell(const QIcon& logo, QObject* parent = nullptr);
  ~Shell() override;

  // Opens the mass window, the program's first.
  void Start();

  // Opens the window afresh from its description if it is closed; in any case
  // brings it to the front and focuses its first control.
  void ShowForm(FormId id) override;

  // Closes the window and discards everything it holds.
  void UnloadForm(FormId id) override;

  // Closes every open window and asks for the process to end.
  void EndProgram() override;

  // The logo, and each window's caption from its table.
  const BuildParts& Parts() const override { return parts_; }

  // The open window, or nullptr.
  FormWindow* Window(FormId id) const;

 signals:
  // The program is over; the process should end with a success status.
  void programEnded();

 private:
  void CloseAll();
  QPointer<FormWindow>& Slot(FormId id);

  const BuildParts parts_;
  std::array<QPointer<FormWindow>, FormCount> windows_;
};

}  // namespace pondrel
