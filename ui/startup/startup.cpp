#include "startup/startup.h"

#include <QApplication>
#include <QIcon>

#include "startup/default_font.h"
#include "startup/desktop_identity.h"
#include "startup/late_reader.h"
#include "text_box_accessible.h"
#include "widgets/announcer.h"
#include "widgets/click_label.h"
#include "widgets/fonts.h"
#include "widgets/translations.h"
#include "windows/form_window.h"

namespace pondrel {
namespace {

// What the process shares, held by the application object so that it goes
// with it rather than outlive it as a static would. One logo for all windows:
// an icon of each window's own put another copy of the logo into Qt's pixmap
// cache every time, up to the cache's 10 MB.
class ProcessState : public QObject {
  Q_OBJECT

 public:
  explicit ProcessState(QObject* application) : QObject(application) {}

  QIcon logo;
};

// Made on the first call, in this order; every later call finds it.
ProcessState& State() {
  if (auto* state = qApp->findChild<ProcessState*>(QString(), Qt::FindDirectChildrenOnly))
    return *state;
  auto* state = new ProcessState(qApp);
  InstallTranslations();
  FormWindow::UseWhitePalette();
  state->logo = QIcon(QStringLiteral(":/logo.png"));
  InstallAnnouncerAccessibility();
  InstallClickLabelAccessibility();
  InstallTextBoxAccessibility();
  InstallLateReaderWelcome();
  InstallFontSubstitutions();
  UseProportionalDefaultFont();
  SetDesktopIdentity();
  return *state;
}

}  // namespace

void InstallProcessState() { State(); }

const QIcon& Logo() { return State().logo; }

}  // namespace pondrel

#include "startup.moc"
