#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <optional>

class QMouseEvent;

namespace pondrel {

class DragAndDrop;
class LineControl;
class Preedit;
class TextView;

// What the mouse does in a box as in a line edit: a click places the cursor,
// Shift+click and a drag select, a double-click selects a word, a third click
// all; a press on the selection may drag it instead. A press on an input
// method's composition is the method's; one elsewhere ends it first.
class MouseSelection {
 public:
  MouseSelection(LineControl& line, const TextView& view, DragAndDrop& drag, Preedit& preedit)
      : line_(line), view_(view), drag_(drag), preedit_(preedit) {}

  // False for a press the box leaves to its base class.
  bool Press(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release(const QMouseEvent& event);
  void DoubleClick(const QMouseEvent& event);

 private:
  std::optional<bool> QuickSelection(QPoint at) const;
  bool IsTripleClick(QPoint at) const;
  bool IsOnSelection(QPoint at) const;
  bool IsOnComposition(QPoint at) const;
  qsizetype EndComposition(QPoint at);

  LineControl& line_;
  const TextView& view_;
  DragAndDrop& drag_;
  Preedit& preedit_;
  bool selecting_ = false;
  QElapsedTimer sinceDoubleClick_;  // a click soon after a double-click selects all
  int tripleClickTime_ = 0;         // how soon: the double-click's time when it was made
  QPoint doubleClickAt_;
  QPoint pressAt_;  // where the last press was, which a quick selection is measured from
  std::optional<QPoint> pressOnSelection_;  // where a press that may start a drag was
};

}  // namespace pondrel
