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

// The program's translator, with the language that its words are in.
class OwnTranslator : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;

  QLocale words{QLocale::English, QLocale::UnitedStates};
};

QTranslator* Installed(const QString& name) {
  return qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
}

// Ours has none for English, where Qt's search would go on to the next
// language: the first language that is English or has a catalogue wins, and
// the words' locale is that language as the user writes it ("de-AT").
bool LoadOwn(OwnTranslator& translator, const QLocale& locale) {
  for (QString language : locale.uiLanguages()) {
    if (IsEnglish(language)) {
      translator.words = QLocale(language);
      return false;
    }
    // "de-Latn-AT" finds pondrel_de_Latn_AT.qm, else pondrel_de_Latn.qm, else pondrel_de.qm.
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (translator.load(QStringLiteral("pondrel_") + language, QStringLiteral(":/i18n"))) {
      translator.words = QLocale(language);
      return true;
    }
  }
  return false;
}

// Held by the application object, which takes a translator out of its list
// when it is deleted. One that found no catalogue stays uninstalled, to say
// which English the words are in.
template <typename Translator>
void Install(const QString& name, const QLocale& locale,
             bool (*load)(Translator&, const QLocale&)) {
  delete Installed(name);
  auto* translator = new Translator(qApp);
  translator->setObjectName(name);
  if (load(*translator, locale)) QCoreApplication::installTranslator(translator);
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
  Install<QTranslator>(QtName, locale, &LoadQt);
  Install<OwnTranslator>(OwnName, locale, &LoadOwn);
}

QLocale WordsLocale() {
  if (const auto* own = qobject_cast<const OwnTranslator*>(Installed(OwnName))) return own->words;
  return QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace pondrel

#include "translations.moc"
