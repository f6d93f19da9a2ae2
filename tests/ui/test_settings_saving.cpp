// How the settings window's OK reaches the options file: it writes only what the window changed, over the file as
// it is then (a password the host made meanwhile survives); a save that fails keeps the window open and says why;
// a full disk is one such failure, with the file and its backup left as they were; the machine-wide window opened
// without the rights to save says so at once and at OK and offers no edits; and
// the window talks only to its own host's settings service, never to the other host's.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <list>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/language_manager.h"
#include "foundation/message.h"
#include "host/host_session.h"
#include "foundation/opt_base.h"
#include "host/internet_id_settings_server.h"
#include "tests/common/full_disk.h"
#include "tests/ui/settings_test_support.h"
#include "ui/internet_id_dialog.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "ui/admin_command.h"

namespace {

using namespace settingstest;

const QString kOldPassword = QStringLiteral("old-Pass1");
const QString kNewPassword = QStringLiteral("new-Pass2");

void setPassword(THostOpt& options, const QString& password) {
  options.security.pwd_hash = THostOptSecurity::makePasswordHash(password);
  options.security.setAgentPwd(password);
  options.security.setAuthKindActive(THostOptSecurity::akSinglePassword, true);
}

// ---- only the window's changes ----

TEST_F(SettingsDialog, OkKeepsWhatTheHostSavedWhileTheWindowWasOpen) {
  for (bool agentMode : {true, false}) {
    SCOPED_TRACE(agentMode ? "agent" : "daemon");
    const QString file = optionsFile(agentMode, fEnv);
    writeOptions(file, [](THostOpt& o) {
      setPassword(o, kOldPassword);
      o.general.port = 7001;
      o.general.use_log_user = true;
    });
    TfmSettings dialog(agentMode);
    dialog.show();
    // Meanwhile the host makes a new password (the panel's button, or the rotation after failed checks) and the
    // tray moves its panel: load, change and save under the writers' lock, as the host does.
    {
      THostOpt host(file);
      TOptFileLock lock(file);
      ASSERT_TRUE(host.load());
      setPassword(host, kNewPassword);
      host.general.notification_panel.notification_panel_x = 33;
      ASSERT_TRUE(host.save(true));
    }
    child<QSpinBox>(&dialog, "sbPort")->setValue(7002);
    child<QCheckBox>(&dialog, "cbLogUseUser")->setChecked(false);
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    THostOpt saved(file);
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.general.port, 7002);  // the window's changes
    EXPECT_FALSE(saved.general.use_log_user);
    EXPECT_TRUE(saved.security.checkSinglePassword(kNewPassword)) << "the password made meanwhile survives";
    EXPECT_EQ(saved.security.agentPwd(), kNewPassword);
    EXPECT_EQ(saved.general.notification_panel.notification_panel_x, 33);
    EXPECT_TRUE(fileBytes(file).contains("<future_flag>7</future_flag>"));
  }
}

