#include "widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pondrel {
namespace {

const QString QtName = QStringLiteral("qtbase translator");
const QString OwnName = QStringLiteral("pondrel translator");

// The words in the sources are English, so English needs no catalogue, and
// a user who puts it before another language gets it.
bool IsEnglish(const QString& language) {
  return language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
         language.startsWith(QLatin1String("en_"));
}

// Qt's catalogue has an English one of its own, so Qt's search order holds.
bool LoadQt(QTranslator& translator, const QLocale& locale) {
  return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Ours has none for English, where Qt's search would go on to the next
// language: the first language that is English or has a catalogue wins.
bool LoadOwn(QTranslator& translator, const QLocale& locale) {
  for (QString language : locale.uiLanguages()) {
    if (IsEnglish(language)) return false;
    // "de-AT" finds pondrel_de_AT.qm, else pondrel_de.qm.
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (translator.load(QStringLiteral("pondrel_") + language, QStringLiteral(":/i18n")))
      return true;
  }
  return false;
}

QTranslator* Installed(const QString& name) {
  return qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
}

// Held by the application object, which takes a translator out of its list
// when it is deleted.
void Install(const QString& name, const QLocale& locale,
             bool (*load)(QTranslator&, const QLocale&)) {
  delete Installed(name);
  auto* translator = new QTranslator(qApp);
  translator->setObjectName(name);
  if (load(*translator, locale))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
  Install(QtName, locale, &LoadQt);
  Install(OwnName, locale, &LoadOwn);
}

QLocale WordsLocale() {
  if (const QTranslator* own = Installed(OwnName)) return QLocale(own->language());
  return QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace pondrel
