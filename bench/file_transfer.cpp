// File transfer over loopback: download and upload of one large file (random bytes, and zeros) through a real
// kelvane-host (agent) in the service and through a work process (bridge), next to OpenSSH's sftp get and put of
// the same file from a throwaway sshd started here on a loopback port (its own configuration and host key in a
// temporary folder). Reports MB/s, the serving side's CPU seconds (the process and its reaped children), its peak
// memory (the largest resident size of its process tree, sampled), and the ratio to sftp. Files live in a
// temporary folder under --data (default /dev/shm), so the disk does not set the pace.
// The listing row browses a folder of --files files with 40-character names in the service, next to sftp's
// `ls -l` of the same folder, and reports the listing process's peak resident growth against the reply's size.
// The machine's load average is printed; above 2 the run does not count for the goals.
//
//   file_transfer [--mib N] [--chunk-kib N] [--window N] [--data DIR] [--host PATH] [--files N]
//                 [--rows all|transfer|listing]
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <queue>
#include <thread>
#include <tuple>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/free_port.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/ftp_wire.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

#ifdef KELVANE_HOST_EXE
const char* const kDefaultHost = KELVANE_HOST_EXE;
#else
const char* const kDefaultHost = "";
#endif

using viewer::TFtpViewer;
using viewer::TScriptedViewer;
using viewer::TWireFtpMessage;

const QString kPassword = QStringLiteral("bench password");
const QString kLoopback = QStringLiteral("127.0.0.1");
constexpr int kStartWaitMs = 30000;
constexpr int kStepTimeoutMs = 120000;
constexpr int kSampleMs = 20;
// A waiting viewer's keep-alive interval.
constexpr int kKeepAliveMs = 2000;
// Goals: the service at least as fast as sftp, the bridge at least half as fast.
constexpr double kGoalService = 1.0;
constexpr double kGoalBridge = 0.5;
// Listing goals: at least half as fast as sftp's `ls -l`, the listing process growing by at most 4x the reply.
constexpr double kGoalListing = 0.5;
constexpr double kGoalListingGrowth = 4.0;
constexpr int kListingNameLength = 40;
// A run on a machine busier than this says nothing about the goals.
constexpr double kQuietLoad = 2.0;

struct TOptions {
  qint64 mib = 1024;
  int chunkKiB = 1024;
  int window = 8;
  QString data = QStringLiteral("/dev/shm");
  QString host = QString::fromUtf8(kDefaultHost);
  qint64 files = 100000;
  QString rows = QStringLiteral("all");
};

// The one-minute load average.
double loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return file.readAll().split(' ').value(0).toDouble();
}

QList<qint64> childrenOf(qint64 pid) {
  QList<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const qint64 child = entry.toLongLong(&numeric);
    if (!numeric) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (rest.size() > 1 && rest.at(1).toLongLong() == pid) found.append(child);
  }
  return found;
}

qint64 rssKiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const auto match = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(QString::fromLatin1(status.readAll()));
  return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

qint64 treeRssKiB(qint64 pid) {
  qint64 total = rssKiB(pid);
  for (qint64 child : childrenOf(pid)) total += treeRssKiB(child);
  return total;
}

// utime + stime + cutime + cstime of the process, in seconds.
double cpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (f.size() < 15) return 0;
  const double ticks = double(f.at(11).toLongLong() + f.at(12).toLongLong() + f.at(13).toLongLong() +
                              f.at(14).toLongLong());
  return ticks / double(::sysconf(_SC_CLK_TCK));
}

// The largest resident size of a process tree while it runs.
class TPeakSampler {
 public:
  explicit TPeakSampler(qint64 root) : fRoot(root) {
    fThread = std::thread([this] {
      while (!fStop.load()) {
        fPeak = std::max<qint64>(fPeak.load(), treeRssKiB(fRoot));
        QThread::msleep(kSampleMs);
      }
    });
  }
  ~TPeakSampler() { stop(); }
  qint64 stop() {
    fStop = true;
    if (fThread.joinable()) fThread.join();
    return fPeak.load();
  }

 private:
  qint64 fRoot;
  std::atomic<bool> fStop{false};
  std::atomic<qint64> fPeak{0};
  std::thread fThread;
};

struct TFigure {
  QString name;
  double seconds = 0;
  double cpu = 0;
  double peakMiB = 0;
  double startMiB = 0;  // the tree's resident size when the run started
  bool ok = false;
};

