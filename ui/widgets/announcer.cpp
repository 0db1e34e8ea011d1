#include "widgets/announcer.h"

#include <QAccessibleWidget>

namespace pondrel {
namespace {

// Qt 6.4 has no call that asks a reader to speak a text, and Orca 43 speaks
// a text change only of the object that has the focus. A change of the
// focused button's name or description is no way either: Qt sends the
// object itself where AT-SPI readers expect the new string (Orca 43 fails on
// it and says nothing), and the button would keep the text after it is stale.
// A notification that shows is what desktops send for news that does not
// move the focus; Orca speaks it at once, other AT-SPI readers present it as
// they present any desktop notification, and hidden again it is skipped when
// the window is read.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Name) return static_cast<Announcer*>(widget())->Spoken();
    return QAccessibleWidget::text(which);
  }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  return nullptr;
}

}  // namespace

void InstallAnnouncerAccessibility() { QAccessible::installFactory(&MakeAccessible); }

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  hide();
}

// Showing is what a reader hears; the name is read when it hears it, after
// the notification is hidden again, so it stays until the next text.
void Announcer::Announce(const QString& text) {
  if (text.isEmpty())
    //: Told to a screen reader when the program empties the box.
    spoken_ = tr("blank");
  else if (text.trimmed().isEmpty())
    //: Told to a screen reader when the program leaves only blanks in the box.
    spoken_ = tr("space");
  else
    spoken_ = text;
  show();
  hide();
}

}  // namespace pondrel
