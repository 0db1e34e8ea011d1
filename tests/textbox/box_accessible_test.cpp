// The bare box under a hostile assistive tool: every call of the text and
// editable text interfaces with offsets no client should send, on an empty,
// a short, an emoji and a long text, answered as a QLineEdit's accessible
// answers them, or as a row says and why.

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <optional>

#include "bare_box.h"
#include "client_offsets.h"
#include "text_box.h"

namespace pondrel {

using namespace test;

namespace {

enum class Call {
  Text,
  TextAt,
  TextBefore,
  TextAfter,
  CharacterRect,
  Attributes,
  OffsetAtPoint,
  Selection,
  SetSelection,
  AddSelection,
  RemoveSelection,
  SetCursor,
  Scroll,
  Delete,
  Insert,
  Replace
};

// How a row is judged: against a line edit given the same call; against a
// line edit given the call's offsets brought into the text, where its own
// arithmetic goes wrong; as a call that finds nothing and changes nothing;
// or, for the attributes, as one run of no attributes over the whole text.
enum class Judge { LineEdit, LineEditClamped, Nothing, WholeRun };

// An offset as a row writes it: a fixed int, or one counted from the text's end.
struct Offset {
  qint64 value;
  bool fromEnd = false;
  int In(qsizetype length) const { return int(fromEnd ? length + value : value); }
};
constexpr Offset Min{INT_MIN};
constexpr Offset Max{INT_MAX};
constexpr Offset At(int value) { return {value}; }
constexpr Offset End(int past = 0) { return {past, true}; }

struct HostileCall {
  const char* name;
  Call call;
  Offset a;
  Offset b;  // an end, or the boundary type of the boundary calls
  Judge judge;
};

constexpr int Char = QAccessible::CharBoundary;
constexpr int Word = QAccessible::WordBoundary;
constexpr int Sentence = QAccessible::SentenceBoundary;
constexpr int Line = QAccessible::LineBoundary;
constexpr int Whole = QAccessible::NoBoundary;

using enum Call;
using enum Judge;

// Why a row is not judged against the same call to a line edit:
//  (a) its end - start overflows an int, and a line edit then answers with
//      the whole text or selects up to INT_MIN;
//  (b) QString's insert, remove and replace, which a line edit calls as they
//      come, drop a negative position or count it from the end, pad a
//      position past the end with blanks (4 GB of them for INT_MAX, and an
//      abort), and write NULs for a negative length; the box brings both ends
//      into the text and lets a range that starts after its end change nothing;
//  (c) at the end of a text, Qt 6.4's word and sentence lookup loops forever
//      for some texts and answers the last word for others; there is no item;
//  (d) a line edit answers a point far off the box with a cursor position
//      (INT_MAX wraps to 0); a point off the text has no offset;
//  (e) a line edit answers the attributes at any offset with an empty run
//      there, and a reader that reads a line run by run (Orca) then drops the
//      last character; the box's one run covers the whole text.
constexpr HostileCall HostileCalls[] = {
    {"text, INT_MIN to INT_MAX (a)", Text, Min, Max, LineEditClamped},
    {"text, 0 to 40", Text, At(0), At(40), LineEdit},
    {"text, 0 to past the end", Text, At(0), End(1), LineEdit},
    {"text, INT_MIN to 0 (a)", Text, Min, At(0), LineEditClamped},
    {"text, -1 to 1", Text, At(-1), At(1), LineEdit},
    {"text, the end to INT_MAX", Text, End(), Max, LineEdit},
    {"text, INT_MAX to INT_MIN", Text, Max, Min, LineEdit},
    {"text, start after end", Text, At(1), At(0), LineEdit},
    {"character rect, INT_MIN", CharacterRect, Min, {}, LineEdit},
    {"character rect, -1", CharacterRect, At(-1), {}, LineEdit},
    {"character rect, 0", CharacterRect, At(0), {}, LineEdit},
    {"character rect, the end", CharacterRect, End(), {}, LineEdit},
    {"character rect, INT_MAX", CharacterRect, Max, {}, LineEdit},
    {"attributes, INT_MIN (e)", Attributes, Min, {}, WholeRun},
    {"attributes, 0 (e)", Attributes, At(0), {}, WholeRun},
    {"attributes, the end (e)", Attributes, End(), {}, WholeRun},
    {"attributes, past the end (e)", Attributes, End(1), {}, WholeRun},
    {"attributes, INT_MAX (e)", Attributes, Max, {}, WholeRun},
    {"offset at INT_MIN, INT_MIN (d)", OffsetAtPoint, Min, Min, Nothing},
    {"offset at INT_MAX, INT_MAX (d)", OffsetAtPoint, Max, Max, Nothing},
    {"selection, index INT_MIN", Selection, Min, {}, LineEdit},
    {"selection, index 0", Selection, At(0), {}, LineEdit},
    {"selection, index INT_MAX", Selection, Max, {}, LineEdit},
    {"set selection, INT_MIN to INT_MAX", SetSelection, Min, Max, LineEdit},
    {"set selection, 0 to INT_MAX", SetSelection, At(0), Max, LineEdit},
    {"set selection, 0 to INT_MIN", SetSelection, At(0), Min, LineEdit},
    {"set selection, 1 to INT_MAX", SetSelection, At(1), Max, LineEdit},
    {"set selection, the end to INT_MIN (a)", SetSelection, End(), Min, LineEditClamped},
    {"set selection, 1 to INT_MIN (a)", SetSelection, At(1), Min, LineEditClamped},
    {"set selection, INT_MAX to 0", SetSelection, Max, At(0), LineEdit},
    {"set selection, -1 to 1", SetSelection, At(-1), At(1), LineEdit},
    {"set selection, past the end to 0", SetSelection, End(1), At(0), LineEdit},
    {"add selection, 0 to INT_MAX", AddSelection, At(0), Max, LineEdit},
    {"add selection, the end to INT_MIN (a)", AddSelection, End(), Min, LineEditClamped},
    {"remove selection, index INT_MIN", RemoveSelection, Min, {}, LineEdit},
    {"remove selection, index 0", RemoveSelection, At(0), {}, LineEdit},
    {"remove selection, index INT_MAX", RemoveSelection, Max, {}, LineEdit},
    {"cursor to INT_MIN", SetCursor, Min, {}, LineEdit},
    {"cursor to the end", SetCursor, End(), {}, LineEdit},
    {"cursor past the end", SetCursor, End(1), {}, LineEdit},
    {"cursor to INT_MAX", SetCursor, Max, {}, LineEdit},
    {"scroll to INT_MIN..INT_MAX", Scroll, Min, Max, LineEdit},
    {"scroll to INT_MAX..INT_MIN", Scroll, Max, Min, LineEdit},
    {"scroll to past the end..0", Scroll, End(1), At(0), LineEdit},
    {"delete INT_MIN to INT_MAX (a)", Delete, Min, Max, LineEditClamped},
    {"delete 0 to INT_MAX", Delete, At(0), Max, LineEdit},
    {"delete 0 to 40", Delete, At(0), At(40), LineEdit},
    {"delete -1 to the end (b)", Delete, At(-1), End(), LineEditClamped},
    {"delete INT_MIN to 1 (a)", Delete, Min, At(1), LineEditClamped},
    {"delete the end to INT_MIN", Delete, End(), Min, Nothing},
    {"delete INT_MAX to INT_MAX", Delete, Max, Max, LineEdit},
    {"insert at INT_MIN (b)", Insert, Min, {}, LineEditClamped},
    {"insert at -1 (b)", Insert, At(-1), {}, LineEditClamped},
    {"insert at 0", Insert, At(0), {}, LineEdit},
    {"insert at the end", Insert, End(), {}, LineEdit},
    {"insert past the end (b)", Insert, End(1), {}, LineEditClamped},
    {"insert at 40 (b)", Insert, At(40), {}, LineEditClamped},
    {"insert at INT_MAX (b)", Insert, Max, {}, LineEditClamped},
    {"replace 0 to INT_MAX", Replace, At(0), Max, LineEdit},
    {"replace INT_MIN to INT_MAX (a)", Replace, Min, Max, LineEditClamped},
    {"replace -1 to 1 (b)", Replace, At(-1), At(1), LineEditClamped},
    {"replace past the end to INT_MAX (b)", Replace, End(1), Max, LineEditClamped},
    {"replace 0 to INT_MIN (b)", Replace, At(0), Min, Nothing},
    {"replace the end to -1 (b)", Replace, End(), At(-1), Nothing},
    {"replace 1 to 0 (b)", Replace, At(1), At(0), Nothing},
};

constexpr Offset BoundaryOffsets[] = {Min, At(-2), At(-1), At(0), End(), End(1), Max};
constexpr int BoundaryTypes[] = {Char, Word, Sentence, Line, Whole};

QString LongText() {
  QString text;
  for (int i = 0; text.size() < 20000; ++i) text += QString::number(i * 7919) + u' ';
  return text;
}

struct Sample {
  const char* name;
  QString text;
};

QList<Sample> Samples() {
  return {{"empty", QString()},
          {"short", QStringLiteral("12 345 678")},
          {"emoji", QStringLiteral("a\U0001F600 b\U0001F44D\U0001F3FD")},
          {"long", LongText()}};
}

// What a call answered and what it left: the text, the cursor and the selection.
QString Describe(QAccessibleInterface* accessible, const QString& answer) {
  QAccessibleTextInterface* text = accessible->textInterface();
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  const QString content = text->text(0, text->characterCount());
  return QStringLiteral("%1 | %2 characters, hash %3, cursor %4, selection %5..%6")
      .arg(answer)
      .arg(content.size())
      .arg(qHash(content))
      .arg(text->cursorPosition())
      .arg(start)
      .arg(end);
}

QString Range(const QString& answer, int start, int end) {
  return QStringLiteral("\"%1\" %2..%3").arg(answer.left(40)).arg(start).arg(end);
}

QString RunCall(QAccessibleInterface* accessible, Call call, int a, int b) {
  QAccessibleTextInterface* text = accessible->textInterface();
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  const auto type = QAccessible::TextBoundaryType(b);
  int start = 7;
  int end = 7;
  QString answer;
  switch (call) {
    case Text:
      return text->text(a, b).left(40);
    case TextAt:
      answer = text->textAtOffset(a, type, &start, &end);
      break;
    case TextBefore:
      answer = text->textBeforeOffset(a, type, &start, &end);
      break;
    case TextAfter:
      answer = text->textAfterOffset(a, type, &start, &end);
      break;
    case CharacterRect:
      return text->characterRect(a).isNull() ? QStringLiteral("null") : QStringLiteral("a cell");
    case Attributes:
      answer = text->attributes(a, &start, &end);
      break;
    case OffsetAtPoint:
      return QString::number(text->offsetAtPoint(QPoint(a, b)));
    case Selection:
      text->selection(a, &start, &end);
      break;
    case SetSelection:
      text->setSelection(0, a, b);
      return {};
    case AddSelection:
      text->addSelection(a, b);
      return {};
    case RemoveSelection:
      text->removeSelection(a);
      return {};
    case SetCursor:
      text->setCursorPosition(a);
      return {};
    case Scroll:
      text->scrollToSubstring(a, b);
      return {};
    case Delete:
      editable->deleteText(a, b);
      return {};
    case Insert:
      editable->insertText(a, QStringLiteral("XY"));
      return {};
    case Replace:
      editable->replaceText(a, b, QStringLiteral("XY"));
      return {};
  }
  return Range(answer, start, end);
}

bool Edits(Call call) { return call == Delete || call == Insert || call == Replace; }
bool ReportsRange(Call call) { return call == TextAt || call == TextBefore || call == TextAfter; }

// A line edit sets its whole text for every edit, which puts its cursor at
// the end and forgets its history, where the box edits in place as a user
// does: after an edit only the text is compared.
QString Outcome(QAccessibleInterface* accessible, Call call, int a, int b) {
  const QString answer = RunCall(accessible, call, a, b);
  if (!Edits(call)) return Describe(accessible, answer);
  QAccessibleTextInterface* text = accessible->textInterface();
  return text->text(0, text->characterCount());
}

// What a call that finds nothing and changes nothing leaves.
QString NothingDone(QAccessibleInterface* box, Call call) {
  if (Edits(call)) return box->textInterface()->text(0, box->textInterface()->characterCount());
  if (call == OffsetAtPoint) return Describe(box, QStringLiteral("-1"));
  return Describe(box, ReportsRange(call) ? Range({}, -1, -1) : QString());
}

// Where a line edit's word and sentence lookup cannot be asked (c): the
// sentence at the end, and the word at the end of a text that ends in one.
bool LoopsAtTheEnd(Call call, int type, qsizetype offset, const QString& text) {
  if (call != TextAt || text.isEmpty() || (offset != text.size() && offset != -1)) return false;
  return type == Sentence || (type == Word && text.back().isLetterOrNumber());
}

}  // namespace

class BoxAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallBoxAccessibility(); }
  void init() {
    bare_ = std::make_unique<BareBox>();
    QVERIFY(bare_->Active());
  }
  void cleanup() { bare_.reset(); }
  void shouldBringClientOffsetsIntoTheText_data();
  void shouldBringClientOffsetsIntoTheText();
  void shouldAnswerHostileCallsAsALineEdit_data();
  void shouldAnswerHostileCallsAsALineEdit();

 private:
  std::unique_ptr<BareBox> bare_;
};

