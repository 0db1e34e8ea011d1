/*
 * Opens the shell's first window and runs Qt's event loop until quit.
 */
#include <QApplication>

#include "shell.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pondrel::Shell shell;
  QObject::connect(&shell, &pondrel::Shell::ProgramEnded, &app, &QCoreApplication::quit);
  shell.Start();
  return app.exec();
}
