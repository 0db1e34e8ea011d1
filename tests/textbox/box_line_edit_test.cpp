// The box beside a QLineEdit in one window, both given the same program
// calls, keys, mouse drags, focus moves and input-method events, and held to
// what the line edit tells of them: its signals in order, the events
// assistive tools get, the calls to the input method, what it keeps selected
// and what its blinking caret leaves on the screen.

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "bare_box.h"
#include "text_box.h"
#include "text_view.h"

namespace pondrel {

using namespace test;

namespace {

// The box above a line edit of its size and a button to hand the focus to,
// in a window shown and active.
class Pair {
 public:
  Pair() {
    window_.resize(260, 130);
    box_ = new TextBox(&window_);
    line_ = new QLineEdit(&window_);
    line_->setMaxLength(INT_MAX);
    line_->setDragEnabled(true);  // as the box, whose selection is always dragged
    other_ = new QPushButton(QStringLiteral("Other"), &window_);
    const int height = box_->sizeHint().height();
    box_->setGeometry(10, 10, 120, height);
    line_->setGeometry(10, 70, 120, height);
    other_->setGeometry(140, 10, 80, height);
    window_.show();
  }
  bool Active() {
    window_.activateWindow();  // an X server without a window manager activates none
    return QTest::qWaitForWindowActive(&window_);
  }
  QWidget* Window() { return &window_; }
  TextBox* Box() const { return box_; }
  QLineEdit* Line() const { return line_; }
  QPushButton* Other() const { return other_; }

 private:
  QWidget window_;
  TextBox* box_;
  QLineEdit* line_;
  QPushButton* other_;
};

// The signals a box and a line edit share, one line each, in order.
template <typename Widget>
void RecordSignals(Widget* widget, QStringList& log) {
  QObject::connect(widget, &Widget::textChanged, widget,
                   [&log](const QString& text) { log << QStringLiteral("textChanged ") + text; });
  QObject::connect(widget, &Widget::textEdited, widget,
                   [&log](const QString& text) { log << QStringLiteral("textEdited ") + text; });
  QObject::connect(widget, &Widget::cursorPositionChanged, widget, [&log](int from, int to) {
    log << QStringLiteral("cursorPositionChanged %1 %2").arg(from).arg(to);
  });
  QObject::connect(widget, &Widget::selectionChanged, widget,
                   [&log] { log << QStringLiteral("selectionChanged"); });
}

// The events of the text interfaces that assistive tools get, per widget.
struct Told {
  QObject* object;
  QString event;
};
std::vector<Told> told;

void RecordTold(QAccessibleEvent* event) {
  QString line;
  switch (event->type()) {
    case QAccessible::TextCaretMoved:
      line = QStringLiteral("caret %1")
                 .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
      break;
    case QAccessible::TextSelectionChanged: {
      auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
      line = QStringLiteral("selection %1 %2 caret %3")
                 .arg(selection->selectionStart())
                 .arg(selection->selectionEnd())
                 .arg(selection->cursorPosition());
      break;
    }
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      line = QStringLiteral("text %1").arg(int(event->type()));
      break;
    default:
      return;
  }
  told.push_back({event->object(), line});
}

QStringList ToldOf(QObject* object) {
  QStringList events;
  for (const Told& t : told)
    if (t.object == object) events << t.event;
  return events;
}

// A step as a row writes it: a program's call ("setText 12", "clear",
// "insert 3", "undo", "select 1 3", "deselect", "cursor 1"), or a key as
// Press takes it ("<Backspace>", "9").
template <typename Widget>
void Run(Widget* widget, const QString& step) {
  const QStringList words = step.split(u' ');
  const QString& call = words.first();
  const QString argument = words.size() > 1 ? words.at(1) : QString();
  if (call == u"setText") return widget->setText(argument);
  if (call == u"clear") return widget->clear();
  if (call == u"insert") {
    widget->insert(argument);  // the box's tells whether it was done; a line edit's nothing
    return;
  }
  if (call == u"undo") return widget->undo();
  if (call == u"select") return widget->setSelection(argument.toInt(), words.at(2).toInt());
  if (call == u"deselect") return widget->deselect();
  if (call == u"cursor") return widget->setCursorPosition(argument.toInt());
  Press(widget, step);
}

// One input-method event: a composition with its cursor, or a commit
// replacing `replaceLength` characters from `replaceFrom` around the cursor;
// or, between them, the program's deselect.
struct Composing {
  QString preedit;
  int cursor = -1;  // none
  QString commit;
  int replaceFrom = 0;
  int replaceLength = 0;
  bool deselect = false;

