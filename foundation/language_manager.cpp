/*
 * Chooses the interface language and locates translation resources. A locale tag is broken into
 * language, script and region, and turned into an ordered list of candidate codes. The first
 * candidate found in the fixed table wins, with a prefix search as the last resort.
 * systemDefaultLanguage applies this to the system's preferred tags. resolveLanguage sits on top,
 * and readSavedLanguage supplies a stored code from an options file.
 */
#include "foundation/language_manager.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QtDebug>

#include "foundation/global_const.h"
#include "foundation/opt_base.h"
#include "foundation/xml_shape.h"

QList<TLanguageInfo> TLanguageManager::availableLanguages() {
  // Built once on first call; the C++ rules for function-local statics make that first
  // initialisation thread-safe, and later calls return an implicitly shared copy.
  static const QList<TLanguageInfo> kLanguages = {
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("ar"), QStringLiteral("العربية")},
      {QStringLiteral("cs"), QStringLiteral("Čeština")},
      {QStringLiteral("da"), QStringLiteral("Dansk")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("el"), QStringLiteral("Ελληνικά")},
      {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("he"), QStringLiteral("עברית")},
      {QStringLiteral("it"), QStringLiteral("Italiano")},
      {QStringLiteral("ja"), QStringLiteral("日本語")},
      {QStringLiteral("ko"), QStringLiteral("한국어")},
      {QStringLiteral("ms"), QStringLiteral("Bahasa Melayu")},
      {QStringLiteral("nl"), QStringLiteral("Nederlands")},
      {QStringLiteral("nb"), QStringLiteral("Norsk")},
      {QStringLiteral("pl"), QStringLiteral("Polski")},
      {QStringLiteral("pt_BR"), QStringLiteral("Português do Brasil")},
      {QStringLiteral("pt"), QStringLiteral("Português")},
      {QStringLiteral("sv"), QStringLiteral("Svenska")},
      {QStringLiteral("th"), QStringLiteral("ไทย")},
      {QStringLiteral("tr"), QStringLiteral("Türkçe")},
      {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
      {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
      {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
  };
  return kLanguages;
}

bool TLanguageManager::isAvailable(const QString& code) {
  // A linear scan over the 24 rows; the comparison is case-sensitive, so "PT_BR" does not match.
  const QList<TLanguageInfo> languages = availableLanguages();
  for (const TLanguageInfo& info : languages) {
    if (info.code == code) return true;
  }
  return false;
}

QString TLanguageManager::matchLanguage(const QString& tag) {
  if (tag.isEmpty()) return QString();
  static const QRegularExpression kSeparators(QStringLiteral("[-_]"));
  // Both separators split the tag, and SkipEmptyParts makes "de--AT" give [de, AT] rather than an
  // empty middle part.
  const QStringList parts = tag.split(kSeparators, Qt::SkipEmptyParts);
  if (parts.isEmpty()) return QString();

  const QString language = parts.first().toLower();
  QString region;
  QString script;
  // Among later parts, the last two- or three-letter one becomes the region and the last
  // four-letter one the script; longer parts are ignored. "es-419" gives region "419".
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QString& part = parts.at(i);
    if (part.size() == 2 || part.size() == 3)
      region = part.toUpper();
    else if (part.size() == 4)
      script = part.toLower();
  }

  QStringList candidates;
  // "zh-Hant-HK" has script hant and region HK, so it is traditional and maps to zh_TW. A bare
  // "zh" maps to zh_CN.
  if (language == QLatin1String("zh")) {
    const bool traditional = script == QLatin1String("hant") || region == QLatin1String("TW") ||
                             region == QLatin1String("HK") || region == QLatin1String("MO");
    candidates << (traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
  } else if (language == QLatin1String("no") || language == QLatin1String("nn")) {
    // Norwegian in any written form is served by the Bokmål translation.
    candidates << QStringLiteral("nb");
  }
  // The candidates are tried in order. "pt-BR" tries pt_BR and then pt, and stops at pt_BR.
  // "de-AT" tries de_AT, finds no row, and falls to de. "nn-NO" tries nb first.
  if (!region.isEmpty()) candidates << language + QLatin1Char('_') + region;
  candidates << language;

  for (const QString& candidate : candidates) {
    if (isAvailable(candidate)) return candidate;
  }
  // This serves a language whose table rows all carry a region; the first such row in table order
  // is returned.
  const QString prefix = language + QLatin1Char('_');
  const QList<TLanguageInfo> languages = availableLanguages();
  for (const TLanguageInfo& info : languages) {
    if (info.code.startsWith(prefix)) return info.code;
  }
  return QString();
}

QString TLanguageManager::systemDefaultLanguage() {
  const QLocale system = QLocale::system();
  // The user's ordered UI languages come first; the locale's own name, such as "de_DE", is tried
  // last.
  QStringList tags = system.uiLanguages();
  tags << system.name();
  for (const QString& tag : tags) {
    const QString match = matchLanguage(tag);
    if (!match.isEmpty()) return match;
  }
  return English;
}

QString TLanguageManager::resolveLanguage(const QString& code) {
  // An empty code is never a table code, so it always falls through to the system default.
  if (!code.isEmpty() && isAvailable(code)) return code;
  return systemDefaultLanguage();
}

QString TLanguageManager::readSavedLanguage(const QString& file, const QString& key, const QString& section) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return QString();
  QDomDocument document;
  // The options file, read as its own reader reads it (within the same caps).
  if (!readXmlTree(input.read(kMaxStoredOptionsBytes + 1), TXmlReadLimits::forBytes(kMaxStoredOptionsBytes), document))
    return QString();

  QDomElement element = document.documentElement();
  // With no section given, the key is looked up directly under the document element.
  if (!section.isEmpty()) element = element.firstChildElement(section);
  if (element.isNull()) return QString();
  const QDomElement value = element.firstChildElement(key);
  if (value.isNull()) return QString();
  const QString text = value.text();
  // A present but empty element is an empty (not null) text, unlike a missing one.
  return text.isNull() ? QStringLiteral("") : text;
}

QString TLanguageManager::qmResourcePath(const QString& prefix, const QString& code) {
  // A prefix of "host" with code "de" gives ":/i18n/host_zoq_de.qm", because VerAbbr is
  // lower-cased before substitution.
  return QStringLiteral(":/i18n/%1_%2_%3.qm").arg(prefix, GlobalConst::VerAbbr.toLower(), code);
}

bool TLanguageManager::loadQtBaseTranslator(QTranslator& translator, const QString& code) {
  if (code == English) return false;  // the toolkit's own texts are English
  const QString path = QStringLiteral(":/i18n/qtbase_%1.qm").arg(code);
  // The existence test comes first, so only a file that is present but fails to load produces a
  // warning.
  if (!QFile::exists(path)) return false;
  if (translator.load(path)) return true;
  qWarning().noquote() << "TLanguageManager: failed to load Qt base translation:" << path;
  return false;
}
