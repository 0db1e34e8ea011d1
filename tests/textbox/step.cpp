/*
 * Turns steps and scripts into text for people to read. Describing a script numbers its steps and
 * asks each for its line, which joins the kind's name with the fields that kind uses. Texts go
 * through Escaped, so that invisible or right-to-left characters cannot garble the line.
 */
#include "step.h"

#include <QKeySequence>
#include <QStringList>

namespace pondrel::test {
namespace {

// Longer texts are shown by their ends, so a megabyte stays one line.
constexpr qsizetype ShownWhole = 48;

const char* Name(Step::Kind kind) {
  using K = Step::Kind;
  switch (kind) {
    case K::Key:
      return "key";
    case K::Type:
      return "type";
    case K::Click:
      return "click";
    case K::ShiftClick:
      return "shift-click";
    case K::DoubleClick:
      return "double-click";
    case K::TripleClick:
      return "triple-click";
    case K::Drag:
      return "drag";
    case K::MiddleClick:
      return "middle-click";
    case K::Preedit:
      return "preedit";
    case K::Commit:
      return "commit";
    case K::Drop:
      return "drop";
    case K::Paste:
      return "paste";
    case K::SetText:
      return "setText";
    case K::SetCursor:
      return "setCursorPosition";
    case K::SetSelection:
      return "setSelection";
    case K::Clear:
      return "clear";
    case K::Insert:
      return "insert";
    case K::Deselect:
      return "deselect";
    case K::FocusAway:
      return "focus-away";
    case K::FocusBack:
      return "focus-back";
    case K::Deactivate:
      return "deactivate";
    case K::Activate:
      return "activate";
    case K::DragOut:
      return "drag-out";
  }
  return "?";
}

QString EscapedWhole(QStringView text) {
  QString shown;
  for (char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7f && c != u'\\' && c != u'"')
      shown += QChar(char16_t(c));
    else
      shown += QStringLiteral("\\u{") + QString::number(uint(c), 16).toUpper() + u'}';
  }
  return shown;
}

}  // namespace

QString Escaped(const QString& text) {
  if (text.size() <= ShownWhole) return EscapedWhole(text);
  // Both ends go into one arg call, since a "%3" in the first would otherwise be taken for the
  // place of the second. A text of 49 units shows its first and last 24.
  return QStringLiteral("%1 chars: %2...%3")
      .arg(text.size())
      .arg(EscapedWhole(QStringView(text).first(ShownWhole / 2)),
           EscapedWhole(QStringView(text).last(ShownWhole / 2)));
}

// The player skips these while the window is inactive, and the generator counts them as bringing
// the focus back. Drop is not among them, though it too needs a point in the editor.
bool Step::IsMouse() const {
  using K = Kind;
  return kind == K::Click || kind == K::ShiftClick || kind == K::DoubleClick ||
         kind == K::TripleClick || kind == K::Drag || kind == K::MiddleClick || kind == K::DragOut;
}

QString Step::Describe() const {
  const QString name = QLatin1String(Name(kind));
  const QString quoted = u'"' + Escaped(text) + u'"';
  switch (kind) {
    case Kind::Key:
      // PortableText gives the same names on every platform, as in `key Ctrl+Shift+Left`.
      return name + u' ' + QKeySequence(key).toString(QKeySequence::PortableText);
    case Kind::Type:
    case Kind::Preedit:
    case Kind::Commit:
    case Kind::Paste:
    case Kind::SetText:
    case Kind::Insert:
      return name + u' ' + quoted;
    case Kind::Clear:
    case Kind::Deselect:
    case Kind::Deactivate:
    case Kind::Activate:
      return name;
    case Kind::FocusAway:
      return name + (at == 0 ? QStringLiteral(" by Tab") : QStringLiteral(" by a click"));
    case Kind::FocusBack:
      return name + (at == 0 ? QStringLiteral(" by Shift+Tab") : QStringLiteral(" by setFocus"));
    case Kind::DragOut: {
      // In the order of Step::Side; the mask keeps the index within the four names. Step::Out(2,
      // Step::Below, 15) reads "drag-out 2 below 15".
      static const char* const sides[] = {"above", "below", "left", "right"};
      return QStringLiteral("%1 %2 %3 %4")
          .arg(name)
          .arg(at)
          .arg(QLatin1String(sides[to & 3]))
          .arg(by);
    }
    case Kind::Drop:
      return QStringLiteral("%1 %2 at %3").arg(name, quoted).arg(at);
    case Kind::Drag:
    case Kind::SetSelection:
      return QStringLiteral("%1 %2 %3").arg(name).arg(at).arg(to);
    default:
      return QStringLiteral("%1 %2").arg(name).arg(at);
  }
}

QString Describe(const Script& script) {
  QStringList lines;
  for (std::size_t i = 0; i < script.size(); ++i)
    lines << QStringLiteral("  %1. %2").arg(i + 1).arg(script[i].Describe());
  return lines.join(u'\n');
}

}  // namespace pondrel::test
