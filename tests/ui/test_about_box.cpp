// The about box (texts, picture, the version link with its libraries box, the agreement button) and the
// agreement viewer, driven through their modal runs as a user would.
#include <gtest/gtest.h>

#include <openssl/crypto.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "tests/ui/widget_test_kit.h"
#include "ui/about_form.h"
#include "ui/lic_agreement.h"

namespace {

// Parses the label's rich text through a QTextDocument so tests compare what a reader sees, with
// tags and entities such as link markup stripped; an empty label gives an empty string.
QString plainTextOf(const QLabel* label) {
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Builds the about box without showing it and finds each part by object name; each ASSERT stops
// the test before a missing child would be dereferenced.
TEST(AboutBox, ShowsItsTextsPictureAndVersionLink) {
  TAboutForm about;
  EXPECT_EQ(about.windowTitle(), "About Kelvane: Host");
  EXPECT_EQ(about.size(), QSize(716, 422));

  auto* image = about.findChild<QLabel*>("lbImage");
  ASSERT_TRUE(image);
  ASSERT_FALSE(image->pixmap().isNull()) << "the picture comes from the compiled-in resources";
  EXPECT_EQ(image->pixmap().size(), QSize(256, 256));

  auto* title = about.findChild<QLabel*>("lbTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(plainTextOf(title), "Kelvane - Host");

  auto* version = about.findChild<QLabel*>("lbVersion");
  ASSERT_TRUE(version);
  // The version string is checked both directly and through the label, so the label's text must be
  // exactly that string wrapped in the link markup checked next.
  EXPECT_EQ(TAboutForm::versionText(), "Version: 2.0.1.0 (70884)");
  EXPECT_EQ(plainTextOf(version), "Version: 2.0.1.0 (70884)");
  EXPECT_TRUE(version->text().startsWith("<a href=\"#\" style=\"color: black; text-decoration: none;\">"));
  EXPECT_TRUE(version->alignment() & Qt::AlignRight);

  auto* feedback = about.findChild<QLabel*>("lbFeedback");
  ASSERT_TRUE(feedback);
  EXPECT_TRUE(feedback->openExternalLinks());
  EXPECT_TRUE(plainTextOf(feedback).startsWith("Web site: "));
  EXPECT_TRUE(feedback->text().contains("href=\"https://"));

  auto* copyright = about.findChild<QLabel*>("lbCopyright");
  ASSERT_TRUE(copyright);
  EXPECT_TRUE(copyright->wordWrap());
  EXPECT_TRUE(plainTextOf(copyright).startsWith("All components of the Host module."));
  ASSERT_TRUE(about.findChild<QGroupBox*>("gbFeedback"));
  EXPECT_EQ(about.findChild<QGroupBox*>("gbCopyright")->title(), "Copyright");

  auto* agreement = about.findChild<QPushButton*>("pbLicAgreement");
  ASSERT_TRUE(agreement);
  EXPECT_EQ(agreement->text(), "License agreement...");
  EXPECT_GE(agreement->minimumWidth(), 130);
}

TEST(AboutBox, TheVersionLinkListsTheTlsLibraries) {
  TAboutForm about;
  QString boxTitle, boxText;
  QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
  // The two steps handle the about box and then the libraries box in the order the run brings them
  // up, which is what each step's cast expects.
  uitest::TModalDriver driver;
  driver
      .then([](QWidget* dialog) {
        // What a click on the version link emits; the answer returns once the libraries box is closed.
        QMetaObject::invokeMethod(dialog->findChild<QLabel*>("lbVersion"), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("#")));
        qobject_cast<QDialog*>(dialog)->accept();
      })
      .then([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->parentWidget(), &about);
        boxTitle = box->windowTitle();
        boxText = box->text();
        boxIcon = box->icon();
        EXPECT_EQ(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
      });
  // The about box's modal loop is where the driver's steps act; it returns once the first step has
  // accepted the window.
  about.exec();
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(boxTitle, "Libraries");
  EXPECT_EQ(boxIcon, QMessageBox::Information);
  const QStringList lines = boxText.split('\n');
  // The text ends with a newline, so splitting gives three lines and an empty fourth entry.
  ASSERT_EQ(lines.size(), 4) << boxText.toStdString();
  EXPECT_TRUE(lines[0].startsWith("Qt OpenSSL build version: "));
  EXPECT_TRUE(lines[1].startsWith("Qt OpenSSL version: "));
  // Only this line can be compared exactly, against the OpenSSL the test itself links; the Qt
  // lines depend on how Qt was built, so only their prefixes are checked.
  EXPECT_EQ(lines[2], "External OpenSSL version: " + QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)));
  EXPECT_EQ(lines[3], "");
}

