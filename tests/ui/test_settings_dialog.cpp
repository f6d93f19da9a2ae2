// The settings window offscreen: the navigation in both modes, every option binding from a fixture options file
// to the controls and back to the file (unknown elements kept), the dashboard, the links, the password actions,
// the proxy and server-list buttons, and the service page against a launchctl stand-in that keeps the jobs' state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHostAddress>
#include <QHostInfo>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "host/command_line_processor.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "internetid/sync_server_connect.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "macos/macos_module.h"
#include "macos/service_manager.h"
#include "platform/sysroot.h"
#include "tests/common/listen_probe.h"
#include "tests/macos/stub_tools.h"
#include "tests/ui/settings_test_support.h"
#include "tests/ui/widget_test_kit.h"
#include "transport/ipc_channel.h"
#include "transport/proxy_settings.h"
#include "ui/set_password_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/sync_server_list_form.h"

namespace {

using namespace settingstest;

// ---- navigation ----

TEST_F(SettingsDialog, NavigationInBothModes) {
  // Each case is one mode of the window: agent true builds the agent's window, false the daemon's.
  // general lists the General group's pages in tree order, and it is the only group whose pages
  // differ between the modes.
  struct Case {
    bool agent;
    QStringList general;
  };
  // The daemon's window carries the "Service state" page. The agent's window has no service page,
  // so its General group has four pages instead of five.
  const Case kCases[] = {
      {false, {"Dashboard", "Service state", "Logs", "Other", "Language"}},
      {true, {"Dashboard", "Logs", "Other", "Language"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.agent ? "agent" : "daemon");
    TfmSettings dialog(c.agent);
    auto* tree = child<QTreeWidget>(&dialog, "twNavigation");
    auto* stack = child<QStackedWidget>(&dialog, "stackedWidget");
    // The tree holds the same three groups, General, Network and Security, in that order, in both
    // modes.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    const QStringList groups{"General", "Network", "Security"};
    const QList<QStringList> pages{c.general, {"Port"}, {"Authentication", "Confirmation", "Modes"}};
    // The stack index each page item must carry in PageRole. Tree order is not stack order:
    // "Service state" is second in its group but sits at index 8, and "Port" sits at 1.
    QMap<QString, int> pageIndex{{"Dashboard", 0}, {"Service state", 8}, {"Logs", 6}, {"Other", 4},
                                 {"Language", 7}, {"Port", 1}, {"Authentication", 2}, {"Confirmation", 3},
                                 {"Modes", 5}};
    for (int g = 0; g < 3; ++g) {
      QTreeWidgetItem* group = tree->topLevelItem(g);
      EXPECT_EQ(group->text(0), groups[g]);
      // A group item carries -1 in PageRole, which marks it as having no page of its own; the
      // navigation checks below rely on this to keep the current page when a group is chosen.
      EXPECT_EQ(group->data(0, TfmSettings::PageRole).toInt(), -1);
      EXPECT_TRUE(group->isExpanded());
      QStringList seen;
      for (int i = 0; i < group->childCount(); ++i) {
        seen << group->child(i)->text(0);
        EXPECT_EQ(group->child(i)->data(0, TfmSettings::PageRole).toInt(), pageIndex.value(group->child(i)->text(0)));
      }
      EXPECT_EQ(seen, pages[g]);
    }
    // The dashboard is where the window opens.
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Dashboard"));
    EXPECT_EQ(stack->currentIndex(), TfmSettings::pgDashboard);

    // Every page item shows its page; a group keeps the page; an emptied selection comes back.
    QTreeWidgetItem* modes = tree->topLevelItem(2)->child(2);
    tree->setCurrentItem(modes);
    EXPECT_EQ(stack->currentIndex(), TfmSettings::pgModes);
    // Choosing the Network group, whose role is -1, leaves the Modes page shown.
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(stack->currentIndex(), TfmSettings::pgModes);
    // Clearing the selection must not leave the tree empty: the current item, here the Network
    // group, is selected again.
    tree->clearSelection();
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems().first(), tree->topLevelItem(1));
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    EXPECT_EQ(stack->currentIndex(), TfmSettings::pgPort);
    // The same rule holds after a page item: Port stays both selected and shown.
    tree->clearSelection();
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems().first()->text(0), QStringLiteral("Port"));
    EXPECT_EQ(stack->currentIndex(), TfmSettings::pgPort);

    // The version label carries the version and the build number together.
    EXPECT_TRUE(child<QLabel>(&dialog, "lbVersion")->text().contains(QStringLiteral("2.0.1.0 (70884)")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));  // the English catalogue names it
  }
}

// ---- bindings ----

// A fixture with every bound option away from its default.
void richOptions(THostOpt& o) {
  // Every value here differs from its default, so a binding that loads or saves the default
  // instead of the stored value shows up as a mismatch in the tests below.
  o.general.port = 6001;
  o.general.use_ipv6 = true;
  TProxySettings proxy;
  proxy.use_proxy = true;
  proxy.host = QStringLiteral("proxy.example");
  proxy.port = 3128;
  // The proxy is stored as one base64 blob; the dialog shows it as "host [port]", here
  // "proxy.example [3128]".
  o.general.proxy_settings = proxy.serializeToBase64();
  // Mode 2 loads as "disable transfer" checked with "from host" picked. The edge cases show that
  // mode 1 is "both" and mode 0 leaves the box unchecked.
  o.general.clipboard_transfer_mode = 2;
  o.general.use_log_tech = false;
  o.general.use_log_user = true;
  o.general.language = QStringLiteral("de");
  o.general.linux_input_backend = 3;
  o.security.auth_kind = THostOptSecurity::akUserList | THostOptSecurity::akCustomServer;
  o.security.user_permissions_ask = true;
  o.security.user_permissions_allow_default = true;
  o.security.user_permissions_only_if_user_logged_on = true;
  // Stored in milliseconds, while the spin box shows whole seconds: 42000 shows as 42.
  o.security.user_permissions_interval = 42000;
  // Set bits are disabled modes. 0x1 unchecks cbAllowRemoteControl and 0x40000 unchecks
  // cbAllowRdp; every other mode box stays checked.
  o.security.disabled_modes = 0x1 | 0x40000;
  // The second entry has no caption, so the server combo shows its host instead. Because id-b is
  // selected, index 1 is current.
  o.security.custom_server_list = serverListOption({serverEntry("id-a", "Alpha", "a.example"),
                                                    serverEntry("id-b", "", "b.example")});
  o.security.selected_custom_server_id = QStringLiteral("id-b");
  // An access list that no control edits; the save test expects it back unchanged.
  o.security.custom_server_access = QByteArray("<vyx_acl/>");
  o.certificate.certificate = QByteArray("PEM-CERT");
}

