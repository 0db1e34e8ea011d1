// A monkey at the keyboard and mouse: from a fixed sequence, tens of thousands of
// random user events go to whatever windows are open, and after every one the
// windows are held against a model of what the events must have done. When
// the program ends, it is started again.
// PONDREL_MONKEY_SEQUENCE=N runs another sequence; a failure names the sequence, the
// event and the events before it.

#include <QTest>
#include <deque>
#include <memory>

#include "random_events.h"
#include "ui_test_support.h"
#include "window_model.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

constexpr quint32 DefaultSequence = 20240611;
constexpr int EventCount = 20'000;

class Monkey {
 public:
  // Runs the program on the fixture's shell, which it replaces at each start.
  Monkey(quint32 sequence, std::unique_ptr<Shell>& shell)
      : random_(sequence), sequence_(sequence), shell_(shell) {}

  // Empty when every check held after every event; otherwise what failed.
  QString Run(int events);

  QString Summary() const;
  int Count(Effect effect) const { return effects_[static_cast<std::size_t>(effect)]; }
  int LongPastes() const { return random_.longPastes; }
  int starts = 0;
  int leftWithoutConversionWindow = 0;

 private:
  QString StartProgram();
  Plan Next();
  QString Check();
  QString Failure(const QString& what) const;

  RandomEvents random_;
  quint32 sequence_;
  std::unique_ptr<Shell>& shell_;
  WindowModel model_;
  int ended_ = 0;                // programEnded signals from the current shell
  const Plan* plan_ = nullptr;   // the event being sent
  QPointer<FormWindow> source_;  // the window it acts on
  QString fault_;                // found while the event was being sent
  std::deque<QString> recent_;
  int event_ = 0;
  std::array<int, 7> effects_{};
};

QString Monkey::Run(int events) {
  // A switch must show its target before its source goes.
  const HideWatch watch([this](QWidget* hidden) {
    if (!plan_ || plan_->expected.effect != Effect::Switch || hidden != source_) return;
    const FormWindow* target = shell_->Window(plan_->expected.target);
    if (!target || !target->isVisible())
      fault_ = QStringLiteral("the source window went before its target was shown");
  });
  if (QString fault = StartProgram(); !fault.isEmpty()) return Failure(fault);
  for (event_ = 1; event_ <= events; ++event_) {
    Plan plan = Next();
    recent_.push_back(QStringLiteral("#%1 %2").arg(event_).arg(plan.what));
    if (recent_.size() > 25) recent_.pop_front();
    ++effects_[static_cast<std::size_t>(plan.expected.effect)];

    plan_ = &plan;
    source_ = model_[plan.on]->window;
    if (QString fault = plan.send(); !fault.isEmpty()) fault_ = fault;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    model_.Apply(plan.on, plan.expected);
    if (QString fault = Check(); !fault.isEmpty()) return Failure(fault);
    // No window is left, by EndProgram or by closing the last one: the process
    // would end here (the lifecycle test runs that through the event loop).
    if (!model_.Empty()) continue;
    if (QString fault = StartProgram(); !fault.isEmpty()) return Failure(fault);
  }
  return {};
}

QString Monkey::StartProgram() {
  shell_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shell_ = std::make_unique<Shell>(Logo());
  ended_ = 0;
  QObject::connect(shell_.get(), &Shell::programEnded, shell_.get(), [this] { ++ended_; });
  model_ = {};
  model_.Start();
  ++starts;
  shell_->Start();
  QCoreApplication::processEvents();
  return Check();
}

// An event for one of the open windows, chosen at random.
Plan Monkey::Next() {
  QList<FormId> open;
  for (const FormId form : AllForms)
    if (model_[form]) open.append(form);
  const FormId id = open[random_.Pick(static_cast<int>(open.size()))];
  return random_.Next(id, model_[id]->window);
}

