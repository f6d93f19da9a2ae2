#include "host/command_line_processor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/language_manager.h"
#include "foundation/peer_text.h"
#include "foundation/simple_log.h"
#include "foundation/version.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "host/host_tray_module.h"
#include "host/host_work_module.h"
#include "host/objc_utils.h"
#include "platform/console_user.h"
#include "platform/process_end.h"
#include "platform/process_list.h"
#include "platform/self_restart.h"
#include "platform/system_info.h"
#include "platform/tool_runner.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"

QStringList TCommandLineProcessor::fArgumentList;
std::function<QWidget*(bool agentMode)> TCommandLineProcessor::fSettingsDialogFactory;
std::function<void()> TCommandLineProcessor::fPrepareWindows;

namespace {

// ---- how to connect ----

// A new user needs the port and the password to reach the agent they just started. Until the tray's panel shows
// them they go to the terminal that started it, once, and never where a log could keep them (a redirected
// standard output may be one).
void printConnectionHint() {
  if (::isatty(STDOUT_FILENO) != 1) return;
  THostOpt options;
  options.load();
  const int port = options.general.port & 0xFFFF;
  const QString password = options.security.agentPwd();
  if (password.isEmpty()) {
    std::printf("Viewers connect to port %d with the password set in the host's settings.\n", port);
  } else {
    std::printf("Viewers connect to port %d with the password %s\n", port, password.toUtf8().constData());
  }
  std::fflush(stdout);
}

// The daemon makes up no password on its first start, as the agent does: the machine's administrator gives it one.
// Until then no viewer can log on, which whoever started it is told, with where the password is set. Not a secret,
// so standard error, whatever it is.
void printNoLogonHint() {
  THostOpt options;
  options.load();
  THostOptSecurity& security = options.security;
  const bool password =
      security.isAuthKindActive(THostOptSecurity::akSinglePassword) && !security.pwd_hash.isEmpty();
  if (password || security.isAuthKindActive(THostOptSecurity::akUserList) ||
      security.isAuthKindActive(THostOptSecurity::akCustomServer))
    return;
  std::fprintf(stderr, "%s\n",
               qPrintable(QObject::tr("kelvane-host: no viewer can log on yet: this host has no password. As root, "
                                      "open its settings (%1 -config) and create one under Security, Authentication, "
                                      "or use Settings in its tray menu; it applies from the next logon on.")
                              .arg(QCoreApplication::applicationFilePath())));
  std::fflush(stderr);
}

// Until this host listens, its port is not told: a viewer using it would reach whatever holds it. What holds it is
// told instead, where this account can see it, and the connection line follows once the port is free.
void printPortNotListening() {
  if (::isatty(STDOUT_FILENO) != 1) return;
  THostOpt options;
  options.load();
  const int port = options.general.port & 0xFFFF;
  // Their names are another account's to choose: printed only with control characters replaced.
  QStringList holders;
  for (const QString& holder : platform::tcpPortListeners(quint16(port))) holders << textForTerminal(holder);
  if (holders.isEmpty()) {
    std::printf("This host cannot listen on port %d yet; it keeps trying and tells how to connect once it does.\n",
                port);
  } else {
    std::printf("Port %d is held by %s: viewers there do not reach this host. It keeps trying and tells how to "
                "connect once the port is free.\n",
                port, holders.join(QStringLiteral(", ")).toLocal8Bit().constData());
  }
  std::fflush(stdout);
}

// ---- termination signal ----


// ---- single-instance mutexes ----

// Whether something listens on the local socket at `path`.
bool localSocketAnswers(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (name.size() >= int(sizeof address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return answers;
}

enum class TMutexTake { Taken, Alive, NotRemovable };

// Owns a heartbeat thread whose lock was taken. stop() ends the stamp but keeps the record, so a stopping process
// still keeps a successor out until its listeners are closed; release() (or leaving, whichever way) then removes
// the record, only while it is still ours, and lets the lock go.
struct THeartbeatGuard {
  TAppInstanceThread* thread = nullptr;
  ~THeartbeatGuard() { release(); }
  void stop() {
    if (!thread) return;
    thread->holdRecord();
    thread->stop();
    thread->wait();
  }
  void release() {
    if (!thread) return;
    stop();
    delete thread;
    thread = nullptr;
  }
};

// Takes the role's lock and publishes its record: Taken when this process holds the lock (no other copy of the
// role of this account runs) and no trusted other account's copy runs (root's daemon for an agent, the console
// user's agent for the daemon), with the heartbeat running in `guard`; a record the disk has no room for yet follows
// from the heartbeat thread once it can be written. Alive: another copy runs (`how` says whose). NotRemovable: no
// folder or lock file of our own to use; said on the standard error, and `why` names the folder and the reason.
TMutexTake takeMutex(const QString& name, THeartbeatGuard& guard, const TRecordOwners& owners = {},
                     TAppInstanceThread::TStart* how = nullptr, QString* why = nullptr) {
  auto thread = std::make_unique<TAppInstanceThread>(name, GlobalConst::VersionNumber);
  const TAppInstanceThread::TStart start = thread->startRole(owners);
  if (how) *how = start;
  switch (start) {
    case TAppInstanceThread::TStart::Runs:
      break;
    case TAppInstanceThread::TStart::Busy:
    case TAppInstanceThread::TStart::OtherAccount:
      return TMutexTake::Alive;
    case TAppInstanceThread::TStart::NoFolder:
      qWarning().noquote() << "Single-instance lock" << name << "cannot be taken:" << thread->lockProblem();
      if (why) *why = thread->lockProblem();
      return TMutexTake::NotRemovable;
  }
  if (!thread->taken()) {
    qWarning().noquote() << "Single-instance record" << name << "could not be written in"
                         << TRoleLock::placeOf(::geteuid()) + QStringLiteral(":")
                         << QString::fromLocal8Bit(std::strerror(thread->publishFailure()))
                         << "(running on; it is written once there is room).";
  }
  thread->start(QThread::InheritPriority);
  guard.thread = thread.release();
  return TMutexTake::Taken;
}

// A root copy still starting publishes the record that names it moments after taking the lock; its kind is
// told once it has, within this bound.
constexpr int kHolderRecordWaitMs = 3000;
constexpr int kHolderRecordPollMs = 20;

// Whether root's lock of `name` is held by a daemon (a process whose command line has "-daemon").
bool lockHeldByDaemon(const QString& name) {
  QElapsedTimer waited;
  waited.start();
  qint64 pid = TRoleLock::holderPid(name);
  while (pid <= 0 && waited.elapsed() < kHolderRecordWaitMs) {
    QThread::msleep(kHolderRecordPollMs);
    pid = TRoleLock::holderPid(name);
  }
  if (pid <= 0) return false;
  QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
  if (!commandLine.open(QIODevice::ReadOnly)) return false;
  const QStringList arguments = platform::parseCommandLine(commandLine.readAll()).mid(1);
  return arguments.contains(QStringLiteral("-daemon")) || arguments.contains(QStringLiteral("--daemon"));
}

// The daemon and the console user's agent exclude each other; no other account's agent keeps the daemon out.
TRecordOwners daemonRecordOwners() {
  const platform::ConsoleUser console = platform::readConsoleUser();
  TRecordOwners owners;
  if (!console.loginWindow) owners.alsoUid = console.uid;
  return owners;
}

QString userMutexName(const QString& prefix) {
  return TAppInstanceThread::correctMutexName(prefix + TAppInstanceThread::getCurrentUserName());
}


// Whether a window of this process would be seen by someone: the toolkit draws on a screen (not offscreen or
// minimal), a display is named, and it is not the private display scripts/run.sh starts when there is none
// (it names that one in KELVANE_PRIVATE_DISPLAY).
bool displayVisible() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"))) return false;
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) return !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
  return display != qEnvironmentVariable("KELVANE_PRIVATE_DISPLAY");
}

// A start-up refusal the user must see: always on standard error, and in a box only where a display is visible,
// since the box waits for a click nobody could give elsewhere. A stop signal closes the box (the watcher ends
// every event loop).
void showAttention(const QString& text, const char* englishLine = nullptr) {
  qWarning().noquote() << text;
  // A script that started this process tells the case by this line, which stays the same in every language.
  if (englishLine && text != QLatin1String(englishLine)) qWarning("%s", englishLine);
  if (!displayVisible()) return;
  QMessageBox::critical(nullptr, QObject::tr("Attention"), text, QMessageBox::Ok);
}

// The box's text for a role that cannot take its single-instance lock: the translated line, then which folder and
// why in the system's words.
QString lockProblemText(const QString& why) {
  return QObject::tr("Unable to open. Mutex problem.") + QLatin1Char(' ') + why + QLatin1Char('.');
}

// How long the application object of a stopped agent, tray or settings window may take to go once its records
// and sockets are gone: its end waits on the toolkit's X event thread, which never wakes while the X server does
// not answer (stopped, hung). Longer than the toolkit's own wait for a clipboard manager to take the clipboard
// over (5 s).
constexpr int kApplicationEndWaitMs = 10000;

// While one lives, the process ends by itself with `status` once kApplicationEndWaitMs have passed: nothing it
// holds by name is left by then, and the rest of the teardown only frees memory.
class TBoundedEnd {
 public:
  explicit TBoundedEnd(int status) {
    try {
      fThread = std::thread([this, status] {
        std::unique_lock<std::mutex> lock(fMutex);
        if (fDone.wait_for(lock, std::chrono::milliseconds(kApplicationEndWaitMs), [this] { return fFinished; }))
          return;
        lock.unlock();
        TSimpleLogTech::log("Host: the application did not end within " + std::to_string(kApplicationEndWaitMs) +
                            " ms (the X server does not answer); leaving.");
        leaveProcess(status);
      });
    } catch (const std::system_error&) {
      // No thread to keep the bound: the end waits as it would without one.
    }
  }
  ~TBoundedEnd() {
    {
      std::lock_guard<std::mutex> lock(fMutex);
      fFinished = true;
    }
    fDone.notify_all();
    if (fThread.joinable()) fThread.join();
  }
  TBoundedEnd(const TBoundedEnd&) = delete;
  TBoundedEnd& operator=(const TBoundedEnd&) = delete;

