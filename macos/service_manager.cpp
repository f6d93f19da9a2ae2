/*
 * Writes, installs and removes launchd property lists for the daemon and agent jobs, reads the
 * executable back from an installed list, and drives launchctl to load, start, stop and query the
 * jobs. The label helpers turn a bundle identifier and an optional label into the job name and
 * list path. The install paths build the XML text, then placeList stages it in a private folder
 * and moves it into place with root tools. Control and query steps run launchctl or dscl through
 * the tool runner, and the static parsers read their output.
 */
#include "macos/service_manager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <climits>
#include <cstdlib>

#include "foundation/xml_shape.h"
#include "platform/sysroot.h"
#include "platform/tool_runner.h"

namespace {

// The tools are called by absolute path, so the search path of whoever runs this process plays no
// part.
constexpr char kRm[] = "/bin/rm";
constexpr char kMv[] = "/bin/mv";
constexpr char kChown[] = "/usr/sbin/chown";
constexpr char kChmod[] = "/bin/chmod";
constexpr char kRootOwner[] = "root:wheel";
constexpr char kListMode[] = "644";
// Log files an earlier release left behind, removed only when asked.
constexpr char kOldDaemonOut[] = "/var/log/vyx_host_daemon.out";
constexpr char kOldDaemonErr[] = "/var/log/vyx_host_daemon.err";
constexpr char kOldAgentOut[] = "/var/tmp/com.vyx.host_agent.out";
constexpr char kOldAgentErr[] = "/var/tmp/com.vyx.host_agent.err";
// An installed list is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxPlistBytes = 1 << 20;

// Every generated list starts with this header and the opening `dict`; each builder appends its
// keys and closes both elements.
const QString kHeader = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\"><dict>\n");

// One element per line, so a generated list reads line by line.
QString line(const QString& text) { return text + QLatin1Char('\n'); }

// The executable is the first `string` of the array, which is what programFromPlist reads back.
// For example, "/opt/h" with arguments {"-daemon"} yields two `string` lines, each escaped.
QString programLines(const QString& executable, const QList<QString>& arguments) {
  QString text = line(QStringLiteral("  <key>ProgramArguments</key><array>"));
  text += line(QStringLiteral("    <string>") + xmlEscape(executable) + QStringLiteral("</string>"));
  for (const QString& argument : arguments)
    text += line(QStringLiteral("    <string>") + xmlEscape(argument) + QStringLiteral("</string>"));
  text += line(QStringLiteral("  </array>"));
  return text;
}

// Every error setter goes through here, so a null error pointer is never written.
void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Runs a step whose result nobody looks at.
void runIgnored(const QString& program, const QList<QString>& arguments) {
  // Passing a null error drops the failure text, and the boolean result is discarded.
  TMacOSServiceManager::run(program, arguments, nullptr);
}

QString launchctl() { return QString::fromLatin1(TMacOSServiceManager::kLaunchctl); }

// A job's presence: launchctl prints it and exits with 0.
bool launchctlSucceeds(const QList<QString>& arguments) { return platform::runTool(launchctl(), arguments).ok(); }

// A fresh folder of mode 0700 for the staged list, so no other user can plant or read it.
QString makeStagingFolder() {
  // mkdtemp replaces the trailing XXXXXX in the buffer itself and creates the folder with mode
  // 0700, so the filled-in buffer is the folder's path.
  QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kelvane-plist-XXXXXX"));
  if (!::mkdtemp(pattern.data())) return QString();
  return QFile::decodeName(pattern);
}

