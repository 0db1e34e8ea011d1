// How windows open and close and how the program ends, driven through the
// controls, menus, access keys and closing by the title bar.

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// Checks window opening, closing and program end by acting on real windows and then comparing what
// the shell holds with what is on screen. Most tests are table-driven: a data slot lists the
// window, the gesture and the control name, and the test body passes them to Perform. Results are
// read from shell_->Window(), which is null for a closed form, and from VisibleWindows(). The end
// of the program is seen as the shell's programEnded signal, counted by a spy or, in the last
// test, connected to quit a running event loop.
enum class Gesture { Click, Trigger, AltX, TitleBarClose };

// Acts on a control of an open window as the user would.
void Perform(FormWindow* window, Gesture gesture, const QString& control) {
  // The control name is used by Click and Trigger alone; rows for the other two gestures leave it
  // empty. The window must not be null.
  switch (gesture) {
    case Gesture::Click:
      QTest::mouseClick(Child(window, control), Qt::LeftButton);
      break;
    case Gesture::Trigger:
      Action(window, control)->trigger();
      break;
    case Gesture::AltX:
      QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
      break;
    case Gesture::TitleBarClose:
      window->close();
      break;
  }
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name without that ending, so each pair must be renamed together. The helpers stay
// outside the slots so that they are not taken for tests.
class LifecycleTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldStartWithMassWindowAlone();
  void shouldOpenTargetBeforeClosingSource_data();
  void shouldOpenTargetBeforeClosingSource();
  void shouldReopenEmptyAtTheDescribedPlace();
  void shouldShowOneWindowWhenAskedTwice_data();
  void shouldShowOneWindowWhenAskedTwice();
  void shouldRestoreMinimisedWindowWhenShownAgain();
  void shouldEndEverything_data();
  void shouldEndEverything();
  void shouldCloseOnlyItself_data();
  void shouldCloseOnlyItself();
  void shouldGoOnWithHelpAfterTitleBarClose();
  void shouldExitWithSuccessStatus_data();
  void shouldExitWithSuccessStatus();

 private:
  // The conversion window, then Help and About beside it.
  bool OpenAllThree(FormId conversion);
  bool AllClosed() const;
};

// Opens from left to right and stops at the first window that does not open, so after false some
// may still be open.
bool LifecycleTest::OpenAllThree(FormId conversion) {
  return OpenForm(conversion) && OpenForm(Form4) && OpenForm(Form3);
}

// Asks both the shell and the screen: a form the shell still holds though hidden fails the loop,
// and a window still visible though the shell has let it go fails the count.
bool LifecycleTest::AllClosed() const {
  for (const FormId form : AllForms)
    if (shell_->Window(form)) return false;
  return VisibleWindows() == 0;
}

void LifecycleTest::shouldStartWithMassWindowAlone() {
  shell_->Start();
  QVERIFY(shell_->Window(Form1));
  QVERIFY(QTest::qWaitForWindowActive(shell_->Window(Form1)));
  QCOMPARE(VisibleWindows(), 1);
}

void LifecycleTest::shouldOpenTargetBeforeClosingSource_data() {
  QTest::addColumn<FormId>("source");
  QTest::addColumn<QString>("button");
  QTest::addColumn<FormId>("target");
  QTest::newRow("mass to capacity") << Form1 << "Command7" << Form2;
  QTest::newRow("mass to length") << Form1 << "Command3" << Form5;
  QTest::newRow("capacity to mass") << Form2 << "Command4" << Form1;
  QTest::newRow("capacity to length") << Form2 << "Command16" << Form5;
  QTest::newRow("length to mass") << Form5 << "Command33" << Form1;
  QTest::newRow("length to capacity") << Form5 << "Command34" << Form2;
}

void LifecycleTest::shouldOpenTargetBeforeClosingSource() {
  QFETCH(FormId, source);
  QFETCH(QString, button);
  QFETCH(FormId, target);
  // A QPointer turns null when the window is deleted, which the last check of this test waits for.
  QPointer<FormWindow> window = OpenForm(source);
  QVERIFY(window);
  bool targetShownAtHide = false;
  // Must be in place before the click. The flag is set only when the source itself hides, so it
  // stays false both if the source never hides and if the target is not yet visible at that
  // moment.
  const HideWatch watch([&](QWidget* hidden) {
    if (hidden == window)
      targetShownAtHide = shell_->Window(target) && shell_->Window(target)->isVisible();
  });
  QTest::mouseClick(Child(window, button), Qt::LeftButton);
  QVERIFY(targetShownAtHide);
  QCOMPARE(shell_->Window(source), nullptr);
  QVERIFY(QTest::qWaitForWindowActive(shell_->Window(target)));
  QCOMPARE(VisibleWindows(), 1);
  // The shell gives up the source at once, but the object itself may be deleted in a later turn of
  // the event loop, hence the wait.
  QTRY_VERIFY(window.isNull());
}

