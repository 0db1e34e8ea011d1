// What a screen reader is told when a click rewrites the box. Run under Qt's
// AT-SPI bridge (tools/with-atspi-bus), since Qt sends accessibility events
// only while a bridge is active; they are caught here on their way to it.

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <memory>
#include <vector>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// One change of text as a screen reader receives it.
struct TextChange {
  QObject* object;
  int position;
  QString removed;
  QString inserted;
};

// The update handler is a plain function, so what it catches is kept here.
std::vector<TextChange> changes;

void RecordTextChanges(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextUpdated: {
      const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
      changes.push_back({update->object(), update->changePosition(), update->textRemoved(),
                         update->textInserted()});
      break;
    }
    case QAccessible::TextInserted: {
      const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
      changes.push_back({insert->object(), insert->changePosition(), {}, insert->textInserted()});
      break;
    }
    case QAccessible::TextRemoved: {
      const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
      changes.push_back({remove->object(), remove->changePosition(), remove->textRemoved(), {}});
      break;
    }
    default:
      break;
  }
}

// Opens the box's context menu as the menu key does and chooses Undo.
bool UndoFromContextMenu(TextBox* box) {
  const QPoint inside(4, 4);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, inside, box->mapToGlobal(inside));
  QApplication::sendEvent(box, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QAction* undo = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String("&Undo")) undo = action;
  if (undo) undo->trigger();
  menu->close();
  return undo != nullptr;
}

}  // namespace

class ScreenReaderTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldTellTheNewTextOfTheBox_data();
  void shouldTellTheNewTextOfTheBox();
  void shouldTellTheTextThatUndoBringsBack_data();
  void shouldTellTheTextThatUndoBringsBack();

 private:
  void CheckSurroundings() override {
    QTRY_VERIFY2(QAccessible::isActive(), "no AT-SPI bridge; run under tools/with-atspi-bus");
    QAccessible::installUpdateHandler(&RecordTextChanges);
  }
};

void ScreenReaderTest::shouldTellTheNewTextOfTheBox_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("typed");
  QTest::newRow("mass conversion") << Form1 << "Command14" << "2";
  QTest::newRow("capacity conversion") << Form2 << "Command11" << "1";
  QTest::newRow("length conversion") << Form5 << "Command9" << "1";
  QTest::newRow("length conversion of an empty box") << Form5 << "Command9" << "";
  QTest::newRow("mass Clear") << Form1 << "Command8" << "42";
  QTest::newRow("length Clear label") << Form5 << "Label2" << "42";
  QTest::newRow("capacity File New") << Form2 << "SubMenuNewItem" << "42";
}

// Told by the box itself, the changes carry a reader's copy of the old text
// over to exactly the new one.
void ScreenReaderTest::shouldTellTheNewTextOfTheBox() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  QFETCH(QString, typed);
  FormWindow* window = OpenForm(form);
  auto* box = Box(window);
  QVERIFY(box);
  QTest::keyClicks(box, typed);
  changes.clear();
  if (QAction* action = Action(window, control))
    action->trigger();
  else
    QTest::mouseClick(Child(window, control), Qt::LeftButton);
  QVERIFY(box->text() != typed);
  QVERIFY(!changes.empty());
  QString copy = typed;
  for (const TextChange& change : changes) {
    QCOMPARE(change.object, box);
    QCOMPARE(copy.mid(change.position, change.removed.size()), change.removed);
    copy.replace(change.position, change.removed.size(), change.inserted);
  }
  QCOMPARE(copy, box->text());
}

void ScreenReaderTest::shouldTellTheTextThatUndoBringsBack_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("fromMenu");  // else Ctrl+Z where the focus is
  for (const bool fromMenu : {false, true}) {
    const char* way = fromMenu ? ", Undo in the box's menu" : ", Ctrl+Z";
    QTest::addRow("mass conversion%s", way) << Form1 << "Command14" << "2" << fromMenu;
    QTest::addRow("length conversion of an empty box%s", way) << Form5 << "Command9" << ""
                                                              << fromMenu;
    QTest::addRow("mass Clear%s", way) << Form1 << "Command8" << "42" << fromMenu;
    QTest::addRow("length Clear label%s", way) << Form5 << "Label2" << "42" << fromMenu;
    QTest::addRow("capacity File New%s", way) << Form2 << "SubMenuNewItem" << "42" << fromMenu;
  }
}

// Undone with the key on the control just used, or from the box's context
// menu, the write is told as well: the reader's copy of the written text comes
// back to the typed one.
void ScreenReaderTest::shouldTellTheTextThatUndoBringsBack() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  QFETCH(QString, typed);
  QFETCH(bool, fromMenu);
  FormWindow* window = Open(*shell_, form);
  TextBox* box = Box(window);
  QVERIFY(box);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, typed);
  QVERIFY(Click(window, control));
  QString copy = box->text();
  QVERIFY(copy != typed);
  changes.clear();
  if (fromMenu)
    QVERIFY(UndoFromContextMenu(box));
  else
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(box->text(), typed);
  for (const TextChange& change : changes) {
    QCOMPARE(change.object, box);
    QCOMPARE(copy.mid(change.position, change.removed.size()), change.removed);
    copy.replace(change.position, change.removed.size(), change.inserted);
  }
  QCOMPARE(copy, typed);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::ScreenReaderTest)
#include "screen_reader_test.moc"
