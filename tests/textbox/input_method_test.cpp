// A real input method composing into the box and into a QLineEdit on one X
// display (tests/textbox/with-ibus starts ibus with the Cangjie table): the
// same keys must give each the same composition and commit, leave the cursor
// in view, tell the input method the same cursor, and bring the candidate
// window under a cursor each one told. Dead keys and the compose key go
// through ibus's own keyboard engine.
//
// ibus's panel places its candidate window from the last cursor it has when
// it updates the list of candidates. The engine sends that list as it sends
// the composition, and the widget tells its cursor once it has taken the
// composition, so the window stands under the cursor told for this key or,
// when the list came first, under the one told before it. Which comes
// first is the panel's race, and it goes either way for a line edit alone
// from one run to the next; so each widget's window is held to the cursors
// it told, and the cursors told are held to the line edit's.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "text_box.h"
#include "text_view.h"

namespace pondrel::test {
namespace {

// Runs a helper program to its end; its standard output, or nothing when it
// failed (xdotool's search fails when it finds no window).
std::optional<QString> Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The candidate window of ibus's panel where it is shown, else a null
// rectangle. The panel's other windows are its 10 by 10 or smaller stubs.
QRect CandidateWindow() {
  const QString ids =
      Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--class"), QStringLiteral("ibus-ui-gtk3")})
          .value_or(QString());
  for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
    const QString shell = Run(QStringLiteral("xdotool"),
                              {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                              .value_or(QString());
    QMap<QString, int> values;
    for (const QString& line : shell.split(u'\n')) {
      const qsizetype equals = line.indexOf(u'=');
      if (equals > 0) values[line.left(equals)] = line.mid(equals + 1).toInt();
    }
    const QRect rect(values[QStringLiteral("X")], values[QStringLiteral("Y")],
                     values[QStringLiteral("WIDTH")], values[QStringLiteral("HEIGHT")]);
    if (rect.width() > 20 && rect.height() > 20) return rect;
  }
  return {};
}

// The candidate window once the panel has stopped moving it: it places the
// window some time after the widget tells the cursor, so the same place in
// reads a tenth of a second apart, or shown or hidden as `shown` says for ten seconds.
QRect SettledCandidateWindow(bool shown) {
  QRect last = CandidateWindow();
  QRect now;
  const bool settled = QTest::qWaitFor(
      [&] {
        QTest::qWait(100);
        now = CandidateWindow();
        const bool same = now == last;
        last = now;
        return same && now.isNull() != shown;
      },
      10'000);
  return settled ? now : QRect(-1, -1, 0, 0);
}

QRect Relative(const QRect& onScreen, const QWidget* widget) {
  return onScreen.isNull() ? onScreen : onScreen.translated(-widget->mapToGlobal(QPoint()));
}

// Keys as the X server has them from a keyboard, to the window with the focus.
void PressKeys(const QStringList& keys) {
  QVERIFY(Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys));
}

// What the input method sent a widget: the last composition and all commits.
class Composition : public QObject {
 public:
  explicit Composition(QWidget* widget) : widget_(widget) {
    widget->installEventFilter(this);
    // The input method reads the rectangle when it is told it changed.
    connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, [this] {
      const QRectF rect = QGuiApplication::inputMethod()->cursorRectangle();
      told_ << QRect(widget_->window()->windowHandle()->mapToGlobal(rect.topLeft().toPoint()),
                     rect.size().toSize());
    });
  }
  // The cursor's rectangle on the screen as the input method was last told it.
  QRect Told() const { return told_.isEmpty() ? QRect() : told_.last(); }
  // Every cursor told since `from` of them were, and the last one before.
  qsizetype ToldCount() const { return told_.size(); }
  QList<QRect> ToldSince(qsizetype from) const {
    return told_.mid(std::max<qsizetype>(from - 1, 0));
  }
  int Events() const { return events_; }
  QString Preedit() const { return preedit_; }
  QString Commits() const { return commits_; }
  bool CursorInView() const {
    const QRect rect = widget_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return widget_->rect().contains(rect.center());
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::InputMethod) {
      const auto* im = static_cast<QInputMethodEvent*>(event);
      ++events_;
      preedit_ = im->preeditString();
      commits_ += im->commitString();
    }
    return false;
  }

