// What a screen reader is told when a click rewrites the box. Run under Qt's
// AT-SPI bridge (tools/with-atspi-bus), since Qt sends accessibility events
// only while a bridge is active; they are caught here on their way to it.

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <utility>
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

// One event as a reader receives it, in the order sent; a notification that
// shows is kept with its name as it was then, and a change of state tells
// whether it is a window's activation.
struct Told {
  QAccessible::Event type;
  QObject* object;
  QString notification;
  bool activation = false;
};

// The update handler is a plain function, so what it catches is kept here.
std::vector<TextChange> changes;
std::vector<Told> told;
int lastCaret = -1;
std::pair<int, int> lastSelection{-1, -1};

void RecordTold(QAccessibleEvent* event) {
  QString notification;
  if (event->type() == QAccessible::ObjectShow) {
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown && shown->role() == QAccessible::Notification)
      notification = shown->text(QAccessible::Name);
  }
  const bool activation = event->type() == QAccessible::StateChanged &&
                          static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active;
  told.push_back({event->type(), event->object(), notification, activation});
}

// The names of the notifications that showed, in order.
QStringList Notifications() {
  QStringList shown;
  for (const Told& event : told)
    if (!event.notification.isNull()) shown.append(event.notification);
  return shown;
}

// Where the first event of `type` from `object` stands among all told; -1 if none.
qsizetype FirstTold(QObject* object, QAccessible::Event type) {
  for (size_t i = 0; i < told.size(); ++i)
    if (told[i].object == object && told[i].type == type) return qsizetype(i);
  return -1;
}

// Where the first activation of `window` stands among all told; -1 if none.
qsizetype FirstActivation(QObject* window) {
  for (size_t i = 0; i < told.size(); ++i)
    if (told[i].object == window && told[i].activation) return qsizetype(i);
  return -1;
}

void RecordTextChanges(QAccessibleEvent* event) {
  RecordTold(event);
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
    case QAccessible::TextCaretMoved:
      lastCaret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
      break;
    case QAccessible::TextSelectionChanged: {
      const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
      lastSelection = {selection->selectionStart(), selection->selectionEnd()};
      break;
    }
    default:
      break;
  }
}

// A reader's copy of the text, brought up to date by the changes it was told.
QString Replayed(QString copy, QObject* box) {
  for (const TextChange& change : changes) {
    if (change.object != box || copy.mid(change.position, change.removed.size()) != change.removed)
      return QStringLiteral("<a change that does not fit>");
    copy.replace(change.position, change.removed.size(), change.inserted);
  }
  return copy;
}

// Opens the box's context menu as the menu key does and chooses Undo.
bool UndoFromContextMenu(TextBox* box) {
  const QPoint inside(4, 4);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, inside, box->mapToGlobal(inside));
  QApplication::sendEvent(box, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QAction* undo = StandardAction(*menu, "&Undo");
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
  void shouldTellEveryEditInTheBox_data();
  void shouldTellEveryEditInTheBox();
  void shouldAnnounceWhatTheProgramWrites_data();
  void shouldAnnounceWhatTheProgramWrites();
  void shouldTellTheFocusBeforeTheSelection_data();
  void shouldTellTheFocusBeforeTheSelection();
  void shouldKeepTheFocusOffTheBoxBetweenMenus();
  void shouldTellALateReaderTheActiveWindowAndItsFocus_data();
  void shouldTellALateReaderTheActiveWindowAndItsFocus();

 private:
  void CheckSurroundings() override {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no AT-SPI bridge; run under tools/with-atspi-bus",
                              WindowSystemWaitMs);
    QAccessible::installUpdateHandler(&RecordTextChanges);
  }
};

void ScreenReaderTest::shouldTellTheNewTextOfTheBox_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("typed");
  QTest::newRow("mass conversion") << Form1 << "Command14"
                                   << "2";
  QTest::newRow("capacity conversion") << Form2 << "Command11"
                                       << "1";
  QTest::newRow("length conversion") << Form5 << "Command9"
                                     << "1";
  QTest::newRow("length conversion of an empty box") << Form5 << "Command9"
                                                     << "";
  QTest::newRow("mass Clear") << Form1 << "Command8"
                              << "42";
  QTest::newRow("length Clear label") << Form5 << "Label2"
                                      << "42";
  QTest::newRow("capacity File New") << Form2 << "SubMenuNewItem"
                                     << "42";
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
  QVERIFY(Click(window, control));
  QVERIFY(box->text() != typed);
  QVERIFY(!changes.empty());
  QCOMPARE(Replayed(typed, box), box->text());
}

