// The Internet-ID window against a settings service running in this process over a real local socket and a real
// options file: the status it shows, turning the feature off and on, a new ID, the server list's changes reaching
// the file (and cancelled or untouched lists sending nothing), no service at all, and the window destroyed while
// a status is being handed to it, and changes that cannot be saved on a full disk said to the person. Then the server list and its editor on their own: the selection, the changed
// flag, add, edit, remove, and refused input.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <thread>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/internet_id_manager.h"
#include "host/internet_id_settings_server.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"
#include "tests/ui/widget_test_kit.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "ui/internet_id_dialog.h"
#include "ui/internet_id_server_list.h"

namespace {

constexpr int kWaitMs = 30000;
const QString kStoredId = QStringLiteral("111222333");

// Thin wrapper that gives testsupport::eventuallyPumping the default bound of kWaitMs; the result
// says whether the condition came true in time.
bool pumpUntil(const std::function<bool()>& condition, int ms = kWaitMs) {
  return testsupport::eventuallyPumping(condition, ms);
}

// Keeps events flowing for a while, for what must not happen.
void pumpFor(int ms) {
  // Wall-clock time, not the number of events, ends the loop: each pass sleeps at least 5 ms, so
  // pumpFor(200) makes at most 40 passes of up to 10 ms of event processing each.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

using uitest::typeInto;

// Looks a child up by object name anywhere below parent and records a non-fatal failure naming it
// when absent. Callers still get null back and must check it, as the ASSERT_TRUE lines after the
// lookups do.
template <class T>
T* child(QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_TRUE(found) << name;
  return found;
}

// Returns the OK button of the standard box named buttonBox, or null when that box is absent,
// which child has already reported.
QPushButton* okOf(QObject* window) {
  auto* box = child<QDialogButtonBox>(window, "buttonBox");
  return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

// A control link that stays up until it is stopped.
class TIdleLink : public TInternetIdCtrlLink {
 protected:
  // Marks the link connected at once and then idles; requestInterruption ends the loop within
  // about 10 ms, so the manager sees a live control link without any network.
  void run() override {
    fConnected = true;
    fConnecting = false;
    while (!isInterruptionRequested()) QThread::msleep(10);
  }
};

// The single-instance record of the settings-dialog process, kept alive as that process does, so the window
// finds the service of that process.
class TConfigInstance {
 public:
  // The mutex name is the config-process prefix plus the current user name, passed through
  // correctMutexName, built the same way as the IPC name in startService.
  TConfigInstance()
      : fName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Config +
                                                   TAppInstanceThread::getCurrentUserName())),
        fThread(fName, TAppInstanceThread::kMarker) {
    fThread.start();
  }
  // The thread is interrupted and joined before killMutex, so the record is removed only after its
  // thread has ended and the next test starts without it.
  ~TConfigInstance() {
    fThread.requestInterruption();
    fThread.wait();
    TAppInstanceThread::killMutex(fName);
  }

 private:
  QString fName;
  TAppInstanceThread fThread;
};

// Identifies one write of the options file: each store puts a new file in place.
struct TFileStamp {
  // A store that renames a new file into place changes the inode; the nanosecond mtime also
  // separates two writes that happen to reuse one.
  ino_t inode = 0;
  qint64 mtimeNs = 0;
  bool operator==(const TFileStamp& o) const { return inode == o.inode && mtimeNs == o.mtimeNs; }
};
// Returns the zero stamp when stat fails, so two missing files compare equal. Example: mtime of 2
// s and 5 ns gives mtimeNs 2000000005.
TFileStamp stampOf(const QString& path) {
  struct stat st {};
  if (::stat(path.toLocal8Bit().constData(), &st) != 0) return {};
  return {st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Reads the options file afresh into a new object, so each check sees what was last written to
// disk.
std::unique_ptr<THostOpt> storedOptions() {
  auto options = std::make_unique<THostOpt>();
  options->load();
  return options;
}

class InternetIdWindow : public ::testing::Test {
 protected:
  // Everything here must be in place before startService stores or loads options: file and log
  // paths under the test sysroot, the simple encryption key, and a factory that makes the manager
  // use TIdleLink threads.
  void SetUp() override {
    TOptBase::fDefaultFileName = testsupport::sysroot() + "/options/host_settings.xml";
    TSimpleLogTech::fLogPath = (testsupport::sysroot() + "/log/").toStdString();
    const QByteArray key = GlobalConst::SimpleCryptKey;
    TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
    TInternetIdManager::setCtrlThreadFactory([](TInternetIdManager&, QString) { return new TIdleLink(); });
  }

  // Reverse order of startService: the server and the instance record go first, then the manager
  // is stopped, then the default thread factory is restored for the next test.
  void TearDown() override {
    fServer.reset();
    fInstance.reset();
    stopManager();
    TInternetIdManager::setCtrlThreadFactory(nullptr);
  }

  // Stores the options and starts the service of the settings-dialog process on them.
  void startService(const QString& internetId, bool use, const QString& selectedId = QString()) {
    THostOpt options;
    options.internet_id.use_internet_id = use;
    options.internet_id.internet_id = internetId;
    auto* entry = new THostOptInternetIdServerEntity();
    entry->host_name = QStringLiteral("Office");
    entry->host_address = QStringLiteral("127.0.0.1");
    fEntryId = entry->fId;
    options.internet_id.server_list.append(entry);
    options.internet_id.selected_server_id = selectedId;
    ASSERT_TRUE(options.save(true));
    // The manager gets the same section as the file; when use is true it starts its connection,
    // which with TIdleLink reports connected at once.
    TGlobalHost::fInternetIdManager.setSettings(options.internet_id);
    if (use) TGlobalHost::fInternetIdManager.startIdConnection();

    // The IPC name is the settings prefix plus the current user name; the restart delay after a
    // server-list change is lowered to 50 ms.
    fServer = std::make_unique<TInternetIdSettingsServer>(nullptr);
    fServer->fIpcName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Config_Settings +
                                                             TAppInstanceThread::getCurrentUserName());
    fServer->fRestartAfterServersMs = 50;
    ASSERT_TRUE(fServer->startListen());
    // The instance record starts only after the server listens.
    fInstance = std::make_unique<TConfigInstance>();
  }

  // stopIdConnection runs on a helper thread so this thread can keep processing events while it
  // blocks; join follows once done is set or kWaitMs has passed.
  static void stopManager() {
    std::atomic<bool> done{false};
    std::thread stopper([&] {
      TGlobalHost::fInternetIdManager.stopIdConnection();
      done = true;
    });
    pumpUntil([&] { return done.load(); });
    stopper.join();
  }

  // Lets the window ask for one more status and waits until it shows what `shown` looks for; every request
  // sent before has been answered by then (one channel, answered in order).
  static bool nextStatus(TfmInternetId& window, const std::function<bool()>& shown) {
    // Calls the timer handler directly rather than waiting for the window's timer.
    window.updateInternetIdTimerHandler();
    return pumpUntil(shown);
  }

  std::unique_ptr<TInternetIdSettingsServer> fServer;
  std::unique_ptr<TConfigInstance> fInstance;
  // Id of the Office entry from startService, read after the entity is constructed.
  QString fEntryId;
};

TEST_F(InternetIdWindow, ShowsTheStatusAndTurnsTheFeatureOffAndOn) {
  startService(kStoredId, true);
  TfmInternetId window;
  window.show();
  auto* id = child<QLineEdit>(&window, "leId");
  auto* status = child<QLabel>(&window, "lbStatus");
  auto* on = child<QAction>(&window, "actTurnOn");
  auto* off = child<QAction>(&window, "actTurnOff");
  ASSERT_TRUE(id && status && on && off);
  // The ID arrives from the service asynchronously and is shown with a dash after every three
  // digits.
  ASSERT_TRUE(pumpUntil([&] { return id->text() == "111-222-333"; }));
  EXPECT_EQ(child<QLabel>(&window, "lbServer")->text(), "Server: Default");
  ASSERT_TRUE(pumpUntil([&] { return status->text() == "Status: Ready for connection"; }));
  EXPECT_TRUE(child<QToolButton>(&window, "tbAdvanced")->isEnabled());
  EXPECT_TRUE(child<QWidget>(&window, "pnCopy")->isVisible());
  EXPECT_FALSE(child<QPushButton>(&window, "pbGetNewId")->isVisible());
  // With the feature on, only turning it off is offered.
  EXPECT_FALSE(on->isEnabled());
  EXPECT_TRUE(off->isEnabled());
  // The copy link puts the ID as shown on the clipboard.
  emit child<QLabel>(&window, "lbCopy")->linkActivated(QStringLiteral("111"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "111-222-333");

  // Turning off is written to the file, while the stored ID stays and is still shown.
  off->trigger();
  ASSERT_TRUE(nextStatus(window, [&] { return on->isEnabled(); }));
  EXPECT_FALSE(off->isEnabled());
  EXPECT_EQ(status->text(), "Status: Turned off");
  EXPECT_FALSE(storedOptions()->internet_id.use_internet_id);
  EXPECT_EQ(id->text(), "111-222-333");

  // Turning on again keeps the stored ID instead of asking for a new one.
  on->trigger();
  ASSERT_TRUE(nextStatus(window, [&] { return off->isEnabled(); }));
  EXPECT_FALSE(on->isEnabled());
  EXPECT_TRUE(storedOptions()->internet_id.use_internet_id);
  EXPECT_EQ(storedOptions()->internet_id.internet_id, kStoredId);
}

TEST_F(InternetIdWindow, WithoutAnIdOffersANewOne) {
  // No ID and the feature off: the get-new-ID button replaces the ID and copy panels.
  startService(QString(), false);
  TfmInternetId window;
  window.show();
  auto* button = child<QPushButton>(&window, "pbGetNewId");
  auto* id = child<QLineEdit>(&window, "leId");
  ASSERT_TRUE(button && id);
  ASSERT_TRUE(pumpUntil([&] { return button->isVisible(); }));
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(child<QWidget>(&window, "pnIdText")->isVisible());
  EXPECT_FALSE(child<QWidget>(&window, "pnCopy")->isVisible());
  EXPECT_EQ(child<QLabel>(&window, "lbStatus")->text(), "Status: Not configured");

  // The button and the action are disabled right after the click, before any reply arrives, while
  // the request is pending.
  button->click();
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(child<QAction>(&window, "actGetNewId")->isEnabled());
  // Nine or twelve digits in groups of three, e.g. 123-456-789 or 123-456-789-012.
  const QRegularExpression decorated(QStringLiteral("^\\d{3}(-\\d{3}){2,3}$"));
  ASSERT_TRUE(nextStatus(window, [&] { return decorated.match(id->text()).hasMatch(); }));
  EXPECT_FALSE(button->isVisible());
  EXPECT_TRUE(child<QWidget>(&window, "pnIdText")->isVisible());
  EXPECT_TRUE(child<QAction>(&window, "actGetNewId")->isEnabled());
  // The file holds the ID without its dashes.
  QString undecorated = id->text();
  undecorated.remove(QLatin1Char('-'));
  EXPECT_EQ(storedOptions()->internet_id.internet_id, undecorated);
}

// On a full disk a change the person asks for is not made, and the window says so: the ID and the on/off state
// stay as the file has them.
TEST_F(InternetIdWindow, AChangeThatCannotBeSavedIsSaidToThePerson) {
  const QString file = TOptBase::fDefaultFileName;
  // A small disk is mounted over the options directory, so filling it makes the next save fail.
  testsupport::TSmallDisk disk(QFileInfo(file).path());
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  // The service stores the options before the disk is filled, so the file exists with content.
  startService(kStoredId, true);
  ASSERT_TRUE(disk.fill());
  const QByteArray before = TSafeFile::readAll(file);
  ASSERT_FALSE(before.isEmpty());
  TfmInternetId window;
  window.show();
  auto* id = child<QLineEdit>(&window, "leId");
  auto* off = child<QAction>(&window, "actTurnOff");
  ASSERT_TRUE(pumpUntil([&] { return id->text() == "111-222-333" && off->isEnabled(); }));
  struct Case {
    const char* name;
    const char* action;
    const char* says;
  };
  // Each case triggers one action and expects a message box named changeNotSaved containing the
  // given text.
  const Case cases[] = {
      {"a new ID", "actGetNewId", "The new ID could not be saved"},
      {"turning it off", "actTurnOff", "The change could not be saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    child<QAction>(&window, c.action)->trigger();
    QMessageBox* box = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
      box = window.findChild<QMessageBox*>(QStringLiteral("changeNotSaved"));
      return box && box->isVisible();
    })) << "nothing was said";
    EXPECT_TRUE(box->text().contains(QString::fromLatin1(c.says))) << box->text().toStdString();
    box->close();
    // After the box closes, the next status must still show the feature on and the same ID, and
    // the file must match its earlier bytes.
    ASSERT_TRUE(nextStatus(window, [&] { return off->isEnabled(); }));
    EXPECT_EQ(id->text(), "111-222-333");
    EXPECT_EQ(TSafeFile::readAll(file), before);
    // Waits until the box is gone so the next case cannot find the old one.
    ASSERT_TRUE(pumpUntil([&] { return !window.findChild<QMessageBox*>(QStringLiteral("changeNotSaved")); }));
  }
}

TEST_F(InternetIdWindow, ServerLabelFollowsTheSelectedEntry) {
  struct TCase {
    const char* what;
    int selection;  // 0: none, 1: the entry's id, 2: the id in other letter case, 3: an id of no entry
    const char* label;
  };
  // Matching the selection ignores letter case, and an id matching no entry falls back to Default.
  // The entry's label is its address with port 5655 inside Unicode directional isolate marks;
  // startService sets no port, so 5655 comes from the entity.
  const TCase cases[] = {
      {"nothing selected", 0, "Server: Default"},
      {"the entry", 1, "Server: \u2066127.0.0.1:5655\u2069"},
      {"the entry in other letter case", 2, "Server: \u2066127.0.0.1:5655\u2069"},
      {"an id of no entry", 3, "Server: Default"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The entry's id is made when the options are stored, so the selection is written in a second step.
    startService(kStoredId, false);
    QString selected;
    if (c.selection == 1) selected = fEntryId;
    if (c.selection == 2) selected = fEntryId.toLower();
    if (c.selection == 3) selected = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    {
      // Loads the stored file so the entry and its id are kept, changes only the selection, and
      // hands the same section to the manager.
      THostOpt options;
      options.load();
      options.internet_id.selected_server_id = selected;
      ASSERT_TRUE(options.save(true));
      TGlobalHost::fInternetIdManager.setSettings(options.internet_id);
    }
    TfmInternetId window;
    auto* server = child<QLabel>(&window, "lbServer");
    // The wait ends when the first status replaces the bare "Server:" text.
    ASSERT_TRUE(pumpUntil([&] { return server->text() != "Server:"; }));
    EXPECT_EQ(server->text(), c.label);
    // The instance and server are dropped after each case so the next startService can listen
    // under the same name again.
    fInstance.reset();
    fServer.reset();
  }
}

TEST_F(InternetIdWindow, ServerListChangesReachTheOptionsFile) {
  startService(kStoredId, true);
  const QString file = TOptBase::fDefaultFileName;
  TfmInternetId window;
  window.show();
  auto* id = child<QLineEdit>(&window, "leId");
  ASSERT_TRUE(pumpUntil([&] { return id->text() == "111-222-333"; }));

  // Cancelled, and accepted without any change: nothing is sent, so the file is not written again.
  const TFileStamp before = stampOf(file);
  // Cancel, and OK with no change, must both leave the file's inode and mtime as they were.
  for (const char* answer : {"Cancel", "OK"}) {
    SCOPED_TRACE(answer);
    uitest::TModalDriver driver;
    // The step queued with then handles the list dialog once it opens modally, since trigger does
    // not return until the dialog closes.
    driver.then([&](QWidget* dialog) {
      auto* list = dialog->findChild<TfmServerList*>();
      ASSERT_TRUE(list);
      uitest::clickButton(list, answer);
    });
    child<QAction>(&window, "actSelectIdServer")->trigger();
    EXPECT_TRUE(driver.done());
    // One status round trip, then 200 ms more, leaves time for any write the list might have
    // caused to show up in the stamp.
    ASSERT_TRUE(nextStatus(window, [] { return true; }));
    pumpFor(200);
    EXPECT_EQ(stampOf(file), before);
  }

  // A server added and chosen: the editor opens from inside the list's answer, and the list's OK follows.
  uitest::TModalDriver driver;
  driver
      .then([&](QWidget* dialog) {
        auto* list = dialog->findChild<TfmServerList*>();
        ASSERT_TRUE(list);
        // The editor opens inside this trigger, so the second step runs before clickButton is
        // reached.
        child<QAction>(list, "actAddServer")->trigger();
        uitest::clickButton(list, "OK");
      })
      .then([&](QWidget* dialog) {
        auto* editor = qobject_cast<TfmServerAddEdit*>(dialog);
        ASSERT_TRUE(editor);
        typeInto(child<QLineEdit>(editor, "leAddress"), "relay.example.org");
        // Port 7000 replaces the default 5655, and the label then shows host:port.
        child<QSpinBox>(editor, "sbPort")->setValue(7000);
        okOf(editor)->click();
      });
  child<QAction>(&window, "actSelectIdServer")->trigger();
  EXPECT_TRUE(driver.done());
  ASSERT_TRUE(nextStatus(window, [&] {
    return child<QLabel>(&window, "lbServer")->text() == QString::fromUtf16(u"Server: \u2066relay.example.org:7000\u2069");
  }));
  // The file now has the original entry plus the new one at the end, selected by its id, and the
  // ID is unchanged.
  std::unique_ptr<THostOpt> stored = storedOptions();
  ASSERT_EQ(stored->internet_id.server_list.size(), 2);
  THostOptInternetIdServerEntity* added = stored->internet_id.server_list.last();
  EXPECT_EQ(added->host_name, "relay.example.org");
  EXPECT_EQ(added->port, 7000);
  EXPECT_EQ(stored->internet_id.selected_server_id, added->fId);
  EXPECT_EQ(stored->internet_id.internet_id, kStoredId);
}

TEST_F(InternetIdWindow, WithoutAServiceStaysEmpty) {
  TfmInternetId window;
  window.show();
  // Waits past the first status delay plus 500 ms; with no service the ID stays "-", the advanced
  // button disabled and the status label bare.
  pumpFor(TfmInternetId::kFirstStatusDelayMs + 500);
  EXPECT_EQ(child<QLineEdit>(&window, "leId")->text(), "-");
  EXPECT_FALSE(child<QToolButton>(&window, "tbAdvanced")->isEnabled());
  EXPECT_EQ(child<QLabel>(&window, "lbStatus")->text(), "Status:");
}

TEST_F(InternetIdWindow, DestroyedWhileAStatusIsHandedOver) {
  startService(kStoredId, true);
  // Replies from the service: many statuses asked for, the window destroyed without letting them be shown.
  {
    auto window = std::make_unique<TfmInternetId>();
    auto* id = child<QLineEdit>(window.get(), "leId");
    ASSERT_TRUE(pumpUntil([&] { return id->text() == "111-222-333"; }));
    // Twenty requests are queued and 300 ms pass without processing events, so replies are pending
    // when the window is destroyed.
    for (int i = 0; i < 20; ++i) window->updateInternetIdTimerHandler();
    QThread::msleep(300);
    window.reset();
  }
  // A channel thread waiting inside the hand-over when the window goes: it is let go.
  {
    auto window = std::make_unique<TfmInternetId>();
    // Builds a status reply by hand: session state carrying the ID, serialized into a message with
    // the status code, and the message into the raw bytes a channel would pass on.
    THostSessionManager status;
    status.fInternetIdSettings.internet_id = kStoredId;
    TMyMessage reply;
    reply.code = TInternetIdSettingsServer::kMsgStatus;
    status.serialize(reply.data);
    QByteArray bytes;
    reply.serialize(bytes);
    TIpcChannel channel(0, QString());
    std::atomic<bool> entered{false}, returned{false};
    // The call runs on another thread, as a channel thread would; the 100 ms sleep after entered
    // gives it time to reach the hand-over before the window goes.
    std::thread channelThread([&] {
      entered = true;
      window->processXmlMsgIpcClient(channel, reply.code, bytes);
      returned = true;
    });
    while (!entered.load()) QThread::yieldCurrentThread();
    QThread::msleep(100);
    window.reset();
    // join would hang if the call never came back; returned confirms it did, with the window
    // already gone.
    channelThread.join();
    EXPECT_TRUE(returned.load());
  }
  // The service is still there for the next window.
  TfmInternetId next;
  auto* id = child<QLineEdit>(&next, "leId");
  EXPECT_TRUE(pumpUntil([&] { return id->text() == "111-222-333"; }));
}

// ---- the server list and its editor on their own ----

class ServerListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two entries, Office and Branch, at office.example.org and branch.example.org; their ids come
    // from the entity constructor.
    for (const char* name : {"Office", "Branch"}) {
      auto* entry = new THostOptInternetIdServerEntity();
      entry->host_name = QString::fromLatin1(name);
      entry->host_address = QString::fromLatin1(name).toLower() + ".example.org";
      fSection.server_list.append(entry);
    }
  }

