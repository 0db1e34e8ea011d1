#include "comparator.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <algorithm>

#include "known_exceptions.h"
#include "listener.h"
#include "player.h"
#include "widget_editor.h"

namespace pondrel::test {
namespace {

// What the clipboards hold when a script starts, so that a paste or a
// middle click before any copy has something to insert.
const QString StartClipboard = QStringLiteral("7");
const QString StartPrimary = QStringLiteral("8");

void ResetClipboards() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(StartClipboard);
  if (clipboard->supportsSelection()) clipboard->setText(StartPrimary, QClipboard::Selection);
}

QString Skipped(Player::Played played) {
  switch (played) {
    case Player::Played::Done:
      return {};
    case Player::Played::NotInView:
      return QStringLiteral("the point is not in view");
    case Player::Played::ToInputMethod:
      return QStringLiteral("the input method takes keys while composing");
    case Player::Played::Unfocused:
      return QStringLiteral("the focus is elsewhere");
    case Player::Played::Inactive:
      return QStringLiteral("the window is not active");
    case Player::Played::NotActivated:
      return QStringLiteral("the window did not become active");
  }
  return {};
}

// Whether a composition the line edit was shown is still shown when step
// `step` comes: only a played commit ends it.
bool Composing(const Script& script, const std::vector<EditorState>& line, std::size_t step) {
  bool composing = false;
  for (std::size_t i = 0; i < step; ++i) {
    if (!line[i].skipped.isEmpty()) continue;
    if (script[i].kind == Step::Kind::Preedit) composing = !script[i].text.isEmpty();
    if (script[i].kind == Step::Kind::Commit) composing = false;
  }
  return composing;
}

// Where that composition stands in the line edit's text: a line edit puts
// it at its cursor when the input method gives it, and leaves it there.
qsizetype CompositionAt(const Script& script, const std::vector<EditorState>& line,
                        std::size_t step) {
  qsizetype at = -1;
  for (std::size_t i = 0; i < step; ++i) {
    if (!line[i].skipped.isEmpty()) continue;
    if (script[i].kind == Step::Kind::Preedit) at = script[i].text.isEmpty() ? -1 : line[i].cursor;
    if (script[i].kind == Step::Kind::Commit) at = -1;
  }
  return at;
}

}  // namespace

Comparator::Comparator(bool geometry)
    : geometry_(geometry), other_(new QPushButton(QStringLiteral("Other"), &window_)) {
  const int height = QLineEdit().sizeHint().height();
  window_.resize(Width + 20, 2 * height + 30);
  other_->setGeometry(10, height + 20, Width, height);
  elsewhere_.resize(100, 50);
}

std::vector<EditorState> Comparator::Play(
    const std::function<std::unique_ptr<Editor>(QWidget*)>& make, const Script& script) {
  const std::unique_ptr<Editor> editor = make(&window_);
  // Deleted with the editor's end, so the next script starts on a fresh one.
  const std::unique_ptr<QWidget> widget(editor->Widget());
  widget->setFont(QApplication::font());
  widget->setGeometry(10, 10, Width, QLineEdit().sizeHint().height());
  // A script may end with another window active.
  Player::Activate(&window_);
  Listener listener(*editor);
  widget->show();
  widget->setFocus(Qt::OtherFocusReason);
  ResetClipboards();
  QCoreApplication::processEvents();
  // What the editor tells of its making and its focus is not a step's.
  listener.Take();
  Player player(*editor, {other_, &elsewhere_});
  std::vector<EditorState> states;
  states.reserve(script.size());
  for (const Step& step : script) {
    const QString skipped = Skipped(player.Play(step));
    states.push_back(EditorState::Of(*editor, skipped, geometry_, listener.Take()));
  }
  return states;
}

Comparator::Outcome Comparator::Run(const Script& script) {
  const std::vector<EditorState> box = Play(&MakeBoxEditor, script);
  const std::vector<EditorState> line = Play(&MakeLineEditor, script);
  Outcome outcome;
  QStringList& awaited = outcome.awaited;
  for (std::size_t i = 0; i < script.size(); ++i) {
    QStringList fields = EditorState::Differences(box[i], line[i], geometry_);
    fields.removeIf([&](const QString& field) {
      if (!AwaitedFixFor(field, box[i], line[i])) return false;
      if (const QString name = field.section(u':', 0, 0); !awaited.contains(name)) awaited << name;
      return true;
    });
    if (fields.isEmpty()) continue;
    const qsizetype lengthBefore = i > 0 ? line[i - 1].text.size() : 0;
    const bool selectedBefore = i > 0 && line[i - 1].selectionLength > 0;
    // Before the first step the line edit is empty, with the cursor at 0.
    const EditorState before = i > 0 ? line[i - 1] : EditorState{};
    Difference difference{i,
                          fields,
                          box[i],
                          line[i],
                          lengthBefore,
                          selectedBefore,
                          before,
                          Composing(script, line, i),
                          CompositionAt(script, line, i)};
    const KnownException* exception = ExceptionFor(script, difference);
    if (exception && exception->goesOn) {
      if (!std::ranges::count(outcome.passed, exception)) outcome.passed.push_back(exception);
      continue;
    }
    if (exception) {
      outcome.excused = exception;
      outcome.excusedDifference = std::move(difference);
    } else {
      outcome.fault = std::move(difference);
    }
    return outcome;
  }
  return outcome;
}

}  // namespace pondrel::test
