// The custom-server manager and editor: add, edit (also by activating a row), remove with its question, Cancel
// leaving the caller's list alone, the editor's name following the address, the port clamped to its range, the
// pinned certificate's fingerprint, refused input, and an accepted list stored in a real options file and read
// back by the host's logon side.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSslCertificate>
#include <QTreeWidget>

#include <memory>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/opt_base.h"
#include "host/host_opt.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "tests/common/test_support.h"
#include "tests/ui/widget_test_kit.h"
#include "ui/sync_server_list_form.h"

namespace {

// Finds the child called name below parent. A missing child is recorded as a failure that names
// it, and the null result is still returned, so the test carries on.
template <class T>
T* child(QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_TRUE(found) << name;
  return found;
}

// Goes through the button box named "buttonBox"; gives null when that box is absent.
QPushButton* okOf(QObject* window) {
  auto* box = child<QDialogButtonBox>(window, "buttonBox");
  return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

using uitest::typeInto;

// Generates a fresh certificate and key for a fixed host name and keeps only the certificate text.
// Gives an empty array when generation fails, which the fingerprint test checks before using it.
QByteArray makeCertificate() {
  std::string certificate, key;
  if (!TMyOpenSSLRSA::generateCertificate(certificate, key, "servers.example.org", "Example")) return {};
  return QByteArray::fromStdString(certificate);
}

class CustomServers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every THostOpt in these tests loads and saves under this test's sysroot, which the storage
    // test at the end relies on.
    TOptBase::fDefaultFileName = testsupport::sysroot() + "/options/host_settings.xml";
    // Entries keep their password sealed with the program's key, also when copied.
    const QByteArray key = GlobalConst::SimpleCryptKey;
    // Must run before setPassword below, which seals with this key.
    TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
    // Host names come from the captions with spaces removed and lower-cased: "Head office" becomes
    // headoffice.example.org, "Branch" becomes branch.example.org.
    for (const char* name : {"Head office", "Branch"}) {
      auto* entry = new TSyncServerConnect();
      entry->caption = QString::fromLatin1(name);
      entry->host = QString::fromLatin1(name).remove(' ').toLower() + ".example.org";
      entry->port = 6000;
      entry->sid = QStringLiteral("S-1-5-21-77");
      entry->setPassword(QStringLiteral("sealed-pass"));
      fCaller.servers << entry;
    }
  }

  static QTreeWidget* tree(TSyncServerListForm& form) { return child<QTreeWidget>(&form, "twServers"); }
  // Edit and remove must be enabled together; after checking that remove matches, the edit
  // action's state is returned.
  static bool actionsEnabled(TSyncServerListForm& form) {
    const bool edit = child<QAction>(&form, "actEditServer")->isEnabled();
    EXPECT_EQ(edit, child<QAction>(&form, "actRemoveServer")->isEnabled());
    return edit;
  }

  // Parent widget of every form built in these tests.
  QWidget fParent;
  // The caller's list, handed to each form; tests check that it is unchanged after the form's own
  // list has been edited.
  TSyncServerConnectContext fCaller;
};

TEST_F(CustomServers, AddThenOkGivesTheListCancelLeavesTheCallersAlone) {
  // The same add is run twice, once closed with OK and once with Cancel.
  for (const char* button : {"OK", "Cancel"}) {
    SCOPED_TRACE(button);
    TSyncServerListForm form(fCaller, &fParent);
    EXPECT_EQ(tree(form)->topLevelItemCount(), 2);
    EXPECT_EQ(tree(form)->topLevelItem(1)->text(1), "branch.example.org:6000");
    EXPECT_FALSE(actionsEnabled(form));
    uitest::TModalDriver driver;
    driver
        .then([&](QWidget*) {
          // Triggering add opens the editor modally, so the click on OK or Cancel only happens
          // after the second step has accepted the editor.
          child<QAction>(&form, "actAddServer")->trigger();
          uitest::clickButton(&form, button);
        })
        .then([&](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "New server");
          typeInto(child<QLineEdit>(dialog, "leAddress"), "new.example.org");
          okOf(dialog)->click();
        });
    const int result = form.showModal();
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(form.servers().servers.size(), 3);
    TSyncServerConnect* added = form.servers().servers.last();
    EXPECT_EQ(added->caption, "new.example.org");
    // A new entry whose port was left alone gets 5655, the same value pbReset restores.
    EXPECT_EQ(added->port, 5655);
    EXPECT_EQ(tree(form)->topLevelItem(2)->text(1), "new.example.org:5655");
    // showModal returns 1 for OK and 0 for Cancel. Either way the form's list holds three entries
    // while fCaller still holds two, because the form edits its own list.
    EXPECT_EQ(result, QString(button) == "OK" ? 1 : 0);
    EXPECT_EQ(fCaller.servers.size(), 2);
  }
}