namespace {

QString Shown(std::optional<qsizetype> offset) {
  return offset ? QString::number(*offset) : QStringLiteral("none");
}
QString Shown(std::optional<TextSpan> span) {
  return span ? QStringLiteral("%1..%2").arg(span->from).arg(span->to) : QStringLiteral("none");
}

// One of client_offsets.h's functions by name, its answer written as there.
QString Apply(const QString& function, qsizetype length, qsizetype a, qsizetype b) {
  if (function == u"ClampOffset") return QString::number(ClampOffset(a, length));
  if (function == u"ClampSpan") return Shown(ClampSpan(a, b, length));
  if (function == u"CursorTarget") return Shown(CursorTarget(a, length));
  if (function == u"BoundaryOffset") return Shown(BoundaryOffset(a, b, length));
  if (function == u"IntAddressable") return IntAddressable({0, a}, length, b) ? "yes" : "no";
  return QStringLiteral("no such function");
}

}  // namespace

// The examples of client_offsets.h, one a row as they are written there; b
// is the end, the cursor or the characters inserted.
void BoxAccessibleTest::shouldBringClientOffsetsIntoTheText_data() {
  QTest::addColumn<QString>("function");
  QTest::addColumn<qsizetype>("length");
  QTest::addColumn<qsizetype>("a");
  QTest::addColumn<qsizetype>("b");
  QTest::addColumn<QString>("expected");
  const auto row = [](const char* function, qsizetype length, qsizetype a, qsizetype b,
                      const char* expected) {
    QTest::addRow("%s(%lld, %lld) in %lld", function, qlonglong(a), qlonglong(b), qlonglong(length))
        << QString::fromLatin1(function) << length << a << b << QString::fromLatin1(expected);
  };
  row("ClampOffset", 8, -5, 0, "0");
  row("ClampOffset", 8, 3, 0, "3");
  row("ClampOffset", 8, INT_MAX, 0, "8");
  row("ClampSpan", 8, 0, 40, "0..8");
  row("ClampSpan", 8, INT_MIN, 5, "0..5");
  row("ClampSpan", 8, INT_MIN, INT_MAX, "0..8");
  row("ClampSpan", 8, 6, 2, "none");
  row("CursorTarget", 8, -1, 0, "0");
  row("CursorTarget", 8, 5, 0, "5");
  row("CursorTarget", 8, 8, 0, "8");
  row("CursorTarget", 8, 9, 0, "none");
  row("BoundaryOffset", 8, -2, 3, "3");
  row("BoundaryOffset", 8, -1, 3, "8");
  row("BoundaryOffset", 8, 0, 3, "0");
  row("BoundaryOffset", 8, 8, 3, "8");
  row("BoundaryOffset", 8, 9, 3, "none");
  row("BoundaryOffset", 8, INT_MIN, 3, "none");
  row("BoundaryOffset", 0, 0, 0, "none");
  row("IntAddressable", 8, 8, INT_MAX, "yes");
  row("IntAddressable", 8, 0, INT_MAX, "no");
}

