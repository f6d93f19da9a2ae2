#pragma once
// Shared pieces of the host tests: big-endian words, log-file reading, the option folders and files, and a free
// port. The programs' paths, the host's environment and waiting are in tests/common.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <functional>

#include <unistd.h>

#include "foundation/certificate.h"
#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/free_port.h"
#include "tests/common/host_programs.h"
#include "tests/common/test_support.h"
#include <QString>
#include <QtEndian>

namespace hosttest {

inline QByteArray be32(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

inline qint32 fromBe32(const QByteArray& bytes) {
  return qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData()));
}

// Every monthly file of one log ("tech" or "user") in `folder`, joined.
inline QString readLog(const QString& folder, const QString& which) {
  QString all;
  const QStringList files = QDir(folder).entryList({QStringLiteral("zoq_%1_*.log").arg(which)}, QDir::Files);
  for (const QString& name : files) {
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

using testsupport::freePort;

// The agent's options folder under the host's environment (testsupport::hostEnvironment).
inline QString agentFolder() {
  return qEnvironmentVariable("KELVANE_SYSROOT") + "/home/share/" + GlobalConst::AppNameHost + "/";
}

// The daemon's options folder, the system-wide one below the sysroot.
inline QString globalFolder() {
  return TCommonUtils::includeTrailingPathDelimiter(TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost));
}

// Writes the agent's options: the port, a single password, whatever `edit` adds, and the identity an installed
// host already has (a certificate, an Internet-ID), so a first start makes up neither.
inline bool writeAgentOptions(int port, const QString& password,
                              const std::function<void(THostOptSecurity&)>& edit = nullptr) {
  THostOpt options(agentFolder() + THostOpt::OptionsFileName);
  options.general.port = port;
  options.security.auth_kind = THostOptSecurity::akSinglePassword;
  options.security.pwd_hash = THostOptSecurity::makePasswordHash(password);
  std::string certificate;
  std::string privateKey;
  if (!TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-e2e", "Kelvane")) return false;
  options.certificate.certificate = QByteArray::fromStdString(certificate);
  options.certificate.private_key = QByteArray::fromStdString(privateKey);
  options.internet_id.use_internet_id = true;
  options.internet_id.internet_id = QStringLiteral("123456789");
  // The Internet-ID link goes to a loopback port where nothing listens, never to the public server.
  auto* idServer = new THostOptInternetIdServerEntity();
  idServer->host_address = QStringLiteral("127.0.0.1");
  idServer->port = 1;
  options.internet_id.server_list.append(idServer);
  options.internet_id.selected_server_id = idServer->fId;
  if (edit) edit(options.security);
  return options.save(true);
}

// True once something accepts on the loopback `port`; false when `process` ended first or `waitMs` ran out.
inline bool waitUntilListening(QProcess& process, int port, int waitMs) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < waitMs && process.state() != QProcess::NotRunning) {
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    if (probe.waitForConnected(500)) return true;
    process.waitForFinished(100);
  }
  return false;
}

// Starts kelvane-host with `arguments` (the agent role when none) in `env` and waits until it listens on the
// loopback `port`; false when it did not start or did not listen within `waitMs`.
inline bool startListeningHost(QProcess& process, int port, int waitMs, const QStringList& arguments = {},
                               const QProcessEnvironment& env = testsupport::hostEnvironment()) {
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(testsupport::kHostExe, arguments);
  return process.waitForStarted() && waitUntilListening(process, port, waitMs);
}

// A recording stub tool at `path` below the sysroot: each run appends one line to <sysroot>/tool_calls, its own
// path as the host names it, then its arguments, joined by "|".
inline bool installRecordingTool(const QString& path) {
  const QString root = qEnvironmentVariable("KELVANE_SYSROOT");
  const QString file = root + path;
  QDir().mkpath(QFileInfo(file).path());
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  out.write("#!/bin/sh\n"
            "line=\"${0#$KELVANE_SYSROOT}\"\n"
            "for a in \"$@\"; do line=\"$line|$a\"; done\n"
            "printf '%s\\n' \"$line\" >> \"$KELVANE_SYSROOT/tool_calls\"\n");
  out.close();
  return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// The lines the recording stub tools wrote so far.
inline QStringList recordedToolCalls() {
  QFile file(qEnvironmentVariable("KELVANE_SYSROOT") + "/tool_calls");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The processes other than this one whose environment carries this test's sysroot (everything the test started, at
// any depth); with `argument`, only those whose command line holds it.
inline QList<qint64> processesOfThisSysroot(const QByteArray& argument = QByteArray()) {
  const QByteArray mark = "KELVANE_SYSROOT=" + testsupport::sysroot().toLocal8Bit();
  QList<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric || pid == ::getpid()) continue;
    if (!argument.isEmpty()) {
      QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
      if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().split('\0').contains(argument)) continue;
    }
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark)) found.append(pid);
  }
  return found;
}

}  // namespace hosttest
