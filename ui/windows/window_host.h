#pragma once

#include "form_id.h"
#include "tables/form_builder.h"

namespace pondrel {

// What a window asks of the program that holds it: to open and close
// windows, to end, and the parts its builder is handed. The shell answers;
// the windows know it only as this.
class WindowHost {
 public:
  virtual void ShowForm(FormId id) = 0;
  virtual void UnloadForm(FormId id) = 0;
  virtual void EndProgram() = 0;
  virtual const BuildParts& Parts() const = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace pondrel
