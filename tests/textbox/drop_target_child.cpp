// The second program of the drag-out test: a box in a window at the place
// its command line names, on the same X server as the test. It prints one
// line for each thing the test waits for:
//   ready X Y          shown, X Y the box's centre on the screen
//   enter accepted     a drag came over the box and the box took it (or "refused")
//   pressed            a mouse button went down on the box
//   text N uniform     the box's text changed to N characters, all '7' (or "mixed")
//   read N uniform     what it read of the clipboard or the X11 selection, on
//                      the line "read clipboard" or "read selection" on its input
// and the line "report" on its input prints the box's text again.

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>

#include "text_box.h"

namespace pondrel::test {
namespace {

void Say(const QString& line) {
  std::puts(qPrintable(line));
  std::fflush(stdout);
}

QString Described(const QString& text) {
  const bool uniform = text == QString(text.size(), u'7');
  return QStringLiteral("%1 %2").arg(text.size()).arg(uniform ? "uniform" : "mixed");
}

class ToldBox : public TextBox {
 protected:
  void mousePressEvent(QMouseEvent* event) override {
    TextBox::mousePressEvent(event);
    Say(QStringLiteral("pressed"));
  }
  void dragEnterEvent(QDragEnterEvent* event) override {
    TextBox::dragEnterEvent(event);
    Say(event->isAccepted() ? QStringLiteral("enter accepted") : QStringLiteral("enter refused"));
  }
};

void Answer(const QString& command, const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (command == u"report") Say(QStringLiteral("text ") + Described(text));
  if (command == u"read clipboard")
    Say(QStringLiteral("read ") + Described(clipboard->text(QClipboard::Clipboard)));
  if (command == u"read selection")
    Say(QStringLiteral("read ") + Described(clipboard->text(QClipboard::Selection)));
}

int Run(QPoint at) {
  QWidget window;
  window.setGeometry(QRect(at, QSize(300, 60)));
  auto* box = new ToldBox;
  box->setParent(&window);
  box->setGeometry(10, 10, 280, box->sizeHint().height());
  QObject::connect(box, &TextBox::textChanged, box,
                   [](const QString& text) { Say(QStringLiteral("text ") + Described(text)); });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, box, [box, &pending] {
    char chunk[256];
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) return QApplication::quit();
    pending.append(chunk, got);
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
      Answer(QString::fromLatin1(pending.left(end)), box->text());
  });
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  const QPoint centre = box->mapToGlobal(box->rect().center());
  Say(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()));
  return QApplication::exec();
}

}  // namespace
}  // namespace pondrel::test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  return pondrel::test::Run({arguments.value(1).toInt(), arguments.value(2).toInt()});
}
