#pragma once

#include <QLineEdit>
#include <QVariant>
#include <limits>
#include <memory>

#include "editor.h"
#include "step.h"
#include "text_box.h"

namespace pondrel::test {

// An Editor over a widget that offers QLineEdit's names, as the box does.
template <typename W>
class WidgetEditor : public Editor {
 public:
  explicit WidgetEditor(W* widget) : widget_(widget) {}

  QWidget* Widget() const override { return widget_; }
  QString Text() const override { return widget_->text(); }
  int CursorPosition() const override { return widget_->cursorPosition(); }
  int SelectionStart() const override { return widget_->selectionStart(); }
  int SelectionLength() const override { return widget_->selectionLength(); }
  bool IsUndoAvailable() const override { return widget_->isUndoAvailable(); }
  bool IsRedoAvailable() const override { return widget_->isRedoAvailable(); }
  int PositionAt(QPoint point) const override { return widget_->cursorPositionAt(point); }
  // QLineEdit keeps cursorRect() protected; an input method asks for the same rectangle.
  // A line edit places its cursor when it paints, so both are painted first.
  QRect CursorRect() const override {
    widget_->grab();
    return widget_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  }
  QVariant InputMethodQuery(Qt::InputMethodQuery query) const override {
    return widget_->inputMethodQuery(query);
  }
  void Observe(QObject* context, std::function<void(const QString&)> told) override {
    QObject::connect(widget_, &W::textChanged, context, [told](const QString& text) {
      told(QStringLiteral("textChanged \"%1\"").arg(Escaped(text)));
    });
    QObject::connect(widget_, &W::textEdited, context, [told](const QString& text) {
      told(QStringLiteral("textEdited \"%1\"").arg(Escaped(text)));
    });
    QObject::connect(widget_, &W::cursorPositionChanged, context, [told](int from, int to) {
      told(QStringLiteral("cursorPositionChanged %1 %2").arg(from).arg(to));
    });
    QObject::connect(widget_, &W::selectionChanged, context,
                     [told] { told(QStringLiteral("selectionChanged")); });
  }

  void SetText(const QString& text) override { widget_->setText(text); }
  void SetCursorPosition(int position) override { widget_->setCursorPosition(position); }
  void SetSelection(int start, int length) override { widget_->setSelection(start, length); }
  void Clear() override { widget_->clear(); }
  void Insert(const QString& text) override { widget_->insert(text); }
  void Deselect() override { widget_->deselect(); }

 private:
  W* widget_;
};

// The box under test, a child of `parent`.
inline std::unique_ptr<Editor> MakeBoxEditor(QWidget* parent) {
  return std::make_unique<WidgetEditor<TextBox>>(new TextBox(parent));
}

// The line edit the box is held to: no length limit, and its selection
// dragged out as the box's always is.
inline std::unique_ptr<Editor> MakeLineEditor(QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setMaxLength(std::numeric_limits<int>::max());
  line->setDragEnabled(true);
  return std::make_unique<WidgetEditor<QLineEdit>>(line);
}

}  // namespace pondrel::test
