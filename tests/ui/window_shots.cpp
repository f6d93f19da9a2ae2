// The windows of the documentation's pictures, built as a user would see them, and the texts each shows: the
// renderer (render_windows) writes both beside each other in docs/images, and the pictures' test compares the
// texts with what the windows show now, so a picture that no longer matches its window is found without
// comparing pixels (which depend on the fonts of the machine that drew them).
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QUuid>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QTextStream>
#include <QTimer>

#include "foundation/language_manager.h"
#include "tests/ui/window_shots.h"
#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "host/access_control_list.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/internet_id_settings_server.h"
#include "host/user_access.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "ui/about_form.h"
#include "ui/add_edit_user_pwd_dialog.h"
#include "ui/confirm_connection_dialog.h"
#include "ui/internet_id_dialog.h"
#include "ui/internet_id_server_list.h"
#include "ui/lic_agreement.h"
#include "ui/mac_system_permissions.h"
#include "ui/notification_panel.h"
#include "ui/proxy_settings_form.h"
#include "ui/sec_custom_server_dialog.h"
#include "ui/sec_select_users_dialog.h"
#include "ui/sec_server_sign_in_dialog.h"
#include "ui/sec_users_dialog.h"
#include "ui/set_password_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/sync_server_list_form.h"
#include "ui/text_message_dialog.h"

namespace {

// The panel's session list follows the status reply on the event loop; the bound only stops a renderer whose
// panel never fills it.
constexpr int kSettleBoundMs = 10000;
// Each processEvents call in agentPanel waits at most this long, so the session list is checked
// again about every 20 ms until kSettleBoundMs.
constexpr int kSettleStepMs = 20;


// A custom server's users and groups for the access windows.
TUserAccessContext& sampleContext() {
  // Static, so it is built once per process: the isEmpty guard keeps the server_access and
  // select_users shots from appending the three users and the group a second time.
  static TUserAccessContext context;
  if (context.users.isEmpty()) {
    // server_access grants rights to the first of these and to the group; select_users starts with
    // the first one selected.
    const char* users[][2] = {{"S-1-5-21-1001", "Alex Morgan"}, {"S-1-5-21-1002", "Sam Lee"},
                              {"S-1-5-21-1003", "Priya Natarajan"}};
    for (const auto& u : users) {
      auto* user = new TUserAccessUser;
      user->id = QString::fromLatin1(u[0]);
      user->name = QString::fromLatin1(u[1]);
      context.users << user;
    }
    auto* group = new TUserAccessGroup;
    group->id = QStringLiteral("S-1-5-21-2001");
    group->name = QStringLiteral("Help desk");
    context.groups << group;
  }
  return context;
}

// The item is new on the heap and the caller decides its fate: edit_user wraps it in a unique_ptr,
// and password_users hands it to the list's addItem.
TUserPwdAccessItem* sampleUser(const QString& name, uint32_t mask, bool active) {
  auto* user = new TUserPwdAccessItem;
  user->user_name = name;
  user->password = QStringLiteral("stored");  // only its presence shows, as a placeholder
  user->access_mask = mask;
  user->active = active;
  return user;
}

// The settings window on one of its pages, in the pictures' language. It reads and logs below a scratch sysroot
// of its own, never in the machine's folders.
std::unique_ptr<QWidget> settingsPage(bool agentMode, const char* item) {
  // One scratch folder shared by every settings page, deleted when the static is destroyed at
  // exit; the variables are set before the window is built so that whatever it reads or writes
  // lands there.
  static QTemporaryDir root;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  // XDG_DATA_HOME also points into the scratch folder, so data locations resolved through it stay
  // out of the real home folder.
  qputenv("XDG_DATA_HOME", (root.path() + QStringLiteral("/share")).toUtf8());
  QTranslator language;
  // The translator is installed only when its catalogue loaded; with the English code the
  // catalogue for English is still loaded, so the page shows the same texts as its pictures.
  const bool translated =
      language.load(TLanguageManager::qmResourcePath(QStringLiteral("host"), TShotLanguage::current())) &&
      QCoreApplication::installTranslator(&language);
  // The translator must be installed while the window is constructed and while its navigation item
  // is looked up, since both go through it.
  auto window = std::make_unique<TfmSettings>(agentMode);
  // The item is found by its translated text, matched exactly and searched through child items;
  // when nothing matches, the window stays on the page it opens with.
  if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("twNavigation"))) {
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QCoreApplication::translate("TfmSettings", item), Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) tree->setCurrentItem(found.first());
  }
  // The local translator is taken out again before it goes out of scope, so windows built later do
  // not use this catalogue.
  if (translated) QCoreApplication::removeTranslator(&language);
  return std::unique_ptr<QWidget>(std::move(window));
}