  // Column 0 of the current row, or empty when no row is current.
  static QString currentName(TfmServerList& list) {
    QTreeWidgetItem* item = child<QTreeWidget>(&list, "twServers")->currentItem();
    return item ? item->text(0) : QString();
  }
  // Edit and remove must be enabled together; returns that shared state.
  static bool editable(TfmServerList& list) {
    const bool edit = child<QAction>(&list, "actEditServer")->isEnabled();
    EXPECT_EQ(edit, child<QAction>(&list, "actRemoveServer")->isEnabled());
    return edit;
  }

  QWidget fParent;
  // Section handed to each list; the tests check at the end that the list changed only its own
  // copy.
  THostOptInternetId fSection;
};

TEST_F(ServerListWindow, OpensOnTheSelectedServer) {
  struct TCase {
    QString selected;
    const char* current;
    bool editable;
  };
  const QString branch = fSection.server_list[1]->fId;
  // There are always three rows: a default row first with "default" in column 1, then Office and
  // Branch with address:port. An id of no entry opens on the default row, like no selection.
  const TCase cases[] = {
      {QString(), "Default server", false},
      {branch, "Branch", true},
      {QStringLiteral("{00000000-0000-0000-0000-000000000002}"), "Default server", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.current);
    fSection.selected_server_id = c.selected;
    TfmServerList list(fSection, &fParent);
    EXPECT_EQ(currentName(list), c.current);
    EXPECT_EQ(editable(list), c.editable);
    EXPECT_FALSE(list.changed());
    auto* tree = child<QTreeWidget>(&list, "twServers");
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "default");
    EXPECT_EQ(tree->topLevelItem(1)->text(1), "office.example.org:5655");
  }
}

