// The line control's moves with no widget: by characters and words, the
// word a double-click takes, what an input method sees, and surrogate pairs
// that no move or erase ever splits.

#include <QTest>

#include "line_steps.h"

namespace pondrel {

using namespace test;

namespace {

bool Splits(const QString& text, qsizetype position) {
  return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
         text.at(position - 1).isHighSurrogate();
}

bool HasLoneHalf(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
      return true;
    if (text.at(i).isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate())) return true;
  }
  return false;
}

}  // namespace

class LineMoveTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldStepByCharacters_data();
  void shouldStepByCharacters();
  void shouldStepByWords_data();
  void shouldStepByWords();
  void shouldNeverSplitASurrogatePair_data();
  void shouldNeverSplitASurrogatePair();
  void shouldSelectTheWordAt_data();
  void shouldSelectTheWordAt();
  void shouldShowInputMethodsOnlyNearTheCursor_data();
  void shouldShowInputMethodsOnlyNearTheCursor();
};

void LineMoveTest::shouldStepByCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("next");
  QTest::addColumn<int>("previous");
  QTest::newRow("at the start") << "12" << 0 << 1 << 0;
  QTest::newRow("at the end") << "12" << 2 << 2 << 1;
  QTest::newRow("before a surrogate pair") << "a" + Emoji + "b" << 1 << 3 << 0;
  QTest::newRow("after a surrogate pair") << "a" + Emoji + "b" << 3 << 4 << 1;
  QTest::newRow("before a combining mark's base") << Accented + "x" << 0 << 2 << 0;
  QTest::newRow("after a combined character") << Accented + "x" << 2 << 3 << 0;
}

void LineMoveTest::shouldStepByCharacters() {
  QFETCH(QString, text);
  QFETCH(int, position);
  LineControl line;
  line.SetText(text);
  QTEST(int(line.NextCharacter(position)), "next");
  QTEST(int(line.PreviousCharacter(position)), "previous");
}

void LineMoveTest::shouldStepByWords_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("next");      // the next word's start, or the end
  QTest::addColumn<int>("previous");  // the start of this word or the one before
  QTest::newRow("at the start") << Words() << 0 << 3 << 0;
  QTest::newRow("at a word's start") << Words() << 3 << 7 << 0;
  QTest::newRow("within a word") << Words() << 5 << 7 << 3;
  QTest::newRow("on a blank") << Words() << 6 << 7 << 3;
  QTest::newRow("at the end") << Words() << 10 << 10 << 7;
  QTest::newRow("a combined character in the word") << "caf" + Accented + " au" << 0 << 6 << 0;
  QTest::newRow("back over a combined character") << "caf" + Accented + " au" << 6 << 8 << 0;
}

void LineMoveTest::shouldStepByWords() {
  QFETCH(QString, text);
  QFETCH(int, position);
  LineControl line;
  line.SetText(text);
  QTEST(int(line.NextWord(position)), "next");
  QTEST(int(line.PreviousWord(position)), "previous");
}

void LineMoveTest::shouldNeverSplitASurrogatePair_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("pairs between letters") << "a" + Emoji + "b" + Emoji;
  QTest::newRow("pairs alone") << Emoji + Emoji;
  QTest::newRow("pairs between blanks") << "x" + Emoji + " " + Emoji + "y";
  QTest::newRow("pairs and digits") << "12" + Emoji + "345" + Emoji + " 6";
}

// Every move and erase, from every place a cursor may stand.
void LineMoveTest::shouldNeverSplitASurrogatePair() {
  QFETCH(QString, text);
  for (qsizetype position = 0; position <= text.size(); ++position) {
    if (Splits(text, position)) continue;
    for (const Step& step : Steps) {
      LineControl line;
      line.SetText(text);
      line.SetCursorPosition(position);
      step.run(line);
      const QString where =
          QStringLiteral("%1 from %2").arg(QLatin1String(step.name)).arg(position);
      QVERIFY2(!HasLoneHalf(line.Text()), qPrintable(where));
      QVERIFY2(!Splits(line.Text(), line.Cursor()), qPrintable(where));
      QVERIFY2(!Splits(line.Text(), line.Anchor()), qPrintable(where));
    }
  }
}

void LineMoveTest::shouldSelectTheWordAt_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("selected");
  QTest::newRow("at the start") << 0 << "12";
  QTest::newRow("before a blank") << 2 << "12";
  QTest::newRow("at a word's start") << 3 << "345";
  QTest::newRow("within a word") << 4 << "345";
  QTest::newRow("at the end") << 10 << "678";
}

void LineMoveTest::shouldSelectTheWordAt() {
  QFETCH(int, position);
  LineControl line;
  line.SetText(Words());
  line.SelectWordAt(position);
  QTEST(line.SelectedText(), "selected");
}

void LineMoveTest::shouldShowInputMethodsOnlyNearTheCursor_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("end");
  const QString digits(5000, u'7');
  QTest::newRow("short") << Words() << 4 << 0 << 10;
  QTest::newRow("long, in the middle") << digits << 3000 << 1976 << 4024;
  QTest::newRow("a pair at the start of the reach")
      << QString(975, u'7') + Emoji + digits << 2000 << 975 << 3024;
  QTest::newRow("a pair at the end of the reach")
      << QString(1999, u'7') + Emoji + digits << 976 << 0 << 2001;
}

// 1,024 units on either side, widened so that no surrogate pair is cut.
void LineMoveTest::shouldShowInputMethodsOnlyNearTheCursor() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  LineControl line;
  line.SetText(text);
  line.SetCursorPosition(cursor);
  QTEST(int(line.SurroundingStart()), "start");
  QTEST(int(line.SurroundingEnd()), "end");
}

}  // namespace pondrel

QTEST_MAIN(pondrel::LineMoveTest)
#include "line_move_test.moc"