 private:
  QWidget* widget_;
  int events_ = 0;
  QString preedit_;
  QString commits_;
  QList<QRect> told_;
};

// Where ibus's panel puts its candidate window of `size` for a cursor told
// at `cursor`: under it, moved left as far as the screen's right edge asks,
// or above it where there is no room below.
QPoint PlacedUnder(const QRect& cursor, const QSize& size) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int x = std::clamp(cursor.x(), screen.left(), screen.right() + 1 - size.width());
  const int below = cursor.y() + cursor.height();
  return {x, below + size.height() <= screen.bottom() + 1 ? below : cursor.y() - size.height()};
}

// One step's outcome in one widget, as the user and the input method see it.
struct Seen {
  QString preedit;
  QString text;
  int cursor;
  bool cursorInView;
  QRect told;              // the cursor the input method was last told, in the widget
  bool candidatesShown;    // the candidate window
  bool candidatesByATold;  // shown under a cursor told for this key or the one before, or hidden
  QRect candidates;        // where it stands in the widget, for the message only
  bool operator==(const Seen& other) const {
    return std::tie(preedit, text, cursor, cursorInView, told, candidatesShown,
                    candidatesByATold) == std::tie(other.preedit, other.text, other.cursor,
                                                   other.cursorInView, other.told,
                                                   other.candidatesShown, other.candidatesByATold);
  }
};

char* toString(const Seen& seen) {
  return QTest::toString(
      QStringLiteral("preedit '%1', text of %2 ending '%3', cursor %4%5, "
                     "told the cursor at %6,%7 %8 by %9, candidates %10at %11,%12")
          .arg(seen.preedit)
          .arg(seen.text.size())
          .arg(seen.text.right(8))
          .arg(seen.cursor)
          .arg(seen.cursorInView ? QString() : QStringLiteral(" out of view"))
          .arg(seen.told.x())
          .arg(seen.told.y())
          .arg(seen.told.width())
          .arg(seen.told.height())
          .arg(!seen.candidatesShown    ? QStringLiteral("hidden, ")
               : seen.candidatesByATold ? QString()
                                        : QStringLiteral("under no cursor told, "))
          .arg(seen.candidates.x())
          .arg(seen.candidates.y()));
}

