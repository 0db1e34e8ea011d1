// A long text dragged out of the box into another program, and read by it
// from the clipboard and the X11 selection, on an X server of its own (xcb);
// the other program is drop_target_child.cpp. What the X server can carry
// arrives whole; a drag that it cannot carry in one request is not offered
// to other programs, and the box keeps its text and says why. Either way
// this program goes on.

#include <QClipboard>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

// Generous: a busy machine copies 50 MB through the X server slowly.
constexpr int Patience = 120000;

// The other program, which tells each thing it sees on a line of its own.
class Target {
 public:
  // Its window's top left corner at `place` on the screen.
  explicit Target(QPoint place = {300, 200}) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(PONDREL_DROP_TARGET_CHILD),
                   {QString::number(place.x()), QString::number(place.y())});
  }
  ~Target() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(Patience)) process_.kill();
  }
  // The first line since the last Forget that starts with `prefix`, else a
  // null string; it reads what has come, and so can be polled.
  QString Find(QLatin1String prefix) {
    while (process_.canReadLine()) lines_ << QString::fromLatin1(process_.readLine()).trimmed();
    for (const QString& line : std::as_const(lines_))
      if (line.startsWith(prefix)) return line;
    return {};
  }
  void Forget() {
    Find(QLatin1String());
    lines_.clear();
  }
  void Send(const char* command) { process_.write(QByteArray(command) + '\n'); }

 private:
  QProcess process_;
  QStringList lines_;
};

QString Described(const QString& text) { return QStringLiteral("%1 uniform").arg(text.size()); }

QString Digits(int megabytes) { return QString(qsizetype(megabytes) * 1000 * 1000, u'7'); }

bool DropAllowed() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() != Qt::ForbiddenCursor;
}

}  // namespace

class BoxDragOutTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldKeepTheTextOfADragTooLongToCarry_data();
  void shouldKeepTheTextOfADragTooLongToCarry();
  void shouldServeALongCopyToAnotherProgram_data();
  void shouldServeALongCopyToAnotherProgram();
};

void BoxDragOutTest::shouldKeepTheTextOfADragTooLongToCarry_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("carried");
  QTest::addColumn<QPoint>("place");
  // One request of the X server carries 16 MiB of the text's UTF-8. Each
  // drag goes to a place of its own: Qt 6.4's drag keeps the last program's
  // "same answer here" rectangle into the next drag, and sends nothing to a
  // program inside it.
  QTest::newRow("10 MB, carried whole") << Digits(10) << true << QPoint(300, 100);
  QTest::newRow("20 MB, kept") << Digits(20) << false << QPoint(300, 200);
  QTest::newRow("50 MB, kept") << Digits(50) << false << QPoint(300, 300);
  // 12 MB as UTF-16, but 18 MB as the UTF-8 that another program asks for.
  QTest::newRow("6 million ideographs, kept")
      << QString(6'000'000, u'\u65e5') << false << QPoint(300, 400);
}

