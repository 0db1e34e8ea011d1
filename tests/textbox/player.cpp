#include "player.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "editor.h"

namespace pondrel::test {
namespace {

// A double-click's time for a third click: a millisecond, so that steps
// after it are apart, unless the step is a triple click. Only the box
// measures it between its own clicks; the line edit's timer cannot run out
// while no events are processed.
constexpr int DoubleClickInterval = 1;
constexpr int TripleClickInterval = 250;

Qt::Key KeyOf(QStringView character) {
  const QChar c = character.at(0);
  if (character.size() == 1 && c.unicode() < 0x80 && c.isLetterOrNumber())
    return Qt::Key(c.toUpper().unicode());
  if (character == u" ") return Qt::Key_Space;
  return Qt::Key_unknown;
}

}  // namespace

Player::Player(Editor& editor, Surroundings surroundings)
    : editor_(editor), surroundings_(surroundings) {
  QApplication::setDoubleClickInterval(DoubleClickInterval);
}

bool Player::Activate(QWidget* window) {
  if (!window->isVisible()) window->show();
  if (window->isActiveWindow()) return true;
  window->activateWindow();
  // On X11 the server tells it when it has given the window the focus.
  return QTest::qWaitForWindowActive(window, 10000);
}

Player::Played Player::Play(const Step& step) {
  using K = Step::Kind;
  // As between a user's inputs: what each widget posted is done first (a
  // line edit aligns a text that turned right-to-left only then).
  QCoreApplication::processEvents();
  // A real input method keeps the keys pressed while it composes, until it
  // commits (the program's setText does not stop it); a key sent past it
  // would be measured on the text drawn with the composition.
  if (composing_ && (step.kind == K::Key || step.kind == K::Type)) return Played::ToInputMethod;
  QWidget* widget = editor_.Widget();
  // Keys and compositions reach an editor with the focus, the mouse only a
  // window that is active.
  const bool typed = step.kind == K::Key || step.kind == K::Type || step.kind == K::Preedit ||
                     step.kind == K::Commit;
  if (typed && !widget->window()->isActiveWindow()) return Played::Inactive;
  if (typed && !widget->hasFocus()) return Played::Unfocused;
  if (step.IsMouse() && !widget->window()->isActiveWindow()) return Played::Inactive;
  switch (step.kind) {
    case K::Key:
      PlayKey(step.key);
      break;
    case K::Type:
      Type(step.text);
      break;
    case K::Preedit:
      Compose(step.text, {});
      composing_ = !step.text.isEmpty();
      break;
    case K::Commit:
      Compose({}, step.text);
      composing_ = false;
      break;
    case K::Paste:
      Paste(step.text);
      break;
    case K::SetText:
      editor_.SetText(step.text);
      break;
    case K::SetCursor:
      editor_.SetCursorPosition(step.at);
      break;
    case K::SetSelection:
      editor_.SetSelection(step.at, step.to);
      break;
    case K::Clear:
      editor_.Clear();
      break;
    case K::Insert:
      editor_.Insert(step.text);
      break;
    case K::Deselect:
      editor_.Deselect();
      break;
    case K::FocusAway:
    case K::FocusBack:
    case K::Deactivate:
    case K::Activate:
      return PlayFocus(step);
    case K::Drop: {
      const std::optional<QPoint> at = PointOf(step.at);
      if (!at) return Played::NotInView;
      Drop(step.text, *at);
      break;
    }
    default:
      return PlayMouse(step);
  }
  return Played::Done;
}

// The middle of the widest run of pixels that the editor maps to `offset`,
// along its middle line; none when the offset is out of view.
std::optional<QPoint> Player::PointOf(int offset) const {
  const QWidget* widget = editor_.Widget();
  const int y = widget->height() / 2;
  int bestStart = -1, bestLength = 0;
  for (int x = 0, runStart = -1; x <= widget->width(); ++x) {
    const bool hit = x < widget->width() && editor_.PositionAt({x, y}) == offset;
    if (hit && runStart < 0) runStart = x;
    if (!hit && runStart >= 0) {
      if (x - runStart > bestLength) bestStart = runStart, bestLength = x - runStart;
      runStart = -1;
    }
  }
  if (bestStart < 0) return std::nullopt;
  return QPoint(bestStart + bestLength / 2, y);
}

bool Player::OnSelection(int offset) const {
  const int start = editor_.SelectionStart();
  return start >= 0 && offset >= start && offset <= start + editor_.SelectionLength();
}

// A press near the last double-click before its time is up would make a
// triple click: wait, letting the line edit's timer run out too. A press
// elsewhere leaves the time running, since one near it may still follow
// while the line edit's timer has not fired. Tells whether it waited.
bool Player::LetClicksPart(QPoint at) {
  if (!sinceMultiClick_.isValid()) return false;
  // The line edit's timer is a coarse one, which may fire up to 5% late.
  const qint64 until = multiClickInterval_ * 21 / 20 + 2;
  const qint64 left = until - sinceMultiClick_.elapsed();
  const bool near = (at - multiClickAt_).manhattanLength() < QApplication::startDragDistance();
  if (left > 0 && !near) return false;
  if (left > 0) QTest::qWait(int(left));
  // qWait may sleep past its end without processing events again, and a
  // timer that is due fires only when events are processed.
  QCoreApplication::processEvents();
  sinceMultiClick_.invalidate();
  return near;
}

Player::Played Player::PlayMouse(const Step& step) {
  using K = Step::Kind;
  QWidget* widget = editor_.Widget();
  std::optional<QPoint> at = PointOf(step.at);
  if (!at) return Played::NotInView;
  // The wait lets a line edit lay its text out anew (a right-to-left text
  // is aligned once events are processed), so the point is looked for again.
  if (LetClicksPart(*at)) at = PointOf(step.at);
  if (!at) return Played::NotInView;
  switch (step.kind) {
    case K::Click:
      QTest::mouseClick(widget, Qt::LeftButton, {}, *at);
      break;
    case K::ShiftClick:
      QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, *at);
      break;
    case K::MiddleClick:
      QTest::mouseClick(widget, Qt::MiddleButton, {}, *at);
      break;
    case K::DoubleClick:
    case K::TripleClick:
      multiClickInterval_ = step.kind == K::TripleClick ? TripleClickInterval : DoubleClickInterval;
      QApplication::setDoubleClickInterval(multiClickInterval_);
      QTest::mouseClick(widget, Qt::LeftButton, {}, *at);
      QTest::mouseDClick(widget, Qt::LeftButton, {}, *at);
      QTest::mouseRelease(widget, Qt::LeftButton, {}, *at);
      if (step.kind == K::TripleClick) QTest::mouseClick(widget, Qt::LeftButton, {}, *at);
      sinceMultiClick_.start();
      multiClickAt_ = *at;
      break;
    case K::Drag: {
      const std::optional<QPoint> to = PointOf(step.to);
      if (!to) return Played::NotInView;
      // A drag out of the selection runs the platform's drag loop, which
      // only the offscreen platform ends by itself.
      if (OnSelection(step.at) && QGuiApplication::platformName() != u"offscreen")
        return Played::Done;
      QTest::mousePress(widget, Qt::LeftButton, {}, *at);
      QTest::mouseMove(widget, *to);
      QTest::mouseRelease(widget, Qt::LeftButton, {}, *to);
      break;
    }
    case K::DragOut:
      // As a drag within it, one out of the selection is the platform's; a
      // press the box takes for one on the selection by its pixels where
      // the offset is just off it (a right-to-left edge) starts one too, so
      // only the offscreen platform drags out of a box with a selection.
      if (editor_.SelectionLength() > 0 && QGuiApplication::platformName() != u"offscreen")
        return Played::Done;
      DragOut(*at, Step::Side(step.to), step.by);
      break;
    default:
      break;
  }
  return Played::Done;
}

