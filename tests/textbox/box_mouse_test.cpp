// The bare box under the mouse: clicks, drags that select, double and triple
// clicks, and drag and drop, its own and from elsewhere.

#include <QDrag>
#include <QScopeGuard>
#include <QTest>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

// The columns in which two pictures of the same size differ.
QList<int> ChangedColumns(const QImage& before, const QImage& after) {
  QList<int> columns;
  for (int x = 0; x < before.width(); ++x)
    for (int y = 0; y < before.height(); ++y)
      if (before.pixel(x, y) != after.pixel(x, y)) {
        columns.append(x);
        break;
      }
  return columns;
}

}  // namespace

class BoxMouseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallBoxAccessibility(); }
  void init() {
    bare_ = std::make_unique<BareBox>();
    QVERIFY(bare_->Active());
  }
  void cleanup() { bare_.reset(); }
  void shouldSelectWithTheMouse();
  void shouldSelectAllOnATripleClick_data();
  void shouldSelectAllOnATripleClick();
  void shouldDragTheSelectionOnlyPastTheDragDistance_data();
  void shouldDragTheSelectionOnlyPastTheDragDistance();
  void shouldInsertDroppedTextAsOneStep_data();
  void shouldInsertDroppedTextAsOneStep();
  void shouldMoveTextDroppedFromItsOwnDrag_data();
  void shouldMoveTextDroppedFromItsOwnDrag();
  void shouldShowWhereADropWouldGo();

 private:
  // A focused box holding Words() with `length` characters selected from `start`.
  TextBox* BoxSelecting(int start, int length) {
    TextBox* box = bare_->FocusedBox();
    box->setText(Words());
    box->setSelection(start, length);
    return box;
  }

  std::unique_ptr<BareBox> bare_;
};

// Click, Shift+click, a drag and a double-click on the characters drawn.
void BoxMouseTest::shouldSelectWithTheMouse() {
  TextBox* box = bare_->FocusedBox();
  box->setText(QStringLiteral("12 345 678"));
  QTest::mouseClick(box, Qt::LeftButton, {}, PointBefore(box, 3));
  QCOMPARE(box->cursorPosition(), 3);
  QVERIFY(!box->hasSelectedText());
  QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, PointBefore(box, 6));
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTest::mousePress(box, Qt::LeftButton, {}, PointBefore(box, 0));
  QTest::mouseMove(box, PointBefore(box, 2));
  QTest::mouseRelease(box, Qt::LeftButton, {}, PointBefore(box, 2));
  QCOMPARE(box->selectedText(), QStringLiteral("12"));
  QTest::mouseDClick(box, Qt::LeftButton, {}, PointBefore(box, 4));
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
}

void BoxMouseTest::shouldSelectAllOnATripleClick_data() {
  QTest::addColumn<int>("offset");    // pixels from the double-click to the third click
  QTest::addColumn<int>("interval");  // the double-click interval in ms, or -1 for the platform's
  QTest::addColumn<bool>("selectsAll");
  QTest::newRow("at the same place") << 0 << -1 << true;
  QTest::newRow("within the drag distance") << DragDistance() - 1 << -1 << true;
  QTest::newRow("past the drag distance") << DragDistance() << -1 << false;
  QTest::newRow("after the interval") << 0 << 0 << false;
}

// A third click soon after a double-click and near it selects the whole text;
// otherwise it places the cursor as any click does.
void BoxMouseTest::shouldSelectAllOnATripleClick() {
  QFETCH(int, offset);
  QFETCH(int, interval);
  QFETCH(bool, selectsAll);
  QStyleHints* hints = QGuiApplication::styleHints();
  const int platformInterval = hints->mouseDoubleClickInterval();
  const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(platformInterval); });
  if (interval >= 0) hints->setMouseDoubleClickInterval(interval);
  TextBox* box = bare_->FocusedBox();
  box->setText(QStringLiteral("12 345 678 9"));
  const QPoint word = PointBefore(box, 4);
  const QPoint third = word + QPoint(offset, 0);
  QTest::mouseDClick(box, Qt::LeftButton, {}, word);
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTest::mouseClick(box, Qt::LeftButton, {}, third);
  if (selectsAll) {
    QCOMPARE(box->selectedText(), box->text());
  } else {
    // A click on the word selected lets go of it, the cursor staying at its end.
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 6);
  }
}

void BoxMouseTest::shouldDragTheSelectionOnlyPastTheDragDistance_data() {
  QTest::addColumn<int>("move");  // pixels the pointer moves with the button down
  QTest::addColumn<bool>("drags");
  QTest::newRow("no move") << 0 << false;
  QTest::newRow("less than the drag distance") << DragDistance() - 1 << false;
  QTest::newRow("the drag distance") << DragDistance() << false;
  QTest::newRow("past the drag distance") << DragDistance() + 1 << true;
}

