// The cost of one window switch and of one conversion click through the real
// widgets, offscreen, against two baselines timed in the same run:
//   BuildReferenceWindow: a plain main window with the mass window's controls
//                         (reference_window.h) built, shown, painted and deleted;
//   BuildReferenceLengthWindow: the same with the length window's controls, the
//                         window that a switch from mass builds;
//   SetText: QLineEdit::setText of a short number, the least a click can do;
// and, to tell the toolkit's share of a click from the program's, the same
// click on a plain button of the reference window (ClickReferenceButton).
// A megabyte dropped onto the box (DropMegabyte) is held to the same
// megabyte pasted by Ctrl+V (PasteMegabyte): both insert the text once.
// Run: build/release/bench/ui_bench  (ratios are printed after the table)

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "ratio_reporter.h"
#include "reference_window.h"
#include "shell/shell.h"
#include "startup/startup.h"
#include "text_box.h"
#include "windows/form_window.h"

namespace pondrel::bench {
namespace {

// What the event loop would do next: paint what changed, delete what closed.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QAbstractButton* Button(FormWindow* window, const char* name) {
  return window ? window->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
}

// One switch from mass to length by its button: the length window is built,
// shown and painted, the mass window closed and deleted. The way back is not timed.
void Switch(benchmark::State& state) {
  Shell shell(Logo());
  shell.Start();
  Settle();
  for (auto _ : state) {
    QTest::mouseClick(Button(shell.Window(FormId::Form1), "Command3"), Qt::LeftButton);
    Settle();
    state.PauseTiming();
    const bool switched = shell.Window(FormId::Form5) && !shell.Window(FormId::Form1);
    if (switched)
      QTest::mouseClick(Button(shell.Window(FormId::Form5), "Command33"), Qt::LeftButton);
    Settle();
    state.ResumeTiming();
    if (!switched || !shell.Window(FormId::Form1)) {
      state.SkipWithError("the switch did not happen");
      break;
    }
  }
}

// "mi to km" and "km to mi" in turn on the length window, so the box holds 1
// and 1.609 in turn.
void ConversionClick(benchmark::State& state) {
  Shell shell(Logo());
  shell.ShowForm(FormId::Form5);
  FormWindow* window = shell.Window(FormId::Form5);
  auto* box = window->findChild<TextBox*>(QStringLiteral("Text1"));
  QAbstractButton* buttons[] = {Button(window, "Command9"), Button(window, "Command10")};
  box->setText(QStringLiteral("1"));
  Settle();
  int next = 0;
  for (auto _ : state) {
    QTest::mouseClick(buttons[next], Qt::LeftButton);
    next = 1 - next;
  }
  if (box->text() != (next ? QLatin1String("1.609") : QLatin1String("1")))
    state.SkipWithError("the clicks did not convert");
  Settle();
}

void BuildReferenceWindow(benchmark::State& state, ReferenceLayout layout) {
  for (auto _ : state) {
    ReferenceWindow window(layout);
    window.show();
    Settle();
  }
}

// The same click on a plain button of the reference window, which has no handler.
void ClickReferenceButton(benchmark::State& state) {
  ReferenceWindow window;
  window.show();
  Settle();
  auto* button = window.findChild<QPushButton*>();
  for (auto _ : state) QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void SetText(benchmark::State& state) {
  QLineEdit box;
  box.show();
  Settle();
  const QString texts[] = {QStringLiteral("1"), QStringLiteral("1.609")};
  int next = 0;
  for (auto _ : state) {
    box.setText(texts[next]);
    next = 1 - next;
  }
  Settle();
}

const QString& Megabyte() {
  static const QString text = QStringLiteral("1234567890").repeated(1 << 17).left(1 << 20);
  return text;
}

// Each round puts the megabyte into "12 345" at the same place and takes it out again, untimed.
template <typename Insert>
void InsertMegabyte(benchmark::State& state, Insert insert) {
  Shell shell(Logo());
  shell.ShowForm(FormId::Form1);
  auto* box = shell.Window(FormId::Form1)->findChild<TextBox*>(QStringLiteral("Text1"));
  box->setFocus();
  box->setText(QStringLiteral("12 345"));
  Settle();
  for (auto _ : state) {
    insert(box);
    Settle();
    state.PauseTiming();
    const bool inserted = box->text().size() == Megabyte().size() + 6;
    box->undo();
    Settle();
    state.ResumeTiming();
    if (!inserted) {
      state.SkipWithError("the megabyte did not go in");
      break;
    }
  }
}

void DropMegabyte(benchmark::State& state) {
  QMimeData mime;
  mime.setText(Megabyte());
  InsertMegabyte(state, [&mime](TextBox* box) {
    // The application takes a drop only where a drag entered.
    const QPoint at = box->characterRect(3).topLeft();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
  });
}

void PasteMegabyte(benchmark::State& state) {
  QGuiApplication::clipboard()->setText(Megabyte());
  InsertMegabyte(state, [](TextBox* box) {
    box->setCursorPosition(3);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  });
  QGuiApplication::clipboard()->clear();
}

BENCHMARK(Switch)->Unit(benchmark::kMicrosecond);
BENCHMARK(ConversionClick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildReferenceWindow, , ReferenceLayout::Mass)
    ->Name("BuildReferenceWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildReferenceWindow, , ReferenceLayout::Length)
    ->Name("BuildReferenceLengthWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ClickReferenceButton)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetText)->Unit(benchmark::kMicrosecond);
BENCHMARK(DropMegabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(PasteMegabyte)->Unit(benchmark::kMicrosecond);

// Figures without goals here: the switch also deletes a window, and what a
// click may cost is set by nothing. bench/startup holds the switch to its goal
// on a real X server. A drop, inserting once as a paste does, has one.
std::vector<Ratio> Ratios() {
  // clang-format off
  return {
      {"Switch", "BuildReferenceWindow", 1},          {"Switch", "BuildReferenceLengthWindow", 1},
      {"Switch", "SetText", 1},
      {"ConversionClick", "BuildReferenceWindow", 1}, {"ConversionClick", "SetText", 1},
      {"ConversionClick", "ClickReferenceButton", 1},
      {"DropMegabyte", "PasteMegabyte", 1, 2},
  };
  // clang-format on
}

// The offscreen platform warns at every window raised; nothing else is dropped.
QtMessageHandler defaultHandler = nullptr;

void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
    return;
  defaultHandler(type, context, text);
}

}  // namespace
}  // namespace pondrel::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  pondrel::bench::defaultHandler = qInstallMessageHandler(pondrel::bench::DropPlatformWarnings);
  QApplication app(argc, argv);
  pondrel::InstallProcessState();  // as the program's start-up does
  return pondrel::bench::RunWithRatios(argc, argv, pondrel::bench::Ratios());
}
