#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>

namespace pondrel {

void InstallFontSubstitutions() {
  // Liberation Serif has the metrics of Times New Roman. Dancing Script is a
  // lively face with bouncing letters, the nearest free one to a curly display face.
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Curlz MT"), QStringLiteral("Dancing Script"));
}

namespace {

// The face itself when installed, else its first installed stand-in. Asked
// for a face it does not have, Qt has fontconfig sort every installed face
// before it tries the stand-ins, and again to find fallbacks for the stand-in.
QString FindInstalledFamily(const QString& family) {
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(family, Qt::CaseInsensitive)) return family;
  for (const QString& standIn : QFont::substitutes(family))
    if (installed.contains(standIn, Qt::CaseInsensitive)) return standIn;
  return family;
}

// Looked up once per face and application: the list of installed faces is
// long, and every control of every window asks. The application object holds
// the answers, so that they go with it rather than outlive it as a static would.
class InstalledFamilies : public QObject {
  Q_OBJECT

 public:
  explicit InstalledFamilies(QObject* application) : QObject(application) {}

  QHash<QString, QString> found;
};

const QString& InstalledFamily(const QString& family) {
  auto* families = qApp->findChild<InstalledFamilies*>(QString(), Qt::FindDirectChildrenOnly);
  if (!families) families = new InstalledFamilies(qApp);
  QHash<QString, QString>& found = families->found;
  auto place = found.constFind(family);
  if (place == found.cend()) place = found.insert(family, FindInstalledFamily(family));
  return *place;
}

}  // namespace

QFont ToQFont(const FontFace& face) {
  const auto size = static_cast<qsizetype>(face.family.size());
  QFont font(InstalledFamily(QString::fromUtf8(face.family.data(), size)));
  font.setPointSizeF(face.points);
  font.setWeight(QFont::Normal);
  return font;
}

// Merging would have fontconfig match and sort every installed face as a
// fallback for the face, once per process, for characters the captions never use.
QFont CaptionFont(const FontFace& face) {
  QFont font = ToQFont(face);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace pondrel

#include "fonts.moc"