  static Composing Shown(const QString& text, int cursor = -1) { return {text, cursor, {}, 0, 0}; }
  static Composing Committed(const QString& text, int from = 0, int length = 0) {
    return {{}, -1, text, from, length};
  }
  static Composing Deselected() { return {{}, -1, {}, 0, 0, true}; }
};

// A kana composition, its cursor moved, committed, and another begun.
std::vector<Composing> Kana() {
  using C = Composing;
  return {C::Shown("k"), C::Shown("ka", 1), C::Shown("ka", 0),
          C::Committed(QString::fromUtf8("\u304b")), C::Shown("n", 1)};
}

// Compositions typed at the end of a text, by name, as input methods send
// them.
std::vector<std::pair<const char*, std::vector<Composing>>> CompositionsAtTheEnd() {
  using C = Composing;
  // A conversion shows other characters and puts the method's cursor at
  // their start, or hides it, as anthy does on Space.
  const QString kanji = QString::fromUtf8("\u6f22\u5b57\u6f22\u5b57");
  const std::vector<Composing> conversion = {C::Shown("kanji", 5), C::Shown(kanji, 0),
                                             C::Shown(kanji, 4), C::Committed(kanji)};
  const QString reading(30, QChar(0x304b));
  const std::vector<Composing> longConversion = {
      C::Shown(reading, 30), C::Shown(reading + kanji, 0), C::Shown(reading + kanji, 34),
      C::Committed(kanji)};
  // A conversion narrower than what was typed leaves room after the text.
  const std::vector<Composing> shorterConversion = {
      C::Shown("kanakanakana", 12), C::Shown(QString(QChar(0x6f22)), 0),
      C::Shown(QString(QChar(0x6f22)), 1), C::Committed(QString(QChar(0x6f22)))};
  // A table method as ibus sends it: each key a composition of one
  // character; Space ends the composition, then commits in an event of its own.
  const QString sun = QString::fromUtf8("\u65e5"), bright = QString::fromUtf8("\u660e");
  const std::vector<Composing> table = {C::Shown(sun, 1), C::Shown(bright, 1), C::Shown({}),
                                        C::Committed(bright)};
  const std::vector<Composing> givenUp = {C::Shown(sun, 1), C::Shown(bright, 1), C::Shown(sun, 1),
                                          C::Shown({})};
  return {{"shorter conversion", shorterConversion},
          {"long conversion", longConversion},
          {"composition", Kana()},
          {"conversion", conversion},
          {"table method's composition", table},
          {"table method's composition given up", givenUp}};
}

}  // namespace
}  // namespace pondrel

Q_DECLARE_METATYPE(std::vector<pondrel::Composing>)

namespace pondrel {
namespace {

void Send(QWidget* widget, const Composing& step) {
  QList<QInputMethodEvent::Attribute> attributes;
  if (step.cursor >= 0)
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, step.cursor, 1);
  if (!step.preedit.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                               int(step.preedit.size()), underlined);
  }
  QInputMethodEvent event(step.preedit, attributes);
  if (!step.commit.isEmpty() || step.replaceLength > 0)
    event.setCommitString(step.commit, step.replaceFrom, step.replaceLength);
  QApplication::sendEvent(widget, &event);
}

// The calls the counting input method saw since the last time.
QVariantList TakeUpdates() {
  const QVariantList updates = qApp->property("inputMethodUpdates").toList();
  qApp->setProperty("inputMethodUpdates", QVariantList());
  return updates;
}

// The middle of the run of pixels on the middle line that `widget` maps to `offset`.
template <typename Widget>
QPoint PointAt(QWidget* widget, Widget* editor, int offset) {
  const int y = widget->height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < widget->width(); ++x) {
    if (editor->cursorPositionAt({x, y}) != offset) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {(first + last) / 2, y};
}

// A step of Run's, or one of the mouse's at a character's offset: "click 1",
// "double 1", "triple 1", "drag 0 2", "middle 1", "out 1 60" (a drag from
// there to 60 pixels above the widget), or "redo"; or "interval 1", the
// double-click's time set to 1 ms, and "apart 20", 20 ms let pass with
// events processed, so that a line edit's timer for a third click runs out.
template <typename Widget>
void RunWithMouse(QWidget* widget, Widget* editor, const QString& step) {
  const QStringList words = step.split(u' ');
  const QString& call = words.first();
  if (call == u"redo") return editor->redo();
  if (call == u"interval") return QApplication::setDoubleClickInterval(words.at(1).toInt());
  if (call == u"apart") return QTest::qWait(words.at(1).toInt());
  if (!QStringList{"click", "double", "triple", "drag", "middle", "out"}.contains(call))
    return Run(editor, step);
  const QPoint at = PointAt(widget, editor, words.at(1).toInt());
  if (call == u"middle") return QTest::mouseClick(widget, Qt::MiddleButton, {}, at);
  if (call == u"click") return QTest::mouseClick(widget, Qt::LeftButton, {}, at);
  if (call == u"double" || call == u"triple") {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    if (call == u"triple") QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    return;
  }
  const QPoint to = call == u"out" ? QPoint(at.x(), -words.at(2).toInt())
                                   : PointAt(widget, editor, words.at(2).toInt());
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseMove(widget, to);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

}  // namespace

class BoxLineEditTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() {
    pair_ = std::make_unique<Pair>();
    QVERIFY(pair_->Active());
  }
  void cleanup() {
    pair_.reset();
    QApplication::setDoubleClickInterval(doubleClickInterval_);
  }
  void shouldTellProgramCallsAndKeysAsALineEdit_data();
  void shouldTellProgramCallsAndKeysAsALineEdit();
  void shouldTellAssistiveToolsAsALineEdit_data();
  void shouldTellAssistiveToolsAsALineEdit();
  void shouldTellAnAssistiveToolsDeleteAsADelete();
  void shouldTellTheInputMethodAsALineEdit_data();
  void shouldTellTheInputMethodAsALineEdit();
  void shouldTellTheCursorWhenALineEditDoes_data();
  void shouldTellTheCursorWhenALineEditDoes();
  void shouldAskTheInputMethodToReadAgainAsALineEdit_data();
  void shouldAskTheInputMethodToReadAgainAsALineEdit();
  void shouldTellAnInputMethodsEditAsALineEdit_data();
  void shouldTellAnInputMethodsEditAsALineEdit();
  void shouldAnswerTheAnchorRectangleAsALineEdit();
  void shouldAnswerTheRectanglesOfTheLineAsALineEdit_data();
  void shouldAnswerTheRectanglesOfTheLineAsALineEdit();
  void shouldLetGoOfTheSelectionWhenTheWindowComesBack();
  void shouldSelectAllWhenTheKeyboardBringsTheFocusBack();
  void shouldSelectToAnEndWhenADragLeavesTheBox_data();
  void shouldSelectToAnEndWhenADragLeavesTheBox();
  void shouldUndoTypingPartedByAProgramsMoveAsALineEdit();
  void shouldBlinkWithAFacePutInForAnotherAsALineEdit_data();
  void shouldBlinkWithAFacePutInForAnotherAsALineEdit();

 private:
  std::unique_ptr<Pair> pair_;
  int doubleClickInterval_ = 0;  // the platform's, put back after each test
};

void BoxLineEditTest::initTestCase() {
  doubleClickInterval_ = QApplication::doubleClickInterval();
  InstallBoxAccessibility();
  QAccessible::installUpdateHandler(&RecordTold);
}

void BoxLineEditTest::shouldTellProgramCallsAndKeysAsALineEdit_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("setText, clear, insert and undo")
      << QStringList{"setText 12", "clear", "insert 3", "undo"};
  QTest::newRow("typing undone") << QStringList{"1", "2", "<Ctrl+Z>"};
  QTest::newRow("typing undone and redone") << QStringList{"1", "2", "<Ctrl+Z>", "<Ctrl+Y>"};
  QTest::newRow("Backspace undone") << QStringList{"setText 123", "<Backspace>", "<Ctrl+Z>"};
  QTest::newRow("setText, clear and insert") << QStringList{"setText 12", "clear", "insert 3"};
  QTest::newRow("clear of an empty box") << QStringList{"clear"};
  QTest::newRow("clear with the cursor inside") << QStringList{"setText 123", "cursor 1", "clear"};
  QTest::newRow("clear, then typing") << QStringList{"setText 12", "clear", "7"};
  QTest::newRow("a program's selection") << QStringList{"setText 12345", "select 1 3"};
  QTest::newRow("a program's selection backwards") << QStringList{"setText 12345", "select 4 -2"};
  QTest::newRow("a program's deselect") << QStringList{"setText 123", "select 0 2", "deselect"};
  QTest::newRow("typing over a selection") << QStringList{"setText 123", "select 0 2", "9"};
  QTest::newRow("Backspace") << QStringList{"setText 123", "<Backspace>"};
  QTest::newRow("Delete keeps the cursor") << QStringList{"setText 123", "cursor 1", "<Delete>"};
  QTest::newRow("a program's cursor") << QStringList{"setText 123", "cursor 1"};
}

// The same signals in the same order, the line edit's to the last argument.
void BoxLineEditTest::shouldTellProgramCallsAndKeysAsALineEdit() {
  QFETCH(QStringList, steps);
  const auto run = [&](QWidget* widget, auto* editor) {
    QStringList log;
    RecordSignals(editor, log);
    widget->setFocus();
    for (const QString& step : steps) Run(editor, step);
    QObject::disconnect(editor, nullptr, widget, nullptr);
    return log;
  };
  const QStringList line = run(pair_->Line(), pair_->Line());
  QVERIFY(!line.isEmpty() || steps == QStringList{"clear"});
  QCOMPARE(run(pair_->Box(), pair_->Box()).join(u" | "), line.join(u" | "));
  QCOMPARE(pair_->Box()->text(), pair_->Line()->text());
}

void BoxLineEditTest::shouldTellAssistiveToolsAsALineEdit_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("a program's selection") << QStringList{"select 1 3"};
  QTest::newRow("a program's selection backwards") << QStringList{"select 4 -2"};
  QTest::newRow("a program's deselect") << QStringList{"select 0 2", "deselect"};
  QTest::newRow("a program's cursor") << QStringList{"cursor 1"};
  QTest::newRow("Shift+Left") << QStringList{"<Shift+Left>"};
  QTest::newRow("Left after a selection") << QStringList{"select 1 3", "<Left>"};
  QTest::newRow("a program's setText") << QStringList{"setText 67"};
  QTest::newRow("a program's setText, emptied and filled")
      << QStringList{"setText", "setText 9", "setText 9"};
  QTest::newRow("typing over a selection") << QStringList{"select 0 2", "9"};
  QTest::newRow("insert over a selection") << QStringList{"select 1 2", "insert 78"};
  // A move that selects tells its selection even where it stays.
  QTest::newRow("Shift+Right at the end") << QStringList{"<Shift+Right>"};
  QTest::newRow("Shift+End over a selection to the end")
      << QStringList{"cursor 2", "<Shift+End>", "<Shift+End>"};
  QTest::newRow("Ctrl+A twice") << QStringList{"<Ctrl+A>", "<Ctrl+A>"};
  // A word erase tells the selection it makes, then the removal.
  QTest::newRow("Ctrl+K over a selection from its start")
      << QStringList{"<Shift+Home>", "<Ctrl+K>"};
  QTest::newRow("Ctrl+Delete at the start") << QStringList{"<Home>", "<Ctrl+Delete>"};
  QTest::newRow("Backspace over a selection") << QStringList{"select 1 2", "<Backspace>"};
  // An insert of nothing over a selection is told as an empty insert.
  QTest::newRow("insert of nothing over a selection") << QStringList{"select 1 2", "insert"};
}

