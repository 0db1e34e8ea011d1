#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

#include "editor_state.h"
#include "step.h"

namespace pondrel::test {

// Where the box and the line edit first part on a script, and how.
struct Difference {
  std::size_t step = 0;  // the index of the step after which they differ
  QStringList fields;    // "cursor: box 3, line edit 5", one a field
  EditorState box;
  EditorState line;
  qsizetype lineLengthBefore = 0;   // of the line edit's text, before the step
  bool lineSelectedBefore = false;  // the line edit had a selection before the step
  EditorState lineBefore;           // the line edit before the step
  // A composition played on the line edit is shown before the step: a commit
  // the input method could not send to an inactive window leaves it shown.
  bool composingBefore = false;
  // Where the line edit's composition starts in its text before the step:
  // its cursor when the input method last gave it one; -1 when none is shown.
  qsizetype lineCompositionAt = -1;

  // The differing fields' names after the step's kind: "key Ctrl+Backspace: text cursor".
  QString Signature(const Script& script) const;
  // The script up to the step, the step, and both states.
  QString Report(const Script& script) const;
};

}  // namespace pondrel::test
