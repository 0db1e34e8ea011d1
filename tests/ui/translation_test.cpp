// The words the program adds to its windows, in the user's language: Qt's
// (the box's menu and its shortcuts, the message's button) from Qt's
// catalogue, the program's own from its catalogue, English for a language it
// has none for; the windows' own texts as they are in every language. CTest
// runs it again under German, French, Japanese and English-then-German
// desktops, which the program must follow from its start.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui_test_support.h"
#include "widgets/announcer.h"
#include "widgets/translations.h"

namespace pondrel {

using namespace test;
using enum FormId;

namespace {

// What a user of a language reads and hears. The box's length limit is
// lowered to 12345 for the refusal, so that its count shows the grouping.
struct Words {
  const char* language;  // a row's tag, and a desktop's in PONDREL_TEST_DESKTOP
  const char* locale;    // the locale the row installs the translations for
  const char* undo;      // the box's menu, Qt's words
  const char* cut;
  const char* tooltip;  // "mi to km", the program's
  const char* value;    // the box's accessible name
  const char* logo;     // the logo's name and what it does, with About's title
  const char* opens;
  const char* refusal;
  const char* blank;  // told after a write of an empty text, and of blanks alone
  const char* space;
};

// clang-format off
const Words Languages[] = {
  {"German", "de_DE", "&Rückgängig\tStrg+Z", "&Ausschneiden\tStrg+X", "Multipliziert mit 1.609",
   "Wert", "Pondrel-Logo", "Öffnet %1",
   "Das Feld fasst höchstens 12.345 Zeichen, daher bleibt der Text, wie er war.",
   "leer", "Leerzeichen"},
  // Austria groups thousands with a no-break space; the German catalogue serves it.
  {"Austrian German", "de_AT", "&Rückgängig\tStrg+Z", "&Ausschneiden\tStrg+X",
   "Multipliziert mit 1.609", "Wert", "Pondrel-Logo", "Öffnet %1",
   "Das Feld fasst höchstens 12\u00a0345 Zeichen, daher bleibt der Text, wie er war.",
   "leer", "Leerzeichen"},
  {"French", "fr_FR", "&Annuler\tCtrl+Z", "Co&uper\tCtrl+X", "Multiplie par 1.609",
   "Valeur", "Logo de Pondrel", "Ouvre %1",
   "La zone contient au plus 12\u202f345\u00a0caractères, le texte reste donc tel qu’il était.",
   "vide", "espace"},
  // Qt has a Japanese catalogue and the program none: Qt's words in Japanese, ours in English.
  {"Japanese", "ja_JP", "元に戻す(&U)\tCtrl+Z", "切り取り(&T)\tCtrl+X", "Multiplies by 1.609",
   "Value", "Pondrel logo", "Opens %1",
   "The box holds at most 12,345 characters, so the text stays as it was.", "blank", "space"},
  // Neither Qt nor the program has Swahili.
  {"Swahili", "sw_KE", "&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "Multiplies by 1.609",
   "Value", "Pondrel logo", "Opens %1",
   "The box holds at most 12,345 characters, so the text stays as it was.", "blank", "space"},
  {"English", "C", "&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "Multiplies by 1.609",
   "Value", "Pondrel logo", "Opens %1",
   "The box holds at most 12,345 characters, so the text stays as it was.", "blank", "space"},
  // A desktop's list that puts English before German: English first wins for both catalogues.
  {"English, then German", "en_GB", "&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "Multiplies by 1.609",
   "Value", "Pondrel logo", "Opens %1",
   "The box holds at most 12,345 characters, so the text stays as it was.", "blank", "space"},
};
// clang-format on

const Words* Find(const QString& language) {
  for (const Words& words : Languages)
    if (language == QLatin1String(words.language)) return &words;
  return nullptr;
}

QString Caption(QMenu& menu, const char* name) {
  for (QAction* action : menu.actions())
    if (action->objectName() == QLatin1String(name)) return action->text();
  return {};
}

}  // namespace

class TranslationTest : public ShellTest {
  Q_OBJECT

 private slots:
  void shouldFollowTheDesktopFromTheStart();
  void shouldWordWhatTheProgramAdds_data();
  void shouldWordWhatTheProgramAdds();
  void shouldKeepTheWindowsOwnTexts_data();
  void shouldKeepTheWindowsOwnTexts();

