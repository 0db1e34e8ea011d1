// Words and characters as a line edit has them: the box and a QLineEdit side
// by side take the same keys and double-clicks from every place a cursor may
// stand in each text, and must end with the same text, cursor and selection.

#include <QLineEdit>
#include <QTest>
#include <limits>
#include <optional>

#include "box_test_support.h"

namespace pondrel {

using namespace test;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The moves whose direction follows a right-to-left text are held to a line
// edit with the direction; here such texts take only the erases, which go
// the same way in any text.
const QStringList Moves = {"<Ctrl+Left>", "<Ctrl+Right>", "<Ctrl+Shift+Left>", "<Ctrl+Shift+Right>",
                           "<Left>",      "<Right>",      "<Shift+Left>",      "<Shift+Right>"};
const QStringList Erases = {"<Ctrl+Backspace>", "<Ctrl+Delete>", "<Backspace>", "<Delete>"};

// A box and a line edit of the same font and size in one shown window.
class SideBySide {
 public:
  SideBySide() {
    window_.resize(440, 60);
    box_ = new TextBox(&window_);
    line_ = new QLineEdit(&window_);
    line_->setMaxLength(std::numeric_limits<int>::max());
    line_->setFont(box_->font());
    box_->setGeometry(10, 10, 200, box_->sizeHint().height());
    line_->setGeometry(230, 10, 200, box_->sizeHint().height());
    window_.show();
  }
  TextBox* Box() const { return box_; }
  QLineEdit* Line() const { return line_; }

  void SetText(const QString& text, int cursor) {
    box_->setText(text);
    box_->setCursorPosition(cursor);
    line_->setText(text);
    line_->setCursorPosition(cursor);
  }

  void Press(const QString& key) {
    test::Press(box_, key);
    test::Press(line_, key);
  }

  QString Difference() const {
    const auto state = [](const QString& text, int cursor, int start, const QString& selected) {
      return QStringLiteral("\"%1\" cursor %2, selected \"%3\" from %4")
          .arg(text)
          .arg(cursor)
          .arg(selected)
          .arg(start);
    };
    const QString box =
        state(box_->text(), box_->cursorPosition(), box_->selectionStart(), box_->selectedText());
    const QString line = state(line_->text(), line_->cursorPosition(), line_->selectionStart(),
                               line_->selectedText());
    return box == line ? QString() : QStringLiteral("box %1, line edit %2").arg(box, line);
  }

 private:
  QWidget window_;
  TextBox* box_;
  QLineEdit* line_;
};

// A point on `widget` that its own cursorPositionAt puts at `position`, if any.
template <typename Widget>
std::optional<QPoint> PointAt(Widget* widget, int position) {
  const int y = widget->height() / 2;
  for (int x = 0; x < widget->width(); ++x)
    if (widget->cursorPositionAt(QPoint(x, y)) == position) return QPoint(x, y);
  return std::nullopt;
}

bool SplitsAPair(const QString& text, int position) {
  return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
         text.at(position - 1).isHighSurrogate();
}

}  // namespace

class BoxWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldStepAndEraseAsALineEdit_data();
  void shouldStepAndEraseAsALineEdit();
  void shouldSelectTheWordALineEditSelects_data() { shouldStepAndEraseAsALineEdit_data(); }
  void shouldSelectTheWordALineEditSelects();
};

void BoxWordsTest::shouldStepAndEraseAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("leftToRight");
  const QString nul(QChar(0));
  QTest::newRow("a sign after a blank") << "1 +" << true;
  QTest::newRow("an emoji with a skin tone") << U("12 👍🏽") << true;
  QTest::newRow("CJK between digits") << U("5 中文 6") << true;
  QTest::newRow("thousands, a point and a unit") << "1,000.5 kg" << true;
  QTest::newRow("exponents") << "1.5E+3 -2e-7" << true;
  QTest::newRow("a hexadecimal prefix") << "&H1F ab" << true;
  QTest::newRow("blanks in runs") << "  12   34  " << true;
  QTest::newRow("a tab and a no-break space") << U("1\t2\u00A03") << true;
  QTest::newRow("an underscore and brackets") << "a_b (c) [d] x/y" << true;
  QTest::newRow("a family joined by ZWJ") << U("👨‍👩‍👧 x") << true;
  QTest::newRow("flags") << U("🇩🇪🇫🇷 🇮🇹") << true;
  QTest::newRow("a rainbow flag") << U("🏳️‍🌈 1") << true;
  QTest::newRow("a keycap") << U("1\uFE0F\u20E3 2") << true;
  QTest::newRow("combining marks") << U("e\u0301\u0302x cafe\u0301") << true;
  QTest::newRow("Hangul jamo and a syllable") << U("\u1100\u1161\u11A8 \uAC01") << true;
  QTest::newRow("an Arabic sign before a digit") << U("\u0600\u0661 2") << true;
  QTest::newRow("astral letters") << U("a𝐀𝐀 𝐀.𝐀") << true;
  QTest::newRow("CR LF and NUL") << "a\r\nb" + nul + "c 1" << true;
  QTest::newRow("ZWNJ, LRM and ZWSP") << U("ab\u200Ccd\u200Ee\u200Bf g") << true;
  QTest::newRow("an object replacement character") << U("1\uFFFC2 3") << true;
  QTest::newRow("Hebrew and digits") << U("שלום 12") << false;
  QTest::newRow("Arabic and digits") << U("مرحبا 12.5") << false;
  QTest::newRow("digits, then Hebrew") << U("12.5 שקל") << false;
}

// Each key twice from every code point start, so that a second word move
// goes on from where the first stopped.
void BoxWordsTest::shouldStepAndEraseAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(bool, leftToRight);
  SideBySide pair;
  const QStringList keys = leftToRight ? Moves + Erases : Erases;
  for (int position = 0; position <= text.size(); ++position) {
    if (SplitsAPair(text, position)) continue;
    for (const QString& key : keys) {
      pair.SetText(text, position);
      for (int time = 1; time <= 2; ++time) {
        pair.Press(key);
        const QString difference = pair.Difference();
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1 ×%2 from %3: %4")
                                                      .arg(key)
                                                      .arg(time)
                                                      .arg(position)
                                                      .arg(difference)));
      }
    }
  }
}

// A fresh pair for each click, so that no click counts as a triple one.
void BoxWordsTest::shouldSelectTheWordALineEditSelects() {
  QFETCH(QString, text);
  for (int position = 0; position <= text.size(); ++position) {
    SideBySide pair;
    pair.SetText(text, 0);
    const std::optional<QPoint> onBox = PointAt(pair.Box(), position);
    const std::optional<QPoint> onLine = PointAt(pair.Line(), position);
    // A position inside a character can be clicked on neither.
    QCOMPARE(onBox.has_value(), onLine.has_value());
    if (!onBox) continue;
    QTest::mouseDClick(pair.Box(), Qt::LeftButton, {}, *onBox);
    QTest::mouseDClick(pair.Line(), Qt::LeftButton, {}, *onLine);
    const QString difference = pair.Difference();
    QVERIFY2(difference.isEmpty(),
             qPrintable(QStringLiteral("at %1: %2").arg(position).arg(difference)));
  }
}

}  // namespace pondrel

QTEST_MAIN(pondrel::BoxWordsTest)
#include "box_words_test.moc"
