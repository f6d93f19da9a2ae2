#pragma once
// The interface languages: the table of translated languages, the choice of one from the command line, the
// saved options or the system's preferences, and the paths of the compiled-in translation files.
#include <QList>
#include <QString>

class QTranslator;

struct TLanguageInfo {
  QString code;  // "en", "pt_BR", ...
  QString name;  // the language's name in that language
};

class TLanguageManager {
 public:
  // The fallback language and the first row of the table.
  static inline const QString English = QStringLiteral("en");

  // The 24 languages in their fixed order.
  static QList<TLanguageInfo> availableLanguages();
  // Exact, case-sensitive comparison with the table's codes.
  static bool isAvailable(const QString& code);
  // The table code that best fits a locale tag such as "de-AT" or "zh-Hant-HK"; empty when none does.
  static QString matchLanguage(const QString& tag);
  // The first match among the system's preferred interface languages, else English.
  static QString systemDefaultLanguage();
  // `code` when it is in the table, else the system default; never empty.
  static QString resolveLanguage(const QString& code);
  // The text of <section><key> under the document element of an XML file (no section: <key> directly);
  // a null string when the file, the section or the key is missing or the file is not well-formed.
  static QString readSavedLanguage(const QString& file, const QString& key, const QString& section);
  // ":/i18n/<prefix>_zoq_<code>.qm".
  static QString qmResourcePath(const QString& prefix, const QString& code);
  // Loads the toolkit's own translation ":/i18n/qtbase_<code>.qm"; false for English, false silently when it
  // is not compiled in, false with a warning when it is present but does not load.
  static bool loadQtBaseTranslator(QTranslator& translator, const QString& code);
};
