#include "desktop_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

#include "version.h"

namespace pondrel {

void SetDesktopIdentity() {
  // CMake passes the one application id that packaging/ names its files after.
  QGuiApplication::setDesktopFileName(QStringLiteral(PONDREL_APP_ID));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
  // Qt here has no SVG image plugin: the icon comes as PNGs rendered from
  // assets/pondrel.svg, one per size, each read for its own size.
  QIcon icon;
  const QDir folder(QStringLiteral(":/icons"));
  for (const QString& file : folder.entryList(QDir::Files)) icon.addFile(folder.filePath(file));
  QGuiApplication::setWindowIcon(icon);
}

}  // namespace pondrel