 private:
  std::mutex fMutex;
  std::condition_variable fDone;
  bool fFinished = false;
  std::thread fThread;
};

// A role with windows (the agent, a tray, a settings window, a work process) needs a display: without one Qt's
// platform plugin ends the process with an abort. A display named but not answering is asked again for a while,
// since an X server busy with other clients may answer late.
constexpr int kDisplayTries = 5;
constexpr int kDisplayRetryMs = 400;

// The display for `role`'s windows, held (see platform::holdGuiDisplay) until its application is made; null, after
// one line on standard error, when there is none.
std::shared_ptr<void> displayForWindows(const char* role) {
  QString noDisplay;
  for (int attempt = 1;; ++attempt) {
    if (std::shared_ptr<void> held = platform::holdGuiDisplay(&noDisplay)) return held;
    // Nothing is named (no DISPLAY): asking again would change nothing.
    if (attempt >= kDisplayTries || !noDisplay.contains(QLatin1String("cannot be opened"))) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kDisplayRetryMs));
  }
  std::fprintf(stderr, "kelvane-host: %s needs a graphical session and there is no display (%s).\n", role,
               noDisplay.toLocal8Bit().constData());
  return nullptr;
}

// While it lives (around the making of a role's application), the toolkit's failure to connect to the display
// that answered the check a moment before ends the process with one line and status 1 instead of an abort. The
// toolkit's own platform messages are held meanwhile: only that one line is said when it fails.
class TDisplayConnectGuard {
 public:
  explicit TDisplayConnectGuard(const char* role) {
    sRole = role;
    sHeld.clear();
    sPrevious = qInstallMessageHandler(&handle);
  }
  ~TDisplayConnectGuard() {
    qInstallMessageHandler(sPrevious);
    for (const THeld& held : sHeld) {
      const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
      if (sPrevious) {
        sPrevious(held.type, context, held.text);
      } else {
        std::fprintf(stderr, "%s\n", held.text.toLocal8Bit().constData());
      }
    }
    sHeld.clear();
  }
  TDisplayConnectGuard(const TDisplayConnectGuard&) = delete;
  TDisplayConnectGuard& operator=(const TDisplayConnectGuard&) = delete;