TEST_F(ServerListWindow, OkStoresTheChoiceAndTheChangedFlag) {
  fSection.selected_server_id = fSection.server_list[0]->fId;
  // Untouched: result 1, nothing changed.
  {
    TfmServerList list(fSection, &fParent);
    uitest::TModalDriver driver;
    driver.then([&](QWidget*) { uitest::clickButton(&list, "OK"); });
    // showModal gives 1 for OK and 0 for Cancel.
    EXPECT_EQ(list.showModal(), 1);
    EXPECT_FALSE(list.changed());
    EXPECT_EQ(list.section().selected_server_id, fSection.server_list[0]->fId);
  }
  // Another row and back: changed, same choice.
  {
    TfmServerList list(fSection, &fParent);
    auto* tree = child<QTreeWidget>(&list, "twServers");
    // Moving the current row counts as a change even when it ends on the row it started on.
    tree->setCurrentItem(tree->topLevelItem(2));
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_TRUE(list.changed());
  }
  // The default row chosen: the choice is cleared; Cancel gives 0.
  for (const char* button : {"OK", "Cancel"}) {
    SCOPED_TRACE(button);
    TfmServerList list(fSection, &fParent);
    auto* tree = child<QTreeWidget>(&list, "twServers");
    // On the default row nothing can be edited or removed, and OK clears the selection.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(editable(list));
    uitest::TModalDriver driver;
    driver.then([&](QWidget*) { uitest::clickButton(&list, button); });
    const bool ok = QString::fromLatin1(button) == "OK";
    EXPECT_EQ(list.showModal(), ok ? 1 : 0);
    if (ok) {
      EXPECT_TRUE(list.section().selected_server_id.isEmpty());
    }
  }
  // The caller's section is never touched.
  EXPECT_EQ(fSection.selected_server_id, fSection.server_list[0]->fId);
}

