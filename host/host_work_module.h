#pragma once
// The work role's module: it runs inside the user's graphical session and serves the host service's requests
// that need that session (screen capture and input, the screen size, dialogs, file access, power actions and
// text windows). Every request is one local connection to this process's IPC server; the first big-endian
// int32 chooses the request kind. The process ends when the host service asks, when it has gone (three missed
// instance checks), or on SIGTERM.
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

#include "host/clipboard_data.h"
#include "host/control_session.h"
#include "host/rsp_config_msg.h"
#include "host/text_message.h"
#include "transport/ipc_manager.h"
#include "transport/ipc_socket.h"

class TIpcChannel;

class THostWorkModule : public QObject {
  Q_OBJECT

 public:
  // Request kinds, the first word of a connection.
  static constexpr int kRequestScreen = 3;
  static constexpr int kRequestInput = 4;
  static constexpr int kRequestScreenSize = 5;
  static constexpr int kRequestDialog = 8;
  static constexpr int kRequestExit = 9;
  static constexpr int kRequestFileTransfer = 10;
  static constexpr int kRequestPowerControl = 11;
  static constexpr int kRequestTextMessage = 12;
  // Which of the message windows this process opened are still open: answered with a count and that many ids
  // (the ids request 12 answered with).
  static constexpr int kRequestOpenMessageWindows = 13;
  // A message process holds the windows the host service lets it open, a few dozen; an answer never lists more.
  static constexpr int kMaxListedMessageWindows = 1024;

  static constexpr int kClipboardPollMs = 700;
  // Instance control: a pass every 2 s; three passes in a row without the host service end the process.
  static constexpr int kInstanceCheckMs = 2000;
  static constexpr int kInstanceMissesToQuit = 3;
  static constexpr int kMutexAliveMs = 5000;
  // Pause between the exit request's reply and the end of the process.
  static constexpr int kExitPauseMs = 1000;
  // How long the process's end waits for its screen sessions to end: a session's input gives its spare keycodes
  // back once no client can still be reading them (at most 2.2 s), and the host service terminates a process
  // that has not ended 5 s after it asked.
  static constexpr int kSessionEndWaitMs = 3500;
  // How long the exit request's reply may take to reach the peer before the process ends anyway.
  static constexpr int kReplyHandOverMs = 2000;
  // A text message's text and sender: the bound the host service holds them to.
  static constexpr qint32 kMaxTextBytes = qint32(TTextMessage::kMaxTextBytes);
  // Screen hello records (configuration, version) are small XML documents.
  static constexpr qint32 kMaxHelloRecordBytes = 1 << 20;
  // Input records: a batch of 20-byte input events or one data record.
  static constexpr qint32 kMaxInputRecordBytes = 1 << 20;
  // Messages on the input and screen connections carry the clipboard, up to the clipboard's own limit.
  static constexpr qint32 kMaxMessageRecordBytes = qint32(kMaxClipboardMessageBytes);

  // The answer to a record comes once the peer has read all of it (a message: read and parsed): a large one (a
  // clipboard message) is given this much more time per MiB on top of the connection's read time-out. Parsing a
  // document of tens of megabytes takes seconds, many more on a machine that is busy.
  static constexpr int kAnswerWaitMsPerMiB = 4000;
  // A peer still parsing a large message says so with this word, in place of the answer, every
  // kAnswerPendingStepMs: on a busy machine parsing may take longer than any rate per MiB allows, and the waiter
  // then waits on for as long as the peer shows it is still at work. No answer is ever this value.
  static constexpr int kAnswerPending = -2;
  static constexpr int kAnswerPendingStepMs = 500;
  // Reads the int32 answer to a record of `recordBytes` just written, waiting accordingly; pending words are
  // read past.
  static bool readAnswer(TIpcSocket& socket, qsizetype recordBytes, int& answer);
  // Runs `parse` (of a message just read from `socket`) on a helper thread and meanwhile writes pending words to
  // the waiting peer. False when a pending word could not be written.
  static bool parseWhileAnswerPends(TIpcSocket& socket, const std::function<void()>& parse);