QString Monkey::Check() {
  if (!fault_.isEmpty()) return std::exchange(fault_, QString());
  if (ended_ != model_.Ends())
    return QStringLiteral("the program ended %1 times, expected %2").arg(ended_).arg(model_.Ends());
  for (const FormId id : AllForms) {
    FormWindow* actual = shell_->Window(id);
    std::optional<WindowModel::Window>& expected = model_[id];
    if (!expected) {
      if (actual) return NameOf(id) + " is open but should be closed";
      continue;
    }
    if (!actual) return NameOf(id) + " should be open";
    if (!expected->bound) {
      // A window that opens is built afresh, never an earlier one kept.
      if (actual->property("seenByMonkey").toBool()) return NameOf(id) + " was not built afresh";
      actual->setProperty("seenByMonkey", true);
      expected->window = actual;
      expected->bound = true;
    } else if (expected->window != actual) {
      return NameOf(id) + " was replaced by another window";
    }
    if (!actual->isVisible()) return NameOf(id) + " is open but not shown";
    if (!IsConversionWindow(id)) continue;
    const QString text = Box(actual)->text();
    if (text != expected->text)
      return NameOf(id) + " box holds \"" + text.left(80) + "\", expected \"" +
             expected->text.left(80) + '"';
  }
  // Counted from every window that still exists, whatever the shell believes.
  int conversion = 0, about = 0, help = 0, all = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const auto* window = qobject_cast<FormWindow*>(widget);
    if (!window) continue;
    ++all;
    conversion += IsConversionWindow(window->Id());
    about += window->Id() == Form3;
    help += window->Id() == Form4;
  }
  if (conversion > 1) return QStringLiteral("%1 conversion windows exist").arg(conversion);
  if (about > 1 || help > 1)
    return QStringLiteral("%1 About and %2 Help windows exist").arg(about).arg(help);
  if (all != model_.Count())
    return QStringLiteral("%1 windows exist, %2 are open: a closed window was not deleted")
        .arg(all)
        .arg(model_.Count());
  const auto conversionOpen = [this](FormId id) { return IsConversionWindow(id) && model_[id]; };
  if (std::ranges::none_of(AllForms, conversionOpen) && !model_.Empty())
    ++leftWithoutConversionWindow;
  return {};
}

QString Monkey::Failure(const QString& what) const {
  QString report = QStringLiteral("sequence %1, event %2: %3\nlast events:")
                       .arg(sequence_)
                       .arg(event_)
                       .arg(what);
  for (const QString& line : recent_) report += "\n  " + line.left(160);
  return report;
}

QString Monkey::Summary() const {
  return QStringLiteral(
             "%1 events, %2 starts; %3 conversions, %4 texts set or typed, %5 shown, %6 switches, "
             "%7 closed, %8 ended, %9 with no effect; %10 long pastes; %11 events with only Help "
             "or About left")
      .arg(event_ - 1)
      .arg(starts)
      .arg(Count(Effect::Convert))
      .arg(Count(Effect::SetText))
      .arg(Count(Effect::Show))
      .arg(Count(Effect::Switch))
      .arg(Count(Effect::Close))
      .arg(Count(Effect::End))
      .arg(Count(Effect::Nothing))
      .arg(LongPastes())
      .arg(leftWithoutConversionWindow);
}

}  // namespace

class MonkeyTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldKeepEveryWindowRuleUnderRandomEvents();
};

void MonkeyTest::shouldKeepEveryWindowRuleUnderRandomEvents() {
  bool given = false;
  const uint sequence = qEnvironmentVariable("PONDREL_MONKEY_SEQUENCE").toUInt(&given);
  Monkey monkey(given ? sequence : DefaultSequence, shell_);
  const QString failure = monkey.Run(EventCount);
  qInfo().noquote() << monkey.Summary();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  // A run that never reached a kind of event would prove little about it.
  for (const auto& [effect, name] : {std::pair{Effect::Convert, "conversions"},
                                     {Effect::SetText, "texts"},
                                     {Effect::Show, "shows"},
                                     {Effect::Switch, "switches"},
                                     {Effect::Close, "closes"},
                                     {Effect::End, "ends"}})
    QVERIFY2(monkey.Count(effect) >= 100, name);
  QVERIFY(monkey.LongPastes() >= 5);
  QVERIFY(monkey.leftWithoutConversionWindow >= 10);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::MonkeyTest)
#include "monkey_test.moc"
