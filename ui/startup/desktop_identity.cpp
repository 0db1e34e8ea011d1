#include "startup/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

#include "startup/version.h"

namespace pondrel {
namespace {

// The sizes a title bar, panel or task switcher asks of a window. Qt decodes
// every picture as soon as it is added and sends them all to the X server
// with each window, so the large ones stay with the desktop icons installed
// from packaging/, which menus and launchers read.
constexpr int WindowIconSides[] = {16, 32, 48, 64};

QIcon SmallWindowIcon() {
  QIcon icon;
  for (const int side : WindowIconSides)
    icon.addFile(QStringLiteral(":/icons/pondrel_%1.png").arg(side), QSize(side, side));
  return icon;
}

}  // namespace

void SetDesktopIdentity() {
  // CMake passes the one application id that packaging/ names its files after.
  QGuiApplication::setDesktopFileName(QStringLiteral(PONDREL_APP_ID));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
  // Qt here has no SVG image plugin: the icon comes as PNGs rendered from
  // assets/pondrel.svg, one per size. The application keeps its own copy,
  // which every window shares and which goes with the application.
  QGuiApplication::setWindowIcon(SmallWindowIcon());
}

}  // namespace pondrel
