// What a long text in the mass window's box costs, through the real widgets.
// The text is pasted by Ctrl+V; then come the CPU used over five idle seconds
// with the focus in the box and the event loop running, and resident memory
// before the paste, after the idle seconds and at its peak. Then, by turns
// with a 10-character text in the same box, so that both meet the same load:
// the time to handle a key (a digit typed and taken back, at the end and at
// the start) and a click in the box, each with its repaint, and the time from
// a click on "oz to lbs" to the result painted. One size per process, so that
// the peak is the size's own; bench/box-bench runs the sizes and the displays.
// Last comes a user's chain on a fresh paste: the first key after it, and the
// memory the process holds after paste, key, conversion, undo and redo.
// Run: build/release/bench/box_bench CHARACTERS
// Prints: characters, then long and short medians of key at the end, key at
// the start and click (us), idle CPU (%), long and short conversion (ms),
// RSS before, steady and peak (MB), the median first key after a paste (us), and
// the memory held before the chain and after each of its five steps (MB).
// Run: build/release/bench/box_bench rounds ROUNDS CHARACTERS
// Prints, every ten rounds of paste, convert, undo, redo, Clear and undo, the
// round, the memory held and what the history budget and the text allow (MB).

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "edit_history.h"
#include "shell/shell.h"
#include "text_box.h"
#include "windows/form_window.h"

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

