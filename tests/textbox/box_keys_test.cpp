// The bare box at the keyboard and the clipboard: keys, undo, the context
// menu, input methods, and texts of a megabyte kept whole.

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

// An empty text clears the clipboard instead of storing an empty string, so a row's "" stands for
// a clipboard with nothing to paste.
void SetClipboard(const QString& text) {
  if (text.isEmpty())
    QGuiApplication::clipboard()->clear();
  else
    QGuiApplication::clipboard()->setText(text);
}

// What a line edit's cut(), copy() and paste() are, by name, on any box.
template <typename Box>
void Run(Box& box, const QString& command) {
  // The names are compared one by one and an unknown one does nothing, so a misspelt command in a
  // row shows only as a mismatch in that row's expected values.
  if (command == u"cut") box.cut();
  if (command == u"copy") box.copy();
  if (command == u"paste") box.paste();
}

}  // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs the latter once
// per row. init() and cleanup() surround each of those runs, so text, selection and history start
// afresh. The clipboard belongs to the application and outlives a row, which is why tests that
// depend on it set it first.
class BoxKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallBoxAccessibility(); }
  // A failed QVERIFY here keeps the test function from running, so no key is sent to a window that
  // never became active.
  void init() {
    bare_ = std::make_unique<BareBox>();
    QVERIFY(bare_->Active());
  }
  void cleanup() { bare_.reset(); }
  void shouldEditWithKeys_data();
  void shouldEditWithKeys();
  void shouldKeepAPastedMegabyteWhole();
  void shouldUndoTypingAsOneStep_data();
  void shouldUndoTypingAsOneStep();
  void shouldForgetTheHistoryOnSetText();
  void shouldEnableContextMenuEntries_data();
  void shouldEnableContextMenuEntries();
  void shouldOpenTheContextMenuOnRightClick();
  void shouldAnswerInputMethodsNearTheCursor();
  void shouldCutCopyAndPasteAsALineEdit_data();
  void shouldCutCopyAndPasteAsALineEdit();

 private:
  // Set from init() to cleanup() and null outside them; initTestCase() can't use it.
  std::unique_ptr<BareBox> bare_;
};

