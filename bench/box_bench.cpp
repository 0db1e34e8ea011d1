// What a long text in the mass window's box costs, through the real widgets:
// the text pasted by Ctrl+V, then the time to handle a key (a digit typed and
// taken back) and a click in the box, each with its repaint; the CPU used
// over five idle seconds with the focus in the box and the event loop
// running; the time from a click on "oz to lbs" to the result painted; and
// resident memory before the paste, after the idle seconds and at its peak.
// One size per process, so that the peak is the size's own; bench/box-bench
// runs the sizes and sets each figure against the 10-character text's.
// Run: build/release/bench/box_bench CHARACTERS

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "form_window.h"
#include "shell.h"
#include "text_box.h"

namespace pondrel::bench {
namespace {

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double ResidentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) * 1024 / 1e6;  // kibibytes
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Action>
double Microseconds(Action action) {
  QElapsedTimer timer;
  timer.start();
  action();
  Settle();
  return double(timer.nsecsElapsed()) / 1e3;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// "0." and then digits, as the long pastes were.
QString Digits(qsizetype count) {
  QString text = QStringLiteral("0.") + QStringLiteral("1234567890").repeated(count / 10 + 1);
  text.truncate(count);
  return text;
}

void Paste(TextBox* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  Settle();
}

double IdleCpuPercent(int milliseconds) {
  const double before = CpuSeconds();
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
  return (CpuSeconds() - before) / (milliseconds / 1e3) * 100;
}

}  // namespace
}  // namespace pondrel::bench

int main(int argc, char** argv) {
  using namespace pondrel;
  using namespace pondrel::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qsizetype characters = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
  const int rounds = characters <= 10'000'000 ? 21 : 5;
  Shell shell;
  shell.ShowForm(FormId::Form1);
  FormWindow* window = shell.Window(FormId::Form1);
  if (!window || !QTest::qWaitForWindowExposed(window)) return 1;
  TextBox* box = window->findChild<TextBox*>(QStringLiteral("Text1"));
  auto* convert = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
  box->setFocus();
  Settle();
  const double before = ResidentMegabytes();

  Paste(box, Digits(characters));
  if (box->text().size() != characters) return 2;
  std::vector<double> keys, clicks, conversions;
  for (int i = 0; i < rounds; ++i) {
    keys.push_back(Microseconds([&] { QTest::keyClick(box, Qt::Key_5); }));
    keys.push_back(Microseconds([&] { QTest::keyClick(box, Qt::Key_Backspace); }));
  }
  const QPoint places[] = {{30, box->height() / 2}, {box->width() - 30, box->height() / 2}};
  for (int i = 0; i < rounds; ++i)
    clicks.push_back(Microseconds([&] { QTest::mouseClick(box, Qt::LeftButton, {}, places[i % 2]); }));
  QTest::keyClick(box, Qt::Key_End);
  const double idle = IdleCpuPercent(5000);
  const double steady = ResidentMegabytes();
  for (int i = 0; i < std::min(rounds, 5); ++i) {
    if (i > 0) Paste(box, Digits(characters));
    conversions.push_back(Microseconds([&] { QTest::mouseClick(convert, Qt::LeftButton); }));
    if (box->text().size() > 30) return 3;
  }
  std::printf("%lld %.1f %.1f %.2f %.1f %.1f %.1f %.1f\n", static_cast<long long>(characters), Median(keys),
              Median(clicks), idle, Median(conversions) / 1e3, before, steady, PeakMegabytes());
  return 0;
}