// Each step's caret, selection and text events, in order, on the focused
// widget: a selection's event carries the cursor, and no caret event comes
// with it; a text given whole comes after its caret, an edit over a
// selection as its removal and then its insert.
void BoxLineEditTest::shouldTellAssistiveToolsAsALineEdit() {
  if (!QAccessible::isActive()) QSKIP("no accessibility bridge; the run on X11 has one");
  QFETCH(QStringList, steps);
  for (QWidget* widget :
       {static_cast<QWidget*>(pair_->Box()), static_cast<QWidget*>(pair_->Line())})
    widget->setFocus();
  pair_->Box()->setText(QStringLiteral("12345"));
  pair_->Line()->setText(QStringLiteral("12345"));
  pair_->Box()->setFocus();
  told.clear();
  for (const QString& step : steps) Run(pair_->Box(), step);
  const QStringList boxTold = ToldOf(pair_->Box());
  pair_->Line()->setFocus();
  told.clear();
  for (const QString& step : steps) Run(pair_->Line(), step);
  const QStringList lineTold = ToldOf(pair_->Line());
  QVERIFY(!lineTold.isEmpty());
  QCOMPARE(boxTold.join(u" | "), lineTold.join(u" | "));
}

// An assistive tool's delete of a selected range is told as the Delete key
// tells it: a removal, with no empty insert after it as an insert of nothing.
void BoxLineEditTest::shouldTellAnAssistiveToolsDeleteAsADelete() {
  if (!QAccessible::isActive()) QSKIP("no accessibility bridge; the run on X11 has one");
  TextBox* box = pair_->Box();
  const auto selected = [box] {
    box->setText(QStringLiteral("12345"));
    box->setSelection(1, 2);
    told.clear();
  };
  box->setFocus();
  selected();
  Press(box, QStringLiteral("<Delete>"));
  const QStringList byKey = ToldOf(box);
  QCOMPARE(box->text(), QStringLiteral("145"));
  selected();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  QVERIFY(accessible && accessible->editableTextInterface());
  accessible->editableTextInterface()->deleteText(1, 3);
  QCOMPARE(box->text(), QStringLiteral("145"));
  QVERIFY(!byKey.isEmpty());
  QCOMPARE(ToldOf(box).join(u" | "), byKey.join(u" | "));
}

void BoxLineEditTest::shouldTellTheInputMethodAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<std::vector<Composing>>("steps");
  using C = Composing;
  QTest::newRow("a composition, its cursor moved, committed, another begun")
      << "12" << false << Kana();
  QTest::newRow("a composition over a selection")
      << "12" << true << std::vector<Composing>{C::Shown("k")};
  QTest::newRow("a commit that replaces the character before the cursor")
      << "12" << false << std::vector<Composing>{C::Committed("x", -1, 1)};
  // A line edit's deselect moves nothing, and its composition stays.
  QTest::newRow("a composition after a deselect during one")
      << "12" << false << std::vector<Composing>{C::Shown("ka"), C::Deselected(), C::Shown("ki")};
  for (const int length : {12, 500, 2000, 100000}) {
    for (const auto& [name, steps] : CompositionsAtTheEnd())
      QTest::addRow("a %s at the end of %d characters", name, length)
          << QString(length, u'5') << false << steps;
  }
}

// The calls to QInputMethod::update after each event, with their queries,
// and the cursor's place that the input method then reads.
void BoxLineEditTest::shouldTellTheInputMethodAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(bool, selectAll);
  QFETCH(std::vector<Composing>, steps);
  const auto start = [&](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(text);
    if (selectAll) editor->selectAll();
    TakeUpdates();
  };
  std::vector<QVariantList> boxUpdates;
  std::vector<int> boxCursorX;
  start(pair_->Box(), pair_->Box());
  // A line edit scrolls to its cursor when it paints; so is its rectangle read.
  const auto cursorX = [](QWidget* widget) {
    QCoreApplication::processEvents();
    return widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  for (const Composing& step : steps) {
    if (step.deselect)
      pair_->Box()->deselect();
    else
      Send(pair_->Box(), step);
    boxUpdates.push_back(TakeUpdates());
    boxCursorX.push_back(cursorX(pair_->Box()));
    const QRect cursor = pair_->Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(pair_->Box()->rect().contains(cursor.center()), "the cursor is out of view");
  }
  start(pair_->Line(), pair_->Line());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].deselect)
      pair_->Line()->deselect();
    else
      Send(pair_->Line(), steps[i]);
    const QVariantList lineUpdates = TakeUpdates();
    QVERIFY2(!lineUpdates.isEmpty(),
             "no counting input method; run with QT_IM_MODULE=pondrelcount");
    QCOMPARE(boxUpdates[i], lineUpdates);
    // Past the whole layout's limit the box places the part in view, to a
    // pixel of rounding (the named exception for a point in a long text).
    const int lineX = cursorX(pair_->Line());
    if (text.size() > TextView::WholeLayoutLimit)
      QVERIFY2(std::abs(boxCursorX[i] - lineX) <= 1, qPrintable(QString::number(lineX)));
    else
      QCOMPARE(boxCursorX[i], lineX);
  }
  QCOMPARE(pair_->Box()->text(), pair_->Line()->text());
}

