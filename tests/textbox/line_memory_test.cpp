// What the line control keeps: each character once between the text and its
// history, a history within its budget, and a text within its length limit.
// Timing says nothing here; the text's buffer and the history's size do.

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <optional>

#include "line_steps.h"

namespace pondrel {

using namespace test;

namespace {

// Long enough that a second copy of it could never hide in the slack below.
constexpr qsizetype Long = 100'000;
constexpr qsizetype Slack = 64;

QString LongText() { return QString(Long, u'7'); }

// The characters the history holds, without what its steps cost beside them.
qsizetype HistoryCharacters(const L& line) {
  return line.HistorySize() - line.HistorySteps() * EditHistory::EntryCost;
}

// The steps of these tests beside the keys: a long paste, and a conversion,
// which replaces the whole text as the window does.
void RunStep(L& line, const QString& step) {
  if (step == u"PasteLong") {
    QGuiApplication::clipboard()->setText(LongText());
    line.Paste();
  } else if (step == u"Convert") {
    line.SelectAll();
    line.Insert(QString::number(line.Length()));
  } else {
    Run(line, step);
  }
}

// Each paste k is `size` times its own letter, so that the text tells which it is.
QString Pasted(int k, qsizetype size) { return QString(size, QChar(u'a' + k)); }

}  // namespace

class LineMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldHoldEachCharacterOnce_data();
  void shouldHoldEachCharacterOnce();
  void shouldNotShareThePasteWithTheClipboard();
  void shouldGrowAtBothEndsWithoutCopying_data();
  void shouldGrowAtBothEndsWithoutCopying();
  void shouldMoveAWholeTextBackOnUndo();
  void shouldKeepTheHistoryWithinItsBudget_data();
  void shouldKeepTheHistoryWithinItsBudget();
  void shouldBoundAFloodOfSmallSteps();
  void shouldRefuseATextPastTheLimit_data();
  void shouldRefuseATextPastTheLimit();
  void shouldStopWhereAChangeIsRefused_data();
  void shouldStopWhereAChangeIsRefused();
};

void LineMemoryTest::shouldHoldEachCharacterOnce_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("paste, type, convert, undo, redo")
      << QStringList{"PasteLong", "5", "Convert", "Undo", "Redo", "Undo", "Undo", "Undo", "Redo"};
  QTest::newRow("a key at the start")
      << QStringList{"PasteLong", "Home", "5", "Convert", "Undo", "Undo", "Redo"};
  QTest::newRow("Clear and back") << QStringList{"PasteLong", "Clear", "Undo", "Redo", "Undo"};
  QTest::newRow("a paste over part of the text")
      << QStringList{"12", "Shift+Left", "PasteLong", "Undo", "Redo", "Undo", "Redo"};
  QTest::newRow("Backspace after a paste")
      << QStringList{"PasteLong", "Backspace", "Backspace", "Undo", "Redo"};
}

// After every step the text and the history together hold at most the long
// text and the few characters typed around it.
void LineMemoryTest::shouldHoldEachCharacterOnce() {
  QFETCH(QStringList, steps);
  LineControl line;
  for (const QString& step : steps) {
    RunStep(line, step);
    QVERIFY2(line.Length() + HistoryCharacters(line) <= Long + Slack, qPrintable(step));
    if (line.Length() >= Long) QVERIFY2(line.Text().isDetached(), qPrintable(step));
  }
}

void LineMemoryTest::shouldNotShareThePasteWithTheClipboard() {
  LineControl line;
  RunStep(line, "PasteLong");
  QCOMPARE(line.Text(), LongText());
  QVERIFY(line.Text().isDetached());
  QVERIFY(line.Text().constData() != QGuiApplication::clipboard()->text().constData());
}

// The first key after a paste writes into room the paste left at that end.
void LineMemoryTest::shouldGrowAtBothEndsWithoutCopying_data() {
  QTest::addColumn<QString>("move");
  QTest::addColumn<int>("shift");  // of the text's first character in its buffer
  QTest::newRow("at the end") << "End" << 0;
  QTest::newRow("at the start") << "Home" << -1;
}

void LineMemoryTest::shouldGrowAtBothEndsWithoutCopying() {
  QFETCH(QString, move);
  QFETCH(int, shift);
  LineControl line;
  RunStep(line, "PasteLong");
  RunStep(line, move);
  const QChar* start = line.Text().constData();
  RunStep(line, "5");
  QCOMPARE(line.Text().constData(), start + shift);
  QCOMPARE(line.Length(), Long + 1);
}

// An undone conversion brings back the very buffer it replaced, and a redo takes it away again.
void LineMemoryTest::shouldMoveAWholeTextBackOnUndo() {
  LineControl line;
  RunStep(line, "PasteLong");
  const QChar* pasted = line.Text().constData();
  for (int round = 0; round < 3; ++round) {
    RunStep(line, round == 0 ? "Convert" : "Redo");
    QCOMPARE(line.Text(), QString::number(Long));
    QCOMPARE(HistoryCharacters(line), Long);
    RunStep(line, "Undo");
    QCOMPARE(line.Text().constData(), pasted);
    QCOMPARE(HistoryCharacters(line), QString::number(Long).size());
  }
}

