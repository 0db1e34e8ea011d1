// The box out of memory: every way the text changes or leaves the box, each
// in a child process under a memory limit (memory_limit_child.cpp), must fail
// as a whole, say so once, keep the text, its selection, its history and the
// clipboard, and end the process normally. A text set whole is taken without
// a copy, so it is done even then.

#include <QProcess>
#include <QTest>

#include "memory_limit_case.h"

namespace pondrel {

using namespace test;

class BoxMemoryLimitTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldFailAsAWholeOutOfMemory_data();
  void shouldFailAsAWholeOutOfMemory();
};

void BoxMemoryLimitTest::shouldFailAsAWholeOutOfMemory_data() {
  QTest::addColumn<QString>("operation");
  QTest::addColumn<bool>("underASanCap");
  QTest::addColumn<int>("refusals");
  // A cap on one allocation stands for the limit beside AddressSanitizer; it
  // fails a paste or a drop, whose text is larger than either part, and an
  // edit that grows the text past its room, but not a copy of part of the
  // text, which is never larger than the text itself.
  const auto row = [](const char* operation, bool underASanCap, int refusals) {
    QTest::newRow(operation) << QString::fromLatin1(operation) << underASanCap << refusals;
  };
  row("paste", true, 1);
  row("drop", true, 1);
  row("copy", false, 1);
  row("cut", false, 1);
  // Typed or composed at the start, the text needs room at its front.
  row("type", true, 1);
  row("compose", true, 1);
  row("insert", true, 1);
  row("accessible insert", true, 1);
  row("accessible replace", true, 1);
  // An undo or a redo copies the part it takes out of the text.
  row("undo", false, 1);
  row("redo", false, 1);
  row("set text", true, 0);
  row("accessible set text", true, 0);
}

void BoxMemoryLimitTest::shouldFailAsAWholeOutOfMemory() {
  QFETCH(QString, operation);
  QFETCH(bool, underASanCap);
  QFETCH(int, refusals);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef __SANITIZE_ADDRESS__
  if (!underASanCap)
    QSKIP("AddressSanitizer's cap on one allocation cannot fail what copies only part of the text");
  // Above the 64 MB that a 40 MB text takes once grown by its step, below
  // the 80 MB of the two texts together.
  const qsizetype megabytes = LimitedSize * qsizetype(sizeof(QChar)) * 9 / 5 >> 20;
  const QString cap =
      QStringLiteral("allocator_may_return_null=1:max_allocation_size_mb=%1").arg(megabytes);
  const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     options.isEmpty() ? cap : options + u':' + cap);
#else
  Q_UNUSED(underASanCap);
#endif
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QStringLiteral(PONDREL_MEMORY_LIMIT_CHILD), {operation});
  QVERIFY(child.waitForFinished(120000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(),
           Kept(refusals, true, true, true, true));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxMemoryLimitTest)
#include "box_memory_limit_test.moc"
