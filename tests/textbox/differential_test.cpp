// The box held to a QLineEdit: the same scripts played on both, and what
// each tells compared after every step (differential_settings.h says how
// strict, how many random scripts and from which start).

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "comparator.h"
#include "differential_settings.h"
#include "known_exceptions.h"
#include "listener.h"
#include "named_cases.h"
#include "script_generator.h"
#include "shrinker.h"
#include "text_box_accessible.h"
#include "window_system_wait.h"

// Judges a text box against a QLineEdit in two ways. Named, megabyte, random and awaited-fix
// scripts go through Comparator::Run, whose outcome holds a fault, an exception that excused the
// difference, or neither. Most of the shouldExcuseOnly tests play no widget: they fill in a
// Difference by hand and ask ExceptionFor which exception takes it, so that a row changing one
// detail shows where an exception ends. The two comparators are made once in initTestCase and
// shared by the slots, which rely on the plain one's window being shown and active whenever a test
// begins.
Q_DECLARE_METATYPE(pondrel::test::NamedCase)
Q_DECLARE_METATYPE(pondrel::test::Script)

namespace pondrel::test {

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which fills the table that QFETCH reads row by row. A column's name and type must
// therefore match the QFETCH in its test.
class DifferentialTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this slot by its name, once, before the first test. If a check in it fails, the
  // tests are not run.
  void initTestCase();
  void shouldBehaveAsALineEdit_data();
  void shouldBehaveAsALineEdit();
  void shouldBehaveAsALineEditAtAMegabyte_data();
  // QFETCH reads the table of the test that is running, so the shared body gets the megabyte rows
  // here and the named rows when it runs under its own name.
  void shouldBehaveAsALineEditAtAMegabyte() { shouldBehaveAsALineEdit(); }
  void shouldAgreeOnRandomScripts();
  void shouldStillDifferWhereAFixIsAwaited_data();
  void shouldStillDifferWhereAFixIsAwaited();
  void shouldExcuseOnlyWhatAnExceptionExplains_data();
  void shouldExcuseOnlyWhatAnExceptionExplains();
  void shouldExcuseOnlyAnUndoALineEditLeavesUntold_data();
  void shouldExcuseOnlyAnUndoALineEditLeavesUntold();
  void shouldExcuseOnlyACharacterToldInHalves_data();
  void shouldExcuseOnlyACharacterToldInHalves();
  void shouldExcuseOnlyTheCaretOfABoxWithoutTheFocus_data();
  void shouldExcuseOnlyTheCaretOfABoxWithoutTheFocus();
  void shouldExcuseOnlyTheCursorOfAnEditThatJoinsAPair_data();
  void shouldExcuseOnlyTheCursorOfAnEditThatJoinsAPair();
  // The data slot and its test are paired by name, so it does no harm that another pair stands
  // between these two declarations.
  void shouldExcuseOnlyASelectionToldAfterTheKeyboardsFocus_data();
  void shouldExcuseOnlyAClusterDeletedUnitByUnit_data();
  void shouldExcuseOnlyAClusterDeletedUnitByUnit();
  void shouldExcuseOnlyASelectionToldAfterTheKeyboardsFocus();
  void shouldExcuseOnlyWhereTheCursorIsDrawn_data();
  void shouldExcuseOnlyWhereTheCursorIsDrawn();
  void shouldExcuseOnlyTheDeselectOfAHiddenSelection_data();
  void shouldExcuseOnlyTheDeselectOfAHiddenSelection();
  void shouldExcuseOnlyTheShiftTheUnderlineMakes_data();
  void shouldExcuseOnlyTheShiftTheUnderlineMakes();

 private:
  // Plays the case on the comparator it asks for, that one's window shown
  // and active; nothing when a window could not be activated.
  std::optional<Comparator::Outcome> Run(const NamedCase& named);

  // Leaves the cursor's x out of the comparison. Its window is the shown and active one between
  // tests, and Run puts it back after a geometry case.
  std::unique_ptr<Comparator> plain_;
  // Compares the cursor's x as well. Its window stays hidden except while Run plays a case that
  // asks for geometry.
  std::unique_ptr<Comparator> geometric_;
};

namespace {

// A difference in the events told to assistive tools alone, both widgets
// ending on `text` with nothing selected.
Difference EventsDifference(const QString& text, const QStringList& boxTold,
                            const QStringList& lineTold) {
  // The step stays at its default of 0, which is the right index for the scripts of a single step
  // that the callers pass along with this.
  Difference difference;
  // A field has the form "name: details". The lists themselves go into accessibleEvents below:
  // rows with this same field expect different answers, depending on what those lists hold.
  difference.fields = {QStringLiteral("accessibleEvents: box [...], line edit [...]")};
  difference.line.text = difference.box.text = text;
  difference.line.selectionLength = difference.box.selectionLength = 0;
  difference.box.accessibleEvents = boxTold;
  difference.line.accessibleEvents = lineTold;
  return difference;
}

// The name of the exception that excuses `difference` after `script`, or nothing.
QString ExcusedBy(const Script& script, const Difference& difference) {
  // ExceptionFor returns null when no exception applies. That becomes an empty name, so a row that
  // expects QString() demands that no exception at all takes the difference, not merely that one
  // particular exception declines it.
  const KnownException* exception = ExceptionFor(script, difference);
  return exception ? QString::fromLatin1(exception->name) : QString();
}

// Serves the named and the megabyte tests, which share a body. The column must keep the name
// "named", since that body fetches it so, and the metatype declared at the top lets a NamedCase
// travel through the table.
void AddRows(const std::vector<NamedCase>& cases) {
  QTest::addColumn<NamedCase>("named");
  for (const NamedCase& named : cases) QTest::newRow(named.name) << named;
}

// Asking for activation is only a request to the window system, so this waits until the window is
// active. It returns false when the time runs out, and the caller has to check that before it
// plays anything there.
bool ShowAndActivate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window, WindowSystemWaitMs);
}

}  // namespace

void DifferentialTest::initTestCase() {
  // The accessible interface and the listener's handler are both installed before the comparators
  // exist, and so before any editor is made or any window shown.
  InstallTextBoxAccessibility();
  Listener::InstallAccessibilityHandler();
  // Under tools/with-atspi-bus the bridge says it is active once it has joined the bus.
  if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    QTRY_VERIFY(QAccessible::isActive());
  plain_ = std::make_unique<Comparator>();
  geometric_ = std::make_unique<Comparator>(true);
  // Shows both windows once here, so that a system that will not activate them fails at the start
  // and not in the middle of a case. Activating the second takes the active state from the first,
  // which is why the geometric window is then hidden and the plain one activated again.
  QVERIFY(ShowAndActivate(plain_->Window()));
  QVERIFY(ShowAndActivate(geometric_->Window()));
  geometric_->Window()->hide();
  QVERIFY(ShowAndActivate(plain_->Window()));
}

void DifferentialTest::shouldBehaveAsALineEdit_data() { AddRows(NamedCases()); }
void DifferentialTest::shouldBehaveAsALineEditAtAMegabyte_data() { AddRows(MegabyteCases()); }

// Swaps the windows around a geometry case: plain hidden, geometric shown and active, script
// played, geometric hidden, plain shown and active again. A case without geometry skips the swap
// and plays at once. Both callers check the optional before they read it.
std::optional<Comparator::Outcome> DifferentialTest::Run(const NamedCase& named) {
  if (!named.geometry) return plain_->Run(named.script);
  plain_->Window()->hide();
  if (!ShowAndActivate(geometric_->Window())) return std::nullopt;
  Comparator::Outcome outcome = geometric_->Run(named.script);
  geometric_->Window()->hide();
  // The outcome is given up when the plain window does not become active again, since the tests
  // that follow play in it and count on its being active.
  if (!ShowAndActivate(plain_->Window())) return std::nullopt;
  return outcome;
}

