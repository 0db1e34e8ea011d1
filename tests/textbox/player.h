#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <optional>

class QWidget;

#include "step.h"

namespace pondrel::test {

class Editor;

// Where an editor stands: another control of its window that takes the
// focus by Tab and by a click, and another window of the program.
struct Surroundings {
  QWidget* other = nullptr;
  QWidget* elsewhere = nullptr;
};

// Plays steps on one editor as a user, an input method, another program or
// the program itself would. A point for an offset is found through the
// editor's own cursorPositionAt, so it means the same position in each.
class Player {
 public:
  // Sets the double-click interval every script starts from, whatever the
  // last one left.
  Player(Editor& editor, Surroundings surroundings);

  // What came of a step: done, or skipped and why.
  enum class Played { Done, NotInView, ToInputMethod, Unfocused, Inactive, NotActivated };
  Played Play(const Step& step);

  // Activates `window` and waits until the platform says it is active.
  static bool Activate(QWidget* window);

 private:
  std::optional<QPoint> PointOf(int offset) const;
  Played PlayMouse(const Step& step);
  Played PlayFocus(const Step& step);
  void DragOut(QPoint from, Step::Side side, int by);
  void PlayKey(QKeyCombination key);
  void Type(const QString& text);
  void Compose(const QString& preedit, const QString& commit);
  void Drop(const QString& text, QPoint at);
  void Paste(const QString& text);
  bool OnSelection(int offset) const;
  bool LetClicksPart(QPoint at);

  Editor& editor_;
  Surroundings surroundings_;
  QElapsedTimer sinceMultiClick_;  // a press soon after a double-click counts as its third click
  QPoint multiClickAt_;
  int multiClickInterval_ = 0;
  // Between a shown composition and its commit, keys go to the input method.
  bool composing_ = false;
};

}  // namespace pondrel::test