// Mass, length, mass again: each opens afresh, whatever was done to the last one.
void LifecycleTest::shouldReopenEmptyAtTheDescribedPlace() {
  QPointer<FormWindow> first = OpenForm(Form1);
  QVERIFY(first);
  // Text, place and size are all changed, so that anything carried over to the next mass window
  // would show in the checks below.
  QTest::keyClicks(Box(first), "42");
  first->move(400, 300);
  first->resize(600, 600);
  QTest::mouseClick(Child(first, "Command3"), Qt::LeftButton);
  FormWindow* length = shell_->Window(Form5);
  QVERIFY(length);
  QCOMPARE(Box(length)->text(), QString());
  QTest::mouseClick(Child(length, "Command33"), Qt::LeftButton);
  FormWindow* again = shell_->Window(Form1);
  // If the first window is already deleted, its QPointer is null and differs from the new one; a
  // plain pointer could match by chance if the memory were reused.
  QVERIFY(again && again != first);
  QCOMPARE(Box(again)->text(), QString());
  QCOMPARE(again->pos(), QPoint(136, 113));
  QCOMPARE(again->centralWidget()->size(), QSize(479, 469));
}

// The same menu entry has different names in different windows, such as SubMenuAboutItem on mass
// and SubMenuItem on length, so a new row cannot simply borrow its neighbour's control.
void LifecycleTest::shouldShowOneWindowWhenAskedTwice_data() {
  QTest::addColumn<FormId>("from");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<QString>("control");
  QTest::addColumn<FormId>("shown");
  QTest::newRow("mass Help About") << Form1 << Gesture::Trigger << "SubMenuAboutItem" << Form3;
  QTest::newRow("capacity Help About") << Form2 << Gesture::Trigger << "SubMenuAboutItem" << Form3;
  QTest::newRow("length Help About") << Form5 << Gesture::Trigger << "SubMenuItem" << Form3;
  QTest::newRow("mass logo") << Form1 << Gesture::Click << "Image2" << Form3;
  QTest::newRow("length logo") << Form5 << Gesture::Click << "Image1" << Form3;
  QTest::newRow("Help window About") << Form4 << Gesture::Trigger << "About" << Form3;
  QTest::newRow("mass Help Help") << Form1 << Gesture::Trigger << "SubMenuHelpItem" << Form4;
  QTest::newRow("capacity Help Help") << Form2 << Gesture::Trigger << "SubMenuHelpITem" << Form4;
  QTest::newRow("length Help Help") << Form5 << Gesture::Trigger << "SubMenuHelpItem" << Form4;
}

// The second time only brings the same window to the front.
void LifecycleTest::shouldShowOneWindowWhenAskedTwice() {
  QFETCH(FormId, from);
  QFETCH(Gesture, gesture);
  QFETCH(QString, control);
  QFETCH(FormId, shown);
  FormWindow* window = OpenForm(from);
  QVERIFY(window);
  Perform(window, gesture, control);
  QPointer<FormWindow> opened = shell_->Window(shown);
  QVERIFY(opened);
  QTRY_COMPARE(QApplication::activeWindow(), opened.data());
  // The source has to be active again first; otherwise the opened window would still be in front
  // and the last activation check would prove nothing.
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  Perform(window, gesture, control);
  QCOMPARE(shell_->Window(shown), opened.data());
  QTRY_COMPARE(QApplication::activeWindow(), opened.data());
  QCOMPARE(VisibleWindows(), 2);
}

void LifecycleTest::shouldRestoreMinimisedWindowWhenShownAgain() {
  FormWindow* help = OpenForm(Form4);
  QVERIFY(help);
  help->showMinimized();
  // The window system may report the minimised state late, so the test waits for it before asking
  // for Help again.
  QTRY_VERIFY(help->isMinimized());
  QVERIFY(OpenForm(Form1));
  Action(shell_->Window(Form1), "SubMenuHelpItem")->trigger();
  QCOMPARE(shell_->Window(Form4), help);
  QTRY_VERIFY(!help->isMinimized());
  QTRY_COMPARE(QApplication::activeWindow(), help);
}

// "conversion" is opened together with Help and About, and "on" is the window that gets the
// gesture; they differ only for the Help text.
void LifecycleTest::shouldEndEverything_data() {
  QTest::addColumn<FormId>("conversion");
  QTest::addColumn<FormId>("on");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<QString>("control");
  QTest::newRow("Alt+X on mass") << Form1 << Form1 << Gesture::AltX << "";
  QTest::newRow("Alt+X on capacity") << Form2 << Form2 << Gesture::AltX << "";
  QTest::newRow("Alt+X on length") << Form5 << Form5 << Gesture::AltX << "";
  QTest::newRow("Exit on length") << Form5 << Form5 << Gesture::Click << "Command31";
  QTest::newRow("File Close on capacity")
      << Form2 << Form2 << Gesture::Trigger << "SubMenuCloseItem";
  QTest::newRow("Help text") << Form1 << Form4 << Gesture::Click << "Label1";
}

