// The proxy form: which fields the two check boxes enable, the checks on OK (a missing or malformed host warns
// and keeps the form open, a host with blanks around it is trimmed), values kept while the proxy is off, Cancel,
// and the accepted record stored in a real options file with its password only in sealed form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/opt_base.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"
#include "tests/ui/widget_test_kit.h"
#include "ui/proxy_settings_form.h"

namespace {

// Looks up a descendant by type and object name; when none matches, it records a non-fatal failure
// naming the child and returns null, so the test keeps running.
template <class T>
T* child(QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_TRUE(found) << name;
  return found;
}

// Presses OK; a warning it opens is answered and its text returned.
QString pressOk(TProxySettingsForm& form) {
  QString warning;
  uitest::TModalDriver driver;
  // The handler is registered before OK is clicked, so it is already in place when a warning
  // opens. It checks the warning's title and icon and keeps its text, then presses OK on whichever
  // dialog it gets.
  driver.then([&](QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      EXPECT_EQ(box->windowTitle(), "Proxy Settings");
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      warning = box->text();
    }
    uitest::clickButton(dialog, "OK");
  });
  child<QDialogButtonBox>(&form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  // Lets events queued by the click run before the caller reads the form's visibility, result or
  // focus.
  QApplication::processEvents();
  return warning;
}

// The password is sealed with the program's key whenever the record is copied or stored.
class ProxyForm : public ::testing::Test {
 protected:
  // Points the default options file at the test sysroot, so the load and save in
  // StoredPasswordIsSealed use that file rather than the user's.
  void SetUp() override {
    TOptBase::fDefaultFileName = testsupport::sysroot() + "/options/host_settings.xml";
    // The encryption is keyed with the program's own constant, copied byte for byte into an
    // unsigned char vector, so sealing here matches what the program itself does.
    const QByteArray key = GlobalConst::SimpleCryptKey;
    TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
  }
};

// Fills every field with a value other than its default. Type 2 shows as "SOCKS4A" in the combo
// box. The password keeps blanks around it to show that it is not trimmed, unlike the host.
void fillSample(TProxySettings& settings) {
  settings.use_proxy = true;
  settings.proxy_type = 2;
  settings.host = QStringLiteral("proxy.example.org");
  settings.port = 3128;
  settings.need_auth = true;
  settings.ntml_auth = true;
  settings.username = QStringLiteral("alex");
  settings.password = QStringLiteral(" s3cret pass ");
  settings.domain = QStringLiteral("OFFICE");
}

TEST_F(ProxyForm, CheckBoxesEnableTheirFields) {
  struct TCase {
    bool use, auth;
    bool fields, group;
  };
  // Fields follow the proxy box alone. The auth group is enabled only when both boxes are on, e.g.
  // {true, false} leaves the fields on and the group off.
  const TCase cases[] = {{false, false, false, false}, {false, true, false, false},
                         {true, false, true, false}, {true, true, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "use " << c.use << ", auth " << c.auth);
    TProxySettings settings;
    TProxySettingsForm form(settings);
    auto* use = child<QCheckBox>(&form, "cbUseProxy");
    auto* auth = child<QCheckBox>(&form, "cbNeedAuth");
    // Clicked as a user would, through the enabled box first.
    use->click();
    auth->click();
    // Boxes are unticked in reverse order so each click lands on an enabled box. For {false, true}
    // the steps are: use on, auth on, use off. That leaves auth ticked but its group disabled by
    // the proxy box.
    if (!c.auth) auth->click();
    if (!c.use) use->click();
    for (const char* name : {"cbProxyType", "leHost", "sbPort", "cbNeedAuth"})
      EXPECT_EQ(child<QWidget>(&form, name)->isEnabled(), c.fields) << name;
    EXPECT_EQ(child<QGroupBox>(&form, "gbAuth")->isEnabled(), c.group);
  }
}

TEST_F(ProxyForm, LoadsAndSavesEveryField) {
  TProxySettings given;
  fillSample(given);
  TProxySettingsForm form(given);
  EXPECT_EQ(child<QComboBox>(&form, "cbProxyType")->currentText(), "SOCKS4A");
  EXPECT_EQ(child<QLineEdit>(&form, "lePassword")->echoMode(), QLineEdit::Password);
  // The combo index is stored directly as proxy_type, so index 3 comes back as 3.
  child<QComboBox>(&form, "cbProxyType")->setCurrentIndex(3);
  child<QSpinBox>(&form, "sbPort")->setValue(1080);
  form.show();
  // An empty string means OK raised no warning.
  EXPECT_TRUE(pressOk(form).isEmpty());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  const TProxySettings& saved = form.settings();
  EXPECT_EQ(saved.proxy_type, 3);
  EXPECT_EQ(saved.port, 1080);
  EXPECT_EQ(saved.host, "proxy.example.org");
  EXPECT_EQ(saved.username, "alex");
  EXPECT_EQ(saved.password, " s3cret pass ");  // taken as typed
  EXPECT_TRUE(saved.ntml_auth);
  EXPECT_EQ(saved.domain, "OFFICE");
  // The caller's record is its own until it copies the form's.
  EXPECT_EQ(given.proxy_type, 2);
}

TEST_F(ProxyForm, TurnedOffKeepsTheValues) {
  TProxySettings given;
  fillSample(given);
  TProxySettingsForm form(given);
  // Unticking the proxy only disables the fields. OK still stores host, port, auth and password,
  // with use_proxy false.
  child<QCheckBox>(&form, "cbUseProxy")->click();
  EXPECT_EQ(child<QLineEdit>(&form, "leHost")->text(), "proxy.example.org");
  form.show();
  EXPECT_TRUE(pressOk(form).isEmpty());
  const TProxySettings& saved = form.settings();
  EXPECT_FALSE(saved.use_proxy);
  EXPECT_TRUE(saved.need_auth);
  EXPECT_EQ(saved.host, "proxy.example.org");
  EXPECT_EQ(saved.port, 3128);
  EXPECT_EQ(saved.password, " s3cret pass ");
}

TEST_F(ProxyForm, HostIsCheckedOnOk) {
  struct TCase {
    bool use;
    QString host;
    const char* warning;  // empty: accepted
    const char* stored;
  };
  // A host is checked only while the proxy is on. When it is off, even "proxy example.org" is kept
  // as typed. The length limit is 253: 254 characters warn and 253 pass. DEL (\x7f) counts as a
  // control character.
  const TCase cases[] = {
      {true, "  proxy.example.org \t", "", "proxy.example.org"},
      {true, "", "Specify the proxy server address.", ""},
      {true, "   ", "Specify the proxy server address.", ""},
      {false, "", "", ""},
      {false, "   ", "", ""},
      {true, "proxy example.org", "The address must not contain blanks or control characters.", ""},
      {true, "proxy\x7f.org", "The address must not contain blanks or control characters.", ""},
      {false, "proxy example.org", "", "proxy example.org"},
      {true, QString(254, 'p'), "The address is too long: at most 253 characters.", ""},
      {true, QString(253, 'p'), "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.host.toStdString());
    TProxySettings given;
    given.use_proxy = c.use;
    TProxySettingsForm form(given);
    form.show();
    child<QLineEdit>(&form, "leHost")->setText(c.host);
    EXPECT_EQ(pressOk(form), QString::fromUtf8(c.warning));
    // A non-empty expected warning means OK must have been refused.
    if (*c.warning) {
      EXPECT_TRUE(form.isVisible());
      // The result stays 0, its initial value, because accept never ran.
      EXPECT_EQ(form.result(), 0);
      EXPECT_EQ(form.focusWidget(), child<QLineEdit>(&form, "leHost"));
      // Nothing half-edited: the working record is still the one given.
      EXPECT_TRUE(form.settings().host.isEmpty());
    } else {
      EXPECT_EQ(form.result(), QDialog::Accepted);
      // An empty stored value means the expectation is the typed host trimmed. For example, "   "
      // with the proxy off gives "".
      EXPECT_EQ(form.settings().host, *c.stored ? QString(c.stored) : c.host.trimmed());
    }
  }
}

TEST_F(ProxyForm, CancelChangesNothing) {
  TProxySettings given;
  fillSample(given);
  TProxySettingsForm form(given);
  form.show();
  child<QLineEdit>(&form, "leHost")->setText("other.example.org");
  child<QCheckBox>(&form, "cbUseProxy")->click();
  // settings() still holds the record given to the constructor, since Cancel copies nothing from
  // the widgets.
  child<QDialogButtonBox>(&form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(form.settings().host, "proxy.example.org");
  EXPECT_TRUE(form.settings().use_proxy);
}

TEST_F(ProxyForm, StoredPasswordIsSealed) {
  TProxySettings given;
  TProxySettingsForm form(given);
  form.show();
  child<QCheckBox>(&form, "cbUseProxy")->click();
  child<QLineEdit>(&form, "leHost")->setText("proxy.example.org");
  child<QCheckBox>(&form, "cbNeedAuth")->click();
  child<QLineEdit>(&form, "leUsername")->setText("alex");
  child<QLineEdit>(&form, "lePassword")->setText("Unguessable-42");
  ASSERT_TRUE(pressOk(form).isEmpty());

  // As the settings dialog stores it.
  {
    // Scoped so this options object is finished with before the file is reopened and read.
    THostOpt options;
    options.load();
    options.general.proxy_settings = form.settings().serializeToBase64();
    ASSERT_TRUE(options.save(true));
  }
  QFile file(TOptBase::fDefaultFileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  THostOpt options;
  options.load();
  // The proxy record is decoded from Base64 to reach the serialized document. The password must
  // appear neither in the raw options file nor in that document, in plain or Base64 form.
  const QByteArray document = THashUtils::Base64ToData(options.general.proxy_settings);
  EXPECT_FALSE(document.isEmpty());
  for (const QByteArray& where : {bytes, document}) {
    EXPECT_FALSE(where.contains("Unguessable-42"));
    EXPECT_FALSE(where.contains(QByteArray("Unguessable-42").toBase64()));
  }
  TProxySettings back;
  // Loading goes through the same sealing key set in SetUp, so the password comes back exactly as
  // typed.
  ASSERT_TRUE(back.loadFromBase64(options.general.proxy_settings));
  EXPECT_EQ(back.password, "Unguessable-42");
  EXPECT_EQ(back.host, "proxy.example.org");
  EXPECT_TRUE(back.use_proxy && back.need_auth);
}

}  // namespace
