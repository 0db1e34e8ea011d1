/*
 * Records what one editor emits while it is exercised, along three routes that end in one result.
 * Signals arrive through the editor's observer and accessibility events through a process-wide
 * handler, and both are appended to told_ as text. Input method updates are counted by a context
 * put in place of the platform's. Take() joins the three, hands them over and starts afresh. The
 * handler finds its listener through the file's static pointer, which the constructor sets and the
 * destructor clears.
 */
#include "listener.h"

#include <private/qguiapplication_p.h>
#include <private/qinputmethod_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>
#include <utility>

#include "editor.h"
#include "step.h"

namespace pondrel::test {

// Stands in for the platform's input method while an editor plays, as Qt's
// own tests do, and counts what the editor asks it to read again, and how
// many of the editor's signals came before each call.
class CountingInputContext : public QPlatformInputContext {
 public:
  explicit CountingInputContext(const QStringList& heard) : heard_(heard) {}
  bool isValid() const override { return true; }
  void update(Qt::InputMethodQueries) override {
    ++updates;
    // The size of the signal list at this moment dates the call: after two signals an update
    // appends 2, and a second update with no signal between appends 2 again.
    after << int(heard_.size());
  }
  int updates = 0;
  QList<int> after;

 private:
  // Refers to the listener's own told_.signalsEmitted, so that list must outlive this object and
  // be emptied in place, never replaced by another.
  const QStringList& heard_;
};

namespace {

// The accessibility handler is a plain function with no user data, so this is how it reaches the
// current listener; null while none exists.
Listener* listening = nullptr;

QString Quoted(const QString& text) { return u'"' + Escaped(text) + u'"'; }

QString Describe(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      return QStringLiteral("inserted %1 at %2, caret %3")
          .arg(Quoted(e->textInserted()))
          .arg(e->changePosition())
          .arg(e->cursorPosition());
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      return QStringLiteral("removed %1 at %2, caret %3")
          .arg(Quoted(e->textRemoved()))
          .arg(e->changePosition())
          .arg(e->cursorPosition());
    }
    case QAccessible::TextUpdated: {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      return QStringLiteral("replaced %1 by %2 at %3, caret %4")
          .arg(Quoted(e->textRemoved()), Quoted(e->textInserted()))
          .arg(e->changePosition())
          .arg(e->cursorPosition());
    }
    case QAccessible::TextCaretMoved:
      return QStringLiteral("caret %1")
          .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    case QAccessible::TextSelectionChanged: {
      auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
      return QStringLiteral("selection [%1, %2), caret %3")
          .arg(e->selectionStart())
          .arg(e->selectionEnd())
          .arg(e->cursorPosition());
    }
    case QAccessible::StateChanged: {
      // These flags say which states changed, not their new values, so gaining and losing focus
      // both read "focused".
      const QAccessible::State s =
          static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
      QStringList states;
      if (s.focused) states << QStringLiteral("focused");
      if (s.focusable) states << QStringLiteral("focusable");
      if (s.selected) states << QStringLiteral("selected");
      if (s.active) states << QStringLiteral("active");
      if (s.readOnly) states << QStringLiteral("read-only");
      if (s.invisible) states << QStringLiteral("invisible");
      if (s.editable) states << QStringLiteral("editable");
      return QStringLiteral("state changed: ") + states.join(u' ');
    }
    case QAccessible::ValueChanged:
      return QStringLiteral("value ") +
             Quoted(static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
    default:
      // Types without a case above are still recorded, as at least four hex digits: type 1 gives
      // "event 0x0001".
      return QStringLiteral("event 0x%1").arg(int(event->type()), 4, 16, QChar(u'0'));
  }
}

// The object an event is about, whichever way it was made.
QObject* ObjectOf(QAccessibleEvent* event) {
  if (QObject* object = event->object()) return object;
  QAccessibleInterface* accessible = event->accessibleInterface();
  return accessible ? accessible->object() : nullptr;
}

}  // namespace

Listener::Listener(Editor& editor)
    : widget_(editor.Widget()),
      inputContext_(std::make_unique<CountingInputContext>(told_.signalsEmitted)) {
  editor.Observe(&context_, [this](const QString& signal) { told_.signalsEmitted << signal; });
  // Qt asks testContext before the platform's own context, so updates for the whole application go
  // to the counter.
  QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = inputContext_.get();
  listening = this;
}

Listener::~Listener() {
  listening = nullptr;
  // Must be reset here, since inputContext_ is destroyed right after this body and Qt would keep a
  // dangling pointer.
  QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
}

Listener::Told Listener::Take() {
  Told told = std::move(told_);
  told.inputMethodUpdates = inputContext_->updates;
  told.inputMethodUpdatesAfter = std::exchange(inputContext_->after, {});
  // Assigning in place keeps the list that the context refers to, so its counts start again from 0
  // signals.
  told_ = {};
  inputContext_->updates = 0;
  return told;
}

void Listener::Heard(QAccessibleEvent* event) {
  if (listening && ObjectOf(event) == listening->widget_)
    listening->told_.accessibleEvents << Describe(event);
  // An installed handler replaces Qt's own delivery, so events about other objects are forwarded
  // too, though not recorded.
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->notifyAccessibilityUpdate(event);
}

void Listener::InstallAccessibilityHandler() {
  // The events are made only while accessibility is active, as with a
  // screen reader: on X11 with an accessibility bus, never offscreen.
  QAccessible::setActive(true);
  QAccessible::installUpdateHandler(&Heard);
}

}  // namespace pondrel::test