// Resident memory once the allocator has given back the pages it holds free:
// what the process's live data takes, not what its heap once reached.
double LiveMegabytes() {
  malloc_trim(0);
  return ResidentMegabytes();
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

// "0." and then digits: a long number, the worst case for reading a paste.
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

struct Costs {
  std::vector<double> keyAtEnd, keyAtStart, click, conversion;
};

// The timed events of one round on what the box holds, its cursor at the end.
void TimeRound(TextBox* box, QAbstractButton* convert, Costs& costs, int round) {
  const auto key = [box](Qt::Key which) {
    return Microseconds([=] { QTest::keyClick(box, which); });
  };
  costs.keyAtEnd.push_back(key(Qt::Key_5));
  costs.keyAtEnd.push_back(key(Qt::Key_Backspace));
  QTest::keyClick(box, Qt::Key_Home);
  costs.keyAtStart.push_back(key(Qt::Key_5));
  costs.keyAtStart.push_back(key(Qt::Key_Delete));
  QTest::keyClick(box, Qt::Key_End);
  const QPoint place(round % 2 ? 30 : box->width() - 30, box->height() / 2);
  costs.click.push_back(Microseconds([&] { QTest::mouseClick(box, Qt::LeftButton, {}, place); }));
  const QString text = box->text();
  costs.conversion.push_back(Microseconds([&] { QTest::mouseClick(convert, Qt::LeftButton); }));
  // The text comes back as the box's alone, so that typing never copies it.
  box->setText(text);
}

void Press(TextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(box, key, modifiers);
  Settle();
}

struct Chain {
  double firstKey = 0;   // us
  double before = 0;     // MB, with the box empty
  double after[5] = {};  // MB, after paste, key, conversion, undo, redo
};

// The first key is timed with the clipboard still holding the pasted text,
// as after a real paste, on five fresh pastes for a median; the last is
// undone and made again once the clipboard is cleared, so that the memory
// after each step is the box's own, not the clipboard's.
Chain RunChain(TextBox* box, QAbstractButton* convert, qsizetype characters) {
  Chain chain;
  box->setText(QString());
  chain.before = LiveMegabytes();
  std::vector<double> firstKeys;
  for (int paste = 0; paste < 5; ++paste) {
    box->setText(QString());
    Paste(box, Digits(characters));
    firstKeys.push_back(Microseconds([box] { QTest::keyClick(box, Qt::Key_5); }));
  }
  chain.firstKey = Median(firstKeys);
  Press(box, Qt::Key_Z, Qt::ControlModifier);
  QGuiApplication::clipboard()->clear();
  Settle();
  chain.after[0] = LiveMegabytes();
  Press(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  chain.after[1] = LiveMegabytes();
  QTest::mouseClick(convert, Qt::LeftButton);
  Settle();
  chain.after[2] = LiveMegabytes();
  Press(box, Qt::Key_Z, Qt::ControlModifier);
  chain.after[3] = LiveMegabytes();
  Press(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  chain.after[4] = LiveMegabytes();
  return chain;
}

// Each round leaves a long text in the history; the budget must bound them.
void RunRounds(TextBox* box, QAbstractButton* convert, QAbstractButton* clear, int rounds,
               qsizetype characters) {
  box->setText(QString());
  const double before = LiveMegabytes();
  const double allowed = double(EditHistory::DefaultBudget + characters) * sizeof(QChar) / 1e6;
  std::printf("round held-MB allowed-MB\n%5d %9.1f %10.1f\n", 0, before, before + allowed);
  for (int round = 1; round <= rounds; ++round) {
    Paste(box, Digits(characters));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(convert, Qt::LeftButton);
    Press(box, Qt::Key_Z, Qt::ControlModifier);
    Press(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(clear, Qt::LeftButton);
    Press(box, Qt::Key_Z, Qt::ControlModifier);
    if (round % 10 == 0)
      std::printf("%5d %9.1f %10.1f\n", round, LiveMegabytes(), before + allowed);
  }
}

// Gives the box a text no one else holds, and takes it back the same way.
void Lend(TextBox* box, QString& text) {
  box->setText(text);
  text = QString();
}

QString TakeBack(TextBox* box) {
  QString text = box->text();
  box->setText(QString());
  return text;
}

}  // namespace
}  // namespace pondrel::bench

int main(int argc, char** argv) {
  using namespace pondrel;
  using namespace pondrel::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qsizetype characters = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
  // Without the process's shared state, as the box alone is timed: the
  // window's picture has no logo.
  const QIcon noLogo;
  Shell shell(noLogo);
  shell.ShowForm(FormId::Form1);
  FormWindow* window = shell.Window(FormId::Form1);
  if (!window || !QTest::qWaitForWindowExposed(window)) return 1;
  TextBox* box = window->findChild<TextBox*>(QStringLiteral("Text1"));
  auto* convert = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
  box->setFocus();
  Settle();
  if (argc > 3 && QByteArray(argv[1]) == "rounds") {
    auto* clear = window->findChild<QAbstractButton*>(QStringLiteral("Command8"));
    RunRounds(box, convert, clear, QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toLongLong());
    return 0;
  }
  const double before = ResidentMegabytes();
  Paste(box, Digits(characters));
  QGuiApplication::clipboard()->clear();
  if (box->text().size() != characters) return 2;
  const double idle = IdleCpuPercent(5000);
  const double steady = ResidentMegabytes();

  QString texts[] = {TakeBack(box), Digits(10)};
  Costs costs[2];
  const int rounds = characters <= 10'000'000 ? 15 : 5;
  // One untimed round first, so that first-time set-up counts for neither.
  for (int round = -1; round < rounds; ++round) {
    for (int which = 0; which < 2; ++which) {
      Lend(box, texts[which]);
      Costs scratch;
      TimeRound(box, convert, round < 0 ? scratch : costs[which], round);
      texts[which] = TakeBack(box);
    }
  }
  const double peak = PeakMegabytes();
  texts[0] = QString();
  const Chain chain = RunChain(box, convert, characters);
  std::printf(
      "%lld %.1f %.1f %.1f %.1f %.1f %.1f %.2f %.2f %.2f %.3f %.3f %.3f %.1f %.3f %.3f %.3f %.3f "
      "%.3f %.3f\n",
      static_cast<long long>(characters), Median(costs[0].keyAtEnd), Median(costs[1].keyAtEnd),
      Median(costs[0].keyAtStart), Median(costs[1].keyAtStart), Median(costs[0].click),
      Median(costs[1].click), idle, Median(costs[0].conversion) / 1e3,
      Median(costs[1].conversion) / 1e3, before, steady, peak, chain.firstKey, chain.before,
      chain.after[0], chain.after[1], chain.after[2], chain.after[3], chain.after[4]);
  return 0;
}
