// The process's resident memory over many window switches. Each switch builds
// the target window afresh and deletes the source, so whatever a switch keeps
// by mistake (a window, its widgets, its picture, the text of its box) grows
// with the number of switches, while the memory that Qt, fonts and the heap
// take once is spent in the first hundred.
//
// A test rather than a benchmark: it asks "does memory grow with use?", which
// has a yes-or-no answer, not "how fast?". The bound is loose, a few megabytes
// over 9,900 switches, so that the heap's own ups and downs never fail it,
// while one lost window per switch (tens of kilobytes) fails it a hundredfold.
// Under AddressSanitizer freed memory sits in quarantine and resident memory
// grows by design; there its leak report at exit does this job instead.

#include <unistd.h>

#include <QAbstractButton>
#include <QTest>
#include <fstream>

#include "ui_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define PONDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PONDREL_ADDRESS_SANITIZER 1
#endif
#endif

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

constexpr int WarmUpSwitches = 100;
constexpr int Switches = 10'000;
constexpr long AllowedGrowth = 4L << 20;  // bytes

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

class MemoryTest : public ShellTest {
  Q_OBJECT

 public:
  MemoryTest() : ShellTest(Start::AsTheProgram) {}

 private slots:
  void shouldKeepResidentMemoryFlatOverManySwitches();

 private:
  bool SwitchUntil(int count);

  int switches_ = 0;
};

// Mass to length to capacity to mass again by their buttons, each window
// holding a converted number, shown and painted, then deleted, as in the program.
bool MemoryTest::SwitchUntil(int count) {
  struct Step {
    FormId from;
    const char* convert;
    const char* next;
  };
  static constexpr Step Cycle[] = {{Form1, "Command2", "Command3"},
                                   {Form5, "Command9", "Command34"},
                                   {Form2, "Command1", "Command4"}};
  for (; switches_ < count; ++switches_) {
    const Step& step = Cycle[switches_ % 3];
    QPointer<FormWindow> from = shell_->Window(step.from);
    auto* box = Box(from);
    auto* convert = Child<QAbstractButton>(from, step.convert);
    auto* next = Child<QAbstractButton>(from, step.next);
    if (!box || !convert || !next) return false;
    box->setText(QStringLiteral("1609.344"));
    QTest::mouseClick(convert, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (from) return false;  // the source must be gone, not only hidden
  }
  return true;
}

void MemoryTest::shouldKeepResidentMemoryFlatOverManySwitches() {
#ifdef PONDREL_ADDRESS_SANITIZER
  QSKIP("AddressSanitizer keeps freed memory in quarantine; its leak report covers this build");
#endif
  QVERIFY2(SwitchUntil(WarmUpSwitches), "a switch left its source window or missed its target");
  const long warm = ResidentBytes();
  QVERIFY2(SwitchUntil(Switches), "a switch left its source window or missed its target");
  const long after = ResidentBytes();
  qInfo("resident memory after %d switches: %ld kB; after %d: %ld kB (%+ld kB)", WarmUpSwitches,
        warm >> 10, Switches, after >> 10, (after - warm) >> 10);
  QVERIFY2(after - warm <= AllowedGrowth,
           qPrintable(QStringLiteral("grew by %1 kB").arg((after - warm) >> 10)));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::MemoryTest)
#include "memory_test.moc"
