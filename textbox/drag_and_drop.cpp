#include "drag_and_drop.h"

#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QWidget>
#include <utility>

#include "line_control.h"
#include "preedit.h"
#include "text_view.h"

namespace pondrel {

namespace {

// An X server carries one request of at most 16 MiB (4,194,303 four-byte
// units, the most Xorg and Xvfb take with big requests), and Qt's xcb drag
// writes a drop's data to the program that asks for it in one request: past
// that, the server ends this program's connection and the program with it.
// The margin covers the request's own fields.
constexpr qsizetype CarriedBytes = (qsizetype{4194303} * 4) - 64;

// The largest form the drag offers its text in is UTF-8; Latin-1 is never longer.
qsizetype Utf8Size(QStringView text) {
  qsizetype bytes = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    bytes += unit < 0x80 ? 1 : unit < 0x800 || c.isSurrogate() ? 2 : 3;
  }
  return bytes;
}

bool OtherProgramsCanTake(QStringView text) {
  if (QGuiApplication::platformName() != u"xcb") return true;
  return text.size() * 3 <= CarriedBytes || Utf8Size(text) <= CarriedBytes;
}

// The text of a drag too long to offer to other programs: it names no format,
// so no other program takes it or asks for it, and within this program, where
// a drop reads the drag's own data, it is still text.
class UnofferedText : public QMimeData {
 public:
  explicit UnofferedText(QString text) : text_(std::move(text)) {}
  QStringList formats() const override { return {}; }
  bool hasFormat(const QString&) const override { return false; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType) const override {
    if (mimeType.startsWith(u"text/plain")) return text_;
    return {};
  }

 private:
  QString text_;
};

}  // namespace

// A move takes the text from here unless the box itself took it in (its drop
// moved it). The drag's own event loop may change the text under it (a
// client of the accessibility bus, the program itself), or close the box:
// then the dragged range means nothing any more, and the drop target keeps a
// copy. A drag too long for other programs that ends nowhere says why.
void DragAndDrop::Start() {
  auto* drag = new QDrag(&box_);
  bool copied = false;
  bool offered = true;
  line_.Fallible([&] {
    QString text = line_.SelectedText();
    offered = OtherProgramsCanTake(text);
    if (offered) {
      auto* mime = new QMimeData;
      drag->setMimeData(mime);
      mime->setText(text);
    } else {
      drag->setMimeData(new UnofferedText(std::move(text)));
    }
    copied = true;
  });
  if (!copied) return drag->deleteLater();
  drag_ = drag;
  const qsizetype from = line_.SelectionFrom();
  const qsizetype length = line_.SelectionTo() - from;
  const QPointer<QWidget> box = &box_;
  bool changed = false;
  const QMetaObject::Connection watch =
      QObject::connect(&line_, &LineControl::textReplaced, &line_, [&changed] { changed = true; });
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (!box) return;
  QObject::disconnect(watch);
  if (action == Qt::IgnoreAction && !offered) emit line_.refused({Refusal::Cause::DragTooLong});
  if (action == Qt::MoveAction && !changed && drag_ && drag_->target() != &box_)
    line_.Edit(from, length, {});
}

// Text from this program is read from its drag, whatever it offers to others.
bool DragAndDrop::CarriesText(const QDropEvent& event) {
  const QMimeData* mime = event.mimeData();
  return mime->hasText() || (event.source() && !mime->text().isEmpty());
}

void DragAndDrop::Enter(QDragEnterEvent& event) {
  if (CarriesText(event)) event.acceptProposedAction();
}

void DragAndDrop::Move(QDragMoveEvent& event) {
  if (!CarriesText(event)) return event.ignore();
  event.acceptProposedAction();
  ShowDropCursor(view_.IndexAt(event.position().toPoint()));
}

void DragAndDrop::ShowDropCursor(qsizetype position) {
  if (position == dropCursor_) return;
  dropCursor_ = position;
  box_.update();
}

// The dropped text goes in whole at once. As in a line edit, what the box
// dragged itself stays selected where it lands; text from elsewhere does not.
void DragAndDrop::Drop(QDropEvent& event) {
  ShowDropCursor(-1);
  const QMimeData* mime = event.mimeData();
  if (!CarriesText(event)) return event.ignore();
  // As over a line edit, a drag ends a composition (the input method may
  // commit it) before the drop's place is found in the text as it is then.
  if (!preedit_.Text().isEmpty()) {
    QGuiApplication::inputMethod()->commit();
    line_.Select(line_.Cursor(), line_.Cursor());  // no deselect of a line edit's, no change told
  }
  const qsizetype at = view_.IndexAt(event.position().toPoint());
  // The box's own drag, told by its source or, where a platform gives none, by its data.
  const bool own = event.source() == &box_ || (drag_ && mime == drag_->mimeData());
  bool taken = false;
  line_.Fallible([&] {
    if (own && event.dropAction() == Qt::MoveAction)
      line_.MoveSelectionTo(at);
    else if (own)
      line_.InsertSelected(at, mime->text());
    else
      line_.InsertDropped(at, mime->text());
    taken = true;
  });
  if (taken) event.acceptProposedAction();
}

}  // namespace pondrel
