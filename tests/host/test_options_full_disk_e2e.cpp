// The real kelvane-host, agent and daemon, starting with its options folder on a disk that is really full (its log
// folder on another, as /var/log often is): the start-up save (a new certificate) fails, the host logs that, the
// options file and its backup keep every byte, and the host runs on the port it had; started again once the disk
// has room, it runs with the old port and takes the old password. Under a file-size limit the same save fails
// the same way, and the host keeps running.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <functional>

#include "host/host_opt.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/host/terminal_output.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

using testsupport::kHaveHost;

// A start, key generation included, stays well inside this.
constexpr int kStartWaitMs = 30000;
const QString kPassword = QStringLiteral("full disk password");
const QString kSaveFailed = QStringLiteral("THostModule::checkCertificate: Failed to save the options");
// What the terminal that started it says then.
const QString kTerminalSaveFailed = QStringLiteral("the options could not be saved to");
// Room for options without a certificate and for the log lines of a start, not for a certificate and its key.
constexpr qint64 kFileSizeLimit = 4096;

struct RoleCase {
  const char* name;
  bool agent;
};
void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

// Bytes of one file, shown by size and digest when they differ.
struct TFileBytes {
  bool exists = false;
  QByteArray bytes;
  static TFileBytes of(const QString& path) { return {QFileInfo::exists(path), TSafeFile::readAll(path)}; }
  bool operator==(const TFileBytes& other) const { return exists == other.exists && bytes == other.bytes; }
};
std::ostream& operator<<(std::ostream& os, const TFileBytes& f) {
  if (!f.exists) return os << "no file";
  return os << f.bytes.size() << " bytes, md5 "
            << QCryptographicHash::hash(f.bytes, QCryptographicHash::Md5).toHex().left(8).constData();
}

class THost {
 public:
  // `inChild` runs in the started process before the host program (a limit the host is to run under, a terminal
  // for its standard output); its standard error is kept for errors().
  explicit THost(bool agent, std::function<void()> inChild = {}) {
    if (inChild) fProcess.setChildProcessModifier(inChild);
    fProcess.setProcessEnvironment(testsupport::hostEnvironment());
    fProcess.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    fProcess.start(testsupport::kHostExe, agent ? QStringList() : QStringList{QStringLiteral("-daemon")});
    fProcess.waitForStarted();
  }
  // What the host wrote to its standard error so far.
  QString errors() {
    fErrors += QString::fromLocal8Bit(fProcess.readAllStandardError());
    return fErrors;
  }
  ~THost() {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }
  // Polls `condition` while the host runs; false when it ended first or the wait ran out.
  bool waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartWaitMs) {
      if (condition()) return true;
      if (fProcess.state() == QProcess::NotRunning) return condition();
      fProcess.waitForFinished(50);
    }
    return false;
  }
  bool stop() {
    // A process that has ended has no id: kill(0) would stop this test's whole process group.
    if (fProcess.state() == QProcess::NotRunning || fProcess.processId() <= 0) return false;
    ::kill(pid_t(fProcess.processId()), SIGTERM);
    return fProcess.waitForFinished(kStartWaitMs);
  }
  bool running() const { return fProcess.state() != QProcess::NotRunning; }

  QProcess fProcess;
  QString fErrors;
};

bool listens(int port) {
  QTcpSocket probe;
  probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
  return probe.waitForConnected(500);
}

// A logon with the single password, start to end, as a viewer makes it; the host's refusal code in `error`.
bool logsOn(int port, const QString& password, int& error) {
  viewer::TScriptedViewer v;
  viewer::TPlainReply reply;
  if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(port)) ||
      !v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) ||
      !v.logonPlainExchange(777, reply) || !v.startTls())
    return false;
  viewer::TWireMessage offer;
  if (!v.waitFor(2, offer)) return false;
  QByteArray key;
  return v.logon(1, password, QString(), key, error);
}

// A test of the host program on a free loopback port of its own; skipped when the program is not built.
template <class TBase>
class TOnAFreePort : public TBase {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
  }
  int fPort = 0;
};

class OptionsOnAFullDisk : public TOnAFreePort<::testing::TestWithParam<RoleCase>> {};

// The options a host has before the disk fills: its port and password, an Internet-ID link that goes nowhere, and
// no certificate yet, so its start must save one.
void writeOptions(const QString& file, int port) {
  THostOpt options(file);
  options.general.port = port;
  options.security.auth_kind = THostOptSecurity::akSinglePassword;
  options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
  options.internet_id.use_internet_id = true;
  options.internet_id.internet_id = QStringLiteral("123456789");
  auto* idServer = new THostOptInternetIdServerEntity();
  idServer->host_address = QStringLiteral("127.0.0.1");
  idServer->port = 1;
  options.internet_id.server_list.append(idServer);
  options.internet_id.selected_server_id = idServer->fId;
  ASSERT_TRUE(options.save(true));
}

}  // namespace