 private:
  struct THeld {
    QtMsgType type;
    QByteArray category;
    QString text;
  };
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "kelvane-host: %s needs a graphical session and could not connect to the display (%s).\n",
                   sRole, qgetenv("DISPLAY").isEmpty() ? "DISPLAY is not set" : qgetenv("DISPLAY").constData());
      std::fflush(stderr);
      ::_exit(1);
    }
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (category.startsWith("qt.qpa")) {
      sHeld.append(THeld{type, category, text});
      return;
    }
    if (sPrevious) sPrevious(type, context, text);
  }
  static inline const char* sRole = "";
  static inline QtMessageHandler sPrevious = nullptr;
  static inline QList<THeld> sHeld;
};

// Every role that shows windows calls it right after making its application, so the windows' style is readied
// here too.
void installTranslators(QTranslator& translator, QTranslator& qtTranslator, bool qtLoaded) {
  if (qtLoaded) QCoreApplication::installTranslator(&qtTranslator);
  QCoreApplication::installTranslator(&translator);
  if (TCommandLineProcessor::fPrepareWindows) TCommandLineProcessor::fPrepareWindows();
}

QString globalConfigFolder() {
  return TCommonUtils::includeTrailingPathDelimiter(TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost));
}

QString userConfigFolder() {
  return TCommonUtils::includeTrailingPathDelimiter(
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

}  // namespace

int TCommandLine::captureResMode() const {
  bool ok = false;
  const int value = captureRes.toInt(&ok, 10);
  return ok ? value : 0;
}

bool TCommandLineProcessor::parseCommandLine(const QStringList& arguments, TCommandLine& out, QString& error) {
  struct TOptionRow {
    const char* name;
    const char* description;
    const char* valueName;
  };
  static const TOptionRow kOptions[] = {
      {"config", "open config", nullptr},
      {"tray", "tray icon", nullptr},
      {"work", "Work connection", nullptr},
      {"ipc", "IPC ID", "ipc"},
      {"id", "Global ID", "id"},
      {"capture", "Screen capture backend", "capture"},
      {"capture-res", "macOS capture resolution mode", "mode"},
      {"qpa", "Qt platform plugin", "qpa"},
      {"daemon", "Daemon mode", nullptr},
      {"agent", "Is Agent", nullptr},
      {"setupx11", "Set X11 up", nullptr},
      {"session_agent", "Session agent", nullptr},
      {"lang", "UI language code", "lang"},
      {"install", "Install daemon", nullptr},
      {"uninstall", "Uninstall daemon", nullptr},
      {"start", "Start daemon", nullptr},
      {"stop", "Stop daemon", nullptr},
      {"enable", "Enable daemon", nullptr},
      {"disable", "Disable daemon", nullptr},
      {"nocopy", "Don't copy exe to bin folder", nullptr},
      {"noremove", "Don't remove exe from bin folder", nullptr},
  };
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const TOptionRow& row : kOptions) {
    QCommandLineOption option(QString::fromLatin1(row.name), QString::fromLatin1(row.description));
    if (row.valueName) option.setValueName(QString::fromLatin1(row.valueName));
    parser.addOption(option);
  }
  if (!parser.parse(arguments)) {
    error = parser.errorText();
    return false;
  }
  // Service commands the host does not carry out: ignored, any of them would start an agent that admits viewers
  // in place of what the person asked for.
  static const char* const kServiceCommands[] = {"install", "uninstall", "start",  "stop",
                                                 "enable",  "disable",   "nocopy", "noremove"};
  QStringList given;
  for (const char* command : kServiceCommands) {
    if (parser.isSet(QString::fromLatin1(command))) given << QLatin1Char('-') + QString::fromLatin1(command);
  }
  if (!given.isEmpty()) {
    error = QStringLiteral("%1: this host does not carry out service commands; it runs as the agent without a role "
                           "option, and as the daemon with -daemon, which Ctrl-C or kill -INT <pid> stops")
                .arg(given.join(QLatin1Char(' ')));
    return false;
  }
  if (parser.isSet("daemon")) {
    out.role = TCommandLine::TRole::Daemon;
  } else if (parser.isSet("config")) {
    out.role = TCommandLine::TRole::Settings;
  } else if (parser.isSet("tray")) {
    out.role = TCommandLine::TRole::Tray;
  } else if (parser.isSet("work")) {
    out.role = TCommandLine::TRole::Work;
  } else {
    out.role = TCommandLine::TRole::Agent;
  }
  out.agent = parser.isSet("agent");
  out.langSet = parser.isSet("lang");
  out.lang = parser.value("lang");
  out.ipc = parser.value("ipc");
  out.captureRes = parser.value("capture-res");
  return true;
}