// Stages `text` and moves it into place at `plistPath` (as the system names it) with root ownership and 644.
bool placeList(const QString& text, const QString& label, const QString& plistPath, QString* error) {
  const QString folder = makeStagingFolder();
  // The path is built even when the folder could not be made, so the error text still names a
  // location.
  const QString tempPath =
      (folder.isEmpty() ? QDir::tempPath() : folder) + QLatin1Char('/') + label + QStringLiteral(".plist.tmp");
  if (folder.isEmpty()) {
    setError(error, QStringLiteral("Cannot open temp file: %1").arg(tempPath));
    return false;
  }
  bool ok = false;
  {
    // QSaveFile writes beside the target and renames on commit. The inner scope closes it before
    // mv runs, so mv never moves a half-written file.
    QSaveFile file(tempPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      setError(error, QStringLiteral("Cannot open temp file: %1").arg(tempPath));
    } else {
      file.write(text.toUtf8());
      if (!file.commit())
        setError(error, QStringLiteral("Cannot write plist: %1").arg(tempPath));
      else
        ok = true;
    }
  }
  // Files are staged in the real temp folder, but the target is moved under the sysroot prefix.
  const QString target = platform::sysrootPath(plistPath);
  // The && chain stops at the first failing step, so `error` holds that step's text. `rm -f`
  // clears an old list first, so mv places the new one instead of failing on it; ownership is set
  // before the mode.
  ok = ok && TMacOSServiceManager::run(QString::fromLatin1(kRm), {QStringLiteral("-f"), target}, error) &&
       TMacOSServiceManager::run(QString::fromLatin1(kMv), {tempPath, target}, error) &&
       TMacOSServiceManager::run(QString::fromLatin1(kChown), {QString::fromLatin1(kRootOwner), target}, error) &&
       TMacOSServiceManager::run(QString::fromLatin1(kChmod), {QString::fromLatin1(kListMode), target}, error);
  // The staging folder is private and used once: nothing in it is worth keeping after a failed step.
  QFile::remove(tempPath);
  // rmdir removes only an empty folder. After a successful mv the folder is already empty; after a
  // failure the staged file was removed just before, so the folder can go as well.
  QDir().rmdir(folder);
  return ok;
}

QString daemonLogPath(const QString& label, const char* suffix) {
  // For example, label "com.x_daemon" and suffix "out" give "/var/log/com.x_daemon.out".
  return QStringLiteral("/var/log/%1.").arg(label) + QLatin1String(suffix);
}

}  // namespace

QString xmlEscape(QString text) {
  // Replacing `&` first keeps the entities written by the later replacements from being escaped
  // again: "a<b" becomes "a&lt;b", not "a&amp;lt;b".
  text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
  text.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
  return text;
}

QString TMacOSServiceManager::daemonLabel(const QString& bundleId, const QString& label) {
  // For example, bundle "com.x" with an empty label gives "com.x_daemon"; a non-empty label is
  // used unchanged.
  return label.isEmpty() ? bundleId + QStringLiteral("_daemon") : label;
}

QString TMacOSServiceManager::agentLabel(const QString& bundleId, const QString& label) {
  return label.isEmpty() ? bundleId + QStringLiteral("_agent") : label;
}

QString TMacOSServiceManager::daemonPlistPath(const QString& bundleId, const QString& label) {
  // The folder constant ends in a slash, so "com.x" gives
  // "/Library/LaunchDaemons/com.x_daemon.plist".
  return QString::fromLatin1(kDaemonFolder) + daemonLabel(bundleId, label) + QStringLiteral(".plist");
}

QString TMacOSServiceManager::agentPlistPath(const QString& bundleId, const QString& label) {
  return QString::fromLatin1(kAgentFolder) + agentLabel(bundleId, label) + QStringLiteral(".plist");
}

bool TMacOSServiceManager::run(const QString& program, QList<QString> arguments, QString* error) {
  // On success the error text is left untouched; only a failure overwrites it.
  const platform::ToolResult result = platform::runTool(program, arguments);
  if (result.ok()) return true;
  setError(error, result.describeFailure(program));
  return false;
}