// A press on the selection and a move past the drag distance drags the
// selected text, leaving the selection as it was; without such a move, the
// release lets go of the selection and leaves the cursor where it was, as in
// a line edit. (The offscreen platform ends a drag at once,
// before the box's drag is deleted, so the drag is still there to look at.)
void BoxMouseTest::shouldDragTheSelectionOnlyPastTheDragDistance() {
  QFETCH(int, move);
  QFETCH(bool, drags);
  TextBox* box = BoxSelecting(3, 3);
  const QPoint press = PointBefore(box, 4);
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTest::mouseMove(box, press + QPoint(move, 0));
  const QDrag* drag = box->findChild<QDrag*>();
  QCOMPARE(drag != nullptr, drags);
  if (drag) {
    QCOMPARE(drag->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("345"));
  }
  QTest::mouseRelease(box, Qt::LeftButton, {}, press + QPoint(move, 0));
  QCOMPARE(box->text(), Words());
  if (drags) {
    QCOMPARE(box->selectedText(), QStringLiteral("345"));
  } else {
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 6);
  }
}

void BoxMouseTest::shouldInsertDroppedTextAsOneStep_data() {
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<int>("at");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("a number") << QStringLiteral("99") << 3 << Qt::KeyboardModifiers{};
  QTest::newRow("at the start") << QStringLiteral("-") << 0 << Qt::KeyboardModifiers{};
  QTest::newRow("proposed as a move")
      << QStringLiteral("5") << 7 << Qt::KeyboardModifiers{Qt::ShiftModifier};
  QTest::newRow("a megabyte") << Megabyte() << 3 << Qt::KeyboardModifiers{};
}

// Text dragged from elsewhere goes in at the pointer, whole, with the cursor
// after it and nothing selected, as a line edit leaves it, and one undo
// takes it out; the selection the box had is kept out of it.
void BoxMouseTest::shouldInsertDroppedTextAsOneStep() {
  QFETCH(QString, dropped);
  QFETCH(int, at);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TextBox* box = BoxSelecting(8, 2);
  const QString text = Words();
  const auto mime = PlainText(dropped);
  QVERIFY(Drop(box, PointBefore(box, at), mime.get(), modifiers));
  QCOMPARE(box->text(), QString(text).insert(at, dropped));
  QVERIFY(!box->hasSelectedText());
  QCOMPARE(box->cursorPosition(), at + dropped.size());
  box->undo();
  QCOMPARE(box->text(), text);
  QVERIFY(!box->isUndoAvailable());
}

void BoxMouseTest::shouldMoveTextDroppedFromItsOwnDrag_data() {
  QTest::addColumn<int>("at");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  QTest::newRow("moved forward") << 8 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "12  634578"
                                 << 5;
  QTest::newRow("moved back") << 1 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "13452  678" << 1;
  QTest::newRow("onto itself") << 4 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "12 345 678"
                               << 3;
  QTest::newRow("at the selection's end")
      << 6 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "12 345 678" << 3;
  QTest::newRow("copied with Ctrl")
      << 0 << Qt::KeyboardModifiers{Qt::ControlModifier} << "34512 345 678" << 0;
}

// The box's own drag dropped back onto it moves the selected text there,
// or copies it with Ctrl, and one undo puts the text back as it was.
void BoxMouseTest::shouldMoveTextDroppedFromItsOwnDrag() {
  QFETCH(int, at);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TextBox* box = BoxSelecting(3, 3);
  const QString text = Words();
  const QPoint press = PointBefore(box, 4);
  const QPoint target = PointBefore(box, at);
  QTest::mousePress(box, Qt::LeftButton, {}, press);
  QTest::mouseMove(box, press + QPoint(DragDistance() + 1, 0));
  QTest::mouseRelease(box, Qt::LeftButton, {}, press + QPoint(DragDistance() + 1, 0));
  const QDrag* drag = box->findChild<QDrag*>();
  QVERIFY(drag);
  QVERIFY(Drop(box, target, drag->mimeData(), modifiers));
  QTEST(box->text(), "text");
  QCOMPARE(box->selectedText(), QStringLiteral("345"));
  QTEST(box->selectionStart(), "selectionStart");
  if (box->text() != text) {
    box->undo();
    QCOMPARE(box->text(), text);
  }
  QVERIFY(!box->isUndoAvailable());
}

// While text is dragged over the box, a cursor stands where it would go,
// and no longer once it leaves; plain data without text is refused.
void BoxMouseTest::shouldShowWhereADropWouldGo() {
  TextBox* box = bare_->Box();
  box->clearFocus();
  box->setText(QStringLiteral("12 345 678"));
  const QImage before = Picture(box);
  const auto mime = PlainText(QStringLiteral("9"));
  const QPoint at = PointBefore(box, 6);
  QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(box, &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
  QApplication::sendEvent(box, &move);
  QVERIFY(move.isAccepted());
  const QList<int> changed = ChangedColumns(before, Picture(box));
  QVERIFY(!changed.isEmpty());
  const int x = box->characterRect(6).left();
  QVERIFY2(changed.first() >= x - 2 && changed.last() <= x + 2,
           qPrintable(QStringLiteral("cursor drawn in columns %1-%2, not at %3")
                          .arg(changed.first())
                          .arg(changed.last())
                          .arg(x)));
  QDragLeaveEvent leave;
  QApplication::sendEvent(box, &leave);
  QCOMPARE(Picture(box), before);

  QMimeData other;
  other.setData(QStringLiteral("application/octet-stream"), QByteArray("9"));
  QDragMoveEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, {});
  QApplication::sendEvent(box, &refused);
  QVERIFY(!refused.isAccepted());
  QCOMPARE(Picture(box), before);
  QVERIFY(!Drop(box, at, &other));
  QCOMPARE(box->text(), QStringLiteral("12 345 678"));
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxMouseTest)
#include "box_mouse_test.moc"