void BoxLineEditTest::shouldTellTheCursorWhenALineEditDoes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<std::vector<Composing>>("steps");
  using C = Composing;
  // Past the whole layout's limit the box keeps the cursor in view where a
  // line edit may not (the named exception for a point in a long text).
  for (const int length : {0, 12, 500}) {
    for (const auto& [name, steps] : CompositionsAtTheEnd())
      QTest::addRow("a %s at the end of %d characters", name, length)
          << QString(length, u'5') << false << steps;
  }
  QTest::newRow("a composition over a selection")
      << "12" << true << std::vector<Composing>{C::Shown("k", 1), C::Committed("x")};
  QTest::newRow("a commit that replaces the character before the cursor")
      << "12" << false << std::vector<Composing>{C::Shown("k", 1), C::Committed("x", -1, 1)};
}

// An input method such as ibus reads the cursor's rectangle each time it is
// told it changed, and its panel places the candidate window from what it
// read last. So each step's tells, with the rectangle read at each, and the
// signals among them, come in a line edit's order: all of them while the
// event is taken, before the paint, which tells nothing more.
void BoxLineEditTest::shouldTellTheCursorWhenALineEditDoes() {
  QFETCH(QString, text);
  QFETCH(bool, selectAll);
  QFETCH(std::vector<Composing>, steps);
  const auto run = [&](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(text);
    if (selectAll) editor->selectAll();
    QCoreApplication::processEvents();
    QStringList log;
    RecordSignals(editor, log);
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    QObject::connect(inputMethod, &QInputMethod::cursorRectangleChanged, widget, [&] {
      const QRect read = inputMethod->cursorRectangle().toRect();
      const QPoint at = read.topLeft() - widget->mapTo(widget->window(), QPoint());
      log << QStringLiteral("told %1,%2 %3x%4")
                 .arg(at.x())
                 .arg(at.y())
                 .arg(read.width())
                 .arg(read.height());
    });
    std::vector<QStringList> seen;
    for (const Composing& step : steps) {
      Send(widget, step);
      log << QStringLiteral("painted");
      QCoreApplication::processEvents();
      seen.push_back(std::exchange(log, {}));
    }
    QObject::disconnect(editor, nullptr, widget, nullptr);
    QObject::disconnect(inputMethod, nullptr, widget, nullptr);
    return seen;
  };
  const std::vector<QStringList> line = run(pair_->Line(), pair_->Line());
  QVERIFY(std::ranges::any_of(line, [](const QStringList& step) {
    return !step.filter(QStringLiteral("told ")).isEmpty();
  }));
  const std::vector<QStringList> box = run(pair_->Box(), pair_->Box());
  for (std::size_t i = 0; i < steps.size(); ++i)
    QCOMPARE(box[i].join(u" | "), line[i].join(u" | "));
}