// Steps in angle brackets are named keys and the others are text to type. The cursor is counted in
// UTF-16 units, and for a selection it is the moving end, not always the right one.
void BoxKeysTest::shouldEditWithKeys_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QString>("selected");
  // Both strings put more than one UTF-16 unit under one visible character. "a" + emoji is 3 units
  // long, so a Backspace that took one unit would leave half a pair, where the row wants a length
  // of 1.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString accented = QString::fromUtf8("e\xCC\x81");
  QTest::newRow("typing") << QStringList{"1", "2", ".", "5"} << "12.5" << 4 << "";
  QTest::newRow("Home, then a sign") << QStringList{"12", "<Home>", "-"} << "-12" << 1 << "";
  QTest::newRow("End after Home") << QStringList{"12", "<Home>", "<End>", "3"} << "123" << 3 << "";
  QTest::newRow("Backspace") << QStringList{"123", "<Backspace>"} << "12" << 2 << "";
  QTest::newRow("Delete at the start") << QStringList{"12", "<Home>", "<Delete>"} << "2" << 0 << "";
  // Edits nearer the start than the end take the way that moves the head.
  QTest::newRow("typing near the start")
      << QStringList{"12345", "<Home>", "<Right>", "x", "y"} << "1xy2345" << 3 << "";
  // The cursor goes to 1 and the selection to 1..3, so "x" takes the place of "23" and the cursor
  // ends at 2, after the "x".
  QTest::newRow("replacing near the start")
      << QStringList{"12345", "<Home>", "<Right>", "<Shift+Right>", "<Shift+Right>", "x"} << "1x45"
      << 2 << "";
  QTest::newRow("Backspace near the start")
      << QStringList{"12345", "<Home>", "<Right>", "<Right>", "<Backspace>"} << "1345" << 1 << "";
  // From 3 the cursor moves back to 1 while the anchor stays at 3, which selects "23" with the
  // cursor at its left end.
  QTest::newRow("Shift+Left selects")
      << QStringList{"123", "<Shift+Left>", "<Shift+Left>"} << "123" << 1 << "23";
  QTest::newRow("typing replaces the selection")
      << QStringList{"123", "<Shift+Left>", "<Shift+Left>", "9"} << "19" << 2 << "";
  // A line edit under the Windows keyboard scheme (the offscreen platform's,
  // told by no key deleting to the end of the line) moves from the cursor
  // over a selection; under the others it goes to the selection's edge.
  if (QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty()) {
    // The cursor is at 1 with the anchor at 3. A step from the cursor gives 0; going to the
    // selection's edge would leave it at 1, as the other branch expects.
    QTest::newRow("Left over a selection steps from the cursor")
        << QStringList{"123", "<Shift+Left>", "<Shift+Left>", "<Left>"} << "123" << 0 << "";
    QTest::newRow("Right over a selection steps from the cursor")
        << QStringList{"123", "<Home>", "<Shift+Right>", "<Shift+Right>", "<Right>"} << "123" << 3
        << "";
  } else {
    QTest::newRow("Left goes to the selection's start")
        << QStringList{"123", "<Shift+Left>", "<Shift+Left>", "<Left>"} << "123" << 1 << "";
    QTest::newRow("Right goes to the selection's end")
        << QStringList{"123", "<Home>", "<Shift+Right>", "<Shift+Right>", "<Right>"} << "123" << 2
        << "";
  }
  QTest::newRow("Shift+Home") << QStringList{"123", "<Left>", "<Shift+Home>"} << "123" << 0 << "12";
  QTest::newRow("Shift+End") << QStringList{"123", "<Home>", "<Right>", "<Shift+End>"} << "123" << 3
                             << "23";
  QTest::newRow("Ctrl+A, Delete") << QStringList{"12", "<Ctrl+A>", "<Delete>"} << "" << 0 << "";
  QTest::newRow("Ctrl+A selects all")
      << QStringList{"12 34", "<Ctrl+A>"} << "12 34" << 5 << "12 34";
  QTest::newRow("Ctrl+Left by words")
      << QStringList{"12 345", "<Ctrl+Left>"} << "12 345" << 3 << "";
  // A word move to the right stops at the start of the next word, 3, not at the end of the first,
  // 2. Ctrl+Left from 6 stops at the same place.
  QTest::newRow("Ctrl+Right by words")
      << QStringList{"12 345", "<Home>", "<Ctrl+Right>"} << "12 345" << 3 << "";
  // Only 3..6 goes; the space before the word stays, which leaves "12 " with the cursor at its
  // end.
  QTest::newRow("Ctrl+Backspace erases a word")
      << QStringList{"12 345", "<Ctrl+Backspace>"} << "12 " << 3 << "";
  QTest::newRow("Backspace takes a surrogate pair whole")
      << QStringList{"a" + emoji, "<Backspace>"} << "a" << 1 << "";
  QTest::newRow("Left steps over a surrogate pair")
      << QStringList{"a" + emoji, "<Left>"} << "a" + emoji << 1 << "";
  // The letter and its mark fill offsets 0 and 1, so one Right from 0 must land on 2, never
  // between them.
  QTest::newRow("Right steps over a combining mark")
      << QStringList{accented + "x", "<Home>", "<Right>"} << accented + "x" << 2 << "";
  QTest::newRow("Enter is left to the window") << QStringList{"1", "<Return>"} << "1" << 1 << "";
  QTest::newRow("Ctrl and a letter types nothing")
      << QStringList{"1", "<Ctrl+Q>"} << "1" << 1 << "";
}

void BoxKeysTest::shouldEditWithKeys() {
  QFETCH(QStringList, steps);
  TextBox* box = bare_->FocusedBox();
  // The spy must exist before the first key, or it would miss the signals checked below.
  QSignalSpy edited(box, &TextBox::textEdited);
  Press(box, steps);
  QTEST(box->text(), "text");
  QTEST(box->cursorPosition(), "cursor");
  QTEST(box->selectedText(), "selected");
  QCOMPARE(box->hasSelectedText(), !box->selectedText().isEmpty());
  // Each row has to type something for this to hold. Moves and ignored keys after the last edit
  // leave the text alone, so the last signal still carries the final text. A row of moves alone
  // would fail here.
  QVERIFY(!edited.isEmpty());
  QCOMPARE(edited.last().at(0).toString(), box->text());
}

