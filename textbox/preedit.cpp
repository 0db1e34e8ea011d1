#include "preedit.h"

#include <QTextCharFormat>
#include <algorithm>

#include "line_control.h"

namespace pondrel {

// The composition shows at the cursor until committed; a method that sends
// no formats still has it told apart from the text.
void Preedit::Take(const QInputMethodEvent& event, LineControl& line) {
  Commit(event, line);
  text_ = event.preeditString();
  cursor_ = int(text_.size());
  formats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) cursor_ = attribute.start;
    if (attribute.type == QInputMethodEvent::TextFormat) AddFormat(attribute);
    if (attribute.type == QInputMethodEvent::Selection && text_.isEmpty())
      line.SetSelection(line.SurroundingStart() + attribute.start, attribute.length);
  }
  if (formats_.isEmpty() && !text_.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    formats_.append({0, int(text_.size()), underlined});
  }
}

// A commit replaces the selection, or the characters the method names around the cursor.
void Preedit::Commit(const QInputMethodEvent& event, LineControl& line) {
  const QString& commit = event.commitString();
  if (commit.isEmpty() && event.replacementLength() <= 0) return;
  qsizetype from = line.SelectionFrom();
  qsizetype to = line.SelectionTo();
  if (event.replacementLength() > 0 || event.replacementStart() != 0) {
    from = std::clamp<qsizetype>(line.Cursor() + event.replacementStart(), 0, line.Length());
    to = std::clamp<qsizetype>(from + event.replacementLength(), from, line.Length());
  }
  line.Edit(from, to - from, commit, LineControl::Kind::Typing);
}

void Preedit::AddFormat(const QInputMethodEvent::Attribute& attribute) {
  const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
  const int start = std::clamp(attribute.start, 0, int(text_.size()));
  const int length = std::clamp(attribute.length, 0, int(text_.size()) - start);
  if (format.isValid() && length > 0) formats_.append({start, length, format});
}

}  // namespace pondrel
