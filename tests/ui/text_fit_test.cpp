// Every caption, title and label text shows whole inside its rectangle, for
// the default fonts users are likely to have at their usual sizes: measured
// with each control's own font metrics, after wrapping where it wraps, and
// clear of every control drawn over it. CTest runs it at each scale factor
// and once without the faces that the windows name.

#include <QFontInfo>
#include <QTest>
#include <optional>

#include "drawn_text.h"
#include "startup/default_font.h"
#include "ui_test_support.h"

namespace pondrel {

using namespace test;

namespace {

// Liberation Mono is what a machine without a sans face gives. Start-up puts a
// proportional face in its place, but these windows open without it: the
// texts must fit even the fixed-pitch face.
constexpr const char* Faces[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Cantarell",
                                 "Liberation Mono"};
constexpr double Sizes[] = {9, 10, 11, 12};

// The application's default font for one test, as a desktop would set it.
class DefaultFont {
 public:
  DefaultFont(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~DefaultFont() { QApplication::setFont(saved_); }
  DefaultFont(const DefaultFont&) = delete;
  DefaultFont& operator=(const DefaultFont&) = delete;

 private:
  QFont saved_ = QApplication::font();
};

bool Inside(const QRect& text, const QRect& bounds) {
  return text.width() <= bounds.width() && text.height() <= bounds.height() &&
         bounds.contains(text);
}

// The first control drawn over the text, which lies in the control's
// coordinates; siblings later in the stacking order are drawn over it.
const QWidget* Covering(const QWidget& control, const QRect& text) {
  const QObjectList& siblings = control.parentWidget()->children();
  for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    if (above && above->isVisible() && above->geometry().intersects(text.translated(control.pos())))
      return above;
  }
  return nullptr;
}

// The point size that the window's table gives the control.
qreal TablePoints(FormId form, const QString& name) {
  const WindowLayout& layout = LayoutOf(form);
  for (const ControlRow& row : layout.controls)
    if (ToQString(row.name) == name) {
      if (!row.look.font.family.empty()) return row.look.font.points;
      if (!layout.controlFont.family.empty()) return layout.controlFont.points;
    }
  return QApplication::font().pointSizeF();
}

// What is wrong with one control's text, or nothing.
QString Fault(FormId form, const QWidget& control, const QRect& inner) {
  const std::optional<DrawnText> drawn = DrawnTextOf(control);
  if (!drawn) return {};
  const QString name = NameOf(form) + ' ' + control.objectName();
  const QRect text = TextRect(control.font(), *drawn);
  const QRect shown =
      drawn->bounds.intersected(control.geometry().intersected(inner).translated(-control.pos()));
  if (!Inside(text, shown))
    return QStringLiteral("%1: %2x%3 of text in %4x%5 at %6 pt")
        .arg(name)
        .arg(text.width())
        .arg(text.height())
        .arg(shown.width())
        .arg(shown.height())
        .arg(control.font().pointSizeF());
  if (const QWidget* above = Covering(control, text))
    return name + ": text under " + above->objectName();
  // Shrunk only as far as needed: a quarter point more would not fit.
  const qreal points = control.font().pointSizeF();
  if (points < TablePoints(form, control.objectName())) {
    QFont larger = control.font();
    larger.setPointSizeF(points + 0.25);
    const QRect largerText = TextRect(larger, *drawn);
    if (Inside(largerText, shown) && !Covering(control, largerText))
      return QStringLiteral("%1: shrunk to %2 pt, though %3 pt fits")
          .arg(name)
          .arg(points)
          .arg(points + 0.25);
  }
  return {};
}

}  // namespace

class TextFitTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldShowEveryTextWhole_data();
  void shouldShowEveryTextWhole();
  void shouldStartWithAProportionalDefaultFont_data();
  void shouldStartWithAProportionalDefaultFont();
  void shouldRunWithoutTheNamedFacesWhenHidden();
};

void TextFitTest::shouldShowEveryTextWhole_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<qreal>("points");
  for (const char* face : Faces)
    for (const double points : Sizes)
      QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(face).arg(points)))
          << QString(face) << points;
}

void TextFitTest::shouldShowEveryTextWhole() {
  QFETCH(QString, face);
  QFETCH(qreal, points);
  const DefaultFont font(face, points);
  QCOMPARE(QFontInfo(QApplication::font()).family(), face);
  QStringList faults;
  for (const FormId form : AllForms) {
    FormWindow* window = OpenForm(form);
    QVERIFY(window);
    const QRect inner = window->centralWidget()->rect();
    for (const QWidget* control : window->centralWidget()->findChildren<QWidget*>())
      if (const QString fault = Fault(form, *control, inner); !fault.isEmpty()) faults << fault;
    if (TextBox* box = Box(window); box && box->minimumSizeHint().height() > box->height())
      faults << NameOf(form) + " Text1: its line is taller than the box";
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TextFitTest::shouldStartWithAProportionalDefaultFont_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<qreal>("points");
  QTest::addColumn<QString>("started");  // the default face after start-up
  QTest::newRow("Liberation Mono") << "Liberation Mono" << 9.0 << "DejaVu Sans";
  QTest::newRow("DejaVu Sans Mono") << "DejaVu Sans Mono" << 12.0 << "DejaVu Sans";
  QTest::newRow("Cantarell") << "Cantarell" << 11.0 << "Cantarell";
  QTest::newRow("Noto Sans") << "Noto Sans" << 10.0 << "Noto Sans";
}

// A fixed-pitch default gives way to a proportional face at the same size; a
// proportional one stays. (The process's start-up does this once, before the
// default font of these rows is set.)
void TextFitTest::shouldStartWithAProportionalDefaultFont() {
  QFETCH(QString, face);
  QFETCH(qreal, points);
  const DefaultFont font(face, points);
  UseProportionalDefaultFont();
  const QFontInfo started(QApplication::font());
  QTEST(started.family(), "started");
  QVERIFY(!started.fixedPitch());
  QCOMPARE(QApplication::font().pointSizeF(), points);
}

// The run without the stand-ins for the named faces must really lack them,
// or it would only repeat the plain run.
void TextFitTest::shouldRunWithoutTheNamedFacesWhenHidden() {
  if (!qEnvironmentVariableIsSet("PONDREL_TEST_NAMED_FACES_HIDDEN"))
    QSKIP("the stand-ins are installed in this run");
  for (const char* face : {"Dancing Script", "Liberation Serif"})
    QVERIFY2(QFontInfo(QFont(QString(face))).family() != face, face);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::TextFitTest)
#include "text_fit_test.moc"
