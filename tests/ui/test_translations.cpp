// The interface catalogues are complete: every text that the code and the forms mark for translation (as
// lupdate finds it now) is in each of the 24 catalogues with a finished translation, and none is left over.
// A failure here means: run scripts/update-translations.sh and translate the new entries in every language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "foundation/language_manager.h"

namespace {

struct TEntry {
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty
  bool numerus = false;
};
using TCatalogue = QMap<QPair<QString, QString>, TEntry>;  // (context, source) -> entry

bool readCatalogue(const QString& path, TCatalogue& out, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = "cannot open " + path;
    return false;
  }
  QXmlStreamReader xml(&file);
  QString context, source;
  TEntry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      entry = TEntry{};
      entry.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
    } else if (name == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      entry.type = xml.attributes().value("type").toString();
      entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      out.insert({context, source}, entry);
    }
  }
  if (xml.hasError()) {
    error = path + ": " + xml.errorString();
    return false;
  }
  return true;
}

// The folders whose code and forms show texts (the same list as scripts/update-translations.sh).
QStringList textFolders() {
  QStringList found;
  for (const char* folder : {"foundation", "transport", "host", "sessionagent", "screen", "filetransfer",
                             "internetid", "macos", "ui"}) {
    const QString path = QStringLiteral(KELVANE_SOURCE_DIR "/") + folder;
    if (QDir(path).exists()) found << path;
  }
  return found;
}

TEST(Translations, EveryCatalogueHoldsEveryTextTranslated) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString current = scratch.filePath("current.ts");
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(QStringLiteral(LUPDATE_EXE), QStringList{"-silent", "-no-obsolete", "-locations", "none",
                                                        "-extensions", "cpp,h,ui", "-I", KELVANE_SOURCE_DIR}
                                                 << textFolders() << QStringList{"-ts", current});
  ASSERT_TRUE(lupdate.waitForFinished(-1));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

  TCatalogue wanted;
  QString error;
  ASSERT_TRUE(readCatalogue(current, wanted, error)) << error.toStdString();
  ASSERT_FALSE(wanted.isEmpty());

  for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
    SCOPED_TRACE(language.code.toStdString());
    TCatalogue have;
    ASSERT_TRUE(readCatalogue(QStringLiteral(KELVANE_SOURCE_DIR "/resources/translations/host_zoq_%1.ts")
                                  .arg(language.code),
                              have, error))
        << error.toStdString();
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
      const auto found = have.constFind(it.key());
      if (found == have.cend()) {
        ADD_FAILURE() << "missing: " << it.key().first.toStdString() << " \"" << it.key().second.toStdString()
                      << "\"";
        continue;
      }
      EXPECT_TRUE(found->type.isEmpty()) << found->type.toStdString() << ": " << it.key().second.toStdString();
      EXPECT_FALSE(found->translation.trimmed().isEmpty()) << "empty: " << it.key().second.toStdString();
      // A lost placeholder would drop the sender, the time or the like from the window.
      for (int n = 1; n <= 9; ++n) {
        const QString mark = QStringLiteral("%%1").arg(n);
        EXPECT_EQ(found->translation.contains(mark), it.key().second.contains(mark))
            << mark.toStdString() << " in \"" << it.key().second.toStdString() << "\"";
      }
    }
    for (auto it = have.cbegin(); it != have.cend(); ++it) {
      EXPECT_TRUE(wanted.contains(it.key()))
          << "no longer in the code: " << it.key().first.toStdString() << " \"" << it.key().second.toStdString()
          << "\"";
    }
  }
}

// The toolkit's catalogues we carry (for the languages Debian's Qt has none for) are finished and all hold the
// same texts: a button one language lacks would show in English there.
TEST(Translations, OurToolkitCataloguesAreFinishedAndAlike) {
  const QDir folder(QStringLiteral(KELVANE_SOURCE_DIR "/resources/translations"));
  const QStringList files = folder.entryList({QStringLiteral("qtbase_*.ts")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  QString error;
  TCatalogue first;
  ASSERT_TRUE(readCatalogue(folder.filePath(files.first()), first, error)) << error.toStdString();
  ASSERT_FALSE(first.isEmpty());
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    TCatalogue have;
    ASSERT_TRUE(readCatalogue(folder.filePath(file), have, error)) << error.toStdString();
    EXPECT_EQ(have.keys(), first.keys());
    for (auto it = have.cbegin(); it != have.cend(); ++it) {
      SCOPED_TRACE(it.key().first.toStdString() + " " + it.key().second.toStdString());
      EXPECT_TRUE(it->type.isEmpty());
      EXPECT_FALSE(it->translation.isEmpty());
      // A mnemonic in the source keeps one in the translation, so the key still works.
      EXPECT_EQ(it.key().second.contains('&'), it->translation.contains('&'));
    }
  }
}

}  // namespace