// An Internet-ID section with one custom server besides the public one.
void sampleInternetId(THostOptInternetId& section) {
  section.use_internet_id = true;
  section.internet_id = QStringLiteral("482913075");
  // The entry is added after the public server, giving the server list two rows.
  auto* entry = new THostOptInternetIdServerEntity;
  entry->host_name = QStringLiteral("Office relay");
  entry->host_address = QStringLiteral("relay.example.org");
  section.server_list << entry;
}

TSyncServerConnect* sampleCustomServer(const char* caption, const char* host, bool pinned) {
  auto* entry = new TSyncServerConnect;
  entry->caption = QString::fromLatin1(caption);
  entry->host = QString::fromLatin1(host);
  // A pinned entry gets a certificate made just now for `host`, so its fingerprint differs on
  // every run (hence leFingerprint in varyingText); if generation fails, the entry simply has no
  // certificate.
  if (pinned) {
    std::string certificate, key;
    if (TMyOpenSSLRSA::generateCertificate(certificate, key, host, "Example"))
      entry->certificate = QByteArray::fromStdString(certificate);
  }
  return entry;
}

// The agent's panel as a status reply leaves it: Internet-ID on and connected, one viewer with the remote
// desktop and a file transfer open.
std::unique_ptr<QWidget> agentPanel() {
  // Static so it outlives the panel, which is built with a reference to it.
  static TIpcManager trayChannel;  // nobody listens: the picture sends nothing
  auto panel = std::make_unique<TNotificationPanel>(true, trayChannel);
  // With delete-on-close off, closing the panel cannot delete the widget that the returned
  // unique_ptr still owns.
  panel->setAttribute(Qt::WA_DeleteOnClose, false);
  // Static, so these modes stay alive after the function returns.
  static THostSessionMode screen, files;
  screen.mode = TNotificationPanel::kModeRemoteDesktop;
  files.mode = TNotificationPanel::kModeFileTransferBridge;
  // The status is serialized into a message's data, the message into bytes, and the bytes are fed
  // to the panel's IPC handler, as if the service had replied.
  THostSessionManager status;
  auto* session = new THostSession;
  session->r_version.device_name = QStringLiteral("alex-laptop");
  session->ip = QStringLiteral("192.0.2.24");
  session->is_direct_connection = true;
  session->addSessionMode(screen);
  session->addSessionMode(files);
  status.addSession(*session);
  THostOptInternetId internetId;
  internetId.use_internet_id = true;
  // A different Internet-ID from sampleInternetId's, so this picture and the Internet-ID windows
  // do not share it.
  internetId.internet_id = QStringLiteral("644746582");
  status.setInternetIdSettings(internetId);
  status.enabled = true;
  status.connected = true;
  status.agent_pwd = QStringLiteral("k7Qm2x");
  TMyMessage reply;
  reply.code = TNotificationPanel::kMsgStatus;
  status.serialize(reply.data);
  QByteArray bytes;
  reply.serialize(bytes);
  TIpcChannel unused(0, QStringLiteral("unused"));
  panel->processXmlMsgIpcClientUI(unused, TNotificationPanel::kMsgStatus, bytes);
  // The list and the window's size follow the reply on the event loop.
  panel->show();
  QTreeWidget* sessions = panel->findChild<QTreeWidget*>(QStringLiteral("twSessions"));
  QElapsedTimer waited;
  waited.start();
  // Waits until the list is shown and holds at least one row, or until 10 s pass; if the tree is
  // not found, the loop is skipped.
  while (sessions && (!sessions->isVisible() || sessions->topLevelItemCount() == 0) &&
         waited.elapsed() < kSettleBoundMs)
    QApplication::processEvents(QEventLoop::AllEvents, kSettleStepMs);
  // One more pass, for layout and resize events that the new rows posted.
  QApplication::processEvents();
  return panel;
}

// English outside any TShotLanguage; each constructor sets it and each destructor puts back the
// value it found.
QString gShotLanguage = TLanguageManager::English;

}  // namespace

