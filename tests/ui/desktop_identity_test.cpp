// The program as the desktop sees it after the start-up that main runs: its
// application id, by which the window manager finds the menu entry and icon,
// and a window icon on every window, from the resources alone.

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "ui_test_support.h"

namespace pondrel {

using namespace test;

class DesktopIdentityTest : public ShellTest {
  Q_OBJECT

 public:
  DesktopIdentityTest() : ShellTest(Start::AsTheProgram) {}

 private slots:
  void shouldTellTheDesktopTheApplicationId();
  void shouldTellTheProjectVersion();
  void shouldGiveEveryWindowTheApplicationIcon_data();
  void shouldGiveEveryWindowTheApplicationIcon();
};

// The id comes from the build, the same value packaging/ names its files after.
void DesktopIdentityTest::shouldTellTheDesktopTheApplicationId() {
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(PONDREL_APP_ID));
}

// The version is project(VERSION), as CMake hands it to this test.
void DesktopIdentityTest::shouldTellTheProjectVersion() {
  QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PONDREL_VERSION));
}

void DesktopIdentityTest::shouldGiveEveryWindowTheApplicationIcon_data() {
  QTest::addColumn<FormId>("form");
  for (const FormId form : AllForms) QTest::newRow(qPrintable(NameOf(form))) << form;
}

// What the platform is handed is the native window's icon, with a picture of
// its own for each size that title bars, panels and task switchers ask for.
// Nothing larger: Qt sends every picture to the X server with each window,
// and menus and launchers take the large sizes from the installed icons.
void DesktopIdentityTest::shouldGiveEveryWindowTheApplicationIcon() {
  QFETCH(FormId, form);
  FormWindow* window = OpenForm(form);
  QVERIFY(window && window->windowHandle());
  const QIcon icon = window->windowHandle()->icon();
  QVERIFY(!icon.isNull());
  const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
  QCOMPARE(icon.availableSizes(), expected);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::DesktopIdentityTest)
#include "desktop_identity_test.moc"