// Builds the daemon's window from the rich fixture and checks each control the options reach.
TEST_F(SettingsDialog, LoadShowsEveryBinding) {
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, richOptions);
  TfmSettings dialog(false);
  QWidget* d = &dialog;

  struct Shown {
    const char* control;
    QVariant value;  // checked state, spin value or text
  };
  // Each entry names a control and the value the fixture should put in it; the loop below picks
  // the comparison by the control's kind.
  const Shown kShown[] = {
      {"sbPort", 6001},
      {"cbUseIPv6", true},
      {"lbProxy", QStringLiteral("proxy.example [3128]")},
      {"gbAuthKindSinglePassword", false},
      {"gbAuthKindUserPwd", true},
      {"gbAuthKindCustomServer", true},
      {"gbAskUserPermission", true},
      {"rbAutoAllowConnection", true},
      {"rbAutoDenyConnection", false},
      {"cbOnlyIfUserLoggedOn", true},
      {"sbConfirmIntervalGloabal", 42},
      {"cbClipboardDisableTransfer", true},
      {"rbClipboardDisableFromHost", true},
      {"rbClipboardDisableBoth", false},
      {"cbAllowRemoteControl", false},
      {"cbAllowRemoteScreen", true},
      {"cbAllowRemotePrinting", true},
      {"cbAllowRdp", false},
      {"cbLogUseTech", false},
      {"cbLogUseUser", true},
      {"lbDBPort", QStringLiteral("6001")},
  };
  for (const Shown& s : kShown) {
    SCOPED_TRACE(s.control);
    QWidget* w = d->findChild<QWidget*>(QLatin1String(s.control));
    ASSERT_NE(w, nullptr);
    // Checkboxes and radio buttons compare their checked state. A checkable group box is not a
    // QAbstractButton, so it needs its own branch.
    if (auto* box = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(box->isChecked(), s.value.toBool());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      EXPECT_EQ(group->isChecked(), s.value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      EXPECT_EQ(spin->value(), s.value.toInt());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), s.value.toString());
    } else {
      // A control of any other kind fails the test instead of passing unchecked.
      ADD_FAILURE() << "no check for this kind of control";
    }
  }
  // Enabled because transfer is disabled in the fixture (mode 2); with mode 0 these radios are
  // greyed out.
  EXPECT_TRUE(child<QWidget>(d, "wClipboardModes")->isEnabled());
  auto* language = child<QComboBox>(d, "cbLanguage");
  EXPECT_EQ(language->currentData().toString(), QStringLiteral("de"));
  // Index 0 is the system default, which is stored as an empty language.
  EXPECT_EQ(language->itemText(0), QStringLiteral("System default"));
  // 25 entries: the system default plus 24 languages.
  EXPECT_EQ(language->count(), 25);
  auto* servers = child<QComboBox>(d, "cbCustomServerList");
  ASSERT_EQ(servers->count(), 2);
  EXPECT_EQ(servers->itemText(0), QStringLiteral("Alpha"));
  EXPECT_EQ(servers->itemText(1), QStringLiteral("b.example"));  // no caption: the host
  // id-b is the second entry, so index 1 is current.
  EXPECT_EQ(servers->currentIndex(), 1);
  // Enabled because the list holds servers; with no servers the button is disabled (see the edge
  // cases).
  EXPECT_TRUE(child<QPushButton>(d, "pbChangeCustomServer")->isEnabled());
}

// Changes a set of controls in the daemon's window and accepts it. It then reloads the file and
// compares each stored option, including the ones no control touches.
TEST_F(SettingsDialog, SaveWritesEveryBindingAndKeepsTheRest) {
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, richOptions);
  {
    TfmSettings dialog(false);
    QWidget* d = &dialog;
    child<QSpinBox>(d, "sbPort")->setValue(7002);
    child<QCheckBox>(d, "cbUseIPv6")->setChecked(false);
    // User list stays on from the fixture and custom server is switched off, so auth_kind becomes
    // akSinglePassword | akUserList.
    child<QGroupBox>(d, "gbAuthKindSinglePassword")->setChecked(true);
    child<QGroupBox>(d, "gbAuthKindCustomServer")->setChecked(false);
    child<QRadioButton>(d, "rbAutoDenyConnection")->setChecked(true);
    child<QCheckBox>(d, "cbOnlyIfUserLoggedOn")->setChecked(false);
    child<QSpinBox>(d, "sbConfirmIntervalGloabal")->setValue(90);
    // Blocking both directions stores clipboard mode 1.
    child<QRadioButton>(d, "rbClipboardDisableBoth")->setChecked(true);
    // Checking remote control clears bit 0x1 and unchecking chat sets 0x800, so disabled_modes
    // becomes 0x800 | 0x40000.
    child<QCheckBox>(d, "cbAllowRemoteControl")->setChecked(true);
    child<QCheckBox>(d, "cbAllowChat")->setChecked(false);
    child<QCheckBox>(d, "cbLogUseTech")->setChecked(true);
    // Index 0 is Alpha, so the saved selection becomes id-a.
    child<QComboBox>(d, "cbCustomServerList")->setCurrentIndex(0);
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  THostOpt saved(file);
  ASSERT_TRUE(saved.load());
  struct Stored {
    const char* option;
    QVariant got;
    QVariant want;
  };
  // got and want differ in type (int against unsigned, QString against QByteArray), so the loop
  // compares their string forms.
  const Stored kStored[] = {
      {"port", saved.general.port, 7002},
      {"use_ipv6", saved.general.use_ipv6, false},
      {"auth_kind", saved.security.auth_kind, int(THostOptSecurity::akSinglePassword | THostOptSecurity::akUserList)},
      {"user_permissions_ask", saved.security.user_permissions_ask, true},
      {"user_permissions_allow_default", saved.security.user_permissions_allow_default, false},
      {"user_permissions_only_if_user_logged_on", saved.security.user_permissions_only_if_user_logged_on, false},
      {"user_permissions_interval", saved.security.user_permissions_interval, 90000},
      {"clipboard_transfer_mode", saved.general.clipboard_transfer_mode, 1},
      {"disabled_modes", saved.security.disabled_modes, 0x800u | 0x40000u},
      {"use_log_tech", saved.general.use_log_tech, true},
      {"use_log_user", saved.general.use_log_user, true},
      {"language", saved.general.language, QStringLiteral("de")},
      {"selected_custom_server_id", saved.security.selected_custom_server_id, QStringLiteral("id-a")},
      // Untouched by any control.
      {"linux_input_backend", saved.general.linux_input_backend, 3},
      {"custom_server_access", saved.security.custom_server_access, QByteArray("<vyx_acl/>")},
      {"certificate", saved.certificate.certificate, QByteArray("PEM-CERT")},
  };
  for (const Stored& s : kStored) {
    SCOPED_TRACE(s.option);
    EXPECT_EQ(s.got.toString(), s.want.toString());
  }
  TProxySettings proxy;
  ASSERT_TRUE(proxy.loadFromBase64(saved.general.proxy_settings));
  EXPECT_TRUE(proxy.use_proxy);
  EXPECT_EQ(proxy.host, QStringLiteral("proxy.example"));
  EXPECT_EQ(proxy.port, 3128);
  // Elements that no binding knows must survive the save: the file read back must still carry
  // <future_flag> and <future_section>.
  const QByteArray bytes = fileBytes(file);
  EXPECT_TRUE(bytes.contains("<future_flag>7</future_flag>")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("<future_section>")) << bytes.toStdString();
}