template <typename Widget>
QList<Seen> Compose(Widget* widget, const QString& text, const QList<QStringList>& steps) {
  Composition composition(widget);
  widget->setText(text);
  widget->setFocus();
  if (!QTest::qWaitFor([&] { return widget->hasFocus(); })) return {};
  QList<Seen> seen;
  for (const QStringList& keys : steps) {
    const QString preedit = composition.Preedit();
    const QString commits = composition.Commits();
    const qsizetype toldBefore = composition.ToldCount();
    PressKeys(keys);
    // Each key of these compositions changes what the input method sent.
    if (!QTest::qWaitFor(
            [&] { return composition.Preedit() != preedit || composition.Commits() != commits; },
            30'000)) {
      qWarning() << "no input-method event after" << keys;
      return seen;
    }
    // Settled, the widget has painted too: a line edit scrolls to its cursor then.
    const QRect candidates = SettledCandidateWindow(!composition.Preedit().isEmpty());
    const QList<QRect> told = composition.ToldSince(toldBefore);
    const bool byATold = candidates.isNull() || std::ranges::any_of(told, [&](const QRect& cursor) {
                           return PlacedUnder(cursor, candidates.size()) == candidates.topLeft();
                         });
    seen += Seen{composition.Preedit(),
                 widget->text(),
                 widget->cursorPosition(),
                 composition.CursorInView(),
                 Relative(composition.Told(), widget),
                 !candidates.isNull(),
                 byATold,
                 Relative(candidates, widget)};
  }
  return seen;
}

// The text after `keys`, typed after a "1", once the input method has
// committed what they make.
template <typename Widget>
QString Typed(Widget* widget, const QStringList& keys) {
  widget->setText(QStringLiteral("1"));
  widget->setFocus();
  if (!QTest::qWaitFor([&] { return widget->hasFocus(); })) return {};
  Composition composition(widget);
  PressKeys(keys);
  (void)QTest::qWaitFor([&] { return !composition.Commits().isEmpty(); }, 30'000);
  return widget->text();
}

QString Digits(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QChar(u'0' + i % 10);
  return text;
}

}  // namespace

class InputMethodTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(qgetenv("QT_IM_MODULE") == "ibus", "run through tests/textbox/with-ibus");
    window_.move(200, 200);
    window_.resize(320, 100);
    auto* layout = new QVBoxLayout(&window_);
    line_ = new QLineEdit;
    line_->setMaxLength(std::numeric_limits<int>::max());
    box_ = new TextBox;
    layout->addWidget(line_);
    layout->addWidget(box_);
    window_.show();
    window_.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
    // The first line in the process to show a character of the face put in
    // for ideographs loads that face, which takes the widget tens of
    // milliseconds within the input-method event, before it tells its
    // cursor; the panel then has placed its window. Both widgets show them
    // once here, so that no row's first widget is told late for it.
    const QString ideographs = QString::fromUtf8("\u65e5\u660e");
    line_->setText(ideographs);
    box_->setText(ideographs);
    window_.repaint();
  }

  void composesAsALineEdit_data() {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("steps");
    const QList<QStringList> cangjie = {{"a"}, {"b"}, {"space"}};
    const QList<QStringList> corrected = {{"a"}, {"b"}, {"BackSpace"}, {"Escape"}};
    QTest::newRow("Cangjie in an empty box") << "table:cangjie5" << QString() << cangjie;
    QTest::newRow("Cangjie after 500 digits") << "table:cangjie5" << Digits(500) << cangjie;
    QTest::newRow("Cangjie after 2,000 digits") << "table:cangjie5" << Digits(2000) << cangjie;
    QTest::newRow("Cangjie corrected and given up") << "table:cangjie5" << Digits(20) << corrected;
  }

  void composesAsALineEdit() {
    QFETCH(QString, engine);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, steps);
    QVERIFY(SetEngine(engine));
    const QList<Seen> line = Compose(line_, text, steps);
    QCOMPARE(line.size(), steps.size());
    const QList<Seen> box = Compose(box_, text, steps);
    QCOMPARE(box.size(), steps.size());
    // A longer text the box lays out only in part, and places its view from
    // that part (known_exceptions.cpp, "a point in a text longer than 1,024
    // characters"): there the composition must show and stay in view.
    const bool laidOutWhole = text.size() <= TextView::WholeLayoutLimit;
    for (int step = 0; step < steps.size(); ++step) {
      QVERIFY2(line[step].candidatesByATold, toString(line[step]));
      QVERIFY2(box[step].candidatesByATold, toString(box[step]));
      if (laidOutWhole) {
        QCOMPARE(box[step], line[step]);
        continue;
      }
      QCOMPARE(box[step].preedit, line[step].preedit);
      QCOMPARE(box[step].text, line[step].text);
      QCOMPARE(box[step].cursor, line[step].cursor);
      QVERIFY2(box[step].cursorInView, toString(box[step]));
      QCOMPARE(box[step].candidatesShown, line[step].candidatesShown);
    }
  }

  // Dead keys and the compose key go through ibus's keyboard engine, which
  // composes as the X keyboard's rules say, and commits the character.
  void composesKeysAsALineEdit_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    QTest::newRow("dead acute, e") << QStringList{"dead_acute", "e"} << QStringLiteral("é");
    QTest::newRow("dead diaeresis, u") << QStringList{"dead_diaeresis", "u"} << QStringLiteral("ü");
    QTest::newRow("compose, o, c") << QStringList{"Multi_key", "o", "c"} << QStringLiteral("©");
  }

  void composesKeysAsALineEdit() {
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QVERIFY(SetEngine(QStringLiteral("xkb:us:intl:eng")));
    // The engine sets its own layout; the compose key goes on the right Alt
    // key as desktops offer it. The X server tells the change before any key
    // pressed after it.
    QVERIFY(
        Run(QStringLiteral("setxkbmap"),
            {QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-variant"),
             QStringLiteral("intl"), QStringLiteral("-option"), QStringLiteral("compose:ralt")}));
    QCOMPARE(Typed(line_, keys), QStringLiteral("1") + typed);
    QCOMPARE(Typed(box_, keys), QStringLiteral("1") + typed);
  }

 private:
  // The engine ibus types with, once it says it has it.
  static bool SetEngine(const QString& engine) {
    return QTest::qWaitFor(
        [&] {
          (void)Run(QStringLiteral("ibus"), {QStringLiteral("engine"), engine});
          return Run(QStringLiteral("ibus"), {QStringLiteral("engine")}) == engine;
        },
        60'000);
  }

  QWidget window_;
  QLineEdit* line_ = nullptr;
  TextBox* box_ = nullptr;
};

}  // namespace pondrel::test

QTEST_MAIN(pondrel::test::InputMethodTest)
#include "input_method_test.moc"