// With Help and About open beside the conversion window, all three go.
void LifecycleTest::shouldEndEverything() {
  QFETCH(FormId, conversion);
  QFETCH(FormId, on);
  QFETCH(Gesture, gesture);
  QFETCH(QString, control);
  QVERIFY(OpenAllThree(conversion));
  FormWindow* window = OpenForm(on);
  QVERIFY(window);
  // Created after the windows are open, so that it counts only what the gesture causes.
  QSignalSpy ended(shell_.get(), &Shell::programEnded);
  Perform(window, gesture, control);
  // Waits because an access key clicks its button a moment after the key press. Three windows
  // close, but one signal is expected.
  QTRY_COMPARE(ended.count(), 1);
  QVERIFY(AllClosed());
}

void LifecycleTest::shouldCloseOnlyItself_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<QString>("control");
  QTest::newRow("Help Exit") << Form4 << Gesture::Click << "ExitE";
  QTest::newRow("Help File Close") << Form4 << Gesture::Trigger << "Close";
  QTest::newRow("About Exit") << Form3 << Gesture::Click << "Command1";
  QTest::newRow("About File Close") << Form3 << Gesture::Trigger << "Close";
  QTest::newRow("About title bar") << Form3 << Gesture::TitleBarClose << "";
}

void LifecycleTest::shouldCloseOnlyItself() {
  QFETCH(FormId, form);
  QFETCH(Gesture, gesture);
  QFETCH(QString, control);
  QVERIFY(OpenAllThree(Form1));
  QSignalSpy ended(shell_.get(), &Shell::programEnded);
  Perform(shell_->Window(form), gesture, control);
  // Read without waiting: the shell must have let the window go by the time the gesture returns.
  // Two of the three windows remain.
  QCOMPARE(shell_->Window(form), nullptr);
  QCOMPARE(VisibleWindows(), 2);
  QCOMPARE(ended.count(), 0);
}

// Nothing can open a conversion window again, but Help still opens About.
void LifecycleTest::shouldGoOnWithHelpAfterTitleBarClose() {
  QVERIFY(OpenForm(Form1) && OpenForm(Form4));
  QSignalSpy ended(shell_.get(), &Shell::programEnded);
  shell_->Window(Form1)->close();
  QCOMPARE(shell_->Window(Form1), nullptr);
  Action(shell_->Window(Form4), "About")->trigger();
  QVERIFY(shell_->Window(Form3));
  QCOMPARE(VisibleWindows(), 2);
  QCOMPARE(ended.count(), 0);
}

void LifecycleTest::shouldExitWithSuccessStatus_data() {
  QTest::addColumn<Gesture>("gesture");
  QTest::addColumn<QString>("control");
  QTest::newRow("Exit button") << Gesture::Click << "Command9";
  QTest::newRow("File Close") << Gesture::Trigger << "SubMenuCloseItem";
  QTest::newRow("Help text") << Gesture::Click << "Label1";
  QTest::newRow("last window closed by title bar") << Gesture::TitleBarClose << "";
}

// Runs the event loop as main does. Help is open too; for the title-bar case
// Help is closed in a later turn of the loop, which must still be running.
void LifecycleTest::shouldExitWithSuccessStatus() {
  QFETCH(Gesture, gesture);
  QFETCH(QString, control);
  QVERIFY(OpenForm(Form1) && OpenForm(Form4));
  connect(shell_.get(), &Shell::programEnded, qApp, &QCoreApplication::quit);
  // The window is chosen by the control's name: Label1 means Help, anything else mass. A row for
  // another control on Help needs this line changed too.
  const FormId on = control == QLatin1String("Label1") ? Form4 : Form1;
  bool ranOn = false;
  // The timer fires only once exec() is running; a quit requested before that would have no
  // effect.
  QTimer::singleShot(0, shell_.get(), [&] {
    Perform(shell_->Window(on), gesture, control);
    if (gesture != Gesture::TitleBarClose) return;
    // Closing Help from a second timer leaves the loop a chance to end too early after the mass
    // window closes. In that case ranOn would stay false.
    QTimer::singleShot(0, shell_.get(), [&] {
      ranOn = true;
      shell_->Window(Form4)->close();
    });
  });
  // Ends a loop that would otherwise never stop, as a failure.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Exit code 1 differs from the 0 that quit() gives, so the comparison with exec() fails after
  // 60,000 ms, one minute.
  connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  watchdog.start(60'000);
  QCOMPARE(QCoreApplication::exec(), 0);
  QVERIFY(AllClosed());
  // Holds both ways: true for the title-bar row, false for the others, which return before the
  // second timer is set.
  QCOMPARE(ranOn, gesture == Gesture::TitleBarClose);
}

}  // namespace pondrel

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(pondrel::LifecycleTest)
#include "lifecycle_test.moc"
