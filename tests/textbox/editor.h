#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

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

  virtual void SetText(const QString& text) = 0;
  virtual void SetCursorPosition(int position) = 0;
  virtual void SetSelection(int start, int length) = 0;
};

}  // namespace pondrel::test
