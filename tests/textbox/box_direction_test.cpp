// The bare box beside a QLineEdit of the same font and size on right-to-left
// and mixed texts: where each cursor stands, where the arrows take it, what
// a click picks and what is drawn, whatever direction the window has.

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

#include "bare_box.h"

namespace pondrel {

using namespace test;

namespace {

const QString Shalom = QString::fromUtf8("שלום");
const QString Olam = QString::fromUtf8("עולם");
const QString Marhaba = QString::fromUtf8("مرحبا");

// Wider than the box, so that the view scrolls through it.
QString LongHebrew() { return (Shalom + u' ' + Olam + u' ').repeated(6) + QStringLiteral("12"); }

// The texts every test here holds side by side with a line edit.
void AddTexts() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Qt::LayoutDirection>("window");
  for (const Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
    const char* in = window == Qt::LeftToRight ? "" : ", right-to-left window";
    const auto row = [&](const char* name, const QString& text) {
      QTest::addRow("%s%s", name, in) << text << window;
    };
    row("Hebrew alone", Shalom);
    row("Hebrew with digits", Shalom + " 12");
    row("Arabic with digits", Marhaba + " 123");
    row("digits then Hebrew", "12 " + Shalom);
    row("mixed with blanks", "  " + Shalom + " 3.5  " + Olam + " ");
    row("Latin then Hebrew", "kg " + Shalom + " 12");
    row("empty", "");
    row("neutral only", "12 + 3,5");
    row("Hebrew wider than the box", LongHebrew());
  }
}

// The cursor's left edge, as the box or a line edit reports it after it
// painted: each scrolls to its cursor when it paints.
int CursorX(QWidget& edit) {
  edit.grab();
  return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

}  // namespace

class BoxDirectionTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void shouldPlaceEveryCursorAsALineEdit_data() { AddTexts(); }
  void shouldPlaceEveryCursorAsALineEdit();
  void shouldMoveWithTheArrowsAsALineEdit_data();
  void shouldMoveWithTheArrowsAsALineEdit();
  void shouldTakeClicksAsALineEdit_data() { AddTexts(); }
  void shouldTakeClicksAsALineEdit();
  void shouldDrawAsALineEdit_data();
  void shouldDrawAsALineEdit();

 private:
  // The box and a line edit in the same window, both holding `text`.
  void Hold(const QString& text, Qt::LayoutDirection window);

  std::unique_ptr<BareBox> bare_;
  QLineEdit* line_ = nullptr;
};

void BoxDirectionTest::init() {
  bare_ = std::make_unique<BareBox>();
  QVERIFY(bare_->Active());
  TextBox* box = bare_->Box();
  line_ = new QLineEdit(box->parentWidget());
  line_->setMaxLength(std::numeric_limits<int>::max());
  line_->setFont(box->font());
  line_->setGeometry(box->geometry().translated(0, box->height() + 4));
  line_->show();
}

void BoxDirectionTest::cleanup() { bare_.reset(); }

void BoxDirectionTest::Hold(const QString& text, Qt::LayoutDirection window) {
  bare_->Box()->window()->setLayoutDirection(window);
  bare_->Box()->setText(text);
  line_->setText(text);
}

// Every position in turn, so that both views scroll as they go.
void BoxDirectionTest::shouldPlaceEveryCursorAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(Qt::LayoutDirection, window);
  Hold(text, window);
  TextBox* box = bare_->Box();
  for (int i = 0; i <= text.size(); ++i) {
    box->setCursorPosition(i);
    line_->setCursorPosition(i);
    const int boxX = CursorX(*box);
    const int lineX = CursorX(*line_);
    QVERIFY2(boxX == lineX,
             qPrintable(QStringLiteral("at %1: %2 against %3").arg(i).arg(boxX).arg(lineX)));
  }
}

