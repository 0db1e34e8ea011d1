// Opens each window through the shell and saves what it shows as formN.png in
// the folder named on the command line. Meant for the offscreen platform.

#include <QApplication>
#include <QDir>

#include "form_window.h"
#include "shell.h"
#include "startup.h"
#include "windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  pondrel::InstallProcessState();
  pondrel::Shell shell;
  for (const pondrel::WindowEntry& entry : pondrel::Windows) {
    const QString file = pondrel::ToQString(entry.layout->name).toLower() + QStringLiteral(".png");
    shell.ShowForm(entry.id);
    QCoreApplication::processEvents();
    if (!shell.Window(entry.id)->grab().save(folder.filePath(file))) return 1;
    shell.UnloadForm(entry.id);
  }
  return 0;
}
