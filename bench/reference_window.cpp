/*
 * Builds a plain main window from fixed tables of captions and pixel rectangles. The layout picks
 * a plan, and the constructor turns its entries into child widgets of one central area, then adds
 * the picture and the menus, which are the same for both layouts. No signal is connected here; a
 * caller that wants handlers finds the buttons and the box among the window's children.
 */
#include "reference_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <span>

// A static library's resources must be registered by hand; the macro declares
// a function and so stands outside any namespace.
static void RegisterReferenceResources() { Q_INIT_RESOURCE(reference); }

namespace pondrel::bench {
namespace {

// Captions keep their runs of blanks, so code that looks for a button by its text has to simplify
// it first: "   length    conversions" becomes "length conversions".
struct Button {
  const char* caption;
  int left, top, width, height;  // pixels
};

// The windows' buttons, in pixels at 96 dots per inch.
// clang-format off
constexpr Button MassButtons[] = {
  {"oz to lbs",                  8,  96,  89, 41}, {"lbs to oz",          8, 136,  89, 41},
  {"capacity conversions",       8, 416, 105, 41}, {"Clear",            176, 312, 105, 41},
  {"E&xit",                    368, 400, 105, 41}, {"kg to lbs",        360,  96,  89, 41},
  {"lbs to kg",                360, 136,  89, 41}, {"oz to g",            8, 224,  89, 41},
  {"g to oz",                    8, 184,  89, 41}, {"ton to metric ton", 192, 144,  89, 41},
  {"metric ton to ton",        192, 184,  89, 41}, {"ton to lbs",       360, 224,  89, 41},
  {"lbs to ton",               360, 184,  89, 41}, {"   length    conversions", 8, 368, 105, 41},
};

constexpr Button LengthButtons[] = {
  {"rd to yd",              296,  96,  89, 41}, {"rd to ft",              296, 184,  89, 41},
  {"ft to rd",              296, 224,  89, 41}, {"rd to m",               296, 272,  89, 41},
  {"m to rd",               296, 312,  89, 41}, {"mi to rd",              392,  96,  81, 41},
  {"rd to mi",              392, 136,  81, 41}, {"mi to yd",              392, 184,  81, 41},
  {"yd to mi",              392, 224,  81, 41}, {"in to mi",              392, 312,  81, 41},
  {"mi to in",              392, 272,  81, 41}, {"E&xit",                 368, 400, 105, 41},
  {"ft to cm",              200,  96,  89, 41}, {"cm to ft",              200, 136,  89, 41},
  {"cm to in",              200, 184,  89, 41}, {"in to cm",              200, 224,  89, 41},
  {"cm to yd",              200, 272,  89, 41}, {"yd to cm",              200, 312,  89, 41},
  {"mi to ft",              104,  96,  89, 41}, {"ft to mi",              104, 136,  89, 41},
  {"mi to km",              104, 184,  89, 41}, {"km to mi",              104, 224,  89, 41},
  {"yd to m",               104, 272,  89, 41}, {"m to yd",               104, 312,  89, 41},
  {"in to ft",                8,  96,  89, 41}, {"ft to in",                8, 136,  89, 41},
  {"yd to ft",                8, 184,  89, 41}, {"ft to yd",                8, 224,  89, 41},
  {"in to yd",                8, 272,  89, 41}, {"yd to in",                8, 312,  89, 41},
  {"yd to rd",              296, 136,  89, 41}, {"mass conversions",        8, 368, 105, 41},
  {"capacity conversions",    8, 416, 105, 41},
};
// clang-format on

struct Label {
  const char* text;  // nullptr: none
  QRect place;
};

// The span only views one of the constant tables above, which last as long as the program. Height
// is not here because both layouts share it.
struct WindowPlan {
  std::span<const Button> buttons;
  Label title;
  Label second;
  QRect box;
  int width;
};

// Each plan is built on the first call and kept, so the returned reference stays valid.
const WindowPlan& PlanOf(ReferenceLayout layout) {
  // The empty second label has a null text, which the constructor skips, so the mass window gets
  // one label and the length window two.
  static const WindowPlan mass{MassButtons,
                               {"                    Mass conversions", {96, 0, 313, 33}},
                               {},
                               {96, 32, 313, 51},
                               479};
  static const WindowPlan length{LengthButtons,
                                 {"                  Length Conversions", {96, 0, 313, 33}},
                                 {"       Clear", {160, 440, 145, 33}},
                                 {96, 32, 313, 57},
                                 478};
  return layout == ReferenceLayout::Mass ? mass : length;
}

}  // namespace

ReferenceWindow::ReferenceWindow(ReferenceLayout layout) {
  // The static's initializer runs once per process, at the first window, and must come before the
  // picture is loaded from the resource path below.
  [[maybe_unused]] static const bool registered = (RegisterReferenceResources(), true);
  const WindowPlan& plan = PlanOf(layout);
  setWindowTitle(QStringLiteral("Reference"));
  auto* area = new QWidget(this);
  setCentralWidget(area);
  // The area has no layout manager, so the places set here stay as given. Parents own the widgets
  // and delete them with the window. Children keep the order of creation, so a search for the
  // first push button finds the table's first entry.
  for (const Button& button : plan.buttons)
    (new QPushButton(QString::fromLatin1(button.caption), area))
        ->setGeometry(button.left, button.top, button.width, button.height);
  (new QLineEdit(area))->setGeometry(plan.box);
  for (const Label& label : {plan.title, plan.second})
    if (label.text) (new QLabel(QString::fromLatin1(label.text), area))->setGeometry(label.place);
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
  // The tables' places count from the top of the central area, which lies below the menu bar, so
  // the bar's height is added. With a bar of 22 pixels the window is 491 high and the area keeps
  // 469, enough for the lowest button, which ends at 416 + 41 = 457.
  resize(plan.width, 469 + menuBar()->sizeHint().height());
}

}  // namespace pondrel::bench