// Pasted through the clipboard, kept to its last character, shown at either
// end, and copied back whole.
void BoxKeysTest::shouldKeepAPastedMegabyteWhole() {
  TextBox* box = bare_->FocusedBox();
  const QString text = Megabyte();
  QGuiApplication::clipboard()->setText(text);
  Press(box, "<Ctrl+V>");
  QCOMPARE(box->text(), text);
  QCOMPARE(box->cursorPosition(), text.size());
  QVERIFY(box->characterRect(int(text.size()) - 1).isValid());  // the last character is in view
  Press(box, "<Home>");
  QCOMPARE(box->firstVisible(), 0);
  QVERIFY(box->characterRect(0).isValid());
  // A character out of view has no valid rectangle, so this shows that the view really left the
  // end on Home.
  QVERIFY(!box->characterRect(int(text.size()) - 1).isValid());
  Press(box, "<End>");
  Press(box, "!");
  QCOMPARE(box->text().size(), text.size() + 1);
  QVERIFY(box->text().endsWith(QStringLiteral("#!")));
  // Emptied so that the text compared at the end can only have come from Ctrl+C. That text also
  // has the "!" typed since the paste.
  QGuiApplication::clipboard()->clear();
  Press(box, "<Ctrl+A>");
  Press(box, "<Ctrl+C>");
  QCOMPARE(QGuiApplication::clipboard()->text(), text + u'!');
}

// The last column is the text after a single Ctrl+Z, so it shows where one undo step ends and the
// one before it begins.
void BoxKeysTest::shouldUndoTypingAsOneStep_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("undone");
  QTest::newRow("typing") << "" << QStringList{"1", "2", "3"} << "123"
                          << "";
  // The move parts the typing: "3" goes in at 1 as a step of its own, and one undo gives "12", not
  // an empty text.
  QTest::newRow("typing after a move") << "" << QStringList{"1", "2", "<Left>", "3"} << "132"
                                       << "12";
  // From 2 the Backspaces take "2" and then "1". One undo brings both back but leaves the typing
  // before them, so the result is "123".
  QTest::newRow("Backspaces") << ""
                              << QStringList{"1", "2", "3", "<Left>", "<Backspace>", "<Backspace>"}
                              << "3"
                              << "123";
  QTest::newRow("typing near the start")
      << "" << QStringList{"12345", "<Home>", "<Right>", "6", "7"} << "1672345"
      << "12345";
  QTest::newRow("Deletes") << "" << QStringList{"1", "2", "3", "<Home>", "<Delete>", "<Delete>"}
                           << "3"
                           << "123";
  QTest::newRow("a paste") << "45" << QStringList{"1", "<Ctrl+V>"} << "145"
                           << "1";
  // The removal of the selected "1" and both keys typed over it form one step. If the removal were
  // a step of its own, one undo would leave the box empty instead of "1".
  QTest::newRow("typing over all") << "" << QStringList{"1", "<Ctrl+A>", "2", "3"} << "23"
                                   << "1";
  // Joining keys into one step has no limit within a thousand of them: a single undo must empty
  // the box.
  QTest::newRow("a thousand keys")
      << "" << QStringList(1000, QStringLiteral("7")) << QString(1000, u'7') << "";
}

// One Ctrl+Z takes back the last step whole, Ctrl+Shift+Z makes it again.
void BoxKeysTest::shouldUndoTypingAsOneStep() {
  QFETCH(QString, clipboard);
  QFETCH(QStringList, steps);
  TextBox* box = bare_->FocusedBox();
  QGuiApplication::clipboard()->setText(clipboard);
  Press(box, steps);
  QTEST(box->text(), "text");
  const QString done = box->text();
  Press(box, "<Ctrl+Z>");
  QTEST(box->text(), "undone");
  // The undone step must wait to be redone, and the redo below must use it up, with nothing left
  // over.
  QVERIFY(box->isRedoAvailable());
  Press(box, "<Ctrl+Shift+Z>");
  QCOMPARE(box->text(), done);
  QVERIFY(!box->isRedoAvailable());
}