TWireFtpMessage fileMessage(int code, const QString& id, const QString& name, qint64 position, qint64 size,
                            const QString& hash = QString(), int flag = 0) {
  TWireFtpMessage m;
  m.root = QStringLiteral("file_chunk");
  m.code = code;
  m.int_32_param = flag;
  m.compressed = true;
  m.extra = {{QStringLiteral("size"), QString::number(size)},
             {QStringLiteral("position"), QString::number(position)},
             {QStringLiteral("file_id"), id},
             {QStringLiteral("hash"), hash},
             {QStringLiteral("file_name"), name}};
  return m;
}

QByteArray fileMd5(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Md5);
  if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
  return hash.result();
}

class TBench {
 public:
  TBench(const TOptions& options, int port, const QString& id, const QByteArray& key)
      : fOptions(options), fPort(port), fId(id), fKey(key) {}

  bool startTask(TScriptedViewer& v, TFtpViewer& ftp, int userAccess, int kind) {
    int found = -1;
    bool proved = false;
    int code = 0;
    v.setTimeoutMs(kStepTimeoutMs);
    if (!v.connectTo(kLoopback, quint16(fPort)) || !v.sendPreamble(viewer::kChannelFileTransfer, fId) ||
        !v.proveSession(fKey, found, proved) || !proved)
      return false;
    if (!ftp.sendConfig(userAccess) || !ftp.readConfirmation(code) || code != viewer::kFtpConfirmCode) return false;
    TWireFtpMessage start;
    start.code = 10;
    start.int_32_param = kind;
    TWireFtpMessage reply;
    return ftp.send(start) && ftp.receiveCode(10, reply) && reply.int_32_param == kind;
  }

  // A command-channel keep-alive: a session left without one expires, however many channels it had.
  bool keepAlive() {
    TScriptedViewer v;
    int found = -1;
    bool proved = false;
    viewer::TCommandReply reply;
    v.setTimeoutMs(kStepTimeoutMs);
    return v.connectTo(kLoopback, quint16(fPort)) && v.sendPreamble(viewer::kChannelCommand, fId) &&
           v.proveSession(fKey, found, proved) && proved &&
           v.writeBytes(viewer::commandRequest(fKey, {QStringLiteral("5")})) &&
           viewer::readCommandReply(v, fKey, reply) && v.writeInt32(0, true);
  }

  // Requests `window` chunks ahead and hashes what arrives.
  bool download(int userAccess, const QString& path, qint64 size, const QByteArray& md5) {
    TScriptedViewer v;
    TFtpViewer ftp(v, fKey, true);
    if (!startTask(v, ftp, userAccess, 1)) return false;
    const qint64 chunk = qint64(fOptions.chunkKiB) * 1024;
    QCryptographicHash hash(QCryptographicHash::Md5);
    qint64 asked = 0;
    qint64 got = 0;
    while (got < size) {
      while (asked < size && asked - got < chunk * fOptions.window) {
        const qint64 n = std::min(chunk, size - asked);
        if (!ftp.send(fileMessage(60, QStringLiteral("{b}"), path, asked, n))) return false;
        asked += n;
      }
      TWireFtpMessage reply;
      if (!ftp.receiveCode(60, reply) || reply.extra.value(QStringLiteral("position")).toLongLong() != got) return false;
      hash.addData(reply.payload);
      got += reply.payload.size();
    }
    return hash.result() == md5;
  }

  // Lists `folder` in the service (browse, 20): the reply record as it arrived, empty when none came. Only the
  // host's work is in it; the record is checked afterwards (see listed), outside the measurement, as sftp's
  // client formats its listing as it arrives.
  QByteArray list(const QString& folder) {
    TScriptedViewer v;
    TFtpViewer ftp(v, fKey, true);
    if (!startTask(v, ftp, 0, 4)) return {};
    TWireFtpMessage request;
    request.code = 20;
    request.string_param = folder;
    if (!ftp.send(request)) return {};
    // As a viewer does while it waits: an empty frame every couple of seconds, or the host's transport takes the
    // silence of a long listing for a lost peer. Only this thread writes meanwhile.
    std::atomic<bool> waiting{true};
    std::thread keepAlive([&] {
      while (waiting.load()) {
        for (int slept = 0; slept < kKeepAliveMs && waiting.load(); slept += 100) QThread::msleep(100);
        if (waiting.load()) v.writeInt64(0, true);
      }
    });
    int code = 0;
    QByteArray bytes;
    bool ok = true;
    do {
      if (!ftp.receive(code, bytes) || code == 30) {
        std::fprintf(stderr, "file_transfer: the listing's reply did not come (code %d)\n", code);
        ok = false;
        break;
      }
    } while (code != 20);
    waiting = false;
    keepAlive.join();
    v.close();
    return ok ? bytes : QByteArray();
  }

