// The cost of one conversion click's computation, against two baselines timed
// on the same inputs in the same run:
//   floor: the already-clean text through std::from_chars, one multiply and
//          std::to_chars to 15 digits; what no lenient reader can beat;
//   naive: strtod and snprintf("%.15G"), the obvious C way.
// Run (ratios are printed after the table; interleaving keeps clock drift out of them):
//   build/release/bench/core_bench --benchmark_repetitions=15
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "conversion.h"
#include "number_text.h"
#include "ratio_reporter.h"

namespace pondrel::bench {
namespace {

// Looked up once, as a window does when it binds its buttons.
const Conversion& MilesToKilometres() {
  static const Conversion& entry = *FindConversion(FormId::Form5, "Command9");
  return entry;
}

struct Input {
  std::string typed;  // what the user has in the box
  std::string clean;  // the same number as the strict parsers need it
};

const std::array<Input, 4> ShortInputs{{
    {"1", "1"},
    {"3.5kg", "3.5"},
    {"1 2 3 . 4 5", "123.45"},
    {"&HFFFF", "-1"},
}};

// "0." followed by `bytes` of digits with a blank in every eight characters.
Input LongInput(std::size_t bytes) {
  Input input{"0.", "0."};
  for (std::size_t i = 0; input.typed.size() < bytes; ++i) {
    const char digit = static_cast<char>('0' + (i * 7 + 3) % 10);
    input.typed += digit;
    input.clean += digit;
    if (i % 7 == 6) input.typed += ' ';
  }
  return input;
}

const Input& Long(std::size_t megabytes) {
  static const Input one = LongInput(1 << 20);
  static const Input ten = LongInput(10 << 20);
  return megabytes == 1 ? one : ten;
}

std::string Floor(const std::string& clean) {
  double x = 0;
  std::from_chars(clean.data(), clean.data() + clean.size(), x);
  std::array<char, 32> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                 x * MilesToKilometres().factor, std::chars_format::general, 15);
  return std::string(buffer.data(), end.ptr);
}

std::string Naive(const std::string& clean) {
  const double x = std::strtod(clean.c_str(), nullptr);
  std::array<char, 32> buffer;
  const int length =
      std::snprintf(buffer.data(), buffer.size(), "%.15G", x * MilesToKilometres().factor);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string Apply(const std::string& typed) {
  return ApplyConversion(typed, MilesToKilometres()).value_or("");
}

// The three ways must agree on the value before their times mean anything.
bool AgreeOn(const Input& input) {
  const auto value = [](const std::string& text) { return ReadNumber(text).value_or(-1); };
  const double expected = value(Apply(input.typed));
  return value(Floor(input.clean)) == expected && value(Naive(input.clean)) == expected;
}

template <std::string (*Run)(const std::string&), bool Typed>
void Short(benchmark::State& state) {
  const Input& input = ShortInputs[static_cast<std::size_t>(state.range(0))];
  if (!AgreeOn(input)) state.SkipWithError("the baselines disagree");
  for (auto _ : state) benchmark::DoNotOptimize(Run(Typed ? input.typed : input.clean));
}

template <std::string (*Run)(const std::string&), bool Typed>
void LongText(benchmark::State& state) {
  const Input& input = Long(static_cast<std::size_t>(state.range(0)));
  if (!AgreeOn(input)) state.SkipWithError("the baselines disagree");
  for (auto _ : state) benchmark::DoNotOptimize(Run(Typed ? input.typed : input.clean));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.typed.size()));
}

BENCHMARK(Short<Apply, true>)->Name("ApplyConversion")->DenseRange(0, 3);
BENCHMARK(Short<Floor, false>)->Name("Floor")->DenseRange(0, 3);
BENCHMARK(Short<Naive, false>)->Name("Naive")->DenseRange(0, 3);
BENCHMARK(LongText<Apply, true>)
    ->Name("ApplyConversionLong")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LongText<Floor, false>)
    ->Name("FloorLong")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

std::string WithArg(std::string name, int arg) {
  name += '/';
  name += std::to_string(arg);
  return name;
}

std::vector<Ratio> Ratios() {
  std::vector<Ratio> ratios;
  for (int i = 0; i < static_cast<int>(ShortInputs.size()); ++i) {
    ratios.push_back({WithArg("ApplyConversion", i), WithArg("Floor", i), 1, 1.5});
    ratios.push_back({WithArg("Naive", i), WithArg("Floor", i), 1});
  }
  // Cost per byte: ten times the input should take ten times as long.
  ratios.push_back({"ApplyConversionLong/10", "ApplyConversionLong/1", 10, 1.5});
  ratios.push_back({"FloorLong/10", "FloorLong/1", 10, 1.5});
  ratios.push_back({"ApplyConversionLong/1", "FloorLong/1", 1});
  return ratios;
}

}  // namespace
}  // namespace pondrel::bench

int main(int argc, char** argv) {
  return pondrel::bench::RunWithRatios(argc, argv, pondrel::bench::Ratios());
}