TEST_F(ServerListWindow, AddEditAndRemove) {
  TfmServerList list(fSection, &fParent);
  auto* tree = child<QTreeWidget>(&list, "twServers");

  uitest::TModalDriver driver;
  // The add editor's title is "New server"; with the PIN group checked, the typed PIN is stored on
  // the entry.
  driver.then([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "New server");
    auto* editor = qobject_cast<TfmServerAddEdit*>(dialog);
    ASSERT_TRUE(editor);
    typeInto(child<QLineEdit>(editor, "leAddress"), "new.example.org");
    child<QGroupBox>(editor, "gbUsePin")->setChecked(true);
    typeInto(child<QLineEdit>(editor, "lePinCode"), "2468");
    okOf(editor)->click();
  });
  // The new entry is appended after the two from SetUp and becomes current.
  child<QAction>(&list, "actAddServer")->trigger();
  ASSERT_EQ(list.section().server_list.size(), 3);
  EXPECT_EQ(currentName(list), "new.example.org");
  EXPECT_TRUE(list.changed());
  THostOptInternetIdServerEntity* added = list.section().server_list.last();
  EXPECT_TRUE(added->use_pin);
  EXPECT_EQ(added->pin, "2468");
  EXPECT_EQ(list.getCurrentServer(), added);

  // Editing through activation keeps the row current; the name follows a new address (not edited first).
  driver.then([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf16(u"Edit server: \u2066new.example.org\u2069"));
    typeInto(child<QLineEdit>(dialog, "leAddress"), "moved.example.org");
    okOf(dialog)->click();
  });
  // Activating the current row opens the edit dialog, whose title quotes the name inside isolate
  // marks.
  emit tree->itemActivated(tree->currentItem(), 0);
  EXPECT_EQ(currentName(list), "moved.example.org");
  EXPECT_EQ(added->host_address, "moved.example.org");
  ASSERT_TRUE(tree->currentItem());
  EXPECT_EQ(tree->currentItem()->text(1), "moved.example.org:5655");

  // Remove: No keeps it, Yes removes it and the default row becomes current.
  QString question;
  driver.then([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_TRUE(box);
    question = box->text();
    EXPECT_EQ(box->windowTitle(), "Attention");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    box->button(QMessageBox::No)->click();
  });
  child<QAction>(&list, "actRemoveServer")->trigger();
  // The question quotes the entry's name inside isolate marks, and No is the default button, so No
  // leaves all three entries.
  EXPECT_EQ(question, QString::fromUtf16(u"Are you sure you want to remove \"\u2066moved.example.org\u2069\" from the list?"));
  EXPECT_EQ(list.section().server_list.size(), 3);
  driver.then([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_TRUE(box);
    box->button(QMessageBox::Yes)->click();
  });
  child<QAction>(&list, "actRemoveServer")->trigger();
  EXPECT_EQ(list.section().server_list.size(), 2);
  EXPECT_EQ(currentName(list), "Default server");
  EXPECT_FALSE(editable(list));
  // The default row has nothing to edit or remove, whatever is asked.
  child<QAction>(&list, "actEditServer")->trigger();
  child<QAction>(&list, "actRemoveServer")->trigger();
  EXPECT_TRUE(driver.done());
  // fSection still has its two entries, so all changes went to the list's own copy.
  EXPECT_EQ(fSection.server_list.size(), 2);
}

