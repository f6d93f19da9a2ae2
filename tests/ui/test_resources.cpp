// The compiled-in bundles: every picture and text path the windows name opens and decodes, every interface
// catalogue loads, and the toolkit's own texts follow the language only where a toolkit catalogue exists.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "foundation/global_const.h"
#include "foundation/language_manager.h"

namespace {

TEST(Resources, EveryPicturePathOpensAndDecodes) {
  const char* const paths[] = {
      ":/images/blue-32.svg",          ":/images/red-32.svg",
      ":/images/blue-256.png",         ":/images/blue-256.svg",
      ":/images/black-sqr-logo.svg",   ":/images/double-right.svg",
      ":/images/double-left.svg",      ":/images/horizontal-line.svg",
      ":/images/close.svg",            ":/images/clone-figure.svg",
      ":/images/rotate.svg",           ":/images/settings.svg",
      ":/images/user.svg",             ":/images/tick-dark.svg",
      ":/images/tick-yellow.svg",      ":/images/tick-green.svg",
      ":/modes/images/modes/mode_remote-desktop.svg", ":/modes/images/modes/mode_file-transfer.svg",
      ":/images/sys-access-checked.svg", ":/images/sys-access-unchecked.svg",
      ":/images/add-plus.svg",         ":/images/edit.svg",
      ":/images/delete.svg",
  };
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    QImageReader reader{QString::fromLatin1(path)};
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_GT(image.width(), 0);
  }
}

TEST(Resources, TheAgreementIsPlainTextWithCrlfLineEnds) {
  QFile file(GlobalConst::EulaResPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_GT(text.size(), 8000);
  EXPECT_EQ(text.count("\n"), text.count("\r\n")) << "every line ends in CRLF";
  EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text) << "valid UTF-8";
}

TEST(Resources, EveryInterfaceCatalogueLoadsAndTranslates) {
  for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
    SCOPED_TRACE(language.code.toStdString());
    const QString path = TLanguageManager::qmResourcePath("host", language.code);
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(path));
    EXPECT_EQ(translator.language(), language.code);
    // A text every language has; English carries it unchanged.
    const QString ok = translator.translate("TTextMessageDialog", "Text message");
    EXPECT_FALSE(ok.isEmpty());
    if (language.code == TLanguageManager::English) EXPECT_EQ(ok, "Text message");
  }
}

// Sets up the translators as the program's start does, for one language, and removes them again.
struct TStartTranslators {
  explicit TStartTranslators(const QString& code) {
    appLoaded = app.load(TLanguageManager::qmResourcePath("host", code));
    toolkitLoaded = TLanguageManager::loadQtBaseTranslator(toolkit, code);
    if (toolkitLoaded) QCoreApplication::installTranslator(&toolkit);
    QCoreApplication::installTranslator(&app);
  }
  ~TStartTranslators() {
    QCoreApplication::removeTranslator(&app);
    QCoreApplication::removeTranslator(&toolkit);
  }
  QTranslator app, toolkit;
  bool appLoaded = false, toolkitLoaded = false;
};

TEST(Resources, ToolkitTextsFollowTheLanguage) {
  struct Case {
    const char* code;
    const char* cancel;  // the Cancel button of a standard button box
    const char* title;   // a text of our own
  };
  const Case cases[] = {
      {"en", "Cancel", "Text message"},        {"de", "Abbrechen", "Textnachricht"},
      {"sv", "Avbryt", "Textmeddelande"},      {"el", "Ακύρωση", "Μήνυμα κειμένου"},
      {"ms", "Batal", "Mesej teks"},           {"nb", "Avbryt", "Tekstmelding"},
      {"pt", "Cancelar", "Mensagem de texto"}, {"th", "ยกเลิก", "ข้อความ"},
      {"vi", "Hủy", "Tin nhắn văn bản"},       {"zh_TW", nullptr, "文字訊息"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TStartTranslators start{QString::fromLatin1(c.code)};
    EXPECT_TRUE(start.appLoaded);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text().remove('&');
    if (c.cancel) EXPECT_EQ(cancel, QString::fromUtf8(c.cancel));
    else EXPECT_NE(cancel, "Cancel");
    EXPECT_EQ(QCoreApplication::translate("TTextMessageDialog", "Text message"), QString::fromUtf8(c.title));
  }
}

// Every language but English has the toolkit's catalogue (Debian's, or ours where Debian has none), so the
// standard buttons of a button box and of a message box speak the window's language.
TEST(Resources, TheStandardButtonsSpeakEveryInterfaceLanguage) {
  const struct {
    QDialogButtonBox::StandardButton button;
    const char* source;  // the toolkit's text for it
  } kButtons[] = {{QDialogButtonBox::Ok, "OK"},     {QDialogButtonBox::Cancel, "Cancel"},
                  {QDialogButtonBox::Yes, "&Yes"},  {QDialogButtonBox::No, "&No"},
                  {QDialogButtonBox::Save, "Save"}, {QDialogButtonBox::Close, "Close"},
                  {QDialogButtonBox::Help, "Help"}};
  for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
    SCOPED_TRACE(language.code.toStdString());
    const bool english = language.code == TLanguageManager::English;
    TStartTranslators start{language.code};
    ASSERT_EQ(start.toolkitLoaded, !english);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No | QDialogButtonBox::Save | QDialogButtonBox::Close |
                         QDialogButtonBox::Help);
    QMessageBox question(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (const auto& b : kButtons) {
      SCOPED_TRACE(b.source);
      const QString shown = box.button(b.button)->text();
      if (english) {
        EXPECT_EQ(shown, QLatin1String(b.source));
        continue;
      }
      // Some words are the same in English ("OK", Spanish "No"): the catalogue's own word is what shows.
      const QString translated = start.toolkit.translate("QPlatformTheme", b.source);
      EXPECT_FALSE(translated.isEmpty());
      EXPECT_EQ(shown, translated);
      if (auto* asked = question.button(QMessageBox::StandardButton(int(b.button)))) EXPECT_EQ(asked->text(), shown);
    }
    if (!english) EXPECT_NE(box.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Cancel"));
  }
}

}  // namespace
