#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "listener.h"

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
  // What an input method is answered.
  QRect imCursorRectangle;
  QRect imAnchorRectangle;
  QString imSurroundingText;
  int imCursorPosition = 0;
  int imAnchorPosition = 0;
  QString imCurrentSelection;
  // What the editor told during the step, in order.
  QStringList signalsEmitted;
  QStringList accessibleEvents;
  int inputMethodUpdates = 0;
  // Where the calls to the input method stand among the signals: how many
  // signals came before each.
  QList<int> inputMethodUpdatesAfter;
  int cursorX = 0;       // compared only where the geometry is asked for
  QString skipped;       // why the step was not played: its point out of view, or a crash
  bool focused = false;  // the editor has the focus after the step; told, never compared

  // `geometry` reads the cursor's x too.
  static EditorState Of(const Editor& editor, const QString& skipped, bool geometry,
                        Listener::Told told);

  // The names of the fields that differ, with both values: "cursor 3 / 5".
  // `geometry` adds the cursor's x.
  static QStringList Differences(const EditorState& box, const EditorState& line, bool geometry);

  QString Describe() const;
};

}  // namespace pondrel::test
