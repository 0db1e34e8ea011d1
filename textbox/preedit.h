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

  const QString& Text() const { return text_; }
  int Cursor() const { return cursor_; }
  // The composition as the slice shows it at `at`.
  TextSlice::Composition At(qsizetype at) const { return {at, text_, formats_}; }

 private:
  void Commit(const QInputMethodEvent& event, LineControl& line);
  void AddFormat(const QInputMethodEvent::Attribute& attribute);

  QString text_;
  int cursor_ = 0;
  QList<QTextLayout::FormatRange> formats_;  // from the composition's start
};

}  // namespace pondrel