void BoxKeysTest::shouldForgetTheHistoryOnSetText() {
  TextBox* box = bare_->FocusedBox();
  Press(box, QStringList{"1", "2"});
  QVERIFY(box->isUndoAvailable());
  box->setText(QStringLiteral("34"));
  QVERIFY(!box->isUndoAvailable());
  // With the history gone this undo must do nothing; bringing back "12" would mean that setText()
  // kept the old steps.
  box->undo();
  QCOMPARE(box->text(), QStringLiteral("34"));
  // The program's way to replace the text undoably: one step.
  box->selectAll();
  // The insert replaces the selected "34", and the single undo after it must reverse both the
  // removal and the insertion.
  box->insert(QStringLiteral("56"));
  box->undo();
  QCOMPARE(box->text(), QStringLiteral("34"));
  QVERIFY(!box->isUndoAvailable());
  // Unlike setText(), clear() is an edit that can be undone, so "34" comes back.
  box->clear();
  QCOMPARE(box->text(), QString());
  box->undo();
  QCOMPARE(box->text(), QStringLiteral("34"));
}

// The entries are the names of the enabled actions, compared as a list, so their order counts as
// well as their presence.
void BoxKeysTest::shouldEnableContextMenuEntries_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("enabled");
  QTest::newRow("empty box and clipboard") << QStringList{} << "" << QStringList{};
  QTest::newRow("text in the clipboard") << QStringList{} << "5" << QStringList{"edit-paste"};
  QTest::newRow("typed") << QStringList{"12"} << "" << QStringList{"edit-undo", "select-all"};
  QTest::newRow("part selected") << QStringList{"12", "<Shift+Left>"} << ""
                                 << QStringList{"edit-undo", "edit-cut", "edit-copy", "edit-delete",
                                                "select-all"};
  // Select-all is offered only while there is something left to select: it is on for a part
  // selected and off once all is.
  QTest::newRow("all selected") << QStringList{"12", "<Ctrl+A>"} << ""
                                << QStringList{"edit-undo", "edit-cut", "edit-copy", "edit-delete"};
  // Undoing the typing empties the box, so nothing is left to undo, copy or select, and only redo
  // remains.
  QTest::newRow("undone") << QStringList{"12", "<Ctrl+Z>"} << "" << QStringList{"edit-redo"};
}

void BoxKeysTest::shouldEnableContextMenuEntries() {
  QFETCH(QStringList, steps);
  QFETCH(QString, clipboard);
  TextBox* box = bare_->FocusedBox();
  // Text left by an earlier row or test would enable the paste entry, so an empty column has to
  // clear the clipboard.
  if (clipboard.isEmpty())
    QGuiApplication::clipboard()->clear();
  else
    QGuiApplication::clipboard()->setText(clipboard);
  Press(box, steps);
  // Made after the steps, to show the state they led to. The test owns the menu and deletes it at
  // the end of the row.
  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QTEST(EnabledEntries(menu.get()), "enabled");
}

// The menu a right click opens acts on the box.
void BoxKeysTest::shouldOpenTheContextMenuOnRightClick() {
  TextBox* box = bare_->FocusedBox();
  Press(box, "12.5");
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                          box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &event);
  // The popup may take some turns of the event loop to appear, so this waits for it before the
  // pointer is taken below.
  QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QCOMPARE(EnabledEntries(menu), (QStringList{"edit-undo", "select-all"}));
  menu->findChild<QAction*>(QStringLiteral("select-all"))->trigger();
  // Triggering an action from code does not close the popup, which would otherwise stay active
  // after the test.
  menu->close();
  QCOMPARE(box->selectedText(), QStringLiteral("12.5"));
}

