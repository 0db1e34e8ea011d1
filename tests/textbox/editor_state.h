#pragma once

#include <QString>
#include <QStringList>

namespace pondrel::test {

class Editor;

// Everything a user, the program, another program or an assistive tool can
// tell of an editor after a step.
struct EditorState {
  QString text;
  int cursor = 0;
  int selectionStart = -1;
  int selectionLength = -1;
  bool undo = false;
  bool redo = false;
  QString clipboard;
  QString primary;  // the X11 selection, where the platform has one
  QString accessibleText;
  int accessibleCaret = 0;
  int accessibleSelections = 0;
  int accessibleSelectionStart = 0;  // when there is a selection
  int accessibleSelectionEnd = 0;
  int cursorX = 0;  // compared only where the geometry is asked for
  QString skipped;  // why the step was not played: its point out of view, or a crash

  // `geometry` reads the cursor's x too, which costs a paint of the widget.
  static EditorState Of(const Editor& editor, const QString& skipped, bool geometry);

  // The names of the fields that differ, with both values: "cursor 3 / 5".
  // `geometry` adds the cursor's x.
  static QStringList Differences(const EditorState& box, const EditorState& line, bool geometry);

  QString Describe() const;
};

}  // namespace pondrel::test
