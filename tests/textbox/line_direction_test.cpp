// The paragraph direction the line control reads from its text, held to
// QString::isRightToLeft over what it reads, after every kind of edit, and
// the arrow keys that follow it.

#include <QRandomGenerator>
#include <QTest>

#include "line_steps.h"

namespace pondrel {

using namespace test;

namespace {

// Four letters of one unit each, and five in the next text. The positions in the edit tables count
// on these lengths.
const QString Shalom = QString::fromUtf8("שלום");
const QString Marhaba = QString::fromUtf8("مرحبا");
const QString Rli = QString(QChar(0x2067));  // right-to-left isolate
const QString Pdi = QString(QChar(0x2069));  // pop directional isolate
// This mark and the next have no visible shape but a strong direction, so either decides the
// paragraph as a letter would.
const QString Rlm = QString(QChar(0x200F));
const QString Lrm = QString(QChar(0x200E));
// One character in two units. The tests also use its halves apart, to make and break a pair by
// edits.
const QString Adlam = QString::fromUcs4(U"\U0001E900");  // right to left, beyond the BMP

// What a line edit reads: the first strong character outside isolates, in
// the part of the text the control reads.
Qt::LayoutDirection Expected(const QString& text) {
  // first() may not be asked for more than the text holds, so a text shorter than the reach is
  // read whole.
  const QStringView read =
      QStringView(text).first(std::min(text.size(), ParagraphDirection::Reach));
  // isRightToLeft() is false when no strong character is found, so an empty text or digits alone
  // read left to right.
  return read.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// An edit as a step of a script: `length` characters at `position` become `inserted`.
struct Edit {
  // Counted in the text as the edits before it left it. A length of 0 only inserts, and an empty
  // text only removes.
  qsizetype position;
  qsizetype length;
  QString inserted;
};
using Edits = QList<Edit>;

}  // namespace

class LineDirectionTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldReadTheDirectionFromTheText_data();
  void shouldReadTheDirectionFromTheText();
  void shouldFollowEveryEdit_data();
  void shouldFollowEveryEdit();
  void shouldFollowRandomEdits();
  void shouldReadOnlyTheStartOfALongText_data();
  void shouldReadOnlyTheStartOfALongText();
  void shouldMoveTheArrowsThroughTheParagraph_data();
  void shouldMoveTheArrowsThroughTheParagraph();
};

void LineDirectionTest::shouldReadTheDirectionFromTheText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  const auto rtl = Qt::RightToLeft;
  const auto ltr = Qt::LeftToRight;
  QTest::newRow("empty") << "" << ltr;
  QTest::newRow("digits and signs") << "-12.5E+3 &H1F" << ltr;
  QTest::newRow("Hebrew alone") << Shalom << rtl;
  QTest::newRow("Hebrew then digits") << Shalom + " 12" << rtl;
  QTest::newRow("digits then Hebrew") << "12 " + Shalom << rtl;
  QTest::newRow("Arabic then digits") << Marhaba + " 123" << rtl;
  QTest::newRow("Latin before Hebrew") << "kg " + Shalom << ltr;
  QTest::newRow("Hebrew before Latin") << Shalom + " kg" << rtl;
  QTest::newRow("blanks around Hebrew") << "  " + Shalom + "  " << rtl;
  QTest::newRow("a right-to-left mark") << Rlm + "12" << rtl;
  QTest::newRow("a left-to-right mark") << Lrm + Shalom << ltr;
  // The letters within the isolate are passed over, so "kg" after it decides.
  QTest::newRow("Hebrew in an isolate") << Rli + Shalom + Pdi + " kg" << ltr;
  QTest::newRow("Hebrew after an isolate") << Rli + "kg" + Pdi + Shalom << rtl;
  // An isolate left open reaches to the end of the text. No letter is left outside it, and the
  // default, left to right, holds.
  QTest::newRow("an isolate never closed") << Rli + Shalom << ltr;
  QTest::newRow("beyond the BMP") << "1 " + Adlam << rtl;
  QTest::newRow("an unpaired half") << QString(QChar(0xD83A)) + Shalom << rtl;
}

void LineDirectionTest::shouldReadTheDirectionFromTheText() {
  QFETCH(QString, text);
  QFETCH(Qt::LayoutDirection, direction);
  // A wrong row fails here, before the control is asked, so a failure further down is the
  // control's.
  QCOMPARE(Expected(text), direction);  // the table agrees with Qt's own reading
  LineControl line;
  line.SetText(text);
  QCOMPARE(line.Direction(), direction);
}

