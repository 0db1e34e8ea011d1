#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <utility>

#include "click_label.h"
#include "desktop_identity.h"
#include "fonts.h"
#include "form_window.h"
#include "layout.h"

namespace pondrel {
namespace {

// The windows' white background comes from one palette that Qt keeps for the
// window class, not from a palette of each window's own: the style caches
// button pictures under the identity of the palette they were drawn with, and
// Qt 6.4 never forgets those names, so a palette per window grew memory with
// every window opened. With no colour marked as set, every window shares it.
void UseWhiteWindowPalette() {
  QPalette white = QApplication::palette();
  white.setColor(QPalette::Window, ToQColor(White));
  white.setResolveMask(0);
  QApplication::setPalette(white, FormWindow::staticMetaObject.className());
}

// One icon for all windows: an icon of each window's own put another copy of
// the logo into Qt's pixmap cache every time, up to the cache's 10 MB.
QIcon& LogoIcon() {
  static QIcon logo;
  return logo;
}

}  // namespace

void InstallProcessState() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;
  UseWhiteWindowPalette();
  LogoIcon() = QIcon(QStringLiteral(":/logo.png"));
  InstallClickLabelAccessibility();
  InstallFontSubstitutions();
  SetDesktopIdentity();
}

const QIcon& Logo() { return LogoIcon(); }

}  // namespace pondrel