// Saving the previous code before overwriting it lets these objects nest: each one restores what
// the enclosing one had set.
TShotLanguage::TShotLanguage(const QString& code) : fPrevious(gShotLanguage) {
  gShotLanguage = code.isEmpty() ? TLanguageManager::English : code;
  // The pictures without a language of their own show the texts as the code and forms give them.
  if (code.isEmpty()) return;
  // The toolkit's catalogue goes in first: Qt searches translators in the reverse order of
  // installation, so this program's catalogue wins where both translate a text.
  if (TLanguageManager::loadQtBaseTranslator(fToolkit, gShotLanguage)) QCoreApplication::installTranslator(&fToolkit);
  if (fApp.load(TLanguageManager::qmResourcePath(QStringLiteral("host"), gShotLanguage)))
    QCoreApplication::installTranslator(&fApp);
}

// Both are removed even when an empty code installed nothing; objects must end in reverse order of
// creation, as scopes give, or the restored code is the wrong one.
TShotLanguage::~TShotLanguage() {
  QCoreApplication::removeTranslator(&fApp);
  QCoreApplication::removeTranslator(&fToolkit);
  gShotLanguage = fPrevious;
}

QString TShotLanguage::current() { return gShotLanguage; }

// The Internet-ID window as the service's status reply would show it.
static std::unique_ptr<QWidget> internetIdWindow(bool readOnly) {
  // readOnly goes straight to the window; the empty std::function is passed as the window's second
  // argument.
  auto window = std::make_unique<TfmInternetId>(nullptr, std::function<QString()>{}, readOnly);
  THostSessionManager status;
  status.enabled = true;
  status.connected = true;
  sampleInternetId(status.fInternetIdSettings);
  TMyMessage reply;
  reply.code = TInternetIdSettingsServer::kMsgStatus;
  status.serialize(reply.data);
  QByteArray bytes;
  reply.serialize(bytes);
  TIpcChannel channel(0, QString());
  // The status is fed through the window's own IPC handler, as in agentPanel, so the window fills
  // itself the way a real reply would fill it.
  window->processXmlMsgIpcClientUI(channel, reply.code, bytes);
  return window;
}