QString TMacOSServiceManager::makeLaunchAgentPlist(const QString& bundleId, const QString& executable,
                                                   QList<QString> arguments, const QString& label) {
  QString text = kHeader;
  text += line(QStringLiteral("  <key>Label</key><string>") + xmlEscape(label) + QStringLiteral("</string>"));
  text += line(QStringLiteral("  <key>AssociatedBundleIdentifiers</key><string>") + xmlEscape(bundleId) +
               QStringLiteral("</string>"));
  // The agent is limited to the login window and graphical user sessions.
  text += line(QStringLiteral("  <key>LimitLoadToSessionType</key>"));
  text += line(QStringLiteral("  <array><string>LoginWindow</string><string>Aqua</string></array>"));
  text += line(QStringLiteral("  <key>RunAtLoad</key><true/>"));
  // A KeepAlive dict with SuccessfulExit false makes launchd restart the job only after an
  // unsuccessful exit; a clean exit leaves it stopped.
  text += line(QStringLiteral("  <key>KeepAlive</key><dict><key>SuccessfulExit</key><false/></dict>"));
  // The working folder is the executable's own folder, made absolute.
  text += line(QStringLiteral("  <key>WorkingDirectory</key><string>") +
               xmlEscape(QFileInfo(executable).absolutePath()) + QStringLiteral("</string>"));
  text += programLines(executable, arguments);
  text += line(QStringLiteral("</dict></plist>"));
  return text;
}

QString TMacOSServiceManager::makeLaunchDaemonPlist(const QString& bundleId, const QString& executable,
                                                    QList<QString> arguments, const QString& label,
                                                    const QString& stdOutPath, const QString& stdErrPath,
                                                    const QString& userName) {
  QString text = kHeader;
  text += line(QStringLiteral("  <key>Label</key><string>") + xmlEscape(label) + QStringLiteral("</string>"));
  text += line(QStringLiteral("  <key>AssociatedBundleIdentifiers</key><string>") + xmlEscape(bundleId) +
               QStringLiteral("</string>"));
  text += line(QStringLiteral("  <key>RunAtLoad</key><true/>"));
  text += line(QStringLiteral("  <key>KeepAlive</key><dict><key>SuccessfulExit</key><false/></dict>"));
  text += programLines(executable, arguments);
  // The user line sits between the program arguments and the log paths. Leaving it out is what
  // keeps the daemon running as root.
  if (!userName.isEmpty())
    text += line(QStringLiteral("  <key>UserName</key><string>") + xmlEscape(userName) + QStringLiteral("</string>"));
  text += line(QStringLiteral("  <key>StandardOutPath</key><string>") + xmlEscape(stdOutPath) +
               QStringLiteral("</string>"));
  text += line(QStringLiteral("  <key>StandardErrorPath</key><string>") + xmlEscape(stdErrPath) +
               QStringLiteral("</string>"));
  text += line(QStringLiteral("</dict></plist>"));
  return text;
}

bool TMacOSServiceManager::installLaunchAgent(const QString& bundleId, const QString& executable,
                                              QList<QString> arguments, QString* error, const QString& label) {
  // The resolved name becomes the Label key and the staging file name. The path helper gets the
  // raw label and resolves it the same way, so both name one job.
  const QString name = agentLabel(bundleId, label);
  const QString text = makeLaunchAgentPlist(bundleId, executable, arguments, name);
  if (text.isEmpty()) {
    setError(error, QStringLiteral("Failed to generate plist."));
    return false;
  }
  return placeList(text, name, agentPlistPath(bundleId, label), error);
}

bool TMacOSServiceManager::installLaunchDaemon(const QString& bundleId, const QString& executable,
                                               QList<QString> arguments, QString* error, const QString& label,
                                               const QString& userName) {
  const QString name = daemonLabel(bundleId, label);
  const QString outPath = daemonLogPath(name, "out");
  const QString errPath = daemonLogPath(name, "err");
  // Logs from an earlier run under this label are removed before the new list is written. Their
  // absence is not an error, so the results are ignored.
  runIgnored(QString::fromLatin1(kRm), {QStringLiteral("-f"), platform::sysrootPath(outPath)});
  runIgnored(QString::fromLatin1(kRm), {QStringLiteral("-f"), platform::sysrootPath(errPath)});
  const QString text = makeLaunchDaemonPlist(bundleId, executable, arguments, name, outPath, errPath, userName);
  if (text.isEmpty()) {
    setError(error, QStringLiteral("Failed to generate daemon plist."));
    return false;
  }
  return placeList(text, name, daemonPlistPath(bundleId, label), error);
}

