// Undo, redo and copy in the conversion windows: every text the program
// writes into the box is one step of the box's own history, reached with the
// usual keys wherever the focus is in the window.

#include <QAbstractButton>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// Presses a key on whatever has the focus, as the keyboard does.
void Press(QKeyCombination key) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

constexpr QKeyCombination Undo = Qt::CTRL | Qt::Key_Z;
constexpr QKeyCombination RedoKeys[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};
constexpr QKeyCombination Copy = Qt::CTRL | Qt::Key_C;

bool Focus(QWidget* window, const QString& control) {
  QWidget* widget = Child(window, control);
  if (!widget) return false;
  widget->setFocus(Qt::OtherFocusReason);
  return QApplication::focusWidget() == widget;
}

}  // namespace

class EditingTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldUndoAndRedoEveryWrite_data();
  void shouldUndoAndRedoEveryWrite();
  void shouldKeepTypingUndoable();
  void shouldFollowTheHistoryInTheContextMenu();
  void shouldStartAReopenedWindowWithNoHistory();
  void shouldSignalEveryWrite();
  void shouldCopyTheWholeBoxFromAControl_data();
  void shouldCopyTheWholeBoxFromAControl();
  void shouldTellWhyTheBoxRefusedAText();
};

void EditingTest::shouldUndoAndRedoEveryWrite_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QStringList>("written");  // the box after each click
  QTest::addColumn<QString>("focus");        // where the keys are pressed
  struct Row {
    const char* name;
    FormId form;
    const char* typed;
    QStringList clicks;
    QStringList written;
    const char* button;  // a control of the window to hold the focus
  };
  const Row rows[] = {
      {"length conversions",
       Form5,
       "10",
       {"Command9", "Command7"},
       {"16.09", "84955.2"},
       "Command3"},
      {"length Clear label, New",
       Form5,
       "12",
       {"Label2", "Command14", "SubMenuNewItem"},
       {"", "0", ""},
       "Command1"},
      {"capacity conversion, Clear",
       Form2,
       "12",
       {"Command1", "Command8"},
       {"5.664", ""},
       "Command2"},
      {"capacity New", Form2, "7", {"Command3", "SubMenuNewItem"}, {"28", ""}, "Command8"},
      {"mass Clear's blank, New",
       Form1,
       "12",
       {"Command8", "SubMenuNewItem"},
       {" ", ""},
       "Command2"},
      {"mass conversions", Form1, "3", {"Command2", "Command14"}, {"48", "96000"}, "Command1"},
  };
  for (const Row& row : rows) {
    for (const QString& focus : {QStringLiteral("Text1"), QString::fromLatin1(row.button)}) {
      QTest::newRow(qPrintable(QString::fromLatin1(row.name) + ", keys on " + focus))
          << row.form << row.typed << row.clicks << row.written << focus;
    }
  }
}

// Back through every write one step a key, to the typed text, then forward
// again with either redo key: a key that acted twice would skip a text.
void EditingTest::shouldUndoAndRedoEveryWrite() {
  QFETCH(FormId, form);
  QFETCH(QString, typed);
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, written);
  QFETCH(QString, focus);
  FormWindow* window = OpenAndType(*shell_, form, typed);
  TextBox* box = Box(window);
  QVERIFY(box);
  for (qsizetype i = 0; i < clicks.size(); ++i) {
    QVERIFY2(Click(window, clicks[i]), qPrintable(clicks[i]));
    QCOMPARE(box->text(), written[i]);
  }
  QVERIFY(Focus(window, focus));

  const QStringList history = QStringList{typed} + written;
  for (qsizetype i = history.size() - 1; i > 0; --i) {
    Press(Undo);
    QCOMPARE(box->text(), history[i - 1]);
    QCOMPARE(box->cursorPosition(), history[i - 1].size());
  }
  QVERIFY(!box->isRedoAvailable() || box->text() == typed);
  for (qsizetype i = 1; i < history.size(); ++i) {
    Press(RedoKeys[i % 2]);
    QCOMPARE(box->text(), history[i]);
    QCOMPARE(box->cursorPosition(), history[i].size());
  }
  QVERIFY(!box->isRedoAvailable());
  QCOMPARE(QApplication::focusWidget(), Child(window, focus));
}

// The user's own typing before and after a conversion stays in the history.
void EditingTest::shouldKeepTypingUndoable() {
  FormWindow* window = OpenAndType(*shell_, Form5, QStringLiteral("12"));
  TextBox* box = Box(window);
  QVERIFY(box);
  QVERIFY(Click(window, "Command14"));
  QCOMPARE(box->text(), QStringLiteral("144"));
  // Back in the box, the cursor is where the write left it: at the start, so
  // that the start of a result wider than the box is in view.
  QVERIFY(Focus(window, "Text1"));
  QTest::keyClicks(box, "5");
  QCOMPARE(box->text(), QStringLiteral("5144"));
  for (const char* before : {"144", "12", ""}) {
    Press(Undo);
    QCOMPARE(box->text(), QLatin1String(before));
  }
  QVERIFY(!box->isUndoAvailable());
}