  // True when the reply record holds the folder without error, its list head and one item per file.
  static bool listed(const QByteArray& bytes, qint64 files) {
    TWireFtpMessage reply;
    if (!viewer::decodeFtpMessage(bytes, reply)) {
      std::fprintf(stderr, "file_transfer: the listing's reply (%lld bytes) does not parse\n",
                   static_cast<long long>(bytes.size()));
      return false;
    }
    const qint64 items = reply.data.count("<file_header ");
    if (items != files + 2 || !reply.data.contains("<e>0</e>")) {
      std::fprintf(stderr, "file_transfer: the listing holds %lld items\n", static_cast<long long>(items));
      return false;
    }
    return true;
  }

  // Writes `window` chunks ahead of their acknowledgements, then finishes.
  bool upload(int userAccess, const QString& source, const QString& target, qint64 size, const QByteArray& md5) {
    TScriptedViewer v;
    TFtpViewer ftp(v, fKey, true);
    if (!startTask(v, ftp, userAccess, 2)) return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    TWireFtpMessage reply;
    if (!ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, size, QStringLiteral("x"), 1)) ||
        !ftp.receiveCode(100, reply) || reply.extra.value(QStringLiteral("error")) != QStringLiteral("0"))
      return false;
    const qint64 chunk = qint64(fOptions.chunkKiB) * 1024;
    qint64 sent = 0;
    qint64 acknowledged = 0;
    std::queue<qint64> inFlight;  // each write is answered once, in order
    while (acknowledged < size) {
      while (sent < size && sent - acknowledged < chunk * fOptions.window) {
        TWireFtpMessage write = fileMessage(120, QStringLiteral("{u}"), QString(), sent, std::min(chunk, size - sent));
        write.binary = true;
        write.payload = in.read(std::min(chunk, size - sent));
        if (!ftp.send(write)) return false;
        sent += write.payload.size();
        inFlight.push(write.payload.size());
      }
      if (inFlight.empty() || !ftp.receiveCode(120, reply)) return false;
      acknowledged += inFlight.front();
      inFlight.pop();
    }
    TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
    finish.data = QStringLiteral("<?xml version='1.0'?><file_header version='%1' id='{u}' p_id=''><fn>%2</fn>"
                                 "<i_k>2</i_k></file_header>")
                      .arg(viewer::kVersionWord)
                      .arg(target.toHtmlEscaped())
                      .toUtf8();
    if (!ftp.send(finish) || !ftp.receiveCode(110, reply)) return false;
    v.close();
    return fileMd5(target) == md5;
  }

 private:
  const TOptions& fOptions;
  int fPort;
  QString fId;
  QByteArray fKey;
};

// Measures one run against a serving process tree.
TFigure measure(const QString& name, qint64 servingPid, const std::function<bool()>& run) {
  TFigure figure;
  figure.name = name;
  // Work processes of earlier runs are reaped before the clock starts.
  QThread::msleep(500);
  const double cpuBefore = cpuSeconds(servingPid);
  figure.startMiB = double(treeRssKiB(servingPid)) / 1024.0;
  TPeakSampler sampler(servingPid);
  QElapsedTimer timer;
  timer.start();
  figure.ok = run();
  figure.seconds = double(timer.nsecsElapsed()) / 1e9;
  figure.peakMiB = double(sampler.stop()) / 1024.0;
  // Let the channel's work process (or sshd's session child) end and be reaped, so its CPU is counted.
  QElapsedTimer settle;
  settle.start();
  while (!childrenOf(servingPid).isEmpty() && settle.elapsed() < 10000) QThread::msleep(50);
  QThread::msleep(200);
  figure.cpu = cpuSeconds(servingPid) - cpuBefore;
  return figure;
}

