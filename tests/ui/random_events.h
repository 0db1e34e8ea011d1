#pragma once

// The random user events of the monkey test. Each is planned before it is
// sent: the window it acts on, what it must do there (from window_model.h),
// and a line for the failure report.

#include <QRandomGenerator>
#include <QString>
#include <functional>

#include "window_model.h"

namespace pondrel::test {

struct Plan {
  FormId on = FormId::Form1;
  Expected expected;
  QString what;
  std::function<QString()> send;  // what went wrong while sending, if anything
};

class RandomEvents {
 public:
  explicit RandomEvents(quint32 sequence) : random_(sequence) {}

  // An event for the window, by the mouse or the keyboard.
  Plan Next(FormId id, FormWindow* window);

  // A number from 0 to n - 1.
  int Pick(int n) { return static_cast<int>(random_.bounded(static_cast<quint32>(n))); }

  int longPastes = 0;

 private:
  Plan Any(FormId id, FormWindow* window);
  Plan Click(FormId id, FormWindow* window);
  Plan Menu(FormId id, FormWindow* window, bool throughMenuBar);
  Plan Type(FormId id, FormWindow* window, QStringList keys);
  Plan Paste(FormId id, FormWindow* window);
  static Plan Tab(FormId id, FormWindow* window, bool back);
  static Plan AltX(FormId id, FormWindow* window);
  QStringList RandomKeys();

  QRandomGenerator random_;
};

}  // namespace pondrel::test