void BoxDragOutTest::shouldKeepTheTextOfADragTooLongToCarry() {
  QFETCH(QString, text);
  QFETCH(bool, carried);
  QFETCH(QPoint, place);
  Target target(place);
  QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("ready")).isNull(), Patience);
  const QStringList ready = target.Find(QLatin1String("ready")).split(u' ');
  const QPoint centre(ready.value(1).toInt(), ready.value(2).toInt());
  // Without a window manager no window becomes active; shown is enough for a drag.
  BareBox bare;
  TextBox* box = bare.Box();
  QVERIFY(QTest::qWaitForWindowExposed(box->window()));
  QList<Refusal::Cause> told;
  connect(box, &TextBox::refused, box, [&told](Refusal reason) { told << reason.cause; });
  box->setText(text);
  box->selectAll();
  bool inside = false;
  QString entered;
  // Run inside the drag's loop: carry it over the other program's box and
  // drop it there, once that program has said whether it takes it and, if
  // it does, once its answer has come back here.
  QTimer::singleShot(0, box, [&] {
    inside = true;
    QWindow* from = box->window()->windowHandle();
    const QPoint over = from->mapFromGlobal(centre);
    QTest::mouseMove(from, over);
    QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("enter")).isNull(), Patience);
    entered = target.Find(QLatin1String("enter"));
    // The other program's answer to where the drag is shows in the cursor
    // here: over this box it allowed a move, over a program that refuses
    // it forbids one. Released before the answer comes, Qt 6.4's drag
    // reads the answer after it has gone, and crashes.
    const bool accepted = entered == u"enter accepted";
    QTRY_VERIFY_WITH_TIMEOUT(DropAllowed() == accepted, Patience);
    QTest::mouseRelease(from, Qt::LeftButton, {}, over);
  });
  const QPoint press = box->rect().center();
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QTest::mouseMove(box, press + QPoint(DragDistance() + 2, 0));
  QVERIFY(inside);
  QString arrived;
  if (carried) {
    QCOMPARE(entered, QStringLiteral("enter accepted"));
    QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("text")).isNull(), Patience);
    arrived = target.Find(QLatin1String("text"));
    QCOMPARE(arrived, QStringLiteral("text ") + Described(text));
    QCOMPARE(box->text(), QString());  // a move, as the other program asked
    QVERIFY(told.isEmpty());
  } else {
    QCOMPARE(entered, QStringLiteral("enter refused"));
    QCOMPARE(box->text().size(), text.size());
    QVERIFY(box->text() == text);
    QCOMPARE(told, QList<Refusal::Cause>{Refusal::Cause::DragTooLong});
    target.Forget();
    target.Send("report");
    QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("text")).isNull(), Patience);
    arrived = target.Find(QLatin1String("text"));
    QCOMPARE(arrived, QStringLiteral("text 0 uniform"));
  }
  // The box goes on as before.
  box->setCursorPosition(int(box->text().size()));
  QTest::keyClicks(box, QStringLiteral("7"));
  QCOMPARE(box->text().size(), carried ? 1 : text.size() + 1);
}

void BoxDragOutTest::shouldServeALongCopyToAnotherProgram_data() {
  QTest::addColumn<bool>("selection");
  QTest::addColumn<int>("megabytes");
  // The clipboard copies the text when asked; the X11 selection offers the
  // box's own and copies it out only when another program reads it.
  QTest::newRow("clipboard, 20 MB") << false << 20;
  QTest::newRow("clipboard, 50 MB") << false << 50;
  QTest::newRow("selection, 20 MB") << true << 20;
  QTest::newRow("selection, 50 MB") << true << 50;
}

// A program asks for a selection with the time of the user's input that
// asked for it, and Qt refuses a request older than its offer: the other
// program is clicked, as a user would, before it reads.
void BoxDragOutTest::shouldServeALongCopyToAnotherProgram() {
  QFETCH(bool, selection);
  QFETCH(int, megabytes);
  Target target;
  QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("ready")).isNull(), Patience);
  const QStringList ready = target.Find(QLatin1String("ready")).split(u' ');
  BareBox bare;
  TextBox* box = bare.Box();
  QVERIFY(QTest::qWaitForWindowExposed(box->window()));
  const QString text = Digits(megabytes);
  box->setText(text);
  if (selection) {
    // What a key leaves selected is the X11 selection.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(box->hasSelectedText());
  } else {
    box->selectAll();
    box->copy();
  }
  // The middle button pastes the X11 selection; the left one only moves the other box's cursor.
  QProcess click;
  click.setProcessChannelMode(QProcess::ForwardedChannels);
  // Debian's own Python, which has python3-xlib, whatever else is first on the path.
  click.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral(PONDREL_X_CLICK), ready.value(1), ready.value(2),
               selection ? QStringLiteral("2") : QStringLiteral("1")});
  QTRY_VERIFY_WITH_TIMEOUT(click.state() == QProcess::NotRunning, Patience);
  QCOMPARE(click.exitCode(), 0);
  QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("pressed")).isNull(), Patience);
  QString read;
  if (selection) {
    QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("text ")).isNull(), Patience);
    read = target.Find(QLatin1String("text "));
    QCOMPARE(read, QStringLiteral("text ") + Described(text));
  } else {
    target.Send("read clipboard");
    QTRY_VERIFY_WITH_TIMEOUT(!target.Find(QLatin1String("read ")).isNull(), Patience);
    read = target.Find(QLatin1String("read "));
    QCOMPARE(read, QStringLiteral("read ") + Described(text));
  }
  QVERIFY(box->text() == text);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxDragOutTest)
#include "box_drag_out_test.moc"
