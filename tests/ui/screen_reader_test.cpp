// What a screen reader is told when a click rewrites the box. Run under Qt's
// AT-SPI bridge (tools/with-atspi-bus), since Qt sends accessibility events
// only while a bridge is active; they are caught here on their way to it.

#include <QAccessible>
#include <QLineEdit>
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

}  // namespace

class ScreenReaderTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldTellTheNewTextOfTheBox_data();
  void shouldTellTheNewTextOfTheBox();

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

}  // namespace pondrel

QTEST_MAIN(pondrel::ScreenReaderTest)
#include "screen_reader_test.moc"