TEST_P(OptionsOnAFullDisk, TheStartUpSaveFailsAndTheHostKeepsItsOptions) {
  const bool agent = GetParam().agent;
  const QString folder = agent ? hosttest::agentFolder() : hosttest::globalFolder();
  const QString file = folder + THostOpt::OptionsFileName;
  const QString backup = TSafeFile::backupFileName(file);
  testsupport::TSmallDisk disk(QDir::cleanPath(folder), testsupport::TSmallDisk::kDefaultBytes, agent ? 0700 : 0755);
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  ASSERT_TRUE(disk.bindElsewhere(folder + "log", testsupport::sysroot() + "/roomy-log"));
  const auto techLog = [&] { return hosttest::readLog(folder + "log", QStringLiteral("tech")); };

  // A saved file and its backup from the save before, then a disk with no byte left.
  writeOptions(file, fPort);
  writeOptions(file, fPort);
  ASSERT_TRUE(disk.fill());
  const TFileBytes fileBefore = TFileBytes::of(file);
  const TFileBytes backupBefore = TFileBytes::of(backup);
  ASSERT_TRUE(fileBefore.exists && backupBefore.exists);

  {
    THost host(agent);
    EXPECT_TRUE(host.waitUntil([&] { return techLog().contains(kSaveFailed); })) << qPrintable(techLog());
    // It runs on the port it had rather than on what a cut or empty file would give, and on the certificate it
    // made, from memory: a viewer logs on with the password it had.
    EXPECT_TRUE(host.waitUntil([&] { return listens(fPort); })) << "no listener on port " << fPort;
    int error = 0;
    EXPECT_TRUE(logsOn(fPort, kPassword, error)) << "error " << error;
    EXPECT_TRUE(host.errors().contains(kTerminalSaveFailed)) << qPrintable(host.errors());
    EXPECT_TRUE(host.errors().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << qPrintable(host.errors());
    EXPECT_EQ(TFileBytes::of(file), fileBefore);
    EXPECT_EQ(TFileBytes::of(backup), backupBefore);
    EXPECT_TRUE(host.running());
    EXPECT_TRUE(host.stop());
  }
  EXPECT_EQ(TFileBytes::of(file), fileBefore);
  EXPECT_EQ(TFileBytes::of(backup), backupBefore);

  // Room again: the next start saves its certificate and runs with the old port and password.
  ASSERT_TRUE(disk.makeRoom());
  const int failuresBefore = int(techLog().count(kSaveFailed));
  THost host(agent);
  ASSERT_TRUE(host.waitUntil([&] { return listens(fPort); })) << "no listener on port " << fPort;
  int error = 0;
  EXPECT_TRUE(logsOn(fPort, kPassword, error)) << "error " << error;
  EXPECT_EQ(int(techLog().count(kSaveFailed)), failuresBefore);
  THostOpt stored(file);
  stored.load();
  EXPECT_EQ(stored.general.port, fPort);
  EXPECT_TRUE(stored.security.checkSinglePassword(kPassword));
  EXPECT_FALSE(stored.certificate.certificate.isEmpty());
  EXPECT_EQ(TFileBytes::of(backup), fileBefore);
  EXPECT_TRUE(host.stop());
}

INSTANTIATE_TEST_SUITE_P(Roles, OptionsOnAFullDisk,
                         ::testing::Values(RoleCase{"Agent", true}, RoleCase{"Daemon", false}),
                         [](const ::testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });

// A new user's first start (the options hold only the port they chose) with the options folder on a full disk:
// the terminal says the save failed and why, the password it shows is the one a viewer logs on with (TLS on the
// certificate made in memory), and once the disk has room the same identity and password are saved, so they still
// work after a restart.
class FirstStartOnAFullDisk : public TOnAFreePort<::testing::Test> {};

TEST_F(FirstStartOnAFullDisk, TheHostRunsOnWhatItMadeAndSavesItOnceThereIsRoom) {
  const QString folder = hosttest::agentFolder();
  const QString file = folder + THostOpt::OptionsFileName;
  testsupport::TSmallDisk disk(QDir::cleanPath(folder));
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  ASSERT_TRUE(disk.bindElsewhere(folder + "log", testsupport::sysroot() + "/roomy-log"));
  {
    THostOpt options(file);
    options.general.port = fPort;
    ASSERT_TRUE(options.save(true));
  }
  ASSERT_TRUE(disk.fill());
  const TFileBytes fileBefore = TFileBytes::of(file);

  hosttest::TTerminal terminal;
  ASSERT_TRUE(terminal.valid());
  QString password;
  {
    THost host(true, terminal.attach());
    const QRegularExpression hint("Viewers connect to port (\\d+) with the password (\\S+)\r?\n");
    QRegularExpressionMatch shown;
    ASSERT_TRUE(host.waitUntil([&] {
      shown = hint.match(QString::fromUtf8(terminal.read()));
      return shown.hasMatch();
    })) << terminal.read().constData() << qPrintable(host.errors());
    EXPECT_EQ(shown.captured(1).toInt(), fPort);
    password = shown.captured(2);
    EXPECT_TRUE(host.errors().contains(kTerminalSaveFailed + " \"" + file + "\"")) << qPrintable(host.errors());
    EXPECT_TRUE(host.errors().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << qPrintable(host.errors());
    int error = 0;
    EXPECT_TRUE(logsOn(fPort, password, error)) << "error " << error;
    EXPECT_EQ(TFileBytes::of(file), fileBefore);

    // Room again: what it runs on is saved, without a restart.
    ASSERT_TRUE(disk.makeRoom());
    THostOpt stored(file);
    EXPECT_TRUE(host.waitUntil([&] {
      stored.load();
      return !stored.certificate.certificate.isEmpty() && stored.internet_id.use_internet_id &&
             stored.security.checkSinglePassword(password);
    })) << "the options were not saved once there was room";
    EXPECT_TRUE(logsOn(fPort, password, error)) << "error " << error;
    EXPECT_TRUE(host.stop());
  }
  THostOpt saved(file);
  saved.load();
  THost again(true);
  ASSERT_TRUE(again.waitUntil([&] { return listens(fPort); })) << "no listener on port " << fPort;
  int error = 0;
  EXPECT_TRUE(logsOn(fPort, password, error)) << "error " << error;
  THostOpt afterRestart(file);
  afterRestart.load();
  EXPECT_EQ(afterRestart.internet_id.internet_id, saved.internet_id.internet_id);
  EXPECT_EQ(afterRestart.certificate.certificate, saved.certificate.certificate);
  EXPECT_TRUE(again.stop());
}

// Under a limit on the size of the files it may write (ulimit -f), the start-up save (a new certificate, which
// takes the file past the limit) fails like any other write: the host keeps running on its port, says the save
// failed, and the options file and its backup keep their bytes.
using OptionsUnderAFileSizeLimit = OptionsOnAFullDisk;

TEST_P(OptionsUnderAFileSizeLimit, TheStartUpSaveFailsAndTheHostKeepsRunning) {
  const bool agent = GetParam().agent;
  const QString folder = agent ? hosttest::agentFolder() : hosttest::globalFolder();
  const QString file = folder + THostOpt::OptionsFileName;
  const QString backup = TSafeFile::backupFileName(file);
  const auto techLog = [&] { return hosttest::readLog(folder + "log", QStringLiteral("tech")); };
  writeOptions(file, fPort);
  writeOptions(file, fPort);
  const TFileBytes fileBefore = TFileBytes::of(file);
  const TFileBytes backupBefore = TFileBytes::of(backup);
  ASSERT_TRUE(fileBefore.exists && backupBefore.exists);
  ASSERT_LT(fileBefore.bytes.size(), kFileSizeLimit);

  THost host(agent, [] {
    const rlimit limit{rlim_t(kFileSizeLimit), rlim_t(kFileSizeLimit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_TRUE(host.waitUntil([&] { return techLog().contains(kSaveFailed); })) << qPrintable(techLog());
  EXPECT_TRUE(host.waitUntil([&] { return listens(fPort); })) << "no listener on port " << fPort;
  EXPECT_TRUE(host.running()) << "ended with status " << host.fProcess.exitCode() << " ("
                              << (host.fProcess.exitStatus() == QProcess::CrashExit ? "a signal" : "an exit") << ")";
  EXPECT_EQ(TFileBytes::of(file), fileBefore);
  EXPECT_EQ(TFileBytes::of(backup), backupBefore);
  EXPECT_TRUE(host.stop());
}

INSTANTIATE_TEST_SUITE_P(Roles, OptionsUnderAFileSizeLimit,
                         ::testing::Values(RoleCase{"Agent", true}, RoleCase{"Daemon", false}),
                         [](const ::testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });
