#pragma once

#include <QStringList>
#include <cstddef>
#include <span>

#include "difference.h"
#include "step.h"

namespace pondrel::test {

// A way the box differs from a line edit on purpose, with the reason. A
// script that meets one is not compared further: from there on the two
// may part on every step.
struct KnownException {
  const char* name;
  const char* reason;
  bool (*applies)(const Script& script, const Difference& difference);
};

// Every such way, in one place.
std::span<const KnownException> KnownExceptions();

// The exception that covers `difference`, or nullptr when it is a fault.
const KnownException* ExceptionFor(const Script& script, const Difference& difference);

}  // namespace pondrel::test
