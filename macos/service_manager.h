#pragma once
// The host as two launchd jobs running the same executable: the root daemon ("-daemon") and the agent loaded into
// the login window and each user's graphical session ("-session_agent"). Writes, installs and removes their
// property lists, reads back the installed executable, and starts, stops and queries the jobs with launchctl.
// Every tool runs through the platform's tool runner at its sysroot-prefixed path, and every list file lives
// below the sysroot. Linux has no launchd, so there the launchctl steps fail with the usual "%1 failed" text.
// All operations are synchronous and keep no state. An error-text argument may be null; on failure it is replaced.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Replaces "&", "<", ">", the double quote and the apostrophe by their entities, the ampersand first so the
// entities put in later are not escaped again.
QString xmlEscape(QString text);

class TMacOSServiceManager {
 public:
  TMacOSServiceManager() = delete;

  static constexpr char kDaemonFolder[] = "/Library/LaunchDaemons/";
  static constexpr char kAgentFolder[] = "/Library/LaunchAgents/";
  static constexpr char kLaunchctl[] = "/bin/launchctl";
  static constexpr char kDscl[] = "/usr/bin/dscl";
  static constexpr char kConsoleDevice[] = "/dev/console";
  // Uids below this belong to the system's own accounts.
  static constexpr int kFirstHumanUid = 500;

  // The default labels (bundle identifier + "_daemon" / "_agent") when `label` is empty.
  static QString daemonLabel(const QString& bundleId, const QString& label = QString());
  static QString agentLabel(const QString& bundleId, const QString& label = QString());
  // The list paths as the system names them ("/Library/LaunchDaemons/<label>.plist"), without the sysroot.
  static QString daemonPlistPath(const QString& bundleId, const QString& label = QString());
  static QString agentPlistPath(const QString& bundleId, const QString& label = QString());

  // Runs `program` with `arguments` and waits without a time limit. True when it exited normally with 0; else
  // the error text becomes "<program> failed (<exit code>): <its error output>".
  static bool run(const QString& program, QList<QString> arguments, QString* error);

  static QString makeLaunchAgentPlist(const QString& bundleId, const QString& executable, QList<QString> arguments,
                                      const QString& label);
  // An empty user name leaves the UserName line out, so launchd runs the daemon as root.
  static QString makeLaunchDaemonPlist(const QString& bundleId, const QString& executable, QList<QString> arguments,
                                       const QString& label, const QString& stdOutPath, const QString& stdErrPath,
                                       const QString& userName);

  // Write the list through a private staging folder, then rm, mv, chown root:wheel, chmod 644; stop at the first
  // failure. Installing does not load the job.
  static bool installLaunchAgent(const QString& bundleId, const QString& executable, QList<QString> arguments,
                                 QString* error, const QString& label = QString());
  static bool installLaunchDaemon(const QString& bundleId, const QString& executable, QList<QString> arguments,
                                  QString* error, const QString& label = QString(),
                                  const QString& userName = QString());
  // Force-remove the list file; uninstalling does not unload the job. `removeOldLogs` also removes the log
  // files an earlier release left.
  static bool uninstallLaunchAgent(const QString& bundleId, QString* error, const QString& label = QString(),
                                   bool removeOldLogs = false);
  static bool uninstallLaunchDaemon(const QString& bundleId, QString* error, const QString& label = QString(),
                                    bool removeOldLogs = false);

  // The first program argument of the installed daemon's (or agent's) list: its executable.
  static bool installedServiceExecutable(const QString& bundleId, bool daemon, QString* executable);
  // The same on a list's bytes.
  static bool programFromPlist(const QByteArray& plist, QString* executable);

  // Job control. Start and stop report their real result: a job still present after a stop, or missing after
  // a start, is a failure, with the presence check's message in the error text.
  static bool startLaunchDaemon(const QString& bundleId, QString* error, const QString& label = QString());
  static bool stopLaunchDaemon(const QString& bundleId, QString* error, const QString& label = QString());
  static bool isLaunchDaemonRunning(const QString& bundleId, const QString& label = QString());
  static bool isLaunchDaemonAutostart(const QString& bundleId, const QString& label = QString());
  static bool setLaunchDaemonAutostart(const QString& bundleId, bool enable, QString* error,
                                       const QString& label = QString());
  static bool startLaunchAgent(const QString& bundleId, QString* error, bool start = true,
                               const QString& label = QString());
  static bool stopLaunchAgent(const QString& bundleId, QString* error, bool allUsers = true,
                              const QString& label = QString());
  static QList<QString> allHumanUserUids();

  // The owner of the console device, or this process's effective uid when that is root or unreadable.
  static unsigned int consoleUid();

  // Parsers of the tools' output.
  // "state = running" in a job's printout.
  static bool printShowsRunning(const QByteArray& printout);
  // False only when the listing names the label as disabled ("\"<label>\" => disabled").
  static bool disabledListingAllows(const QByteArray& listing, const QString& label);
  // The uids of a user-directory listing ("name uid" lines) that are human accounts, as plain decimals, first
  // occurrence kept, in listing order.
  static QList<QString> parseHumanUserUids(const QByteArray& listing);
};