// Each case writes options, may check the loaded window, may edit it, then presses OK and checks
// the file. A null stored function writes the defaults. restartNotice says whether OK first raises
// the language notice.
TEST_F(SettingsDialog, BindingEdgeCasesRoundTrip) {
  struct Case {
    const char* name;
    std::function<void(THostOpt&)> stored;
    std::function<void(QWidget*)> check;  // on the loaded window
    std::function<void(QWidget*)> edit;   // before OK; may be null
    bool restartNotice;
    std::function<void(THostOpt&)> saved;  // on the file after OK
  };
  const QString fr = QStringLiteral("fr");
  const Case kCases[] = {
      {"interval below the minimum",
       [](THostOpt& o) { o.security.user_permissions_interval = 3000; },
       [](QWidget* d) { EXPECT_EQ(child<QSpinBox>(d, "sbConfirmIntervalGloabal")->value(), 5); }, nullptr, false,
       [](THostOpt& o) { EXPECT_EQ(o.security.user_permissions_interval, 5000); }},
      {"interval cut to whole seconds",
       [](THostOpt& o) { o.security.user_permissions_interval = 7500; },
       [](QWidget* d) { EXPECT_EQ(child<QSpinBox>(d, "sbConfirmIntervalGloabal")->value(), 7); }, nullptr, false,
       [](THostOpt& o) { EXPECT_EQ(o.security.user_permissions_interval, 7000); }},
      {"clipboard allowed",
       [](THostOpt& o) { o.general.clipboard_transfer_mode = 0; },
       [](QWidget* d) {
         // Mode 0 leaves the box unchecked and the radios disabled, with "both" checked as the
         // radios' default.
         EXPECT_FALSE(child<QCheckBox>(d, "cbClipboardDisableTransfer")->isChecked());
         EXPECT_FALSE(child<QWidget>(d, "wClipboardModes")->isEnabled());
         EXPECT_TRUE(child<QRadioButton>(d, "rbClipboardDisableBoth")->isChecked());
       },
       nullptr, false, [](THostOpt& o) { EXPECT_EQ(o.general.clipboard_transfer_mode, 0); }},
      {"clipboard switched off from the host only",
       [](THostOpt& o) { o.general.clipboard_transfer_mode = 0; }, nullptr,
       [](QWidget* d) {
         // Checking the box enables the mode radios; picking "from host" then saves as mode 2.
         child<QCheckBox>(d, "cbClipboardDisableTransfer")->setChecked(true);
         EXPECT_TRUE(child<QWidget>(d, "wClipboardModes")->isEnabled());
         child<QRadioButton>(d, "rbClipboardDisableFromHost")->setChecked(true);
       },
       false, [](THostOpt& o) { EXPECT_EQ(o.general.clipboard_transfer_mode, 2); }},
      {"check all clears every mode bit",
       [](THostOpt& o) { o.security.disabled_modes = 0x1 | 0x40000; },
       [](QWidget* d) {
         // Before the click, only the two boxes named by the fixture's bits, 0x1 and 0x40000 as in
         // richOptions, are unchecked.
         for (QCheckBox* box : child<QWidget>(d, "wModesList")->findChildren<QCheckBox*>()) {
           const bool off = box->objectName() == "cbAllowRemoteControl" || box->objectName() == "cbAllowRdp";
           EXPECT_EQ(box->isChecked(), !off) << box->objectName().toStdString();
         }
       },
       [](QWidget* d) { child<QPushButton>(d, "btnModesCheckAll")->click(); }, false,
       [](THostOpt& o) { EXPECT_EQ(o.security.disabled_modes, 0u); }},
      {"uncheck all sets all 19 bits",
       nullptr, nullptr, [](QWidget* d) { child<QPushButton>(d, "btnModesUncheckAll")->click(); }, false,
       [](THostOpt& o) { EXPECT_EQ(o.security.disabled_modes, 0x7ffffu); }},
      {"unknown language becomes the system default",
       [](THostOpt& o) { o.general.language = QStringLiteral("xx"); },
       [](QWidget* d) { EXPECT_EQ(child<QComboBox>(d, "cbLanguage")->currentIndex(), 0); }, nullptr, true,
       [](THostOpt& o) { EXPECT_EQ(o.general.language, QString()); }},
      {"language codes compare with letter case",
       [](THostOpt& o) { o.general.language = QStringLiteral("PT_br"); },
       [](QWidget* d) { EXPECT_EQ(child<QComboBox>(d, "cbLanguage")->currentIndex(), 0); }, nullptr, true,
       [](THostOpt& o) { EXPECT_EQ(o.general.language, QString()); }},
      {"a language picked",
       nullptr, nullptr,
       [fr](QWidget* d) {
         // Picks the entry whose data is "fr". A changed language raises the restart notice before
         // the window closes.
         auto* combo = child<QComboBox>(d, "cbLanguage");
         combo->setCurrentIndex(combo->findData(fr));
       },
       true, [fr](THostOpt& o) { EXPECT_EQ(o.general.language, fr); }},
      {"proxy off shows none whatever host is stored",
       [](THostOpt& o) {
         // A host is stored but use_proxy is left false. The label shows "none", and the host
         // still round-trips inside the blob.
         TProxySettings proxy;
         proxy.host = QStringLiteral("proxy.example");
         o.general.proxy_settings = proxy.serializeToBase64();
       },
       [](QWidget* d) { EXPECT_EQ(child<QLabel>(d, "lbProxy")->text(), QStringLiteral("none")); }, nullptr, false,
       [](THostOpt& o) {
         TProxySettings proxy;
         proxy.loadFromBase64(o.general.proxy_settings);
         EXPECT_FALSE(proxy.use_proxy);
         EXPECT_EQ(proxy.host, QStringLiteral("proxy.example"));
       }},
      {"port reset",
       [](THostOpt& o) { o.general.port = 6100; },
       [](QWidget* d) { EXPECT_EQ(child<QLabel>(d, "lbDBPort")->text(), QStringLiteral("6100")); },
       [](QWidget* d) { child<QPushButton>(d, "pbPortReset")->click(); }, false,
       [](THostOpt& o) { EXPECT_EQ(o.general.port, 5650); }},
      {"default port marked on the dashboard",
       nullptr, [](QWidget* d) { EXPECT_EQ(child<QLabel>(d, "lbDBPort")->text(), QStringLiteral("5650 (default)")); },
       nullptr, false, nullptr},
      {"a stale server id becomes the first entry's",
       [](THostOpt& o) {
         // The stale id "gone" matches no entry, so the first entry becomes current and its id is
         // what gets saved.
         o.security.custom_server_list = serverListOption({serverEntry("id-a", "A", "a"), serverEntry("id-b", "B", "b")});
         o.security.selected_custom_server_id = QStringLiteral("gone");
       },
       [](QWidget* d) { EXPECT_EQ(child<QComboBox>(d, "cbCustomServerList")->currentIndex(), 0); }, nullptr, false,
       [](THostOpt& o) { EXPECT_EQ(o.security.selected_custom_server_id, QStringLiteral("id-a")); }},
      {"no servers: no id and no access button",
       [](THostOpt& o) { o.security.selected_custom_server_id = QStringLiteral("gone"); },
       [](QWidget* d) { EXPECT_FALSE(child<QPushButton>(d, "pbChangeCustomServer")->isEnabled()); }, nullptr, false,
       [](THostOpt& o) { EXPECT_EQ(o.security.selected_custom_server_id, QString()); }},
      {"two entries with one id: the later is current",
       [](THostOpt& o) {
         // Both entries match "dup"; the later one wins and is shown as current.
         o.security.custom_server_list =
             serverListOption({serverEntry("dup", "First", "a"), serverEntry("dup", "Second", "b")});
         o.security.selected_custom_server_id = QStringLiteral("dup");
       },
       [](QWidget* d) { EXPECT_EQ(child<QComboBox>(d, "cbCustomServerList")->currentText(), QStringLiteral("Second")); },
       nullptr, false, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a freshly written file and a new window, so no case sees another
    // case's edits.
    const QString file = optionsFile(false, fEnv);
    writeOptions(file, c.stored);
    TfmSettings dialog(false);
    if (c.check) c.check(&dialog);
    if (c.edit) c.edit(&dialog);
    // pressOk may raise the language notice as a modal box; the driver answers it with OK and
    // keeps its text for the check below.
    uitest::TModalDriver driver;
    QString notice;
    if (c.restartNotice) {
      driver.then([&](QWidget* box) {
        notice = qobject_cast<QMessageBox*>(box)->text();
        uitest::clickButton(box, "OK");
      });
    }
    // pressOk presses the window's OK; the accepted window writes the file that is read back
    // below.
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_TRUE(driver.done());
    if (c.restartNotice) {
      EXPECT_EQ(notice, QStringLiteral("The language change will take effect after the application is restarted."));
    }
    THostOpt saved(file);
    ASSERT_TRUE(saved.load());
    if (c.saved) c.saved(saved);
  }
}

// Cancel must leave the file byte for byte as it was, even after the port was edited.
TEST_F(SettingsDialog, CancelWritesNothing) {
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, richOptions);
  const QByteArray before = fileBytes(file);
  TfmSettings dialog(false);
  dialog.show();
  child<QSpinBox>(&dialog, "sbPort")->setValue(7777);
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(fileBytes(file), before);
}

