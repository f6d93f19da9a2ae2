#pragma once
// The user at the console in the daemon's end-to-end tests: who it is, its own folders below this test's sysroot,
// the console-user stand-in naming it, the environment its programs run with, the switch to it in a child
// process, and the socket of its session agent. Run as root the user is "nobody" (the daemon starts nothing in
// root's session); otherwise it is this test's own user. Needs the transport library.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/local_peer.h"
#include "tests/common/account_home.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/my_process_ipc.h"

namespace testsupport {

class TConsoleUser {
 public:
  TConsoleUser() {
    if (::geteuid() != 0) {
      name = TAppInstanceThread::getCurrentUserName();
      uid = ::geteuid();
      gid = ::getegid();
    } else if (const passwd* entry = ::getpwnam("nobody")) {
      name = QString::fromLocal8Bit(entry->pw_name);
      uid = entry->pw_uid;
      gid = entry->pw_gid;
    }
    home = sysroot() + "/user-home";
    runtime = sysroot() + "/user-runtime";
  }

  // The user's home and runtime folder (the user's own when run as root), the shared folders it writes to (the
  // sysroot itself, its temporary folder) and the console-user stand-in naming it. False when one could not be
  // made.
  bool settle() const {
    const QString root = sysroot();
    for (const QString& folder : {home + "/share", runtime, root + "/tmp"}) {
      if (!QDir().mkpath(folder)) return false;
    }
    ::chmod(QFile::encodeName(root).constData(), 0777);
    ::chmod(QFile::encodeName(root + "/tmp").constData(), 01777);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    if (::geteuid() == 0) {
      for (const QString& path : {home, home + "/share", runtime}) {
        if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0) return false;
      }
      // Its account entry's home, where its roles keep their locks and records.
      if (!settleHomeOf(uid)) return false;
    }
    return writeSysrootFile("/run/kelvane/console_user", QStringLiteral("%1 %2\n").arg(name).arg(uid).toUtf8());
  }

  // The environment of the user's programs: the host's, with the user's folders and names.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = hostEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/share");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("USER", name);
    env.insert("LOGNAME", name);
    return env;
  }

  // Run in a child before its program starts (QProcess::setChildProcessModifier): becomes the user when the test
  // runs as root; empty otherwise.
  std::function<void()> becomeUser() const {
    if (::geteuid() != 0) return {};
    const uid_t userId = uid;
    const gid_t groupId = gid;
    return [userId, groupId] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(groupId) != 0 || ::setuid(userId) != 0) ::_exit(125);
    };
  }

  // True once the user's session agent has its socket.
  bool waitForSessionAgent() const {
    const QString path = TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(name), uid);
    return eventually([&] {
      quint32 owner = 0;
      return platform::localSocketFile(path, owner) == platform::LocalSocketFile::Socket;
    });
  }

  // Removes the single-instance records of the daemon and of the user's tray: roles ended by a signal leave
  // them, and this test's sysroot names them.
  void removeInstanceRecords() const {
    for (const QString& prefix : {TAppInstanceThread::Mutex_VYX_Global_Host_Agent,
                                  TAppInstanceThread::Mutex_VYX_User_Tray + name}) {
      TAppInstanceThread::killMutex(TAppInstanceThread::correctMutexName(prefix));
    }
  }

  QString name;  // empty when the user is unknown
  uid_t uid = 0;
  gid_t gid = 0;
  QString home;
  QString runtime;
};

}  // namespace testsupport
