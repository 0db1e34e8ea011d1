// The line control's moves with no widget: by characters and words, the
// word a double-click takes, what an input method sees, and surrogate pairs
// that no move or erase ever splits.

#include <QRandomGenerator>
#include <QTest>

#include "line_steps.h"
#include "text_boundaries.h"
#include "word_stops.h"

namespace pondrel {

using namespace test;

namespace {

// True only between the high and the low half of one pair. The bounds come first so that both at()
// calls stay in range; the ends of the text and lone halves split nothing.
bool Splits(const QString& text, qsizetype position) {
  return position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
         text.at(position - 1).isHighSurrogate();
}

// Finds a surrogate without its partner, which is what an erase through the middle of a pair
// leaves behind.
bool HasLoneHalf(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high half needs a low one right after it. The test for the end of the text comes first, so
    // at(i + 1) is not read past it.
    if (text.at(i).isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
      return true;
    // The mirror case: a low half needs a high one right before it, so one at index 0 is always
    // alone.
    if (text.at(i).isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate())) return true;
  }
  return false;
}

// What a line edit steps over: the clusters of the whole text as it shows it.
QList<qsizetype> GraphemeBoundaries(const QString& text) {
  // Control characters are replaced one for one in a copy, so the positions found there hold for
  // the text itself. It matters for "\r\n", which is one cluster as it stands but two as blanks.
  QString shown = text;
  for (QChar& c : shown)
    if (c.unicode() < 0x20 && c != QChar::Tabulation) c = QChar::Space;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
  QList<qsizetype> boundaries{0};
  // The finder returns -1 once it has passed the end. The list therefore runs from 0 up to the
  // text's length, in rising order, as the binary searches over it need.
  for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
    boundaries.append(at);
  return boundaries;
}

// Pieces that the cluster rules treat each their own way: marks, joiners,
// Prepend, skin tones, flags' halves, astral letters, control characters.
const QStringList CommonPieces = {
    "1",          "a",          " ",          ".",          "\r",         "\n",
    "\t",         "\u0301",     "\u200D",     "\u200C",     "\uFE0F",     "\u0600",
    "\u4E2D",     "\u05E9",     "\U0001F44D", "\U0001F3FD", "\U0001F1E9", "\U0001F1EA",
    "\U0001F3F3", "\U0001F308", "\U0001D400"};
// Devanagari and Hangul, whose clusters Qt finds by rules of their own over
// a run of the script as it resolves it in the whole text.
const QStringList OwnRulePieces = {"\u0915", "\u093E", "\u094D", "\u1100",
                                   "\u1161", "\u11A8", "\uAC01"};

// A text of such pieces, with runs long enough that a step must look back
// past its neighbours.
QString Scrambled(QRandomGenerator& random, const QStringList& pieces) {
  QString text;
  // The upper bound is left out, so a text has 1 to 119 pieces.
  const int count = random.bounded(1, 120);
  for (int i = 0; i < count; ++i) {
    const QString& piece = pieces.at(random.bounded(int(pieces.size())));
    // About one piece in eight is repeated, 2 to 39 times. Such runs of marks, joiners or flag
    // halves are what a step that looks only at its near neighbours would get wrong.
    text += piece.repeated(random.bounded(8) == 0 ? random.bounded(2, 40) : 1);
  }
  return text;
}

}  // namespace

// The tables fix single moves by example, the random texts compare them with Qt's own finder or
// hold them to simple rules, and the walks check that no step leaves half a pair. Most go through
// a LineControl; the word stops and the code point edges are also called directly, on a plain
// string.
class LineMoveTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldStepByCharacters_data();
  void shouldStepByCharacters();
  void shouldStepByWords_data();
  void shouldStepByWords();
  void shouldStopAtWordsAsTheHeaderShows_data();
  void shouldStopAtWordsAsTheHeaderShows();
  void shouldMoveOverWordsOfAnyLength_data();
  void shouldMoveOverWordsOfAnyLength();
  void shouldStepByCharactersAsOverTheWholeText();
  void shouldStepOntoCodePointsNextToScriptsOfTheirOwnRules();
  void shouldFindTheCodePointAroundAnIndex_data();
  void shouldFindTheCodePointAroundAnIndex();
  void shouldBringEveryPositionToACharacterStart_data();
  void shouldBringEveryPositionToACharacterStart();
  void shouldKeepCharactersWholeOnAWalk_data();
  void shouldKeepCharactersWholeOnAWalk();
  void shouldNeverSplitASurrogatePair_data();
  void shouldNeverSplitASurrogatePair();
  void shouldSelectTheWordAt_data();
  void shouldSelectTheWordAt();
  void shouldShowInputMethodsOnlyNearTheCursor_data();
  void shouldShowInputMethodsOnlyNearTheCursor();
};

