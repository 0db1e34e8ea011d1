// The box's own drag while its text changes under it: a change made inside
// the drag's event loop, and a drop elsewhere that asks for a move. Only a
// platform whose drag runs an event loop can show it, so this test runs on
// an X server of its own (xcb), where the loop is QBasicDrag's.

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

// A line edit in a window of its own to drop on, which takes any drop as a move.
class MoveTarget : public QLineEdit {
 public:
  MoveTarget() { setMaxLength(INT_MAX); }

 protected:
  void dropEvent(QDropEvent* event) override {
    event->setDropAction(Qt::MoveAction);
    QLineEdit::dropEvent(event);
    event->accept();
  }
};

}  // namespace

class BoxDragRaceTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldRemoveNothingStaleAfterADrag_data();
  void shouldRemoveNothingStaleAfterADrag();
};

void BoxDragRaceTest::shouldRemoveNothingStaleAfterADrag_data() {
  QTest::addColumn<QString>("changedTo");
  QTest::addColumn<QString>("kept");
  // The dragged "345" at 3..6 stands nowhere any more, or elsewhere.
  QTest::newRow("a shorter text") << QStringLiteral("9") << QStringLiteral("9");
  QTest::newRow("the same length") << QStringLiteral("abcdefghij") << QStringLiteral("abcdefghij");
  QTest::newRow("unchanged") << QString() << QStringLiteral("12  678");
}

void BoxDragRaceTest::shouldRemoveNothingStaleAfterADrag() {
  QFETCH(QString, changedTo);
  QFETCH(QString, kept);
  // Without a window manager no window becomes active; shown is enough for a drag.
  BareBox bare;
  TextBox* box = bare.Box();
  QVERIFY(QTest::qWaitForWindowExposed(box->window(), WindowSystemWaitMs));
  box->setText(Words());
  box->setSelection(3, 3);
  MoveTarget target;
  target.setGeometry(400, 300, 200, 30);
  target.show();
  QVERIFY(QTest::qWaitForWindowExposed(&target, WindowSystemWaitMs));
  bool inside = false;
  // Run inside the drag's loop: change the text, then carry the drag to the target and drop it
  // there.
  QTimer::singleShot(0, box, [&] {
    inside = true;
    if (!changedTo.isNull()) box->setText(changedTo);
    QWindow* to = target.windowHandle();
    const QPoint at = target.rect().center();
    QTest::mouseMove(to, at);
    QTest::mouseMove(to, at + QPoint(1, 0));
    QTest::mouseRelease(to, Qt::LeftButton, {}, at + QPoint(1, 0));
  });
  const QPoint press = PointBefore(box, 4);
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QTest::mouseMove(box, press + QPoint(DragDistance() + 2, 0));
  QVERIFY(inside);
  QCOMPARE(target.text(), QStringLiteral("345"));
  QCOMPARE(box->text(), kept);
  QVERIFY(box->cursorPosition() <= box->text().size());
  QTest::keyClicks(box, QStringLiteral("7"));
  QCOMPARE(box->text().size(), kept.size() + 1);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxDragRaceTest)
#include "box_drag_race_test.moc"