void BoxLineEditTest::shouldAskTheInputMethodToReadAgainAsALineEdit_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("typing undone") << QStringList{"1", "2", "undo"};
  QTest::newRow("typing undone and redone") << QStringList{"1", "2", "undo", "redo"};
  QTest::newRow("a selection removed, undone") << QStringList{"select 0 2", "<Delete>", "undo"};
  QTest::newRow("a click") << QStringList{"click 1"};
  QTest::newRow("a click on the cursor") << QStringList{"click 5", "click 5"};
  QTest::newRow("a click that deselects") << QStringList{"select 0 2", "click 4"};
  QTest::newRow("a double click") << QStringList{"double 1"};
  QTest::newRow("a triple click") << QStringList{"triple 1"};
  QTest::newRow("a drag") << QStringList{"drag 0 2"};
  QTest::newRow("a drag back to its press") << QStringList{"drag 2 2"};
  QTest::newRow("a drag out above") << QStringList{"out 0 60"};
  QTest::newRow("a drag out above from inside") << QStringList{"out 3 60"};
  QTest::newRow("a middle click") << QStringList{"middle 1"};
  QTest::newRow("a clear") << QStringList{"clear"};
  QTest::newRow("a clear with the cursor inside") << QStringList{"cursor 1", "clear"};
  QTest::newRow("a clear of an empty box") << QStringList{"clear", "clear"};
  QTest::newRow("a deselect") << QStringList{"select 0 2", "deselect"};
  QTest::newRow("a deselect of nothing") << QStringList{"deselect"};
  QTest::newRow("nothing to undo or redo") << QStringList{"undo", "redo", "<Ctrl+Z>", "<Ctrl+Y>"};
  QTest::newRow("select all twice") << QStringList{"<Ctrl+A>", "<Ctrl+A>"};
  QTest::newRow("select all from a reversed selection") << QStringList{"select 6 -6", "<Ctrl+A>"};
  QTest::newRow("a program's selection again") << QStringList{"select 1 2", "select 1 2"};
  QTest::newRow("a program's selection reversed")
      << QStringList{"select 1 2", "select 3 -2", "select 3 -2"};
  QTest::newRow("a program's empty selection") << QStringList{"select 1 2", "select 2 0"};
  QTest::newRow("a program's selection past the end") << QStringList{"select 4 9", "select 4 9"};
  QTest::newRow("Backspace at the start") << QStringList{"cursor 0", "<Backspace>"};
  QTest::newRow("Delete at the end") << QStringList{"<Delete>"};
  // Ctrl+K and Ctrl+U are a line edit's keys on X11 only.
  QTest::newRow("Ctrl+K over a reversed selection") << QStringList{"select 6 -2", "<Ctrl+K>"};
  QTest::newRow("Ctrl+K at the end") << QStringList{"cursor 2", "cursor 6", "<Ctrl+K>"};
  QTest::newRow("Ctrl+U twice") << QStringList{"cursor 2", "<Ctrl+U>", "<Ctrl+U>"};
  QTest::newRow("Ctrl+Delete at the end after a selection")
      << QStringList{"select 6 -1", "<Ctrl+Delete>"};
  // A third click is measured by the double-click's time when the double
  // click was made, not by the time set since.
  QTest::newRow("a click once the triple click's time ran out, the time since lengthened")
      << QStringList{"interval 1", "double 2", "apart 20", "interval 1000", "click 2"};
  QTest::newRow("setText of the same text twice")
      << QStringList{"setText \u05d1", "setText \u05d1"};
}

// Each step's calls to QInputMethod::update, with their queries, in a text
// set first: what a line edit asks of its input method after program calls,
// keys and the mouse.
void BoxLineEditTest::shouldAskTheInputMethodToReadAgainAsALineEdit() {
  QFETCH(QStringList, steps);
  struct Run {
    std::vector<QVariantList> updates;
    QStringList signalsEmitted;
    QString text;
    QString selected;  // read before the other widget takes the focus away
  };
  const auto run = [&](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(QStringLiteral("12 345"));
    QCoreApplication::processEvents();
    TakeUpdates();
    Run done;
    RecordSignals(editor, done.signalsEmitted);
    for (const QString& step : steps) {
      RunWithMouse(widget, editor, step);
      done.updates.push_back(TakeUpdates());
    }
    QObject::disconnect(editor, nullptr, widget, nullptr);
    done.text = editor->text();
    done.selected = editor->selectedText();
    return done;
  };
  const Run line = run(pair_->Line(), pair_->Line());
  QVERIFY2(
      std::ranges::any_of(line.updates, [](const QVariantList& one) { return !one.isEmpty(); }),
      "no counting input method; run with QT_IM_MODULE=pondrelcount");
  const Run box = run(pair_->Box(), pair_->Box());
  for (std::size_t i = 0; i < line.updates.size(); ++i)
    QVERIFY2(box.updates[i] == line.updates[i],
             qPrintable(QStringLiteral("step %4, %1: %2 calls, a line edit %3")
                            .arg(steps[qsizetype(i)])
                            .arg(box.updates[i].size())
                            .arg(line.updates[i].size())
                            .arg(i + 1)));
  QCOMPARE(box.signalsEmitted.join(u" | "), line.signalsEmitted.join(u" | "));
  QCOMPARE(box.text, line.text);
  QCOMPARE(box.selected, line.selected);
}

void BoxLineEditTest::shouldTellAnInputMethodsEditAsALineEdit_data() {
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<std::vector<Composing>>("steps");
  using C = Composing;
  QTest::newRow("a commit") << false << std::vector<Composing>{C::Committed("5")};
  QTest::newRow("a commit over a selection") << true << std::vector<Composing>{C::Committed("5")};
  QTest::newRow("a composition over a selection")
      << true << std::vector<Composing>{C::Shown("k"), C::Committed("x")};
  QTest::newRow("a commit that replaces the character before the cursor")
      << false << std::vector<Composing>{C::Committed("x", -1, 1)};
}

// The signals of input-method events in a line edit's order: for a commit
// the cursor's move comes first, else after the text's change.
void BoxLineEditTest::shouldTellAnInputMethodsEditAsALineEdit() {
  QFETCH(bool, selectAll);
  QFETCH(std::vector<Composing>, steps);
  const auto run = [&](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(QStringLiteral("12 345"));
    editor->setCursorPosition(2);
    if (selectAll) editor->selectAll();
    QStringList log;
    RecordSignals(editor, log);
    for (const Composing& step : steps) Send(widget, step);
    QObject::disconnect(editor, nullptr, widget, nullptr);
    return std::pair(log.join(u" | "), editor->text());
  };
  const auto line = run(pair_->Line(), pair_->Line());
  QVERIFY(!line.first.isEmpty());
  QCOMPARE(run(pair_->Box(), pair_->Box()), line);
}