QString TCommandLineProcessor::startLanguage(const TCommandLine& line) {
  QString language = line.lang;
  if (!line.langSet) {
    // The agent itself runs without "-agent"; its windows (a text message) speak the agent's language.
    const bool agentsOptions = line.agent || line.role == TCommandLine::TRole::Agent;
    const QString folder = agentsOptions ? userConfigFolder() : globalConfigFolder();
    language = TLanguageManager::readSavedLanguage(folder + THostOpt::OptionsFileName, QStringLiteral("language"),
                                                   QStringLiteral("host_general"));
  }
  return TLanguageManager::resolveLanguage(language);
}

int TCommandLineProcessor::mainProcess(int argc, char** argv) {
  // The path goes first: keepProgramName tells a copy by the name the kernel gave it.
  platform::keepProgramPath();
  // Before any thread starts: a new thread takes the name of the one that starts it.
  platform::keepProgramName();
  QCoreApplication::setSetuidAllowed(true);
  OPENSSL_init_ssl(0, nullptr);
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
  TMyEncryption::initSimpleEncryption(TMyEncryption::loadSimpleEncryptionKey());
  QCoreApplication::setApplicationName(GlobalConst::AppNameHost);
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  qputenv("QT_SSL_USE_TEMPORARY_KEYCHAIN", "1");
  TVersion::current()->kind = 1;
  TVersion::current()->module = 2;

  QTranslator translator;
  QTranslator qtTranslator;

  fArgumentList.clear();
  for (int i = 0; i < argc; ++i) fArgumentList.append(QString::fromLocal8Bit(argv[i]));
  TCommandLine line;
  QString error;
  if (!parseCommandLine(fArgumentList, line, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }

  const QString language = startLanguage(line);
  const QString translationPath = TLanguageManager::qmResourcePath(QStringLiteral("host"), language);
  if (!translator.load(translationPath)) qWarning() << "Failed to load translation file:" << translationPath;
  const bool qtLoaded = TLanguageManager::loadQtBaseTranslator(qtTranslator, language);

  switch (line.role) {
    case TCommandLine::TRole::Daemon:
      return processDaemonMac(translator, argc, argv);
    case TCommandLine::TRole::Settings:
      return processSettings(line, translator, qtTranslator, qtLoaded, argc, argv);
    case TCommandLine::TRole::Tray:
      return processTray(line, translator, qtTranslator, qtLoaded, argc, argv);
    case TCommandLine::TRole::Work:
      return processWork(line, translator, qtTranslator, qtLoaded, argc, argv);
    case TCommandLine::TRole::Agent:
      break;
  }
  return processAgent(line, translator, qtTranslator, qtLoaded, argc, argv);
}

int TCommandLineProcessor::processDaemonMac(QTranslator& translator, int argc, char** argv) {
  // Its output's reader (a pipe to `head`, a log collector) may go while it runs: a line written then must not end
  // it before it has given up its records and sockets.
  platform::outliveOutputReader();
  // Neither the module nor the application is destroyed: the process ends from here while threads may run.
  auto* app = new QCoreApplication(argc, argv);
  // Its own handlers, whatever it inherited: started as a script's background job it would ignore Ctrl-C and
  // `kill -INT`. Installed before the record is taken, so no signal finds a record without the orderly way out.
  new platform::TStopSignalWatcher();
  const QString name = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent);
  THeartbeatGuard heartbeat;
  TAppInstanceThread::TStart how = TAppInstanceThread::TStart::Runs;
  QString why;
  const TMutexTake take = takeMutex(name, heartbeat, daemonRecordOwners(), &how, &why);
  if (take == TMutexTake::Alive) {
    // The console user's agent holds the machine-wide record too; only a daemon listens on the daemon's socket (a
    // file a killed daemon left there answers nobody), and a daemon still starting is told by its lock's holder.
    if (how == TAppInstanceThread::TStart::Busy &&
        (localSocketAnswers(
             TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host))) ||
         lockHeldByDaemon(name))) {
      qWarning("Daemon is already running.");
      leaveProcess(0);
    }
    // No daemon runs: this one did not start, which whoever started it must see.
    qWarning("Host or Agent is already running.");
    qWarning("A user's agent (scripts/run.sh) runs on this machine: stop it first.");
    leaveProcess(1);
  }
  if (take == TMutexTake::NotRemovable) {
    qWarning().noquote() << "Unable to open:" << why;
    leaveProcess(1);
  }

  QCoreApplication::installTranslator(&translator);
  TGlobalHost::fIsAgent = false;
  auto* module = new THostModule(nullptr);
  if (!module->init()) {
    heartbeat.release();
    leaveProcess(1);
  }
  module->initMacOSSessionTracker();
  printNoLogonHint();
  QCoreApplication::exec();

  // The record goes last: a daemon started meanwhile finds the port and the settings socket free once it may run.
  // A tool under way ends first, so nothing of the stop waits for its time limit.
  platform::endRunningTools();
  module->fExiting.store(true);
  heartbeat.stop();
  module->stopListening();
  heartbeat.release();
  Q_UNUSED(app);
  int status = module->fRestartRequested.load() ? 1 : 0;
  // Status 1 asks launchd to start the daemon again; nothing on Linux does, so Restart Host starts the copy here.
  // It waits until this process has ended, so it finds the port, sockets and record free.
  const bool copyStarts = status == 1 && platform::startCopyAfterExit(fArgumentList);
  if (copyStarts) status = 0;
  TSimpleLogTech::log(QStringLiteral("Daemon: event loop finished, exiting with code %1%2.")
                          .arg(status)
                          .arg(copyStarts ? QStringLiteral(" (restart requested from tray; a new daemon starts now)")
                               : status == 1 ? QStringLiteral(" (restart requested from tray)")
                                             : QString())
                          .toStdString());
  leaveProcess(status);
}