// Checks a case in both directions. The exception that ended the comparison must be the expected
// one, no fault may be left, and the exceptions passed on the way must be the very ones the case
// lists. An exception that has stopped applying therefore fails the case just as a new difference
// does.
void DifferentialTest::shouldBehaveAsALineEdit() {
  QFETCH(NamedCase, named);
  // The clipboard has a selection mode of its own on X11, and this takes that mode as the sign of
  // X11. It decides whether the case is skipped, and it is handed to Differs as well.
  const bool x11 = QGuiApplication::clipboard()->supportsSelection();
  if (named.needsX11 && !x11) QSKIP("only on X11");
  const std::optional<Comparator::Outcome> run = Run(named);
  QVERIFY(run);
  const Comparator::Outcome& outcome = *run;
  const QString excused = outcome.excused ? QString::fromLatin1(outcome.excused->name) : QString();
  // Comparator::Run returns at the first step it cannot pass, with either a fault or an excused
  // difference set, so at most one of the two is there to report. With neither, the report stays
  // empty.
  const std::optional<Difference>& met = outcome.fault ? outcome.fault : outcome.excusedDifference;
  const QString report = met ? met->Report(named.script) : QString();
  // Compared before the fault is looked at, so that the message names both exceptions. When no
  // exception is expected both names are empty and the check passes, leaving any fault to the
  // check further down.
  QVERIFY2(excused == named.excusedBy,
           qPrintable(QStringLiteral("excused by \"%1\" where \"%2\" was expected\n%3")
                          .arg(excused, named.excusedBy, report)));
  // A text here says that the case is known to differ. Outside strict mode the next check is then
  // expected to fail, and Qt Test reports it as a failure if it passes after all. QEXPECT_FAIL
  // applies to the very next check, so no other may come between the two. In strict mode the
  // difference fails the case.
  const QString differs = named.Differs(x11);
  if (!differs.isEmpty() && !Settings::Strict()) QEXPECT_FAIL("", qPrintable(differs), Continue);
  QVERIFY2(!outcome.fault, qPrintable(report));
  // What a named exception that goes on excused is expected of the case too.
  for (const KnownException* passed : outcome.passed)
    QVERIFY2(named.passes.contains(QLatin1String(passed->name)), passed->name);
  // The other direction: an exception the case lists must have been met. One that no longer occurs
  // fails here, and so does a name that is not among the known exceptions.
  for (const QString& name : named.passes) {
    // Kept in a local so that the iterator found and the end it is compared with belong to the
    // same object.
    const auto exceptions = KnownExceptions();
    const auto exception = std::ranges::find_if(
        exceptions, [&](const KnownException& e) { return name == QLatin1String(e.name); });
    QVERIFY2(exception != exceptions.end(), qPrintable(name));
    // Without active accessibility no events are made, so an exception marked toldOnly is not
    // demanded then. Its name has still been looked up above, so a misspelt one fails on every
    // machine.
    if (exception->toldOnly && !QAccessible::isActive()) continue;
    QVERIFY2(std::ranges::count_if(
                 outcome.passed,
                 [&](const KnownException* e) { return name == QLatin1String(e->name); }),
             qPrintable(name));
  }
}

// Differences grouped by the step and the fields: each group's count and
// its first script, shrunk.
void DifferentialTest::shouldAgreeOnRandomScripts() {
  // Plays the scripts on the plain comparator and counts the outcomes. Faults are gathered by
  // signature, which is the step and the names of the fields that differ, so one cause met in many
  // scripts is reported once. After the loop a script of each group is shrunk and replayed, and
  // the verdict comes last, when everything has been printed.
  const Settings settings = Settings::FromEnvironment();
  qInfo("%d random scripts from start %llu", settings.scripts,
        static_cast<unsigned long long>(settings.start));
  ScriptGenerator generator(settings.start);
  // The count starts at 0 so that the loop can tell a group that operator[] has just made from one
  // that already holds a script.
  struct Group {
    int count = 0;
    std::uint64_t index = 0;
    Script script;
    Difference difference;
  };
  // Ordered maps, so the report lists signatures, exceptions and fields in the same order whenever
  // the same ones turn up.
  std::map<QString, Group> groups;
  std::map<QString, int> excusedBy;
  std::map<QString, int> awaited;
  std::map<QString, int> passedBy;
  for (int i = 0; i < settings.scripts; ++i) {
    const Script script = generator.Make(std::uint64_t(i));
    // A script that crashes a widget is the last one written.
    if (settings.trace) qInfo("script #%d\n%s", i, qPrintable(Describe(script)));
    const Comparator::Outcome outcome = plain_->Run(script);
    // A script ends in one exception at most, so it is counted here once or not at all. The passed
    // exceptions and the awaited fields are counted apart, because a script can meet several of
    // those and still go on to a fault or to its end.
    if (outcome.excused) ++excusedBy[QString::fromLatin1(outcome.excused->name)];
    for (const KnownException* passed : outcome.passed)
      ++passedBy[QString::fromLatin1(passed->name)];
    for (const QString& field : outcome.awaited) ++awaited[field];
    if (!outcome.fault) continue;
    // Looking up a new signature makes an empty group. The increment sees 0 only that first time,
    // and the assignment then stores the script and sets the count to 1. If scripts 12, 40 and 77
    // share a signature, the group keeps index 12 and that script, and ends with a count of 3.
    Group& group = groups[outcome.fault->Signature(script)];
    if (group.count++ == 0) group = {1, std::uint64_t(i), script, *outcome.fault};
  }
  QStringList summary;
  for (auto& [signature, group] : groups) {
    // Tells the shrinker whether a smaller script still shows the same kind of difference. A
    // candidate that passes, that an exception excuses or that faults with another signature is
    // refused, so shrinking cannot drift to a different fault. The signature is bound by an
    // init-capture because a lambda could not capture a structured binding before C++20.
    const auto same = [&, &signature = signature](const Script& candidate) {
      const Comparator::Outcome outcome = plain_->Run(candidate);
      return outcome.fault && outcome.fault->Signature(candidate) == signature;
    };
    // With PONDREL_DIFF_SHRINK=0 the group's first script is reported as it was generated.
    // Shrinking plays both widgets again for each candidate it tries, so it can take far longer
    // than the scripts themselves.
    const Script shrunk = settings.shrink ? Shrink(group.script, same) : group.script;
    // Played once more, because the difference first found belongs to the longer script and its
    // step index would not fit the shrunk one. Should the replay show no fault, the report says
    // "(gone)".
    const Comparator::Outcome again = plain_->Run(shrunk);
    // The script and its report are passed in one call of arg. With two calls, a percent sign and
    // a digit in the script's text would be taken for a place to fill in.
    summary << QStringLiteral("%1 (%2 scripts, first #%3):\n%4\n%5")
                   .arg(signature)
                   .arg(group.count)
                   .arg(group.index)
                   .arg(Describe(shrunk),
                        again.fault ? again.fault->Report(shrunk) : QStringLiteral("(gone)"));
  }
  // The sum is a number of scripts, because a script adds to one entry of excusedBy at most.
  int excused = 0;
  for (const auto& [name, count] : excusedBy) excused += count;
  qInfo("%d scripts excused by a named exception; %d kinds of difference", excused,
        int(groups.size()));
  for (const auto& [name, count] : excusedBy)
    qInfo("excused by \"%s\": %d scripts", qPrintable(name), count);
  // A script counts once under each exception it passed, so these numbers may add up to more than
  // the scripts played.
  for (const auto& [name, count] : passedBy)
    qInfo("excused at a step by \"%s\": %d scripts", qPrintable(name), count);
  for (const auto& [field, count] : awaited)
    qInfo("differs in %s, a fix awaited: %d scripts", qPrintable(field), count);
  for (const QString& line : summary) qInfo("%s\n", qPrintable(line));
  // Outside strict mode the groups have been printed and the test goes on, so a run by hand can
  // survey the differences without failing.
  if (Settings::Strict()) QVERIFY2(groups.empty(), "the box differs from a line edit (see above)");
  // Checked in both modes, so that exceptions which swallow everything cannot pass for agreement.
  // Of 2000 scripts, 1999 excused still pass and 2000 fail. A run of 0 scripts fails too, since 0
  // is not below 0.
  QVERIFY2(excused < settings.scripts,
           "every script ended in an exception: the exceptions cover too much");
}