// Both windows save the same default options. The daemon's window writes its steps into the tech
// log below the options folder; the agent's writes nothing there.
TEST_F(SettingsDialog, TheDaemonsWindowLogsTheSaveAndTheAgentsDoesNot) {
  for (bool agent : {false, true}) {
    SCOPED_TRACE(agent ? "agent" : "daemon");
    const QString file = optionsFile(agent, fEnv);
    writeOptions(file, nullptr);
    TfmSettings dialog(agent);
    ASSERT_TRUE(pressOk(dialog));
    QString log;
    const QString folder = QFileInfo(file).path() + QStringLiteral("/log");
    // Every tech log file in the folder is read, whatever follows the prefix in its name.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("zoq_tech_*.log")}, QDir::Files)) {
      QFile f(folder + QStringLiteral("/") + name);
      if (f.open(QIODevice::ReadOnly)) log += QString::fromUtf8(f.readAll());
    }
    if (agent) {
      EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    } else {
      EXPECT_TRUE(log.contains(QStringLiteral("Settings dialog: started, options file ") + file));
      // The default language is empty and sits at combo index 0, so the language line shows '' on
      // both sides.
      EXPECT_TRUE(log.contains(QStringLiteral("Settings dialog: language '' -> '' (combo index 0)\n")));
      EXPECT_TRUE(log.contains(QStringLiteral("Settings dialog: options saved (language ''), closing.")));
    }
  }
}

// ---- the proxy form and the server list ----

