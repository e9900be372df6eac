// The language Orvane speaks to the teacher: the desktop's, unless the settings file names
// another ([General] Language=de; "en" is English). Orvane's own texts come from the translations
// compiled in (:/i18n/orvane_<code>.qm), Qt's own dialogs from Debian's Qt translations.
#pragma once

#include <QString>
#include <QStringList>

// The languages Orvane can speak, as two-letter codes: "en" first, then those translated.
QStringList OrvaneLanguages();
// A language's name in that language ("Deutsch" for "de").
QString LanguageOwnName(const QString& code);

// The language the settings file names, as it names it; empty when it names none.
QString LanguageSetting();
// Names `code` in the settings file; an empty code takes the desktop's language again. False when
// the settings file could not be written.
bool SetLanguageSetting(const QString& code);

// The language to speak: the setting's when Orvane speaks it, else the first of the desktop's
// languages that Orvane speaks, else English.
QString ChosenLanguage();
// Speaks `code` from now on: Orvane's translation and Qt's own, the direction of writing (right to
// left for Arabic) and the language's way with dates and numbers. "en" takes them all away again.
void SpeakLanguage(const QString& code);
// The language spoken since the last SpeakLanguage ("en" before any).
QString SpokenLanguage();