 private:
  void CheckWords(const Words& words);
};

// Every word the window adds, in one window opened after the translations.
void TranslationTest::CheckWords(const Words& words) {
  FormWindow* window = OpenForm(Form5);
  TextBox* box = Box(window);
  QVERIFY(box);

  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QCOMPARE(Caption(*menu, "edit-undo"), QString::fromUtf8(words.undo));
  QCOMPARE(Caption(*menu, "edit-cut"), QString::fromUtf8(words.cut));

  auto* button = Child<QPushButton>(window, "Command9");
  QVERIFY(button);
  QCOMPARE(button->toolTip(), QString::fromUtf8(words.tooltip));
  QCOMPARE(button->accessibleDescription(), button->toolTip());
  QCOMPARE(box->accessibleName(), QString::fromUtf8(words.value));
  QWidget* logo = Child(window, "Image1");
  QVERIFY(logo);
  QCOMPARE(logo->accessibleName(), QString::fromUtf8(words.logo));
  QCOMPARE(logo->accessibleDescription(),
           QString::fromUtf8(words.opens).arg(ToQString(LayoutOf(Form3).caption)));

  // The program's write of an empty text, through the length window's Clear.
  QTest::keyClicks(box, "12");
  QVERIFY(Click(window, "Label2"));
  QCOMPARE(box->text(), QString());
  auto* announcer = Child<Announcer>(window, "Announcer");
  QVERIFY(announcer);
  QCOMPARE(announcer->Spoken(), QString::fromUtf8(words.blank));
  announcer->Announce(QStringLiteral("  "));
  QCOMPARE(announcer->Spoken(), QString::fromUtf8(words.space));

  box->setLengthLimit(12345);
  box->setText(QString(12346, u'1'));
  const QList<QMessageBox*> messages = window->findChildren<QMessageBox*>();
  QCOMPARE(messages.size(), 1);
  QCOMPARE(messages.front()->text(), QString::fromUtf8(words.refusal));
  // Qt's own button, which Qt's catalogue words ("OK" in all three languages).
  const QList<QAbstractButton*> buttons = messages.front()->buttons();
  QCOMPARE(buttons.size(), 1);
  QCOMPARE(messages.front()->standardButton(buttons.front()), QMessageBox::Ok);
  QCOMPARE(buttons.front()->text(), QCoreApplication::translate("QPlatformTheme", "OK"));
  messages.front()->accept();
}

// The translations the program installed at start, from the desktop's
// languages in the test's environment (CTest sets them, and names the row).
void TranslationTest::shouldFollowTheDesktopFromTheStart() {
  const QString desktop = qEnvironmentVariable("PONDREL_TEST_DESKTOP");
  if (desktop.isEmpty()) QSKIP("run by CTest under each desktop language");
  const Words* words = Find(desktop);
  QVERIFY2(words, qPrintable(desktop));
  CheckWords(*words);
}

void TranslationTest::shouldWordWhatTheProgramAdds_data() {
  QTest::addColumn<QString>("language");
  for (const Words& words : Languages)
    QTest::newRow(words.language) << QString::fromLatin1(words.language);
}

// Installed for the row's locale, as the start installs them for the desktop's.
void TranslationTest::shouldWordWhatTheProgramAdds() {
  QFETCH(QString, language);
  const Words* words = Find(language);
  QVERIFY(words);
  InstallTranslations(QLocale(QString::fromLatin1(words->locale)));
  CheckWords(*words);
  InstallTranslations(QLocale::c());
}

void TranslationTest::shouldKeepTheWindowsOwnTexts_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("German") << QStringLiteral("de_DE");
  QTest::newRow("French") << QStringLiteral("fr_FR");
  QTest::newRow("Japanese") << QStringLiteral("ja_JP");
}

// Captions, buttons, menus, Help and About: every control's text and every
// menu entry's as the tables write them, whatever the language.
void TranslationTest::shouldKeepTheWindowsOwnTexts() {
  QFETCH(QString, locale);
  InstallTranslations(QLocale(locale));
  for (const FormId form : AllForms) {
    FormWindow* window = OpenForm(form);
    QVERIFY(window);
    const WindowLayout& layout = LayoutOf(form);
    QCOMPARE(window->windowTitle(), ToQString(layout.caption));
    for (const ControlRow& row : layout.controls) {
      QWidget* control = Child(window, ToQString(row.name));
      QVERIFY2(control, row.name.data());
      QString shown;
      if (auto* button = qobject_cast<QAbstractButton*>(control)) shown = button->text();
      if (auto* label = qobject_cast<QLabel*>(control); label && !label->pixmap().isNull())
        continue;
      if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
      if (qobject_cast<TextBox*>(control)) continue;
      QCOMPARE(shown, ToQString(row.caption));
    }
    for (const MenuLayout& menu : layout.menus) {
      const auto* shownMenu = Child<QMenu>(window, ToQString(menu.name));
      QVERIFY2(shownMenu, menu.name.data());
      QCOMPARE(shownMenu->title(), ToQString(menu.caption));
      for (const MenuItemRow& item : menu.items) {
        const QAction* action = Action(window, ToQString(item.name));
        QVERIFY2(action, item.name.data());
        QCOMPARE(action->text(), ToQString(item.caption));
      }
    }
  }
  InstallTranslations(QLocale::c());
}

}  // namespace pondrel

QTEST_MAIN(pondrel::TranslationTest)
#include "translation_test.moc"
