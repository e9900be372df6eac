/*
 * Picks and applies the language Orvane speaks. Setting and desktop names are cut to two-letter
 * codes and matched against the translations compiled in. One long-lived pair of translators, for
 * Orvane and for Qt, is swapped each time a language is spoken, and the default locale and the
 * writing direction are reset with it.
 */
#include "Languages.h"

#include "IniFile.h"
#include "LessonStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString Section = QStringLiteral("General"), Key = QStringLiteral("Language");
const QString English = QStringLiteral("en");

// "de" for "de-AT", "de_DE" or "DE"; empty for a text that names no language.
QString languageCode(const QString& name) {
  const QLocale locale(name);
  // A text QLocale cannot read gives the C locale, so an empty or unknown name yields no code.
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return QString();
  return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
}

struct Spoken {
  QString code = English;
  QTranslator orvane, qt;
};
Spoken& spoken() {
  // Built on first use and kept for the program's life, since an installed translator must outlive
  // its installation.
  static Spoken instance;
  return instance;
}

// Debian has some of Qt's translations for one country only (Portuguese as pt_BR).
bool loadQtTranslation(QTranslator& translator, const QString& code) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The plain file comes first, as qtbase_pt; failing that, the first country file found, such as
  // qtbase_pt_BR.qm.
  if (translator.load(QStringLiteral("qtbase_") + code, folder)) return true;
  const QStringList others =
      QDir(folder).entryList({QStringLiteral("qtbase_%1_*.qm").arg(code)}, QDir::Files);
  return !others.isEmpty() && translator.load(others.first(), folder);
}
}  // namespace

QStringList OrvaneLanguages() {
  QStringList codes{English};
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("orvane_*.qm")}))
    codes << file.mid(7).chopped(3);
  return codes;
}

QString LanguageOwnName(const QString& code) {
  const QLocale locale(code);
  const QString name = locale.nativeLanguageName();
  // Only the first letter is raised, by the language's own rules: "français" becomes "Français"; a
  // locale without a name gives the code back.
  return name.isEmpty() ? code : locale.toUpper(name.left(1)) + name.mid(1);
}

QString LanguageSetting() {
  return ReadIniValue(SettingsFilePath(), Section, Key).value_or(QString()).trimmed();
}

bool SetLanguageSetting(const QString& code) { return WriteIniValue(SettingsFilePath(), Section, Key, code); }

QString ChosenLanguage() {
  const QStringList spoken = OrvaneLanguages();
  const QString set = languageCode(LanguageSetting());
  // An empty or unreadable setting gives an empty code, which is never in the list, so the desktop
  // decides.
  if (spoken.contains(set)) return set;
  for (const QString& desktop : QLocale::system().uiLanguages()) {
    const QString code = languageCode(desktop);
    if (spoken.contains(code)) return code;
  }
  return English;
}

void SpeakLanguage(const QString& code) {
  Spoken& now = spoken();
  QCoreApplication::removeTranslator(&now.orvane);
  QCoreApplication::removeTranslator(&now.qt);
  // Everything is reset to English first, so a missing translation file leaves Orvane wholly
  // English, not half switched.
  now.code = English;
  QLocale::setDefault(QLocale::system());
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  if (code == English || !now.orvane.load(QStringLiteral(":/i18n/orvane_") + code)) return;
  now.code = code;
  QCoreApplication::installTranslator(&now.orvane);
  if (loadQtTranslation(now.qt, code)) QCoreApplication::installTranslator(&now.qt);
  const QLocale language(code);
  // The desktop's own locale keeps its country's ways where it is of the same language.
  if (QLocale::system().language() != language.language()) QLocale::setDefault(language);
  QGuiApplication::setLayoutDirection(language.textDirection());
}

QString SpokenLanguage() { return spoken().code; }