// The row carries an index into AwaitedFixes and not the entry itself, so no metatype is needed
// for it. An empty list gives no rows, which the test has to handle before it fetches.
void DifferentialTest::shouldStillDifferWhereAFixIsAwaited_data() {
  QTest::addColumn<int>("index");
  const auto fixes = AwaitedFixes();
  for (std::size_t i = 0; i < fixes.size(); ++i) QTest::newRow(fixes[i].field) << int(i);
}

// Each field whose fix is awaited differs on its script; once it agrees,
// its entry must go, so that the field is compared again.
void DifferentialTest::shouldStillDifferWhereAFixIsAwaited() {
  // Has to come before QFETCH: when the table has no rows, Qt Test still calls the test once, with
  // no row to fetch from.
  if (AwaitedFixes().empty()) QSKIP("no fix is awaited");
  QFETCH(int, index);
  const AwaitedFix& fix = AwaitedFixes()[std::size_t(index)];
  // The string_view makes this compare the characters. Two plain C strings would be compared by
  // address.
  if (fix.field == std::string_view("accessibleEvents") && !QAccessible::isActive())
    QSKIP("without an accessibility bus no events are made");
  // The script must show the awaited difference and no other. Comparator::Run takes awaited fields
  // out before it looks for a fault, so a fault here means that something else differs too. The
  // second check then asks that the field's name was recorded on the way.
  const Comparator::Outcome outcome = plain_->Run(fix.shows);
  QVERIFY2(!outcome.fault, outcome.fault ? qPrintable(outcome.fault->Report(fix.shows)) : "");
  QVERIFY2(
      outcome.awaited.contains(QLatin1String(fix.field)),
      qPrintable(QStringLiteral("%1 agrees now: its entry goes").arg(QLatin1String(fix.field))));
}

// Rows for two exceptions that go by the text. One is about a direction decided late, the other
// about a point in a long text. The rows vary the kind of step, the fields that differ and the
// lengths, and expect an excuse only where the step and the field both fit.
void DifferentialTest::shouldExcuseOnlyWhatAnExceptionExplains_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("lineText");
  QTest::addColumn<qsizetype>("lengthBefore");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("excusedBy");
  using K = Step::Kind;
  // Neutral digits past the reach, then the first strong character, Hebrew.
  const QString late = QString(5000, u'1') + QStringLiteral("\u05E9");
  // At 2000 characters this is past the 1,024 of the point exception, and being digits alone it
  // has no strong character to decide a direction. The direction rows in turn give a length before
  // of 0, which keeps the point exception out of them.
  const QString longText(2000, u'1');
  // A key names no point, while a click and a drop do. A drop also inserts text there, so a
  // difference over the point can show in its text as well as in its cursor.
  const Script key = {Step::Press(Qt::Key_Left)};
  const Script click = {Step::At(K::Click, 3)};
  const Script drop = {Step::With(K::Drop, QStringLiteral("5"), 3)};
  const QString direction = QStringLiteral("a direction decided past the first 4,096 characters");
  const QString point = QStringLiteral("a point in a text longer than 1,024 characters");
  const QStringList cursor = {QStringLiteral("cursor: box 1, line edit 2"),
                              QStringLiteral("accessibleCaret: box 1, line edit 2"),
                              QStringLiteral("imCursorRectangle: box 1,0 1x1, line edit 2,0 1x1")};
  const QStringList text = {QStringLiteral("text: box \"1\", line edit \"2\"")};
  const QStringList history = {QStringLiteral("undo: box yes, line edit no")};
  const QStringList clipboard = {QStringLiteral("clipboard: box \"1\", line edit \"2\"")};
  // For a key, a late direction explains where the cursor went. It does not explain another text
  // or another undo state, so those two rows expect nothing.
  QTest::newRow("direction: a key's cursor") << key << late << qsizetype(0) << cursor << direction;
  QTest::newRow("direction: a key's text") << key << late << qsizetype(0) << text << QString();
  QTest::newRow("direction: a key's undo") << key << late << qsizetype(0) << history << QString();
  // A drop at a point that the two widgets read differently puts its text in different places, so
  // here the text is excused. The clipboard does not depend on the point and is not.
  QTest::newRow("direction: a drop's text") << drop << late << qsizetype(0) << text << direction;
  QTest::newRow("direction: a drop's clipboard")
      << drop << late << qsizetype(0) << clipboard << QString();
  QTest::newRow("direction: a click's text") << click << late << qsizetype(0) << text << QString();
  // The Hebrew letter now comes first, so the direction is settled at index 0, well within the
  // first 4,096 characters. The later letter no longer matters and the same cursor difference is a
  // fault.
  QTest::newRow("direction decided early: a key's cursor")
      << key << QStringLiteral("\u05E9") + late << qsizetype(0) << cursor << QString();
  QTest::newRow("long text: a click's cursor")
      << click << longText << longText.size() << cursor << point;
  QTest::newRow("long text: a click's text")
      << click << longText << longText.size() << text << QString();
  QTest::newRow("long text: a drop's text") << drop << longText << longText.size() << text << point;
  QTest::newRow("long text: a drop's clipboard")
      << drop << longText << longText.size() << clipboard << QString();
  // The text is as long as in the rows above, but a key gives no point to be read differently, so
  // the length excuses nothing.
  QTest::newRow("long text: a key's cursor")
      << key << longText << longText.size() << cursor << QString();
  // The text after the step still has 2000 characters, but it had 1000 before it, which is under
  // 1,024. The row pins down that the length before the step is what counts.
  QTest::newRow("short text: a click's cursor")
      << click << longText << qsizetype(1000) << cursor << QString();
}

// The two broad exceptions excuse the fields they explain and no other.
void DifferentialTest::shouldExcuseOnlyWhatAnExceptionExplains() {
  QFETCH(Script, script);
  QFETCH(QString, lineText);
  QFETCH(qsizetype, lengthBefore);
  QFETCH(QStringList, fields);
  QFETCH(QString, excusedBy);
  // The step is left at 0, the only index in these scripts. Both widgets get the same text even in
  // the rows whose field says the text differs, so it is the field that speaks for the difference.
  Difference difference;
  difference.fields = fields;
  difference.line.text = lineText;
  difference.box.text = lineText;
  difference.line.selectionLength = difference.box.selectionLength = 0;
  difference.lineLengthBefore = lengthBefore;
  QCOMPARE(ExcusedBy(script, difference), excusedBy);
}

// The rows turn on what came before the last step. Each starts from the case that is excused and
// changes one thing: the redo, the text, the signal, the count of calls or the fields.
void DifferentialTest::shouldExcuseOnlyTheDeselectOfAHiddenSelection_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("text");  // of both, before the step and after it
  QTest::addColumn<QStringList>("lineSignals");
  QTest::addColumn<int>("lineUpdates");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("excusedBy");
  const Step typed = Step::Typed(QStringLiteral(","));
  const Step selected = Step::Press(Qt::Key_Left, Qt::ShiftModifier);
  const Step removed = Step::Press(Qt::Key_Backspace);
  const Step click = Step::At(Step::Kind::Click, 0);
  // Types a comma, selects it backwards, removes it, undoes that and does it again. The text is
  // empty once more when the click comes, and the click is the step under test.
  const Script redone = {typed,
                         selected,
                         removed,
                         Step::Press(Qt::Key_Z, Qt::ControlModifier),
                         Step::Press(Qt::Key_Y, Qt::ControlModifier),
                         click};
  // The same click on an empty text, but without the undo and the redo. The signal and the calls
  // are the same as in the excused row, so the script's history alone makes this a fault.
  const Script notRedone = {typed, selected, removed, click};
  const QStringList deselected = {QStringLiteral("selectionChanged")};
  const QStringList told = {QStringLiteral("signals: box [], line edit [selectionChanged]"),
                            QStringLiteral("inputMethodUpdates: box 0, line edit 2")};
  // The cursor is not something the line edit merely tells, so one such field beside the two that
  // are excused makes the whole difference a fault.
  QStringList moreThanTold = told;
  moreThanTold << QStringLiteral("cursor: box 0, line edit 1");
  const QString hidden =
      QStringLiteral("a line edit's selection from before the start of its text");
  QTest::newRow("after a redo") << redone << QString() << deselected << 2 << told << hidden;
  QTest::newRow("with no redo") << notRedone << QString() << deselected << 2 << told << QString();
  QTest::newRow("in a text") << redone << QStringLiteral(",") << deselected << 2 << told
                             << QString();
  QTest::newRow("another signal") << redone << QString()
                                  << QStringList{QStringLiteral("cursorPositionChanged 1 0")} << 2
                                  << told << QString();
  QTest::newRow("no more calls") << redone << QString() << deselected << 0 << told << QString();
  QTest::newRow("more than what is told")
      << redone << QString() << deselected << 2 << moreThanTold << QString();
}