// Both steps are asked from the same position. At either end of the text the step that has nowhere
// to go returns the position it was given.
void LineMoveTest::shouldStepByCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("next");
  QTest::addColumn<int>("previous");
  QTest::newRow("at the start") << "12" << 0 << 1 << 0;
  QTest::newRow("at the end") << "12" << 2 << 2 << 1;
  // "a" is at 0, the pair at 1 and 2, "b" at 3: forward from 1 has to pass both halves and reach
  // 3.
  QTest::newRow("before a surrogate pair") << "a" + Emoji + "b" << 1 << 3 << 0;
  QTest::newRow("after a surrogate pair") << "a" + Emoji + "b" << 3 << 4 << 1;
  // The base and its mark are two units but one character, so the step goes from 0 to 2 and never
  // stops at 1, between them.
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
  // From a word's own start, going back means the word before: 3 gives 0, while 5, inside the same
  // word, gives 3.
  QTest::newRow("at a word's start") << Words() << 3 << 7 << 0;
  QTest::newRow("within a word") << Words() << 5 << 7 << 3;
  // The blank belongs to neither word, so forward reaches 7 and back reaches 3, the start of the
  // word it follows.
  QTest::newRow("on a blank") << Words() << 6 << 7 << 3;
  QTest::newRow("at the end") << Words() << 10 << 10 << 7;
  // "caf", the two units of the accented letter and the blank take up 0 to 5, so the next word
  // starts at 6. A mark taken for a word's end would stop the step sooner.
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

void LineMoveTest::shouldStopAtWordsAsTheHeaderShows_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("from");
  QTest::addColumn<bool>("forward");
  QTest::addColumn<QList<int>>("stops");
  // Digits and the marks between them are stops of their own: "1", ",", "000", "." and "5" begin
  // at 0, 1, 2, 5 and 6. The blank at 7 is no stop, as it is passed together with the "5" before
  // it.
  QTest::newRow("a number and a unit, forward")
      << "1,000.5 kg" << 0 << true << QList<int>{1, 2, 5, 6, 8, 10};
  QTest::newRow("a number and a unit, back")
      << "1,000.5 kg" << 10 << false << QList<int>{8, 6, 5, 2, 1, 0};
  // The digit and the letter make one word, "5E" from 2 to 4, while the sign after it stands alone
  // from 4 to 5.
  QTest::newRow("an exponent") << "1.5E+3" << 0 << true << QList<int>{1, 2, 4, 5, 6};
  QTest::newRow("a sign after a blank") << "1 +" << 3 << false << QList<int>{2, 0};
}

// Each stop on the way to the end of the text, one move after another.
void LineMoveTest::shouldStopAtWordsAsTheHeaderShows() {
  QFETCH(QString, text);
  QFETCH(int, from);
  QFETCH(bool, forward);
  QList<int> stops;
  // A move that returns the position it was given ends the loop, and is not recorded. Starting
  // from a last of -1 lets the first move happen even from 0.
  for (qsizetype at = from, last = -1; at != last;) {
    last = at;
    at = forward ? NextWordStop(text, at) : PreviousWordStop(text, at);
    if (at != last) stops.append(int(at));
  }
  QTEST(stops, "stops");
}

