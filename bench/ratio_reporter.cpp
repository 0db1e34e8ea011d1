/*
 * Keeps one CPU time per benchmark as results are reported, then, once all have run, divides the
 * pairs the caller named and prints each ratio below the usual table.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace pondrel::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // With repetitions, the median comes after the single runs under the same key and replaces them.
  // The key is only name and arguments, as in "Floor/0".
  for (const Run& run : runs)
    if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
      times_[run.run_name.function_name +
             (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = run.GetAdjustedCPUTime();
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-44s %-28s %8s %6s\n", "benchmark", "baseline", "ratio", "goal");
  for (const Ratio& r : ratios_) {
    const auto time = times_.find(r.name);
    const auto base = times_.find(r.baseline);
    if (time == times_.end() || base == times_.end()) continue;  // filtered out
    // Each time is in its benchmark's own unit, so a pair must share one. 50 ms over 5 ms with per
    // 10 gives 1.
    const double ratio = time->second / base->second / r.per;
    if (r.goal > 0)
      std::printf("%-44s %-28s %8.3g %6.2f%s\n", r.name.c_str(), r.baseline.c_str(), ratio, r.goal,
                  ratio <= r.goal ? "" : "  over the goal");
    else
      std::printf("%-44s %-28s %8.3g %6s\n", r.name.c_str(), r.baseline.c_str(), ratio, "-");
  }
}

int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace pondrel::bench