// An input method sees the text around the cursor, not all of a long one.
void BoxKeysTest::shouldAnswerInputMethodsNearTheCursor() {
  TextBox* box = bare_->FocusedBox();
  box->setText(Megabyte());
  box->setCursorPosition(5000);
  QVERIFY(box->inputMethodQuery(Qt::ImEnabled).toBool());
  const QString around = box->inputMethodQuery(Qt::ImSurroundingText).toString();
  // This position counts from the start of the surrounding text, not of the box's. If that part
  // began at 4000, the cursor would read 1000, and the 20 characters before it would be the box's
  // 4980 to 5000.
  const int cursor = box->inputMethodQuery(Qt::ImCursorPosition).toInt();
  QVERIFY(around.size() < 10'000);
  QCOMPARE(around.left(cursor).right(20), box->text().mid(5000 - 20, 20));
  QCOMPARE(around.mid(cursor, 20), box->text().mid(5000, 20));
  QCOMPARE(box->inputMethodQuery(Qt::ImCursorRectangle).toRect(), box->cursorRect());
  QInputMethodEvent compose(QStringLiteral("x"), {});
  QApplication::sendEvent(box, &compose);
  QCOMPARE(box->text().size(), Megabyte().size());  // a composition is not text yet
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\u00E9"));
  QApplication::sendEvent(box, &commit);
  // The commit takes the place of the composed "x", which leaves no trace. The new character
  // stands at 5000, the one that was there moves to 5001, and the cursor follows the insertion.
  QCOMPARE(box->text().mid(5000, 2), QStringLiteral("\u00E9") + Megabyte().at(5000));
  QCOMPARE(box->cursorPosition(), 5001);
}

void BoxKeysTest::shouldCutCopyAndPasteAsALineEdit_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("clipboard");   // before the command; empty: cleared
  QTest::addColumn<int>("selectionStart");  // -1: no selection, the cursor at the end
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QString>("clipboardAfter");
  QTest::addColumn<bool>("undoable");
  QTest::newRow("cut the selection") << "cut"
                                     << "9" << 3 << 3 << "12  678" << 3 << "345" << true;
  // A negative length selects back from 6 to 3: the same "345" as in the row above, with the
  // cursor at its start.
  QTest::newRow("cut, selected backward") << "cut"
                                          << "" << 6 << -3 << "12  678" << 3 << "345" << true;
  // Without a selection a cut is no edit: the clipboard keeps its "9" and no undo step is made.
  QTest::newRow("cut without a selection") << "cut"
                                           << "9" << -1 << 0 << "12 345 678" << 10 << "9" << false;
  QTest::newRow("copy the selection") << "copy"
                                      << "" << 0 << 2 << "12 345 678" << 2 << "12" << false;
  QTest::newRow("copy without a selection") << "copy"
                                            << "9" << -1 << 0 << "12 345 678" << 10 << "9" << false;
  QTest::newRow("paste over the selection") << "paste"
                                            << "9" << 3 << 3 << "12 9 678" << 4 << "9" << true;
  QTest::newRow("paste at the cursor") << "paste"
                                       << "9" << -1 << 0 << "12 345 6789" << 11 << "9" << true;
  // Pasting nothing still removes the selection, as an edit that can be undone. Without a
  // selection, in the next row, it changes nothing and leaves no step.
  QTest::newRow("paste nothing over the selection") << "paste"
                                                    << "" << 3 << 3 << "12  678" << 3 << "" << true;
  QTest::newRow("paste nothing at the cursor")
      << "paste"
      << "" << -1 << 0 << "12 345 678" << 10 << "" << false;
}

// The same command on the box and on a QLineEdit holding the same text
// leaves the same text, cursor, clipboard and history.
void BoxKeysTest::shouldCutCopyAndPasteAsALineEdit() {
  QFETCH(QString, command);
  QFETCH(QString, clipboard);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  TextBox* box = bare_->FocusedBox();
  QLineEdit line;
  // setText() leaves no history and puts the cursor at the end, so the undo state checked later
  // comes from the command alone, and rows without a selection start at 10.
  box->setText(Words());
  line.setText(Words());
  if (selectionStart >= 0) {
    box->setSelection(selectionStart, selectionLength);
    line.setSelection(selectionStart, selectionLength);
  }
  SetClipboard(clipboard);
  Run(*box, command);
  QTEST(box->text(), "text");
  QTEST(box->cursorPosition(), "cursor");
  QTEST(QGuiApplication::clipboard()->text(), "clipboardAfter");
  QTEST(box->isUndoAvailable(), "undoable");
  // The box's command may have changed the clipboard. Without this reset, a line edit's cut that
  // copied nothing would still find the box's "345" there and pass.
  SetClipboard(clipboard);
  Run(line, command);
  QTEST(line.text(), "text");
  QTEST(line.cursorPosition(), "cursor");
  QTEST(QGuiApplication::clipboard()->text(), "clipboardAfter");
  QTEST(line.isUndoAvailable(), "undoable");
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxKeysTest)
#include "box_keys_test.moc"
