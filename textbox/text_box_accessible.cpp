#include "text_box_accessible.h"

#include <QAccessibleWidget>
#include <utility>

#include "text_boundaries.h"
#include "text_box.h"

namespace pondrel {
namespace {

using Segment = std::pair<qsizetype, qsizetype>;

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(which);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    const bool has = index == 0 && Box()->hasSelectedText();
    *start = has ? Box()->selectionStart() : 0;
    *end = has ? Box()->selectionEnd() : 0;
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Box()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Box()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    if (start < 0 || end > characterCount() || start > end) return {};
    return Box()->text().mid(start, end - start);
  }
  int characterCount() const override { return int(Box()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect rect = Box()->characterRect(offset);
    return rect.isNull() ? rect : QRect(Box()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Box()->mapFromGlobal(point);
    return Box()->rect().contains(local) ? Box()->cursorPositionAt(local) : -1;
  }
  void scrollToSubstring(int start, int) override { Box()->setCursorPosition(start); }
  // The text has one look, so one run of no attributes covers all of it; a
  // reader that reads a line run by run must not lose characters to empty runs.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (!Valid(offset, start, end)) return {};
    return Answer(SegmentAt(offset, type), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    if (!Valid(offset, start, end)) return {};
    const qsizetype at = SegmentAt(offset, type).first;
    return at > 0 ? Answer(SegmentAt(at - 1, type), start, end) : Answer({0, 0}, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    if (!Valid(offset, start, end)) return {};
    const qsizetype after = SegmentAt(offset, type).second;
    const qsizetype count = characterCount();
    return after < count ? Answer(SegmentAt(after, type), start, end)
                         : Answer({count, count}, start, end);
  }

  // The editable text interface.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    Box()->setSelection(start, end - start);
    Box()->insert(text);
  }

 private:
  TextBox* Box() const { return static_cast<TextBox*>(widget()); }

  bool Valid(int offset, int* start, int* end) const {
    if (offset >= 0 && offset <= characterCount()) return true;
    *start = *end = -1;
    return false;
  }

  QString Answer(Segment segment, int* start, int* end) const {
    *start = int(segment.first);
    *end = int(segment.second);
    return Box()->text().mid(segment.first, segment.second - segment.first);
  }

  // The character, word or sentence around `offset`; the single line is
  // also the paragraph and the whole text.
  Segment SegmentAt(qsizetype offset, QAccessible::TextBoundaryType type) const {
    const QString text = Box()->text();
    QTextBoundaryFinder::BoundaryType finder = QTextBoundaryFinder::Grapheme;
    switch (type) {
      case QAccessible::CharBoundary:
        finder = QTextBoundaryFinder::Grapheme;
        break;
      case QAccessible::WordBoundary:
        finder = QTextBoundaryFinder::Word;
        break;
      case QAccessible::SentenceBoundary:
        finder = QTextBoundaryFinder::Sentence;
        break;
      case QAccessible::ParagraphBoundary:
      case QAccessible::LineBoundary:
      case QAccessible::NoBoundary:
        return {0, text.size()};
    }
    if (offset >= text.size()) return {text.size(), text.size()};
    const qsizetype end = NextBoundary(text, offset, finder);
    return {PreviousBoundary(text, end, finder), end};
  }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* box = qobject_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  return nullptr;
}

}  // namespace

void InstallTextBoxAccessibility() { QAccessible::installFactory(&MakeAccessible); }

}  // namespace pondrel