// A press, a move within the editor by the drag distance, so that the drag
// has started where the editor is, then one out of it, and the release there.
void Player::DragOut(QPoint from, Step::Side side, int by) {
  QWidget* widget = editor_.Widget();
  QPoint to = from;
  switch (side) {
    case Step::Above:
      to.setY(-by);
      break;
    case Step::Below:
      to.setY(widget->height() + by);
      break;
    case Step::LeftOf:
      to.setX(-by);
      break;
    case Step::RightOf:
      to.setX(widget->width() + by);
      break;
  }
  QTest::mousePress(widget, Qt::LeftButton, {}, from);
  QTest::mouseMove(widget, to);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

Player::Played Player::PlayFocus(const Step& step) {
  using K = Step::Kind;
  QWidget* widget = editor_.Widget();
  QWidget* window = widget->window();
  switch (step.kind) {
    case K::FocusAway:
      if (!window->isActiveWindow()) return Played::Inactive;
      if (!widget->hasFocus()) return Played::Done;
      if (step.at == 0)
        QTest::keyClick(widget, Qt::Key_Tab);
      else
        QTest::mouseClick(surroundings_.other, Qt::LeftButton);
      break;
    case K::FocusBack:
      if (QApplication::focusWidget() == widget) return Played::Done;
      if (step.at == 0) {
        if (!window->isActiveWindow()) return Played::Inactive;
        QTest::keyClick(surroundings_.other, Qt::Key_Backtab, Qt::ShiftModifier);
      } else {
        widget->setFocus(Qt::OtherFocusReason);
      }
      // What the focus's coming posts (the box tells the selection the
      // keyboard made once the focus is told) belongs to this step.
      QCoreApplication::processEvents();
      break;
    case K::Deactivate:
      if (!window->isActiveWindow()) return Played::Done;
      if (!Activate(surroundings_.elsewhere)) return Played::NotActivated;
      break;
    case K::Activate:
      if (!Activate(window)) return Played::NotActivated;
      break;
    default:
      break;
  }
  return Played::Done;
}

void Player::PlayKey(QKeyCombination key) {
  QTest::keyClick(editor_.Widget(), key.key(), key.keyboardModifiers());
}

// One key event per code point, as a keyboard sends them.
void Player::Type(const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    QTest::sendKeyEvent(QTest::Click, editor_.Widget(), KeyOf(character), character, {});
    i += length;
  }
}

void Player::Compose(const QString& preedit, const QString& commit) {
  QList<QInputMethodEvent::Attribute> attributes;
  if (!preedit.isEmpty())
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1,
                                               QVariant());
  QInputMethodEvent event(preedit, attributes);
  if (!commit.isEmpty() || preedit.isEmpty()) event.setCommitString(commit);
  QApplication::sendEvent(editor_.Widget(), &event);
}

// As another program's drag: no source in this process, a copy proposed.
void Player::Drop(const QString& text, QPoint at) {
  QMimeData mime;
  mime.setText(text);
  QWidget* widget = editor_.Widget();
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &move);
  QDropEvent drop(at, actions, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &drop);
}

void Player::Paste(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (text.isEmpty())
    clipboard->clear();
  else
    clipboard->setText(text);
  PlayKey(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
}

}  // namespace pondrel::test