// A line edit's deselect of the selection its redo hid in an empty text,
// and nothing else that tells of a selection.
void DifferentialTest::shouldExcuseOnlyTheDeselectOfAHiddenSelection() {
  QFETCH(Script, script);
  QFETCH(QString, text);
  QFETCH(QStringList, lineSignals);
  QFETCH(int, lineUpdates);
  QFETCH(QStringList, fields);
  QFETCH(QString, excusedBy);
  Difference difference;
  // The click is the last step, index 5 in the script with the redo and 3 in the one without. The
  // steps before it have to stay in the script, since the answer depends on them.
  difference.step = script.size() - 1;
  difference.fields = fields;
  difference.box.text = difference.line.text = difference.lineBefore.text = text;
  difference.box.selectionLength = difference.line.selectionLength = 0;
  difference.line.signalsEmitted = lineSignals;
  difference.line.inputMethodUpdates = lineUpdates;
  QCOMPARE(ExcusedBy(script, difference), excusedBy);
}

// The column of yes or no is enough because a single exception is in question. The rows come in
// two sets: an undo or redo that changes the text, and one that brings the same text back.
void DifferentialTest::shouldExcuseOnlyAnUndoALineEditLeavesUntold_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("textBefore");
  QTest::addColumn<QString>("textAfter");
  QTest::addColumn<QStringList>("boxTold");
  QTest::addColumn<QStringList>("lineTold");
  QTest::addColumn<QStringList>("more");  // fields that differ besides the events
  QTest::addColumn<bool>("excused");
  const Script undo = {Step::Press(Qt::CTRL | Qt::Key_Z)};
  const Script redo = {Step::Press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
  const Script typing = {Step::Typed(QStringLiteral("2"))};
  const QString one = QStringLiteral("1");
  const QString two = QStringLiteral("12");
  // Going from "12" to "1": the "2" at index 1 is removed, which leaves the caret at 1. The redo's
  // list below runs the other way and ends with the caret at 2.
  const QStringList removed = {QStringLiteral("removed \"2\" at 1, caret 1"),
                               QStringLiteral("caret 1")};
  const QStringList inserted = {QStringLiteral("inserted \"2\" at 1, caret 2"),
                                QStringLiteral("caret 2")};
  const QStringList caret1 = {QStringLiteral("caret 1")};
  const QStringList caret2 = {QStringLiteral("caret 2")};
  const QStringList cursor = {QStringLiteral("cursor: box 1, line edit 2")};
  QTest::newRow("an undo told by the box alone")
      << undo << two << one << removed << caret1 << QStringList() << true;
  QTest::newRow("a redo told by the box alone")
      << redo << one << two << inserted << caret2 << QStringList() << true;
  QTest::newRow("typing told by the box alone")
      << typing << one << two << inserted << caret2 << QStringList() << false;
  // Here the line edit does tell of the removal and leaves out the caret. The exception is for an
  // undo it does not tell of, so this stays a fault.
  QTest::newRow("an undo the line edit tells otherwise")
      << undo << two << one << removed << QStringList{removed.first()} << QStringList() << false;
  QTest::newRow("an undo neither tells")
      << undo << two << one << caret1 << QStringList() << QStringList() << false;
  QTest::newRow("an undo that changes no text, the caret told elsewhere")
      << undo << one << one << removed << caret2 << QStringList() << false;
  // The events alone would be excused, as in the first row. The cursor field added by the "more"
  // column is what turns this into a fault.
  QTest::newRow("an undo that puts the cursor elsewhere")
      << undo << two << one << removed << caret1 << cursor << false;
  // Typing "2" over a selected "2", undone: the same text comes back.
  const QStringList putBack = {QStringLiteral("removed \"2\" at 1, caret 1"),
                               QStringLiteral("inserted \"2\" at 1, caret 2"),
                               QStringLiteral("selection [1, 2), caret 1")};
  QTest::newRow("an undo that puts the same text back, untold by the line edit")
      << undo << two << two << putBack << QStringList() << QStringList() << true;
  QTest::newRow("a redo that puts the same text back, untold by the line edit")
      << redo << two << two << putBack << QStringList() << QStringList() << true;
  // The line edit may tell the selection that comes back, as long as it is the one the box tells,
  // and still be excused. The two rows after this one give another selection and a removal
  // instead, and neither is excused.
  QTest::newRow("an undo of the same text whose selection the line edit tells")
      << undo << two << two << putBack << QStringList{putBack.last()} << QStringList() << true;
  QTest::newRow("an undo of the same text the line edit tells another selection of")
      << undo << two << two << putBack << QStringList{QStringLiteral("selection [0, 2), caret 2")}
      << QStringList() << false;
  QTest::newRow("an undo of the same text the line edit tells the text of")
      << undo << two << two << putBack << QStringList{putBack.first()} << QStringList() << false;
  QTest::newRow("an undo of the same text the box tells only the selection of")
      << undo << two << two << QStringList{putBack.last()} << QStringList() << QStringList()
      << false;
  QTest::newRow("typing that puts the same text back")
      << typing << two << two << putBack << QStringList() << QStringList() << false;
}

// A line edit's undo that changes its text and tells nothing of it excuses
// the events, and nothing else.
void DifferentialTest::shouldExcuseOnlyAnUndoALineEditLeavesUntold() {
  QFETCH(Script, script);
  QFETCH(QString, textBefore);
  QFETCH(QString, textAfter);
  QFETCH(QStringList, boxTold);
  QFETCH(QStringList, lineTold);
  QFETCH(QStringList, more);
  QFETCH(bool, excused);
  Difference difference = EventsDifference(textAfter, boxTold, lineTold);
  difference.fields += more;
  // An undo that leaves the text as it was brings back the selection typed over.
  if (textBefore == textAfter)
    for (EditorState* state : {&difference.box, &difference.line}) {
      // Selects the last character in both states, to match the events in putBack. For "12" that
      // is a start of 1 and a length of 1, the range [1, 2).
      state->selectionStart = int(textAfter.size()) - 1;
      state->selectionLength = 1;
    }
  // The text before and its length are set together, as Comparator::Run takes both from the line
  // edit's state after the previous step.
  difference.lineBefore.text = textBefore;
  difference.lineLengthBefore = textBefore.size();
  const QString name = QStringLiteral("a line edit's undo told as no change of the text");
  QCOMPARE(ExcusedBy(script, difference), excused ? name : QString());
}