bool TMacOSServiceManager::uninstallLaunchAgent(const QString& bundleId, QString* error, const QString& label,
                                                bool removeOldLogs) {
  const QString rm = QString::fromLatin1(kRm);
  // `rm -f` succeeds on a missing file, so this fails only when rm itself fails. Uninstalling
  // twice is therefore harmless.
  if (!run(rm, {QStringLiteral("-f"), platform::sysrootPath(agentPlistPath(bundleId, label))}, error)) return false;
  // The old fixed-name logs may not exist, so removing them can never fail the uninstall.
  if (removeOldLogs) {
    runIgnored(rm, {QStringLiteral("-f"), platform::sysrootPath(QString::fromLatin1(kOldAgentOut))});
    runIgnored(rm, {QStringLiteral("-f"), platform::sysrootPath(QString::fromLatin1(kOldAgentErr))});
  }
  return true;
}

bool TMacOSServiceManager::uninstallLaunchDaemon(const QString& bundleId, QString* error, const QString& label,
                                                 bool removeOldLogs) {
  const QString rm = QString::fromLatin1(kRm);
  if (!run(rm, {QStringLiteral("-f"), platform::sysrootPath(daemonPlistPath(bundleId, label))}, error)) return false;
  if (removeOldLogs) {
    runIgnored(rm, {QStringLiteral("-f"), platform::sysrootPath(QString::fromLatin1(kOldDaemonOut))});
    runIgnored(rm, {QStringLiteral("-f"), platform::sysrootPath(QString::fromLatin1(kOldDaemonErr))});
  }
  return true;
}

bool TMacOSServiceManager::installedServiceExecutable(const QString& bundleId, bool daemon, QString* executable) {
  // Only the default label is looked up; a job installed under a custom label is not found here.
  QFile file(platform::sysrootPath(daemon ? daemonPlistPath(bundleId) : agentPlistPath(bundleId)));
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The size is checked before reading, and the read itself is capped as well.
  if (file.size() > kMaxPlistBytes) return false;
  return programFromPlist(file.read(kMaxPlistBytes), executable);
}

bool TMacOSServiceManager::programFromPlist(const QByteArray& plist, QString* executable) {
  QDomDocument document;
  // A property list names Apple's outside DTD, which is never loaded; an internal subset is refused.
  TXmlReadLimits limits = TXmlReadLimits::forBytes(kMaxPlistBytes);
  limits.allowExternalDoctype = true;
  if (!readXmlTree(plist, limits, document)) return false;
  // Nodes come in document order, so item 0 is the outermost `dict`; nested dicts follow it and
  // are never walked.
  const QDomNodeList dicts = document.elementsByTagName(QStringLiteral("dict"));
  if (dicts.isEmpty()) return false;
  QString lastKey;
  // Only direct children are scanned, and each key is remembered until the next one. The first
  // array that follows a "ProgramArguments" key decides the result; an array with no `string` in
  // it fails instead of searching on.
  for (QDomNode node = dicts.item(0).firstChild(); !node.isNull(); node = node.nextSibling()) {
    if (!node.isElement()) continue;
    const QDomElement element = node.toElement();
    if (element.tagName() == QStringLiteral("key")) {
      lastKey = element.text();
    } else if (element.tagName() == QStringLiteral("array") && lastKey == QStringLiteral("ProgramArguments")) {
      const QDomElement first = element.firstChildElement(QStringLiteral("string"));
      if (first.isNull()) return false;
      if (executable) *executable = first.text();
      return true;
    }
  }
  return false;
}

