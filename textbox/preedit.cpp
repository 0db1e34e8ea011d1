#include "preedit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QTextCharFormat>
#include <algorithm>

#include "line_control.h"

namespace pondrel {

// The composition shows at the cursor until committed; a method that sends
// no formats still has it told apart from the text.
void Preedit::Take(const QInputMethodEvent& event, LineControl& line) {
  // As in a line edit, input of any kind first takes the selected text away,
  // in the same undo step as what the method commits.
  if (IsInput(event, text_)) line.RemoveSelected();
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
  if (event.replacementLength() > 0 || event.replacementStart() != 0) {
    const qsizetype from =
        std::clamp<qsizetype>(line.Cursor() + event.replacementStart(), 0, line.Length());
    const qsizetype to =
        std::clamp<qsizetype>(from + event.replacementLength(), from, line.Length());
    line.Select(to, from);  // a line edit's cursor stays at the start of what it replaces
  }
  line.Insert(commit);
}

// Positions after the composition move by what it left in the text.
qsizetype Preedit::End(qsizetype index, LineControl& line) {
  if (text_.isEmpty()) return index;
  const qsizetype at = line.Cursor();
  const qsizetype length = line.Length();
  const bool on = Covers(index, at);
  const qsizetype shown = text_.size();
  QGuiApplication::inputMethod()->commit();
  Clear();
  const qsizetype added = line.Length() - length;
  if (on) return added == 0 ? -1 : std::clamp(index, at, at + added);
  return std::clamp<qsizetype>(index > at ? index + added - shown : index, 0, line.Length());
}

void Preedit::Cancel() {
  if (text_.isEmpty()) return;
  Clear();
  QGuiApplication::inputMethod()->reset();
}

void Preedit::Clear() {
  text_.clear();
  formats_.clear();
  cursor_ = 0;
}

void Preedit::AddFormat(const QInputMethodEvent::Attribute& attribute) {
  const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
  const int start = std::clamp(attribute.start, 0, int(text_.size()));
  const int length = std::clamp(attribute.length, 0, int(text_.size()) - start);
  if (format.isValid() && length > 0) formats_.append({start, length, format});
}

}  // namespace pondrel
