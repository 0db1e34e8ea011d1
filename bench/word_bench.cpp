// What a word or character step costs on a long text, held to baselines timed
// on the same texts in the same run:
//   PlainPass:  a count of one digit over the whole text, the least a look at
//               every unit can cost;
//   ShortStep:  the same step on a 10-character text.
// Ctrl+Left at the end of a word of 1, 10 and 100 million digits crosses all
// of it (a word is a word at any length), so it is held to a plain pass over
// it; a character step looks only near the cursor, so it is held to the same
// step on a short text, in digits and in a run of combining marks, the worst
// case for finding where a cluster may start.
// Run: build/release/bench/word_bench  (ratios are printed after the table)

#include <QString>
#include <algorithm>

#include "line_control.h"
#include "ratio_reporter.h"

namespace pondrel::bench {
namespace {

const QString& Digits(qsizetype millions) {
  static QString text;
  if (text.size() != millions * 1'000'000) text = QString(millions * 1'000'000, u'7');
  return text;
}

// A letter and then combining marks: one cluster that no window can start in.
QString Marks(qsizetype count) { return u'e' + QString(count - 1, QChar(0x0301)); }

LineControl& LineWith(const QString& text) {
  static LineControl line;
  if (line.Text().size() != text.size()) line.SetText(text);
  return line;
}

void WordBackFromTheEnd(benchmark::State& state) {
  const QString& text = Digits(state.range(0));
  LineControl& line = LineWith(text);
  for (auto _ : state) benchmark::DoNotOptimize(line.PreviousWord(line.Length()));
  if (line.PreviousWord(line.Length()) != 0)
    state.SkipWithError("the word move did not reach the start");
}

void PlainPass(benchmark::State& state) {
  const QString& text = Digits(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(std::count(text.begin(), text.end(), QChar(u'7')));
}

template <QString (*Make)(qsizetype)>
void CharacterBackFromTheEnd(benchmark::State& state) {
  const QString text = Make(state.range(0));
  LineControl line;
  line.SetText(text);
  for (auto _ : state) benchmark::DoNotOptimize(line.PreviousCharacter(line.Length()));
}

template <QString (*Make)(qsizetype)>
void CharacterOnFromTheMiddle(benchmark::State& state) {
  const QString text = Make(state.range(0));
  LineControl line;
  line.SetText(text);
  for (auto _ : state) benchmark::DoNotOptimize(line.NextCharacter(line.Length() / 2));
}

QString DigitText(qsizetype count) { return QString(count, u'7'); }

std::vector<Ratio> Ratios() {
  std::vector<Ratio> ratios;
  for (const char* size : {"1", "10", "100"})
    ratios.push_back(
        {std::string("WordBackFromTheEnd/") + size, std::string("PlainPass/") + size, 1});
  for (const char* step : {"CharacterBackFromTheEnd", "CharacterOnFromTheMiddle"})
    for (const char* kind : {"Digits", "Marks"})
      ratios.push_back(
          {std::string(step) + kind + "/100000000", std::string(step) + kind + "/10", 1});
  return ratios;
}

}  // namespace
}  // namespace pondrel::bench

using namespace pondrel::bench;
BENCHMARK(WordBackFromTheEnd)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPass)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(CharacterBackFromTheEnd<DigitText>)
    ->Name("CharacterBackFromTheEndDigits")
    ->Arg(10)
    ->Arg(100'000'000);
BENCHMARK(CharacterOnFromTheMiddle<DigitText>)
    ->Name("CharacterOnFromTheMiddleDigits")
    ->Arg(10)
    ->Arg(100'000'000);
BENCHMARK(CharacterBackFromTheEnd<Marks>)
    ->Name("CharacterBackFromTheEndMarks")
    ->Arg(10)
    ->Arg(100'000'000);
BENCHMARK(CharacterOnFromTheMiddle<Marks>)
    ->Name("CharacterOnFromTheMiddleMarks")
    ->Arg(10)
    ->Arg(100'000'000);

int main(int argc, char** argv) { return RunWithRatios(argc, argv, Ratios()); }