void LineMoveTest::shouldMoveOverWordsOfAnyLength_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("steps");  // from the end of the text
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("length");  // of the text after the steps
  const QString million(1'000'000, u'7');
  // The leading "a" puts the pairs at odd positions, so 65,536 falls inside the pair that starts
  // at 65,535. A step that broke the text there would cut it. The whole is 1 + 40,000 * 2 = 80,001
  // units.
  const QString astral = "a" + QString::fromUcs4(U"\U0001D400").repeated(40'000);
  const QString longWord = QString(70'000, u'9') + " kg";
  // Setting the text leaves the cursor at its end, so the rows that go forward begin with Home.
  QTest::newRow("Ctrl+Left at the end of a million digits")
      << million << QStringList{"Ctrl+Left"} << 0 << 1'000'000;
  QTest::newRow("Ctrl+Right through a million digits")
      << million << QStringList{"Home", "Ctrl+Right"} << 1'000'000 << 1'000'000;
  QTest::newRow("Ctrl+Backspace after a million digits")
      << "12 " + million << QStringList{"Ctrl+Backspace"} << 3 << 3;
  // The blank after the digits goes with them, leaving the two characters of "12".
  QTest::newRow("Ctrl+Delete before a million digits")
      << million + " 12" << QStringList{"Home", "Ctrl+Delete"} << 0 << 2;
  QTest::newRow("Ctrl+Right across 65,536 in astral letters")
      << astral << QStringList{"Home", "Ctrl+Right"} << 80'001 << 80'001;
  // The first step goes from 70,003 to the unit's start at 70,001, the second over the blank and
  // all the digits to 0.
  QTest::newRow("Ctrl+Left back over a 70,000-digit word")
      << longWord << QStringList{"Ctrl+Left", "Ctrl+Left"} << 0 << 70'003;
  QTest::newRow("Ctrl+Right to the unit after a 70,000-digit word")
      << longWord << QStringList{"Home", "Ctrl+Right"} << 70'001 << 70'003;
}

void LineMoveTest::shouldMoveOverWordsOfAnyLength() {
  QFETCH(QString, text);
  QFETCH(QStringList, steps);
  LineControl line;
  line.SetText(text);
  Run(line, steps);
  QTEST(int(line.Cursor()), "cursor");
  QTEST(int(line.Length()), "length");
}

// Where a step looks only near the position, it must find what a finder over
// the whole text finds, from every code point start of many random texts.
void LineMoveTest::shouldStepByCharactersAsOverTheWholeText() {
  // The seed is fixed, so each run makes the same texts and a failure can be repeated.
  QRandomGenerator random(20240611);
  for (int round = 0; round < 400; ++round) {
    const QString text = Scrambled(random, CommonPieces);
    const QList<qsizetype> boundaries = GraphemeBoundaries(text);
    LineControl line;
    line.SetText(text);
    for (qsizetype position = 0; position <= text.size(); ++position) {
      // The middle of a pair is no place to step from, and the finder's list has no answer to
      // compare for it.
      if (Splits(text, position)) continue;
      // The first boundary past the position is the next stop. The first one not before it, found
      // below, has the previous stop just in front: with boundaries 0, 2 and 3, position 2 gives 3
      // and 0.
      const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), position);
      const auto before = std::lower_bound(boundaries.begin(), boundaries.end(), position);
      // At the end of the text there is no later boundary, and the step is expected to stay where
      // it is.
      const qsizetype next = after == boundaries.end() ? text.size() : *after;
      const qsizetype previous = before == boundaries.begin() ? 0 : *(before - 1);
      // Written as hex, because marks, joiners and control characters could not be told apart in a
      // log.
      const QString where = QStringLiteral("at %1 of %2")
                                .arg(position)
                                .arg(QString::fromLatin1(text.toUtf8().toHex(' ')));
      QVERIFY2(line.NextCharacter(position) == next, qPrintable(where));
      QVERIFY2(line.PreviousCharacter(position) == previous, qPrintable(where));
    }
  }
}

// Next to Devanagari or Hangul a step may stop elsewhere than a line edit's
// (whose own may even stop inside a surrogate pair), but it always moves,
// and onto a code point start.
void LineMoveTest::shouldStepOntoCodePointsNextToScriptsOfTheirOwnRules() {
  // No finder is asked here, since the stops may differ from its own. What is held to are the
  // rules a caller depends on: progress, and no stop inside a pair.
  QRandomGenerator random(20240612);
  for (int round = 0; round < 400; ++round) {
    const QString text = Scrambled(random, CommonPieces + OwnRulePieces);
    LineControl line;
    line.SetText(text);
    for (qsizetype position = 0; position <= text.size(); ++position) {
      if (Splits(text, position)) continue;
      const qsizetype next = line.NextCharacter(position);
      const qsizetype previous = line.PreviousCharacter(position);
      const QString where = QStringLiteral("at %1 of %2")
                                .arg(position)
                                .arg(QString::fromLatin1(text.toUtf8().toHex(' ')));
      // Only at the very end may the step return its own position. Anywhere else a step that stood
      // still would leave a key press without effect.
      QVERIFY2(position == text.size() ? next == position : next > position, qPrintable(where));
      // The same going back: strictly before the position, except at 0.
      QVERIFY2(position == 0 ? previous == 0 : previous < position, qPrintable(where));
      QVERIFY2(!Splits(text, next) && !Splits(text, previous), qPrintable(where));
    }
  }
}

