#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "step.h"

namespace pondrel::test {

// A script where the box and a line edit are known or likely to part.
struct NamedCase {
  NamedCase() = default;
  NamedCase(const char* caseName, Script steps, bool withGeometry = false, bool withX11 = false,
            QString difference = {})
      : name(caseName),
        script(std::move(steps)),
        geometry(withGeometry),
        needsX11(withX11),
        differs(std::move(difference)) {}

  const char* name = "";
  Script script;
  bool geometry = false;  // the cursor's x is compared too
  bool needsX11 = false;  // means something only on X11: its selection, its key bindings
  // Empty when the box agrees; else "box differs: <what>", until it is fixed.
  QString differs;
  // What differs on X11, where it is not the same.
  std::optional<QString> x11Differs;
  // The named exception the script is expected to meet, when it shows one.
  QString excusedBy;
  // The named exceptions that go on it is expected to meet on the way.
  QStringList passes;

  NamedCase OnX11(QString difference) const {
    NamedCase named = *this;
    named.x11Differs = std::move(difference);
    return named;
  }
  NamedCase Excused(QString exception) const {
    NamedCase named = *this;
    named.excusedBy = std::move(exception);
    return named;
  }
  NamedCase Passes(QString exception) const {
    NamedCase named = *this;
    named.passes << std::move(exception);
    return named;
  }
  QString Differs(bool x11) const { return x11 && x11Differs ? *x11Differs : differs; }
};

// Texts of a line edit's slow sizes.
std::vector<NamedCase> NamedCases();
std::vector<NamedCase> MegabyteCases();

}  // namespace pondrel::test