int TCommandLineProcessor::processSettings(const TCommandLine& line, QTranslator& translator,
                                           QTranslator& qtTranslator, bool qtLoaded, int argc, char** argv) {
  ::setpgid(0, 0);
  TGlobalHost::fIsAgent = false;
  TGlobalHost::fIsConfig = true;
  std::shared_ptr<void> display = displayForWindows("the settings window");
  if (!display) return 1;
  std::unique_ptr<QApplication> app;
  {
    TDisplayConnectGuard guard("the settings window");
    app = std::make_unique<QApplication>(argc, argv);
    display.reset();
  }
  installTranslators(translator, qtTranslator, qtLoaded);
  // A terminate (or a Ctrl-C in the terminal that started it) ends the event loop, so the window's process
  // leaves the way it does after Cancel: its single-instance record goes with it. Installed before the record
  // is taken, so no signal finds a record without the orderly way out.
  auto waker = std::make_unique<platform::TStopSignalWatcher>();

  const QString name = userMutexName(TAppInstanceThread::Mutex_VYX_User_Config);
  THeartbeatGuard heartbeat;
  QString why;
  const TMutexTake take = takeMutex(name, heartbeat, {}, nullptr, &why);
  if (take == TMutexTake::Alive) {
    // The open window is this user's settings already; a second one would only race it for the same file.
    qWarning().noquote() << "Settings: a settings window of this user is already open.";
    // Started from a menu, where no one reads the standard error, the user is told on the screen.
    if (!::isatty(STDERR_FILENO) && displayVisible())
      QMessageBox::information(nullptr, QObject::tr("Attention"), QObject::tr("A settings window is already open."),
                               QMessageBox::Ok);
    return 0;
  }
  if (take == TMutexTake::NotRemovable) {
    showAttention(lockProblemText(why));
    return 0;
  }

  if (!fSettingsDialogFactory) {
    qWarning().noquote() << "Settings: this build has no settings window.";
    heartbeat.release();
    return 1;
  }
  QWidget* dialog = fSettingsDialogFactory(line.agent);
  dialog->show();
  // A lost display ends the window's process through exit(): its record goes with it all the same.
  auto unplanned = std::make_unique<platform::TUnplannedExitGuard>([&heartbeat](bool) { heartbeat.release(); });
  const int result = QApplication::exec();
  unplanned.reset();

  heartbeat.release();
  delete dialog;
  waker.reset();
  {
    TBoundedEnd bounded(result);
    app.reset();
  }
  return result;
}

