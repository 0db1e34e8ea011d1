// The box held to a QLineEdit: the same scripts played on both, and what
// each tells compared after every step (differential_settings.h says how
// strict, how many random scripts and from which start).

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <map>

#include "comparator.h"
#include "differential_settings.h"
#include "known_exceptions.h"
#include "masked_faults.h"
#include "named_cases.h"
#include "script_generator.h"
#include "shrinker.h"
#include "text_box_accessible.h"
#include "window_system_wait.h"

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
  void shouldMaskOnlyWhatDiffers_data();
  void shouldMaskOnlyWhatDiffers();

 private:
  std::unique_ptr<Comparator> plain_;
  std::unique_ptr<Comparator> geometric_;
};

namespace {

void AddRows(const std::vector<NamedCase>& cases) {
  QTest::addColumn<NamedCase>("named");
  for (const NamedCase& named : cases) QTest::newRow(named.name) << named;
}

// A script on which a masked field differs while the box has its fault.
Script Shows(const QString& field) {
  const Step words = Step::With(Step::Kind::SetText, QStringLiteral("12 345"));
  if (field == u"selectionLength") return {words};
  if (field == u"primary") return {words, Step::Press(Qt::CTRL | Qt::Key_A)};
  return {};
}

bool ShowAndActivate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window, WindowSystemWaitMs);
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
  // The cases made for X11 are about its selection, which stays unmasked for them.
  const QStringList unmasked =
      named.needsX11 ? QStringList{QStringLiteral("primary")} : QStringList{};
  const Comparator::Outcome outcome = comparator->Run(named.script, !Settings::Strict(), unmasked);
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
  std::map<QString, int> masked;
  std::map<QString, int> excusedBy;
  for (int i = 0; i < settings.scripts; ++i) {
    const Script script = generator.Make(std::uint64_t(i));
    // A script that crashes a widget is the last one written.
    if (settings.trace) qInfo("script #%d\n%s", i, qPrintable(Describe(script)));
    const Comparator::Outcome outcome = plain_->Run(script, !Settings::Strict());
    if (outcome.excused) ++excusedBy[QString::fromLatin1(outcome.excused->name)];
    for (const QString& field : outcome.masked) ++masked[field];
    if (!outcome.fault) continue;
    Group& group = groups[outcome.fault->Signature(script)];
    if (group.count++ == 0) group = {1, std::uint64_t(i), script, *outcome.fault};
  }
  QStringList summary;
  for (auto& [signature, group] : groups) {
    const auto same = [&, &signature = signature](const Script& candidate) {
      const Comparator::Outcome outcome = plain_->Run(candidate, !Settings::Strict());
      return outcome.fault && outcome.fault->Signature(candidate) == signature;
    };
    const Script shrunk = settings.shrink ? Shrink(group.script, same) : group.script;
    const Comparator::Outcome again = plain_->Run(shrunk, !Settings::Strict());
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
  for (const auto& [field, count] : masked)
    qInfo("masked fault in %s: %d scripts", qPrintable(field), count);
  for (const QString& line : summary) qInfo("%s\n", qPrintable(line));
  if (Settings::Strict()) QVERIFY2(groups.empty(), "the box differs from a line edit (see above)");
  QVERIFY2(excused < settings.scripts,
           "every script ended in an exception: the exceptions cover too much");
}

void DifferentialTest::shouldMaskOnlyWhatDiffers_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("reason");
  for (const MaskedFault& fault : MaskedFaults())
    QTest::newRow(fault.field) << QString::fromLatin1(fault.field)
                               << QString::fromLatin1(fault.reason);
}

// Each masked field differs on a script that shows it, compared unmasked;
// once the box is fixed, the mask must go.
void DifferentialTest::shouldMaskOnlyWhatDiffers() {
  if (MaskedFaults().empty()) QSKIP("no field is masked");
  QFETCH(QString, field);
  QFETCH(QString, reason);
  if (field == u"primary" && !QGuiApplication::clipboard()->supportsSelection())
    QSKIP("only on X11");
  const Script script = Shows(field);
  QVERIFY2(!script.empty(), "a masked fault needs a script that shows it");
  const Comparator::Outcome outcome = plain_->Run(script, true, {field});
  const bool differs =
      outcome.fault && std::ranges::any_of(outcome.fault->fields, [&](const QString& f) {
        return f.startsWith(field + u':');
      });
  QVERIFY2(differs || !outcome.fault,
           outcome.fault ? qPrintable(outcome.fault->Report(script)) : "");
  if (!Settings::Strict()) QEXPECT_FAIL("", qPrintable(reason), Continue);
  QVERIFY2(!differs, qPrintable(field));
}

}  // namespace pondrel::test

QTEST_MAIN(pondrel::test::DifferentialTest)
#include "differential_test.moc"
