#pragma once

#include <QtGlobal>
#include <cstdint>

namespace pondrel::test {

// How the differential test runs. In CTest: a fixed start, enough scripts
// to find what a user meets, and any difference outside the known
// exceptions fails. By hand: PONDREL_DIFF_SCRIPTS=100000 PONDREL_DIFF_START=7;
// PONDREL_DIFF_STRICT=0 reports differences without failing.
struct Settings {
  static constexpr bool StrictByDefault = true;
  static constexpr int DefaultScripts = 2000;
  static constexpr std::uint64_t DefaultStart = 14;

  int scripts = DefaultScripts;
  std::uint64_t start = DefaultStart;
  bool shrink = true;
  bool trace = false;  // PONDREL_DIFF_TRACE=1 writes each script before it runs

  static bool Strict() {
    bool set = false;
    const int strict = qEnvironmentVariableIntValue("PONDREL_DIFF_STRICT", &set);
    return set ? strict != 0 : StrictByDefault;
  }

  static Settings FromEnvironment() {
    Settings settings;
    bool set = false;
    if (const int scripts = qEnvironmentVariableIntValue("PONDREL_DIFF_SCRIPTS", &set); set)
      settings.scripts = scripts;
    if (qEnvironmentVariableIsSet("PONDREL_DIFF_START"))
      settings.start = qgetenv("PONDREL_DIFF_START").toULongLong();
    if (qEnvironmentVariableIsSet("PONDREL_DIFF_SHRINK"))
      settings.shrink = qEnvironmentVariableIntValue("PONDREL_DIFF_SHRINK") != 0;
    settings.trace = qEnvironmentVariableIntValue("PONDREL_DIFF_TRACE") != 0;
    return settings;
  }
};

}  // namespace pondrel::test