int TCommandLineProcessor::processTray(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                                       bool qtLoaded, int argc, char** argv) {
  // The agent that started the tray reads its output; a tray whose agent was killed must still end in order.
  platform::outliveOutputReader();
  std::shared_ptr<void> display = displayForWindows("the tray");
  if (!display) return 1;
  std::unique_ptr<QApplication> app;
  {
    TDisplayConnectGuard guard("the tray");
    app = std::make_unique<QApplication>(argc, argv);
    display.reset();
  }
  installTranslators(translator, qtTranslator, qtLoaded);
  QApplication::setQuitOnLastWindowClosed(false);

  THeartbeatGuard heartbeat;
  const QString name = userMutexName(TAppInstanceThread::Mutex_VYX_User_Tray);
  // The agent ends its tray with a terminate, a Ctrl-C in the agent's terminal reaches the tray too, and a
  // session's end hangs it up: each way the tray closes its server in order, so its socket file goes with it.
  auto waker = std::make_unique<platform::TStopSignalWatcher>();
  if (!line.agent) {
    const TMutexTake take = takeMutex(name, heartbeat);
    if (take == TMutexTake::Alive) {
      qInfo().noquote() << "Tray: another tray of this user is running, exiting.";
      return 0;
    }
    if (take == TMutexTake::NotRemovable) {
      // Another tray may hold it: a second tray would answer the same host twice. Said by takeMutex.
      return 0;
    }
    TObjCUtils::hideTaskbarIconMac();
  }
  TGlobalHost::fIsAgent = false;
  // Like its options, the tray's log is its user's own, also when the daemon started it.
  TSimpleLogTech::setLogPath(TGlobalHost::ownLogFolder().toStdString());

  auto module = std::make_unique<THostTrayModule>(nullptr);
  module->fIpcId = line.ipc;
  module->init(line.agent);
  // A lost display ends the tray through exit(): its socket file and record go all the same. Off the main thread
  // the module cannot be taken apart, and the agent that started the tray may be gone already (its display went
  // too), so the file is removed by name.
  auto unplanned = std::make_unique<platform::TUnplannedExitGuard>([&](bool onMainThread) {
    heartbeat.stop();
    if (onMainThread)
      module.reset();
    else
      module->removeSocketFile();
    heartbeat.release();
  });
  const int result = QApplication::exec();
  unplanned.reset();

  heartbeat.stop();
  module.reset();
  heartbeat.release();
  waker.reset();
  {
    TBoundedEnd bounded(result);
    app.reset();
  }
  return result;
}