void LineDirectionTest::shouldFollowEveryEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Edits>("edits");
  const QString digits = QStringLiteral("123456");
  QTest::newRow("Hebrew typed before digits") << digits << Edits{{0, 0, Shalom}, {6, 0, "7"}};
  QTest::newRow("Hebrew typed after digits") << digits << Edits{{6, 0, Shalom}, {0, 0, "0"}};
  // Removing the four letters at 2 leaves "12x", and the decision passes on to "x". The second
  // edit then moves that letter from 2 to 1.
  QTest::newRow("the deciding letter taken")
      << "12" + Shalom + "x" << Edits{{2, 4, ""}, {0, 1, ""}};
  QTest::newRow("neutral before it taken") << "12" + Shalom << Edits{{0, 2, ""}, {0, 0, "9 "}};
  QTest::newRow("the decider replaced")
      << "1" + Shalom << Edits{{1, 1, "k"}, {1, 1, QString::fromUtf8("ש")}};
  QTest::newRow("Latin typed first") << Shalom << Edits{{0, 0, "a"}, {0, 1, ""}};
  QTest::newRow("after the decider")
      << "a" + Shalom << Edits{{3, 0, Shalom}, {1, 4, ""}, {1, 0, "1"}};
  // Closing the isolate at 3 puts the last two letters outside it, so the text turns right to
  // left. Taking the closing character out again hides them all and turns it back.
  QTest::newRow("an isolate closed later")
      << Rli + Shalom << Edits{{3, 0, Pdi}, {4, 0, Shalom}, {3, 1, ""}};
  // The closing character at first has nothing to close. The edit at 0 gives it an isolate to end,
  // and the letters after it still decide.
  QTest::newRow("an isolate closed before the letter")
      << "1 " + Pdi + "2 " + Shalom << Edits{{0, 0, Rli}};
  QTest::newRow("an isolate opened") << Shalom << Edits{{0, 0, Rli}, {5, 0, Pdi + "a"}};
  QTest::newRow("a pair completed")
      << "1" + Adlam.left(1) << Edits{{2, 0, Adlam.right(1)}, {2, 1, ""}};
  // An "x" between the halves leaves two unpaired ones, which decide nothing, so "x" does.
  // Removing it joins the pair again and the direction returns.
  QTest::newRow("a pair split") << "1" + Adlam << Edits{{2, 0, "x"}, {2, 1, ""}};
  QTest::newRow("all replaced") << Shalom << Edits{{0, 4, "12"}, {0, 2, Marhaba}, {0, 5, ""}};
}

// After each edit the control reads what Qt reads from the whole new text.
void LineDirectionTest::shouldFollowEveryEdit() {
  QFETCH(QString, text);
  QFETCH(Edits, edits);
  LineControl line;
  line.SetText(text);
  QCOMPARE(line.Direction(), Expected(line.Text()));
  for (const Edit& edit : edits) {
    line.Edit(edit.position, edit.length, edit.inserted);
    QCOMPARE(line.Direction(), Expected(line.Text()));
  }
  // Undo changes the text too, so the direction must follow each step back as well, down to the
  // text that was set.
  while (line.CanUndo()) {
    line.Undo();
    QCOMPARE(line.Direction(), Expected(line.Text()));
  }
}

// Edits anywhere, of anything the box may hold, in texts that reach past
// what is read, from a fixed start so that a failure comes back.
void LineDirectionTest::shouldFollowRandomEdits() {
  // The single halves can meet and form a pair, the isolates can open and close in any order, and
  // the long run of digits pushes letters past the reach in one edit.
  const QStringList pieces = {
      "1", "2 ", " ",   "+",           Shalom.left(1), Marhaba.left(2),    "a", Rli, Pdi,
      Rlm, Lrm,  Adlam, Adlam.left(1), Adlam.right(1), QString(3000, u'7')};
  QRandomGenerator random(14);
  LineControl line;
  for (int i = 0; i < 4000; ++i) {
    const qsizetype length = line.Length();
    // The upper bound of bounded() is not included, so the 1 added lets an edit fall at the very
    // end, and lets 0 be drawn for an empty text.
    const qsizetype position = random.bounded(int(length) + 1);
    // About one edit in three may remove something, at most what lies from the position to the
    // end.
    const qsizetype removed =
        random.bounded(3) == 0 ? random.bounded(int(length - position) + 1) : 0;
    const QString inserted =
        random.bounded(4) == 0 ? QString() : pieces.at(random.bounded(int(pieces.size())));
    line.Edit(position, removed, inserted);
    // Keeps the text from growing without limit. Taking the first half also brings characters from
    // past the reach into it, and what stays is still longer than the reach.
    if (line.Length() > 3 * ParagraphDirection::Reach) line.Edit(0, line.Length() / 2, {});
    QVERIFY2(line.Direction() == Expected(line.Text()),
             qPrintable(QStringLiteral("edit %1").arg(i)));
  }
}

