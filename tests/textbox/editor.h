#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class QWidget;

namespace pondrel::test {

// What the differential test reads of and does to a one-line editor, the
// same for the box and for the QLineEdit it is held to: QLineEdit's names.
class Editor {
 public:
  virtual ~Editor() = default;

  virtual QWidget* Widget() const = 0;
  virtual QString Text() const = 0;
  virtual int CursorPosition() const = 0;
  virtual int SelectionStart() const = 0;
  virtual int SelectionLength() const = 0;
  virtual bool IsUndoAvailable() const = 0;
  virtual bool IsRedoAvailable() const = 0;
  virtual int PositionAt(QPoint point) const = 0;
  virtual QRect CursorRect() const = 0;
  // What the editor answers an input method, as it was last painted.
  virtual QVariant InputMethodQuery(Qt::InputMethodQuery query) const = 0;
  // Calls `told` with each of the editor's own signals as it comes, described
  // with its arguments ("cursorPositionChanged 2 3"), while `context` lives.
  virtual void Observe(QObject* context, std::function<void(const QString&)> told) = 0;

  virtual void SetText(const QString& text) = 0;
  virtual void SetCursorPosition(int position) = 0;
  virtual void SetSelection(int start, int length) = 0;
  virtual void Clear() = 0;
  virtual void Insert(const QString& text) = 0;
  virtual void Deselect() = 0;
};

}  // namespace pondrel::test
