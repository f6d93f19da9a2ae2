// The interface languages: the table, matching locale tags, the system's preferred language (one child
// process per locale, since the system locale is read once per process), the saved language in an options
// file, and the loading of the toolkit's translations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdlib>
#include <cstdio>

#include "foundation/language_manager.h"

namespace {

// Pins the codes and their order, and requires a non-empty display name for each. The pt_BR, zh_TW
// and ar names are compared with their UTF-8 spellings.
TEST(LanguageManager, TableHoldsTheTwentyFourLanguagesInOrder) {
  const QStringList kCodes = {"en", "ar", "cs", "da", "de", "el", "es", "fr", "he", "it", "ja", "ko",
                              "ms", "nl", "nb", "pl", "pt_BR", "pt", "sv", "th", "tr", "vi", "zh_CN", "zh_TW"};
  const QList<TLanguageInfo> languages = TLanguageManager::availableLanguages();
  QStringList codes;
  for (const TLanguageInfo& info : languages) {
    codes << info.code;
    EXPECT_FALSE(info.name.isEmpty()) << info.code.toStdString();
  }
  EXPECT_EQ(codes, kCodes);
  // English is also exposed as a constant equal to the first table code.
  EXPECT_EQ(TLanguageManager::English, "en");
  EXPECT_EQ(languages.first().name, "English");
  EXPECT_EQ(languages.at(codes.indexOf("pt_BR")).name, QString::fromUtf8("Português do Brasil"));
  EXPECT_EQ(languages.at(codes.indexOf("zh_TW")).name, QString::fromUtf8("繁體中文"));
  EXPECT_EQ(languages.at(codes.indexOf("ar")).name, QString::fromUtf8("العربية"));
}

TEST(LanguageManager, AvailabilityComparesCodesExactly) {
  struct Case {
    const char* code;
    bool available;
  };
  // Codes must match byte for byte: other case, '-' for '_', a bare language, a trailing space and
  // the empty string all fail. 'no' is absent even though matchLanguage maps it to nb.
  const Case kCases[] = {{"en", true},  {"pt_BR", true}, {"zh_TW", true},  {"nb", true},
                         {"EN", false}, {"pt-BR", false}, {"zh", false},   {"pt_br", false},
                         {"", false},   {"en ", false},   {"no", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(TLanguageManager::isAvailable(c.code), c.available);
  }
}

TEST(LanguageManager, MatchesLocaleTagsToTableCodes) {
  struct Case {
    const char* tag;
    const char* expected;
  };
  // Matching ignores case and accepts '-' or '_'. A region falls back to the base language. pt-BR
  // selects pt_BR, other Portuguese regions select pt. Traditional Chinese comes from the Hant
  // script or the HK, MO and TW regions, and TW wins over a Hans script; other Chinese selects
  // zh_CN. nn, no and nb select nb. de_DE.UTF-8 and --de__CH still give de. Tags with no table
  // language give the empty string.
  const Case kCases[] = {
      {"de-AT", "de"},        {"pt-BR", "pt_BR"},    {"pt_BR", "pt_BR"},   {"pt-PT", "pt"},
      {"pt-AO", "pt"},        {"zh-Hant-HK", "zh_TW"}, {"zh_TW", "zh_TW"}, {"zh-HK", "zh_TW"},
      {"zh-MO", "zh_TW"},     {"ZH-hant", "zh_TW"},  {"zh-Hans-TW", "zh_TW"}, {"zh-SG", "zh_CN"},
      {"zh", "zh_CN"},        {"zh-Hans", "zh_CN"},  {"nn-NO", "nb"},      {"no", "nb"},
      {"nb-NO", "nb"},        {"es-419", "es"},      {"sr-Latn-RS", ""},   {"EN-us", "en"},
      {"fr_CA", "fr"},        {"de_DE.UTF-8", "de"}, {"--de__CH", "de"},   {"", ""},
      {"-_-", ""},            {"C", ""},             {"x", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(TLanguageManager::matchLanguage(c.tag), QString(c.expected));
  }
}

TEST(LanguageManager, ResolveKeepsAnAvailableCode) {
  // An available code comes back unchanged.
  EXPECT_EQ(TLanguageManager::resolveLanguage("de"), "de");
  EXPECT_EQ(TLanguageManager::resolveLanguage("zh_TW"), "zh_TW");
  // Anything else ends in some table code.
  for (const char* code : {"", "xx", "EN", "pt-BR"})
    EXPECT_TRUE(TLanguageManager::isAvailable(TLanguageManager::resolveLanguage(code))) << code;
}

// Run only as a child of SystemLanguageFollowsTheLocaleOfTheProcess: reports what this process resolves.
TEST(LanguageManager, DISABLED_ReportSystemLanguage) {
  // Prints one marker line so the parent can find it among gtest's own output; ui lists the raw
  // locale preferences to help diagnose a mismatch.
  std::printf("@@system=%s resolved=%s ui=%s\n", qPrintable(TLanguageManager::systemDefaultLanguage()),
              qPrintable(TLanguageManager::resolveLanguage("xx")),
              qPrintable(QLocale::system().uiLanguages().join(',')));
  // Flushes so the line reaches the pipe before the child exits.
  std::fflush(stdout);
}

TEST(LanguageManager, SystemLanguageFollowsTheLocaleOfTheProcess) {
  struct Case {
    const char* name;
    const char* lcAll;
    const char* language;  // the LANGUAGE preference list, or nullptr
    const char* expected;
  };
  // A locale with no table language falls back to en. The first usable LANGUAGE entry wins over
  // LC_ALL, and regional locales map as matchLanguage does.
  const Case kCases[] = {
      {"French Canada", "fr_CA.UTF-8", nullptr, "fr"},
      {"Serbian Cyrillic only", "sr_RS.UTF-8@cyrillic", nullptr, "en"},
      {"Serbian then Austrian German", "sr_RS.UTF-8", "sr_RS:de_AT", "de"},
      {"Brazil", "pt_BR.UTF-8", nullptr, "pt_BR"},
      {"Portugal", "pt_PT.UTF-8", nullptr, "pt"},
      {"Hong Kong", "zh_HK.UTF-8", nullptr, "zh_TW"},
      {"Singapore", "zh_SG.UTF-8", nullptr, "zh_CN"},
      {"Nynorsk", "nn_NO.UTF-8", nullptr, "nb"},
      {"first preference wins", "en_US.UTF-8", "ja_JP:fr_FR", "ja"},
      {"C locale", "C", nullptr, "en"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four locale variables are cleared first, so the parent's own settings cannot leak into a
    // case.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    env.insert("LC_ALL", c.lcAll);
    // LANG gets the same value as LC_ALL, so either source yields the same locale.
    env.insert("LANG", c.lcAll);
    if (c.language) env.insert("LANGUAGE", c.language);
    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this same test binary, running only the disabled reporter test.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=LanguageManager.DISABLED_ReportSystemLanguage"});
    // -1 waits without a time limit, so a hanging child blocks this test.
    ASSERT_TRUE(child.waitForFinished(-1));
    ASSERT_EQ(child.exitCode(), 0);
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // The marker is searched for, not assumed at the start, since gtest prints its own lines
    // first.
    const qsizetype at = output.indexOf("@@system=");
    ASSERT_GE(at, 0) << output.toStdString();
    // Keeps only the marker line, then requires the system default and the resolution of the
    // unknown code xx both to equal the expected code.
    const QString report = output.mid(at).section('\n', 0, 0);
    EXPECT_TRUE(report.startsWith(QString("@@system=%1 resolved=%1 ").arg(c.expected))) << report.toStdString();
  }
}

// Fixture that writes options files into a per-test temporary directory. write returns the full
// path, and the QFile closes when write returns, so the content is on disk before the caller reads
// it.
class SavedLanguage : public ::testing::Test {
 protected:
  QString write(const char* name, const QByteArray& content) {
    const QString path = fDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  QTemporaryDir fDir;
};

TEST_F(SavedLanguage, ReadsTheKeyOfTheSectionOrNull) {
  struct Case {
    const char* name;
    QByteArray content;
    const char* section;
    const char* expected;  // nullptr for a null string
  };
  // Null and empty are distinct outcomes. Null means nothing was found or the file was rejected;
  // empty means the element exists with no text. Only the first matching section and its direct
  // children count, and an empty section name reads the root's children. Ill-formed XML or a DTD
  // entity gives null. Predefined entities and character references are decoded.
  const Case kCases[] = {
      {"saved", R"(<?xml version="1.0"?><host_settings version="70884"><host_general><port>5650</port>)"
                R"(<language>de</language></host_general></host_settings>)", "host_general", "de"},
      {"no language element", "<host_settings><host_general><port>1</port></host_general></host_settings>",
       "host_general", nullptr},
      {"no section", "<host_settings><host_security><language>de</language></host_security></host_settings>",
       "host_general", nullptr},
      {"only the first section counts",
       "<host_settings><host_general/><host_general><language>de</language></host_general></host_settings>",
       "host_general", nullptr},
      {"nested deeper is not a child",
       "<host_settings><host_general><x><language>de</language></x></host_general></host_settings>",
       "host_general", nullptr},
      {"empty element", "<host_settings><host_general><language/></host_general></host_settings>",
       "host_general", ""},
      {"no section asked", "<host_settings><language>fr</language></host_settings>", "", "fr"},
      {"not well-formed", "<host_settings><host_general><language>de</language></host_general>",
       "host_general", nullptr},
      {"empty file", "", "host_general", nullptr},
      // An entity would be expanded at every reference; no options file of ours has one.
      {"an entity", "<!DOCTYPE host_settings [<!ENTITY e 'de'>]><host_settings><host_general><language>&e;</language>"
                    "</host_general></host_settings>", "host_general", nullptr},
      {"predefined entities and character references",
       "<host_settings><host_general><language>&#x64;e&amp;</language></host_general></host_settings>",
       "host_general", "de&"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString result =
        TLanguageManager::readSavedLanguage(write("host_settings.xml", c.content), "language", c.section);
    if (c.expected) {
      EXPECT_FALSE(result.isNull());
      EXPECT_EQ(result, QString(c.expected));
    } else {
      EXPECT_TRUE(result.isNull()) << result.toStdString();
    }
  }
}

TEST_F(SavedLanguage, MissingOrUnreadableFileGivesNull) {
  EXPECT_TRUE(TLanguageManager::readSavedLanguage(fDir.filePath("absent.xml"), "language", "host_general").isNull());
  // Passing the directory itself covers a path that exists but is not a readable file.
  EXPECT_TRUE(TLanguageManager::readSavedLanguage(fDir.path(), "language", "host_general").isNull());
}

TEST(LanguageManager, ResourcePathOfTheProgramsTranslation) {
  // The path follows :/i18n/<program>_zoq_<code>.qm with the table code used unchanged, pt_BR
  // included.
  EXPECT_EQ(TLanguageManager::qmResourcePath("host", "de"), ":/i18n/host_zoq_de.qm");
  EXPECT_EQ(TLanguageManager::qmResourcePath("host", "pt_BR"), ":/i18n/host_zoq_pt_BR.qm");
}

// Messages captured while the fixture's handler is installed; SetUp clears the list.
QStringList gMessages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { gMessages << text; }

// Toolkit translations are compiled in later; here a resource bundle made at run time stands in for them.
class QtBaseTranslator : public ::testing::Test {
 protected:
  void SetUp() override {
    gMessages.clear();
    // The previous handler is saved so TearDown can restore it; otherwise later tests' messages
    // would keep going to this list.
    fPrevious = qInstallMessageHandler(recordMessage);
  }
  void TearDown() override { qInstallMessageHandler(fPrevious); }

  // Registers ":/i18n/qtbase_<code>.qm" for each given file content.
  void registerTranslations(const QList<QPair<QString, QByteArray>>& files) {
    ASSERT_TRUE(fDir.isValid());
    // Each file is written as <code>.qm and aliased in the .qrc, so the compiled bundle exposes it
    // under the qtbase name.
    QByteArray qrc = "<RCC><qresource prefix=\"/i18n\">";
    for (const auto& [code, content] : files) {
      QFile file(fDir.filePath(code + ".qm"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(content);
      qrc += "<file alias=\"qtbase_" + code.toUtf8() + ".qm\">" + code.toUtf8() + ".qm</file>";
    }
    qrc += "</qresource></RCC>";
    QFile qrcFile(fDir.filePath("translations.qrc"));
    ASSERT_TRUE(qrcFile.open(QIODevice::WriteOnly));
    qrcFile.write(qrc);
    qrcFile.close();
    // rcc is taken from the toolkit's library executables; --binary produces a standalone bundle
    // that registerResource can load at run time.
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    const QString bundle = fDir.filePath("translations.rcc");
    QProcess tool;
    tool.start(rcc, {"--binary", "-o", bundle, qrcFile.fileName()});
    ASSERT_TRUE(tool.waitForFinished(-1)) << rcc.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // No unregister call follows in this fixture, so the bundle stays registered after the test.
    ASSERT_TRUE(QResource::registerResource(bundle));
  }

  QTemporaryDir fDir;
  QtMessageHandler fPrevious = nullptr;
};

// The smallest catalogue the toolkit accepts: the file magic alone.
const QByteArray kEmptyCatalogue = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");

TEST_F(QtBaseTranslator, EnglishAndMissingCataloguesGiveFalseSilently) {
  QTranslator translator;
  // No bundle is registered in this test, so de and th find no catalogue; all three must fail
  // without logging anything.
  EXPECT_FALSE(TLanguageManager::loadQtBaseTranslator(translator, "en"));
  EXPECT_FALSE(TLanguageManager::loadQtBaseTranslator(translator, "de"));
  EXPECT_FALSE(TLanguageManager::loadQtBaseTranslator(translator, "th"));
  EXPECT_TRUE(gMessages.isEmpty()) << gMessages.join('|').toStdString();
}

TEST_F(QtBaseTranslator, LoadsACompiledInCatalogueAndWarnsAboutABrokenOne) {
  // fr gets bytes that are not a catalogue, to reach the failing-load path.
  registerTranslations({{"en", kEmptyCatalogue}, {"de", kEmptyCatalogue}, {"fr", "not a catalogue"}});
  QTranslator translator;
  EXPECT_FALSE(TLanguageManager::loadQtBaseTranslator(translator, "en"));  // English is never loaded
  EXPECT_TRUE(gMessages.isEmpty());

  EXPECT_TRUE(TLanguageManager::loadQtBaseTranslator(translator, "de"));
  // filePath shows the catalogue was loaded from the registered resource path.
  EXPECT_EQ(translator.filePath(), ":/i18n/qtbase_de.qm");
  EXPECT_TRUE(gMessages.isEmpty());

  QTranslator broken;
  EXPECT_FALSE(TLanguageManager::loadQtBaseTranslator(broken, "fr"));
  // Only a catalogue that exists but fails to load is reported, with exactly this one message.
  EXPECT_EQ(gMessages, QStringList{"TLanguageManager: failed to load Qt base translation: :/i18n/qtbase_fr.qm"});
}

}  // namespace