TEST_F(SettingsDialog, APasswordSetInTheWindowWinsOverTheFile) {
  const QString kWindowPassword = QStringLiteral("window-Pass3");
  const QString file = optionsFile(true, fEnv);
  writeOptions(file, [](THostOpt& o) { setPassword(o, kOldPassword); });
  TfmSettings dialog(true);
  dialog.show();
  {
    uitest::TModalDriver driver;
    driver.then(answer(QMessageBox::Yes));
    driver.then([&](QWidget* d) {
      d->findChild<QLineEdit*>("lePass1")->setText(kWindowPassword);
      d->findChild<QLineEdit*>("lePass2")->setText(kWindowPassword);
      d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    child<QPushButton>(&dialog, "pbChangeSinglePassword")->click();
    ASSERT_TRUE(driver.done());
  }
  {
    THostOpt host(file);
    TOptFileLock lock(file);
    ASSERT_TRUE(host.load());
    setPassword(host, kNewPassword);
    ASSERT_TRUE(host.save(true));
  }
  ASSERT_TRUE(pressOk(dialog));
  THostOpt saved(file);
  ASSERT_TRUE(saved.load());
  EXPECT_TRUE(saved.security.checkSinglePassword(kWindowPassword));
  EXPECT_EQ(saved.security.agentPwd(), kWindowPassword);
}

// ---- a save that fails ----

TEST_F(SettingsDialog, AFailedSaveKeepsTheWindowOpenAndSaysWhy) {
  for (bool agentMode : {true, false}) {
    SCOPED_TRACE(agentMode ? "agent" : "daemon");
    const QString file = optionsFile(agentMode, fEnv);
    QFile::remove(file);
    // A folder where the file should be: no user, not even root, can write the file.
    ASSERT_TRUE(QDir().mkpath(file));
    TfmSettings dialog(agentMode);
    dialog.show();
    EXPECT_FALSE(dialog.readOnly());
    child<QSpinBox>(&dialog, "sbPort")->setValue(7003);
    QString told;
    {
      uitest::TModalDriver driver;
      driver.then(answer(QMessageBox::Ok, &told));
      dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
      ASSERT_TRUE(waitFor([&] { return driver.done(); }));
    }
    EXPECT_TRUE(dialog.isVisible()) << "the window stays open";
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    EXPECT_TRUE(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());

    // Once the file can be written, the same OK saves and closes.
    ASSERT_TRUE(QDir(file).removeRecursively());
    ASSERT_TRUE(pressOk(dialog));
    THostOpt saved(file);
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.general.port, 7003);
  }
}

// The options folder on a disk that is really full: OK says the save failed and why, the window stays open, the
// file and its backup keep every byte, and once the disk has room the same OK saves.
TEST_F(SettingsDialog, OnAFullDiskOkSaysTheSaveFailedAndChangesNoFile) {
  for (bool agentMode : {true, false}) {
    SCOPED_TRACE(agentMode ? "agent" : "daemon");
    const QString file = optionsFile(agentMode, fEnv);
    testsupport::TSmallDisk disk(QFileInfo(file).path());
    ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
    writeOptions(file, [](THostOpt& o) {
      setPassword(o, kOldPassword);
      o.general.port = 7004;
    });
    writeOptions(file, [](THostOpt& o) {
      setPassword(o, kOldPassword);
      o.general.port = 7005;
    });
    ASSERT_TRUE(disk.fill());
    const QByteArray fileBefore = fileBytes(file);
    const QByteArray backupBefore = fileBytes(TSafeFile::backupFileName(file));
    ASSERT_FALSE(fileBefore.isEmpty());
    ASSERT_FALSE(backupBefore.isEmpty());

    TfmSettings dialog(agentMode);
    dialog.show();
    child<QSpinBox>(&dialog, "sbPort")->setValue(7006);
    QString told;
    {
      uitest::TModalDriver driver;
      driver.then(answer(QMessageBox::Ok, &told));
      dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
      ASSERT_TRUE(waitFor([&] { return driver.done(); })) << "no warning";
    }
    EXPECT_TRUE(dialog.isVisible()) << "the window stays open";
    EXPECT_TRUE(told.contains(file) && told.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << told.toStdString();
    EXPECT_EQ(fileBytes(file), fileBefore);
    EXPECT_EQ(fileBytes(TSafeFile::backupFileName(file)), backupBefore);

    ASSERT_TRUE(disk.makeRoom());
    ASSERT_TRUE(pressOk(dialog));
    THostOpt saved(file);
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.general.port, 7006);
    EXPECT_TRUE(saved.security.checkSinglePassword(kOldPassword));
    EXPECT_EQ(fileBytes(TSafeFile::backupFileName(file)), fileBefore);
  }
}

// Runs the test's next steps as a user who may read but not write the machine-wide options `file`: as root the
// effective user becomes nobody (the window's checks are made for the effective user), to whom the file and the
// folders down to it below `top` are opened for reading; otherwise the file's folder loses its write bit.
class TWithoutWriteRights {
 public:
  TWithoutWriteRights(const QString& top, const QString& file) : fFolder(QFileInfo(file).path()) {
    if (::geteuid() == 0) {
      // Group too: nobody keeps root's groups.
      open(file, QFileDevice::ReadGroup | QFileDevice::ReadOther);
      for (QString folder = fFolder; folder.startsWith(top); folder = QFileInfo(folder).path())
        open(folder, QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
      fWasRoot = ::seteuid(kNobody) == 0;
    } else {
      QFile::setPermissions(fFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
  }
  ~TWithoutWriteRights() { restore(); }
  void restore() {
    if (fWasRoot) {
      [[maybe_unused]] const int ignored = ::seteuid(0);
      fWasRoot = false;
    }
    for (const auto& [path, permissions] : fOpened) QFile::setPermissions(path, permissions);
    fOpened.clear();
    QFile::setPermissions(fFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

 private:
  void open(const QString& path, QFileDevice::Permissions more) {
    const QFileDevice::Permissions before = QFile::permissions(path);
    fOpened.append({path, before});
    QFile::setPermissions(path, before | more);
  }
  static constexpr uid_t kNobody = 65534;
  QString fFolder;
  QList<QPair<QString, QFileDevice::Permissions>> fOpened;
  bool fWasRoot = false;
};

// Shows the window a status reply of its service with `internetId` (empty: the host has none yet).
void showInternetIdStatus(TfmInternetId& window, const QString& internetId) {
  THostSessionManager status;
  status.enabled = true;
  status.fInternetIdSettings.use_internet_id = true;
  status.fInternetIdSettings.internet_id = internetId;
  TMyMessage reply;
  reply.code = TInternetIdSettingsServer::kMsgStatus;
  status.serialize(reply.data);
  QByteArray bytes;
  reply.serialize(bytes);
  TIpcChannel channel(0, QString());
  window.processXmlMsgIpcClientUI(channel, reply.code, bytes);
}

TEST_F(SettingsDialog, WithoutTheRightsTheMachineWideWindowSaysSoAndSavesNothing) {
  const QString file = optionsFile(false, fEnv);
  writeOptions(file, [](THostOpt& o) {
    o.general.port = 7001;
    o.internet_id.use_internet_id = true;
    o.internet_id.internet_id = QStringLiteral("111222333");
  });
  const QByteArray before = fileBytes(file);
  TWithoutWriteRights noRights(fEnv.root(), file);
  {
    TfmSettings dialog(false);
    dialog.show();
    EXPECT_TRUE(dialog.readOnly());
    auto* notice = child<QLabel>(&dialog, "lbNoRights");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible()) << "said at once";
    EXPECT_EQ(notice->text(), TfmSettings::noRightsText());
    // Nothing is offered that could not be saved.
    for (const char* name : {"sbPort", "gbAuthKindSinglePassword", "gbAskUserPermission", "cbClipboardDisableTransfer",
                             "cbAllowRemoteControl", "cbLogUseTech", "cbLanguage", "pbSvcInstall", "rbStartupAuto"}) {
      SCOPED_TRACE(name);
      auto* control = child<QWidget>(&dialog, name);
      ASSERT_NE(control, nullptr);
      EXPECT_FALSE(control->isEnabled());
    }
    // Nor does the Internet-ID window it opens offer a change: a new ID, turning it off or another server
    // would change the options this window says it cannot save.
    {
      uitest::TModalDriver driver;
      driver.then([&](QWidget* window) {
        auto* internetId = qobject_cast<TfmInternetId*>(window);
        ASSERT_NE(internetId, nullptr);
        // As the service's status replies would find it: with an ID, and before the host has one.
        for (const QString& id : {QStringLiteral("111222333"), QString()}) {
          SCOPED_TRACE(id.isEmpty() ? "no ID yet" : "an ID");
          showInternetIdStatus(*internetId, id);
          EXPECT_EQ(child<QLineEdit>(internetId, "leId")->text(),
                    id.isEmpty() ? QStringLiteral("-") : TCommonUtils::decorateInternetId(id));
          EXPECT_FALSE(child<QWidget>(internetId, "tbAdvanced")->isVisible());
          EXPECT_FALSE(child<QWidget>(internetId, "pbGetNewId")->isVisible());
          for (const char* name : {"actTurnOn", "actTurnOff", "actGetNewId", "actSelectIdServer"}) {
            SCOPED_TRACE(name);
            auto* action = internetId->findChild<QAction*>(name);
            ASSERT_NE(action, nullptr);
            EXPECT_FALSE(action->isEnabled());
          }
        }
        internetId->reject();
      });
      child<QPushButton>(&dialog, "pbDBIDConfigure")->click();
      ASSERT_TRUE(driver.done());
    }
    QString told;
    {
      uitest::TModalDriver driver;
      driver.then(answer(QMessageBox::Ok, &told));
      dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
      ASSERT_TRUE(waitFor([&] { return driver.done(); }));
    }
    EXPECT_EQ(told, TfmSettings::noRightsText()) << "said again at OK";
    EXPECT_TRUE(dialog.isVisible()) << "OK does not close as if it had saved";
  }
  noRights.restore();
  EXPECT_EQ(fileBytes(file), before);

  // With the rights the same window offers everything and says nothing.
  TfmSettings dialog(false);
  dialog.show();
  EXPECT_FALSE(dialog.readOnly());
  EXPECT_FALSE(child<QLabel>(&dialog, "lbNoRights")->isVisible());
  EXPECT_TRUE(child<QSpinBox>(&dialog, "sbPort")->isEnabled());
}

// Runs the test's next steps as a user who may not read the options: as root the effective user becomes nobody
// (the window opens the file as the effective user, and the test's folders are closed to others); otherwise the
// file loses its read bit.
class TWithoutReadRights {
 public:
  explicit TWithoutReadRights(const QString& file) : fFile(file) {
    if (::geteuid() == 0) {
      fWasRoot = ::seteuid(kNobody) == 0;
    } else {
      QFile::setPermissions(fFile, QFileDevice::WriteOwner);
    }
  }
  ~TWithoutReadRights() { restore(); }
  void restore() {
    if (fWasRoot) {
      [[maybe_unused]] const int ignored = ::seteuid(0);
      fWasRoot = false;
    }
    QFile::setPermissions(fFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  QString fFile;
  bool fWasRoot = false;
};

TEST_F(SettingsDialog, OptionsThatCannotBeReadAreNotShownAsDefaults) {
  for (bool agentMode : {false, true}) {
    SCOPED_TRACE(agentMode ? "agent" : "daemon");
    const QString file = optionsFile(agentMode, fEnv);
    writeOptions(file, [](THostOpt& o) {
      o.general.port = 7001;
      o.internet_id.use_internet_id = true;
      o.internet_id.internet_id = QStringLiteral("111222333");
    });
    const QByteArray before = fileBytes(file);
    TWithoutReadRights noRead(file);
    {
      TfmSettings dialog(agentMode);
      dialog.show();
      EXPECT_TRUE(dialog.unreadable());
      EXPECT_TRUE(dialog.readOnly());
      auto* notice = child<QLabel>(&dialog, "lbNoRights");
      ASSERT_NE(notice, nullptr);
      EXPECT_TRUE(notice->isVisible()) << "said at once";
      const QString unreadable = TfmSettings::unreadableText(file, QString::fromLocal8Bit(std::strerror(EACCES)));
      EXPECT_TRUE(notice->text().startsWith(unreadable)) << notice->text().toStdString();
      // No value stands in for the ones that could not be read.
      EXPECT_EQ(child<QLabel>(&dialog, "lbDBPort")->text().toStdString(), "-");
      EXPECT_EQ(child<QLabel>(&dialog, "lbDBIDInternetId")->text().toStdString(), "-");
      const struct {
        const char* page;
        const char* control;
      } kControls[] = {{"pagePort", "sbPort"},         {"pageAuthKind", "gbAuthKindSinglePassword"},
                       {"pagePermission", "gbAskUserPermission"}, {"pageOther", "gbClipboard"},
                       {"pageModes", "wModesList"},    {"pageLanguage", "gbLanguage"},
                       {"pageLogs", "gbEventLog"}};
      for (const auto& c : kControls) {
        SCOPED_TRACE(c.control);
        auto* page = child<QWidget>(&dialog, c.page);
        auto* control = child<QWidget>(&dialog, c.control);
        ASSERT_TRUE(page && control);
        EXPECT_FALSE(control->isVisibleTo(page));
      }
      QString told;
      {
        uitest::TModalDriver driver;
        driver.then(answer(QMessageBox::Ok, &told));
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        ASSERT_TRUE(waitFor([&] { return driver.done(); }));
      }
      EXPECT_EQ(told, notice->text()) << "said again at OK";
      EXPECT_TRUE(dialog.isVisible()) << "OK does not close as if it had saved";
    }
    noRead.restore();
    EXPECT_EQ(fileBytes(file), before);
  }
}

// The words a shell makes of `line`.
QStringList shellWords(const QString& line) {
  QProcess shell;
  shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' ") + line});
  if (!shell.waitForFinished(60000) || shell.exitCode() != 0) return {};
  QStringList words = QString::fromLocal8Bit(shell.readAllStandardOutput()).split(QChar(0));
  words.removeLast();
  return words;
}

// The no-rights text gives, in every language, a command that a person copies into a terminal as it stands: su
// running this very program's settings window as root, whatever characters the program's path holds.
TEST(SettingsNoRightsText, TheCommandItGivesRunsThisProgramsSettingsAsRoot) {
  const QString command = ::ui::adminSettingsCommand();
  for (const TLanguageInfo& language : TLanguageManager::availableLanguages()) {
    SCOPED_TRACE(language.code.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(TLanguageManager::qmResourcePath("host", language.code)));
    QCoreApplication::installTranslator(&translator);
    const QString text = TfmSettings::noRightsText();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(text.contains(command)) << text.toStdString();
  }
  const QString kPrograms[] = {QCoreApplication::applicationFilePath(), QStringLiteral("/opt/my build/kelvane-host"),
                               QStringLiteral("/home/o'neil/src/build/release/app/kelvane-host"),
                               QStringLiteral("/tmp/$HOME/`id`/kelvane-host")};
  for (const QString& program : kPrograms) {
    SCOPED_TRACE(program.toStdString());
    const QString line = ::ui::adminSettingsCommand(program);
    for (const QChar c : line) EXPECT_LT(c.unicode(), 0x80) << line.toStdString();
    const QStringList outer = shellWords(line);
    ASSERT_EQ(outer.size(), 3) << line.toStdString();
    EXPECT_EQ(outer.at(0), QStringLiteral("su"));
    EXPECT_EQ(outer.at(1), QStringLiteral("-c"));
    // What su hands root's shell.
    EXPECT_EQ(shellWords(outer.at(2)), (QStringList{program, QStringLiteral("-config")})) << line.toStdString();
  }
}

// In a right-to-left language the command, the options file's path and the reason each stand in the sentence
// between a direction isolate and its end, so the sentence cannot move their slashes or reorder their words; the
// command a person copies is still the whole command.
TEST(SettingsNoRightsText, InHebrewPathsAndTheCommandKeepTheirOwnOrder) {
  const QChar lri(0x2066), fsi(0x2068), pdi(0x2069);
  const QString command = ::ui::adminSettingsCommand();
  const QString file = QStringLiteral("/var/lib/kelvane-host/host_settings.xml");
  const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
  QTranslator hebrew;
  ASSERT_TRUE(hebrew.load(TLanguageManager::qmResourcePath("host", "he")));
  QCoreApplication::installTranslator(&hebrew);
  const QString noRights = TfmSettings::noRightsText();
  const QString unreadable = TfmSettings::unreadableText(file, reason);
  QCoreApplication::removeTranslator(&hebrew);
  // The sentences are Hebrew ones.
  EXPECT_TRUE(noRights.contains(QChar(0x05D4))) << noRights.toStdString();
  EXPECT_TRUE(noRights.contains(lri + command + pdi)) << noRights.toStdString();
  EXPECT_TRUE(unreadable.contains(lri + file + pdi)) << unreadable.toStdString();
  EXPECT_TRUE(unreadable.contains(fsi + reason + pdi)) << unreadable.toStdString();
  for (const QString& text : {noRights, unreadable})
    EXPECT_EQ(text.count(lri) + text.count(fsi), text.count(pdi)) << "every isolate is ended";
  EXPECT_EQ(shellWords(command).size(), 3);
}

// ---- which settings service ----

// The host whose options the window edits holds its records and serves on its socket; the other host does the
// same on its own. An agent holds the machine-wide record too, so a record alone does not make a daemon. The
// window holds its own record, as its process does, and serves its copy when its host does not run; the
// Internet-ID window opened from it talks to the same service.
TEST_F(SettingsDialog, TheWindowAndItsInternetIdWindowTalkOnlyToItsOwnHostsService) {
  const QString user = TAppInstanceThread::getCurrentUserName();
  const QStringList kAgentRecords{TAppInstanceThread::Mutex_VYX_User_Agent + user,
                                  TAppInstanceThread::Mutex_VYX_Global_Host_Agent};
  const QStringList kDaemonRecords{TAppInstanceThread::Mutex_VYX_Global_Host_Agent};
  const QString kAgentIpc = TAppInstanceThread::Ipc_VYX_User_Agent + user;
  const QString kOwnIpc = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Config_Settings + user);
  struct Case {
    const char* name;
    bool agentMode;
    QStringList hostRecords;
    QString hostIpc;
    bool ownHost;  // the running host is the one whose options the window edits
  };
  const Case cases[] = {
      {"the daemon's window beside a running agent", false, kAgentRecords, kAgentIpc, false},
      {"the agent's window beside a running daemon", true, kDaemonRecords, TAppInstanceThread::Ipc_VYX_Host, false},
      {"the daemon's window beside the daemon", false, kDaemonRecords, TAppInstanceThread::Ipc_VYX_Host, true},
      {"the agent's window beside the agent", true, kAgentRecords, kAgentIpc, true},
  };
  const QString ownRecord = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Config + user);
  TAppInstanceThread ownHeartbeat(ownRecord, GlobalConst::VersionNumber);
  ownHeartbeat.start();
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexAliveWithin(ownRecord, 5000); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = optionsFile(c.agentMode, fEnv);
    writeOptions(file, [](THostOpt& o) {
      o.internet_id.use_internet_id = true;
      o.internet_id.internet_id = QStringLiteral("111222333");
    });
    // The running host: its settings service over its own options, and its single-instance records alive.
    THostOpt hostOptions(fEnv.root() + QStringLiteral("/host.xml"));
    hostOptions.internet_id.use_internet_id = true;
    hostOptions.internet_id.internet_id = QStringLiteral("999888777");
    TInternetIdSettingsServer host(&hostOptions);
    host.fIpcName = TAppInstanceThread::correctMutexName(c.hostIpc);
    ASSERT_TRUE(host.startListen());
    std::list<TAppInstanceThread> heartbeats;
    for (const QString& record : c.hostRecords) {
      const QString mutex = TAppInstanceThread::correctMutexName(record);
      heartbeats.emplace_back(mutex, GlobalConst::VersionNumber).start();
      ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexAliveWithin(mutex, 5000); }));
    }
    const QString service = c.ownHost ? host.fIpcName : kOwnIpc;
    // In this process every service's status carries the process's Internet-ID state, which the window set from
    // its options: the ID on the dashboard shows that the window reached a live service.
    const QString shownId = TCommonUtils::decorateInternetId(QStringLiteral("111222333"));

    {
      TfmSettings dialog(c.agentMode);
      dialog.show();
      EXPECT_TRUE(waitFor([&] { return child<QLabel>(&dialog, "lbDBIDInternetId")->text() == shownId; }))
          << "the dashboard shows " << child<QLabel>(&dialog, "lbDBIDInternetId")->text().toStdString();
      EXPECT_EQ(dialog.client().fIpcName, service);
      QString configured;
      {
        uitest::TModalDriver driver;
        driver.then([&](QWidget* window) {
          auto* internetId = qobject_cast<TfmInternetId*>(window);
          ASSERT_NE(internetId, nullptr);
          waitFor([&] { return !internetId->client.fIpcName.isEmpty(); });
          configured = internetId->client.fIpcName;
          internetId->reject();
        });
        child<QPushButton>(&dialog, "pbDBIDConfigure")->click();
        ASSERT_TRUE(driver.done());
      }
      EXPECT_EQ(configured, service) << "the Internet-ID window talks to the settings window's service";
      // OK takes the Internet-ID section from the service it talks to: never the other host's.
      ASSERT_TRUE(pressOk(dialog));
    }
    THostOpt saved(file);
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.internet_id.internet_id, QString(c.ownHost ? "999888777" : "111222333"));

    for (TAppInstanceThread& heartbeat : heartbeats) {
      heartbeat.stop();
      heartbeat.wait();
    }
    for (const QString& record : c.hostRecords)
      TAppInstanceThread::killMutex(TAppInstanceThread::correctMutexName(record));
  }
  ownHeartbeat.stop();
  ownHeartbeat.wait();
  TAppInstanceThread::killMutex(ownRecord);
}

}  // namespace