// The start is that of the code point holding the index, and the end is where that code point
// stops, so the two are one unit apart for a letter and two for a pair.
void LineMoveTest::shouldFindTheCodePointAroundAnIndex_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("splits");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("end");
  const QChar high(0xD83D);
  const QChar low(0xDC4D);
  // "a", a pair at 1 and 2, "b".
  const QString text = "a" + Emoji + "b";
  QTest::newRow("before a letter") << text << 0 << false << 0 << 1;
  QTest::newRow("before a pair") << text << 1 << false << 1 << 3;
  QTest::newRow("inside a pair") << text << 2 << true << 1 << 3;
  QTest::newRow("after a pair") << text << 3 << false << 3 << 4;
  QTest::newRow("a pair at the start") << Emoji << 0 << false << 0 << 2;
  QTest::newRow("inside a pair at the start") << Emoji << 1 << true << 0 << 2;
  // A half without its partner counts as a code point one unit long, so neither edge reaches into
  // the "b" beside it.
  QTest::newRow("a lone high half") << QString(high) + "b" << 0 << false << 0 << 1;
  QTest::newRow("after a lone high half") << QString(high) + "b" << 1 << false << 1 << 2;
  QTest::newRow("a lone low half") << "a" + QString(low) << 1 << false << 1 << 2;
  // Two surrogates side by side are a pair only as high, then low. Here index 1 lies between two
  // lone halves and splits nothing.
  QTest::newRow("halves in the wrong order") << QString(low) + high << 1 << false << 1 << 2;
  QTest::newRow("a high half at the end") << "a" + QString(high) << 1 << false << 1 << 2;
}

// The one test of a split pair, and the code point edges built on it.
void LineMoveTest::shouldFindTheCodePointAroundAnIndex() {
  QFETCH(QString, text);
  QFETCH(int, index);
  QTEST(SplitsPair(text, index), "splits");
  QTEST(int(CodePointStart(text, index)), "start");
  // CodePointEnd() is given the row's start and not its index. For index 2, inside the pair, that
  // is 1, and the end has to be 3.
  QFETCH(int, start);
  QTEST(int(CodePointEnd(text, start)), "end");
}

// The first column names the call through which the position comes in, and the position is what
// that call is given before any correction.
void LineMoveTest::shouldBringEveryPositionToACharacterStart_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QString>("text");
  // "a", a pair at 1 and 2, "b": 2 is inside the pair.
  const QString text = "a" + Emoji + "b";
  QTest::newRow("a cursor inside a pair") << "cursor" << 2 << 1 << 1 << text;
  // A position past the end is brought back to the end, 4, and is not refused.
  QTest::newRow("a cursor past the end") << "cursor" << 9 << 4 << 4 << text;
  QTest::newRow("a selection ending inside a pair") << "select from 0" << 2 << 0 << 1 << text;
  QTest::newRow("a selection starting inside a pair") << "select to the end" << 2 << 1 << 4 << text;
  // With no blank in the text, the letters and the pair are taken as one word, 0 to 4.
  QTest::newRow("a word selected inside a pair") << "word" << 2 << 0 << 4 << text;
  QTest::newRow("an edit from inside a pair") << "erase to the end" << 2 << 1 << 1 << "a";
  // The end of the range also goes back, from 2 to 1, so only the "a" is erased. Moving it forward
  // would take a character that the range covers only by half.
  QTest::newRow("an edit up to inside a pair") << "erase from 0" << 2 << 0 << 0 << Emoji + "b";
  // The "x" goes in before the pair, at 1, and the cursor ends after it, at 2.
  QTest::newRow("an insertion inside a pair") << "insert" << 2 << 2 << 2 << "ax" + Emoji + "b";
}

// The control's one check, whichever way a position comes in.
void LineMoveTest::shouldBringEveryPositionToACharacterStart() {
  QFETCH(QString, how);
  QFETCH(int, position);
  LineControl line;
  line.SetText("a" + Emoji + "b");
  if (how == u"cursor") line.SetCursorPosition(position);
  if (how == u"select from 0") line.Select(0, position);
  if (how == u"select to the end") line.Select(position, line.Length());
  if (how == u"word") line.SelectWordAt(position);
  // The length is counted from the position as given: 2 and 2 reach the end at 4. The start then
  // goes back to 1, and "b" still goes with the pair.
  if (how == u"erase to the end") line.Edit(position, line.Length() - position, {});
  if (how == u"erase from 0") line.Edit(0, position, {});
  if (how == u"insert") line.Edit(position, 0, "x");
  QTEST(int(line.Anchor()), "anchor");
  QTEST(int(line.Cursor()), "cursor");
  QTEST(line.Text(), "text");
}

