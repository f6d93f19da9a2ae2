// Load on one real host program. First viewers log on one after another (the host's memory before and after
// shows whether logons leave memory behind); then many scripted viewers log on at once, and each keeps a
// command channel busy with echoes and keep-alives for a while. Reports logons per second against the ceiling
// the password hash sets (scrypt checks per second on all cores, measured in the same run), failures, logon
// latency (p50, p99), the host's peak memory, and beside them the TLS handshakes per second `openssl s_time`
// makes against the same certificate. One logon alone (the sequential ones, step by step) is held against one
// scrypt check plus one TLS handshake measured in the same run. Where one logon's time goes is printed step by
// step, for the burst and alone; the host's own part of the password step (waiting for a checking thread, the
// check) comes from its technical log, which notes every check that had to wait. The machine's load average is
// printed at the start and the end (once the run's own work has stopped and the average has had time to fall);
// a run above kMaxValidLoad is marked as not valid for the goals. Exits non-zero when any viewer failed or the
// host did not survive.
//
//   load [--viewers N] [--seconds S] [--sequential N] [--host PATH] [--keep 1] [--settle-seconds S]
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/openssl_work_memory.h"
#include "host/host_opt.h"
#include "host/password_check_pool.h"
#include "tests/common/free_port.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

#ifdef KELVANE_HOST_EXE
const char* const kDefaultHost = KELVANE_HOST_EXE;
#else
const char* const kDefaultHost = "";
#endif

const QString kPassword = QStringLiteral("load password");
const QString kLoopback = QStringLiteral("127.0.0.1");
// The host's start-up (listeners, single-instance checks) stays well inside this.
constexpr int kStartWaitMs = 30000;
// A viewer step that takes longer than this counts as a stalled connection.
constexpr int kStepTimeoutMs = 30000;
constexpr int kSTimeSeconds = 10;
// How long the password-hash ceiling is measured.
constexpr int kCeilingSeconds = 5;
// The goals the figures are held to.
constexpr double kGoalCeilingRatio = 0.8;
constexpr double kGoalPeakMiB = 256;
constexpr double kGoalSequentialGrowthMiB = 64;
// One logon alone at most this many times (one scrypt check + one TLS handshake).
constexpr double kGoalSingleLogonFactor = 1.5;
// The host's RSS after the sequential logons is read after this pause (kept work memory goes back after idle
// seconds).
constexpr int kSettleSeconds = 5;
// A run on a machine whose load average went above this measures the machine, not the host.
constexpr double kMaxValidLoad = 2.0;
// The run's own work (eight checking threads, the viewers) lifts the one-minute average well above that limit.
// The end figure is read once that work has stopped and the average has had up to this long to fall back: it
// stays high only while something else keeps the machine busy.
constexpr int kEndLoadSettleSeconds = 150;
// Single scrypt checks timed for the single-logon goal (their median counts).
constexpr int kSingleChecks = 9;
// Checks before those timed: the first take their work buffer from the system.
constexpr int kWarmChecks = 3;
struct TOptions {
  int viewers = 200;
  int seconds = 20;
  int sequential = 1000;
  QString host = QString::fromLocal8Bit(kDefaultHost);
  bool keep = false;  // leaves the sysroot (options, logs) behind for a look afterwards
  int settleSeconds = kEndLoadSettleSeconds;  // 0 for runs compared with each other, not held to the goals
};

// When each step of one logon ended, in milliseconds since its connect began.
struct TLogonSteps {
  double connected = 0;
  double plain = 0;     // preamble and plain exchange
  double tls = 0;       // handshake and version words
  double offer = 0;
  double accepted = 0;  // credentials sent, the host's check, its acceptance
  double done = 0;      // version and key, proof, the host's close
};

struct TViewerResult {
  bool loggedOn = false;
  qint64 logonMs = 0;
  qint64 logonDoneAtMs = 0;  // since the common start
  TLogonSteps steps;
  int commands = 0;
  int commandFailures = 0;
  QString failure;  // the first failure, for the report
};

// A "VmHWM" (peak) or "VmRSS" (now) figure of the process.
qint64 memoryKiB(qint64 pid, const char* field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(status.readAll());
  const auto match = QRegularExpression(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(field))).match(text);
  return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

qint64 peakMemoryKiB(qint64 pid) { return memoryKiB(pid, "VmHWM"); }

