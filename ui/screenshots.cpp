// Opens each window through the shell and saves what it shows as formN.png in
// the folder named on the command line. Meant for the offscreen platform.

#include <QApplication>
#include <QDir>
#include <utility>

#include "fonts.h"
#include "form_window.h"
#include "shell.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  pondrel::InstallFontSubstitutions();
  pondrel::Shell shell;
  using enum pondrel::FormId;
  for (const auto& [id, file] : {std::pair{Form1, "form1.png"}, {Form2, "form2.png"},
                                 {Form3, "form3.png"}, {Form4, "form4.png"},
                                 {Form5, "form5.png"}}) {
    shell.ShowForm(id);
    QCoreApplication::processEvents();
    if (!shell.Window(id)->grab().save(folder.filePath(QString::fromLatin1(file)))) return 1;
    shell.UnloadForm(id);
  }
  return 0;
}