void BoxAccessibleTest::shouldBringClientOffsetsIntoTheText() {
  QFETCH(QString, function);
  QFETCH(qsizetype, length);
  QFETCH(qsizetype, a);
  QFETCH(qsizetype, b);
  QTEST(Apply(function, length, a, b), "expected");
}

void BoxAccessibleTest::shouldAnswerHostileCallsAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("call");
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  QTest::addColumn<int>("judge");
  for (const Sample& sample : Samples()) {
    const qsizetype length = sample.text.size();
    const auto row = [&](const QString& name, Call call, int a, int b, Judge judge) {
      QTest::addRow("%s: %s", sample.name, qPrintable(name))
          << sample.text << int(call) << a << b << int(judge);
    };
    for (const HostileCall& hostile : HostileCalls)
      row(QString::fromLatin1(hostile.name), hostile.call, hostile.a.In(length),
          hostile.b.In(length), hostile.judge);
    constexpr std::pair<Call, const char*> boundaryCalls[] = {
        {TextAt, "at"}, {TextBefore, "before"}, {TextAfter, "after"}};
    for (const auto& [call, name] : boundaryCalls) {
      for (const Offset offset : BoundaryOffsets) {
        for (const int type : BoundaryTypes) {
          const int at = offset.In(length);
          const Judge judge = LoopsAtTheEnd(call, type, at, sample.text) ? Nothing : LineEdit;
          row(QStringLiteral("text %1 %2, boundary %3").arg(QLatin1String(name)).arg(at).arg(type),
              call, at, type, judge);
        }
      }
    }
  }
}