void ScreenReaderTest::shouldTellTheTextThatUndoBringsBack_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("fromMenu");  // else Ctrl+Z where the focus is
  for (const bool fromMenu : {false, true}) {
    const char* way = fromMenu ? ", Undo in the box's menu" : ", Ctrl+Z";
    QTest::addRow("mass conversion%s", way) << Form1 << "Command14"
                                            << "2" << fromMenu;
    QTest::addRow("length conversion of an empty box%s", way) << Form5 << "Command9"
                                                              << "" << fromMenu;
    QTest::addRow("mass Clear%s", way) << Form1 << "Command8"
                                       << "42" << fromMenu;
    QTest::addRow("length Clear label%s", way) << Form5 << "Label2"
                                               << "42" << fromMenu;
    QTest::addRow("capacity File New%s", way) << Form2 << "SubMenuNewItem"
                                              << "42" << fromMenu;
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
  FormWindow* window = OpenAndType(*shell_, form, typed);
  TextBox* box = Box(window);
  QVERIFY(box);
  QVERIFY(Click(window, control));
  QString copy = box->text();
  QVERIFY(copy != typed);
  changes.clear();
  if (fromMenu)
    QVERIFY(UndoFromContextMenu(box));
  else
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(box->text(), typed);
  QCOMPARE(Replayed(copy, box), typed);
}

void ScreenReaderTest::shouldTellEveryEditInTheBox_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionEnd");
  QTest::newRow("typing") << "" << QStringList{"1", "2"} << -1 << -1;
  QTest::newRow("Backspace and Delete")
      << "" << QStringList{"123", "<Left>", "<Backspace>", "<Delete>"} << -1 << -1;
  QTest::newRow("typing over a selection")
      << "" << QStringList{"123", "<Shift+Left>", "9"} << -1 << -1;
  QTest::newRow("a paste") << "4 5" << QStringList{"1", "<Ctrl+V>"} << -1 << -1;
  QTest::newRow("undo and redo") << "" << QStringList{"12", "<Ctrl+Z>", "<Ctrl+Shift+Z>"} << -1
                                 << -1;
  QTest::newRow("select all") << "" << QStringList{"12", "<Ctrl+A>"} << 0 << 2;
  QTest::newRow("Home") << "" << QStringList{"12", "<Home>"} << -1 << -1;
}

// Each edit reaches the reader as text inserted, removed or replaced, and the
// caret and the selection as they end up.
void ScreenReaderTest::shouldTellEveryEditInTheBox() {
  QFETCH(QString, clipboard);
  QFETCH(QStringList, keys);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionEnd);
  TextBox* box = Box(OpenForm(Form1));
  QVERIFY(box);
  box->setFocus();
  QGuiApplication::clipboard()->setText(clipboard);
  changes.clear();
  lastCaret = -1;
  lastSelection = {-1, -1};
  Press(box, keys);
  QCOMPARE(Replayed(QString(), box), box->text());
  QCOMPARE(lastCaret, box->cursorPosition());
  QCOMPARE(lastSelection, std::pair(selectionStart, selectionEnd));
}

void ScreenReaderTest::shouldAnnounceWhatTheProgramWrites_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("control");   // clicked with the mouse
  QTest::addColumn<QStringList>("keys");  // then pressed where the focus is
  QTest::addColumn<QStringList>("spoken");
  QTest::newRow("mass conversion") << Form1 << "5"
                                   << "Command1" << QStringList{} << QStringList{"0.3125"};
  QTest::newRow("mass Clear, a blank") << Form1 << "42"
                                       << "Command8" << QStringList{} << QStringList{"space"};
  QTest::newRow("capacity Clear, nothing") << Form2 << "42"
                                           << "Command8" << QStringList{} << QStringList{"blank"};
  // A label takes no focus: the box keeps it, and the write is told all the same.
  QTest::newRow("length Clear label") << Form5 << "42"
                                      << "Label2" << QStringList{} << QStringList{"blank"};
  QTest::newRow("undo and redo from the button")
      << Form1 << "5"
      << "Command1" << QStringList{"<Ctrl+Z>", "<Ctrl+Y>", "<Ctrl+Shift+Z>"}
      << QStringList{"0.3125", "5", "0.3125"};
  QTest::newRow("undo with nothing to undo")
      << Form1 << ""
      << "Command8" << QStringList{"<Ctrl+Z>", "<Ctrl+Z>"} << QStringList{"space", "blank"};
  QTest::newRow("File New from the keyboard")
      << Form1 << "42"
      << "" << QStringList{"<F10>", "<Return>"} << QStringList{"blank"};
  QTest::newRow("undo and redo in the box")
      << Form1 << "42"
      << "" << QStringList{"<Ctrl+Z>", "<Ctrl+Y>"} << QStringList{};
  // A reader says only that a selection came back, so the window tells what.
  QTest::newRow("undo in the box that brings back a selection")
      << Form1 << "42"
      << "" << QStringList{"<Ctrl+A>", "7", "<Ctrl+Z>", "<Ctrl+Y>"} << QStringList{"42"};
}

