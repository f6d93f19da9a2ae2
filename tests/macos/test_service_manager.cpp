// The launchd property lists byte for byte, their installation and removal, the reading back of the installed
// executable, and job control, all against recording stub tools in the test's sysroot; the tools' output parsers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <set>

#include "macos/service_manager.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"
#include "tests/macos/stub_tools.h"

namespace {

using M = TMacOSServiceManager;

// Labels, list paths and the program as the service manager should derive them from the bundle
// identifier. The space in kExe checks that the path stays one property-list string.
const QString kBundle = QStringLiteral("com.kelvane.host");
const QString kDaemonLabel = QStringLiteral("com.kelvane.host_daemon");
const QString kAgentLabel = QStringLiteral("com.kelvane.host_agent");
const QString kDaemonList = QStringLiteral("/Library/LaunchDaemons/com.kelvane.host_daemon.plist");
const QString kAgentList = QStringLiteral("/Library/LaunchAgents/com.kelvane.host_agent.plist");
const QString kExe = QStringLiteral("/opt/Kelvane Host/bin/kelvane-host");
// The value preset into output parameters, so a test can tell whether an operation wrote them at
// all.
const QString kUntouched = QStringLiteral("untouched");

// Every tool the service manager runs, installed as recording stubs in the sysroot.
const QStringList kTools = {"/bin/rm", "/bin/mv", "/usr/sbin/chown", "/bin/chmod", "/bin/launchctl", "/usr/bin/dscl"};

// The exact bytes the daemon list must have for kExe with no user name, down to the indentation
// and the final line feed.
const char kDaemonGolden[] = R"plist(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>Label</key><string>com.kelvane.host_daemon</string>
  <key>AssociatedBundleIdentifiers</key><string>com.kelvane.host</string>
  <key>RunAtLoad</key><true/>
  <key>KeepAlive</key><dict><key>SuccessfulExit</key><false/></dict>
  <key>ProgramArguments</key><array>
    <string>/opt/Kelvane Host/bin/kelvane-host</string>
    <string>-daemon</string>
  </array>
  <key>StandardOutPath</key><string>/var/log/com.kelvane.host_daemon.out</string>
  <key>StandardErrorPath</key><string>/var/log/com.kelvane.host_daemon.err</string>
</dict></plist>
)plist";

// The same daemon list with a UserName entry, which goes between the program arguments and the log
// paths.
const char kDaemonRootGolden[] = R"plist(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>Label</key><string>com.kelvane.host_daemon</string>
  <key>AssociatedBundleIdentifiers</key><string>com.kelvane.host</string>
  <key>RunAtLoad</key><true/>
  <key>KeepAlive</key><dict><key>SuccessfulExit</key><false/></dict>
  <key>ProgramArguments</key><array>
    <string>/opt/Kelvane Host/bin/kelvane-host</string>
    <string>-daemon</string>
  </array>
  <key>UserName</key><string>root</string>
  <key>StandardOutPath</key><string>/var/log/com.kelvane.host_daemon.out</string>
  <key>StandardErrorPath</key><string>/var/log/com.kelvane.host_daemon.err</string>
</dict></plist>
)plist";

// The agent list. It has no log paths; its working directory is the folder that holds the
// executable.
const char kAgentGolden[] = R"plist(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>Label</key><string>com.kelvane.host_agent</string>
  <key>AssociatedBundleIdentifiers</key><string>com.kelvane.host</string>
  <key>LimitLoadToSessionType</key>
  <array><string>LoginWindow</string><string>Aqua</string></array>
  <key>RunAtLoad</key><true/>
  <key>KeepAlive</key><dict><key>SuccessfulExit</key><false/></dict>
  <key>WorkingDirectory</key><string>/opt/Kelvane Host/bin</string>
  <key>ProgramArguments</key><array>
    <string>/opt/Kelvane Host/bin/kelvane-host</string>
    <string>-session_agent</string>
  </array>
</dict></plist>
)plist";