bool TMacOSServiceManager::startLaunchDaemon(const QString& bundleId, QString* error, const QString& label) {
  const QString name = daemonLabel(bundleId, label);
  const QString target = QStringLiteral("system/") + name;
  // The autostart setting is read before `enable` changes the disabled listing, so the original
  // setting can be put back afterwards.
  const bool autostart = isLaunchDaemonAutostart(bundleId, label);
  runIgnored(launchctl(), {QStringLiteral("enable"), target});
  QString bootstrapError;
  // A bootstrap failure is only recorded, because the result is decided by kickstart alone; `-k`
  // restarts a job that is already running.
  const bool bootstrapped = run(
      launchctl(),
      {QStringLiteral("bootstrap"), QStringLiteral("system"), platform::sysrootPath(daemonPlistPath(bundleId, label))},
      &bootstrapError);
  const bool started = run(launchctl(), {QStringLiteral("kickstart"), QStringLiteral("-k"), target}, error);
  // Starting by hand must not switch on the start at boot.
  if (!autostart) runIgnored(launchctl(), {QStringLiteral("disable"), target});
  // The bootstrap text is appended only when both steps failed, after kickstart's own message.
  if (!bootstrapped && !started && error) *error += QStringLiteral(" (bootstrap: ") + bootstrapError + QLatin1Char(')');
  return started;
}

bool TMacOSServiceManager::stopLaunchDaemon(const QString& bundleId, QString* error, const QString& label) {
  // The bootout result is ignored; success means `print` can no longer find the job in the system
  // domain.
  runIgnored(launchctl(), {QStringLiteral("bootout"), QStringLiteral("system"),
                           platform::sysrootPath(daemonPlistPath(bundleId, label))});
  if (launchctlSucceeds({QStringLiteral("print"), QStringLiteral("system/") + daemonLabel(bundleId, label)})) {
    setError(error, QStringLiteral("Daemon still present in system after bootout."));
    return false;
  }
  return true;
}

bool TMacOSServiceManager::isLaunchDaemonRunning(const QString& bundleId, const QString& label) {
  const platform::ToolResult result = platform::runTool(
      launchctl(), {QStringLiteral("print"), QStringLiteral("system/") + daemonLabel(bundleId, label)}, true);
  // A failed `print`, such as for a job that is not loaded, counts as not running.
  return result.ok() && printShowsRunning(result.output);
}

bool TMacOSServiceManager::isLaunchDaemonAutostart(const QString& bundleId, const QString& label) {
  const platform::ToolResult result =
      platform::runTool(launchctl(), {QStringLiteral("print-disabled"), QStringLiteral("system")}, true);
  // A label that is missing from the listing counts as allowed, so a job never disabled starts at
  // boot.
  return disabledListingAllows(result.output, daemonLabel(bundleId, label));
}

bool TMacOSServiceManager::setLaunchDaemonAutostart(const QString& bundleId, bool enable, QString* error,
                                                    const QString& label) {
  return run(launchctl(),
             {enable ? QStringLiteral("enable") : QStringLiteral("disable"),
              QStringLiteral("system/") + daemonLabel(bundleId, label)},
             error);
}

bool TMacOSServiceManager::startLaunchAgent(const QString& bundleId, QString* error, bool start, const QString& label) {
  // With `start` false nothing runs and the call succeeds.
  if (!start) return true;
  // For example, console uid 501 gives domain "gui/501" and target "gui/501/com.x_agent".
  const QString domain = QStringLiteral("gui/%1").arg(consoleUid());
  const QString target = domain + QLatin1Char('/') + agentLabel(bundleId, label);
  // Bootstrap, enable and kickstart may each fail harmlessly, for instance when the agent is
  // already loaded. Only the final `print` decides the result.
  runIgnored(launchctl(),
             {QStringLiteral("bootstrap"), domain, platform::sysrootPath(agentPlistPath(bundleId, label))});
  runIgnored(launchctl(), {QStringLiteral("enable"), target});
  runIgnored(launchctl(), {QStringLiteral("kickstart"), QStringLiteral("-k"), target});
  if (!launchctlSucceeds({QStringLiteral("print"), target})) {
    setError(error, QStringLiteral("Agent not present in %1 after start.").arg(domain));
    return false;
  }
  return true;
}

