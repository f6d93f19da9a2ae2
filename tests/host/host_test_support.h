#pragma once
// Shared pieces of the host tests: the host executable's path, big-endian words, log-file reading, options files and a free port.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <functional>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include <QString>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QtEndian>

namespace hosttest {

// The real kelvane-host, where the test program was built with its path; tests without it skip.
#ifdef KELVANE_HOST_EXE
inline constexpr bool kHaveHost = true;
inline const QString kHostExe = QStringLiteral(KELVANE_HOST_EXE);
#else
inline constexpr bool kHaveHost = false;
inline const QString kHostExe;
#endif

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

// A port nobody listens on right now, for a host under test to listen on. Taken below the kernel's ephemeral
// range (32768 and up): a port the kernel hands out is also the source port of other tests' outgoing loopback
// connections, which then kept the host from binding it when the suite runs in parallel.
inline int freePort() {
  constexpr int kFirst = 20000;
  constexpr int kCount = 12000;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int port = kFirst + int(QRandomGenerator::global()->bounded(kCount));
    QTcpServer probe;
    if (probe.listen(QHostAddress::AnyIPv4, quint16(port))) return port;
  }
  return 0;
}

// The environment of a host process under test: this test's sysroot, a home and runtime folder below it (so the
// agent's user folder is there too) and the offscreen platform.
inline QProcessEnvironment hostEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString root = qEnvironmentVariable("KELVANE_SYSROOT");
  env.insert("KELVANE_SYSROOT", root);
  env.insert("HOME", root + "/home");
  env.insert("XDG_DATA_HOME", root + "/home/share");
  env.insert("XDG_RUNTIME_DIR", root + "/runtime");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(root + "/runtime");
  QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return env;
}

// The agent's options folder under the environment above.
inline QString agentFolder() {
  return qEnvironmentVariable("KELVANE_SYSROOT") + "/home/share/" + GlobalConst::AppNameHost + "/";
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

// The titles of the windows on X display `display` (":N"), as the window system shows them (xwininfo).
inline QStringList windowTitles(const QString& display) {
  QProcess xwininfo;
  xwininfo.start(QStringLiteral("xwininfo"), {"-root", "-tree", "-display", display});
  if (!xwininfo.waitForFinished(30000)) return {};
  QStringList titles;
  static const QRegularExpression named(QStringLiteral("^\\s*0x[0-9a-f]+ \"(.*)\": \\("));
  for (const QString& line : QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).split('\n')) {
    const QRegularExpressionMatch match = named.match(line);
    if (match.hasMatch()) titles << match.captured(1);
  }
  return titles;
}

// Waits (no assertion on time) until `condition` holds.
inline bool eventuallyHolds(const std::function<bool()>& condition, int ms = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

}  // namespace hosttest