// Reads a file below the sysroot. Gives an empty array when the file cannot be opened.
QByteArray readSysroot(const QString& path) {
  QFile file(platform::sysrootPath(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mv call's source as the host passed it (the calls list shows it as "<staging>").
QString stagedPath() {
  // Reads the raw calls file rather than stubtools::calls(), whose entries show the staging folder
  // as "<staging>". The first mv line's second field is the real source path.
  for (const QString& line : QString::fromUtf8(stubtools::readStubFile("calls")).split('\n')) {
    if (line.startsWith(QStringLiteral("/bin/mv|"))) return line.section('|', 1, 1);
  }
  return QString();
}

// The error text of a stub call scripted to fail: the tool path (first field) plus " failed (3):
// call N refused".
QString failureText(const QString& call, int index) {
  return call.section('|', 0, 0) + QStringLiteral(" failed (3): call %1 refused").arg(index);
}

class ServiceManager : public ::testing::Test {
 protected:
  // Reinstalls the stubs, creates the folders (including /dev for the console device) and deletes
  // both lists, so each case starts with nothing installed. The loops below call it again as their
  // per-case reset.
  void SetUp() override {
    ASSERT_TRUE(stubtools::install(kTools));
    for (const char* folder : {"/Library/LaunchDaemons", "/Library/LaunchAgents", "/var/log", "/dev"})
      ASSERT_TRUE(QDir().mkpath(platform::sysrootPath(QString::fromLatin1(folder))));
    QFile::remove(platform::sysrootPath(kDaemonList));
    QFile::remove(platform::sysrootPath(kAgentList));
  }
};

// Each of & < > " ' becomes its entity. Because an existing entity is escaped again, "&amp;" turns
// into "&amp;amp;", and "&lt;<" gives "&amp;lt;&lt;". Empty and plain text pass through unchanged,
// non-ASCII included.
TEST(XmlEscape, EveryMarkupCharacterBecomesItsEntityOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"plain /opt/x ü", "plain /opt/x ü"},
      {"a&b", "a&amp;b"},
      {"<tag>", "&lt;tag&gt;"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"it's", "it&apos;s"},
      {"&amp;", "&amp;amp;"},
      {"&lt;<", "&amp;lt;&lt;"},
      {"&<>\"'", "&amp;&lt;&gt;&quot;&apos;"},
  };
  // Each case is compared as Unicode text, and a failure is labelled with its input.
  for (const auto& [in, out] : cases) EXPECT_EQ(xmlEscape(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// An empty user name leaves out the UserName entry.
TEST(PropertyLists, DaemonListLineByLine) {
  EXPECT_EQ(M::makeLaunchDaemonPlist(kBundle, kExe, {"-daemon"}, kDaemonLabel, "/var/log/com.kelvane.host_daemon.out",
                                     "/var/log/com.kelvane.host_daemon.err", QString()),
            QString::fromUtf8(kDaemonGolden));
  // A user name goes after the program arguments and before the log paths.
  EXPECT_EQ(M::makeLaunchDaemonPlist(kBundle, kExe, {"-daemon"}, kDaemonLabel, "/var/log/com.kelvane.host_daemon.out",
                                     "/var/log/com.kelvane.host_daemon.err", "root"),
            QString::fromUtf8(kDaemonRootGolden));
}

TEST(PropertyLists, AgentListLineByLine) {
  EXPECT_EQ(M::makeLaunchAgentPlist(kBundle, kExe, {"-session_agent"}, kAgentLabel), QString::fromUtf8(kAgentGolden));
}

// Every field of both lists is escaped on the way out, and programFromPlist undoes the escaping on
// the way in, so the read-back path equals exe exactly. The argument "a&amp;b" is written as
// "a&amp;amp;b", which keeps its literal text.
TEST(PropertyLists, ValuesAreEscapedAndReadBackUnchanged) {
  const QString exe = QStringLiteral("/opt/A&B <x>/it's \"here\"/host");
  const QString argument = QStringLiteral("a&amp;b");
  const QString daemon = M::makeLaunchDaemonPlist("id&<>", exe, {argument}, "l'\"", "/o&", "/e<", "u>");
  for (const char* expected : {"  <key>Label</key><string>l&apos;&quot;</string>\n",
                               "  <key>AssociatedBundleIdentifiers</key><string>id&amp;&lt;&gt;</string>\n",
                               "    <string>/opt/A&amp;B &lt;x&gt;/it&apos;s &quot;here&quot;/host</string>\n",
                               "    <string>a&amp;amp;b</string>\n", "  <key>UserName</key><string>u&gt;</string>\n",
                               "  <key>StandardOutPath</key><string>/o&amp;</string>\n",
                               "  <key>StandardErrorPath</key><string>/e&lt;</string>\n"})
    EXPECT_TRUE(daemon.contains(QString::fromUtf8(expected))) << expected;
  const QString agent = M::makeLaunchAgentPlist(kBundle, exe, {argument}, kAgentLabel);
  // The working directory is exe without its last part, escaped the same way.
  EXPECT_TRUE(
      agent.contains("  <key>WorkingDirectory</key><string>/opt/A&amp;B &lt;x&gt;/it&apos;s "
                     "&quot;here&quot;</string>\n"));
  for (const QString& list : {daemon, agent}) {
    QString read;
    EXPECT_TRUE(M::programFromPlist(list.toUtf8(), &read));
    EXPECT_EQ(read, exe);
  }
}

// Labels default to the bundle identifier plus "_daemon" or "_agent". A label that is given
// replaces the default, and the list path is built from whichever label is used.
TEST(PropertyLists, DefaultLabelsAndPaths) {
  EXPECT_EQ(M::daemonLabel("B"), "B_daemon");
  EXPECT_EQ(M::agentLabel("B"), "B_agent");
  EXPECT_EQ(M::daemonLabel("B", "own"), "own");
  EXPECT_EQ(M::daemonPlistPath("B"), "/Library/LaunchDaemons/B_daemon.plist");
  EXPECT_EQ(M::agentPlistPath("B"), "/Library/LaunchAgents/B_agent.plist");
  EXPECT_EQ(M::agentPlistPath("B", "own"), "/Library/LaunchAgents/own.plist");
}

// The program is the first string element inside the array that directly follows a
// ProgramArguments key of the top-level dict. Comments and other elements before it are skipped.
// If another key comes between the key and the array, or the key is spelled in another case, or
// the key sits in a nested dict, nothing is found. An internal DOCTYPE subset that declares
// entities makes the document rejected, while an external DOCTYPE that only names a DTD is
// accepted.
TEST(ProgramFromPlist, FindsTheFirstStringOfTheProgramArguments) {
  const auto list = [](const char* dictBody) {
    return QByteArray("<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>") + dictBody + "</dict></plist>";
  };
  struct Case {
    const char* name;
    QByteArray input;
    bool found;
    const char* program;
  };
  const Case cases[] = {
      {"plain", list("<key>ProgramArguments</key><array><string>/a/b</string><string>-daemon</string></array>"), true,
       "/a/b"},
      {"a comment before the string", list("<key>ProgramArguments</key><array><!-- x --><string>/c</string></array>"),
       true, "/c"},
      {"other elements before the string",
       list("<key>ProgramArguments</key><array><integer>1</integer><string>/d</string></array>"), true, "/d"},
      {"integers only", list("<key>ProgramArguments</key><array><integer>1</integer><integer>2</integer></array>"),
       false, ""},
      {"empty array", list("<key>ProgramArguments</key><array/>"), false, ""},
      {"a key followed by another key",
       list("<key>ProgramArguments</key><key>Other</key><array><string>/e</string></array>"), false, ""},
      {"another key's array first",
       list("<key>Other</key><array><string>/x</string></array><key>ProgramArguments</key><array><string>/f</string>"
            "</array>"),
       true, "/f"},
      {"key names are case-sensitive", list("<key>programarguments</key><array><string>/g</string></array>"), false,
       ""},
      {"no dictionary", "<plist><array><string>/h</string></array></plist>", false, ""},
      {"nested dictionary first in the document order",
       "<plist><dict><key>K</key><dict><key>ProgramArguments</key><array><string>/i</string></array></dict>"
       "</dict></plist>",
       false, ""},
      {"escaped text", list("<key>ProgramArguments</key><array><string>/a&amp;b</string></array>"), true, "/a&b"},
      {"not XML", "<plist><dict>", false, ""},
      {"empty", "", false, ""},
      // Apple's outside DTD is named, never loaded; an entity declared inside would be expanded at every use.
      {"Apple's document type",
       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
       "<plist><dict><key>ProgramArguments</key><array><string>/j</string></array></dict></plist>",
       true, "/j"},
      {"an entity declared inside",
       "<!DOCTYPE plist [<!ENTITY e \"/k\">]><plist><dict><key>ProgramArguments</key><array><string>&e;</string>"
       "</array></dict></plist>",
       false, ""},
      {"a parameter entity beside Apple's document type",
       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\" "
       "[<!ENTITY % d \"<!ENTITY a '/l'>\">%d;%d;]><plist><dict><key>ProgramArguments</key><array><string>&a;"
       "</string></array></dict></plist>",
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Preset so the check below can show that nothing is written on failure.
    QString program = kUntouched;
    EXPECT_EQ(M::programFromPlist(c.input, &program), c.found);
    EXPECT_EQ(program, c.found ? QString::fromUtf8(c.program) : kUntouched);
    // A null output pointer gives the same result, so callers may only test for presence.
    EXPECT_EQ(M::programFromPlist(c.input, nullptr), c.found);
  }
}

TEST(ProgramFromPlist, EveryTruncatedListIsRejected) {
  // The trailing line feed is trimmed, so any prefix that drops at least one byte cuts into the
  // closing tags, and every such prefix must be rejected.
  testsupport::forEachTruncation(QByteArray(kDaemonGolden).trimmed(), [](const QByteArray& prefix) {
    EXPECT_FALSE(M::programFromPlist(prefix, nullptr)) << prefix.constData();
  });
}

// Daemon install: remove the two old logs, remove the list, move a staged copy into place, then
// set its owner and mode. Failures of the two log removals are ignored; any later failure ends the
// install with that step's error.
TEST_F(ServiceManager, InstallDaemonRunsTheFileToolsAndStopsAtTheFirstFailure) {
  const QStringList sequence = {
      "/bin/rm|-f|/var/log/com.kelvane.host_daemon.out",
      "/bin/rm|-f|/var/log/com.kelvane.host_daemon.err",
      "/bin/rm|-f|" + kDaemonList,
      "/bin/mv|<staging>/com.kelvane.host_daemon.plist.tmp|" + kDaemonList,
      "/usr/sbin/chown|root:wheel|" + kDaemonList,
      "/bin/chmod|644|" + kDaemonList,
  };
  constexpr int kIgnoredSteps = 2;  // the old logs' removal
  for (int failing = 0; failing <= sequence.size(); ++failing) {
    SCOPED_TRACE(failing == 0 ? std::string("no failure") : sequence.at(failing - 1).toStdString());
    // Runs the fixture's SetUp again, so each iteration has fresh stubs and no installed lists.
    SetUp();
    if (failing > 0) stubtools::fail(failing, QByteArray("call ") + QByteArray::number(failing) + " refused");
    QString error = kUntouched;
    const bool stops = failing > kIgnoredSteps;
    // For example, failing 5 (chown) returns false after calls 1 to 5 and sets the error to
    // "/usr/sbin/chown failed (3): call 5 refused". failing 1 or 2 still succeeds, writes the
    // whole list, and leaves the error untouched.
    EXPECT_EQ(M::installLaunchDaemon(kBundle, kExe, {"-daemon"}, &error), !stops);
    EXPECT_EQ(stubtools::calls(), stops ? sequence.mid(0, failing) : sequence);
    EXPECT_EQ(error, stops ? failureText(sequence.at(failing - 1), failing) : kUntouched);
    if (!stops) {
      EXPECT_EQ(readSysroot(kDaemonList), QByteArray(kDaemonGolden));
    }
    // The stub records the staging folder's mode. The folder must be 700, lie under the temporary
    // directory with the given prefix, and no longer exist after the install, whether it succeeded
    // or not.
    if (failing == 0 || failing > 4) {  // mv ran for real
      // Staged in a fresh private folder, which is gone afterwards whatever happened.
      EXPECT_EQ(stubtools::readStubFile("staging_mode").trimmed(), "700");
      const QString staged = stagedPath();
      EXPECT_TRUE(staged.startsWith(QDir::tempPath() + "/kelvane-plist-")) << staged.toStdString();
      EXPECT_FALSE(QFileInfo::exists(QFileInfo(staged).path()));
    }
  }
}

// Agent install has the same steps as the daemon's but no log removals, so any failing call ends
// it.
TEST_F(ServiceManager, InstallAgentRunsTheFileToolsAndStopsAtTheFirstFailure) {
  const QStringList sequence = {
      "/bin/rm|-f|" + kAgentList,
      "/bin/mv|<staging>/com.kelvane.host_agent.plist.tmp|" + kAgentList,
      "/usr/sbin/chown|root:wheel|" + kAgentList,
      "/bin/chmod|644|" + kAgentList,
  };
  for (int failing = 0; failing <= sequence.size(); ++failing) {
    SCOPED_TRACE(failing);
    SetUp();
    if (failing > 0) stubtools::fail(failing, QByteArray("call ") + QByteArray::number(failing) + " refused");
    QString error = kUntouched;
    EXPECT_EQ(M::installLaunchAgent(kBundle, kExe, {"-session_agent"}, &error), failing == 0);
    EXPECT_EQ(stubtools::calls(), failing ? sequence.mid(0, failing) : sequence);
    EXPECT_EQ(error, failing ? failureText(sequence.at(failing - 1), failing) : kUntouched);
    if (failing == 0) {
      EXPECT_EQ(readSysroot(kAgentList), QByteArray(kAgentGolden));
    }
  }
}

// A missing tool is reported like a failed one, with status -1 in the text. A null error pointer
// gives the same false result.
TEST_F(ServiceManager, AMissingToolIsAFailureWithTheUsualText) {
  QFile::remove(platform::sysrootPath("/usr/sbin/chown"));
  QString error;
  EXPECT_FALSE(M::installLaunchAgent(kBundle, kExe, {"-session_agent"}, &error));
  EXPECT_TRUE(error.startsWith("/usr/sbin/chown failed (-1): ")) << error.toStdString();
  EXPECT_FALSE(M::installLaunchAgent(kBundle, kExe, {"-session_agent"}, nullptr));
}

// Uninstall removes the list, then, only when asked, the two old log files. Their paths differ
// from the ones the install writes. A failed list removal stops before the log removals, and a
// failing log removal does not change the result.
TEST_F(ServiceManager, UninstallRemovesTheListAndOnlyOnRequestTheOldLogs) {
  struct Case {
    bool daemon;
    bool removeOldLogs;
    bool failRemoval;
    QStringList calls;
  };
  const Case cases[] = {
      {true, false, false, {"/bin/rm|-f|" + kDaemonList}},
      {true,
       true,
       false,
       {"/bin/rm|-f|" + kDaemonList, "/bin/rm|-f|/var/log/vyx_host_daemon.out",
        "/bin/rm|-f|/var/log/vyx_host_daemon.err"}},
      {true, true, true, {"/bin/rm|-f|" + kDaemonList}},
      {false, false, false, {"/bin/rm|-f|" + kAgentList}},
      {false,
       true,
       false,
       {"/bin/rm|-f|" + kAgentList, "/bin/rm|-f|/var/tmp/com.vyx.host_agent.out",
        "/bin/rm|-f|/var/tmp/com.vyx.host_agent.err"}},
      {false, true, true, {"/bin/rm|-f|" + kAgentList}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.daemon << c.removeOldLogs << c.failRemoval);
    SetUp();
    ASSERT_TRUE(testsupport::writeSysrootFile(c.daemon ? kDaemonList : kAgentList, "x"));
    if (c.failRemoval) stubtools::fail(1, "call 1 refused");
    // The old logs' removal is ignored even when it fails.
    stubtools::fail(2, "call 2 refused");
    QString error = kUntouched;
    const bool ok = c.daemon ? M::uninstallLaunchDaemon(kBundle, &error, QString(), c.removeOldLogs)
                             : M::uninstallLaunchAgent(kBundle, &error, QString(), c.removeOldLogs);
    EXPECT_EQ(ok, !c.failRemoval);
    EXPECT_EQ(stubtools::calls(), c.calls);
    EXPECT_EQ(error, c.failRemoval ? failureText(c.calls.first(), 1) : kUntouched);
    // The stub rm deletes the file unless it was scripted to fail, so the list survives exactly in
    // the failing cases.
    EXPECT_EQ(QFileInfo::exists(platform::sysrootPath(c.daemon ? kDaemonList : kAgentList)), c.failRemoval);
  }
}

// The flag picks the daemon list (true) or the agent list (false). The result is false when that
// list is missing or unreadable, and the program is read with programFromPlist.
TEST_F(ServiceManager, InstalledExecutableIsReadFromTheChosenList) {
  QString program = kUntouched;
  EXPECT_FALSE(M::installedServiceExecutable(kBundle, true, &program));
  ASSERT_TRUE(M::installLaunchDaemon(kBundle, kExe, {"-daemon"}, nullptr));
  EXPECT_TRUE(M::installedServiceExecutable(kBundle, true, &program));
  EXPECT_EQ(program, kExe);
  EXPECT_TRUE(M::installedServiceExecutable(kBundle, true, nullptr));
  EXPECT_FALSE(M::installedServiceExecutable(kBundle, false, nullptr));
  ASSERT_TRUE(M::installLaunchAgent(kBundle, "/usr/local/bin/other", {"-session_agent"}, nullptr));
  EXPECT_TRUE(M::installedServiceExecutable(kBundle, false, &program));
  EXPECT_EQ(program, "/usr/local/bin/other");
  // A list cut off after the key no longer yields a program, even though a valid daemon list was
  // installed before.
  ASSERT_TRUE(testsupport::writeSysrootFile(kDaemonList, "<plist><dict><key>ProgramArguments</key>"));
  EXPECT_FALSE(M::installedServiceExecutable(kBundle, true, nullptr));
}

// Job control: each case scripts some launchctl calls (by number) and expects the whole call list.
struct JobCase {
  const char* name;
  std::function<bool(QString*)> operation;
  // Stub stdout by call number, counted from 1 within one case.
  std::map<int, QByteArray> outputs;
  // Call numbers scripted to fail with "call N refused".
  std::set<int> failures;
  QStringList calls;
  bool result;
  QString error;  // the error text afterwards; kUntouched when the operation must leave it
};

// Resets the stubs for each case, scripts the outputs and failures, runs the operation with the
// error preset to kUntouched, and compares the result, the whole call list and the error.
void runJobCases(const std::vector<JobCase>& cases, const std::function<void()>& reset) {
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    for (const auto& [call, text] : c.outputs) stubtools::output(call, text);
    for (int call : c.failures) stubtools::fail(call, QByteArray("call ") + QByteArray::number(call) + " refused");
    QString error = kUntouched;
    EXPECT_EQ(c.operation(&error), c.result);
    EXPECT_EQ(stubtools::calls(), c.calls);
    EXPECT_EQ(error, c.error);
  }
}

const QString kLaunchctl = QStringLiteral("/bin/launchctl|");
// The text a failing launchctl call N produces, with %1 filled in with N.
const QString kRefused = QStringLiteral("/bin/launchctl failed (3): call %1 refused");

// Start checks the autostart listing first, then runs enable, bootstrap and kickstart. When the
// listing shows the daemon as disabled, a closing disable puts autostart back off, even after a
// failed kickstart or a failed listing call whose output still shows "disabled". A bootstrap
// failure is ignored if kickstart succeeds. Stop ignores the bootout result; afterwards a failing
// print means the daemon is gone.
TEST_F(ServiceManager, DaemonStartAndStop) {
  const QByteArray disabled = "\tdisabled services = {\n\t\t\"com.kelvane.host_daemon\" => disabled\n\t}\n";
  const QByteArray enabled = "\t\t\"com.kelvane.host_daemon\" => enabled\n";
  const QStringList start = {kLaunchctl + "print-disabled|system", kLaunchctl + "enable|system/" + kDaemonLabel,
                             kLaunchctl + "bootstrap|system|" + kDaemonList,
                             kLaunchctl + "kickstart|-k|system/" + kDaemonLabel};
  const QString disable = kLaunchctl + "disable|system/" + kDaemonLabel;
  const auto startOp = [](QString* e) { return M::startLaunchDaemon(kBundle, e); };
  const auto stopOp = [](QString* e) { return M::stopLaunchDaemon(kBundle, e); };
  const QStringList stop = {kLaunchctl + "bootout|system|" + kDaemonList, kLaunchctl + "print|system/" + kDaemonLabel};
  runJobCases(
      {
          {"start", startOp, {}, {}, start, true, kUntouched},
          {"start with autostart listed as enabled", startOp, {{1, enabled}}, {}, start, true, kUntouched},
          {"start with autostart off switches it off again",
           startOp,
           {{1, disabled}},
           {},
           start + QStringList{disable},
           true,
           kUntouched},
          {"a failed start still switches autostart off again",
           startOp,
           {{1, disabled}},
           {4},
           start + QStringList{disable},
           false,
           kRefused.arg(4)},
          {"a failed listing still counts",
           startOp,
           {{1, disabled}},
           {1},
           start + QStringList{disable},
           true,
           kUntouched},
          {"enable is not looked at", startOp, {}, {2}, start, true, kUntouched},
          {"bootstrap of a loaded job fails, kickstart starts it", startOp, {}, {3}, start, true, kUntouched},
          {"kickstart fails after bootstrap", startOp, {}, {4}, start, false, kRefused.arg(4)},
          {"both fail", startOp, {}, {3, 4}, start, false, kRefused.arg(4) + " (bootstrap: " + kRefused.arg(3) + ")"},
          {"stop: gone after bootout", stopOp, {}, {2}, stop, true, kUntouched},
          {"stop: bootout failure is not looked at", stopOp, {}, {1, 2}, stop, true, kUntouched},
          {"stop: still present", stopOp, {}, {}, stop, false, "Daemon still present in system after bootout."},
      },
      [this] { SetUp(); });
  // Without an error text the result is the same.
  SetUp();
  EXPECT_FALSE(M::stopLaunchDaemon(kBundle, nullptr));
  SetUp();
  stubtools::fail(4, "no");
  EXPECT_FALSE(M::startLaunchDaemon(kBundle, nullptr));
}

// Running means the print output contains "state = running", and a failed print counts as not
// running. Autostart is on unless the listing marks the label disabled, so an empty or failed
// listing gives true. Switching autostart runs one enable or disable.
TEST_F(ServiceManager, DaemonQueriesAndAutostartSwitch) {
  const auto running = [](QString*) { return M::isLaunchDaemonRunning(kBundle); };
  const auto autostart = [](QString*) { return M::isLaunchDaemonAutostart(kBundle); };
  const QStringList print = {kLaunchctl + "print|system/" + kDaemonLabel};
  const QStringList listing = {kLaunchctl + "print-disabled|system"};
  runJobCases(
      {
          {"running", running, {{1, "system/x = {\n\tstate = running\n}\n"}}, {}, print, true, kUntouched},
          {"waiting", running, {{1, "\tstate = waiting\n"}}, {}, print, false, kUntouched},
          {"print fails", running, {{1, "\tstate = running\n"}}, {1}, print, false, kUntouched},
          {"autostart unlisted", autostart, {{1, "disabled services = {\n}\n"}}, {}, listing, true, kUntouched},
          {"autostart disabled",
           autostart,
           {{1, "\"com.kelvane.host_daemon\" => disabled\n"}},
           {},
           listing,
           false,
           kUntouched},
          {"autostart listing fails", autostart, {}, {1}, listing, true, kUntouched},
          {"enable",
           [](QString* e) { return M::setLaunchDaemonAutostart(kBundle, true, e); },
           {},
           {},
           {kLaunchctl + "enable|system/" + kDaemonLabel},
           true,
           kUntouched},
          {"disable fails",
           [](QString* e) { return M::setLaunchDaemonAutostart(kBundle, false, e); },
           {},
           {1},
           {kLaunchctl + "disable|system/" + kDaemonLabel},
           false,
           kRefused.arg(1)},
      },
      [this] { SetUp(); });
}

TEST_F(ServiceManager, AgentStartAndStop) {
  // As root the console can be given to uid 501; otherwise it stays ours, which also stands for the login window.
  const QString console = platform::sysrootPath(M::kConsoleDevice);
  unsigned int consoleUid = ::geteuid();
  // Captured by reference so it can record the uid it switched to. chown is only attempted as
  // root, so otherwise consoleUid stays this process's euid.
  const auto reset = [&] {
    SetUp();
    ASSERT_TRUE(testsupport::writeSysrootFile(M::kConsoleDevice, ""));
    if (::geteuid() == 0 && ::chown(QFile::encodeName(console).constData(), 501, 501) == 0) consoleUid = 501;
  };
  reset();
  // The domain is computed after the first reset, so every case expects the uid it produced.
  const QString domain = QStringLiteral("gui/%1").arg(consoleUid);
  const QString target = domain + "/" + kAgentLabel;
  // A start runs bootstrap, enable, kickstart and print. Only the final print decides the result;
  // a failing print means the agent is not present.
  const QStringList start = {kLaunchctl + "bootstrap|" + domain + "|" + kAgentList, kLaunchctl + "enable|" + target,
                             kLaunchctl + "kickstart|-k|" + target, kLaunchctl + "print|" + target};
  const auto startOp = [](QString* e) { return M::startLaunchAgent(kBundle, e); };
  const auto stopAll = [](QString* e) { return M::stopLaunchAgent(kBundle, e, true); };
  const QString dscl = "/usr/bin/dscl|.|list|/Users|UniqueID";
  const QString bootoutLogin = kLaunchctl + "bootout|loginwindow|" + kAgentList;
  const QString printLogin = kLaunchctl + "print|loginwindow/" + kAgentLabel;
  // dscl output naming two system accounts and two human users. Only 501 and 502 get a bootout.
  const QByteArray users = "_spotlight 89\nnobody -2\nalice 501\nbob 502\n";
  // Stopping every user runs a loginwindow bootout, a dscl user listing, one bootout per human
  // uid, then a loginwindow print. The failing print (call 5) means the agent is gone, so the
  // result is true. When dscl fails no per-user bootouts run. Stopping only the console user
  // replaces the listing with one bootout in the console domain. Starting with false as the third
  // argument runs nothing and returns true.
  runJobCases(
      {
          {"start", startOp, {}, {}, start, true, kUntouched},
          {"start: the steps before the check are not looked at", startOp, {}, {1, 2, 3}, start, true, kUntouched},
          {"start: not present afterwards",
           startOp,
           {},
           {4},
           start,
           false,
           QStringLiteral("Agent not present in %1 after start.").arg(domain)},
          {"no start asked",
           [](QString* e) { return M::startLaunchAgent(kBundle, e, false); },
           {},
           {},
           {},
           true,
           kUntouched},
          {"stop for every human user",
           stopAll,
           {{2, users}},
           {5},
           {bootoutLogin, dscl, kLaunchctl + "bootout|gui/501|" + kAgentList,
            kLaunchctl + "bootout|gui/502|" + kAgentList, printLogin},
           true,
           kUntouched},
          {"stop with no user listing", stopAll, {}, {2, 3}, {bootoutLogin, dscl, printLogin}, true, kUntouched},
          {"stop: still present",
           stopAll,
           {},
           {},
           {bootoutLogin, dscl, printLogin},
           false,
           "Agent still present in loginwindow after bootout."},
          {"stop for the console user only",
           [](QString* e) { return M::stopLaunchAgent(kBundle, e, false); },
           {},
           {3},
           {bootoutLogin, kLaunchctl + "bootout|" + domain + "|" + kAgentList, printLogin},
           true,
           kUntouched},
      },
      reset);
}

// Without a console device the uid is this process's euid. A non-root run owns the file it just
// wrote, so it gets its euid again. Only root can show the owner's uid changing, here to 502.
TEST_F(ServiceManager, ConsoleUidFallsBackToThisProcess) {
  QFile::remove(platform::sysrootPath(M::kConsoleDevice));
  EXPECT_EQ(M::consoleUid(), ::geteuid());
  ASSERT_TRUE(testsupport::writeSysrootFile(M::kConsoleDevice, ""));
  const QByteArray path = QFile::encodeName(platform::sysrootPath(M::kConsoleDevice));
  if (::geteuid() != 0) {
    EXPECT_EQ(M::consoleUid(), ::geteuid());
    return;
  }
  // Root owns the console at the login window: the agent goes to root's own domain.
  EXPECT_EQ(M::consoleUid(), 0u);
  ASSERT_EQ(::chown(path.constData(), 502, 20), 0);
  EXPECT_EQ(M::consoleUid(), 502u);
}

// Each line needs exactly two whitespace-separated fields. The second must be a decimal uid from
// 500 up to the int maximum, and it is written back without leading zeros. Duplicates keep the
// first place they appear, and a carriage return counts as white space. The truncation pass only
// requires that no prefix makes the parser fail.
TEST(ToolOutput, HumanUserUids) {
  struct Case {
    const char* name;
    QByteArray listing;
    QStringList uids;
  };
  const Case cases[] = {
      {"system accounts left out", "_spotlight 89\nnobody -2\nalice 501\nbob 502\n", {"501", "502"}},
      {"empty", "", {}},
      {"runs of white space and blank lines", "\n  carol \t 503  \n\n\ndave\t\t504\n", {"503", "504"}},
      {"leading zeros dropped", "eve 0501\n", {"501"}},
      {"duplicates keep the first", "a 600\nb 501\nc 600\n", {"600", "501"}},
      {"the boundary", "a 499\nb 500\n", {"500"}},
      {"not two parts", "first last 501\nlonely\n", {}},
      {"not a number or too large", "a 5x1\nb 2147483648\nc 2147483647\nd 0x1F5\n", {"2147483647"}},
      {"no final line feed", "a 700", {"700"}},
      {"carriage returns are white space", "a 701\r\n", {"701"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(M::parseHumanUserUids(c.listing), c.uids);
    testsupport::forEachTruncation(c.listing, [](const QByteArray& prefix) { M::parseHumanUserUids(prefix); });
  }
}

TEST(ToolOutput, DisabledListingAndRunningState) {
  const QString label = kDaemonLabel;
  // A label counts as disabled only when it appears in quotes, exactly as given, followed by "=>
  // disabled" in lower case. Unquoted, capitalised, or longer labels leave autostart allowed, and
  // so does an empty listing.
  const std::pair<QByteArray, bool> listings[] = {
      {"", true},
      {"\"com.kelvane.host_daemon\" => disabled", false},
      {"\t\t\"com.kelvane.host_daemon\" => enabled\n", true},
      {"\t\t\"com.kelvane.host_daemon\" => Disabled\n", true},
      {"\t\tcom.kelvane.host_daemon => disabled\n", true},
      {"\t\t\"com.kelvane.host_daemon_x\" => disabled\n", true},
      {"\t\t\"x.com.kelvane.host_daemon\" => disabled\n", true},
  };
  for (const auto& [listing, allows] : listings)
    EXPECT_EQ(M::disabledListingAllows(listing, label), allows) << listing.constData();
  // Running requires exactly "state = running": spacing and case must match, and an empty printout
  // is not running.
  const std::pair<QByteArray, bool> printouts[] = {
      {"state = running", true},
      {"{\n\tstate = running\n}", true},
      {"state = Running", false},
      {"state =running", false},
      {"", false},
  };
  for (const auto& [printout, running] : printouts)
    EXPECT_EQ(M::printShowsRunning(printout), running) << printout.constData();
}

}  // namespace