TEST_F(SettingsDialog, ProxyAndServerListReachTheOptionsOnlyWhenAccepted) {
  // Two servers with Alpha selected, and no proxy stored, so the proxy label starts at "none".
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, [](THostOpt& o) {
    o.security.custom_server_list =
        serverListOption({serverEntry("id-a", "Alpha", "a.example"), serverEntry("id-b", "Beta", "b.example")});
    o.security.selected_custom_server_id = QStringLiteral("id-a");
  });
  TfmSettings dialog(false);
  dialog.show();
  auto* servers = child<QComboBox>(&dialog, "cbCustomServerList");
  // The server buttons work only while custom-server logon is switched on.
  child<QGroupBox>(&dialog, "gbAuthKindCustomServer")->setChecked(true);
  uitest::TModalDriver driver;

  // A cancelled proxy form leaves the label and the copy as they were.
  driver.then([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
  // The driver rejects the proxy form, so the label stays "none".
  child<QPushButton>(&dialog, "pbProxy")->click();
  EXPECT_EQ(child<QLabel>(&dialog, "lbProxy")->text(), QStringLiteral("none"));
  // The second pass turns the proxy on, sets host and port, and accepts. The label follows at
  // once; the file waits for the window's OK.
  driver.then([](QWidget* d) {
    d->findChild<QCheckBox*>("cbUseProxy")->click();
    d->findChild<QLineEdit*>("leHost")->setText(QStringLiteral("proxy.lan"));
    d->findChild<QSpinBox*>("sbPort")->setValue(8081);
    d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  });
  child<QPushButton>(&dialog, "pbProxy")->click();
  EXPECT_EQ(child<QLabel>(&dialog, "lbProxy")->text(), QStringLiteral("proxy.lan [8081]"));

  // The server list: Cancel keeps both entries, OK after removing the selected one leaves the other selected.
  auto removeAlpha = [](bool ok) {
    // Returns a form handler that selects and removes the first server, Alpha, then closes the
    // list form with OK or Cancel. The next queued step answers the removal's confirmation.
    return [ok](QWidget* d) {
      auto* form = d->findChild<TSyncServerListForm*>();
      ASSERT_NE(form, nullptr);
      auto* tree = form->findChild<QTreeWidget*>("twServers");
      // The item is made both current and selected, and the remove action must then be enabled
      // before it is triggered.
      tree->setCurrentItem(tree->topLevelItem(0));
      tree->topLevelItem(0)->setSelected(true);
      QAction* remove = form->findChild<QAction*>("actRemoveServer");
      EXPECT_TRUE(remove->isEnabled());
      remove->trigger();
      form->findChild<QDialogButtonBox*>("buttonBox")->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
          ->click();
    };
  };
  // After Cancel, the combo still holds both servers.
  driver.then(removeAlpha(false)).then(answer(QMessageBox::Yes));
  child<QPushButton>(&dialog, "pbCustomServers")->click();
  EXPECT_EQ(servers->count(), 2);
  EXPECT_TRUE(driver.done()) << driver.seen().join(", ").toStdString();
  // After OK, Beta is left and becomes the selection in the window's copy of the options.
  driver.then(removeAlpha(true)).then(answer(QMessageBox::Yes));
  child<QPushButton>(&dialog, "pbCustomServers")->click();
  ASSERT_EQ(servers->count(), 1);
  EXPECT_EQ(servers->currentText(), QStringLiteral("Beta"));
  EXPECT_EQ(dialog.options().security.selected_custom_server_id, QStringLiteral("id-b"));
  EXPECT_TRUE(driver.done()) << driver.seen().join(", ").toStdString();

  // Only now do the proxy and the shortened list reach the file.
  ASSERT_TRUE(pressOk(dialog));
  THostOpt saved(file);
  ASSERT_TRUE(saved.load());
  TProxySettings proxy;
  ASSERT_TRUE(proxy.loadFromBase64(saved.general.proxy_settings));
  EXPECT_TRUE(proxy.use_proxy);
  EXPECT_EQ(proxy.host, QStringLiteral("proxy.lan"));
  EXPECT_EQ(proxy.port, 8081);
  TSyncServerConnectContextOfHost list(false);
  list.unSerialize(THashUtils::Base64ToData(saved.security.custom_server_list));
  ASSERT_EQ(list.servers.size(), 1);
  EXPECT_EQ(list.servers.first()->fId, QStringLiteral("id-b"));
}

// ---- dashboard ----

TEST_F(SettingsDialog, InternetIdRowsFollowTheStatus) {
  // Each case is an Internet-ID status the host may send. rows lists the dashboard's ID, server,
  // port and PIN labels.
  struct Case {
    const char* name;
    QString id;
    int serverPort;  // 0: no current server
    bool pin;
    QStringList rows;  // ID, server, port, PIN
  };
  // A nine-digit ID shows in groups of three, and port 5655 is marked "(default)". With no server
  // entry the public server is named, and its PIN row is "-".
  const Case kCases[] = {
      {"no Internet-ID", QString(), 5700, true, {"-", "-", "-", "-"}},
      {"custom server on its own port", "123456789", 5700, true, {"123-456-789", "10.1.2.3", "5700", "Turned on"}},
      {"custom server on the default port", "123456789", 5655, false,
       {"123-456-789", "10.1.2.3", "5655 (default)", "Turned off"}},
      {"the public server", "123456789", 0, false, {"123-456-789", "Public (default)", "5655 (default)", "-"}},
  };
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, nullptr);
  TfmSettings dialog(false);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A registry filled per case. Its serialized form becomes the status record's data, and its
    // own getStatusText() is the status label the window must show.
    THostSessionManager registry;
    registry.fInternetIdSettings.internet_id = c.id;
    if (c.serverPort) {
      auto* server = new THostOptInternetIdServerEntity();
      server->host_address = QStringLiteral("10.1.2.3");
      server->port = c.serverPort;
      server->use_pin = c.pin;
      registry.fInternetIdSettings.server_list << server;
      registry.fInternetIdSettings.selected_server_id = server->fId;
    }
    // Code 20 is both the record's code and the code passed to the handler; the window reads the
    // registry from the record's data.
    TMyMessage status;
    status.code = 20;
    ASSERT_TRUE(registry.serialize(status.data));
    QByteArray record;
    ASSERT_TRUE(status.serialize(record));
    // As the client hands a record over on its channel's thread.
    TIpcChannel channel(0, QStringLiteral("unused"));
    // Calls the handler by name with a direct connection on the test's thread, in place of the
    // channel.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "processXmlMsgIpcClient", Qt::DirectConnection,
                                          Q_ARG(TIpcChannel&, channel), Q_ARG(int, 20), Q_ARG(QByteArray&, record)));
    QStringList rows;
    // Polled instead of read at once, because the labels may be set after the handler returns.
    ASSERT_TRUE(waitFor([&] {
      rows = QStringList{child<QLabel>(&dialog, "lbDBIDInternetId")->text(),
                         child<QLabel>(&dialog, "lbDBIDServer")->text(), child<QLabel>(&dialog, "lbDBIDPort")->text(),
                         child<QLabel>(&dialog, "lbDBIDPin")->text()};
      return rows == c.rows && child<QLabel>(&dialog, "lbDBIDStatus")->text() == registry.getStatusText();
    })) << rows.join(" | ").toStdString() << " / " << child<QLabel>(&dialog, "lbDBIDStatus")->text().toStdString();
    // The next case starts from a window that shows something else.
    child<QLabel>(&dialog, "lbDBIDStatus")->setText(QStringLiteral("?"));
  }
}

// The dashboard offers the addresses a viewer can reach the host at: each takes a connection on a listener made
// as the host's (IPv6 ones, scoped or not, would send the viewer nowhere).
TEST_F(SettingsDialog, DirectConnectionRowsOfferOnlyAddressesTheHostListensOn) {
  // Port 6200 is not the default, so the dashboard shows the bare number.
  writeOptions(optionsFile(false, fEnv), [](THostOpt& o) { o.general.port = 6200; });
  TfmSettings dialog(false);
  EXPECT_EQ(child<QLabel>(&dialog, "lbDBCompName")->text(), QHostInfo::localHostName());
  // Filled once from the options as loaded: a later edit of the port page does not show here.
  child<QSpinBox>(&dialog, "sbPort")->setValue(5650);
  // The label still shows 6200 after the spin box moved to 5650: the dashboard is not refreshed
  // from edits.
  EXPECT_EQ(child<QLabel>(&dialog, "lbDBPort")->text(), QStringLiteral("6200"));
  // The address label is a comma-and-space list; empty parts are dropped.
  const QStringList offered =
      child<QLabel>(&dialog, "lbDBAddress")->text().split(QStringLiteral(", "), Qt::SkipEmptyParts);
  // Every offered address must take a connection; the helper returns the ones that do not.
  EXPECT_EQ(testsupport::addressesNobodyListensOn(offered), QStringList()) << offered.join(", ").toStdString();
  for (const QString& item : offered) EXPECT_FALSE(QHostAddress(item).isLoopback()) << item.toStdString();
}