// Qt's own context menu of the box enables Undo and Redo from the history,
// and its entries move through the same steps as the keys.
void EditingTest::shouldFollowTheHistoryInTheContextMenu() {
  FormWindow* window = OpenAndType(*shell_, Form5, QStringLiteral("1"));
  TextBox* box = Box(window);
  QVERIFY(box);
  QVERIFY(Click(window, "Command9"));
  {
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* undo = StandardAction(*menu, "&Undo");
    QAction* redo = StandardAction(*menu, "&Redo");
    QVERIFY(undo && redo);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    undo->trigger();
  }
  QCOMPARE(box->text(), QStringLiteral("1"));
  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QAction* redo = StandardAction(*menu, "&Redo");
  QVERIFY(redo && redo->isEnabled());
  redo->trigger();
  QCOMPARE(box->text(), QStringLiteral("1.609"));
}

// A window opens with an empty box and nothing to undo, also after a close.
void EditingTest::shouldStartAReopenedWindowWithNoHistory() {
  FormWindow* window = OpenAndType(*shell_, Form5, QStringLiteral("1"));
  QVERIFY(Box(window));
  QVERIFY(Click(window, "Command9"));
  QVERIFY(Box(window)->isUndoAvailable());
  shell_->UnloadForm(Form5);
  QTRY_COMPARE(shell_->Window(Form5), nullptr);

  window = OpenForm(Form5);
  TextBox* box = Box(window);
  QVERIFY(box);
  QCOMPARE(box->text(), QString());
  QVERIFY(!box->isUndoAvailable());
  QVERIFY(!box->isRedoAvailable());
  QVERIFY(Focus(window, "Command9"));
  Press(Undo);
  QCOMPARE(box->text(), QString());
}

// Whoever listens to the box hears every write, as with setText; a write of
// the text already there changes nothing and adds no step.
void EditingTest::shouldSignalEveryWrite() {
  FormWindow* window = OpenAndType(*shell_, Form1, QStringLiteral("2"));
  TextBox* box = Box(window);
  QVERIFY(box);
  QSignalSpy changed(box, &TextBox::textChanged);
  QVERIFY(Click(window, "Command2"));
  QVERIFY(Click(window, "Command8"));
  QVERIFY(Click(window, "Command8"));
  QVERIFY(Click(window, "SubMenuNewItem"));
  QCOMPARE(changed.count(), 3);
  QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("32"));
  QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral(" "));
  QCOMPARE(changed.at(2).at(0).toString(), QString());
  Press(Undo);
  QCOMPARE(box->text(), QStringLiteral(" "));
  Press(Undo);
  QCOMPARE(box->text(), QStringLiteral("32"));
}

void EditingTest::shouldCopyTheWholeBoxFromAControl_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("click");   // before the copy, if any
  QTest::addColumn<QString>("focus");   // where Ctrl+C is pressed
  QTest::addColumn<int>("selectFrom");  // a selection in the box, -1 for none
  QTest::addColumn<QString>("copied");  // the clipboard afterwards
  QTest::newRow("after a conversion, on its button") << Form5 << "1"
                                                     << "Command9"
                                                     << "Command9" << -1 << "1.609";
  QTest::newRow("a digit beyond the view, on another button")
      << Form5 << "1"
      << "Command16"
      << "Command1" << -1 << "0.333333333333333";
  QTest::newRow("mass Clear's blank, on Clear") << Form1 << "5"
                                                << "Command8"
                                                << "Command8" << -1 << " ";
  QTest::newRow("typed text, on a button, selection ignored") << Form2 << "12.5 gal"
                                                              << ""
                                                              << "Command11" << 5 << "12.5 gal";
  QTest::newRow("in the box: the selection") << Form2 << "12.5 gal"
                                             << ""
                                             << "Text1" << 5 << "gal";
  QTest::newRow("in the box, nothing selected: nothing copied") << Form5 << "42"
                                                                << ""
                                                                << "Text1" << -1 << "before";
}

void EditingTest::shouldCopyTheWholeBoxFromAControl() {
  QFETCH(FormId, form);
  QFETCH(QString, typed);
  QFETCH(QString, click);
  QFETCH(QString, focus);
  QFETCH(int, selectFrom);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  FormWindow* window = OpenAndType(*shell_, form, typed);
  TextBox* box = Box(window);
  QVERIFY(box);
  if (!click.isEmpty()) QVERIFY(Click(window, click));
  if (selectFrom >= 0) box->setSelection(selectFrom, int(box->text().size()) - selectFrom);
  QVERIFY(Focus(window, focus));
  Press(Copy);
  QTEST(QGuiApplication::clipboard()->text(), "copied");
  QCOMPARE(box->text(), click.isEmpty() ? typed : box->text());
}

// The box's own limit lowered, so that a short paste passes it; a second
// refusal while the message is open adds no other.
void EditingTest::shouldTellWhyTheBoxRefusedAText() {
  FormWindow* window = OpenAndType(*shell_, Form1, "12");
  QVERIFY(window);
  TextBox* box = Box(window);
  box->setLengthLimit(3);
  QGuiApplication::clipboard()->setText(QStringLiteral("345"));
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  box->paste();
  QCOMPARE(box->text(), "12");
  const QList<QMessageBox*> messages = window->findChildren<QMessageBox*>();
  QCOMPARE(messages.size(), 1);
  QVERIFY(messages.front()->isVisible());
  QVERIFY(messages.front()->text().contains(QLocale().toString(3)));
  messages.front()->accept();
  QTRY_VERIFY(window->findChildren<QMessageBox*>().isEmpty());
}

}  // namespace pondrel

QTEST_MAIN(pondrel::EditingTest)
#include "editing_test.moc"
