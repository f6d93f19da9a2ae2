#pragma once
// The per-user session agent: runs as the user inside the user's session and starts the host program there when
// the root daemon asks (run-program request 150 on "<abbr>_ipc_user_agent_<user>"). It serves only root and its
// own user, starts nothing but the host executable, answers the daemon's polls with the program's state and ends
// a program whose requester went away.
#include <QLocalSocket>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include "transport/ipc_socket.h"

class TSessionAgent : public QObject {
  Q_OBJECT
 public:
  // `hostProgram`: the only program this agent starts.
  explicit TSessionAgent(QString hostProgram, QObject* parent = nullptr);

  enum class TListenResult { Listening, AlreadyServed, Failed };
  // Listens on `userName`'s endpoint. A socket file left by a dead agent of ours is replaced; a live agent of
  // ours means this one is not needed; anything else in the way is somebody else's and is never touched.
  TListenResult listen(const QString& userName, QString& message);
  QString endpoint() const { return fEndpoint; }

 private:
  void onNewConnection(quintptr descriptor);

  TIpcServer fServer;
  QString fHostProgram;
  QString fEndpoint;
};

// One run-program request: read the request, start the program, answer polls, and when the requester leaves
// before the program ends, end the program (terminate, then kill).
class TSessionAgentRequest : public QObject {
  Q_OBJECT
 public:
  // A path this agent will not start.
  static constexpr int ExitRefusedProgram = 126;
  // The program could not be started.
  static constexpr int ExitCannotStart = 127;
  // A program asked to terminate gets this long before it is killed.
  static constexpr int KillAfterTerminateMs = 1000;

  TSessionAgentRequest(QLocalSocket* socket, QString hostProgram, QObject* parent);

 private:
  void onReadyRead();
  void onDisconnected();
  void onProgramFinished(int exitCode, QProcess::ExitStatus status);
  void onProgramError(QProcess::ProcessError error);
  void startProgram(const QString& program, const QList<QString>& arguments);
  void answerPolls();
  // A requester that breaks the exchange is dropped like one that left.
  void dropRequester(const QString& why);
  void endWhenIdle();
  bool programRunning() const;

  QLocalSocket* fSocket;
  QString fHostProgram;
  QProcess* fProcess = nullptr;
  QByteArray fBuffer;
  bool fRequestRead = false;
  bool fHasResult = false;
  qint32 fExitCode = 0;
  qint32 fExitStatus = 0;
  bool fRequesterGone = false;
  QTimer fKillTimer;
};