TEST_F(CustomServers, EditKeepsTheRowAndWhatTheEditorDoesNotShow) {
  // The certificate is set on the caller's entry before the form copies it. The editor never shows
  // this field, so it must pass through an edit unchanged.
  fCaller.servers[1]->certificate = makeCertificate();
  TSyncServerListForm form(fCaller, &fParent);
  tree(form)->setCurrentItem(tree(form)->topLevelItem(1));
  EXPECT_TRUE(actionsEnabled(form));
  uitest::TModalDriver driver;
  driver.then([&](QWidget* dialog) {
    // The caption in the title is wrapped in the isolate marks U+2068 and U+2069.
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf16(u"Edit server: \u2068Branch\u2069"));
    typeInto(child<QLineEdit>(dialog, "leName"), "  Branch two  ");
    typeInto(child<QLineEdit>(dialog, "leAddress"), "two.example.org");
    child<QSpinBox>(dialog, "sbPort")->setValue(443);
    child<QCheckBox>(dialog, "cbUseIPv6")->setChecked(true);
    okOf(dialog)->click();
  });
  // Activating a row (double-click or Enter) edits it.
  emit tree(form)->itemActivated(tree(form)->currentItem(), 0);
  EXPECT_TRUE(driver.done());
  TSyncServerConnect* edited = form.servers().servers[1];
  EXPECT_EQ(edited->caption, "  Branch two  ");  // kept as typed
  EXPECT_EQ(edited->host, "two.example.org");
  EXPECT_EQ(edited->port, 443);
  EXPECT_TRUE(edited->use_ip_v_6);
  // This is compared with the caller's entry, which still holds the certificate set above.
  EXPECT_EQ(edited->certificate, fCaller.servers[1]->certificate);
  // sid and password have no field in the editor; they survive the edit untouched.
  EXPECT_EQ(edited->sid, "S-1-5-21-77");
  EXPECT_EQ(edited->password(), "sealed-pass");
  ASSERT_EQ(tree(form)->currentItem(), tree(form)->topLevelItem(1));
  EXPECT_EQ(tree(form)->currentItem()->text(0), "  Branch two  ");
  EXPECT_EQ(fCaller.servers[1]->caption, "Branch");
}

TEST_F(CustomServers, RemoveAsksFirst) {
  TSyncServerListForm form(fCaller, &fParent);
  tree(form)->setCurrentItem(tree(form)->topLevelItem(0));
  uitest::TModalDriver driver;
  // One driver step is queued per trigger. With No the list keeps two entries; with Yes it drops
  // to one.
  for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    driver.then([&, answer](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_TRUE(box);
      EXPECT_EQ(box->windowTitle(), "Attention");
      EXPECT_EQ(box->text(), QString::fromUtf16(u"Are you sure you want to remove \"\u2068Head office\u2069\" from the list?"));
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      // No is the default button, so pressing Enter in the question keeps the entry.
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      box->button(answer)->click();
    });
    child<QAction>(&form, "actRemoveServer")->trigger();
    EXPECT_EQ(form.servers().servers.size(), answer == QMessageBox::No ? 2 : 1);
  }
  EXPECT_EQ(form.servers().servers[0]->caption, "Branch");
  // After a removal no row is current, so both actions are disabled.
  EXPECT_EQ(tree(form)->currentItem(), nullptr);
  EXPECT_FALSE(actionsEnabled(form));
  // Nothing current: edit and remove do nothing.
  child<QAction>(&form, "actEditServer")->trigger();
  child<QAction>(&form, "actRemoveServer")->trigger();
  // Neither trigger above asked a question, since no driver step was left for one.
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(fCaller.servers.size(), 2);
}