// The character in question takes two UTF-16 units. The rows check that two halves count as that
// one character only when the step, their positions and the caret all fit it.
void DifferentialTest::shouldExcuseOnlyACharacterToldInHalves_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QStringList>("boxTold");
  QTest::addColumn<QStringList>("lineTold");
  QTest::addColumn<bool>("excused");
  const Script backspace = {Step::Press(Qt::Key_Backspace)};
  const Script del = {Step::Press(Qt::Key_Delete)};
  const Script typing = {Step::Typed(QStringLiteral("2"))};
  const QString emoji = QStringLiteral("removed \"\\u{1F44D}\" at 1, caret 1");
  // One call of arg fills both places, because both are numbered 1: arg(2) gives a removal at 2
  // with the caret at 2.
  const QString half = QStringLiteral("removed \"\\u{FFFD}\" at %1, caret %1");
  const QString caret = QStringLiteral("caret 1");
  const QStringList whole = {emoji, caret};
  // Backspace takes the halves from the end, at 2 and then at 1. Delete takes the first at 1, the
  // second moves down into its place, and so it is removed at 1 as well.
  const QStringList halvesBack = {half.arg(2), half.arg(1), caret};
  const QStringList halvesForward = {half.arg(1), half.arg(1), caret};
  QTest::newRow("Backspace") << backspace << whole << halvesBack << true;
  QTest::newRow("Delete") << del << whole << halvesForward << true;
  QTest::newRow("typing") << typing << whole << halvesBack << false;
  QTest::newRow("halves elsewhere")
      << backspace << whole << QStringList{half.arg(3), half.arg(1), caret} << false;
  QTest::newRow("one half") << backspace << whole << QStringList{half.arg(1), caret} << false;
  QTest::newRow("another caret") << backspace << whole
                                 << QStringList{half.arg(2), half.arg(1), QStringLiteral("caret 0")}
                                 << false;
  // U+05D0 is a single UTF-16 unit, so it has no halves that the line edit could be telling of.
  QTest::newRow("a character of one unit in two")
      << backspace << QStringList{QStringLiteral("removed \"\\u{5D0}\" at 1, caret 1"), caret}
      << halvesBack << false;
}

// A Backspace or a Delete that a line edit tells as two halves of the
// character the box tells whole excuses the events, and nothing else.
void DifferentialTest::shouldExcuseOnlyACharacterToldInHalves() {
  QFETCH(Script, script);
  QFETCH(QStringList, boxTold);
  QFETCH(QStringList, lineTold);
  QFETCH(bool, excused);
  Difference difference = EventsDifference(QStringLiteral("1"), boxTold, lineTold);
  // The character sits at indexes 1 and 2 after the "1", so the length before is 3. What is left
  // after the step is the "1" that EventsDifference was given.
  difference.lineBefore.text = QStringLiteral("1\U0001F44D");
  difference.lineLengthBefore = difference.lineBefore.text.size();
  const QString name = QStringLiteral("a line edit's character of two units told as two halves");
  QCOMPARE(ExcusedBy(script, difference), excused ? name : QString());
  // The awaited entry leaves it to the exception, not to be hidden there.
  if (excused) QVERIFY(!AwaitedFixFor(difference.fields.first(), difference.box, difference.line));
}

// Starts from a box that leaves out the caret or the selection and nothing more. The rows after
// the first two give it the focus, a caret of its own that disagrees, or no insertion to tell of.
void DifferentialTest::shouldExcuseOnlyTheCaretOfABoxWithoutTheFocus_data() {
  QTest::addColumn<bool>("focused");
  QTest::addColumn<QStringList>("boxTold");
  QTest::addColumn<QStringList>("lineTold");
  QTest::addColumn<bool>("excused");
  const QString inserted = QStringLiteral("inserted \"5\" at 0, caret 1");
  const QString caret = QStringLiteral("caret 1");
  const QString selection = QStringLiteral("selection [-1, -1), caret 1");
  QTest::newRow("a paste") << false << QStringList{inserted} << QStringList{inserted, caret}
                           << true;
  // The box tells nothing at all here, yet it is excused: the line edit's one event is about the
  // selection, which a box without the focus may leave out.
  QTest::newRow("a deselect") << false << QStringList() << QStringList{selection} << true;
  QTest::newRow("a paste with the focus")
      << true << QStringList{inserted} << QStringList{inserted, caret} << false;
  QTest::newRow("another caret") << false << QStringList{inserted, QStringLiteral("caret 0")}
                                 << QStringList{inserted, caret} << false;
  // The insertion itself is missing from the box's events. That is news of the text and not of the
  // caret, so it is a fault.
  QTest::newRow("another text") << false << QStringList{} << QStringList{inserted, caret} << false;
}

// A box without the focus that tells what a line edit tells but for the
// caret and the selection excuses the events, and nothing else.
void DifferentialTest::shouldExcuseOnlyTheCaretOfABoxWithoutTheFocus() {
  QFETCH(bool, focused);
  QFETCH(QStringList, boxTold);
  QFETCH(QStringList, lineTold);
  QFETCH(bool, excused);
  const Script paste = {Step::With(Step::Kind::Paste, QStringLiteral("5"))};
  Difference difference = EventsDifference(QStringLiteral("5"), boxTold, lineTold);
  // Both states get the same value, so the focus is not itself a difference. It only decides
  // whether the box had a reason to keep quiet about its caret.
  difference.box.focused = difference.line.focused = focused;
  const QString name = QStringLiteral("the box's caret and selection without the focus");
  QCOMPARE(ExcusedBy(paste, difference), excused ? name : QString());
  // Comparator::Run drops an awaited field before it asks for an exception. If an awaited entry
  // matched this difference too, it would take the field first, and the exception tested here
  // would not be reached in a real comparison.
  if (excused) QVERIFY(!AwaitedFixFor(difference.fields.first(), difference.box, difference.line));
}

// The rows place the cursors by hand around a surrogate pair. The excused ones have the box's
// cursor before the pair and the line edit's between its halves.
void DifferentialTest::shouldExcuseOnlyTheCursorOfAnEditThatJoinsAPair_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("boxText");
  QTest::addColumn<int>("boxCursor");
  QTest::addColumn<QString>("lineText");
  QTest::addColumn<int>("lineCursor");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("excusedBy");
  const Script del = {Step::Press(Qt::Key_Delete)};
  const Script program = {Step::At(Step::Kind::SetCursor, 1)};
  // A skin tone's two halves, joined.
  const QString pair = QString(QChar(0xD83C)) + QChar(0xDFFD);
  const QString joins = QStringLiteral("an edit that joins two halves of a pair around the cursor");
  // The cursor and what follows from it: the signals and the calls to the input method. The list
  // with the clipboard added shows that one field beyond these is enough for a fault.
  const QStringList cursor = {QStringLiteral("cursor: box 0, line edit 1"),
                              QStringLiteral("signals: box [...], line edit [...]"),
                              QStringLiteral("inputMethodUpdates: box 2, line edit 1")};
  const QStringList clipboard =
      cursor + QStringList{QStringLiteral("clipboard: box \"\", line edit \"1\"")};
  QTest::newRow("a Delete") << del << pair << 0 << pair << 1 << cursor << joins;
  // The cursors and the fields are the same as for the Delete, but no edit joined anything: the
  // program set the position. Another exception answers, so the step decides between the two.
  QTest::newRow("a program's cursor")
      << program << pair << 0 << pair << 1 << cursor
      << QStringLiteral("a program's position between the halves of a surrogate pair");
  QTest::newRow("another text") << del << pair + u'1' << 0 << pair << 1
                                << (cursor + QStringList{QStringLiteral("text: box, line edit")})
                                << QString();
  // The box's cursor is at 2, past the pair, where the excused row has it at 0. The line edit's
  // still stands between the halves, so it is the side the box chose that fails here.
  QTest::newRow("the box's cursor after the pair")
      << del << pair << 2 << pair << 1 << cursor << QString();
  QTest::newRow("no pair at the cursor")
      << del << QStringLiteral("12") << 0 << QStringLiteral("12") << 1 << cursor << QString();
  QTest::newRow("the clipboard as well") << del << pair << 0 << pair << 1 << clipboard << QString();
  // A commit over a selection whose removal joined the halves: the box puts
  // it before the pair, a line edit between the halves.
  const Script commit = {Step::With(Step::Kind::Commit, QStringLiteral("x"))};
  // The line edit's text, with the "x" parting the halves: first half, "x", second half, cursor at
  // 2. The box has "x" and then the whole pair, cursor at 1. The texts differ here and are still
  // excused, because the commit went in at the two cursors.
  const QString parted = QString(pair.at(0)) + u'x' + pair.at(1);
  const QStringList text = {QStringLiteral("text: box, line edit"),
                            QStringLiteral("cursor: box 1, line edit 2"),
                            QStringLiteral("signals: box [...], line edit [...]")};
  QTest::newRow("a commit beside the joined pair")
      << commit << u'x' + pair << 1 << parted << 2 << text << joins;
  QTest::newRow("a commit beside it, the box's cursor after the pair")
      << commit << u'x' + pair << 3 << parted << 2 << text << QString();
  // The halves stand in the wrong order, second before first, so side by side they make no pair
  // and there was nothing to join.
  QTest::newRow("a commit between halves of no pair")
      << commit << u'x' + pair.at(1) + pair.at(0) << 1 << QString(pair.at(1)) + u'x' + pair.at(0)
      << 2 << text << QString();
  QTest::newRow("typing beside the joined pair")
      << Script{Step::Typed(QStringLiteral("x"))} << u'x' + pair << 1 << parted << 2 << text
      << QString();
  QTest::newRow("a commit beside it, the clipboard as well")
      << commit << u'x' + pair << 1 << parted << 2
      << (text + QStringList{QStringLiteral("clipboard: box \"\", line edit \"1\"")}) << QString();
}