// Each call goes to a line edit and to the box, both holding the same text
// with its first character selected and the cursor before it.
void BoxAccessibleTest::shouldAnswerHostileCallsAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(int, call);
  QFETCH(int, a);
  QFETCH(int, b);
  QFETCH(int, judge);
  TextBox* box = bare_->Box();
  QLineEdit line(box->parentWidget());
  line.setMaxLength(INT_MAX);
  line.setFont(box->font());
  line.setGeometry(box->geometry().translated(0, box->height() + 4));
  line.show();
  box->setText(text);
  line.setText(text);
  if (!text.isEmpty()) {
    box->setSelection(1, -1);
    line.setSelection(1, -1);
  }
  QAccessibleInterface* boxAccessible = QAccessible::queryAccessibleInterface(box);
  QAccessibleInterface* lineAccessible = QAccessible::queryAccessibleInterface(&line);
  const qsizetype length = text.size();
  QString expected;
  switch (Judge(judge)) {
    case LineEdit:
      expected = Outcome(lineAccessible, Call(call), a, b);
      break;
    case LineEditClamped: {
      const bool ends = Call(call) != Insert;
      expected = Outcome(lineAccessible, Call(call), int(ClampOffset(a, length)),
                         ends ? int(ClampOffset(b, length)) : b);
      break;
    }
    case Nothing:
      expected = NothingDone(boxAccessible, Call(call));
      break;
    case WholeRun:
      expected = Describe(boxAccessible, Range({}, 0, int(length)));
      break;
  }
  QCOMPARE(Outcome(boxAccessible, Call(call), a, b), expected);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxAccessibleTest)
#include "box_accessible_test.moc"