// CPU seconds (user + system) from a /proc stat line: the fields after the command's closing parenthesis.
double statCpuSeconds(const QByteArray& stat) {
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  // utime and stime are the 14th and 15th fields of the whole line, the 12th and 13th after the command.
  if (fields.size() < 13) return 0;
  return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The host's CPU so far: the whole process (threads that ended included) and each live thread by its id.
struct TCpuSnapshot {
  double process = 0;
  std::map<QString, std::pair<QString, double>> threads;  // id -> (name, seconds)
};

TCpuSnapshot cpuOf(qint64 pid) {
  TCpuSnapshot snapshot;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (stat.open(QIODevice::ReadOnly)) snapshot.process = statCpuSeconds(stat.readAll());
  const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
  for (const QString& id : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile threadStat(tasks + "/" + id + "/stat");
    QFile comm(tasks + "/" + id + "/comm");
    if (!threadStat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly)) continue;
    snapshot.threads[id] = {QString::fromUtf8(comm.readAll()).trimmed(), statCpuSeconds(threadStat.readAll())};
  }
  return snapshot;
}

// Where the host's CPU went between two snapshots: per thread name for threads alive at the end, the rest
// (threads that ended in between, such as connection threads) in one line.
void printCpuBetween(const TCpuSnapshot& before, const TCpuSnapshot& after, int logons, int checks) {
  std::map<QString, std::pair<int, double>> byName;  // name -> (threads, seconds)
  double live = 0;
  for (const auto& [id, thread] : after.threads) {
    const auto earlier = before.threads.find(id);
    const double used = thread.second - (earlier == before.threads.end() ? 0.0 : earlier->second.second);
    if (used <= 0) continue;
    auto& entry = byName[thread.first];
    ++entry.first;
    entry.second += used;
    live += used;
  }
  const double total = after.process - before.process;
  std::printf("host CPU in the burst    %.2f s, %.1f ms per logon\n", total, logons > 0 ? total * 1000 / logons : 0.0);
  for (const auto& [name, entry] : byName) {
    std::printf("  %-22s %.2f s on %d threads%s\n", qPrintable(name), entry.second, entry.first,
                name == QLatin1String("password-check") && checks > 0
                    ? qPrintable(QStringLiteral(", %1 ms per check").arg(entry.second * 1000 / checks, 0, 'f', 1))
                    : "");
  }
  std::printf("  %-22s %.2f s (connection threads among them)\n", "threads that ended", std::max(0.0, total - live));
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
QString loadAverages() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The kernel's count of connections a full listen queue turned away (TcpExt ListenOverflows, every socket of the
// machine); each such viewer tries again only after its SYN time-out of a second.
long long listenOverflows() {
  QFile file(QStringLiteral("/proc/net/netstat"));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
    const QList<QByteArray> names = lines[i].split(' ');
    const QList<QByteArray> values = lines[i + 1].split(' ');
    if (names.isEmpty() || names[0] != "TcpExt:") continue;
    for (qsizetype k = 1; k < names.size() && k < values.size(); ++k)
      if (names[k] == "ListenOverflows") return values[k].toLongLong();
  }
  return -1;
}

double oneMinuteLoad(const QString& averages) { return averages.section(QLatin1Char(' '), 0, 0).toDouble(); }

