// The command line: role precedence, value forms, options accepted and ignored, and the lines the parser
// rejects.
#include <gtest/gtest.h>

#include "host/command_line_processor.h"

namespace {

using Role = TCommandLine::TRole;

TEST(CommandLine, RoleChoiceAndValues) {
  struct Case {
    const char* name;
    QStringList args;
    Role role;
    QString ipc;
    int captureRes;
  };
  const Case kCases[] = {
      {"nothing", {}, Role::Agent, "", 0},
      {"session agent", {"-session_agent"}, Role::Agent, "", 0},
      {"install only", {"-install"}, Role::Agent, "", 0},
      {"uninstall, start, stop", {"-uninstall", "-start", "-stop"}, Role::Agent, "", 0},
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
       {"-id", "x", "-capture", "y", "-qpa", "z", "-setupx11", "-enable", "-disable", "-nocopy", "-noremove"},
       Role::Agent, "", 0},
      {"positional arguments", {"stray", "-daemon", "words"}, Role::Daemon, "", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TCommandLine line;
    QString error;
    ASSERT_TRUE(TCommandLineProcessor::parseCommandLine(QStringList{"kelvane-host"} + c.args, line, error)) << qPrintable(error);
    EXPECT_EQ(line.role, c.role);
    EXPECT_EQ(line.ipc, c.ipc);
    EXPECT_EQ(line.captureResMode(), c.captureRes);
  }
}

TEST(CommandLine, LanguageAndAgentFlags) {
  TCommandLine line;
  QString error;
  ASSERT_TRUE(TCommandLineProcessor::parseCommandLine({"h", "-config", "-agent", "-lang="}, line, error));
  EXPECT_TRUE(line.agent);
  EXPECT_TRUE(line.langSet);  // given with an empty value: the saved language is not read
  EXPECT_TRUE(line.lang.isEmpty());
  TCommandLine plain;
  ASSERT_TRUE(TCommandLineProcessor::parseCommandLine({"h"}, plain, error));
  EXPECT_FALSE(plain.langSet);
  EXPECT_FALSE(plain.agent);
}

TEST(CommandLine, RejectedLines) {
  const QStringList kLines[] = {
      {"h", "-nosuch"},
      {"h", "-daemon=1"},
      {"h", "-work", "-capture-res"},
      {"h", "-tray", "-ipc"},
      {"h", "-h"},
      {"h", "-version"},
  };
  for (const QStringList& args : kLines) {
    SCOPED_TRACE(qPrintable(args.join(' ')));
    TCommandLine line;
    QString error;
    EXPECT_FALSE(TCommandLineProcessor::parseCommandLine(args, line, error));
    EXPECT_FALSE(error.isEmpty());
  }
}

}  // namespace