TEST_F(CustomServers, EditorNameFollowsTheAddressUntilTyped) {
  struct TCase {
    const char* what;
    const char* caption;  // null: a new entry
    QStringList steps;    // "a:" types an address, "n:" a name
    const char* name;
    bool ok;
  };
  // An empty caption follows the typed address. A typed name stops the following, so "Mine"
  // survives a later address. An existing caption such as "Office" is replaced by the address. A
  // name of only spaces keeps OK disabled but is not trimmed.
  const TCase cases[] = {
      {"empty caption", "", {}, "", false},
      {"empty caption, address typed", "", {"a:srv.example.org"}, "srv.example.org", true},
      {"name first", nullptr, {"n:Mine", "a:srv.example.org"}, "Mine", true},
      {"existing, address replaces the name", "Office", {"a:srv.example.org"}, "srv.example.org", true},
      {"name of spaces", nullptr, {"n:    "}, "    ", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TSyncServerConnect entry;
    if (c.caption) entry.caption = QString::fromLatin1(c.caption);
    // A null entry makes the editor for a new server.
    TSyncServerAddEdit editor(c.caption ? &entry : nullptr);
    for (const QString& step : c.steps)
      typeInto(child<QLineEdit>(&editor, step.startsWith("a:") ? "leAddress" : "leName"), step.mid(2));
    EXPECT_EQ(child<QLineEdit>(&editor, "leName")->text(), c.name);
    EXPECT_EQ(okOf(&editor)->isEnabled(), c.ok);
  }
}

TEST_F(CustomServers, EditorPortAndFingerprint) {
  const QByteArray pem = makeCertificate();
  ASSERT_FALSE(pem.isEmpty());
  const QList<QSslCertificate> parsed = QSslCertificate::fromData(pem, QSsl::Pem);
  ASSERT_EQ(parsed.size(), 1);
  // The pinned digest, as the sign-in question shows it.
  const QString expected =
      QString::fromLatin1(parsed.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
  struct TCase {
    int port;
    QByteArray certificate;
    int shown;
    QString fingerprint;
  };
  // Port 0 shows as 1 and 70000 as 65535. A PEM block that does not parse shows an empty
  // fingerprint, yet on acceptance it is stored back byte for byte.
  const TCase cases[] = {
      {0, pem, 1, expected},
      {70000, QByteArray(), 65535, QString()},
      {5655, QByteArray("-----BEGIN CERTIFICATE-----\nnot one\n-----END CERTIFICATE-----\n"), 5655, QString()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.port);
    TSyncServerConnect entry;
    entry.caption = QStringLiteral("Office");
    entry.host = QStringLiteral("office.example.org");
    entry.port = c.port;
    entry.certificate = c.certificate;
    TSyncServerAddEdit editor(&entry);
    editor.show();
    EXPECT_EQ(child<QSpinBox>(&editor, "sbPort")->value(), c.shown);
    auto* fingerprint = child<QLineEdit>(&editor, "leFingerprint");
    EXPECT_EQ(fingerprint->text(), c.fingerprint);
    EXPECT_TRUE(fingerprint->isReadOnly());
    // All of it is in sight: at its end the field has not scrolled its first pairs away.
    fingerprint->end(false);
    fingerprint->grab();  // the field scrolls to its cursor when it paints
    // A cursor position of 0 near the left edge, with the cursor at the end, means the whole
    // fingerprint fits in the field's width.
    EXPECT_EQ(fingerprint->cursorPositionAt(QPoint(fingerprint->contentsRect().left() + 2, fingerprint->height() / 2)),
              0)
        << "field " << fingerprint->width() << " px";
    fingerprint->home(false);
    EXPECT_EQ(child<QLabel>(&editor, "lbFingerprint")->text(), "SHA-256 fingerprint:");
    okOf(&editor)->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // Accepting writes the clamped port, not the one the entry came with.
    EXPECT_EQ(editor.entry().port, c.shown);
    EXPECT_EQ(editor.entry().certificate, c.certificate);
  }
  // Sets port 80 on a new-server editor, then checks that pbReset brings it back to 5655.
  TSyncServerAddEdit editor(nullptr);
  child<QSpinBox>(&editor, "sbPort")->setValue(80);
  child<QPushButton>(&editor, "pbReset")->click();
  EXPECT_EQ(child<QSpinBox>(&editor, "sbPort")->value(), 5655);
}

TEST_F(CustomServers, EditorRefusesBadInput) {
  struct TCase {
    QString name, address;
    const char* warning;
  };
  // Addresses are not trimmed: a trailing space, a tab or a zero-width space is refused. Length
  // limits are exceeded by one: 254 'o' against 253, and 256 'n' against 255.
  const TCase cases[] = {
      {"Office", "", "Specify the server address."},
      {"Office", "office .example.org", "The address must not contain blanks or control characters."},
      {"Office", "office.example.org ", "The address must not contain blanks or control characters."},
      {"Office", QString("office\t.org"), "The address must not contain blanks or control characters."},
      {"Office", QString(QChar(0x200B)) + "office.org", "The address must not contain blanks or control characters."},
      {"Office", QString(254, 'o'), "The address is too long: at most 253 characters."},
      {QString(256, 'n'), "office.example.org", "The name is too long: at most 255 characters."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.warning);
    TSyncServerConnect entry;
    entry.caption = QStringLiteral("Kept");
    entry.host = QStringLiteral("kept.example.org");
    TSyncServerAddEdit editor(&entry);
    editor.show();
    child<QLineEdit>(&editor, "leName")->setText(c.name);
    child<QLineEdit>(&editor, "leAddress")->setText(c.address);
    editor.updateUi();
    QString warning;
    uitest::TModalDriver driver;
    driver.then([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_TRUE(box);
      warning = box->text();
      uitest::clickButton(box, "OK");
    });
    okOf(&editor)->click();
    // Each warning comes from a message box that the driver closes with OK.
    EXPECT_EQ(warning, QString::fromUtf8(c.warning));
    // After the warning the editor stays open with result 0, and the entry keeps "Kept" because
    // nothing is written back when input is refused.
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.result(), 0);
    EXPECT_EQ(editor.entry().caption, "Kept");
    EXPECT_EQ(editor.entry().host, "kept.example.org");
  }
}

TEST_F(CustomServers, AcceptedListIsStoredAndReadBack) {
  TSyncServerListForm form(fCaller, &fParent);
  uitest::TModalDriver driver;
  driver
      .then([&](QWidget*) {
        child<QAction>(&form, "actAddServer")->trigger();
        uitest::clickButton(&form, "OK");
      })
      .then([&](QWidget* dialog) {
        // The address goes in before the name; typing in the other order would leave the name as
        // the address.
        typeInto(child<QLineEdit>(dialog, "leAddress"), "third.example.org");
        typeInto(child<QLineEdit>(dialog, "leName"), "Third");
        okOf(dialog)->click();
      });
  ASSERT_EQ(form.showModal(), 1);

  // As the settings dialog stores the accepted list.
  {
    // Kept in its own scope, so the second THostOpt below reads only what save wrote to the file.
    THostOpt options;
    options.load();
    QByteArray document;
    ASSERT_TRUE(form.servers().serialize(document));
    // The serialized list is stored as Base64 text in the security options.
    options.security.custom_server_list = THashUtils::DataToBase64(document);
    ASSERT_TRUE(options.save(true));
  }
  THostOpt options;
  options.load();
  // The logon's side reads it through the same adapter the host's logon uses.
  TCustomServerContextOfHostAdapter adapter(false);
  // Decodes the Base64 and hands the document to the host's logon side.
  adapter.unSerializeServerList(THashUtils::Base64ToData(options.security.custom_server_list));
  TSyncServerConnectContextOfHost& host = adapter.context();
  ASSERT_EQ(host.servers.size(), 3);
  EXPECT_EQ(host.servers[0]->caption, "Head office");
  // The copied password still reads back after the trip through the file.
  EXPECT_EQ(host.servers[0]->password(), "sealed-pass");
  EXPECT_EQ(host.servers[2]->caption, "Third");
  EXPECT_EQ(host.servers[2]->host, "third.example.org");
  // The id assigned in the form is kept through serialization.
  EXPECT_EQ(host.servers[2]->fId, form.servers().servers[2]->fId);
}

}  // namespace