// The texts are long, so the walk's word moves have much to cross, and they are rich in characters
// of several units.
void LineMoveTest::shouldKeepCharactersWholeOnAWalk_data() {
  QTest::addColumn<QString>("text");
  const QString bold = QString::fromUcs4(U"\U0001D400");
  QTest::newRow("astral letters across 65,536") << "a" + bold.repeated(40'000);
  QTest::newRow("emoji with skin tones and blanks")
      << QString::fromUtf8("12 👍🏽👍🏽 3 ").repeated(2'000);
  // A flag is two pairs and a family is several pairs held together by joiners, so one character
  // here has many inner positions where a wrong stop could fall.
  QTest::newRow("flags and families")
      << QString::fromUtf8("🇩🇪🇫🇷👨‍👩‍👧 ").repeated(2'000);
}

// A walk of moves, erases, typing and undo from the start, each step checked.
void LineMoveTest::shouldKeepCharactersWholeOnAWalk() {
  QFETCH(QString, text);
  // Typing and erasing alternate with moves and undo, so that the cursor and the selection an undo
  // or a redo restores are checked too. Home comes first because the text leaves the cursor at its
  // end.
  const QStringList walk = {"Home",        "Ctrl+Right",
                            "x",           "Ctrl+Left",
                            "Right",       "Shift+Right",
                            "Delete",      "Ctrl+Right",
                            "Shift+Left",  "Backspace",
                            "Ctrl+Delete", "Undo",
                            "Ctrl+Right",  "Ctrl+Backspace",
                            "Left",        "Ctrl+Left",
                            "Redo",        "End",
                            "Shift+Left",  "y",
                            "Ctrl+Left",   "Ctrl+Backspace",
                            "Undo",        "Undo"};
  LineControl line;
  line.SetText(text);
  for (const QString& step : walk) {
    Run(line, step);
    // Checked after each step and not just at the end, since a later undo could join the halves
    // again and hide the fault; the message names the step.
    QVERIFY2(!HasLoneHalf(line.Text()), qPrintable(step));
    QVERIFY2(!Splits(line.Text(), line.Cursor()), qPrintable(step));
    QVERIFY2(!Splits(line.Text(), line.Anchor()), qPrintable(step));
  }
}

// The pairs stand at the start, at the end, next to each other and beside letters, digits and
// blanks, so that erases by character and by word both meet them.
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
    // The control would bring such a position to the pair's start, which the round before has
    // already tried.
    if (Splits(text, position)) continue;
    for (const Step& step : Steps) {
      // A new control for each step keeps the text, the cursor and the history free of what the
      // step before did.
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
  // Between a word and a blank, the word before is taken and not the blank; at 3, between a blank
  // and a word, it is the word after.
  QTest::newRow("before a blank") << 2 << "12";
  QTest::newRow("at a word's start") << 3 << "345";
  QTest::newRow("within a word") << 4 << "345";
  // There is no character at 10, so the last word is the one to take.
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
  // The plain case: 3000 - 1024 = 1976 and 3000 + 1024 = 4024, with digits on both sides and
  // nothing to widen for.
  QTest::newRow("long, in the middle") << digits << 3000 << 1976 << 4024;
  // The pair is at 975 and 976, and 2000 - 1024 = 976 falls inside it. The start moves out to 975,
  // while the end stays at 3024.
  QTest::newRow("a pair at the start of the reach")
      << QString(975, u'7') + Emoji + digits << 2000 << 975 << 3024;
  // The pair is at 1999 and 2000, and 976 + 1024 = 2000 falls inside it, so the end moves out to
  // 2001. The start would be below zero and stops at 0.
  QTest::newRow("a pair at the end of the reach")
      << QString(1999, u'7') + Emoji + digits << 976 << 0 << 2001;
  // A lone half is a character of its own: no pair is cut at it.
  QTest::newRow("a lone low half at the end of the reach")
      << QString(2000, u'7') + QChar(0xDC4D) + digits << 976 << 0 << 2000;
}

// 1,024 units on either side, widened so that no surrogate pair is cut.
void LineMoveTest::shouldShowInputMethodsOnlyNearTheCursor() {
  QFETCH(QString, text);
  QFETCH(int, cursor);
  LineControl line;
  line.SetText(text);
  // Has to follow SetText(), which puts the cursor at the end of the text, where the reach would
  // be another.
  line.SetCursorPosition(cursor);
  QTEST(int(line.SurroundingStart()), "start");
  QTEST(int(line.SurroundingEnd()), "end");
}

}  // namespace pondrel

// Runs the slots above under an application object. The .moc file below holds the meta-object code
// of the class, which is defined in this source file.
QTEST_MAIN(pondrel::LineMoveTest)
#include "line_move_test.moc"
