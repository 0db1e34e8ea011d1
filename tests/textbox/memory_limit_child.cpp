// A box that meets a memory limit in the middle of an operation named on its
// command line (memory_limit_case.h), then prints what it kept and ends
// normally, as the program goes on. Without the sanitizers the limit is
// RLIMIT_AS a little above what the process uses; beside AddressSanitizer,
// whose shadow memory no RLIMIT_AS admits, the test sets its allocator's cap
// on a single allocation instead.

#include <sys/resource.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <functional>
#include <span>

#include "memory_limit_case.h"
#include "text_box.h"
#include "text_box_accessible.h"

namespace pondrel::test {
namespace {

// Less than any text of the case takes, more than a box's other work needs.
constexpr rlim_t Headroom = rlim_t{24} << 20;

// AddressSanitizer reserves more address space than any limit could leave,
// so under it the limit is its own allocator's cap instead.
#ifndef __SANITIZE_ADDRESS__
rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * rlim_t(sysconf(_SC_PAGESIZE));
}
#endif

class MemoryLimit {
 public:
  MemoryLimit() {
#ifndef __SANITIZE_ADDRESS__
    getrlimit(RLIMIT_AS, &before_);
    const rlimit tight{AddressSpaceInUse() + Headroom, before_.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
#endif
  }
  ~MemoryLimit() {
#ifndef __SANITIZE_ADDRESS__
    setrlimit(RLIMIT_AS, &before_);
#endif
  }

 private:
  rlimit before_{};
};

void Drop(TextBox* box, const QMimeData* mime) {
  const QPoint at = box->cursorRect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, {});
  QApplication::sendEvent(box, &drop);
}

void Type(TextBox* box, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

void Commit(TextBox* box, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
}

QAccessibleEditableTextInterface* Editable(TextBox* box) {
  return QAccessible::queryAccessibleInterface(box)->editableTextInterface();
}

// The box in a case: it holds SetText() with the step after it, the cursor
// at the end. What comes in is made before the limit, as it comes from
// another program or the user.
struct Arrivals {
  QString text = Incoming();
  QMimeData dropped;
};
using Action = std::function<void(TextBox*, const Arrivals&)>;

// The undo after the operation takes the box back to where the case started.
bool UndoesToTheStart(TextBox* box) {
  box->undo();
  return box->text() == SetText() && !box->isUndoAvailable();
}

struct Case {
  const char* name;
  std::function<void(TextBox*)> prepare;  // before the limit
  Action run;                             // under it
  // Whether the operation takes the text in whole, which it can without
  // copying it, and forgets the history; else it is refused and keeps all.
  bool replaces = false;
  std::function<bool(TextBox*)> history = UndoesToTheStart;
};

void AtTheStart(TextBox* box) { box->setCursorPosition(0); }
void SelectAllButTheFirst(TextBox* box) { box->setSelection(1, int(box->text().size()) - 1); }

const Case Cases[] = {
    {"paste", nullptr, [](TextBox* box, const Arrivals&) { box->paste(); }},
    {"copy", SelectAllButTheFirst, [](TextBox* box, const Arrivals&) { box->copy(); }},
    {"cut", SelectAllButTheFirst, [](TextBox* box, const Arrivals&) { box->cut(); }},
    {"drop", nullptr, [](TextBox* box, const Arrivals& in) { Drop(box, &in.dropped); }},
    // One character at the start makes room at the text's front, a copy of it all.
    {"type", AtTheStart, [](TextBox* box, const Arrivals&) { Type(box, QStringLiteral("x")); }},
    {"compose", AtTheStart,
     [](TextBox* box, const Arrivals&) { Commit(box, QStringLiteral("x")); }},
    {"insert", nullptr, [](TextBox* box, const Arrivals& in) { box->insert(in.text); }},
    {"accessible insert", nullptr,
     [](TextBox* box, const Arrivals& in) { Editable(box)->insertText(0, in.text); }},
    {"accessible replace", nullptr,
     [](TextBox* box, const Arrivals& in) { Editable(box)->replaceText(0, 1, in.text); }},
    {"set text", nullptr, [](TextBox* box, const Arrivals& in) { box->setText(in.text); }, true,
     [](TextBox* box) { return !box->isUndoAvailable(); }},
    {"accessible set text", nullptr,
     [](TextBox* box, const Arrivals& in) {
       QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, in.text);
     },
     true, [](TextBox* box) { return !box->isUndoAvailable(); }},
    // Taking back the incoming text copies it out of the line into the history.
    {"undo", [](TextBox* box) { box->insert(Incoming()); },
     [](TextBox* box, const Arrivals&) { box->undo(); }},
    // Making the removal again copies what it removes into the history.
    {"redo",
     [](TextBox* box) {
       SelectAllButTheFirst(box);
       QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
       QCoreApplication::sendEvent(box, &del);
       box->undo();
     },
     [](TextBox* box, const Arrivals&) { box->redo(); }, false,
     [](TextBox* box) {
       box->redo();
       const bool redone = box->text() == SetText().left(1);
       box->undo();
       return redone && UndoesToTheStart(box);
     }},
};

int Run(const QString& operation) {
  const std::span<const Case> cases = Cases;
  const auto found = std::ranges::find_if(
      cases, [&](const Case& c) { return operation == QLatin1String(c.name); });
  if (found == cases.end()) {
    std::fprintf(stderr, "no case %s\n", qPrintable(operation));
    return 2;
  }
  const Case& c = *found;
  InstallTextBoxAccessibility();
  QWidget window;
  window.resize(240, 60);
  auto* box = new TextBox(&window);
  box->setGeometry(10, 10, 120, box->sizeHint().height());
  window.show();
  qsizetype refusals = 0;
  QObject::connect(box, &TextBox::refused, box, [&refusals] { ++refusals; });
  box->setText(SetText());
  box->insert(Step());
  if (c.prepare) c.prepare(box);
  const QString before = c.replaces ? Incoming() : box->text();
  const int anchor = c.replaces ? -1 : box->selectionStart();
  const int cursor = c.replaces ? int(before.size()) : box->cursorPosition();
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString onClipboard = box->hasSelectedText() ? EarlierClipboard() : Incoming();
  clipboard->setText(onClipboard);
  Arrivals arrivals;
  arrivals.dropped.setText(arrivals.text);
  {
    const MemoryLimit limit;
    c.run(box, arrivals);
  }
  const bool text = box->text() == before;
  const bool selection = box->selectionStart() == anchor && box->cursorPosition() == cursor;
  const bool keptClipboard = clipboard->text() == onClipboard;
  const bool history = c.history(box);
  std::puts(qPrintable(Kept(refusals, text, selection, keptClipboard, history)));
  return 0;
}

}  // namespace
}  // namespace pondrel::test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return pondrel::test::Run(app.arguments().value(1));
}