// An edit that joins two halves around the cursor excuses where the cursor
// is and what tells of it, on the same text, and nothing else.
void DifferentialTest::shouldExcuseOnlyTheCursorOfAnEditThatJoinsAPair() {
  QFETCH(Script, script);
  QFETCH(QString, boxText);
  QFETCH(int, boxCursor);
  QFETCH(QString, lineText);
  QFETCH(int, lineCursor);
  QFETCH(QStringList, fields);
  QFETCH(QString, excusedBy);
  Difference difference;
  difference.fields = fields;
  difference.box.text = boxText;
  difference.box.cursor = boxCursor;
  difference.line.text = lineText;
  difference.line.cursor = lineCursor;
  // Puts a "1" back at the line edit's cursor, so that the text before has the halves apart. With
  // the pair and a cursor of 1 it becomes first half, "1", second half, and deleting the "1" joins
  // them.
  difference.lineBefore.text = lineText.left(lineCursor) + u'1' + lineText.mid(lineCursor);
  difference.lineBefore.cursor = lineCursor;
  QCOMPARE(ExcusedBy(script, difference), excusedBy);
}

// A large set of rows in which the difference is mostly in what is drawn. Few are excused: a
// composition left behind by an edit, and a line one pixel apart beside a NUL. The others come
// close to such a case, or to a line with marks and mixed directions, and have to remain faults.
void DifferentialTest::shouldExcuseOnlyWhereTheCursorIsDrawn_data() {
  QTest::addColumn<Script>("script");
  // Of both after the last step, the cursor at a '|' or else at its end.
  QTest::addColumn<QString>("text");
  // Where the line edit's composition starts before the last step, or -1 when none is shown. The
  // test derives composingBefore from it, so the two cannot contradict each other.
  QTest::addColumn<qsizetype>("compositionAt");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("excusedBy");
  using K = Step::Kind;
  const Step compose = Step::With(K::Preedit, QStringLiteral("a"));
  const Step composeArabic = Step::With(K::Preedit, QStringLiteral("\u0645"));
  const Step paste = Step::With(K::Paste, QStringLiteral("5"));
  const QString behind = QStringLiteral("a line edit's composition left where it started");
  const QStringList drawn = {QStringLiteral("imCursorRectangle: box 1,0 1x1, line edit 2,0 1x1"),
                             QStringLiteral("cursorX: box 1, line edit 2")};
  QStringList moreThanDrawn = drawn;
  moreThanDrawn << QStringLiteral("cursor: box 1, line edit 0");
  const QString five = QStringLiteral("5");
  // The composition started at 0 and the paste moved the cursor to 1, so the line edit's
  // composition is no longer at its cursor. Two rows further on it starts at 1, where the cursor
  // is, and the same fields are a fault.
  QTest::newRow("a paste after the composition's start")
      << Script{compose, paste} << five << qsizetype(0) << drawn << behind;
  QTest::newRow("a clear before it") << Script{Step::Typed(five), compose, Step::At(K::Clear, 0)}
                                     << QString() << qsizetype(1) << drawn << behind;
  QTest::newRow("a paste where it starts")
      << Script{compose, paste} << five << qsizetype(1) << drawn << QString();
  QTest::newRow("a paste with no composition")
      << Script{paste} << five << qsizetype(-1) << drawn << QString();
  QTest::newRow("a paste that moved more than what is drawn")
      << Script{compose, paste} << five << qsizetype(0) << moreThanDrawn << QString();
  // The cursor is at 1 and the composition at 0, just as in the excused paste, but the step only
  // moved the cursor and changed no text.
  QTest::newRow("a move after the composition's start")
      << Script{compose, Step::At(K::SetCursor, 1)} << five << qsizetype(0) << drawn << QString();
  // Lines the box's underline draws as a line edit does: a cursor drawn
  // elsewhere there is a fault, beside those where it moves the cursor
  // (the named cases it excuses).
  const QString beh = QStringLiteral("\u0628");
  QTest::newRow("an Arabic letter composed after a digit")
      << Script{Step::Typed(five), composeArabic} << five << qsizetype(1) << drawn << QString();
  QTest::newRow("a Latin letter composed after an Arabic one")
      << Script{Step::Typed(beh), compose} << beh << qsizetype(1) << drawn << QString();
  // Near a mark composed into a left-to-right run on a right-to-left line.
  const Step composeMark = Step::With(K::Preedit, QStringLiteral("e\u0301"));
  QTest::newRow("a skin tone composed before a digit")
      << Script{Step::With(K::Preedit, QStringLiteral("\U0001F44D\U0001F3FD"))}
      << QStringLiteral("\u200F|5\u200F") << qsizetype(1) << drawn << QString();
  QTest::newRow("a letter composed there")
      << Script{Step::With(K::Preedit, QStringLiteral("e"))} << QStringLiteral("\u200F|5\u200F")
      << qsizetype(1) << drawn << QString();
  QTest::newRow("a mark composed before a digit, nothing right to left after it")
      << Script{composeMark} << QStringLiteral("\u200F|5") << qsizetype(1) << drawn << QString();
  QTest::newRow("a mark composed before right-to-left text")
      << Script{composeMark} << QStringLiteral("\u200F|\u05D0") << qsizetype(1) << drawn
      << QString();
  QTest::newRow("a mark composed before an Arabic digit")
      << Script{composeMark} << QStringLiteral("\u200F|\u0662\u200F") << qsizetype(1) << drawn
      << QString();
  QTest::newRow("a mark composed on a left-to-right line")
      << Script{composeMark} << QStringLiteral("x|5\u05D0") << qsizetype(1) << drawn << QString();
  QTest::newRow("a mark composed before a digit, the text differing")
      << Script{composeMark} << QStringLiteral("\u200F|5\u200F") << qsizetype(1) << moreThanDrawn
      << QString();
  // Near marks alone at the line's start, parted from spaces before Arabic text.
  const QString fatha = QStringLiteral("\u064E");
  // Makes a script of one composition, which is also the step under test. The text is read up to
  // its terminating zero, so a composition with a NUL in it could not be made this way.
  const auto composeOf = [](const char16_t* text) {
    return Script{Step::With(K::Preedit, QString::fromUtf16(text))};
  };
  QTest::newRow("digits and a blank composed after a mark on a letter")
      << composeOf(u" \u0661") << QStringLiteral("\u0628\u064E") << qsizetype(2) << drawn
      << QString();
  QTest::newRow("digits composed after a lone mark, no blank between")
      << composeOf(u"\u0661 ") << fatha << qsizetype(1) << drawn << QString();
  QTest::newRow("a blank and Latin digits composed after a lone mark")
      << composeOf(u" 12") << fatha << qsizetype(1) << drawn << QString();
  QTest::newRow("a blank and Hebrew composed after a lone mark")
      << composeOf(u" \u05D0") << fatha << qsizetype(1) << drawn << QString();
  QTest::newRow("a blank and a digit composed after a lone acute")
      << composeOf(u" \u0661") << QStringLiteral("\u0301") << qsizetype(1) << drawn << QString();
  QTest::newRow("a no-break space and a digit composed after a lone mark")
      << composeOf(u"\u00A0\u0661") << fatha << qsizetype(1) << drawn << QString();
  QTest::newRow("a lone mark composed, the blank later in the composition")
      << composeOf(u"\u064E \u0661") << QString() << qsizetype(0) << drawn << QString();
  QTest::newRow("digits and a blank composed after a lone mark, the text differing")
      << composeOf(u" \u0661\u0662") << fatha << qsizetype(1) << moreThanDrawn << QString();
  QTest::newRow("an Arabic letter committed after one")
      << Script{Step::Typed(beh), composeArabic, Step::With(K::Commit, QStringLiteral("\u0645"))}
      << beh + QStringLiteral("\u0645") << qsizetype(-1) << drawn << QString();
  // QString(QChar(0)) is a string of one character, not an empty one, so this text has two
  // characters and its cursor, at the end, is 2.
  const QString nul = QString(QChar(0)) + QStringLiteral("\u0662");
  const QString apart = QStringLiteral("a line edit's line a pixel apart beside a NUL");
  // The rectangles agree in x and in size and differ by one in y, 6 against 5. The row that moves
  // the cursor across on the same text is not excused.
  const QStringList aPixelUp = {
      QStringLiteral("imCursorRectangle: box 8,6 10x15, line edit 8,5 10x15")};
  const Script pasteNul = {Step::With(K::Paste, nul)};
  QTest::newRow("a NUL beside an Arabic digit, a pixel apart")
      << pasteNul << nul << qsizetype(-1) << aPixelUp << apart;
  QTest::newRow("a NUL before an Arabic composition, a pixel apart")
      << Script{Step::With(K::Paste, QString(QChar(0))), composeArabic} << QString(QChar(0))
      << qsizetype(1) << aPixelUp << apart;
  QStringList aPixelUpUntold = aPixelUp;
  aPixelUpUntold << QStringLiteral("accessibleEvents: box [...], line edit [...]");
  QTest::newRow("a NUL beside an Arabic digit, a pixel apart, the caret untold")
      << pasteNul << nul << qsizetype(-1) << aPixelUpUntold << apart;
  // With no rectangle among the fields the NUL has nothing to explain. The events the test puts
  // into both states then fall to the exception for a box without the focus.
  QTest::newRow("a NUL beside an Arabic digit, only the caret untold")
      << pasteNul << nul << qsizetype(-1)
      << QStringList{QStringLiteral("accessibleEvents: box [...], line edit [...]")}
      << QStringLiteral("the box's caret and selection without the focus");
  // The NUL stands beside a plain "5" here. The same shift of a pixel is a fault, so the NUL alone
  // does not excuse it.
  QTest::newRow("a NUL beside digits")
      << pasteNul << QString(QChar(0)) + five << qsizetype(-1) << aPixelUp << QString();
  QTest::newRow("a NUL beside an Arabic digit, the cursor moved")
      << pasteNul << nul << qsizetype(-1) << drawn << QString();
  QTest::newRow("an Arabic letter composed after one, the text differing")
      << Script{Step::Typed(beh), composeArabic} << beh << qsizetype(1) << moreThanDrawn
      << QString();
}