template <typename T>
T median(std::vector<T> values) {
  if (values.empty()) return T();
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One scrypt check alone, as a checking thread of the host makes it (its work buffer warm in the thread's
// heap), in milliseconds.
double singleCheckMs() {
  TPasswordCheckPool pool(1);
  QByteArray hash;
  std::vector<double> times;
  // The first checks take the work buffer from the system, as the host's thread does once.
  for (int i = 0; i < kWarmChecks + kSingleChecks; ++i) {
    double ms = 0;
    pool.run(
        [&] {
          QElapsedTimer timer;
          timer.start();
          TSCrypt::scrypt(kPassword, hash);
          ms = double(timer.nsecsElapsed()) / 1e6;
        },
        TPasswordCheckPool::kWaitMs);
    if (i >= kWarmChecks) times.push_back(ms);
  }
  return median(times);
}
// The ceiling of logons per second: the host's password hash (the same call and parameters) on a pool of one
// thread per core, as the host makes them, as many as fit in the given time.
double scryptChecksPerSecond(int seconds) {
  const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
  TPasswordCheckPool pool(threads);
  std::atomic<long long> checks{0};
  QElapsedTimer clock;
  clock.start();
  const qint64 until = qint64(seconds) * 1000;
  std::vector<std::thread> callers;
  for (int i = 0; i < threads; ++i) {
    callers.emplace_back([&] {
      while (clock.elapsed() < until) {
        pool.run(
            [&] {
              QByteArray hash;
              if (TSCrypt::scrypt(kPassword, hash)) ++checks;
            },
            TPasswordCheckPool::kWaitMs);
      }
    });
  }
  for (auto& t : callers) t.join();
  return double(checks.load()) * 1000.0 / double(clock.elapsed());
}

qint64 steadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One whole logon from connect to proof, from `from` (empty: any local address) with session id `id`; false
// (with the step in `failure`) when a step fails.
bool logOnce(const QString& from, int port, const QString& id, QByteArray& key, QString& failure,
             TLogonSteps& steps) {
  const qint64 startNs = steadyNowNs();
  auto at = [startNs] { return double(steadyNowNs() - startNs) / 1e6; };
  viewer::TScriptedViewer v;
  v.setTimeoutMs(kStepTimeoutMs);
  viewer::TPlainReply reply;
  viewer::TWireMessage offer;
  int error = 0;
  const bool connected = from.isEmpty() ? v.connectTo(kLoopback, quint16(port), kStepTimeoutMs)
                                        : v.connectFrom(from, kLoopback, quint16(port), kStepTimeoutMs);
  if (!connected) {
    failure = QStringLiteral("connect");
  } else if (steps.connected = at(), !v.sendPreamble(viewer::kChannelLogon, id) || !v.logonPlainExchange(777, reply)) {
    failure = QStringLiteral("plain exchange");
  } else if (steps.plain = at(), !v.startTls()) {
    failure = QStringLiteral("TLS");
  } else if (steps.tls = at(), !v.waitFor(2, offer, kStepTimeoutMs)) {
    failure = QStringLiteral("offer");
  } else if (steps.offer = at(), !v.logon(1, kPassword, QString(), key, error, kStepTimeoutMs)) {
    failure = QStringLiteral("logon (error %1)").arg(error);
  } else {
    steps.done = at();
    steps.accepted = double(v.fLogonAcceptedAtNs - startNs) / 1e6;
    return true;
  }
  return false;
}

// Viewer `index`'s own address in the loopback range (127.0.1.0 and up), so the host counts each viewer as its
// own source, as it would count viewers on different machines.
QString viewerAddress(int index) {
  return QStringLiteral("127.0.%1.%2").arg(1 + index / 250).arg(1 + index % 250);
}

// One viewer: the logon to the end, then command connections (echo and keep-alive in turn) until the deadline.
// Called once every viewer's logon is over, before any command.
struct TAllInDone {
  std::function<void()> call;
  void operator()() noexcept { call(); }
};
using TAllIn = std::barrier<TAllInDone>;

void runViewer(int index, int port, std::barrier<>& start, TAllIn& allIn, const QElapsedTimer& clock,
               int commandSeconds, TViewerResult& result) {
  using viewer::TScriptedViewer;
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QByteArray key;
  start.arrive_and_wait();
  // Each viewer from its own loopback address, as that many viewers on as many machines would come.
  if (logOnce(viewerAddress(index), port, id, key, result.failure, result.steps)) {
    result.loggedOn = true;
    result.logonMs = qint64(result.steps.done + 0.5);
    result.logonDoneAtMs = clock.elapsed();
  }
  // Commands start once every viewer's logon is over, so the logon figures are not mixed with command traffic.
  allIn.arrive_and_wait();
  if (!result.loggedOn) return;
  const qint64 commandsUntilMs = clock.elapsed() + qint64(commandSeconds) * 1000;

  for (int n = 0; clock.elapsed() < commandsUntilMs; ++n) {
    const QStringList strings = (n % 2 == 0) ? QStringList{QStringLiteral("viewer %1 echo %2").arg(index).arg(n),
                                                           QString::number(viewer::kCommandEcho)}
                                             : QStringList{QString::number(viewer::kCommandKeepAlive)};
    TScriptedViewer v;
    v.setTimeoutMs(kStepTimeoutMs);
    int found = -1;
    bool hostProved = false;
    viewer::TCommandReply reply;
    QString failure;
    QElapsedTimer step;
    step.start();
    if (!v.connectFrom(viewerAddress(index), kLoopback, quint16(port), kStepTimeoutMs) ||
        !v.sendPreamble(viewer::kChannelCommand, id) || !v.proveSession(key, found, hostProved)) {
      failure = QStringLiteral("command channel proof (found %1)").arg(found);
    } else if (!v.writeBytes(viewer::commandRequest(key, strings)) || !viewer::readCommandReply(v, key, reply)) {
      failure = QStringLiteral("command reply");
    } else if (!reply.hasResult || reply.strings != strings) {
      failure = QStringLiteral("command result");
    } else if (!v.writeInt32(0, true) || !v.waitForHostClose(kStepTimeoutMs)) {
      failure = QStringLiteral("command close");
    }
    if (!failure.isEmpty()) failure += QStringLiteral(" (command %1 of this viewer, after %2 ms)").arg(n).arg(step.elapsed());
    if (failure.isEmpty()) {
      ++result.commands;
    } else {
      ++result.commandFailures;
      if (result.failure.isEmpty()) result.failure = failure;
    }
  }
}

// Handshakes per second of `openssl s_time` (new session each time) against an `openssl s_server` holding the
// host's certificate; 0 when either could not run.
double opensslHandshakesPerSecond(const QString& folder, const QByteArray& certificate, const QByteArray& key) {
  QFile cert(folder + "/cert.pem");
  QFile priv(folder + "/key.pem");
  if (!cert.open(QIODevice::WriteOnly) || cert.write(certificate) != certificate.size()) return 0;
  if (!priv.open(QIODevice::WriteOnly) || priv.write(key) != key.size()) return 0;
  cert.close();
  priv.close();
  const int port = testsupport::freePort();
  QProcess server;
  server.setProcessChannelMode(QProcess::MergedChannels);
  server.setStandardInputFile(QProcess::nullDevice());
  server.setStandardOutputFile(QProcess::nullDevice());
  server.start(QStringLiteral("openssl"), {"s_server", "-quiet", "-www", "-accept", QString::number(port), "-cert",
                                          cert.fileName(), "-key", priv.fileName(), "-naccept", "1000000"});
  if (!server.waitForStarted()) return 0;
  // Wait until it listens.
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    viewer::TScriptedViewer probe;
    if (probe.connectTo(kLoopback, quint16(port), 500)) break;
    if (timer.elapsed() > 10000 || server.state() == QProcess::NotRunning) {
      std::fprintf(stderr, "load: openssl s_server did not listen: %s\n", server.readAll().constData());
      server.kill();
      server.waitForFinished();
      return 0;
    }
    QThread::msleep(50);
  }
  // Read through a pipe to its end: the figures are the last lines, after a star per connection.
  QString out;
  {
    const std::string command = "openssl s_time -connect 127.0.0.1:" + std::to_string(port) + " -new -time " +
                                std::to_string(kSTimeSeconds) + " 2>&1 < /dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe) {
      char buffer[4096];
      size_t n = 0;
      QByteArray bytes;
      while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) bytes.append(buffer, qsizetype(n));
      ::pclose(pipe);
      out = QString::fromLocal8Bit(bytes);
    }
  }
  server.kill();
  server.waitForFinished();
  // "N connections in T real seconds, ..."
  const auto match = QRegularExpression(QStringLiteral("(\\d+) connections in ([0-9.]+) real seconds")).match(out);
  if (!match.hasMatch() || match.captured(2).toDouble() <= 0) {
    std::fprintf(stderr, "load: openssl s_time gave no figure: %s\n", qPrintable(out.right(400)));
    return 0;
  }
  return match.captured(1).toDouble() / match.captured(2).toDouble();
}

