#include "comparator.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "known_exceptions.h"
#include "player.h"
#include "widget_editor.h"

namespace pondrel::test {
namespace {

// Both widgets get the line edit's own height and this width.
constexpr int Width = 300;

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
  }
  return {};
}

}  // namespace

Comparator::Comparator(bool geometry) : geometry_(geometry) {
  window_.resize(Width + 20, QLineEdit().sizeHint().height() + 20);
}

std::vector<EditorState> Comparator::Play(
    const std::function<std::unique_ptr<Editor>(QWidget*)>& make, const Script& script) {
  const std::unique_ptr<Editor> editor = make(&window_);
  // Deleted with the editor's end, so the next script starts on a fresh one.
  const std::unique_ptr<QWidget> widget(editor->Widget());
  widget->setFont(QApplication::font());
  widget->setGeometry(10, 10, Width, QLineEdit().sizeHint().height());
  widget->show();
  widget->setFocus(Qt::OtherFocusReason);
  ResetClipboards();
  Player player(*editor);
  std::vector<EditorState> states;
  states.reserve(script.size());
  for (const Step& step : script) {
    states.push_back(EditorState::Of(*editor, Skipped(player.Play(step)), geometry_));
  }
  return states;
}

Comparator::Outcome Comparator::Run(const Script& script) {
  const std::vector<EditorState> box = Play(&MakeBoxEditor, script);
  const std::vector<EditorState> line = Play(&MakeLineEditor, script);
  for (std::size_t i = 0; i < script.size(); ++i) {
    QStringList fields = EditorState::Differences(box[i], line[i], geometry_);
    if (fields.isEmpty()) continue;
    const qsizetype lengthBefore = i > 0 ? line[i - 1].text.size() : 0;
    Difference difference{i, fields, box[i], line[i], lengthBefore};
    if (const KnownException* exception = ExceptionFor(script, difference))
      return {std::nullopt, exception};
    return {std::move(difference), nullptr};
  }
  return {std::nullopt, nullptr};
}

}  // namespace pondrel::test
