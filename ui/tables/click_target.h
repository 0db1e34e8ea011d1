#pragma once

#include "tables/layout.h"

namespace pondrel {

struct Conversion;

// Where the clicks of a window's controls and menu entries go. A conversion
// button finds its catalogue entry once, when it is built, and hands it over
// with every click; any other control hands over its action.
class ClickTarget {
 public:
  virtual void Perform(const ClickAction& click) = 0;
  virtual void Convert(const Conversion& entry) = 0;

 protected:
  ~ClickTarget() = default;
};

}  // namespace pondrel