// With a selection, the anchor's rectangle stands at the selection's other
// end; without one, it is the cursor's.
void BoxLineEditTest::shouldAnswerTheAnchorRectangleAsALineEdit() {
  for (auto* widget : {static_cast<QWidget*>(pair_->Box()), static_cast<QWidget*>(pair_->Line())})
    widget->setFocus();
  pair_->Box()->setText(QStringLiteral("12 345"));
  pair_->Line()->setText(QStringLiteral("12 345"));
  const auto anchorX = [](QWidget* widget) {
    return widget->inputMethodQuery(Qt::ImAnchorRectangle).toRect().x();
  };
  const auto cursorX = [](QWidget* widget) {
    return widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  QCOMPARE(anchorX(pair_->Box()), cursorX(pair_->Box()));
  pair_->Box()->setSelection(5, -4);
  pair_->Line()->setSelection(5, -4);
  QCOMPARE(anchorX(pair_->Box()), anchorX(pair_->Line()));
  QCOMPARE(cursorX(pair_->Box()), cursorX(pair_->Line()));
  QVERIFY(anchorX(pair_->Box()) > cursorX(pair_->Box()));
}

void BoxLineEditTest::shouldAnswerTheRectanglesOfTheLineAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("start");   // of the program's selection, or the cursor without one
  QTest::addColumn<int>("length");  // of the selection, backwards when negative
  QTest::newRow("digits, the cursor at the end") << "12 345" << 6 << 0;
  QTest::newRow("empty") << "" << 0 << 0;
  QTest::newRow("digits, a selection forwards") << "12 345" << 1 << 3;
  QTest::newRow("digits, a selection backwards") << "12 345" << 5 << -4;
  QTest::newRow("Hebrew, the cursor inside") << QString::fromUtf8("\u05d0\u05d1 12") << 1 << 0;
  QTest::newRow("Hebrew, a selection") << QString::fromUtf8("\u05d0\u05d1 12") << 0 << 4;
  QTest::newRow("CJK and digits") << QString::fromUtf8("\u65e5\u672c123") << 5 << 0;
  QTest::newRow("CJK and digits, a selection") << QString::fromUtf8("\u65e5\u672c123") << 4 << -3;
  QTest::newRow("Thai, the cursor at the start") << QString::fromUtf8("\u0e01\u0e34 123") << 0 << 0;
}

// Both rectangles stand on the line as it is drawn, a pixel taller, so
// that a face standing in for another script makes them taller as well.
void BoxLineEditTest::shouldAnswerTheRectanglesOfTheLineAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(int, start);
  QFETCH(int, length);
  const auto answer = [&](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(text);
    if (length != 0)
      editor->setSelection(start, length);
    else
      editor->setCursorPosition(start);
    // A line edit places its line vertically when it paints.
    widget->repaint();
    return std::pair(widget->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                     widget->inputMethodQuery(Qt::ImAnchorRectangle).toRect());
  };
  const auto line = answer(pair_->Line(), pair_->Line());
  const auto box = answer(pair_->Box(), pair_->Box());
  QCOMPARE(box.first, line.first);
  QCOMPARE(box.second, line.second);
  QVERIFY(pair_->Box()->rect().contains(box.first.center()));
  QCOMPARE(box.first == box.second, length == 0);
}

// A program's selection in a control without the focus goes once its
// window is deactivated and comes back.
void BoxLineEditTest::shouldLetGoOfTheSelectionWhenTheWindowComesBack() {
  pair_->Other()->setFocus();
  QCoreApplication::processEvents();  // what the window's own activation left to do
  pair_->Box()->setText(QStringLiteral("12345"));
  pair_->Line()->setText(QStringLiteral("12345"));
  pair_->Box()->setSelection(1, 2);
  pair_->Line()->setSelection(1, 2);
  QWidget elsewhere;
  elsewhere.resize(80, 40);
  elsewhere.show();
  elsewhere.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
  // Deactivation alone keeps it.
  QVERIFY(pair_->Line()->hasSelectedText());
  QVERIFY(pair_->Box()->hasSelectedText());
  pair_->Window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(pair_->Window()));
  QTRY_VERIFY(!pair_->Line()->hasSelectedText());
  QTRY_VERIFY(!pair_->Box()->hasSelectedText());
  QCOMPARE(pair_->Box()->cursorPosition(), pair_->Line()->cursorPosition());
}

