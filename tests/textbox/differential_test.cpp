// The box held to a QLineEdit: the same scripts played on both, and what
// each tells compared after every step (differential_settings.h says how
// strict, how many random scripts and from which start).

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <map>

#include "comparator.h"
#include "differential_settings.h"
#include "known_exceptions.h"
#include "named_cases.h"
#include "script_generator.h"
#include "shrinker.h"
#include "text_box_accessible.h"

Q_DECLARE_METATYPE(pondrel::test::NamedCase)

namespace pondrel::test {

class DifferentialTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void shouldBehaveAsALineEdit_data();
  void shouldBehaveAsALineEdit();
  void shouldBehaveAsALineEditAtAMegabyte_data();
  void shouldBehaveAsALineEditAtAMegabyte() { shouldBehaveAsALineEdit(); }
  void shouldAgreeOnRandomScripts();

 private:
  std::unique_ptr<Comparator> plain_;
  std::unique_ptr<Comparator> geometric_;
};

namespace {

void AddRows(const std::vector<NamedCase>& cases) {
  QTest::addColumn<NamedCase>("named");
  for (const NamedCase& named : cases) QTest::newRow(named.name) << named;
}

bool ShowAndActivate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace

void DifferentialTest::initTestCase() {
  InstallTextBoxAccessibility();
  plain_ = std::make_unique<Comparator>();
  geometric_ = std::make_unique<Comparator>(true);
  QVERIFY(ShowAndActivate(plain_->Window()));
  QVERIFY(ShowAndActivate(geometric_->Window()));
  geometric_->Window()->hide();
  QVERIFY(ShowAndActivate(plain_->Window()));
}

void DifferentialTest::shouldBehaveAsALineEdit_data() { AddRows(NamedCases()); }
void DifferentialTest::shouldBehaveAsALineEditAtAMegabyte_data() { AddRows(MegabyteCases()); }

void DifferentialTest::shouldBehaveAsALineEdit() {
  QFETCH(NamedCase, named);
  const bool x11 = QGuiApplication::clipboard()->supportsSelection();
  if (named.needsX11 && !x11) QSKIP("only on X11");
  Comparator* comparator = named.geometry ? geometric_.get() : plain_.get();
  if (named.geometry) {
    plain_->Window()->hide();
    QVERIFY(ShowAndActivate(geometric_->Window()));
  }
  const Comparator::Outcome outcome = comparator->Run(named.script);
  if (named.geometry) {
    geometric_->Window()->hide();
    QVERIFY(ShowAndActivate(plain_->Window()));
  }
  const QString excused = outcome.excused ? QString::fromLatin1(outcome.excused->name) : QString();
  QCOMPARE(excused, named.excusedBy);
  const QString report = outcome.fault ? outcome.fault->Report(named.script) : QString();
  const QString differs = named.Differs(x11);
  if (!differs.isEmpty() && !Settings::Strict()) QEXPECT_FAIL("", qPrintable(differs), Continue);
  QVERIFY2(!outcome.fault, qPrintable(report));
}

// Differences grouped by the step and the fields: each group's count and
// its first script, shrunk.
void DifferentialTest::shouldAgreeOnRandomScripts() {
  const Settings settings = Settings::FromEnvironment();
  qInfo("%d random scripts from start %llu", settings.scripts,
        static_cast<unsigned long long>(settings.start));
  ScriptGenerator generator(settings.start);
  struct Group {
    int count = 0;
    std::uint64_t index = 0;
    Script script;
    Difference difference;
  };
  std::map<QString, Group> groups;
  std::map<QString, int> excusedBy;
  for (int i = 0; i < settings.scripts; ++i) {
    const Script script = generator.Make(std::uint64_t(i));
    // A script that crashes a widget is the last one written.
    if (settings.trace) qInfo("script #%d\n%s", i, qPrintable(Describe(script)));
    const Comparator::Outcome outcome = plain_->Run(script);
    if (outcome.excused) ++excusedBy[QString::fromLatin1(outcome.excused->name)];
    if (!outcome.fault) continue;
    Group& group = groups[outcome.fault->Signature(script)];
    if (group.count++ == 0) group = {1, std::uint64_t(i), script, *outcome.fault};
  }
  QStringList summary;
  for (auto& [signature, group] : groups) {
    const auto same = [&, &signature = signature](const Script& candidate) {
      const Comparator::Outcome outcome = plain_->Run(candidate);
      return outcome.fault && outcome.fault->Signature(candidate) == signature;
    };
    const Script shrunk = settings.shrink ? Shrink(group.script, same) : group.script;
    const Comparator::Outcome again = plain_->Run(shrunk);
    summary << QStringLiteral("%1 (%2 scripts, first #%3):\n%4\n%5")
                   .arg(signature)
                   .arg(group.count)
                   .arg(group.index)
                   .arg(Describe(shrunk),
                        again.fault ? again.fault->Report(shrunk) : QStringLiteral("(gone)"));
  }
  int excused = 0;
  for (const auto& [name, count] : excusedBy) excused += count;
  qInfo("%d scripts excused by a named exception; %d kinds of difference", excused,
        int(groups.size()));
  for (const auto& [name, count] : excusedBy)
    qInfo("excused by \"%s\": %d scripts", qPrintable(name), count);
  for (const QString& line : summary) qInfo("%s\n", qPrintable(line));
  if (Settings::Strict()) QVERIFY2(groups.empty(), "the box differs from a line edit (see above)");
  QVERIFY2(excused < settings.scripts,
           "every script ended in an exception: the exceptions cover too much");
}

}  // namespace pondrel::test

QTEST_MAIN(pondrel::test::DifferentialTest)
#include "differential_test.moc"
