#pragma once

// A console reporter that, after the usual table, prints each benchmark's time
// as a ratio to a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace pondrel::bench {

struct Ratio {
  std::string name;      // benchmark whose time is compared
  std::string baseline;  // benchmark it is compared with
  double per;            // divides the ratio, e.g. to compare cost per byte: 10 for 10x the input
  double goal = 0;       // the ratio should stay at or below this; 0: no goal, only a figure
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

// Runs the registered benchmarks with the reporter; returns the process status.
int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

}  // namespace pondrel::bench
