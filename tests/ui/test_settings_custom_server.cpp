// The settings window's sign-in to a custom server for the access list, against the fake custom server on
// loopback: the fingerprint of a certificate that is not pinned is shown and the accepted one becomes the pin; a
// refused certificate, a refused sign-in and a cancelled wait leave the options as they were. In-process only (the
// agent's window has no service page, so nothing is started), which lets it run under ThreadSanitizer.
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>

#include "foundation/certificate.h"
#include "tests/internetid/fake_custom_server.h"
#include "tests/ui/settings_test_support.h"

namespace {

using namespace settingstest;

// ---- custom-server access list ----

struct TPem {
  QByteArray certificate;
  QByteArray key;
};

TPem makeCertificate(const char* name) {
  std::string certificate;
  std::string key;
  EXPECT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, key, name, "Kelvane tests"));
  return {QByteArray::fromStdString(certificate), QByteArray::fromStdString(key)};
}

const QByteArray kUserContext =
    "<vyx_user_access_context><vyx_user_access_users>"
    "<vyx_user_access_user><id>S-1</id><name>dave</name></vyx_user_access_user>"
    "</vyx_user_access_users><vyx_user_access_groups></vyx_user_access_groups></vyx_user_access_context>";

class CustomServerAccess : public SettingsDialog {
 protected:
  static void SetUpTestSuite() {
    sServer = makeCertificate("custom-server");
    sOther = makeCertificate("another-server");
  }
  static TPem sServer;
  static TPem sOther;
};
TPem CustomServerAccess::sServer;
TPem CustomServerAccess::sOther;

TEST_F(CustomServerAccess, SignInShowsTheFingerprintAndPinsTheAcceptedCertificate) {
  enum class Cert { None, Same, Other };
  struct Case {
    const char* name;
    Cert pinned;
    QString password;
    int certificateAnswer;  // 0: no question expected; else the button
    bool cancelProgress;
    bool ok;
  };
  const Case kCases[] = {
      {"nothing pinned, accepted", Cert::None, "s3cret", QMessageBox::Yes, false, true},
      {"nothing pinned, refused", Cert::None, "s3cret", QMessageBox::No, false, false},
      {"another certificate pinned, accepted", Cert::Other, "s3cret", QMessageBox::Yes, false, true},
      {"pinned already", Cert::Same, "s3cret", 0, false, true},
      {"wrong password", Cert::Same, "wrong", 0, false, false},
      {"cancelled while waiting", Cert::Same, "s3cret", 0, true, false},
  };
  const QString fingerprint = QString::fromLatin1(
      TSyncServerConnect::certificateDigest(sServer.certificate).toHex(':').toUpper());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fakeserver::TFakeCustomServer server(sServer.certificate, sServer.key);
    fakeserver::TScript script;
    script.accounts.insert(QStringLiteral("admin"), QStringLiteral("s3cret"));
    script.userContext = kUserContext;
    // A server that never answers: only the cancel can end the wait.
    script.silent = c.cancelProgress;
    server.setScript(script);
    ASSERT_TRUE(server.start());
    const QByteArray pin = c.pinned == Cert::Same ? sServer.certificate
                           : c.pinned == Cert::Other ? sOther.certificate
                                                     : QByteArray();
    const QString file = optionsFile(true, fEnv);
    writeOptions(file, [&](THostOpt& o) {
      TSyncServerConnect* entry = serverEntry("srv", "Office", "127.0.0.1", server.port());
      entry->certificate = pin;
      o.security.custom_server_list = serverListOption({entry});
      o.security.selected_custom_server_id = QStringLiteral("srv");
      o.security.custom_server_access = QByteArray("<old/>");
    });
    TfmSettings dialog(true);
    dialog.show();
    child<QGroupBox>(&dialog, "gbAuthKindCustomServer")->setChecked(true);

    uitest::TModalDriver driver;
    driver.then([&](QWidget* d) {
      d->findChild<QLineEdit*>("leUser")->setText(QStringLiteral("admin"));
      d->findChild<QLineEdit*>("lePassword")->setText(c.password);
      qobject_cast<QDialog*>(d)->accept();
    });
    driver.then([&](QWidget* d) {
      auto* progress = qobject_cast<QProgressDialog*>(d);
      ASSERT_NE(progress, nullptr);
      EXPECT_EQ(progress->labelText(), QStringLiteral("Getting users from the server\u2026"));
      if (c.cancelProgress) progress->cancel();
    });
    QString question;
    if (c.certificateAnswer) driver.then(answer(QMessageBox::StandardButton(c.certificateAnswer), &question));
    QString warning;
    if (c.ok) {
      driver.then([](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); });  // the access editor
    } else {
      driver.then(answer(QMessageBox::Ok, &warning));
    }
    child<QPushButton>(&dialog, "pbChangeCustomServer")->click();
    EXPECT_TRUE(driver.done()) << driver.seen().join(", ").toStdString();
    if (c.certificateAnswer) {
      EXPECT_TRUE(question.contains(fingerprint)) << question.toStdString();
    }

    THostOptSecurity& security = dialog.options().security;
    TSyncServerConnectContextOfHost stored(false);
    stored.unSerialize(THashUtils::Base64ToData(security.custom_server_list));
    ASSERT_EQ(stored.servers.size(), 1);
    const QByteArray storedDigest = TSyncServerConnect::certificateDigest(stored.servers.first()->certificate);
    if (c.ok) {
      EXPECT_TRUE(warning.isEmpty());
      EXPECT_NE(security.custom_server_access, QByteArray("<old/>"));
      EXPECT_EQ(storedDigest, TSyncServerConnect::certificateDigest(sServer.certificate));
      // Only the administrator's sign-in went out, with the typed credentials.
      EXPECT_TRUE(server.receivedCode(50));
      EXPECT_TRUE(server.receivedCode(130));
    } else {
      EXPECT_EQ(warning, QStringLiteral("Unable to get the user list from the server. Check the server address and "
                                        "your credentials."));
      EXPECT_EQ(security.custom_server_access, QByteArray("<old/>"));
      EXPECT_EQ(storedDigest, TSyncServerConnect::certificateDigest(pin));
      // A refused certificate never sees the password.
      if (c.certificateAnswer == QMessageBox::No) {
        EXPECT_FALSE(server.receivedCode(50));
      }
    }
    // The typed credentials are not kept.
    EXPECT_FALSE(THashUtils::Base64ToData(security.custom_server_list).contains("s3cret"));
    EXPECT_TRUE(server.waitForAllClosed());
    dialog.reject();
  }
}

}  // namespace