// A composition left behind, the box's underline and a NUL beside
// right-to-left text excuse what is drawn of the cursor where they explain
// it, and nothing else.
void DifferentialTest::shouldExcuseOnlyWhereTheCursorIsDrawn() {
  QFETCH(Script, script);
  QFETCH(QString, text);
  QFETCH(qsizetype, compositionAt);
  QFETCH(QStringList, fields);
  QFETCH(QString, excusedBy);
  // The bar is taken out only after its index is read. A right-to-left mark, the bar, a "5" and
  // another mark give a cursor of 1 in a text of three characters, while a text without a bar has
  // its cursor at the end.
  const qsizetype cursor = text.contains(u'|') ? text.indexOf(u'|') : text.size();
  text.remove(u'|');
  Difference difference;
  difference.step = script.size() - 1;
  difference.fields = fields;
  difference.box.text = difference.line.text = text;
  difference.box.cursor = difference.line.cursor = int(cursor);
  difference.box.selectionLength = difference.line.selectionLength = 0;
  difference.lineCompositionAt = compositionAt;
  difference.composingBefore = compositionAt >= 0;
  // A box without the focus that told the insert a line edit told, but not the caret.
  const QString inserted = QStringLiteral("inserted \"5\" at 0, caret 1");
  // Filled in for each row, though few rows name the events among their fields. The exceptions are
  // handed the whole state, so the rows that do name them need lists that fit.
  difference.box.accessibleEvents = {inserted};
  difference.line.accessibleEvents = {inserted, QStringLiteral("caret 1")};
  // The rectangles the fields name, where the exception reads them.
  for (const QString& field : fields) {
    // Groups 1 to 4 are the box's x, y, width and height, and 5 to 8 the line edit's. "box 8,6
    // 10x15, line edit 8,5 10x15" gives QRect(8, 6, 10, 15) and QRect(8, 5, 10, 15). Fields of
    // another form do not match and are passed over.
    static const QRegularExpression rects(
        QStringLiteral("^imCursorRectangle: box (\\d+),(\\d+) (\\d+)x(\\d+), "
                       "line edit (\\d+),(\\d+) (\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = rects.match(field);
    if (!match.hasMatch()) continue;
    const auto rect = [&](int first) {
      return QRect(match.captured(first).toInt(), match.captured(first + 1).toInt(),
                   match.captured(first + 2).toInt(), match.captured(first + 3).toInt());
    };
    // The anchor's rectangle gets the same value as the cursor's, since nothing is selected in
    // these rows and the two stand in the same place.
    difference.box.imCursorRectangle = difference.box.imAnchorRectangle = rect(1);
    difference.line.imCursorRectangle = difference.line.imAnchorRectangle = rect(5);
  }
  QCOMPARE(ExcusedBy(script, difference), excusedBy);
}

// What a row changes in the difference the box's underline made.
enum class Moved { CursorAcross, AnchorAcross, Down, TextToo };

// Makes four rows from each named case that the underline excuses, one for each change. The cases
// are picked by the exception's name, so this text has to stay equal to the one the cases give.
void DifferentialTest::shouldExcuseOnlyTheShiftTheUnderlineMakes_data() {
  QTest::addColumn<NamedCase>("named");
  QTest::addColumn<int>("moved");
  static constexpr std::pair<const char*, Moved> Changes[] = {
      {"the cursor a pixel further", Moved::CursorAcross},
      {"the anchor a pixel further", Moved::AnchorAcross},
      {"a pixel lower", Moved::Down},
      {"the text differing", Moved::TextToo},
  };
  const QString underline =
      QStringLiteral("the box's underline of a composition sent without formats");
  for (const NamedCase& named : NamedCases()) {
    if (named.excusedBy != underline) continue;
    for (const auto& [change, moved] : Changes)
      QTest::addRow("%s, %s", named.name, change) << named << int(moved);
  }
}

// The named cases the underline excuses, each drawn a pixel off what it
// moves or differing in more than what is drawn, are excused by nothing.
void DifferentialTest::shouldExcuseOnlyTheShiftTheUnderlineMakes() {
  QFETCH(NamedCase, named);
  QFETCH(int, moved);
  // Plays the named case on the real widgets again for each row, so that the change is made to a
  // difference the underline did cause and not to one written by hand.
  const std::optional<Comparator::Outcome> outcome = Run(named);
  QVERIFY(outcome);
  // The outcome has this difference only when an exception ended the comparison, and the next line
  // reads it without a further check.
  QVERIFY(outcome->excusedDifference);
  Difference difference = *outcome->excusedDifference;
  EditorState& box = difference.box;
  // Changes the box's side alone. One pixel is enough for a fault, so the exception has to compare
  // the exact shift and not just notice that a composition is there.
  switch (Moved(moved)) {
    case Moved::CursorAcross:
      box.imCursorRectangle.translate(1, 0);
      break;
    case Moved::AnchorAcross:
      box.imAnchorRectangle.translate(1, 0);
      break;
    // Moves both rectangles down together, so that they still agree with each other and only the
    // height is off.
    case Moved::Down:
      box.imCursorRectangle.translate(0, 1);
      box.imAnchorRectangle.translate(0, 1);
      break;
    case Moved::TextToo:
      difference.fields << QStringLiteral("cursor: box 1, line edit 0");
      break;
  }
  // The altered difference may not be taken by some other exception either, so the name expected
  // is the empty one.
  QCOMPARE(ExcusedBy(named.script, difference), QString());
}

// The two widgets tell the same selection on either side of the focus event. The rows change the
// step, the selection, the order or the text told, and expect that each of these ends the excuse.
void DifferentialTest::shouldExcuseOnlyASelectionToldAfterTheKeyboardsFocus_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QStringList>("boxTold");
  QTest::addColumn<QStringList>("lineTold");
  QTest::addColumn<bool>("excused");
  // Two steps of the same kind, told apart by their position alone, 0 and 1. The exception holds
  // for the first, and the row "by setFocus" shows that it does not hold for the second.
  const Script backtab = {Step::At(Step::Kind::FocusBack, 0)};
  const Script setFocus = {Step::At(Step::Kind::FocusBack, 1)};
  const QString focus = QStringLiteral("event 0x8005");
  const QString all = QStringLiteral("selection [0, 2), caret 2");
  const QString caret = QStringLiteral("caret 2");
  QTest::newRow("after the focus, with the caret")
      << backtab << QStringList{focus, all, caret} << QStringList{all, focus} << true;
  QTest::newRow("after the focus")
      << backtab << QStringList{focus, all} << QStringList{all, focus} << true;
  QTest::newRow("by setFocus") << setFocus << QStringList{focus, all, caret}
                               << QStringList{all, focus} << false;
  QTest::newRow("another selection")
      << backtab << QStringList{focus, QStringLiteral("selection [0, 1), caret 1")}
      << QStringList{all, focus} << false;
  QTest::newRow("no selection") << backtab << QStringList{focus, caret} << QStringList{all, focus}
                                << false;
  QTest::newRow("a caret before the focus")
      << backtab << QStringList{caret, focus, all} << QStringList{all, focus} << false;
  // The line edit tells its selection after the focus here, just as the box does, so the order is
  // no longer what parts them.
  QTest::newRow("the line edit's selection after the focus")
      << backtab << QStringList{focus, all, caret} << QStringList{focus, all, all} << false;
  QTest::newRow("another text") << backtab
                                << QStringList{focus, all,
                                               QStringLiteral("inserted \"5\" at 0, caret 1")}
                                << QStringList{all, focus} << false;
  QTest::newRow("no focus told") << backtab << QStringList{all, caret} << QStringList{all} << false;
}

// The keyboard's selection told after the focus by the box and before it by
// a line edit excuses the events, and nothing else.
void DifferentialTest::shouldExcuseOnlyASelectionToldAfterTheKeyboardsFocus() {
  QFETCH(Script, script);
  QFETCH(QStringList, boxTold);
  QFETCH(QStringList, lineTold);
  QFETCH(bool, excused);
  Difference difference = EventsDifference(QStringLiteral("12"), boxTold, lineTold);
  // Both states have the whole "12" selected, from 0 over two characters with the cursor at 2,
  // which is what the excused events say: selection [0, 2), caret 2.
  for (EditorState* state : {&difference.box, &difference.line}) {
    state->focused = true;
    state->cursor = 2;
    state->selectionStart = 0;
    state->selectionLength = 2;
  }
  // Moving the focus changes no text, so the text before the step is the text after it.
  difference.lineBefore.text = difference.line.text;
  difference.lineLengthBefore = difference.line.text.size();
  const QString name = QStringLiteral("the box's selection told after the keyboard's focus");
  QCOMPARE(ExcusedBy(script, difference), excused ? name : QString());
  if (excused) QVERIFY(!AwaitedFixFor(difference.fields.first(), difference.box, difference.line));
}

// The cluster is a "1" with a combining keycap, two units that one Delete removes. The line edit's
// events count as the same deletion only if their units, put together in order, make up what the
// box tells.
void DifferentialTest::shouldExcuseOnlyAClusterDeletedUnitByUnit_data() {
  QTest::addColumn<Script>("script");
  QTest::addColumn<QStringList>("boxTold");
  QTest::addColumn<QStringList>("lineTold");
  QTest::addColumn<bool>("excused");
  const Script del = {Step::Press(Qt::Key_Delete)};
  const Script backspace = {Step::Press(Qt::Key_Backspace)};
  // "1\u20E3\U0001F44D" before, "\U0001F44D" after: the keycap deleted at 0.
  const QString whole = QStringLiteral("removed \"1\\u{20E3}\" at 0, caret 0");
  // Both units are told at 0: once the "1" is gone, the mark has moved down into its place.
  const QString one = QStringLiteral("removed \"1\" at 0, caret 0");
  const QString mark = QStringLiteral("removed \"\\u{20E3}\" at 0, caret 0");
  QTest::newRow("unit by unit") << del << QStringList{whole} << QStringList{one, mark} << true;
  // The events are the ones that are excused for a Delete. Only the key differs, so the exception
  // has to look at the step as well.
  QTest::newRow("by Backspace") << backspace << QStringList{whole} << QStringList{one, mark}
                                << false;
  QTest::newRow("in another order") << del << QStringList{whole} << QStringList{mark, one} << false;
  QTest::newRow("one unit left untold") << del << QStringList{whole} << QStringList{one} << false;
  QTest::newRow("elsewhere") << del << QStringList{whole}
                             << QStringList{one,
                                            QStringLiteral("removed \"\\u{20E3}\" at 1, caret 1")}
                             << false;
  QTest::newRow("another caret") << del << QStringList{whole}
                                 << QStringList{one, mark, QStringLiteral("caret 1")} << false;
  QTest::newRow("other units") << del << QStringList{whole}
                               << QStringList{one, QStringLiteral("removed \"2\" at 0, caret 0")}
                               << false;
}

// A Delete of a cluster that a line edit tells unit by unit, and the box
// whole, excuses the events, and nothing else.
void DifferentialTest::shouldExcuseOnlyAClusterDeletedUnitByUnit() {
  QFETCH(Script, script);
  QFETCH(QStringList, boxTold);
  QFETCH(QStringList, lineTold);
  QFETCH(bool, excused);
  Difference difference = EventsDifference(QStringLiteral("\U0001F44D"), boxTold, lineTold);
  difference.line.cursor = difference.box.cursor = 0;
  // With the focus on both, the exception for a box without the focus has no part in the answer.
  difference.box.focused = difference.line.focused = true;
  // Four units before the step, the "1", the mark and the two of the emoji, and two after it. The
  // step therefore removed exactly the two units that the events tell of.
  difference.lineBefore.text = QStringLiteral("1\u20E3\U0001F44D");
  difference.lineLengthBefore = difference.lineBefore.text.size();
  const QString name = QStringLiteral("a line edit's cluster deleted told unit by unit");
  QCOMPARE(ExcusedBy(script, difference), excused ? name : QString());
  if (excused) QVERIFY(!AwaitedFixFor(difference.fields.first(), difference.box, difference.line));
}

}  // namespace pondrel::test

// Supplies main, which makes the application object before the test object and then runs the
// slots. The moc file is included after it because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(pondrel::test::DifferentialTest)
#include "differential_test.moc"
