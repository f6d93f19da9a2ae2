// kelvane-session-agent: the per-user agent that starts the host program in the user's session for the daemon.
//   kelvane-session-agent [--host <path>]
// --host names the one program it starts; by default "kelvane-host" beside this executable.
// Exit status: 0 when another agent already serves this user, 1 when it cannot listen.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "platform/process_end.h"
#include "sessionagent/session_agent.h"
#include "transport/app_instance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // A terminate (the session ending, kill) or Ctrl-C ends the loop, and the agent closes its server on the way
  // out, so its socket file goes with it.
  platform::TStopSignalWatcher stopSignals;
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Starts the host program in this user's session for the host service."));
  parser.addHelpOption();
  const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("The host program to start."),
                                      QStringLiteral("path"));
  parser.addOption(hostOption);
  parser.process(app);

  const QString host = parser.isSet(hostOption)
                           ? parser.value(hostOption)
                           : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelvane-host"));
  const QString user = TAppInstanceThread::correctMutexName(TAppInstanceThread::getCurrentUserName());

  TSessionAgent agent(host);
  QString message;
  switch (agent.listen(user, message)) {
    case TSessionAgent::TListenResult::Listening:
      std::fprintf(stderr, "session agent: %s\n", qPrintable(message));
      break;
    case TSessionAgent::TListenResult::AlreadyServed:
      std::fprintf(stderr, "session agent: %s\n", qPrintable(message));
      return 0;
    case TSessionAgent::TListenResult::Failed:
      std::fprintf(stderr, "session agent: %s\n", qPrintable(message));
      return 1;
  }
  return app.exec();
}
