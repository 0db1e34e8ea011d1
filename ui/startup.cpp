#include "startup.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPalette>
#include <utility>

#include "announcer.h"
#include "click_label.h"
#include "default_font.h"
#include "desktop_identity.h"
#include "fonts.h"
#include "form_window.h"
#include "layout.h"
#include "text_box_accessible.h"

namespace pondrel {
namespace {

// A palette for every widget of the class, with no colour marked as set so
// that the widgets share it; `window` sets its Window colour.
void SetClassPalette(const char* className, const QColor& window) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  palette.setResolveMask(0);
  QApplication::setPalette(palette, className);
}

// One icon for all windows: an icon of each window's own put another copy of
// the logo into Qt's pixmap cache every time, up to the cache's 10 MB.
QIcon& LogoIcon() {
  static QIcon logo;
  return logo;
}

}  // namespace

// The windows' white background comes from one palette that Qt keeps for the
// window class, not from a palette of each window's own: the style caches
// button pictures under the identity of the palette they were drawn with, and
// Qt 6.4 never forgets those names, so a palette per window grew memory with
// every window opened. The menu bar keeps the theme's colours, not the white
// of the window below it.
void UseWhiteWindowPalette() {
  const char* windowClass = FormWindow::staticMetaObject.className();
  static qint64 installed = 0;
  if (QApplication::palette(windowClass).cacheKey() == installed) return;
  SetClassPalette(QMenuBar::staticMetaObject.className(),
                  QApplication::palette().color(QPalette::Window));
  SetClassPalette(windowClass, ToQColor(White));
  installed = QApplication::palette(windowClass).cacheKey();
}

void InstallProcessState() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;
  UseWhiteWindowPalette();
  LogoIcon() = QIcon(QStringLiteral(":/logo.png"));
  InstallAnnouncerAccessibility();
  InstallClickLabelAccessibility();
  InstallTextBoxAccessibility();
  InstallFontSubstitutions();
  UseProportionalDefaultFont();
  SetDesktopIdentity();
}

const QIcon& Logo() { return LogoIcon(); }

}  // namespace pondrel
