// The command line: role precedence, value forms, options accepted and ignored, the lines the parser rejects
// (service commands among them), and the language each role starts in.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/command_line_processor.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"

namespace {

using Role = TCommandLine::TRole;

// Each case parses the program name plus its arguments. The table shows the role precedence daemon
// over settings over tray over work, and agent when no role is given. "-agent" and
// "-session_agent" alone also give the agent. One or two leading dashes are accepted.
TEST(CommandLine, RoleChoiceAndValues) {
  struct Case {
    const char* name;
    QStringList args;
    Role role;
    // The value of "-ipc", given after "=" or as the next argument, or empty when it is absent.
    QString ipc;
    // What captureResMode() returns: 2 for "-capture-res 2", and 0 when the value is not a number
    // or is 2147483648, one past the largest int. A negative value after "=" is kept, so
    // "-capture-res=-3" gives -3.
    int captureRes;
  };
  const Case kCases[] = {
      {"nothing", {}, Role::Agent, "", 0},
      {"session agent", {"-session_agent"}, Role::Agent, "", 0},
      {"agent flag alone", {"-agent"}, Role::Agent, "", 0},
      {"daemon wins over all", {"-work", "-tray", "-config", "-daemon"}, Role::Daemon, "", 0},
      {"config over tray", {"-tray", "-config"}, Role::Settings, "", 0},
      {"tray over work", {"-work", "-tray"}, Role::Tray, "", 0},
      {"two dashes", {"--tray"}, Role::Tray, "", 0},
      {"ipc after =", {"-tray", "-ipc=1234"}, Role::Tray, "1234", 0},
      {"ipc as next argument", {"-tray", "-ipc", "1234"}, Role::Tray, "1234", 0},
      {"work with its values", {"-work", "-id", "5", "-ipc", "9", "-capture-res", "2"}, Role::Work, "9", 2},
      {"capture-res not a number", {"-work", "-capture-res", "two"}, Role::Work, "", 0},
      {"capture-res out of range", {"-work", "-capture-res", "2147483648"}, Role::Work, "", 0},
      {"capture-res negative", {"-work", "-capture-res=-3"}, Role::Work, "", -3},
      {"ignored options",
       {"-id", "x", "-capture", "y", "-qpa", "z", "-setupx11"},
       Role::Agent, "", 0},
      {"positional arguments", {"stray", "-daemon", "words"}, Role::Daemon, "", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TCommandLine line;
    QString error;
    // The first element stands for the program itself. On failure the parser's error text is
    // printed.
    ASSERT_TRUE(TCommandLineProcessor::parseCommandLine(QStringList{"kelvane-host"} + c.args, line, error)) << qPrintable(error);
    EXPECT_EQ(line.role, c.role);
    EXPECT_EQ(line.ipc, c.ipc);
    EXPECT_EQ(line.captureResMode(), c.captureRes);
  }
}

TEST(CommandLine, LanguageAndAgentFlags) {
  TCommandLine line;
  QString error;
  // Here "-agent" stands beside "-config" and sets the agent flag. The empty "-lang=" is still
  // accepted.
  ASSERT_TRUE(TCommandLineProcessor::parseCommandLine({"h", "-config", "-agent", "-lang="}, line, error));
  EXPECT_TRUE(line.agent);
  EXPECT_TRUE(line.langSet);  // given with an empty value: the saved language is not read
  EXPECT_TRUE(line.lang.isEmpty());
  TCommandLine plain;
  // With only the program name both flags stay false, so a missing "-lang" is told apart from an
  // empty one.
  ASSERT_TRUE(TCommandLineProcessor::parseCommandLine({"h"}, plain, error));
  EXPECT_FALSE(plain.langSet);
  EXPECT_FALSE(plain.agent);
}

// Each line must be refused with a non-empty error: an unknown option, a value after "=" on a
// flag, "-capture-res" or "-ipc" with nothing after it, help and version, and the service commands
// wherever they stand and with one or two dashes.
TEST(CommandLine, RejectedLines) {
  const QStringList kLines[] = {
      {"h", "-nosuch"},
      {"h", "-daemon=1"},
      {"h", "-work", "-capture-res"},
      {"h", "-tray", "-ipc"},
      {"h", "-h"},
      {"h", "-version"},
      // Service commands the host does not carry out, alone or beside a role.
      {"h", "-install"},
      {"h", "-uninstall"},
      {"h", "-start"},
      {"h", "-stop"},
      {"h", "-enable"},
      {"h", "-disable"},
      {"h", "-nocopy"},
      {"h", "-noremove"},
      {"h", "-daemon", "-stop"},
      {"h", "-session_agent", "--install"},
      {"h", "-config", "-stop"},
      {"h", "-tray", "-install"},
      {"h", "-work", "-ipc", "w1", "-disable"},
      {"h", "-stop", "-daemon"},
      {"h", "-lang", "de", "-uninstall", "-agent"},
      {"h", "--stop", "--start"},
  };
  for (const QStringList& args : kLines) {
    SCOPED_TRACE(qPrintable(args.join(' ')));
    TCommandLine line;
    QString error;
    EXPECT_FALSE(TCommandLineProcessor::parseCommandLine(args, line, error));
    EXPECT_FALSE(error.isEmpty());
  }
}

// Each role speaks the language of the host it belongs to: the agent (which runs without "-agent") and the
// "-agent" roles the per-user agent's, the others the machine-wide one; "-lang" wins over both.
TEST(CommandLine, EachRoleStartsInItsHostsLanguage) {
  // The application name and XDG_DATA_HOME are set so that AppLocalDataLocation resolves to the
  // host's per-user folder under the test's sysroot.
  const QString appName = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(GlobalConst::AppNameHost);
  qputenv("XDG_DATA_HOME", (testsupport::sysroot() + "/home/share").toUtf8());
  // Creates the folder, then saves an options file whose general language is the given code.
  const auto saveLanguage = [](const QString& folder, const QString& code) {
    ASSERT_TRUE(QDir().mkpath(folder));
    THostOpt options(TCommonUtils::includeTrailingPathDelimiter(folder) + THostOpt::OptionsFileName);
    options.general.language = code;
    ASSERT_TRUE(options.save(true));
  };
  // The per-user folder holds "de" and the machine-wide one "fr", so each case's result shows
  // which file the role read.
  saveLanguage(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), "de");
  saveLanguage(TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost), "fr");
  struct Case {
    const char* name;
    QStringList args;
    const char* language;
  };
  const Case cases[] = {
      {"the agent", {}, "de"},
      {"the agent's settings", {"-config", "-agent"}, "de"},
      {"the agent's tray", {"-tray", "-agent"}, "de"},
      {"the daemon", {"-daemon"}, "fr"},
      {"the machine-wide settings", {"-config"}, "fr"},
      {"a work process told nothing", {"-work"}, "fr"},
      {"a work process told its host's language", {"-work", "-lang", "de"}, "de"},
      {"the agent told another language", {"-lang", "it"}, "it"},
  };
  // Each line is parsed, then startLanguage picks the language. A "-lang" value wins over both
  // saved files, as "de" for the work process and "it" for the agent show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCommandLine line;
    QString error;
    ASSERT_TRUE(TCommandLineProcessor::parseCommandLine(QStringList{"h"} + c.args, line, error));
    EXPECT_EQ(TCommandLineProcessor::startLanguage(line), QString::fromLatin1(c.language));
  }
  // Puts back the name the test binary had, for the tests that follow.
  QCoreApplication::setApplicationName(appName);
}

}  // namespace