bool run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(program, arguments);
  return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const double loadAtStart = loadAverage();
  TOptions options;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--mib") options.mib = args[i + 1].toLongLong();
    else if (args[i] == "--chunk-kib") options.chunkKiB = args[i + 1].toInt();
    else if (args[i] == "--window") options.window = args[i + 1].toInt();
    else if (args[i] == "--data") options.data = args[i + 1];
    else if (args[i] == "--host") options.host = args[i + 1];
    else if (args[i] == "--files") options.files = args[i + 1].toLongLong();
    else if (args[i] == "--rows") options.rows = args[i + 1];
  }
  const bool transferRows = options.rows != QStringLiteral("listing");
  const bool listingRow = options.rows != QStringLiteral("transfer") && options.files > 0;
  if (options.host.isEmpty() || !QFile::exists(options.host)) {
    std::fprintf(stderr, "file_transfer: the host program is not found (--host PATH)\n");
    return 2;
  }
  const QString sshd = QStringLiteral("/usr/sbin/sshd");
  if (!QFile::exists(sshd) || QStandardPaths::findExecutable("sftp").isEmpty()) {
    std::fprintf(stderr, "file_transfer: sshd and sftp are needed (openssh-server, openssh-client)\n");
    return 2;
  }

  QTemporaryDir root(QDir::tempPath() + "/kelvane-ftbench-XXXXXX");
  QTemporaryDir data(options.data + "/kelvane-ftdata-XXXXXX");
  if (!root.isValid() || !data.isValid()) return 2;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  const qint64 size = options.mib << 20;

  // The two source files.
  const QString randomFile = data.path() + "/random.bin";
  const QString zeroFile = data.path() + "/zeros.bin";
  {
    QFile r(randomFile);
    QFile z(zeroFile);
    if (!r.open(QIODevice::WriteOnly) || !z.open(QIODevice::WriteOnly)) return 2;
    QByteArray block(4 << 20, Qt::Uninitialized);
    const QByteArray zeros(4 << 20, '\0');
    QRandomGenerator gen(1);
    for (qint64 done = 0; transferRows && done < size; done += block.size()) {
      gen.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
      const qint64 n = std::min<qint64>(block.size(), size - done);
      if (r.write(block.constData(), n) != n || z.write(zeros.constData(), n) != n) return 2;
    }
  }
  const QByteArray randomMd5 = fileMd5(randomFile);
  const QByteArray zeroMd5 = fileMd5(zeroFile);

  // The host (agent) with a single password.
  const int port = testsupport::freePort();
  std::string certificate;
  std::string privateKey;
  if (!TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-bench", "Kelvane")) return 2;
  {
    THostOpt hostOptions(root.path() + "/home/share/" + GlobalConst::AppNameHost + "/" + THostOpt::OptionsFileName);
    hostOptions.general.port = port;
    hostOptions.security.auth_kind = THostOptSecurity::akSinglePassword;
    hostOptions.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    hostOptions.certificate.certificate = QByteArray::fromStdString(certificate);
    hostOptions.certificate.private_key = QByteArray::fromStdString(privateKey);
    hostOptions.internet_id.use_internet_id = false;
    if (!hostOptions.save(true)) return 2;
  }
  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELVANE_SYSROOT", root.path());
  env.insert("HOME", root.path() + "/home");
  env.insert("XDG_DATA_HOME", root.path() + "/home/share");
  env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(root.path() + "/runtime");
  QFile::setPermissions(root.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  host.setProcessEnvironment(env);
  host.setProcessChannelMode(QProcess::ForwardedChannels);
  host.start(options.host, {});
  if (!host.waitForStarted()) return 2;
  {
    QElapsedTimer timer;
    timer.start();
    bool listening = false;
    while (!listening && timer.elapsed() < kStartWaitMs && host.state() != QProcess::NotRunning) {
      TScriptedViewer probe;
      listening = probe.connectTo(kLoopback, quint16(port), 500);
      if (!listening) host.waitForFinished(100);
    }
    if (!listening) return 2;
  }
  QByteArray key;
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  {
    TScriptedViewer v;
    viewer::TPlainReply reply;
    viewer::TWireMessage offer;
    int error = 0;
    // A current viewer names its system, which lets the bridge frame its leg to the viewer with zstd as the
    // service does.
    v.fVersion.client_os = 1;
    v.fVersion.os_version_major = 10;
    if (!v.connectTo(kLoopback, quint16(port)) || !v.sendPreamble(viewer::kChannelLogon, id) ||
        !v.logonPlainExchange(777, reply) || !v.startTls() || !v.waitFor(2, offer) ||
        !v.logon(1, kPassword, QString(), key, error)) {
      std::fprintf(stderr, "file_transfer: the logon failed\n");
      return 2;
    }
  }

  // The throwaway sshd: its own host key, the client's key, loopback only.
  const QString ssh = root.path() + "/ssh";
  QDir().mkpath(ssh);
  QDir().mkpath(QStringLiteral("/run/sshd"));
  if (!run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", ssh + "/host_key"}) ||
      !run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", ssh + "/client_key"}) ||
      !QFile::copy(ssh + "/client_key.pub", ssh + "/authorized_keys"))
    return 2;
  const int sshPort = testsupport::freePort();
  {
    QFile config(ssh + "/sshd_config");
    if (!config.open(QIODevice::WriteOnly)) return 2;
    config.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2/host_key\nAuthorizedKeysFile "
                                "%2/authorized_keys\nPidFile %2/sshd.pid\nPermitRootLogin prohibit-password\n"
                                "PasswordAuthentication no\nKbdInteractiveAuthentication no\nUsePAM no\nStrictModes "
                                "no\nSubsystem sftp internal-sftp\n")
                     .arg(sshPort)
                     .arg(ssh)
                     .toUtf8());
  }
  QProcess sshServer;
  sshServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  sshServer.start(sshd, {"-D", "-f", ssh + "/sshd_config"});
  if (!sshServer.waitForStarted()) return 2;
  QThread::msleep(500);
  const QString user = qEnvironmentVariable("USER", QStringLiteral("root"));
  auto sftp = [&](const QString& command) {
    QFile batch(ssh + "/batch");
    if (!batch.open(QIODevice::WriteOnly)) return false;
    batch.write(command.toUtf8() + "\n");
    batch.close();
    return run("sftp", {"-q", "-b", ssh + "/batch", "-P", QString::number(sshPort), "-i", ssh + "/client_key", "-o",
                        "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null", "-o", "LogLevel=ERROR",
                        user + "@127.0.0.1"});
  };

  TBench bench(options, port, id, key);
  const QString target = data.path() + "/target.bin";
  const QString fetched = data.path() + "/fetched.bin";
  struct TRow {
    TFigure sftp;
    TFigure service;
    TFigure bridge;
  };
  QList<std::pair<QString, TRow>> rows;
  for (const auto& [label, file, md5] :
       {std::tuple{QStringLiteral("random"), randomFile, randomMd5}, std::tuple{QStringLiteral("zeros"), zeroFile, zeroMd5}}) {
    if (!transferRows) break;
    TRow down;
    down.sftp = measure("sftp get", sshServer.processId(), [&] {
      const bool ok = sftp("get " + file + " " + fetched) && fileMd5(fetched) == md5;
      QFile::remove(fetched);
      return ok;
    });
    bench.keepAlive();
    down.service = measure("service", host.processId(), [&] { return bench.download(0, file, size, md5); });
    bench.keepAlive();
    down.bridge = measure("bridge", host.processId(), [&] { return bench.download(1, file, size, md5); });
    rows.append({"download " + label, down});
    TRow up;
    up.sftp = measure("sftp put", sshServer.processId(), [&] {
      const bool ok = sftp("put " + file + " " + target) && fileMd5(target) == md5;
      QFile::remove(target);
      return ok;
    });
    bench.keepAlive();
    up.service = measure("service", host.processId(), [&] {
      const bool ok = bench.upload(0, file, target, size, md5);
      QFile::remove(target);
      return ok;
    });
    bench.keepAlive();
    up.bridge = measure("bridge", host.processId(), [&] {
      const bool ok = bench.upload(1, file, target, size, md5);
      QFile::remove(target);
      return ok;
    });
    rows.append({"upload " + label, up});
  }

  // The listing: a folder of files with long names, listed by sftp and by the service.
  TFigure listSftp;
  TFigure listService;
  qint64 replyBytes = 0;
  if (listingRow) {
    const QString folder = data.path() + "/listing";
    QDir().mkpath(folder);
    for (qint64 i = 0; i < options.files; ++i) {
      const QString name = QStringLiteral("%1").arg(i, 10, 10, QChar('0')) + QString(kListingNameLength - 10, 'f');
      QFile file(folder + "/" + name);
      if (!file.open(QIODevice::WriteOnly)) return 2;
    }
    listSftp = measure("sftp ls -l", sshServer.processId(), [&] { return sftp("ls -l " + folder); });
    bench.keepAlive();
    QByteArray reply;
    listService = measure("service", host.processId(), [&] {
      reply = bench.list(folder);
      return !reply.isEmpty();
    });
    replyBytes = reply.size();
    listService.ok = listService.ok && TBench::listed(reply, options.files);
    reply.clear();
    if (!listService.ok) {
      // The host's logs stay for a look.
      root.setAutoRemove(false);
      std::fprintf(stderr, "file_transfer: the host's sysroot is kept in %s\n", qPrintable(root.path()));
    }
  }

  sshServer.terminate();
  sshServer.waitForFinished();
  // The host's children (its tray) do not end with it.
  const QList<qint64> hostChildren = childrenOf(host.processId());
  host.kill();
  host.waitForFinished();
  for (const qint64 child : hostChildren) ::kill(pid_t(child), SIGTERM);

  const double mb = double(size) / 1e6;
  std::printf("file_transfer: %lld MiB, chunks of %d KiB, %d in flight, files in %s, %u cores\n",
              static_cast<long long>(options.mib), options.chunkKiB, options.window, qPrintable(options.data),
              std::thread::hardware_concurrency());
  std::printf("%-16s %-8s %9s %9s %10s %8s %s\n", "case", "side", "MB/s", "CPU s", "peak MiB", "ratio", "ok");
  bool allOk = true;
  bool goalsMet = true;
  for (const auto& [label, row] : rows) {
    const double sftpRate = mb / row.sftp.seconds;
    for (const TFigure* f : {&row.sftp, &row.service, &row.bridge}) {
      const double rate = mb / f->seconds;
      std::printf("%-16s %-8s %9.1f %9.2f %10.1f %8.2f %s\n", qPrintable(label), qPrintable(f->name.section(' ', 0, 0)),
                  rate, f->cpu, f->peakMiB, rate / sftpRate, f->ok ? "yes" : "NO");
      allOk = allOk && f->ok;
    }
    goalsMet = goalsMet && mb / row.service.seconds >= kGoalService * sftpRate &&
               mb / row.bridge.seconds >= kGoalBridge * sftpRate;
  }
  if (transferRows) {
    std::printf("goals (service >= %.1fx sftp, bridge >= %.1fx sftp): %s\n", kGoalService, kGoalBridge,
                goalsMet ? "met" : "not met");
  }
  if (listingRow) {
    const double sftpRate = double(options.files) / listSftp.seconds;
    const double rate = double(options.files) / listService.seconds;
    const double growthMiB = listService.peakMiB - listService.startMiB;
    const double replyMiB = double(replyBytes) / (1024.0 * 1024.0);
    std::printf("\nlisting: %lld files with %d-character names\n", static_cast<long long>(options.files),
                kListingNameLength);
    std::printf("%-16s %-8s %9s %9s %10s %8s %s\n", "case", "side", "files/s", "CPU s", "growth MiB", "ratio", "ok");
    std::printf("%-16s %-8s %9.0f %9.2f %10s %8.2f %s\n", "list folder", "sftp", sftpRate, listSftp.cpu, "-", 1.0,
                listSftp.ok ? "yes" : "NO");
    std::printf("%-16s %-8s %9.0f %9.2f %10.1f %8.2f %s\n", "list folder", "service", rate, listService.cpu,
                growthMiB, rate / sftpRate, listService.ok ? "yes" : "NO");
    std::printf("reply %.1f MiB, growth %.2fx the reply\n", replyMiB, replyMiB > 0 ? growthMiB / replyMiB : 0.0);
    // On a busy machine the wall clock says little; the CPU both sides spent on the same listing still compares.
    std::printf("CPU: service %.2f s, sftp %.2f s (%.2fx sftp's)\n", listService.cpu, listSftp.cpu,
                listSftp.cpu > 0 ? listService.cpu / listSftp.cpu : 0.0);
    const bool listingMet = listSftp.ok && listService.ok && rate >= kGoalListing * sftpRate &&
                            growthMiB <= kGoalListingGrowth * replyMiB;
    std::printf("goals (listing >= %.1fx sftp, growth <= %.0fx the reply): %s\n", kGoalListing, kGoalListingGrowth,
                listingMet ? "met" : "not met");
    allOk = allOk && listSftp.ok && listService.ok;
  }
  const double load = std::max(loadAtStart, loadAverage());
  std::printf("load average %.2f%s\n", load,
              load > kQuietLoad ? ": the machine is busy, this run is not valid for the goals" : "");
  return allOk ? 0 : 1;
}
