#include "text_box_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "client_offsets.h"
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
  // A client's SetTextContents, answered as a line edit answers it: the whole
  // text replaced and the history forgotten.
  void setText(QAccessible::Text which, const QString& text) override {
    if (which != QAccessible::Value) return QAccessibleWidget::setText(which, text);
    Box()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
  }

  // The text interface. Every offset a client sends goes through
  // client_offsets.h first; a line edit answers the same calls alike.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0) return;
    *start = Box()->selectionStart();
    *end = Box()->selectionEnd();
  }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Box()->deselect();
  }
  // From `start`, which must be in the text, to `end`, brought into it.
  void setSelection(int index, int start, int end) override {
    const qsizetype length = Length();
    if (index != 0 || start < 0 || start > length) return;
    Box()->setSelection(start, int(ClampOffset(end, length) - start));
  }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override {
    if (const std::optional<qsizetype> at = CursorTarget(position, Length()))
      Box()->setCursorPosition(int(*at));
  }
  QString text(int start, int end) const override {
    const std::optional<TextSpan> span = ClampSpan(start, end, Length());
    return span ? Box()->text().mid(span->from, span->to - span->from) : QString();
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
  // As a line edit: to the end, then to the start, so the start is in view.
  void scrollToSubstring(int start, int end) override {
    setCursorPosition(end);
    setCursorPosition(start);
  }
  // The text has one look, so one run of no attributes covers all of it; a
  // reader that reads a line run by run must not lose characters to empty runs.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    const std::optional<qsizetype> at = Offset(offset);
    return at ? Answer(SegmentAt(*at, type), start, end) : NoItem(start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    const std::optional<qsizetype> at = Offset(offset);
    if (!at) return NoItem(start, end);
    const qsizetype from = SegmentAt(*at, type).first;
    return from > 0 ? Answer(SegmentAt(from - 1, type), start, end) : NoItem(start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    const std::optional<qsizetype> at = Offset(offset);
    if (!at) return NoItem(start, end);
    const qsizetype to = SegmentAt(*at, type).second;
    return to < Length() ? Answer(SegmentAt(to, type), start, end) : NoItem(start, end);
  }

  // The editable text interface.
  // Told as a removal alone, as a Delete of a selection is.
  void deleteText(int start, int end) override {
    const std::optional<TextSpan> span = ClampSpan(start, end, Length());
    if (!span || !IntAddressable(*span, Length(), 0)) return;
    Edit(*span, [&] {
      const qsizetype length = Length();
      if (span->from < span->to) Box()->del();
      return span->from == span->to || Length() != length;
    });
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // A range that starts after its end changes nothing, nor one that would
  // take the text past what an int offset reaches: Qt's bridge pads an
  // InsertText to the length its client names, up to INT_MAX characters.
  void replaceText(int start, int end, const QString& text) override {
    const std::optional<TextSpan> span = ClampSpan(start, end, Length());
    if (!span || !IntAddressable(*span, Length(), text.size())) return;
    Edit(*span, [&] { return Box()->insert(text); });
  }

 private:
  TextBox* Box() const { return static_cast<TextBox*>(widget()); }
  // `change` made on `span` selected; one the box refuses (the memory ran
  // out) leaves the selection as it was too.
  template <typename Change>
  void Edit(TextSpan span, Change change) {
    TextBox* box = Box();
    const int cursor = box->cursorPosition();
    const int anchor = !box->hasSelectedText()           ? cursor
                       : cursor == box->selectionStart() ? box->selectionEnd()
                                                         : box->selectionStart();
    box->setSelection(int(span.from), int(span.to - span.from));
    if (!change()) box->setSelection(anchor, cursor - anchor);
  }
  qsizetype Length() const { return Box()->text().size(); }
  std::optional<qsizetype> Offset(int offset) const {
    return BoundaryOffset(offset, Box()->cursorPosition(), Length());
  }

  static QString NoItem(int* start, int* end) {
    *start = *end = -1;
    return {};
  }

  // An empty segment is no item: the end of the text for a character or a word.
  QString Answer(Segment segment, int* start, int* end) const {
    if (segment.first == segment.second) return NoItem(start, end);
    *start = int(segment.first);
    *end = int(segment.second);
    return Box()->text().mid(segment.first, segment.second - segment.first);
  }

  // The character, word or sentence around `offset`, from one edge of an
  // item to the next, as Qt finds them: a word's edges are where a word
  // starts or ends, so blanks and emoji go with the word before them. The
  // single line is also the paragraph and the whole text.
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
    const QTextBoundaryFinder::BoundaryReasons edges =
        QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    const qsizetype end =
        offset < text.size() ? NextBoundary(text, offset, finder, edges) : text.size();
    if (offset >= text.size() && EndsAnItem(text, finder)) return {end, end};
    return {PreviousBoundary(text, end, finder, edges), end};
  }

  // Whether the text's end is an item's edge, told from the context a
  // boundary is found in.
  static bool EndsAnItem(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    const qsizetype from =
        CodePointStart(text, std::max<qsizetype>(0, text.size() - BoundaryContext));
    QTextBoundaryFinder finder(type, QStringView(text).sliced(from));
    finder.toEnd();
    return finder.boundaryReasons() &
           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
  }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* box = qobject_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  return nullptr;
}

}  // namespace

void InstallTextBoxAccessibility() { QAccessible::installFactory(&MakeAccessible); }

}  // namespace pondrel