// Told once for each write, by a notification named by the new text, while
// the focus stays where it is; the box's own undo and redo are the user's
// edits, which a reader follows in the box itself, but for a selection that
// comes back.
void ScreenReaderTest::shouldAnnounceWhatTheProgramWrites() {
  QFETCH(FormId, form);
  QFETCH(QString, typed);
  QFETCH(QString, control);
  QFETCH(QStringList, keys);
  FormWindow* window = OpenAndType(*shell_, form, typed);
  QVERIFY(window);
  told.clear();
  if (!control.isEmpty()) QVERIFY(Click(window, control));
  QWidget* focus = QApplication::focusWidget();
  for (const QString& key : keys) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
    Press(target, key);
  }
  QTEST(Notifications(), "spoken");
  if (!control.isEmpty()) QCOMPARE(QApplication::focusWidget(), focus);
}

void ScreenReaderTest::shouldTellTheFocusBeforeTheSelection_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("text");
  QTest::newRow("Shift+Tab") << "Command1"
                             << "<Shift+Tab>"
                             << "11.0231131092439";
  QTest::newRow("Tab") << "Command3"
                       << "<Tab>"
                       << "5";
  QTest::newRow("Tab into a single blank") << "Command3"
                                           << "<Tab>"
                                           << " ";
}

// Qt tells the focus after the box's focusInEvent; the selection that the
// keyboard's focus makes reaches the reader after the focus, and whole.
void ScreenReaderTest::shouldTellTheFocusBeforeTheSelection() {
  QFETCH(QString, from);
  QFETCH(QString, key);
  QFETCH(QString, text);
  FormWindow* window = OpenAndType(*shell_, Form1, text);
  TextBox* box = Box(window);
  QVERIFY(box);
  QWidget* start = Child(window, from);
  QVERIFY(start);
  start->setFocus(Qt::OtherFocusReason);
  told.clear();
  lastSelection = {-1, -1};
  Press(start, key);
  QVERIFY(box->hasFocus());
  QTRY_COMPARE_WITH_TIMEOUT(lastSelection, std::pair(0, int(text.size())), WindowSystemWaitMs);
  const qsizetype focus = FirstTold(box, QAccessible::Focus);
  QVERIFY(focus >= 0);
  for (const QAccessible::Event type :
       {QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved}) {
    const qsizetype selection = FirstTold(box, type);
    QVERIFY(selection >= 0);
    QVERIFY2(focus < selection, "told of the selection before the focus");
  }
}

// Moving between menus from the keyboard hands the focus to no control below
// them, and leaving them gives it back where it was, the selection kept.
void ScreenReaderTest::shouldKeepTheFocusOffTheBoxBetweenMenus() {
  FormWindow* window = OpenAndType(*shell_, Form1, "5");
  TextBox* box = Box(window);
  QVERIFY(box);
  box->selectAll();
  told.clear();
  QTest::keyClick(box, Qt::Key_F10);
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), WindowSystemWaitMs);
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right})
    QTest::keyClick(QApplication::activePopupWidget(), key);
  QCOMPARE(FirstTold(box, QAccessible::Focus), -1);
  QVERIFY(!box->hasFocus());
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), WindowSystemWaitMs);
  QVERIFY(FirstTold(box, QAccessible::Focus) >= 0);
  QCOMPARE(box->selectedText(), "5");
}

void ScreenReaderTest::shouldTellALateReaderTheActiveWindowAndItsFocus_data() {
  QTest::addColumn<bool>("open");         // a window is active as the bridge comes up
  QTest::addColumn<bool>("closedFirst");  // and closes before the event loop is back
  QTest::newRow("a window active") << true << false;
  QTest::newRow("no window yet") << false << false;
  QTest::newRow("a window closed at once") << true << true;
}

// A bridge that comes up after the window became active, as on a busy
// machine, is told the window's activation and then its focus, once the
// event loop is back; with no window active, or none any more, nothing.
void ScreenReaderTest::shouldTellALateReaderTheActiveWindowAndItsFocus() {
  QFETCH(bool, open);
  QFETCH(bool, closedFirst);
  FormWindow* window = open ? OpenForm(Form1) : nullptr;
  if (open) QVERIFY(window);
  QWidget* focused = QApplication::focusWidget();
  if (open) QVERIFY(focused);
  told.clear();
  QAccessible::setActive(true);  // what the bridge tells its observers as it comes up
  QVERIFY2(told.empty(), "told before the bridge can send");
  if (closedFirst) window->close();
  QCoreApplication::processEvents();  // the event loop back, with what was queued for it
  const bool welcomed = open && !closedFirst;
  const qsizetype activation = window ? FirstActivation(window) : -1;
  const qsizetype focus = focused ? FirstTold(focused, QAccessible::Focus) : -1;
  QCOMPARE(activation >= 0, welcomed);
  QCOMPARE(focus >= 0, welcomed);
  if (welcomed) QVERIFY2(activation < focus, "told the focus before the window");
}

}  // namespace pondrel

QTEST_MAIN(pondrel::ScreenReaderTest)
#include "screen_reader_test.moc"