const QList<TShot>& windowShots() {
  // Built once on first call; each row holds a name, a factory that builds a new window on every
  // call, and an optional language code.
  static const QList<TShot> shots = {
    {"text_message",
     [] {
       // The text holds '<', '&' and a blank line, characters that a rich-text or line-trimming
       // reading would change, so the picture shows how they come out.
       auto window = std::make_unique<TTextMessageDialog>(
           QStringLiteral("The backup finished. Please restart the machine when you leave tonight.\n\nThanks! "
                          "<3 & see you tomorrow"),
           QStringLiteral("Alex (help desk)"));
       // Delete-on-close is off, as for the panel, so closing cannot free what the unique_ptr
       // owns.
       window->setAttribute(Qt::WA_DeleteOnClose, false);
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    // A message longer than the window shows: its beginning and the note that the rest was cut.
    {"text_message_cut",
     [] {
       QString text;
       // Lines are added until the text is longer than kMaxShownChars, so the window has to cut
       // it; each line is 48 characters while its number has one digit (0/48+1 = 1, then 48/48+1 =
       // 2), so the numbering drifts slightly once numbers grow longer.
       while (text.size() <= TTextMessageDialog::kMaxShownChars)
         text += QStringLiteral("The nightly report, line %1: every job finished.\n").arg(text.size() / 48 + 1);
       auto window = std::make_unique<TTextMessageDialog>(text, QStringLiteral("Alex (help desk)"));
       window->setAttribute(Qt::WA_DeleteOnClose, false);
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"about_box", [] { return std::unique_ptr<QWidget>(std::make_unique<TAboutForm>()); }},
    {"license_agreement", [] { return std::unique_ptr<QWidget>(std::make_unique<TLicAgreement>()); }},
    {"set_password", [] { return std::unique_ptr<QWidget>(std::make_unique<TfmSetPassword>()); }},
    // A right-to-left window: Arabic, with the toolkit's buttons.
    {"set_password_ar", [] { return std::unique_ptr<QWidget>(std::make_unique<TfmSetPassword>()); }, "ar"},
    {"edit_user",
     [] {
       // The item is deleted when the lambda returns, right after the window has been built from
       // it.
       std::unique_ptr<TUserPwdAccessItem> user(
           sampleUser(QStringLiteral("alex"), TUserPwdAccessMap::arAllAccess, true));
       user->user_permissions_ask = true;
       // With user_permissions_ask on, 30000 is the interval shown in that field.
       user->user_permissions_interval = 30000;
       return std::unique_ptr<QWidget>(std::make_unique<TfmAddEditUserPwd>(user.get()));
     }},
    {"password_users",
     [] {
       TUserPwdAccessMap::correctAccessMap();
       TUserPwdAccessList list;
       list.addItem(sampleUser(QStringLiteral("alex"), TUserPwdAccessMap::arAllAccess, true));
       list.addItem(sampleUser(QStringLiteral("support"),
                               TUserPwdAccessMap::arViewOnly | TUserPwdAccessMap::arFileTransfer |
                                   TUserPwdAccessMap::arCommunicationFeatures,
                               true));
       list.addItem(sampleUser(QStringLiteral("guest"), TUserPwdAccessMap::arViewOnly, false));
       auto window = std::make_unique<TfmSecUsers>(list);
       // Row 1 selects the second user, "support", whose mixed rights the picture shows.
       if (auto* users = window->findChild<QListWidget*>(QStringLiteral("lwUsers"))) users->setCurrentRow(1);
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"server_sign_in",
     [] {
       return std::unique_ptr<QWidget>(std::make_unique<TfmSecServerSignIn>(QStringLiteral("office.example.org")));
     }},
    {"server_access",
     [] {
       TUserPwdAccessMap::correctAccessMap();
       TMyACL acl;
       // One entry for the first sample user and one for the sample group, with ids taken from
       // sampleContext.
       const std::pair<const char*, uint32_t> entries[] = {
           {"S-1-5-21-1001", TUserPwdAccessMap::arAllAccess},
           {"S-1-5-21-2001", TUserPwdAccessMap::arRemoteControl | TUserPwdAccessMap::arViewOnly |
                                 TUserPwdAccessMap::arFileTransfer}};
       for (const auto& [sid, mask] : entries) {
         auto* ace = new TMyACE;
         // A fresh upper-case GUID on every run; the access list is then serialized and given to
         // the window as bytes, as stored data would be.
         ace->id = QUuid::createUuid().toString().toUpper();
         ace->sid = QString::fromLatin1(sid);
         ace->access_mask = mask;
         acl.addAce(ace);
       }
       QByteArray bytes;
       acl.serialize(bytes);
       auto window = std::make_unique<TfmSecCustomServer>(sampleContext(), bytes);
       // Row 1 selects the second principal.
       if (auto* list = window->findChild<QListWidget*>(QStringLiteral("lwPrincipals"))) list->setCurrentRow(1);
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"select_users",
     [] {
       return std::unique_ptr<QWidget>(
           std::make_unique<TfmSecSelectUsers>(sampleContext(), QStringList{QStringLiteral("S-1-5-21-1001")}));
     }},
    {"confirm_connection",
     [] { return std::unique_ptr<QWidget>(std::make_unique<TConfirmConnectionDialog>(10000, false)); }},
    {"system_permissions", [] { return std::unique_ptr<QWidget>(std::make_unique<TfmMacSystemPermissions>()); }},
    {"settings_dashboard", [] { return settingsPage(false, "Dashboard"); }},
    {"settings_service", [] { return settingsPage(false, "Service state"); }},
    {"settings_port", [] { return settingsPage(false, "Port"); }},
    {"settings_authentication", [] { return settingsPage(false, "Authentication"); }},
    {"settings_confirmation", [] { return settingsPage(false, "Confirmation"); }},
    {"settings_modes", [] { return settingsPage(false, "Modes"); }},
    {"settings_other", [] { return settingsPage(false, "Other"); }},
    {"settings_logs", [] { return settingsPage(false, "Logs"); }},
    {"settings_language", [] { return settingsPage(false, "Language"); }},
    {"settings_agent", [] { return settingsPage(true, "Dashboard"); }},
    {"internet_id", [] { return internetIdWindow(false); }},
    // Opened from a settings window that may not save: the state, and no change offered.
    {"internet_id_read_only", [] { return internetIdWindow(true); }},
    {"internet_id_servers",
     [] {
       THostOptInternetId section;
       sampleInternetId(section);
       return std::unique_ptr<QWidget>(std::make_unique<TfmServerList>(section, nullptr));
     }},
    {"internet_id_server_edit",
     [] {
       // On the stack: it lives until the lambda returns, just after the window has been built
       // from its address.
       THostOptInternetIdServerEntity entry;
       entry.host_name = QStringLiteral("Office relay");
       entry.host_address = QStringLiteral("relay.example.org");
       entry.use_pin = true;
       entry.pin = QStringLiteral("4711");
       return std::unique_ptr<QWidget>(std::make_unique<TfmServerAddEdit>(&entry));
     }},
    {"proxy_settings",
     [] {
       // The record seals its password with the program's key whenever it is copied, as at program start.
       const QByteArray key = GlobalConst::SimpleCryptKey;
       // The key is copied into the byte vector that the encryption setup takes.
       TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
       TProxySettings settings;
       settings.use_proxy = true;
       settings.proxy_type = 3;
       settings.host = QStringLiteral("proxy.example.org");
       settings.port = 1080;
       settings.need_auth = true;
       settings.username = QStringLiteral("alex");
       settings.password = QStringLiteral("placeholder");
       return std::unique_ptr<QWidget>(std::make_unique<TProxySettingsForm>(settings));
     }},
    {"custom_servers",
     [] {
       TSyncServerConnectContext servers;
       // One pinned server and one without a certificate, so the list shows both kinds.
       servers.servers << sampleCustomServer("Head office", "ab.example.org", true)
                       << sampleCustomServer("Branch", "branch.example.org", false);
       return std::unique_ptr<QWidget>(std::make_unique<TSyncServerListForm>(servers, nullptr));
     }},
    {"custom_server_edit",
     [] {
       // Freed when the lambda returns, as in edit_user.
       std::unique_ptr<TSyncServerConnect> entry(sampleCustomServer("Head office", "ab.example.org", true));
       return std::unique_ptr<QWidget>(std::make_unique<TSyncServerAddEdit>(entry.get()));
     }},
    {"notification_panel", agentPanel},
  };
  return shots;
}

namespace {

// Texts that differ from one drawing to the next (the machine's name and addresses, the time a message came, the
// fingerprint of a certificate made for the picture): listed as "*".
bool varyingText(const QWidget* widget) {
  // Matched by objectName; a window with a new text that changes between runs needs its widget's
  // name added here.
  static const QStringList names = {QStringLiteral("lbDBCompName"), QStringLiteral("lbDBAddress"),
                                    QStringLiteral("lbIpAddress"), QStringLiteral("lbReceived"),
                                    QStringLiteral("leFingerprint")};
  return names.contains(widget->objectName());
}

// Lines are trimmed and empty ones dropped: "a\n\n  b " gives "a" and "b", so spacing never shows
// up in the text list.
void addLines(QStringList& out, const QString& text) {
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) out << trimmed;
  }
}

// Qt::mightBeRichText is a guess based on the text itself; when it says yes, markup is stripped,
// so "<b>Port</b>" becomes "Port".
QString plain(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// "&&" is parked as \x01 while single ampersands are removed, then turned back into one '&': "Save
// && &Exit" becomes "Save & Exit".
QString withoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// Depth first: every column of an item comes before its children.
void addTreeItem(QStringList& out, QTreeWidgetItem* item) {
  for (int column = 0; column < item->columnCount(); ++column) addLines(out, item->text(column));
  for (int i = 0; i < item->childCount(); ++i) addTreeItem(out, item->child(i));
}

}  // namespace

// Widgets come in findChildren order; isVisibleTo judges visibility against the window, so this
// works before it is shown and skips hidden pages.
QStringList visibleTexts(QWidget* window) {
  QStringList out;
  addLines(out, window->windowTitle());
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    QStringList texts;
    // Only the first class that matches counts for each widget.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      addLines(texts, plain(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      addLines(texts, withoutMnemonic(button->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      addLines(texts, withoutMnemonic(group->title()));
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      // Password-style fields add nothing, so their content never reaches the text file.
      addLines(texts, field->echoMode() == QLineEdit::Normal ? field->text() : QString());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      addLines(texts, combo->currentText());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
      addLines(texts, spin->text());
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
      addLines(texts, edit->toPlainText());
    } else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(widget)) {
      addLines(texts, plainEdit->toPlainText());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      for (int i = 0; i < tree->topLevelItemCount(); ++i) addTreeItem(texts, tree->topLevelItem(i));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) addLines(texts, list->item(i)->text());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) addLines(texts, withoutMnemonic(tabs->tabText(i)));
    }
    // A varying widget with any text becomes one "*"; one with no text adds nothing.
    if (varyingText(widget) && !texts.isEmpty()) texts = QStringList{QStringLiteral("*")};
    out << texts;
  }
  return out;
}