TEST(ServerEditor, NameFollowsTheAddressUntilTyped) {
  THostOptInternetIdServerEntity stored;
  stored.host_name = QStringLiteral("Office");
  stored.host_address = QStringLiteral("office.example.org");
  struct TCase {
    const char* what;
    bool existing;
    QStringList steps;  // "a:<text>" types an address, "n:<text>" a name
    const char* name;
    bool ok;
  };
  // The name follows the address only until the name field is typed into, and an existing entry's
  // name is replaced the same way. OK needs a name that is not empty or all blanks.
  const TCase cases[] = {
      {"new, address only", false, {"a:relay.example.org"}, "relay.example.org", true},
      {"new, name first", false, {"n:Relay", "a:relay.example.org"}, "Relay", true},
      {"existing, address replaces the name", true, {"a:other.example.org"}, "other.example.org", true},
      {"existing, name typed first", true, {"n:Mine", "a:other.example.org"}, "Mine", true},
      {"new, nothing typed", false, {}, "", false},
      {"name of blanks", false, {"a:relay.example.org", "n:   "}, "   ", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TfmServerAddEdit editor(c.existing ? &stored : nullptr);
    for (const QString& step : c.steps)
      typeInto(child<QLineEdit>(&editor, step.startsWith("a:") ? "leAddress" : "leName"), step.mid(2));
    EXPECT_EQ(child<QLineEdit>(&editor, "leName")->text(), c.name);
    EXPECT_EQ(okOf(&editor)->isEnabled(), c.ok);
  }
  // Reset puts the port back to 5655 and leaves the stored entry alone: its name is still Office.
  TfmServerAddEdit editor(&stored);
  auto* port = child<QSpinBox>(&editor, "sbPort");
  port->setValue(80);
  child<QPushButton>(&editor, "pbReset")->click();
  EXPECT_EQ(port->value(), 5655);
  EXPECT_EQ(stored.host_name, "Office");
}

TEST(ServerEditor, BadInputIsRefusedAndNothingStored) {
  struct TCase {
    QString name, address;
    const char* warning;  // empty: accepted
  };
  // Addresses may have at most 253 characters and names at most 255; both at their limit are
  // accepted. A name with outer blanks is accepted and stored as typed.
  const TCase cases[] = {
      {"Relay", "", "Specify the server address."},
      {"Relay", "relay .example.org", "The address must not contain blanks or control characters."},
      {"Relay", " relay.example.org", "The address must not contain blanks or control characters."},
      {"Relay", QString("relay\x01.org"), "The address must not contain blanks or control characters."},
      {"Relay", QString(254, 'a'), "The address is too long: at most 253 characters."},
      {QString(256, 'n'), "relay.example.org", "The name is too long: at most 255 characters."},
      {QString(255, 'n'), QString(253, 'a'), ""},
      {"  Relay  ", "relay.example.org", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    TfmServerAddEdit editor(nullptr);
    editor.show();
    child<QLineEdit>(&editor, "leAddress")->setText(c.address);
    child<QLineEdit>(&editor, "leName")->setText(c.name);
    editor.updateUi();
    QString warning;
    uitest::TModalDriver driver;
    // A step is queued only when a warning is expected, so in the accepted cases no message box is
    // handled.
    if (*c.warning) {
      driver.then([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        warning = box->text();
        uitest::clickButton(box, "OK");
      });
    }
    // After a warning the editor stays open with result 0 and stores no address; once accepted, it
    // is hidden with result Accepted.
    okOf(&editor)->click();
    pumpUntil([&] { return driver.done(); });
    EXPECT_EQ(warning, c.warning);
    EXPECT_EQ(editor.result(), *c.warning ? 0 : int(QDialog::Accepted));
    EXPECT_EQ(editor.isVisible(), *c.warning != 0);
    EXPECT_EQ(editor.entry().host_address, *c.warning ? QString() : c.address);
    if (!*c.warning) {
      EXPECT_EQ(editor.entry().host_name, c.name);  // taken as typed
    }
  }
}

}  // namespace