void LineDirectionTest::shouldReadOnlyTheStartOfALongText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Edits>("edits");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  const QString reach(ParagraphDirection::Reach, u'7');
  // One digit fewer than the reach puts the first Hebrew letter on the last unit read, and that
  // one letter is enough.
  QTest::newRow("Hebrew just within reach")
      << reach.left(reach.size() - 1) + Shalom << Edits{} << Qt::RightToLeft;
  // Here the first Hebrew letter is the first unit not read. The next two rows cross this border
  // by one digit, in either direction.
  QTest::newRow("Hebrew past the reach") << reach + Shalom << Edits{} << Qt::LeftToRight;
  QTest::newRow("brought within by a deletion")
      << reach + Shalom << Edits{{0, 1, ""}} << Qt::RightToLeft;
  QTest::newRow("pushed past by typing")
      << reach.left(reach.size() - 1) + Shalom << Edits{{0, 0, "1"}} << Qt::LeftToRight;
  QTest::newRow("a million digits, then Hebrew typed at the end")
      << QString(1 << 20, u'7') << Edits{{1 << 20, 0, Shalom}} << Qt::LeftToRight;
}

// What lies past the reach is not read: those texts read left to right.
void LineDirectionTest::shouldReadOnlyTheStartOfALongText() {
  QFETCH(QString, text);
  QFETCH(Edits, edits);
  LineControl line;
  line.SetText(text);
  for (const Edit& edit : edits) line.Edit(edit.position, edit.length, edit.inserted);
  QTEST(line.Direction(), "direction");
}

// Setting the text leaves the cursor at its end, so a script without Home starts there.
void LineDirectionTest::shouldMoveTheArrowsThroughTheParagraph_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("anchor");
  // Twelve units: the words start at 0, 5 and 10.
  const QString words = Shalom + " " + Shalom + " 12";
  QTest::newRow("Right goes back in Hebrew") << words << QStringList{"Right", "Right"} << 10 << 10;
  QTest::newRow("Left goes on in Hebrew") << words << QStringList{"Home", "Left", "Left"} << 2 << 2;
  QTest::newRow("Shift+Right selects back") << words << QStringList{"Shift+Right"} << 11 << 12;
  QTest::newRow("Shift+Left selects on") << words << QStringList{"Home", "Shift+Left"} << 1 << 0;
  QTest::newRow("Ctrl+Left goes a word on") << words << QStringList{"Home", "Ctrl+Left"} << 5 << 5;
  QTest::newRow("Ctrl+Right goes a word back") << words << QStringList{"Ctrl+Right"} << 10 << 10;
  // The paragraph's direction governs the arrows even among the digits, so Left goes on from 0 to
  // 1.
  QTest::newRow("digits then Hebrew: right to left")
      << "12 " + Shalom << QStringList{"Home", "Left"} << 1 << 1;
  // Right goes to 1, and Ctrl+Right from there to the next word's start at 3.
  QTest::newRow("digits alone: left to right")
      << Words() << QStringList{"Home", "Right", "Ctrl+Right"} << 3 << 3;
  QTest::newRow("Latin first: left to right")
      << "kg " + Shalom << QStringList{"Home", "Right"} << 1 << 1;
}

void LineDirectionTest::shouldMoveTheArrowsThroughTheParagraph() {
  QFETCH(QString, text);
  QFETCH(QStringList, steps);
  LineControl line;
  line.SetText(text);
  Run(line, steps);
  QTEST(int(line.Cursor()), "cursor");
  QTEST(int(line.Anchor()), "anchor");
}

}  // namespace pondrel

QTEST_MAIN(pondrel::LineDirectionTest)
#include "line_direction_test.moc"
