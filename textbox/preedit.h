#pragma once

#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QTextLayout>

#include "text_slice.h"

namespace pondrel {

class LineControl;

// An input method's composition: the text it shows at the cursor until it is
// committed, the place of the method's cursor in it, and the method's formats.
class Preedit {
 public:
  // Commits what `event` commits into `line`, as one typing step, then takes
  // the composition and the selection the method asks for.
  void Take(const QInputMethodEvent& event, LineControl& line);
  // Whether `event` is input to a line shown with the composition `shown`:
  // a commit, a changed composition or a replacement, as a line edit tells.
  static bool IsInput(const QInputMethodEvent& event, const QString& shown) {
    return !event.commitString().isEmpty() || event.preeditString() != shown ||
           event.replacementLength() > 0;
  }

  // Ends a composition shown at `at` as a line edit ends it before a press
  // or a drop elsewhere: the input method may commit it, else it is dropped.
  // Gives where `index`, a position in the text as shown with the
  // composition, is in the text now; -1 when it was in a dropped composition.
  qsizetype End(qsizetype index, LineControl& line);
  // Whether `index`, as End counts, is inside a composition shown at `at`.
  bool Covers(qsizetype index, qsizetype at) const {
    return !text_.isEmpty() && index >= at && index <= at + text_.size();
  }

  // Drops the composition, and has the input method forget it, after the
  // cursor was moved from under it: a line edit lets none outlive a move.
  void Cancel();

  const QString& Text() const { return text_; }
  int Cursor() const { return cursor_; }
  // The composition as the slice shows it at `at`.
  TextSlice::Composition At(qsizetype at) const { return {at, text_, formats_}; }

 private:
  void Commit(const QInputMethodEvent& event, LineControl& line);
  void AddFormat(const QInputMethodEvent::Attribute& attribute);
  void Clear();

  QString text_;
  int cursor_ = 0;
  QList<QTextLayout::FormatRange> formats_;  // from the composition's start
};

}  // namespace pondrel