int TCommandLineProcessor::processWork(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                                       bool qtLoaded, int argc, char** argv) {
  // An agent that started this process reads its output; killed, it must not take this process with it at the
  // next line written.
  platform::outliveOutputReader();
  std::shared_ptr<void> display = displayForWindows("the work process");
  if (!display) return 1;
  // Neither the module nor the application is destroyed: the process ends from here while threads may run.
  QApplication* app = nullptr;
  {
    TDisplayConnectGuard guard("the work process");
    app = new QApplication(argc, argv);
    display.reset();
  }
  installTranslators(translator, qtTranslator, qtLoaded);
  QApplication::setQuitOnLastWindowClosed(false);
  new platform::TStopSignalWatcher();
  // The agent's work processes share its terminal: a Ctrl-C or hang-up there ends them the orderly way too, so
  // their socket files go with them.
  TGlobalHost::fIsAgent = false;

  // The log follows the host that started this process: an agent's work process logs in the agent's folder,
  // with the agent's setting (its defaults when it has no options file yet); a daemon's logs once the
  // machine-wide options exist, in the machine-wide folder as root, else in the console user's own folder
  // (root's logs are root's alone).
  const QString folder = line.agent ? userConfigFolder() : globalConfigFolder();
  {
    THostOpt options(folder + THostOpt::OptionsFileName);
    options.load();
    TSimpleLogTech::setLogPath(TGlobalHost::logFolderBeside(folder).toStdString());
    TSimpleLogTech::setEnabled(options.general.use_log_tech && (line.agent || QFile::exists(options.fFileName)));
  }

  auto* module = new THostWorkModule(nullptr);
  module->fIpcId = line.ipc;
  module->fCaptureResMode = line.captureResMode();
  module->init();
  // A lost display ends the process through exit(): its socket file and its tools go all the same.
  new platform::TUnplannedExitGuard([module](bool) {
    module->removeSocketFile();
    platform::endRunningTools();
  });
  const int result = QApplication::exec();
  Q_UNUSED(app);
  // An exit request quits the loop while its own thread still waits for the sessions' ends: this thread waits
  // too, or its _exit would cut them short.
  module->endScreenSessions();
  module->removeSocketFile();
  leaveProcess(result);
}