void LineMemoryTest::shouldKeepTheHistoryWithinItsBudget_data() {
  QTest::addColumn<qsizetype>("budget");
  QTest::addColumn<int>("pastes");
  QTest::addColumn<int>("undoable");
  // A paste over the one before: the separator before it, the selection, the
  // paste it removed and its own insertion.
  constexpr qsizetype Step = 1000 + 4 * EditHistory::EntryCost;
  QTest::newRow("every step within the budget") << 10 * Step << 5 << 5;
  // The first paste holds only the empty text, and goes first all the same.
  QTest::newRow("the oldest go first") << 2 * Step + Step / 2 << 5 << 2;
  QTest::newRow("exactly at the budget") << 3 * Step << 5 << 3;
  QTest::newRow("the latest stays past the budget") << Step / 2 << 5 << 1;
  QTest::newRow("many pastes, few kept") << 4 * Step << 200 << 4;
}

// Each paste replaces the whole text, so its step holds the paste before it.
void LineMemoryTest::shouldKeepTheHistoryWithinItsBudget() {
  QFETCH(qsizetype, budget);
  QFETCH(int, pastes);
  QFETCH(int, undoable);
  constexpr qsizetype Size = 1000;
  LineControl line;
  line.SetHistoryBudget(budget);
  for (int k = 0; k < pastes; ++k) {
    QGuiApplication::clipboard()->setText(Pasted(k % 26, Size));
    line.SelectAll();
    line.Paste();
    QCOMPARE(line.Text(), Pasted(k % 26, Size));
    QVERIFY(line.CanUndo());
    QVERIFY(line.HistorySize() <= std::max(budget, Size + 4 * EditHistory::EntryCost));
  }
  int undone = 0;
  for (; line.CanUndo(); ++undone) line.Undo();
  QCOMPARE(undone, undoable);
  const int oldest = pastes - undoable;
  QCOMPARE(line.Text(), oldest == 0 ? QString() : Pasted((oldest - 1) % 26, Size));
  for (int k = 0; k < undoable; ++k) line.Redo();
  QCOMPARE(line.Text(), Pasted((pastes - 1) % 26, Size));
  QVERIFY(!line.CanRedo());
}

// Steps that hold no character cost their entries all the same.
void LineMemoryTest::shouldBoundAFloodOfSmallSteps() {
  constexpr qsizetype Budget = 100 * EditHistory::EntryCost;
  LineControl line;
  line.SetHistoryBudget(Budget);
  for (int i = 0; i < 1000; ++i) Run(line, {"Home", "1"});
  QCOMPARE(line.Length(), 1000);
  QVERIFY(line.HistorySize() <= Budget);
  // Each undo step is two entries, holding nothing: the character typed,
  // which is in the text, and the separator that Home put before the next.
  constexpr qsizetype StepCost = 2 * EditHistory::EntryCost;
  int undone = 0;
  for (; line.CanUndo(); ++undone) line.Undo();
  QCOMPARE(undone, int((Budget + EditHistory::EntryCost) / StepCost));
  QCOMPARE(line.Length(), 1000 - undone);
}

void LineMemoryTest::shouldRefuseATextPastTheLimit_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("refused");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("cursor");
  // The limit is 10.
  QTest::newRow("typing to the limit")
      << QStringList{"123456789"} << "type 0" << false << "1234567890" << 10 << 10;
  QTest::newRow("typing past it") << QStringList{"1234567890"} << "type 1" << true << "1234567890"
                                  << 10 << 10;
  QTest::newRow("typing two where one fits")
      << QStringList{"123456789"} << "type 12" << true << "123456789" << 9 << 9;
  QTest::newRow("typing over a selection")
      << QStringList{"1234567890", "Shift+Left"} << "type 5" << false << "1234567895" << 10 << 10;
  QTest::newRow("a paste past it, over a selection")
      << QStringList{"1234567", "Shift+Left"} << "paste 12345" << true << "1234567" << 7 << 6;
  QTest::newRow("a paste that fits over the selection")
      << QStringList{"123456", "Shift+Left"} << "paste 12345" << false << "1234512345" << 10 << 10;
  QTest::newRow("a drop past it") << QStringList{"123456", "Home"} << "drop 12345" << true
                                  << "123456" << 0 << 0;
  QTest::newRow("a drop that fits")
      << QStringList{"12345", "Home"} << "drop 12345" << false << "1234512345" << 0 << 5;
  QTest::newRow("a set text past it")
      << QStringList{"12"} << "set 12345678901" << true << "12" << 2 << 2;
  QTest::newRow("a set text at it")
      << QStringList{"12"} << "set 1234567890" << false << "1234567890" << 10 << 10;
}

// A refused change leaves the text, the selection and the history as they
// were, and is told once.
void LineMemoryTest::shouldRefuseATextPastTheLimit() {
  QFETCH(QStringList, before);
  QFETCH(QString, change);
  QFETCH(bool, refused);
  LineControl line;
  line.SetLengthLimit(10);
  Run(line, before);
  const qsizetype steps = line.HistorySteps();
  QSignalSpy told(&line, &LineControl::refused);
  QSignalSpy edited(&line, &LineControl::textEdited);
  const QString verb = change.section(u' ', 0, 0);
  const QString argument = change.section(u' ', 1);
  if (verb == u"type") line.Insert(argument);
  if (verb == u"set") line.SetText(argument);
  if (verb == u"drop") line.InsertSelected(line.Cursor(), argument);
  if (verb == u"paste") {
    QGuiApplication::clipboard()->setText(argument);
    line.Paste();
  }
  QTEST(line.Text(), "text");
  QTEST(int(line.Anchor()), "anchor");
  QTEST(int(line.Cursor()), "cursor");
  QCOMPARE(told.count(), refused ? 1 : 0);
  if (refused) {
    // The box says why, with its limit; its program words it (tests/ui).
    const auto reason = qvariant_cast<Refusal>(told.at(0).at(0));
    QCOMPARE(reason.cause, Refusal::Cause::TooLong);
    QCOMPARE(reason.limit, 10);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(line.HistorySteps(), steps);
  }
}

namespace {

// A history over a text of its own, whose changes can be refused from a
// given one on, as the line refuses one when the memory runs out.
struct RefusingText {
  QString text = QStringLiteral("abc12");
  int changes = 0;
  int refusedFrom = std::numeric_limits<int>::max();
  auto Replace() {
    return [this](qsizetype at, qsizetype length, const QString& in,
                  qsizetype) -> std::optional<QString> {
      if (changes++ >= refusedFrom) return std::nullopt;
      QString out = text.mid(at, length);
      text.replace(at, length, in);
      return out;
    };
  }
};

// "12" pasted over "XYZ" in "abcXYZ": the selection, its removal and the
// insertion, one undo step of two changes.
EditHistory PastedOver() {
  EditHistory history;
  history.Separate();
  history.RecordSelection({3, 6});
  history.RecordRemoval(EditHistory::Kind::RemoveSelection, 3, QStringLiteral("XYZ"), {3, 6});
  history.RecordInsert(3, 2, {3, 3});
  history.Separate();
  return history;
}

}  // namespace

void LineMemoryTest::shouldStopWhereAChangeIsRefused_data() {
  QTest::addColumn<bool>("undoing");
  QTest::addColumn<int>("refusedFrom");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("moved");
  // Refused at once, nothing is done and the step stays whole; refused at
  // its second change, the first stays done and the next call goes on.
  QTest::newRow("undo, the first change") << true << 0 << "abc12" << false;
  QTest::newRow("undo, the second change") << true << 1 << "abc" << true;
  QTest::newRow("redo, the first change") << false << 0 << "abcXYZ" << false;
  QTest::newRow("redo, the second change") << false << 1 << "abc" << true;
}

void LineMemoryTest::shouldStopWhereAChangeIsRefused() {
  QFETCH(bool, undoing);
  QFETCH(int, refusedFrom);
  QFETCH(bool, moved);
  EditHistory history = PastedOver();
  RefusingText line;
  if (!undoing) {
    QVERIFY(history.Undo({3, 3}, line.Replace()));
    QCOMPARE(line.text, QStringLiteral("abcXYZ"));
  }
  const qsizetype size = history.Size();
  line.changes = 0;
  line.refusedFrom = refusedFrom;
  const auto place =
      undoing ? history.Undo({5, 5}, line.Replace()) : history.Redo({3, 6}, line.Replace());
  QTEST(line.text, "text");
  QCOMPARE(place.has_value(), moved);
  if (!moved) QCOMPARE(history.Size(), size);
  // Once there is the memory again, the same calls finish the step.
  line.refusedFrom = std::numeric_limits<int>::max();
  QVERIFY(undoing ? history.Undo({3, 3}, line.Replace()) : history.Redo({3, 3}, line.Replace()));
  QCOMPARE(line.text, undoing ? QStringLiteral("abcXYZ") : QStringLiteral("abc12"));
  QVERIFY(undoing ? !history.CanUndo() : !history.CanRedo());
  QVERIFY(undoing ? history.Redo({3, 6}, line.Replace()) : history.Undo({5, 5}, line.Replace()));
  QCOMPARE(line.text, undoing ? QStringLiteral("abc12") : QStringLiteral("abcXYZ"));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::LineMemoryTest)
#include "line_memory_test.moc"