// Tab away lets go of a part selected; Shift+Tab back then selects all.
void BoxLineEditTest::shouldSelectAllWhenTheKeyboardBringsTheFocusBack() {
  const auto check = [this](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(QStringLiteral("12345"));
    editor->setSelection(1, 2);
    QTest::keyClick(widget, Qt::Key_Tab);
    QVERIFY(!widget->hasFocus());
    QCOMPARE(editor->hasSelectedText(), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(widget->hasFocus());
    QCOMPARE(editor->selectedText(), QStringLiteral("12345"));
  };
  check(pair_->Line(), pair_->Line());
  check(pair_->Box(), pair_->Box());
}

void BoxLineEditTest::shouldSelectToAnEndWhenADragLeavesTheBox_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("rise");    // pixels up from the press, down when negative
  QTest::addColumn<bool>("typed");  // else set by the program
  const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
  QTest::newRow("below, past the threshold") << "12 345" << 2 << -(threshold + 1) << false;
  QTest::newRow("above, past the threshold") << "12 345" << 4 << threshold + 1 << false;
  QTest::newRow("below, at the threshold") << "12 345" << 2 << -threshold << false;
  QTest::newRow("above, at the threshold") << "12 345" << 4 << threshold << false;
  QTest::newRow("below, right to left")
      << QString::fromUtf8("\u05d0\u05d1 \u05d2\u05d3") << 2 << -(threshold + 1) << false;
  QTest::newRow("below, right to left, typed")
      << QString::fromUtf8("\u05d0\u05d1 \u05d2\u05d3") << 2 << -(threshold + 1) << true;
  QTest::newRow("above, right to left, typed")
      << QString::fromUtf8("\u05d0\u05d1 \u05d2\u05d3") << 2 << threshold + 1 << true;
}

// A drag whose height leaves the press's by more than the style's threshold
// selects from the press to the start or the end.
void BoxLineEditTest::shouldSelectToAnEndWhenADragLeavesTheBox() {
  QFETCH(QString, text);
  QFETCH(int, press);
  QFETCH(int, rise);
  QFETCH(bool, typed);
  QVERIFY(QGuiApplication::styleHints()->mouseQuickSelectionThreshold() > 0);
  const auto drag = [&](QWidget* widget, auto* editor) {
    widget->setFocus();
    if (typed)
      Press(widget, text);  // a key may not turn the box right to left
    else
      editor->setText(text);
    editor->setCursorPosition(press);
    const QRect at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint from(at.center().x(), widget->height() / 2);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, from + QPoint(0, -rise));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + QPoint(0, -rise));
    return std::pair(editor->selectionStart(), editor->selectedText());
  };
  const auto line = drag(pair_->Line(), pair_->Line());
  QCOMPARE(drag(pair_->Box(), pair_->Box()), line);
}

// The program's move of the cursor parts the typing before it from the
// typing after it, though a line edit's undo takes both back together.
void BoxLineEditTest::shouldUndoTypingPartedByAProgramsMoveAsALineEdit() {
  const auto run = [](QWidget* widget, auto* editor) {
    widget->setFocus();
    editor->setText(QStringLiteral("12"));
    Press(widget, QStringList{"a", "b", "c"});
    editor->setSelection(0, 0);
    Press(widget, QStringList{"X", "<Ctrl+Z>"});
    return editor->text();
  };
  const QString line = run(pair_->Line(), pair_->Line());
  QCOMPARE(line, QStringLiteral("12"));
  QCOMPARE(run(pair_->Box(), pair_->Box()), line);
}

void BoxLineEditTest::shouldBlinkWithAFacePutInForAnotherAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::newRow("Thai, the cursor after the digits") << QString::fromUtf8("\u0e01\u0e34 123") << 6;
  QTest::newRow("Thai, the cursor after it") << QString::fromUtf8("\u0e01\u0e34 123") << 2;
  QTest::newRow("Myanmar, the cursor at the start") << QString::fromUtf8("\u1000\u102c 123") << 0;
}

// A character that the box's face lacks and a taller face stands in for
// raises the line above the face's own: the caret, drawn on the line, blinks
// off there too, and the screen then shows what a whole paint would.
void BoxLineEditTest::shouldBlinkWithAFacePutInForAnotherAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  QFont face(QStringLiteral("Liberation Serif"));
  face.setPixelSize(16);
  QTextLayout probe(text, face);
  probe.beginLayout();
  const QTextLine line = probe.createLine();
  probe.endLayout();
  const qreal lineAscent = line.ascent();
  QVERIFY2(lineAscent > QFontMetricsF(face).ascent() + 1, "no taller face stands in here");
  const auto blink = [&](QWidget* widget, auto* editor) {
    widget->setFont(face);
    widget->resize(widget->width(), 48);  // room above the line, as a tall window's box has
    editor->setText(text);
    editor->setCursorPosition(cursor);
    widget->setFocus();
    QCoreApplication::processEvents();
    const QImage on = Picture(widget);
    const QRect place(widget->mapTo(widget->window(), QPoint()), widget->size());
    QImage whole;
    QImage shown;
    // The off phase, read once the paints it asked for are on the screen.
    const auto offPhase = [&] {
      QCoreApplication::processEvents();
      whole = Picture(widget);
      shown = widget->screen()
                  ->grabWindow(widget->window()->winId(), place.x(), place.y(), place.width(),
                               place.height())
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
      return whole != on;
    };
    QTRY_VERIFY_WITH_TIMEOUT(offPhase(), 10 * QApplication::cursorFlashTime());
    QCOMPARE(shown, whole);
  };
  blink(pair_->Line(), pair_->Line());
  blink(pair_->Box(), pair_->Box());
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxLineEditTest)
#include "box_line_edit_test.moc"
