// What a user must be able to read and see, whatever the desktop's theme:
// every text against what it is drawn on, under a light and a dark palette,
// measured on the window's pixels; and the focus frame of the control that
// has the focus as soon as a window opens.

#include <QAbstractButton>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <map>

#include "drawn_text.h"
#include "startup/dark_palette.h"
#include "ui_test_support.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// The application's palette for one test, as a desktop theme would set it.
class ThemePalette {
 public:
  explicit ThemePalette(const QPalette& palette) { QApplication::setPalette(palette); }
  ~ThemePalette() { QApplication::setPalette(saved_); }
  ThemePalette(const ThemePalette&) = delete;
  ThemePalette& operator=(const ThemePalette&) = delete;

 private:
  QPalette saved_ = QApplication::palette();
};

// WCAG 2 relative luminance and contrast ratio.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// Of the pixels where a text is drawn, the most common one is what the text is
// drawn on, and the one that stands out most from it is the text's own colour:
// the core of a glyph's stroke.
double TextContrast(const QImage& shot, const QRect& text) {
  const QImage area = shot.copy(text).convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) ++counts[area.pixel(x, y)];
  if (counts.empty()) return 0;
  const QRgb background =
      std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
  double best = 1;
  for (const auto& [colour, count] : counts) best = std::max(best, Contrast(colour, background));
  return best;
}

// Where each text of the window is drawn, in the window's logical pixels: the
// laid-out caption of every button and label, the box's value, the menu titles.
std::vector<std::pair<QString, QRect>> TextRects(FormWindow& window) {
  std::vector<std::pair<QString, QRect>> rects;
  const auto add = [&](const QWidget& control, const QRect& local, const QString& name = {}) {
    rects.emplace_back(name.isEmpty() ? control.objectName() : name,
                       QRect(control.mapTo(&window, local.topLeft()), local.size()));
  };
  for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>())
    if (const std::optional<DrawnText> drawn = DrawnTextOf(*control))
      add(*control, TextRect(control->font(), *drawn));
  if (const TextBox* box = Box(&window)) {
    const QFontMetrics metrics = box->fontMetrics();
    const QRect line(0, (box->height() - metrics.height()) / 2,
                     metrics.horizontalAdvance(box->text()), metrics.height());
    add(*box, line.translated(4, 0));  // past the frame and the margin
  }
  QMenuBar* bar = window.menuBar();
  for (QAction* menu : bar->actions())
    add(*bar, bar->actionGeometry(menu).adjusted(2, 2, -2, -2), menu->text() + " menu");
  return rects;
}

}  // namespace

class ReadabilityTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldKeepEveryTextReadable_data();
  void shouldKeepEveryTextReadable();
  void shouldShowTheFocusFrameOnOpen_data();
  void shouldShowTheFocusFrameOnOpen();
};

void ReadabilityTest::shouldKeepEveryTextReadable_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QPalette>("palette");
  const QPalette light = QApplication::style()->standardPalette();
  for (const FormId form : AllForms) {
    QTest::newRow(qPrintable(NameOf(form) + " light")) << form << light;
    QTest::newRow(qPrintable(NameOf(form) + " dark")) << form << DarkPalette();
  }
}

// WCAG's AA figure for body text, 4.5:1, for every text of the window.
void ReadabilityTest::shouldKeepEveryTextReadable() {
  QFETCH(FormId, form);
  QFETCH(QPalette, palette);
  const ThemePalette theme(palette);
  FormWindow* window = OpenForm(form);
  QVERIFY(window);
  // Without the focus, so that no caret lies in the value.
  if (TextBox* box = Box(window)) {
    box->setText(QStringLiteral("1.609"));
    box->clearFocus();
  }
  const QImage shot = window->grab().toImage();
  const qreal density = shot.devicePixelRatio();
  QStringList faults;
  for (const auto& [name, rect] : TextRects(*window)) {
    const QRect pixels(rect.topLeft() * density, rect.size() * density);
    if (const double contrast = TextContrast(shot, pixels); contrast < 4.5)
      faults << QStringLiteral("%1: %2:1").arg(name).arg(contrast, 0, 'f', 2);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void ReadabilityTest::shouldShowTheFocusFrameOnOpen_data() {
  QTest::addColumn<FormId>("form");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("other");  // a control to move the focus to
  // clang-format off
  QTest::newRow("capacity") << Form2 << "Command4" << "Text1";
  QTest::newRow("About")    << Form3 << "Command1" << "";
  QTest::newRow("Help")     << Form4 << "ExitE"    << "";
  // clang-format on
}

// The button that has the focus when the window opens is drawn with its
// focus frame before any key is pressed, and differently once it loses it.
void ReadabilityTest::shouldShowTheFocusFrameOnOpen() {
  QFETCH(FormId, form);
  QFETCH(QString, focus);
  QFETCH(QString, other);
  FormWindow* window = OpenForm(form);
  auto* button = Child<QAbstractButton>(window, focus);
  QVERIFY(button);
  QTRY_VERIFY(button->hasFocus());
  QStyleOptionButton option;
  option.initFrom(button);
  QVERIFY(option.state & QStyle::State_HasFocus);
  QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
  const QImage focused = button->grab().toImage();
  if (QWidget* next = Child(window, other))
    next->setFocus(Qt::OtherFocusReason);
  else
    button->clearFocus();
  QTRY_VERIFY(!button->hasFocus());
  QVERIFY(button->grab().toImage() != focused);
}

}  // namespace pondrel

QTEST_MAIN(pondrel::ReadabilityTest)
#include "readability_test.moc"
