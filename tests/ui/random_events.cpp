#include "random_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "ui_test_support.h"

namespace pondrel::test {
namespace {

using enum FormId;

// The kinds of event the monkey sends, each with its share in a thousand. An
// access key presses its button with a 100 ms animation that the monkey waits
// out, so Alt+X is rare (a few dozen a run) to keep the run short.
enum class Gesture { Click, Menu, MenuBar, Type, Paste, Tab, AltX, Activate, TitleBarClose };
constexpr std::pair<Gesture, int> Weights[] = {
    {Gesture::Click, 450}, {Gesture::Menu, 80},     {Gesture::MenuBar, 20},
    {Gesture::Type, 230},  {Gesture::Paste, 50},    {Gesture::Tab, 100},
    {Gesture::AltX, 1},    {Gesture::Activate, 44}, {Gesture::TitleBarClose, 25},
};

// Keystrokes, one text each; the emoji is a surrogate pair typed as one key.
const QStringList& Keys(int pool) {
  static const QStringList pools[] = {
      QString("0123456789.E-").split(QString(), Qt::SkipEmptyParts),
      {" ", " ", QStringLiteral("\u00a0")},
      QString("abcxyzHOh&,+$").split(QString(), Qt::SkipEmptyParts),
      {QStringLiteral("é"), QStringLiteral("ß"), QStringLiteral("€"), QStringLiteral("½"),
       QStringLiteral("中"), QStringLiteral("ж"), QStringLiteral("\u2212"),
       QStringLiteral("\u0301"), QStringLiteral("\U0001F600")},
  };
  return pools[pool];
}

Expected Only(Effect effect) {
  Expected expected;
  expected.effect = effect;
  return expected;
}

Qt::Key KeyOf(const QString& text) {
  const char16_t c = text.front().unicode();
  return c < 0x80 ? QTest::asciiToKey(static_cast<char>(c)) : Qt::Key_unknown;
}

// What a line edit holds after `typed` is inserted at its cursor, in place of its selection.
QString Inserted(const TextBox* box, const QString& typed) {
  QString text = box->text();
  if (box->hasSelectedText())
    return text.replace(box->selectionStart(), box->selectionLength(), typed);
  return text.insert(box->cursorPosition(), typed);
}

}  // namespace

// The monkey is reluctant to end the program: two times in three it thinks
// again, so that a run reaches long texts and Help and About left alone.
Plan RandomEvents::Next(FormId id, FormWindow* window) {
  Plan plan = Any(id, window);
  while (plan.expected.effect == Effect::End && Pick(3) != 0) plan = Any(id, window);
  return plan;
}

Plan RandomEvents::Any(FormId id, FormWindow* window) {
  int roll = Pick(1000);
  Gesture gesture = Gesture::Click;
  for (const auto& [kind, weight] : Weights) {
    if (roll < weight) {
      gesture = kind;
      break;
    }
    roll -= weight;
  }
  switch (gesture) {
    case Gesture::Click:
      return Click(id, window);
    case Gesture::Menu:
      return Menu(id, window, false);
    case Gesture::MenuBar:
      return Menu(id, window, true);
    case Gesture::Type:
      return Type(id, window, RandomKeys());
    case Gesture::Paste:
      return Paste(id, window);
    case Gesture::Tab:
      return Tab(id, window, Pick(3) == 0);
    case Gesture::AltX:
      return AltX(id, window);
    case Gesture::Activate:
      return {id, {}, NameOf(id) + " brought to the front", [window] {
                window->activateWindow();
                return QString();
              }};
    case Gesture::TitleBarClose:
      return {id, Only(Effect::Close), NameOf(id) + " title-bar close", [window] {
                window->close();
                return QString();
              }};
  }
  return {};
}

Plan RandomEvents::Tab(FormId id, FormWindow* window, bool back) {
  QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
  return {id, {}, NameOf(id) + (back ? " Shift+Tab" : " Tab"), [focus, back] {
            QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            return QString();
          }};
}

// The access key works in the active window, so the user first brings it
// forward. The key presses its button with an animation of 100 ms, waited out.
Plan RandomEvents::AltX(FormId id, FormWindow* window) {
  const Expected expected = Only(IsConversionWindow(id) ? Effect::End : Effect::Nothing);
  return {id, expected, NameOf(id) + " Alt+X", [window] {
            window->activateWindow();
            QCoreApplication::processEvents();
            if (!QTest::qWaitForWindowActive(window))
              return QStringLiteral("the window never became active");
            QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
              buttons.append(button);
            QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
            const bool settled = QTest::qWaitFor([&buttons] {
              return std::ranges::none_of(buttons, [](const auto& b) { return b && b->isDown(); });
            });
            return settled ? QString() : QStringLiteral("a button pressed by Alt+X never came up");
          }};
}

// Clicks a random point of a random control through the window, so the click
// lands on whatever lies on top there, as the Clear label on the length logo.
Plan RandomEvents::Click(FormId id, FormWindow* window) {
  QWidget* area = window->centralWidget();
  const QList<QWidget*> controls = area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Only the part of a control inside the window can be clicked. One click in
  // four goes to the box, as a user's would before typing or pasting.
  const QWidget* box = Box(window);
  QRect visible = box && Pick(4) == 0 ? box->geometry() : QRect();
  while (visible.isEmpty())
    visible = controls[Pick(static_cast<int>(controls.size()))]->geometry() & area->rect();
  const QPoint at = area->mapTo(
      window, visible.topLeft() + QPoint(Pick(visible.width()), Pick(visible.height())));
  QWidget* hit = window->childAt(at);
  while (hit && hit->parentWidget() != area) hit = hit->parentWidget();
  const QString name = hit ? hit->objectName() : QString();
  return {id, ClickOf(id, name), NameOf(id) + " click " + name, [window, at] {
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            return QString();
          }};
}

// Chooses a menu entry, either straight (as the keyboard or an assistive tool
// does) or by clicking the menu's title in the menu bar and then the entry.
Plan RandomEvents::Menu(FormId id, FormWindow* window, bool throughMenuBar) {
  const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
  QMenu* menu = menus[Pick(static_cast<int>(menus.size()))];
  QAction* item = menu->actions()[Pick(static_cast<int>(menu->actions().size()))];
  Plan plan{id, ClickOf(id, item->objectName()), NameOf(id) + " menu " + item->objectName(), {}};
  if (!throughMenuBar) {
    plan.send = [item] {
      item->trigger();
      return QString();
    };
    return plan;
  }
  plan.what += " through the menu bar";
  plan.send = [window, menu, item] {
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QCoreApplication::processEvents();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return QString();
  };
  return plan;
}

// Keys go to the window's focus widget: into the box, or to a button, where a
// blank presses it and the keys after it would land elsewhere, so they are not sent.
Plan RandomEvents::Type(FormId id, FormWindow* window, QStringList keys) {
  QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
  Expected expected;
  if (auto* box = qobject_cast<TextBox*>(focus)) {
    expected = {Effect::SetText, id, Inserted(box, keys.join(QString()))};
  } else if (qobject_cast<QAbstractButton*>(focus)) {
    if (const qsizetype blank = keys.indexOf(" "); blank >= 0) {
      keys = keys.mid(0, blank + 1);
      expected = ClickOf(id, focus->objectName());
    }
  }
  const QString typed = keys.join(QString());
  const QString what = NameOf(id) + " types \"" + typed + "\" into " + focus->objectName();
  return {id, expected, what, [focus, keys] {
            for (const QString& key : keys)
              QTest::sendKeyEvent(QTest::Click, focus, KeyOf(key), key, Qt::NoModifier);
            return QString();
          }};
}

// Ctrl+V with a short text, or now and then 100 kB: digits and blanks after
// "0.", digits and blanks beyond the range of a Number, or blanks before a number.
Plan RandomEvents::Paste(FormId id, FormWindow* window) {
  QString text = RandomKeys().join(QString());
  if (Pick(40) == 0) {
    ++longPastes;
    const int kind = Pick(3);
    text = kind == 0 ? QStringLiteral("0.") : QString();
    while (text.size() < 100'000)
      text += kind == 2 ? QStringLiteral("        ") : QStringLiteral("%1 ").arg(Pick(100'000'000));
    if (kind == 2) text += QStringLiteral("%1").arg(Pick(1000));
  }
  QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
  Expected expected;
  if (auto* box = qobject_cast<TextBox*>(focus))
    expected = {Effect::SetText, id, Inserted(box, text)};
  const QString what = NameOf(id) + QStringLiteral(" pastes %1 characters into ").arg(text.size()) +
                       focus->objectName();
  return {id, expected, what, [focus, text] {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            return QString();
          }};
}

// Mostly number-like keys, sometimes words, blanks or characters beyond ASCII.
QStringList RandomEvents::RandomKeys() {
  const int style = Pick(10);
  QStringList keys;
  const int length = 1 + Pick(12);
  for (int i = 0; i < length; ++i) {
    const int pool = style < 5 ? (Pick(5) == 0 ? 1 : 0) : Pick(4);
    const QStringList& choices = Keys(pool);
    keys.append(choices[Pick(static_cast<int>(choices.size()))]);
  }
  return keys;
}

}  // namespace pondrel::test
