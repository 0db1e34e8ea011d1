/*
 * Prepares the shared state, then runs the shell's windows.
 */
#include <QApplication>

#include "shell/shell.h"
#include "startup/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pondrel::InstallProcessState();
  // Destroyed before app, so remaining windows close while QApplication still exists.
  pondrel::Shell shell(pondrel::Logo());
  QObject::connect(&shell, &pondrel::Shell::programEnded, &app, &QCoreApplication::quit);
  shell.Start();
  return app.exec();
}
