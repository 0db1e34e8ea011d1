#pragma once

#include <QLocale>

namespace pondrel {

// Installs two translators for the languages of `locale`, in the user's order
// (QLocale::uiLanguages): Qt's own catalogue (qtbase, from Qt's translations
// folder), which words the box's menu, its shortcuts and the message boxes'
// buttons, and the program's own, built into the program. Each takes the
// first of those languages it has a catalogue for; a language that neither
// has leaves English, never an error, and so does English itself wherever it
// comes first. Replaces what an earlier call installed; call it before the
// first window opens, as the windows take their words when they are built.
void InstallTranslations(const QLocale& locale = QLocale());

// The locale of the language that the program's own words are in, so that a
// count in one of its sentences is written as that language writes it
// ("2.147.483.647" in German): its catalogue's language, or English.
QLocale WordsLocale();

}  // namespace pondrel