void BoxDirectionTest::shouldMoveWithTheArrowsAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("steps");
  // No bare arrow over a selection: there a line edit follows the platform's
  // keyboard scheme, which offscreen is not the desktop's.
  const QStringList arrows = {"<Right>", "<Right>", "<Left>",  "<Home>",
                              "<Left>",  "<Left>",  "<Right>", "<End>"};
  const QStringList selecting = {"<Home>",      "<Shift+Left>", "<Shift+Left>", "<Shift+Right>",
                                 "<Shift+End>", "<Shift+Home>", "<End>",        "<Shift+Right>"};
  const QStringList words = {"<Home>", "<Ctrl+Left>",  "<Ctrl+Left>",        "<Ctrl+Right>",
                             "<End>",  "<Ctrl+Right>", "<Ctrl+Shift+Right>", "<Ctrl+Shift+Left>"};
  const QList<std::pair<const char*, QString>> texts = {
      {"Hebrew alone", Shalom},
      {"Hebrew with digits", Shalom + " 12"},
      {"Arabic with digits", Marhaba + " 123"},
      {"digits then Hebrew", "12 " + Shalom},
      {"mixed with blanks", " " + Shalom + "  " + Olam + " "},
      {"empty", ""},
      {"neutral only", "12 345 6"}};
  for (const auto& [name, text] : texts) {
    QTest::addRow("%s, arrows", name) << text << arrows;
    QTest::addRow("%s, selecting", name) << text << selecting;
    QTest::addRow("%s, by words", name) << text << words;
  }
  QStringList across(40, QStringLiteral("<Left>"));
  QTest::newRow("wider than the box, across")
      << LongHebrew() << QStringList{"<Home>"} + across + QStringList{"<End>"};
  QStringList back(40, QStringLiteral("<Right>"));
  QTest::newRow("wider than the box, back")
      << LongHebrew() << QStringList{"<Home>", "<End>"} + back;
}

// After each key: the cursor, the selection, where the cursor is drawn and
// the picture, which shows where the view has scrolled.
void BoxDirectionTest::shouldMoveWithTheArrowsAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(QStringList, steps);
  Hold(text, Qt::LeftToRight);
  TextBox* box = bare_->Box();
  for (int i = 0; i < steps.size(); ++i) {
    Press(box, steps.at(i));
    Press(line_, steps.at(i));
    const int boxX = CursorX(*box);
    const int lineX = CursorX(*line_);
    const QString where = QStringLiteral("after step %1, %2: x %3 against %4")
                              .arg(i)
                              .arg(steps.at(i))
                              .arg(boxX)
                              .arg(lineX);
    QVERIFY2(box->cursorPosition() == line_->cursorPosition(), qPrintable(where));
    QVERIFY2(box->selectionStart() == line_->selectionStart(), qPrintable(where));
    QVERIFY2(box->selectedText() == line_->selectedText(), qPrintable(where));
    QVERIFY2(boxX == lineX, qPrintable(where));
  }
}

// Across the whole box, a pixel at a time, each view painted after each
// click as a user's is, so that it scrolls to the cursor as it goes.
void BoxDirectionTest::shouldTakeClicksAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(Qt::LayoutDirection, window);
  Hold(text, window);
  TextBox* box = bare_->Box();
  for (int x = 0; x < box->width(); ++x) {
    box->grab();
    line_->grab();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    QTest::mouseClick(line_, Qt::LeftButton, {}, QPoint(x, line_->height() / 2));
    QVERIFY2(box->cursorPosition() == line_->cursorPosition(),
             qPrintable(QStringLiteral("at x %1: %2 against %3")
                            .arg(x)
                            .arg(box->cursorPosition())
                            .arg(line_->cursorPosition())));
  }
}

void BoxDirectionTest::shouldDrawAsALineEdit_data() {
  AddTexts();
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");
}

// Pixel for pixel, at the start, at the end and with a selection across
// the change of direction.
void BoxDirectionTest::shouldDrawAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(Qt::LayoutDirection, window);
  Hold(text, window);
  TextBox* box = bare_->Box();
  box->clearFocus();
  const int middle = int(text.size() / 2);
  // Where a view stands depends on where its cursor was at each paint, so
  // the line edit is led through the box's calls and paints where the box
  // painted. Both take the same names.
  std::vector<std::function<void(QLineEdit&)>> steps;
  const auto call = [&](auto made) {
    made(*box);
    steps.push_back(made);
  };
  const auto follow = [&steps](QLineEdit& line) {
    for (const auto& step : steps) step(line);
  };
  for (const auto& [cursor, start, length] :
       {std::tuple{0, -1, 0}, std::tuple{int(text.size()), -1, 0}, std::tuple{middle, 1, middle}}) {
    call([cursor = cursor](auto& edit) { edit.setCursorPosition(cursor); });
    if (start >= 0 && text.size() > 1)
      call([start = start, length = length](auto& edit) { edit.setSelection(start, length); });
    const QString where = QStringLiteral("cursor %1, selection from %2").arg(cursor).arg(start);
    QVERIFY2(Picture(box) == LineEditPicture(box, text, 0, -1, 0, follow), qPrintable(where));
    steps.push_back([](QLineEdit& line) { line.grab(); });
  }
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxDirectionTest)
#include "box_direction_test.moc"
