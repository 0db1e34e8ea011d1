#pragma once

#include <QObject>
#include <QPointer>
#include <array>

#include "form_id.h"

namespace pondrel {

class FormWindow;

// The one owner of the open windows: each FormId is either closed or open
// once. Every click that opens or closes a window or ends the program comes
// here.
class Shell : public QObject {
  Q_OBJECT

 public:
  explicit Shell(QObject* parent = nullptr);
  ~Shell() override;

  // Installs the process's shared state and opens the mass window: the whole
  // start-up of the program.
  void Start();

  // Opens the window afresh from its description if it is closed; in any case
  // brings it to the front and focuses its first control.
  void ShowForm(FormId id);

  // Closes the window and discards everything it holds.
  void UnloadForm(FormId id);

  // Closes every open window and asks for the process to end.
  void EndProgram();

  // The open window, or nullptr.
  FormWindow* Window(FormId id) const;

 signals:
  // The program is over; the process should end with a success status.
  void ProgramEnded();

 private:
  void CloseAll();
  QPointer<FormWindow>& Slot(FormId id);

  std::array<QPointer<FormWindow>, FormCount> windows_;
};

}  // namespace pondrel