int TCommandLineProcessor::processAgent(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                                        bool qtLoaded, int argc, char** argv) {
  // Qt would end the process when the application finds no display, leaving the records taken below until the
  // next start: without one the agent stops before it takes anything.
  std::shared_ptr<void> display = displayForWindows("the agent");
  if (!display) return 1;
  // Its output's reader (`kelvane-host 2>&1 | head`) may go while it runs: a line written then must not end it
  // before it has given up its records and sockets.
  platform::outliveOutputReader();
  std::unique_ptr<QApplication> app;
  {
    TDisplayConnectGuard guard("the agent");
    app = std::make_unique<QApplication>(argc, argv);
    display.reset();
  }
  installTranslators(translator, qtTranslator, qtLoaded);
  QApplication::setQuitOnLastWindowClosed(false);
  // A stop from outside (Ctrl-C in the terminal that started the agent, a terminate, a hang-up) takes the
  // orderly way out, so no mutex record or socket file is left behind. Installed before the records are taken:
  // one during start-up ends the loop as soon as it runs, and a second one during the stop is only noted.
  auto waker = std::make_unique<platform::TStopSignalWatcher>();

  struct TTaken {
    QString name;
    THeartbeatGuard heartbeat;
  };
  // In the order of taking; released in the same order.
  TTaken taken[2];
  int takenCount = 0;
  std::unique_ptr<THostModule> module;
  // The stop: the stamps stop first (the host is leaving), the listeners and the settings socket close, and
  // only then the records go, so a start that finds them gone finds the port and the socket name free too.
  // Then the module is taken apart.
  const auto stop = [&](bool onMainThread) {
    // A tool under way (a power action's) ends first: the connection that runs it would hold the stop up until
    // the tool's own time limit.
    platform::endRunningTools();
    for (int i = 0; i < takenCount; ++i) taken[i].heartbeat.stop();
    if (onMainThread && module) module->stopListening();
    for (int i = 0; i < takenCount; ++i) taken[i].heartbeat.release();
    if (onMainThread) module.reset();
  };
  // Losing the display ends the process through exit() (also while the records are being taken): the same stop
  // runs there.
  auto unplanned = std::make_unique<platform::TUnplannedExitGuard>(stop);

  const QString names[2] = {userMutexName(TAppInstanceThread::Mutex_VYX_User_Agent),
                            TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent)};
  const QString aliveTexts[2] = {QObject::tr("Is already running."), QObject::tr("Host or Agent is already running.")};
  const char* const aliveEnglish[2] = {"Is already running.", "Host or Agent is already running."};
  for (int i = 0; i < 2; ++i) {
    QString why;
    const TMutexTake take = takeMutex(names[i], taken[takenCount].heartbeat, {}, nullptr, &why);
    if (take != TMutexTake::Taken) {
      // Nothing of ours stays taken while the user reads why this start does not run (the box waits for OK).
      for (int j = 0; j < takenCount; ++j) taken[j].heartbeat.release();
      if (take == TMutexTake::Alive) showAttention(aliveTexts[i], aliveEnglish[i]);
      else showAttention(lockProblemText(why));
      unplanned.reset();
      return 0;
    }
    taken[takenCount].name = names[i];
    takenCount++;
  }

  TGlobalHost::fIsAgent = true;
  module = std::make_unique<THostModule>(nullptr);
  if (!module->init()) {
    // Said on the standard error; nothing was started, so the records go and the run ends with an error.
    unplanned.reset();
    stop(true);
    return 1;
  }
  if (!module->fTcpServers.isEmpty()) {
    printConnectionHint();
  } else {
    printPortNotListening();
    QObject::connect(module.get(), &THostModule::listening, module.get(), [] { printConnectionHint(); },
                     Qt::SingleShotConnection);
  }
  TObjCUtils::hideTaskbarIconMac();
  const int result = QApplication::exec();
  unplanned.reset();

  // A second stop signal meanwhile is only noted: the records and the socket files go first, whatever comes.
  stop(true);
  waker.reset();
  // Nothing is held by name any more; the application's end is bounded, since with an X server that does not
  // answer it would wait for ever.
  {
    TBoundedEnd bounded(result);
    app.reset();
  }
  return result;
}

void leaveProcess(int status) {
  // A tool this process runs (a power action's, say) goes with it, and so does whatever the tool started.
  platform::endRunningTools();
  {
    // Waits for a log line being written on another thread.
    std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
  }
  std::fflush(nullptr);
  _exit(status);
}