// The logs link creates the folder and hands its URL to the opener; the version link opens the
// about box.
TEST_F(SettingsDialog, LinksOpenTheLogsFolderAndTheAboutBox) {
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, nullptr);
  TfmSettings dialog(false);
  dialog.show();
  const QString folder = QFileInfo(file).path() + QStringLiteral("/log/");
  // The folder is removed first, so the check below shows that the link itself creates it.
  QDir(folder).removeRecursively();
  // Records the URLs the window asks to open, without opening them.
  uitest::TRecordingUrlOpener opener;
  QLabel* logs = child<QLabel>(&dialog, "lbShowLogsFolder");
  // Emits the label's signal the way a click on the "logs" link would.
  ASSERT_TRUE(QMetaObject::invokeMethod(logs, "linkActivated", Q_ARG(QString, QStringLiteral("logs"))));
  EXPECT_TRUE(QDir(folder).exists());
  ASSERT_EQ(opener.opened().size(), 1);
  EXPECT_EQ(opener.opened().first(), QUrl::fromLocalFile(folder));

  uitest::TModalDriver driver;
  driver.then([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
  // The version label's "#" link opens the about form modally; the driver rejects it and records
  // its class.
  ASSERT_TRUE(QMetaObject::invokeMethod(child<QLabel>(&dialog, "lbVersion"), "linkActivated",
                                        Q_ARG(QString, QStringLiteral("#"))));
  EXPECT_EQ(driver.seen(), QStringList{QStringLiteral("TAboutForm")});
  dialog.reject();
}

// ---- password actions ----

uitest::TModalDriver::Answer typePassword(const QString& password) {
  // Returns a handler for the set-password dialog: it puts the same password in both fields, then
  // presses OK.
  return [password](QWidget* d) {
    d->findChild<QLineEdit*>("lePass1")->setText(password);
    d->findChild<QLineEdit*>("lePass2")->setText(password);
    d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  };
}

// In both modes the password buttons edit only the window's copy of the options. The window is
// rejected at the end, so the file must keep its bytes.
TEST_F(SettingsDialog, PasswordActionsChangeOnlyTheCopy) {
  const QString kOld = QStringLiteral("agent-shown-7391");
  for (bool agent : {false, true}) {
    SCOPED_TRACE(agent ? "agent" : "daemon");
    const QString file = optionsFile(agent, fEnv);
    // A stored agent password shows which mode overwrites it: the agent's window replaces it, and
    // the daemon's keeps it.
    writeOptions(file, [&](THostOpt& o) { o.security.setAgentPwd(kOld); });
    const QByteArray before = fileBytes(file);
    TfmSettings dialog(agent);
    dialog.show();
    THostOptSecurity& security = dialog.options().security;
    // Visibility of create, change and remove, in that order. With no hash set, only create shows.
    auto visible = [&] {
      return QList<bool>{child<QPushButton>(&dialog, "pbCreateSinglePassword")->isVisible(),
                         child<QPushButton>(&dialog, "pbChangeSinglePassword")->isVisible(),
                         child<QPushButton>(&dialog, "pbRemoveSinglePassword")->isVisible()};
    };
    // Security's first child is the Authentication page, where the password buttons live.
    child<QTreeWidget>(&dialog, "twNavigation")->setCurrentItem(
        child<QTreeWidget>(&dialog, "twNavigation")->topLevelItem(2)->child(0));
    EXPECT_EQ(visible(), (QList<bool>{true, false, false}));
    // The buttons work while their logon kind is switched on.
    child<QGroupBox>(&dialog, "gbAuthKindSinglePassword")->setChecked(true);

    uitest::TModalDriver driver;
    driver.then(typePassword(QStringLiteral("first-Pass9")));
    child<QPushButton>(&dialog, "pbCreateSinglePassword")->click();
    // The copy must hold the hash of the typed password; the comparison goes through
    // passwordHashEquals against a freshly made hash.
    EXPECT_TRUE(THostOptSecurity::passwordHashEquals(security.pwd_hash,
                                                     THostOptSecurity::makePasswordHash("first-Pass9")));
    // The agent shows the password that was set; the daemon's stored one is left alone.
    EXPECT_EQ(security.agentPwd(), agent ? QStringLiteral("first-Pass9") : kOld);
    // With a hash set, change and remove show instead of create.
    EXPECT_EQ(visible(), (QList<bool>{false, true, true}));

    // Change: No keeps it, Yes asks for the new one.
    QString question;
    driver.then(answer(QMessageBox::No, &question));
    child<QPushButton>(&dialog, "pbChangeSinglePassword")->click();
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to change the password?"));
    EXPECT_TRUE(THostOptSecurity::passwordHashEquals(security.pwd_hash,
                                                     THostOptSecurity::makePasswordHash("first-Pass9")));
    // Yes on the question, and then the set-password dialog gets the new password.
    driver.then(answer(QMessageBox::Yes)).then(typePassword(QStringLiteral("second-Pass8")));
    child<QPushButton>(&dialog, "pbChangeSinglePassword")->click();
    EXPECT_TRUE(THostOptSecurity::passwordHashEquals(security.pwd_hash,
                                                     THostOptSecurity::makePasswordHash("second-Pass8")));
    EXPECT_EQ(security.agentPwd(), agent ? QStringLiteral("second-Pass8") : kOld);

    // A cancelled password dialog changes nothing.
    driver.then(answer(QMessageBox::Yes)).then([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    // Yes on the question, then a rejected password dialog: the hash from the second change stays.
    child<QPushButton>(&dialog, "pbChangeSinglePassword")->click();
    EXPECT_TRUE(THostOptSecurity::passwordHashEquals(security.pwd_hash,
                                                     THostOptSecurity::makePasswordHash("second-Pass8")));

    // Remove: No keeps it; Yes empties the hash and the agent's password in both modes.
    driver.then(answer(QMessageBox::No));
    child<QPushButton>(&dialog, "pbRemoveSinglePassword")->click();
    EXPECT_FALSE(security.pwd_hash.isEmpty());
    driver.then(answer(QMessageBox::Yes, &question));
    child<QPushButton>(&dialog, "pbRemoveSinglePassword")->click();
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to remove the password?"));
    EXPECT_TRUE(security.pwd_hash.isEmpty());
    // ap must be empty after the removal in both modes, like the hash.
    EXPECT_TRUE(security.ap.isEmpty());
    EXPECT_EQ(visible(), (QList<bool>{true, false, false}));
    EXPECT_TRUE(driver.done());

    // Nothing reached the file.
    EXPECT_EQ(fileBytes(file), before);
    // The window is rejected, so none of the changes is saved.
    dialog.reject();
  }
}

// ---- service page ----

// launchctl as a stand-in that keeps the daemon's and the agent's state in files below the sysroot and records
// each call; "fail" makes every changing call fail.
const QByteArray kLaunchctl =
    "#!/bin/sh\n"
    "root=\"$KELVANE_SYSROOT\"; st=\"$root/launchd\"; mkdir -p \"$st\"\n"
    "line=\"launchctl\"; for a in \"$@\"; do line=\"$line|${a#\"$root\"}\"; done\n"
    "printf '%s\\n' \"$line\" >> \"$st/calls\"\n"
    "case \"$*\" in *host_daemon*) job=daemon ;; *) job=agent ;; esac\n"
    "case \"$1\" in\n"
    "  print) if [ -f \"$st/up_$job\" ]; then echo 'state = running'; exit 0; fi; echo 'not found' >&2; exit 113 ;;\n"
    "  print-disabled) [ -f \"$st/disabled\" ] && echo '\"com.kelvane.host_daemon\" => disabled'; exit 0 ;;\n"
    "esac\n"
    "if [ -f \"$st/fail\" ]; then echo refused >&2; exit 3; fi\n"
    "case \"$1\" in\n"
    "  bootstrap|kickstart) touch \"$st/up_$job\" ;;\n"
    "  bootout) rm -f \"$st/up_$job\" ;;\n"
    "  enable) [ \"$job\" = daemon ] && rm -f \"$st/disabled\" ;;\n"
    "  disable) [ \"$job\" = daemon ] && touch \"$st/disabled\" ;;\n"
    "esac\n"
    "exit 0\n";

// Adds the launchctl script and command stubs under the sysroot, so the daemon's service page runs
// against state files that the tests set and read.
class ServicePage : public SettingsDialog {
 protected:
  void SetUp() override {
    SettingsDialog::SetUp();
    // Stubs for the commands the service manager runs, so its file and account steps stay inside
    // the sysroot.
    ASSERT_TRUE(stubtools::install({"/bin/rm", "/bin/mv", "/usr/sbin/chown", "/bin/chmod", "/usr/bin/dscl"}));
    ASSERT_TRUE(testsupport::writeSysrootFile(TMacOSServiceManager::kLaunchctl, kLaunchctl));
    // The script must be executable by its owner before it can be run.
    QFile::setPermissions(platform::sysrootPath(TMacOSServiceManager::kLaunchctl),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folders the lists and logs are written to, plus the script's own state folder.
    for (const char* folder : {"/Library/LaunchDaemons", "/Library/LaunchAgents", "/var/log", "/launchd"})
      ASSERT_TRUE(QDir().mkpath(platform::sysrootPath(QString::fromLatin1(folder))));
    macos::registerServices();
    // No pause between service steps, so each click finishes quickly.
    TCommandLineProcessor::fServiceStepPauseMs = 0;
    // A default options file for the daemon's window.
    writeOptions(optionsFile(false, fEnv), nullptr);
  }

  // Path of a file the script uses: up_daemon, up_agent, disabled, fail, or the calls log.
  static QString state(const char* name) { return platform::sysrootPath(QStringLiteral("/launchd/") + name); }
  // Creating an empty file turns a state on; removing the file turns it off.
  static void setState(const char* name, bool on) {
    if (on) {
      QFile f(state(name));
      f.open(QIODevice::WriteOnly);
    } else {
      QFile::remove(state(name));
    }
  }
  // Writes the daemon's launchd list where the manager looks for it; the page then reads the
  // service as installed.
  static void installDaemonList() {
    const QString list = TMacOSServiceManager::makeLaunchDaemonPlist(
        GlobalConst::BundleId, QStringLiteral("/opt/kelvane/kelvane-host"), {QStringLiteral("-daemon")},
        TMacOSServiceManager::daemonLabel(GlobalConst::BundleId), QString(), QString(), QString());
    ASSERT_TRUE(testsupport::writeSysrootFile(TMacOSServiceManager::daemonPlistPath(GlobalConst::BundleId),
                                              list.toUtf8()));
  }
  // One line per launchctl call, with the arguments joined by '|' and the sysroot prefix stripped,
  // e.g. "launchctl|disable|system/com.kelvane.host_daemon".
  static QStringList calls() {
    QFile f(state("calls"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  static void clearCalls() { QFile::remove(state("calls")); }
  // What the page shows: installation, state, then the enabled buttons and group.
  static QStringList shown(QWidget* d) {
    QStringList out{child<QLabel>(d, "lbSvcInstalled")->text(), child<QLabel>(d, "lbSvcState")->text()};
    for (const char* name : {"pbSvcInstall", "pbSvcUninstall", "pbSvcStart", "pbSvcStop", "gbStartupMode"}) {
      if (child<QWidget>(d, name)->isEnabled()) out << QString::fromLatin1(name);
    }
    // The startup mode comes last, as "auto" or "manual".
    out << (child<QRadioButton>(d, "rbStartupAuto")->isChecked() ? "auto" : "manual");
    return out;
  }
};

// Sets three launchd states through the script's files and checks what the daemon's page shows for
// each.
TEST_F(ServicePage, ShowsLaunchdsState) {
  struct Case {
    const char* name;
    bool installed, running, disabled;
    QStringList want;
  };
  // An uninstalled job offers only install, and the disabled file makes the mode manual. A
  // running, enabled job offers stop and shows auto.
  const Case kCases[] = {
      {"not installed", false, false, false, {"Not installed", "Stopped", "pbSvcInstall", "manual"}},
      {"installed, stopped, manual", true, false, true,
       {"Installed", "Stopped", "pbSvcUninstall", "pbSvcStart", "gbStartupMode", "manual"}},
      {"installed and running", true, true, false,
       {"Installed", "Running", "pbSvcUninstall", "pbSvcStop", "gbStartupMode", "auto"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The list file is removed first, so each case starts uninstalled.
    QFile::remove(platform::sysrootPath(TMacOSServiceManager::daemonPlistPath(GlobalConst::BundleId)));
    if (c.installed) installDaemonList();
    setState("up_daemon", c.running);
    setState("disabled", c.disabled);
    TfmSettings dialog(false);
    EXPECT_EQ(shown(&dialog), c.want);
  }
  TfmSettings agentWindow(true);
  // Cleared after the agent's window is built, so only the refresh's calls are counted.
  clearCalls();
  agentWindow.refreshServiceState();
  EXPECT_TRUE(calls().isEmpty());  // the agent's window has no service page
}

// The startup mode radio changes only the window's state; the launchctl disable call is expected
// on OK, not on Cancel. The Cancel pass runs first.
TEST_F(ServicePage, StartupModeReachesLaunchdOnlyThroughOk) {
  installDaemonList();
  setState("up_daemon", true);
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // Each pass starts with the daemon enabled, so launchd would start it at boot.
    setState("disabled", false);
    TfmSettings dialog(false);
    dialog.show();
    child<QRadioButton>(&dialog, "rbStartupManual")->setChecked(true);
    EXPECT_TRUE(dialog.startupModeChanged());
    // A refresh keeps the choice although launchd still starts the daemon at boot.
    dialog.refreshServiceState();
    EXPECT_TRUE(child<QRadioButton>(&dialog, "rbStartupManual")->isChecked());
    // Cleared so that only the calls made on OK or Cancel are checked.
    clearCalls();
    if (ok) {
      ASSERT_TRUE(pressOk(dialog));
      // OK sends disable for the daemon's system label; the script records the call and creates
      // the disabled file.
      EXPECT_TRUE(calls().contains(QStringLiteral("launchctl|disable|system/com.kelvane.host_daemon")))
          << calls().join('\n').toStdString();
      EXPECT_TRUE(QFile::exists(state("disabled")));
    } else {
      // Cancel closes the window, and the disabled file must not appear.
      dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
      EXPECT_FALSE(QFile::exists(state("disabled")));
      for (const QString& call : calls()) EXPECT_FALSE(call.contains("disable")) << call.toStdString();
    }
  }
}

// Install, stop, start and uninstall act when clicked, without OK, and the page refreshes after
// each one.
TEST_F(ServicePage, ButtonsActAtOnce) {
  TfmSettings dialog(false);
  dialog.show();
  uitest::TModalDriver driver;

  // Install: both jobs in place and started; the page follows.
  child<QPushButton>(&dialog, "pbSvcInstall")->click();
  // The script's bootstrap created the up files, so the page reads Running.
  EXPECT_TRUE(QFile::exists(platform::sysrootPath(TMacOSServiceManager::daemonPlistPath(GlobalConst::BundleId))));
  EXPECT_TRUE(QFile::exists(platform::sysrootPath(TMacOSServiceManager::agentPlistPath(GlobalConst::BundleId))));
  EXPECT_EQ(shown(&dialog), (QStringList{"Installed", "Running", "pbSvcUninstall", "pbSvcStop", "gbStartupMode",
                                         "auto"}));

  child<QPushButton>(&dialog, "pbSvcStop")->click();
  // Only the first four entries are compared: installation, state and the two enabled buttons.
  EXPECT_EQ(shown(&dialog).mid(0, 4), (QStringList{"Installed", "Stopped", "pbSvcUninstall", "pbSvcStart"}));
  child<QPushButton>(&dialog, "pbSvcStart")->click();
  EXPECT_EQ(shown(&dialog).mid(0, 2), (QStringList{"Installed", "Running"}));

  // Uninstall answered No does nothing; Yes removes both jobs.
  clearCalls();
  QString question;
  driver.then(answer(QMessageBox::No, &question));
  child<QPushButton>(&dialog, "pbSvcUninstall")->click();
  EXPECT_EQ(question, QStringLiteral("Uninstall the service?"));
  // The page's periodic state reads may fall in while the question is up on a slow machine; nothing else runs.
  QStringList changes = calls();
  // Calls starting with "launchctl|print" are the page's state reads; any other call would be a
  // change made despite the No.
  changes.removeIf([](const QString& call) { return call.startsWith(QStringLiteral("launchctl|print")); });
  EXPECT_TRUE(changes.isEmpty()) << changes.join('\n').toStdString();
  driver.then(answer(QMessageBox::Yes));
  // Yes removes the lists, and the script's bootout removes the up files, so the page shows
  // Stopped.
  child<QPushButton>(&dialog, "pbSvcUninstall")->click();
  EXPECT_FALSE(QFile::exists(platform::sysrootPath(TMacOSServiceManager::daemonPlistPath(GlobalConst::BundleId))));
  EXPECT_EQ(shown(&dialog), (QStringList{"Not installed", "Stopped", "pbSvcInstall", "manual"}));

  // Cancel afterwards undoes none of it.
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
  // Cancel after the buttons acted does not reinstall.
  EXPECT_FALSE(QFile::exists(platform::sysrootPath(TMacOSServiceManager::daemonPlistPath(GlobalConst::BundleId))));
  EXPECT_TRUE(driver.done());
}

// Each button fails against the script's fail file. The warning must come after the page has read
// launchd's state again, so atWarning records the page at that moment.
TEST_F(ServicePage, AFailedCommandWarnsAfterTheRefresh) {
  struct Case {
    const char* button;
    bool installed, running;
    bool confirm;
    const char* warning;
    QStringList atWarning;  // what the page shows while the warning is up: launchd's state after the failure
  };
  // A failed install still shows Installed but Stopped. Uninstall needs a confirmation and fails
  // through the rm stub. Start and stop leave the state as it was.
  const Case kCases[] = {
      {"pbSvcInstall", false, false, false, "Failed to install the service.", {"Installed", "Stopped"}},
      {"pbSvcUninstall", true, true, true, "Failed to uninstall the service.", {"Installed", "Running"}},
      {"pbSvcStart", true, false, false, "Failed to start the service.", {"Installed", "Stopped"}},
      {"pbSvcStop", true, true, false, "Failed to stop the service.", {"Installed", "Running"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.button);
    QFile::remove(platform::sysrootPath(TMacOSServiceManager::daemonPlistPath(GlobalConst::BundleId)));
    if (c.installed) installDaemonList();
    setState("up_daemon", c.running);
    // The agent's job is set the same as the daemon's.
    setState("up_agent", c.running);
    TfmSettings dialog(false);
    dialog.show();
    // Set after the window is built. The script answers print calls before it checks the fail
    // file, so state reads keep working.
    setState("fail", true);
    if (c.warning == QStringLiteral("Failed to uninstall the service.")) {
      // The removal itself fails: the list files cannot be taken away.
      ASSERT_TRUE(testsupport::writeSysrootFile("/bin/rm", "#!/bin/sh\nexit 3\n"));
      // Owner-executable, so the failing rm runs in place of the stub.
      QFile::setPermissions(platform::sysrootPath("/bin/rm"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    uitest::TModalDriver driver;
    if (c.confirm) driver.then(answer(QMessageBox::Yes));
    QString warning;
    QStringList atWarning;
    // The warning is the last modal box; the page is sampled before OK closes it.
    driver.then([&](QWidget* d) {
      atWarning = shown(&dialog);
      answer(QMessageBox::Ok, &warning)(d);
    });
    child<QPushButton>(&dialog, c.button)->click();
    EXPECT_EQ(warning, QString::fromLatin1(c.warning));
    EXPECT_TRUE(driver.done());
    // Both changes are undone so the next case starts with working commands; reinstalling the
    // stubs puts the normal rm back.
    setState("fail", false);
    ASSERT_TRUE(stubtools::install({"/bin/rm"}));
    EXPECT_EQ(atWarning.mid(0, 2), c.atWarning);
  }
}

}  // namespace
