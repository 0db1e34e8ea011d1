// A box that meets a memory limit in the middle of a paste, a copy, a cut or
// a drop named on its command line, then prints what it kept (see
// memory_limit_case.h) and ends normally, as the program goes on. Without
// the sanitizers the limit is RLIMIT_AS a little above what the process
// uses; beside AddressSanitizer, whose shadow memory no RLIMIT_AS admits,
// the test sets its allocator's cap on a single allocation instead.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <cstdio>
#include <fstream>

#include "memory_limit_case.h"
#include "text_box.h"

namespace pondrel::test {
namespace {

// Less than any text of the case takes, more than a box's other work needs.
constexpr rlim_t Headroom = rlim_t{24} << 20;

rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * rlim_t(sysconf(_SC_PAGESIZE));
}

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

int Run(const QString& operation) {
  QWidget window;
  window.resize(240, 60);
  auto* box = new TextBox(&window);
  box->setGeometry(10, 10, 120, box->sizeHint().height());
  window.show();
  qsizetype refusals = 0;
  QObject::connect(box, &TextBox::refused, box, [&refusals] { ++refusals; });
  box->setText(SetText());
  box->insert(Step());
  const QString before = box->text();
  const bool copying = operation == u"copy" || operation == u"cut";
  if (copying) box->setSelection(1, int(before.size()) - 1);
  const int anchor = box->selectionStart();
  const int cursor = box->cursorPosition();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(copying ? EarlierClipboard() : Incoming());
  QMimeData dropped;
  dropped.setText(Incoming());
  {
    const MemoryLimit limit;
    if (operation == u"paste") box->paste();
    if (copying) operation == u"copy" ? box->copy() : box->cut();
    if (operation == u"drop") Drop(box, &dropped);
  }
  const bool text = box->text() == before;
  const bool selection = box->selectionStart() == anchor && box->cursorPosition() == cursor;
  const bool keptClipboard = clipboard->text() == (copying ? EarlierClipboard() : Incoming());
  box->undo();
  const bool history = box->text() == SetText() && !box->isUndoAvailable();
  std::puts(qPrintable(Kept(refusals, text, selection, keptClipboard, history)));
  return 0;
}

}  // namespace
}  // namespace pondrel::test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return pondrel::test::Run(app.arguments().value(1));
}
