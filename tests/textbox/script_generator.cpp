/*
 * Draws every choice of a script from one seeded engine, so a script can be made again at will.
 * Make seeds the engine, resets the running state and picks one alphabet for the whole script,
 * then asks Next for each step. Next draws a kind by weight, then the key, text or offsets that
 * kind needs, while length_, away_ and inactive_ carry what earlier steps did into later ones. The
 * draws form one sequence: adding, removing or moving one changes the scripts that known starts
 * and indexes give.
 */
#include "script_generator.h"

#include <algorithm>
#include <array>

namespace pondrel::test {
namespace {

using Alphabet = std::span<const char16_t* const>;

constexpr const char16_t* Numbers[] = {u"0", u"1", u"5", u"9",  u"+", u"-", u".",
                                       u",", u"E", u"e", u"&H", u" ", u"  "};
constexpr const char16_t* Hebrew[] = {u"שלום", u"א", u"ב", u" ", u"ש\u05B4"};
constexpr const char16_t* Arabic[] = {u"مرحبا", u"ب", u"١٢", u" ", u"\u064E"};
constexpr const char16_t* RightToLeftNumbers[] = {u"שלום", u"مرحبا", u"12", u"3.5",
                                                  u" ",    u"-",     u"١٢"};
constexpr const char16_t* Emoji[] = {u"👍🏽", u"👨‍👩‍👧", u"🇫🇷", u"😀", u"1", u" ",
                                     u"\u200D"};
constexpr const char16_t* Marks[] = {u"e\u0301", u"\u0301", u"a",
                                     u"1\u20E3", u" ",      u"o\u0308\u0323"};
constexpr const char16_t* Cjk[] = {u"中文", u"字", u"5", u" ", u"。"};
constexpr const char16_t* Invisible[] = {u"\u200C", u"\u200D", u"\u200E", u"\u200F", u"\u200B",
                                         u"\uE000", u"1",      u" ",      u"ب"};
constexpr const char16_t* Everything[] = {u"1",      u"2.5",     u"E+3",      u"&H",
                                          u" ",      u"-",       u"שלום",     u"مرحبا",
                                          u"١٢",     u"e\u0301", u"👍🏽", u"👨‍👩‍👧",
                                          u"🇫🇷",     u"中文",    u"\u200C",   u"\u200D",
                                          u"\u200E", u"\u200F",  u"\u200B",   u"\uE000"};
constexpr Alphabet Alphabets[] = {Numbers, Hebrew, Arabic,    RightToLeftNumbers, Emoji,
                                  Marks,   Cjk,    Invisible, Everything};

// What only a paste or a drop brings: line breaks, a tab, a NUL.
QString Pasted(std::uint64_t pick) {
  switch (pick % 4) {
    case 0:
      return QStringLiteral("\n");
    case 1:
      return QStringLiteral("\r\n");
    case 2:
      return QStringLiteral("\t");
    default:
      // A NUL cannot be an alphabet's entry, since Piece reads each entry only up to its
      // terminating NUL.
      return QString(QChar(0));
  }
}

constexpr QKeyCombination Keys[] = {
    Qt::Key_Backspace,
    Qt::Key_Delete,
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Home,
    Qt::Key_End,
    Qt::Key_Up,
    Qt::Key_Down,
    Qt::Key_Insert,
    Qt::SHIFT | Qt::Key_Left,
    Qt::SHIFT | Qt::Key_Right,
    Qt::SHIFT | Qt::Key_Home,
    Qt::SHIFT | Qt::Key_End,
    Qt::SHIFT | Qt::Key_Backspace,
    Qt::SHIFT | Qt::Key_Delete,
    Qt::SHIFT | Qt::Key_Insert,
    Qt::CTRL | Qt::Key_Left,
    Qt::CTRL | Qt::Key_Right,
    Qt::CTRL | Qt::Key_Home,
    Qt::CTRL | Qt::Key_End,
    Qt::CTRL | Qt::Key_Backspace,
    Qt::CTRL | Qt::Key_Delete,
    Qt::CTRL | Qt::Key_Insert,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Left,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Right,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Home,
    Qt::CTRL | Qt::SHIFT | Qt::Key_End,
    Qt::CTRL | Qt::Key_A,
    Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
    Qt::CTRL | Qt::Key_Y,
    Qt::CTRL | Qt::Key_C,
    Qt::CTRL | Qt::Key_X,
    Qt::CTRL | Qt::Key_V,
    Qt::CTRL | Qt::Key_K,
};

// How often each kind of step comes, out of the sum.
struct Weighted {
  Step::Kind kind;
  int weight;
};
// FocusAway stands for the focus leaving or coming back, Deactivate for
// the window's deactivation or activation, whichever the script is ready for.
constexpr Weighted Weights[] = {
    {Step::Kind::Key, 40},        {Step::Kind::Type, 22},      {Step::Kind::Paste, 5},
    {Step::Kind::Click, 5},       {Step::Kind::ShiftClick, 2}, {Step::Kind::DoubleClick, 4},
    {Step::Kind::TripleClick, 1}, {Step::Kind::Drag, 4},       {Step::Kind::MiddleClick, 2},
    {Step::Kind::Preedit, 3},     {Step::Kind::Commit, 2},     {Step::Kind::Drop, 3},
    {Step::Kind::SetText, 3},     {Step::Kind::SetCursor, 2},  {Step::Kind::SetSelection, 2},
    {Step::Kind::Clear, 1},       {Step::Kind::Insert, 2},     {Step::Kind::Deselect, 1},
    {Step::Kind::FocusAway, 4},   {Step::Kind::Deactivate, 2}, {Step::Kind::DragOut, 3},
};

constexpr int TotalWeight = [] {
  int total = 0;
  for (const Weighted& w : Weights) total += w.weight;
  return total;
}();

// How far out of the editor a drag goes: within and past a line edit's
// quick-selection distance above and below, and far.
constexpr int OutBy[] = {4, 15, 60};

constexpr int MostSteps = 12;

}  // namespace

QString ScriptGenerator::Piece(Alphabet alphabet) {
  return QString::fromUtf16(alphabet[random_() % alphabet.size()]);
}

QString ScriptGenerator::Text(Alphabet alphabet, int pieces) {
  QString text;
  for (int i = 0; i < pieces; ++i) text += Piece(alphabet);
  return text;
}

// From 0 to one past the estimated length, so an offset beyond the end comes up too: with length_
// 5 it is 0 to 6. Adding 2 also keeps the divisor above zero for an empty text.
int ScriptGenerator::Offset() { return int(random_() % std::uint64_t(length_ + 2)); }

Step ScriptGenerator::Next(Alphabet alphabet) {
  // The pick walks down the table until a weight takes it below zero. A pick of 65 is 25 after
  // Key, 3 after Type and -2 after Paste, so the step is a Paste.
  int pick = int(random_() % TotalWeight);
  Step::Kind kind = Step::Kind::Key;
  for (const Weighted& w : Weights)
    if ((pick -= w.weight) < 0) {
      kind = w.kind;
      break;
    }
  using K = Step::Kind;
  // A click on the editor gives it the focus back.
  if (Step::At(kind, 0).IsMouse()) away_ = false;
  const int pieces = 1 + int(random_() % 4);
  switch (kind) {
    case K::Key:
      return Step::Press(Keys[random_() % std::size(Keys)]);
    case K::Type:
    case K::Preedit:
    case K::Commit:
    case K::SetText: {
      const QString text = Text(alphabet, pieces);
      // length_ only grows within a script: neither SetText, which replaces the text, nor Clear or
      // a deleting key takes anything off it, so later offsets may fall well past the real end.
      length_ += int(text.size());
      return Step::With(kind, text);
    }
    case K::Insert: {
      const QString text = Text(alphabet, pieces);
      length_ += int(text.size());
      return Step::With(kind, text);
    }
    case K::FocusAway:
    case K::FocusBack: {
      // Made before away_ flips, so the step names the way the focus is about to go. The table
      // lists only FocusAway; FocusBack comes from here alone. The 0 or 1 picks between the
      // keyboard and the other way.
      const Step step = Step::At(away_ ? K::FocusBack : K::FocusAway, int(random_() % 2));
      away_ = !away_;
      return step;
    }
    case K::Deactivate:
    case K::Activate:
      // Flipped first, unlike away_, so the new value names the step. Mouse steps do not clear it,
      // since the player skips them while the window is inactive.
      inactive_ = !inactive_;
      return Step::At(inactive_ ? K::Deactivate : K::Activate, 0);
    case K::DragOut:
      return Step::Out(Offset(), Step::Side(random_() % 4), OutBy[random_() % std::size(OutBy)]);
    case K::Paste:
    case K::Drop: {
      QString text = random_() % 8 == 0 ? QString() : Text(alphabet, pieces);
      if (random_() % 3 == 0)
        text.insert(qsizetype(random_() % std::uint64_t(text.size() + 1)), Pasted(random_()));
      // An empty Paste stays, and the player clears the clipboard for it; a Drop left empty gets
      // one piece instead.
      if (kind == K::Drop && text.isEmpty()) text = Piece(alphabet);
      length_ += int(text.size());
      return Step::With(kind, text, Offset());
    }
    case K::Drag:
    case K::SetSelection: {
      const int at = Offset();
      // For SetSelection the second number is a length, negative when the selection runs
      // backwards: offsets 4 and then 1 give 4 and -3. For Drag it is an offset itself.
      return Step::At(kind, at, kind == K::Drag ? Offset() : Offset() - at);
    }
    default:
      return Step::At(kind, Offset());
  }
}

Script ScriptGenerator::Make(std::uint64_t index) {
  // The product wraps at 64 bits and its factor is odd, so two starts never share a seed at the
  // same index. Seeding anew here makes a script independent of those made before it.
  random_ = decltype(random_)(start_ * 0x9E3779B97F4A7C15u + index);
  length_ = 0;
  away_ = false;
  inactive_ = false;
  const Alphabet alphabet = Alphabets[random_() % std::size(Alphabets)];
  Script script;
  const int steps = 1 + int(random_() % MostSteps);
  for (int i = 0; i < steps; ++i) script.push_back(Next(alphabet));
  return script;
}

}  // namespace pondrel::test