bool TMacOSServiceManager::stopLaunchAgent(const QString& bundleId, QString* error, bool allUsers,
                                           const QString& label) {
  const QString plist = platform::sysrootPath(agentPlistPath(bundleId, label));
  // The agent is removed from the login window and then from each chosen user's graphical domain.
  // Only the login window is checked afterwards.
  runIgnored(launchctl(), {QStringLiteral("bootout"), QStringLiteral("loginwindow"), plist});
  // Without `allUsers`, only the console user's session is stopped.
  const QList<QString> uids = allUsers ? allHumanUserUids() : QList<QString>{QString::number(consoleUid())};
  for (const QString& uid : uids)
    runIgnored(launchctl(), {QStringLiteral("bootout"), QStringLiteral("gui/") + uid, plist});
  if (launchctlSucceeds({QStringLiteral("print"), QStringLiteral("loginwindow/") + agentLabel(bundleId, label)})) {
    setError(error, QStringLiteral("Agent still present in loginwindow after bootout."));
    return false;
  }
  return true;
}

QList<QString> TMacOSServiceManager::allHumanUserUids() {
  const platform::ToolResult result = platform::runTool(
      QString::fromLatin1(kDscl),
      {QStringLiteral("."), QStringLiteral("list"), QStringLiteral("/Users"), QStringLiteral("UniqueID")}, true);
  return parseHumanUserUids(result.output);
}

unsigned int TMacOSServiceManager::consoleUid() {
  struct stat status {};
  const QByteArray path = QFile::encodeName(platform::sysrootPath(QString::fromLatin1(kConsoleDevice)));
  // When the device cannot be read or is owned by root, the process's effective uid is used
  // instead.
  if (::stat(path.constData(), &status) != 0 || status.st_uid == 0) return static_cast<unsigned int>(::geteuid());
  return static_cast<unsigned int>(status.st_uid);
}

bool TMacOSServiceManager::printShowsRunning(const QByteArray& printout) {
  return QString::fromUtf8(printout).contains(QStringLiteral("state = running"));
}

bool TMacOSServiceManager::disabledListingAllows(const QByteArray& listing, const QString& label) {
  const QString needle = QLatin1Char('"') + label + QStringLiteral("\" => disabled");
  // Matching includes the quotes, so label "com.x" does not match a "com.x_agent" entry, and an
  // entry shown as "=> enabled" still allows.
  return !QString::fromUtf8(listing).contains(needle);
}

QList<QString> TMacOSServiceManager::parseHumanUserUids(const QByteArray& listing) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  QList<QString> uids;
  QSet<QString> seen;
  // Lines are split on any run of whitespace, so a line with more or fewer than two words, such as
  // a name containing spaces, is skipped.
  const QStringList lines = QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& text : lines) {
    const QStringList parts = text.split(kSpace, Qt::SkipEmptyParts);
    if (parts.size() != 2) continue;
    bool ok = false;
    // The uid is read in base 10 and normalised, so "0501" becomes "501" and counts as a duplicate
    // of an earlier "501".
    const int uid = parts.at(1).toInt(&ok, 10);
    // Unparsable values and uids below the threshold, negative ones included, are dropped. For
    // example, "root 0", "alice 501", "_www 70" and "bob 0501" yield only {"501"}.
    if (!ok || uid < kFirstHumanUid) continue;
    const QString plain = QString::number(uid);
    if (seen.contains(plain)) continue;
    seen.insert(plain);
    uids.append(plain);
  }
  return uids;
}
