// The windows on a screen of two device pixels per logical pixel (run with
// QT_SCALE_FACTOR=2): the logo and icon drawn from their double-size
// pictures, not enlarged, and every control whole inside its window. The
// layout test runs at this density too, for the places and sizes.

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <optional>

#include "drawn_text.h"
#include "ui_test_support.h"

namespace pondrel {

using namespace test;

namespace {

// The pixels alone, whatever the density they are meant for, premultiplied as
// a pixmap keeps them.
QImage Pixels(const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

// The logo's row reaches below the inner area of the conversion windows; what
// is cut off there must be the picture's white margin, nothing of the drawing.
bool PictureShowsWhole(const QLabel& picture, const QRect& inner) {
  const QImage pixels = Pixels(picture.pixmap().toImage());
  const qreal density = picture.pixmap().devicePixelRatio();
  const QRect shown = inner.intersected(picture.geometry()).translated(-picture.pos());
  const QRect kept(shown.topLeft() * density, shown.size() * density);
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (!kept.contains(x, y) && pixels.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// The caption's wrapped extent, laid out in the button's contents as WrapButton
// draws it, within the button; the painter clips whatever lies outside.
bool CaptionFits(const QAbstractButton& button) {
  const std::optional<DrawnText> drawn = DrawnTextOf(button);
  return drawn && drawn->bounds.contains(TextRect(button.font(), *drawn));
}

// A label's rectangle may reach past the inner area too (the length window's
// Clear); its text must not.
bool LabelTextShowsWhole(const QLabel& label, const QRect& inner) {
  const int flags = Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect text = label.fontMetrics().boundingRect(label.contentsRect(), flags, label.text());
  return label.rect().contains(text) && inner.contains(text.translated(label.pos()));
}

}  // namespace

class HighDensityTest : public ShellTest {
  Q_OBJECT

 public:
  HighDensityTest() : ShellTest(Start::AsTheProgram) {}

 private slots:
  void shouldDrawTheLogoFromItsDoubleSizePicture_data();
  void shouldDrawTheLogoFromItsDoubleSizePicture();
  void shouldDrawTheIconFromItsDoubleSizePicture_data();
  void shouldDrawTheIconFromItsDoubleSizePicture();
  void shouldShowEveryControlWhole_data();
  void shouldShowEveryControlWhole();

 private:
  void CheckSurroundings() override { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
};

void HighDensityTest::shouldDrawTheLogoFromItsDoubleSizePicture_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("picture");
  for (const FormId form : AllForms)
    for (const ControlRow& row : LayoutOf(form).controls)
      if (row.kind == ControlKind::Picture)
        QTest::newRow(qPrintable(NameOf(form) + ' ' + ToQString(row.name)))
            << form << ToQString(row.name);
}

// The logo keeps its 206 by 123 logical pixels, and every device pixel of it
// is a pixel of the double-size picture.
void HighDensityTest::shouldDrawTheLogoFromItsDoubleSizePicture() {
  QFETCH(FormId, form);
  QFETCH(QString, picture);
  auto* logo = Child<QLabel>(OpenForm(form), picture);
  QVERIFY(logo);
  const QPixmap shown = logo->pixmap();
  QCOMPARE(shown.devicePixelRatio(), 2.0);
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(206, 123));
  QCOMPARE(Pixels(shown.toImage()), Pixels(QImage(QStringLiteral(":/logo@2x.png"))));
}

void HighDensityTest::shouldDrawTheIconFromItsDoubleSizePicture_data() {
  QTest::addColumn<int>("side");  // in logical pixels
  // The window icon's pictures go up to 64 pixels, so up to 32 logical ones.
  for (const int side : {16, 24, 32}) QTest::newRow(qPrintable(QString::number(side))) << side;
}

// A title bar's 16-pixel icon takes the 32-pixel picture, a 24-pixel one the
// 48-pixel picture, and so on.
void HighDensityTest::shouldDrawTheIconFromItsDoubleSizePicture() {
  QFETCH(int, side);
  FormWindow* window = shell_->Window(FormId::Form1);
  QVERIFY(window && window->windowHandle());
  const QPixmap shown = window->windowHandle()->icon().pixmap(QSize(side, side), 2.0);
  QCOMPARE(shown.size(), QSize(2 * side, 2 * side));
  QCOMPARE(shown.devicePixelRatio(), 2.0);
  const QImage picture(QStringLiteral(":/icons/pondrel_%1.png").arg(2 * side));
  QCOMPARE(Pixels(shown.toImage()), Pixels(picture));
}

void HighDensityTest::shouldShowEveryControlWhole_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("control");
  for (const FormId form : AllForms)
    for (const ControlRow& row : LayoutOf(form).controls)
      QTest::newRow(qPrintable(NameOf(form) + ' ' + ToQString(row.name)))
          << form << ToQString(row.name);
}

// Buttons and the box inside the window's inner area, with their caption or
// text inside them; of labels and pictures, all that they draw.
void HighDensityTest::shouldShowEveryControlWhole() {
  QFETCH(FormId, form);
  QFETCH(QString, control);
  FormWindow* window = OpenForm(form);
  QWidget* widget = Child(window, control);
  QVERIFY(widget);
  const QRect inner = window->centralWidget()->rect();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->pixmap().isNull())
      QVERIFY(LabelTextShowsWhole(*label, inner));
    else
      QVERIFY(PictureShowsWhole(*label, inner));
    return;
  }
  QVERIFY(inner.contains(widget->geometry()));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) QVERIFY(CaptionFits(*button));
  if (auto* box = qobject_cast<TextBox*>(widget))
    QVERIFY(box->minimumSizeHint().height() <= box->height());
}

}  // namespace pondrel

QTEST_MAIN(pondrel::HighDensityTest)
#include "high_density_test.moc"