  // Records on a screen connection, work process to host service.
  static constexpr int kOutputKeepAlive = 0;
  static constexpr int kOutputFrame = 1;
  static constexpr int kOutputData = 2;
  static constexpr int kOutputMessage = 3;
  static constexpr int kOutputMonitors = 4;
  // Records on an input connection, host service to work process.
  static constexpr int kInputEvents = 1;
  static constexpr int kInputData = 2;
  static constexpr int kInputMessage = 3;
  static constexpr int kInputKeepAlive = 7;
  // The message telling the viewer that the capture's configuration changed.
  static constexpr int kConfigChangedCode = 1;
  // Viewers from this build on get the display list.
  static constexpr int kMonitorListViewerVersion = 69110;
  // The display list goes out at once and then this many more times at fMonitorResendMs steps.
  static constexpr int kMonitorTimedSends = 4;
  static constexpr int kMonitorResendMs = 5000;
  // Longest wait for a frame before a keep-alive goes out.
  static constexpr int kFrameWaitMs = 500;
  // Lets the capture start before the loop looks at it.
  static constexpr int kCaptureStartPauseMs = 200;
  // An input request looks for its screen session, registered and capturing, this many times, kInputLookupPauseMs
  // apart.
  static constexpr int kInputLookups = 6;
  static constexpr int kInputLookupPauseMs = 500;

  explicit THostWorkModule(QObject* parent = nullptr);
  ~THostWorkModule() override;

  void init();
  // Listens on the socket of "zoq_ipc_" + id; false when listening failed.
  bool initIPC(QString id);
  // Removes the socket file this process listens on, before it leaves through _exit (which closes no server).
  // Safe from any thread; a file that is not our socket is left alone.
  void removeSocketFile();
  // Stops the screen sessions and waits (at most `waitMs`) for their ends, so what they put right on the desktop
  // as they end (keys let go, spare keycodes given back) is done before the process leaves.
  void endScreenSessions(int waitMs = kSessionEndWaitMs);
  void startInstanceControlThread();
  // One pass of the clipboard poll.
  void pollClipboard();
  // The screen-size reply: the primary screen in device pixels, or in logical pixels with mode 2. Without a
  // GUI application or a screen the size stays as it is.
  static void fillScreenSize(int captureResMode, base::TXmlRspConfigMsg& record);

  TIpcManager fIpcManager;
  TIpcServer fIpcServer;
  // The value of "-ipc".
  QString fIpcId;
  // The socket file we listen on; empty until listening succeeded.
  QString fSocketPath;
  // The value of "-capture-res"; 2 captures at the logical resolution.
  int fCaptureResMode = 0;
  TControlSessionManager fControlSessions;
  QTimer fClipboardTimer;
  qint64 fLastChangeCount = -1;

  // The clipboard's change count (the desktop's counter unless a test sets another).
  std::function<qint64()> fChangeCount;
  // Steps of the display list's timed sends (tests shorten them).
  int fMonitorResendMs = kMonitorResendMs;
  // Ends the process after an exit request (flushes the logs and leaves unless a test sets another).
  std::function<void(int status)> fLeave;

 public slots:
  void newIpcConnectionHandler(quintptr descriptor);
  void disconnectChannelHandler(TIpcChannel& channel);
  void processIpcHandler(TIpcChannel& channel);
  void processIpcScreen(TIpcChannel& channel);
  void processIpcInput(TIpcChannel& channel);
  void processIpcTeminalSessionInfo(TIpcChannel& channel);
  void processIpcShowDialog(TIpcChannel& channel);
  void processIpcFtp(TIpcChannel& channel);
  void processIpcExitProcess(TIpcChannel& channel);
  void processIpcPowerControl(TIpcChannel& channel);
  void processIpcTextMessage(TIpcChannel& channel);
  void processIpcOpenMessageWindows(TIpcChannel& channel);
  void onClipboardChanged();
};