TEST(AboutBox, TheAgreementButtonOpensTheCompiledInAgreement) {
  QFile resource(":/other/other/eula_zoq.txt");
  ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
  const QByteArray raw = resource.readAll();
  // Without CRLF in the resource, the replace in the final comparison would change nothing and the
  // test would not show the line-end conversion.
  ASSERT_TRUE(raw.contains("\r\n")) << "the agreement keeps CRLF line ends";

  TAboutForm about;
  QString shownTitle, shownText;
  bool readOnly = false;
  uitest::TModalDriver driver;
  driver
      .then([](QWidget* dialog) {
        ASSERT_TRUE(uitest::clickButton(dialog, "pbLicAgreement"));
        // Rejecting ends the about box's run only after the agreement viewer, opened by the click,
        // has been closed by the next step.
        qobject_cast<QDialog*>(dialog)->reject();
      })
      .then([&](QWidget* dialog) {
        ASSERT_TRUE(qobject_cast<TLicAgreement*>(dialog));
        shownTitle = dialog->windowTitle();
        auto* text = dialog->findChild<QPlainTextEdit*>("plainTextEdit");
        ASSERT_TRUE(text);
        readOnly = text->isReadOnly();
        shownText = text->toPlainText();
        uitest::closeWindow(dialog);
      });
  about.exec();
  EXPECT_TRUE(driver.done());
  // The list of window classes the driver handled proves the agreement viewer was opened from the
  // about box, with no other window in between.
  EXPECT_EQ(driver.seen(), QStringList({"TAboutForm", "TLicAgreement"}));
  EXPECT_EQ(shownTitle, "License agreement");
  EXPECT_TRUE(readOnly);
  // Read in text mode: the line ends arrive as "\n".
  EXPECT_EQ(shownText, QString::fromUtf8(raw).replace("\r\n", "\n"));
}

TEST(AboutBox, TheWebSiteLinkGoesToTheUrlOpener) {
  // The recording opener collects the URL the label hands on, so no browser starts; it must exist
  // before the click.
  uitest::TRecordingUrlOpener opener;
  TAboutForm about;
  uitest::renderWindow(&about);
  auto* feedback = about.findChild<QLabel*>("lbFeedback");
  ASSERT_TRUE(feedback);
  // Just past the plain prefix lies the link.
  const QFontMetrics metrics(feedback->font());
  // For example, with contentsRect().left() 0, margin 0, "Web site: " 60 px wide and "www" 24 px,
  // the point lands at x 72, on the link's first letters, at the label's vertical centre.
  const QPoint at(feedback->contentsRect().left() + feedback->margin() + metrics.horizontalAdvance("Web site: ") +
                      metrics.horizontalAdvance("www") / 2,
                  feedback->contentsRect().center().y());
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The release carries no held buttons, as a real one does; the press and its release together
    // make up the click the label acts on.
    QMouseEvent event(type, at, feedback->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(feedback, &event);
  }
  // Exactly one recorded URL shows the click reached the link once.
  ASSERT_EQ(opener.opened().size(), 1);
  EXPECT_EQ(opener.opened().first().scheme(), "https");
}

}  // namespace
