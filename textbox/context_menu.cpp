/*
 * Builds a line edit's context menu from a local table: the line and the clipboard are read once,
 * each row becomes an action or a separator, and a triggered action calls back into the line. The
 * enabled states are a snapshot, so a menu kept open doesn't follow later changes.
 */
#include "context_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

#include "line_control.h"

namespace pondrel {
namespace {

struct Entry {
  const char* name;
  const char* caption;
  QKeySequence::StandardKey key;
  bool enabled;
  void (*run)(LineControl& line);
};

void Add(QMenu* menu, const Entry& entry, LineControl& line) {
  // A null name marks a separator row; its other fields are not read.
  if (!entry.name) {
    menu->addSeparator();
    return;
  }
  // A line edit's own captions in its own context, and the shortcut's names
  // through QKeySequence, so that Qt's catalogue translates both ("Strg+Z").
  const QString shortcut = QKeySequence(entry.key).toString(QKeySequence::NativeText);
  const QString caption = QCoreApplication::translate("QLineEdit", entry.caption);
  // The tab puts the shortcut in the menu's own column. It is text only: no key is bound to the
  // action here.
  QAction* action = menu->addAction(caption + (shortcut.isEmpty() ? QString() : u'\t' + shortcut));
  action->setObjectName(QLatin1String(entry.name));
  action->setEnabled(entry.enabled);
  // `run` is copied because the table is gone once MakeContextMenu returns. `line` is captured by
  // reference, and as the connection's context it ends the connection when destroyed.
  QObject::connect(action, &QAction::triggered, &line, [&line, run = entry.run] { run(line); });
}

}  // namespace

QMenu* MakeContextMenu(QWidget* parent, LineControl& line) {
  using L = LineControl;
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const bool canPaste = clipboard && clipboard->hasText();
  const bool selected = line.HasSelection();
  // A selection of 0..8 in 8 characters leaves nothing more to select; 0..7 still does.
  const bool allSelected = selected && line.SelectionTo() - line.SelectionFrom() == line.Length();
  const bool canSelectAll = !line.Text().isEmpty() && !allSelected;
  // clang-format off
  const Entry entries[] = {
    {"edit-undo",   "&Undo",      QKeySequence::Undo,       line.CanUndo(), [](L& l) { l.Undo(); }},
    {"edit-redo",   "&Redo",      QKeySequence::Redo,       line.CanRedo(), [](L& l) { l.Redo(); }},
    {nullptr,       nullptr,      QKeySequence::UnknownKey, false,          nullptr},
    {"edit-cut",    "Cu&t",       QKeySequence::Cut,        selected,       [](L& l) { l.Cut(); }},
    {"edit-copy",   "&Copy",      QKeySequence::Copy,       selected,       [](L& l) { l.Copy(); }},
    {"edit-paste",  "&Paste",     QKeySequence::Paste,      canPaste,       [](L& l) { l.Paste(); }},
    {"edit-delete", "Delete",     QKeySequence::UnknownKey, selected,       [](L& l) { l.Delete(); }},
    {nullptr,       nullptr,      QKeySequence::UnknownKey, false,          nullptr},
    {"select-all",  "Select All", QKeySequence::SelectAll,  canSelectAll,   [](L& l) { l.SelectAll(); }},
  };
  // clang-format on
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  for (const Entry& entry : entries) Add(menu, entry, line);
  return menu;
}

}  // namespace pondrel
