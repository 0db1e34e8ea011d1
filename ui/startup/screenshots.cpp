// Opens windows through the shell and saves what each shows as formN.png in
// the folder named on the command line. Meant for the offscreen platform.
//
//   pondrel_screenshots FOLDER [--dark] [--points N] [--family FACE] [--forms form1,form3]
//
// --dark draws them under a dark theme, --points and --family set the default
// font as a desktop would, --forms names the windows (all of them by default).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "shell/shell.h"
#include "shell/windows.h"
#include "startup/dark_palette.h"
#include "startup/startup.h"
#include "windows/form_window.h"

namespace {

// The default font and palette that the options ask for, set before the
// process's shared state is, as a desktop sets them before the program starts.
void SetLook(const QCommandLineParser& options) {
  QFont font = QApplication::font();
  if (options.isSet("family")) font.setFamily(options.value("family"));
  if (options.isSet("points")) font.setPointSizeF(options.value("points").toDouble());
  QApplication::setFont(font);
  if (options.isSet("dark")) QApplication::setPalette(pondrel::DarkPalette());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.addPositionalArgument("folder", "where the PNG files go");
  options.addOptions({{"dark", "a dark theme"},
                      {"points", "the default font's size", "N"},
                      {"family", "the default font's face", "FACE"},
                      {"forms", "the windows, as form1,form3", "LIST"}});
  options.process(app);
  const QDir folder(options.positionalArguments().value(0, QStringLiteral(".")));
  const QStringList forms = options.value("forms").split(',', Qt::SkipEmptyParts);
  SetLook(options);
  pondrel::InstallProcessState();
  pondrel::Shell shell(pondrel::Logo());
  for (const pondrel::WindowEntry& entry : pondrel::Windows) {
    const QString name = pondrel::ToQString(entry.layout->name).toLower();
    if (!forms.isEmpty() && !forms.contains(name)) continue;
    shell.ShowForm(entry.id);
    QCoreApplication::processEvents();
    if (!shell.Window(entry.id)->grab().save(folder.filePath(name + QStringLiteral(".png"))))
      return 1;
    shell.UnloadForm(entry.id);
  }
  return 0;
}
