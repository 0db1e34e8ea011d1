#include "reference_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

// A static library's resources must be registered by hand; the macro declares
// a function and so stands outside any namespace.
static void RegisterReferenceResources() { Q_INIT_RESOURCE(reference); }

namespace pondrel::bench {
namespace {

struct Button {
  const char* caption;
  int left, top, width, height;  // pixels
};

// The mass window's buttons, in pixels at 96 dots per inch.
// clang-format off
constexpr Button Buttons[] = {
  {"oz to lbs",                  8,  96,  89, 41}, {"lbs to oz",          8, 136,  89, 41},
  {"capacity conversions",       8, 416, 105, 41}, {"Clear",            176, 312, 105, 41},
  {"E&xit",                    368, 400, 105, 41}, {"kg to lbs",        360,  96,  89, 41},
  {"lbs to kg",                360, 136,  89, 41}, {"oz to g",            8, 224,  89, 41},
  {"g to oz",                    8, 184,  89, 41}, {"ton to metric ton", 192, 144,  89, 41},
  {"metric ton to ton",        192, 184,  89, 41}, {"ton to lbs",       360, 224,  89, 41},
  {"lbs to ton",               360, 184,  89, 41}, {"   length    conversions", 8, 368, 105, 41},
};
// clang-format on

}  // namespace

ReferenceWindow::ReferenceWindow() {
  [[maybe_unused]] static const bool registered = (RegisterReferenceResources(), true);
  setWindowTitle(QStringLiteral("Reference"));
  auto* area = new QWidget(this);
  setCentralWidget(area);
  for (const Button& button : Buttons)
    (new QPushButton(QString::fromLatin1(button.caption), area))
        ->setGeometry(button.left, button.top, button.width, button.height);
  (new QLineEdit(area))->setGeometry(96, 32, 313, 51);
  auto* title = new QLabel(QStringLiteral("                    Mass conversions"), area);
  title->setGeometry(96, 0, 313, 33);
  auto* picture = new QLabel(area);
  picture->setPixmap(QPixmap(QStringLiteral(":/reference/logo.png")));
  picture->setGeometry(136, 352, 206, 123);
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->addAction(QStringLiteral("New"));
  file->addAction(QStringLiteral("Close"));
  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("Help"));
  help->addAction(QStringLiteral("About"));
  move(136, 113);
  resize(479, 469 + menuBar()->sizeHint().height());
}

}  // namespace pondrel::bench
