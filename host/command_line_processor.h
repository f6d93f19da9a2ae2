#pragma once
// The program entry of every role: what each start does first, the command line, the interface language, the
// choice of role, each role's single-instance protection, its start-up and its end.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class QTranslator;
class QWidget;

// The command line as the entry reads it.
struct TCommandLine {
  enum class TRole { Daemon, Settings, Tray, Work, Agent };

  TRole role = TRole::Agent;
  bool agent = false;    // "-agent": agent mode of the settings dialog and the tray
  bool langSet = false;  // "-lang" given (an empty value included)
  QString lang;
  QString ipc;
  QString captureRes;  // the raw "-capture-res" text

  // The capture-resolution mode: a decimal 32-bit integer, 0 when absent or not such a number.
  int captureResMode() const;
};

// The launchd job operations the service commands use, handed in by the OS integration at start-up (host/ does
// not reach that library itself). Each returns true on success and otherwise fills the error text when given.
struct TServiceManagerEntry {
  using TInstall = std::function<bool(const QString& bundleId, const QString& executable,
                                      const QStringList& arguments, QString* error)>;
  using TJob = std::function<bool(const QString& bundleId, QString* error)>;
  using TJobWithFlag = std::function<bool(const QString& bundleId, QString* error, bool flag)>;

  TInstall installLaunchDaemon;
  TInstall installLaunchAgent;
  std::function<bool(const QString& bundleId, bool enable, QString* error)> setLaunchDaemonAutostart;
  TJob startLaunchDaemon;
  TJob stopLaunchDaemon;
  TJobWithFlag startLaunchAgent;      // flag: start at all
  TJobWithFlag stopLaunchAgent;       // flag: every human user's session, not only the console's
  TJobWithFlag uninstallLaunchAgent;  // flag: also remove an earlier release's log files
  TJobWithFlag uninstallLaunchDaemon;
};

class TCommandLineProcessor {
 public:
  TCommandLineProcessor() = delete;

  // The process's arguments, argv[0] included, each from the local 8-bit encoding; what the parser reads.
  static QStringList fArgumentList;

  // The settings dialog of the desktop interface, made with its agent mode and no parent; the executable sets
  // it before mainProcess. Without it the settings role ends at once with status 1.
  static std::function<QWidget*(bool agentMode)> fSettingsDialogFactory;
  // Readies a role's freshly made application for the desktop interface's windows (their style); the executable
  // sets it before mainProcess.
  static std::function<void()> fPrepareWindows;

  // Parses a command line (argv[0] first). False with the parser's message for an unknown option, a value
  // after an option that takes none, or a value option without its value; false with a line of its own for a
  // service command (install, uninstall, start, stop, enable, disable, nocopy, noremove), which no role carries out.
  static bool parseCommandLine(const QStringList& arguments, TCommandLine& out, QString& error);

  // The interface language a role starts in: "-lang" when given, else the one saved in the options of the host
  // the role belongs to (the per-user agent's for the agent and for "-agent" roles, else the machine-wide ones),
  // resolved to a code of the language table.
  static QString startLanguage(const TCommandLine& line);

  // The entry of every role; see the role functions below for how each ends.
  static int mainProcess(int argc, char** argv);
  // The daemon role: ends the process itself; returns only when another daemon is alive.
  static int processDaemonMac(QTranslator& translator, int argc, char** argv);

  // The service commands of the settings dialog's service page: install and start both jobs for `executable`,
  // stop and remove them, start them, stop them. Each step is reported as toolkit information or as a warning
  // followed by the error text. Install and uninstall stop at the first failure; start and stop try both jobs.
  // 0 on success, 1 when a step failed. They block the caller for the whole sequence.
  static int installMacOSHost(QString executable);
  static int uninstallMacOSHost();
  static int startMacOSHost();
  static int stopMacOSHost();
  // Set once at start-up, before any dialog runs; without it every command fails with a clear error text.
  static void setServiceManager(TServiceManagerEntry entry);
  // The pause between the install steps that lets launchd settle; tests shorten it.
  static std::atomic<int> fServiceStepPauseMs;

 private:
  static int processSettings(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                             bool qtLoaded, int argc, char** argv);
  static int processTray(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                         bool qtLoaded, int argc, char** argv);
  static int processWork(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                         bool qtLoaded, int argc, char** argv);
  static int processAgent(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                          bool qtLoaded, int argc, char** argv);
};

// Flushes the logs and the standard streams and ends the process without running exit handlers, so threads
// still running never meet destroyed objects.
[[noreturn]] void leaveProcess(int status);