template <typename T>
T percentile(std::vector<T> values, double p) {
  if (values.empty()) return T();
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
  return values[at];
}

// The host's own part of the password step, per viewer address: how long the check waited for a checking thread
// and how long it took, as the host's technical log notes them: the first waiting check of each interval has a line
// of its own, the rest are counted (with the longest wait), so only the noted ones have figures here.
struct THostCheck {
  double waitedMs = 0;
  double checkMs = 0;
};

std::map<QString, THostCheck> hostChecksFromLogs(const QString& root) {
  static const QRegularExpression line(
      QStringLiteral("password check for (\\S+) waited (\\d+) ms for a checking thread, took (\\d+) ms"));
  std::map<QString, THostCheck> checks;
  QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.fileName().contains(QStringLiteral("log"), Qt::CaseInsensitive) || !file.open(QIODevice::ReadOnly))
      continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = line.globalMatch(text); it.hasNext();) {
      const auto match = it.next();
      checks[match.captured(1)] = THostCheck{match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
  }
  return checks;
}

// One row of the logon timeline: a step's duration at p50 and p99 over the burst and at p50 alone.
void printStep(const char* name, const std::vector<double>& burst, const std::vector<double>& alone) {
  auto cell = [](const std::vector<double>& values, double p) {
    return values.empty() ? std::string("-") : QString::number(percentile(values, p), 'f', 1).toStdString();
  };
  std::printf("  %-44s %10s %10s %10s\n", name, cell(burst, 0.5).c_str(), cell(burst, 0.99).c_str(),
              cell(alone, 0.5).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The host's memory set-up, for the checks this program makes itself (the first before OpenSSL allocates).
  const bool workMemory = TOpenSslWorkMemory::install();
  TPasswordCheckPool::setUpHeaps();
  TOptions options;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--viewers") options.viewers = std::max(1, args[i + 1].toInt());
    else if (args[i] == "--seconds") options.seconds = std::max(1, args[i + 1].toInt());
    else if (args[i] == "--sequential") options.sequential = std::max(0, args[i + 1].toInt());
    else if (args[i] == "--host") options.host = args[i + 1];
    else if (args[i] == "--keep") options.keep = args[i + 1] == "1";
    else if (args[i] == "--settle-seconds") options.settleSeconds = std::max(0, args[i + 1].toInt());
  }
  if (options.host.isEmpty() || !QFile::exists(options.host)) {
    std::fprintf(stderr, "load: the host program is not found (--host PATH)\n");
    return 2;
  }

  QTemporaryDir root(QDir::tempPath() + "/kelvane-load-XXXXXX");
  if (!root.isValid()) return 2;
  if (options.keep) {
    root.setAutoRemove(false);
    std::printf("load: sysroot %s is kept\n", qPrintable(root.path()));
  }
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  const int port = testsupport::freePort();
  const QString loadAtStart = loadAverages();
  std::printf("load: load average %s at the start\n", qPrintable(loadAtStart));

  // The agent's options: the port, a single password and an identity made here.
  std::string certificate;
  std::string privateKey;
  if (!TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-load", "Kelvane")) return 2;
  {
    THostOpt hostOptions(root.path() + "/home/share/" + GlobalConst::AppNameHost + "/" + THostOpt::OptionsFileName);
    hostOptions.general.port = port;
    hostOptions.security.auth_kind = THostOptSecurity::akSinglePassword;
    hostOptions.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    hostOptions.certificate.certificate = QByteArray::fromStdString(certificate);
    hostOptions.certificate.private_key = QByteArray::fromStdString(privateKey);
    hostOptions.internet_id.use_internet_id = true;
    hostOptions.internet_id.internet_id = QStringLiteral("123456789");
    if (!hostOptions.save(true)) {
      std::fprintf(stderr, "load: the options could not be written\n");
      return 2;
    }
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
  if (!host.waitForStarted()) {
    std::fprintf(stderr, "load: the host did not start\n");
    return 2;
  }
  {
    QElapsedTimer timer;
    timer.start();
    bool listening = false;
    while (!listening && timer.elapsed() < kStartWaitMs && host.state() != QProcess::NotRunning) {
      viewer::TScriptedViewer probe;
      listening = probe.connectTo(kLoopback, quint16(port), 500);
      if (!listening) host.waitForFinished(100);
    }
    if (!listening) {
      std::fprintf(stderr, "load: the host did not listen on port %d\n", port);
      host.kill();
      host.waitForFinished();
      return 2;
    }
  }
  std::printf("load: %d viewers against kelvane-host (pid %lld, port %d), commands for %d s\n", options.viewers,
              host.processId(), port, options.seconds);
  std::fflush(stdout);

  // Logons one after another: what each leaves behind in the host shows as growth.
  const qint64 rssBeforeKiB = memoryKiB(host.processId(), "VmRSS");
  int sequentialFailures = 0;
  QString sequentialFailure;
  std::vector<TLogonSteps> sequentialSteps;
  for (int i = 0; i < options.sequential; ++i) {
    QByteArray key;
    QString failure;
    TLogonSteps steps;
    if (!logOnce(QString(), port, QUuid::createUuid().toString(QUuid::WithoutBraces), key, failure, steps)) {
      ++sequentialFailures;
      if (sequentialFailure.isEmpty()) sequentialFailure = failure;
    } else {
      sequentialSteps.push_back(steps);
    }
  }
  // What the host keeps only while logons come (its checking threads' work memory) goes back after idle seconds.
  QThread::sleep(kSettleSeconds);
  const qint64 rssAfterKiB = memoryKiB(host.processId(), "VmRSS");
  if (!sequentialFailure.isEmpty()) std::printf("  sequential logon failed: %s\n", qPrintable(sequentialFailure));
  std::printf("load: %d sequential logons, host RSS %.1f -> %.1f MiB (%d s after the last)\n", options.sequential,
              double(rssBeforeKiB) / 1024.0, double(rssAfterKiB) / 1024.0, kSettleSeconds);
  auto stepMedian = [&sequentialSteps](double TLogonSteps::*field) {
    std::vector<double> values;
    for (const TLogonSteps& s : sequentialSteps) values.push_back(s.*field);
    return median(values);
  };
  const double singleLogonMs = stepMedian(&TLogonSteps::done);
  std::printf("load: one logon alone, p50 of the sequential ones: connected %.1f, plain exchange %.1f, TLS %.1f, "
              "offer %.1f, accepted %.1f, done %.1f ms\n",
              stepMedian(&TLogonSteps::connected), stepMedian(&TLogonSteps::plain), stepMedian(&TLogonSteps::tls),
              stepMedian(&TLogonSteps::offer), stepMedian(&TLogonSteps::accepted), singleLogonMs);
  const double checkMs = singleCheckMs();
  std::printf("load: one scrypt check alone %.1f ms (work buffer kept per thread: %s)\n", checkMs,
              workMemory ? "yes" : "NO, OpenSSL had allocated before");
  std::fflush(stdout);

  // The ceiling, on the same machine in the same run, while the host is idle: once just before the burst and
  // once after it; the higher figure counts, since other work on the machine only ever lowers it.
  const double ceilingBefore = scryptChecksPerSecond(kCeilingSeconds);
  std::printf("load: %.1f scrypt checks per second on %u cores\n", ceilingBefore,
              std::thread::hardware_concurrency());
  std::fflush(stdout);

  const TCpuSnapshot cpuBefore = cpuOf(host.processId());
  std::vector<TViewerResult> results(size_t(options.viewers));
  std::barrier<> start(options.viewers + 1);
  // The host's CPU once every logon is over, before the commands add theirs.
  TCpuSnapshot cpuAfter;
  long long overflowsAfter = 0;
  TAllIn allIn(options.viewers, TAllInDone{[&cpuAfter, &overflowsAfter, &host] {
                 cpuAfter = cpuOf(host.processId());
                 overflowsAfter = listenOverflows();
               }});
  const long long overflowsBefore = listenOverflows();
  QElapsedTimer clock;
  std::vector<std::thread> threads;
  threads.reserve(size_t(options.viewers));
  // Every viewer starts its logon at the same moment; each then keeps commands going for the given seconds.
  for (int i = 0; i < options.viewers; ++i)
    threads.emplace_back([&, i] { runViewer(i, port, start, allIn, clock, options.seconds, results[size_t(i)]); });
  clock.start();
  start.arrive_and_wait();
  for (auto& t : threads) t.join();

  const bool hostAlive = host.state() == QProcess::Running;
  const qint64 rssEndKiB = memoryKiB(host.processId(), "VmRSS");
  const double ceilingAfter = scryptChecksPerSecond(kCeilingSeconds);
  const double ceiling = std::max(ceilingBefore, ceilingAfter);
  const qint64 peakKiB = peakMemoryKiB(host.processId());
  host.terminate();
  if (!host.waitForFinished(10000)) {
    host.kill();
    host.waitForFinished();
  }

  const std::map<QString, THostCheck> hostChecks = hostChecksFromLogs(root.path());
  std::vector<qint64> latencies;
  qint64 lastLogonAtMs = 0;
  int logonFailures = 0;
  long long commands = 0;
  long long commandFailures = 0;
  for (const TViewerResult& r : results) {
    if (r.loggedOn) {
      latencies.push_back(r.logonMs);
      lastLogonAtMs = std::max(lastLogonAtMs, r.logonDoneAtMs);
    } else {
      ++logonFailures;
    }
    commands += r.commands;
    commandFailures += r.commandFailures;
    if (!r.failure.isEmpty()) std::printf("  viewer failed: %s\n", qPrintable(r.failure));
  }
  const double logonsPerSecond = lastLogonAtMs > 0 ? double(latencies.size()) * 1000.0 / double(lastLogonAtMs) : 0;
  const double handshakes = opensslHandshakesPerSecond(root.path(), QByteArray::fromStdString(certificate),
                                                       QByteArray::fromStdString(privateKey));

  // Where one logon's time goes, step by step: durations, not times since the start.
  {
    using TField = double TLogonSteps::*;
    const TField order[] = {&TLogonSteps::connected, &TLogonSteps::plain, &TLogonSteps::tls,
                            &TLogonSteps::offer,     &TLogonSteps::accepted, &TLogonSteps::done};
    auto durations = [&order](const std::vector<TLogonSteps>& all, size_t step) {
      std::vector<double> values;
      for (const TLogonSteps& s : all) values.push_back(s.*order[step] - (step == 0 ? 0.0 : s.*order[step - 1]));
      return values;
    };
    std::vector<TLogonSteps> burst;
    std::vector<double> waited;
    std::vector<double> checked;
    for (int i = 0; i < options.viewers; ++i) {
      const TViewerResult& r = results[size_t(i)];
      if (!r.loggedOn) continue;
      burst.push_back(r.steps);
      const auto host = hostChecks.find(viewerAddress(i));
      // A check the host did not note either found a thread free or was only counted: no figure of its own.
      if (host == hostChecks.end()) continue;
      waited.push_back(host->second.waitedMs);
      checked.push_back(host->second.checkMs);
    }
    std::vector<double> whole;
    std::vector<double> wholeAlone;
    for (const TLogonSteps& s : burst) whole.push_back(s.done);
    for (const TLogonSteps& s : sequentialSteps) wholeAlone.push_back(s.done);
    std::printf("one logon's steps, ms                            burst p50  burst p99 alone p50\n");
    printStep("connect (the host's accept)", durations(burst, 0), durations(sequentialSteps, 0));
    printStep("preamble and plain exchange", durations(burst, 1), durations(sequentialSteps, 1));
    printStep("TLS handshake and version words", durations(burst, 2), durations(sequentialSteps, 2));
    printStep("offer", durations(burst, 3), durations(sequentialSteps, 3));
    printStep("password sent until accepted", durations(burst, 4), durations(sequentialSteps, 4));
    printStep("  host: waiting for a checking thread", waited, {});
    printStep("  host: the check", checked, {checkMs});
    printStep("version, key, proof and the host's close", durations(burst, 5), durations(sequentialSteps, 5));
    printStep("whole logon", whole, wholeAlone);
    const auto late = std::count_if(burst.begin(), burst.end(), [](const TLogonSteps& s) { return s.connected > 500; });
    std::printf("  (listen queue overflows in the burst: %lld; connects that took over 500 ms: %lld)\n",
                overflowsAfter - overflowsBefore, (long long)late);
    std::printf("  (the host noted %zu of %zu burst checks as waiting, one a log interval, the rest counted; alone, the "
                "check is this program's own)\n",
                checked.size(), burst.size());
  }
  printCpuBetween(cpuBefore, cpuAfter, int(latencies.size()), int(latencies.size()));
  std::printf("viewers                 %d\n", options.viewers);
  std::printf("logons                  %zu in %.2f s\n", latencies.size(), double(lastLogonAtMs) / 1000.0);
  std::printf("logons per second       %.1f\n", logonsPerSecond);
  std::printf("logon latency p50/p99   %lld / %lld ms\n", percentile(latencies, 0.50), percentile(latencies, 0.99));
  std::printf("commands                %lld (echo and keep-alive, one per connection)\n", commands);
  std::printf("failures                %d logons, %lld commands%s\n", logonFailures, commandFailures,
              hostAlive ? "" : ", host gone");
  std::printf("host peak memory        %.1f MiB (VmHWM)\n", peakKiB >= 0 ? double(peakKiB) / 1024.0 : -1.0);
  std::printf("openssl s_time          %.1f handshakes per second (-new, same certificate)\n", handshakes);
  std::printf("ratio                   %.3f logons per TLS handshake-second\n",
              handshakes > 0 ? logonsPerSecond / handshakes : 0.0);
  const QString loadWhenDone = loadAverages();
  QElapsedTimer settle;
  settle.start();
  while (oneMinuteLoad(loadAverages()) > kMaxValidLoad && settle.elapsed() < qint64(options.settleSeconds) * 1000)
    QThread::sleep(1);
  const QString loadAtEnd = loadAverages();
  std::printf("load average            %s when the run's work ended, %s after %lld s at rest\n",
              qPrintable(loadWhenDone), qPrintable(loadAtEnd), settle.elapsed() / 1000);
  const bool validRun = oneMinuteLoad(loadAtStart) <= kMaxValidLoad && oneMinuteLoad(loadAtEnd) <= kMaxValidLoad;
  std::printf("load average            %s at the start, %s at the end\n", qPrintable(loadAtStart),
              qPrintable(loadAtEnd));
  std::printf("host RSS at the end     %.1f MiB\n", double(rssEndKiB) / 1024.0);
  std::printf("scrypt checks/s         %.1f before the burst, %.1f after (all %u cores)\n", ceilingBefore,
              ceilingAfter, std::thread::hardware_concurrency());

  const double ceilingRatio = ceiling > 0 ? logonsPerSecond / ceiling : 0;
  const double peakMiB = peakKiB >= 0 ? double(peakKiB) / 1024.0 : -1.0;
  const double growthMiB = double(rssAfterKiB - rssBeforeKiB) / 1024.0;
  const double handshakeMs = handshakes > 0 ? 1000.0 / handshakes : 0;
  const double singleGoalMs = kGoalSingleLogonFactor * (checkMs + handshakeMs);
  auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
  std::printf("\ngoals%s\n", validRun ? "" : "  (NOT VALID: load average above 2, the machine was busy)");
  std::printf("  logons/s vs scrypt ceiling   %.1f / %.1f = %.2f (at least %.1f)  %s\n", logonsPerSecond, ceiling,
              ceilingRatio, kGoalCeilingRatio, verdict(ceilingRatio >= kGoalCeilingRatio));
  std::printf("  peak memory, %d at once     %.1f MiB (at most %.0f)  %s\n", options.viewers, peakMiB, kGoalPeakMiB,
              verdict(peakMiB >= 0 && peakMiB <= kGoalPeakMiB));
  std::printf("  RSS after %d sequential    %+.1f MiB (at most %+.0f)  %s\n", options.sequential, growthMiB,
              kGoalSequentialGrowthMiB, verdict(growthMiB <= kGoalSequentialGrowthMiB));
  std::printf("  one logon alone, p50        %.1f ms (at most %.1f x (check %.1f + TLS handshake %.1f) = %.1f)  %s\n",
              singleLogonMs, kGoalSingleLogonFactor, checkMs, handshakeMs, singleGoalMs,
              verdict(!sequentialSteps.empty() && handshakes > 0 && singleLogonMs <= singleGoalMs));
  std::printf("\n| load average start / end | viewers | logons | failures | logons/s | scrypt checks/s | ratio | p50 | p99 "
              "| commands | host VmHWM | sequential | RSS before -> after | one logon p50 | check + TLS |\n");
  std::printf("| %s / %s%s | %d | %zu | %d | %.1f | %.1f | %.2f | %lld ms | %lld ms | %lld | %.0f MiB | %d "
              "| %.0f -> %.0f MiB | %.1f ms | %.1f + %.1f ms |\n",
              qPrintable(loadAtStart.section(QLatin1Char(' '), 0, 0)),
              qPrintable(loadAtEnd.section(QLatin1Char(' '), 0, 0)), validRun ? "" : " (not valid)", options.viewers,
              latencies.size(), logonFailures + sequentialFailures, logonsPerSecond, ceiling, ceilingRatio,
              percentile(latencies, 0.50), percentile(latencies, 0.99), commands, peakMiB, options.sequential,
              double(rssBeforeKiB) / 1024.0, double(rssAfterKiB) / 1024.0, singleLogonMs, checkMs, handshakeMs);
  return (logonFailures == 0 && sequentialFailures == 0 && commandFailures == 0 && hostAlive) ? 0 : 1;
}
