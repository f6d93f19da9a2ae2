#pragma once
// The command channel: one small command per connection (echo, keep-alive, power action, text message). The
// connection's thread reads and decodes the request, runs the command on a thread of its own while it writes
// keep-alives, then writes the reply and waits for the viewer's acknowledgement.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>

class THostSession;
class TByteBudget;
namespace network {
class TIOHandlerQt;
class TTCPSocket;
}  // namespace network

class THostCmdProcessorThread : public QThread {
  Q_OBJECT

 public:
  // A request is a few strings and at most a small data part; a larger block is a flood, refused before the
  // bytes are read.
  static constexpr qint32 kMaxBlockBytes = 16 << 20;
  // Inflated requests of all command connections together: one request's full allowance (256 MiB), so many
  // session holders sending bombs at once cannot multiply it.
  static constexpr int64_t kMaxInflatedBytesTogether = int64_t(256) << 20;
  // The shared budget; tests narrow it.
  static TByteBudget& inflateBudget();

  static constexpr int kCmdEcho = 1;
  static constexpr int kCmdKeepAlive = 5;
  static constexpr int kCmdPowerControl = 12;
  static constexpr int kCmdTextMessage = 16;

  // Viewers from this build on acknowledge the reply with one int32.
  static constexpr int kAckViewerVersion = 70180;

  // Pauses of the connection's thread; tests shorten them.
  struct TTimings {
    int keepAliveMs = 500;      // between two keep-alive zeros while the command runs
    int oldViewerWaitMs = 3000;  // after the reply, for viewers that send no acknowledgement
  };

  // A decoded request.
  struct TRequest {
    int command = 0;
    QList<QString> params;
    QByteArray data;
  };

  // A request is a command and a few parameters; a list of more strings is refused while it is read.
  static constexpr qsizetype kMaxRequestStrings = 64;

  // The inflated payload: [int32 little-endian L > 0][L bytes of string list][data]. The list's last string
  // is the command number (decimal, not 0); the others are the parameters. False for anything else, for a list
  // of more than kMaxRequestStrings strings, and when `mayHold` refuses the bytes the strings take.
  static bool parsePayload(QByteArray payload, TRequest& out, const std::function<bool(int64_t)>& mayHold = {});
  // A request block as it arrives (encrypted under `keyHandle`, then zlib) to the request.
  static bool decodeRequest(unsigned keyHandle, QByteArray block, TRequest& out);
  // The same, asking `mayGrow` before the inflated buffer grows to a total (false refuses the request).
  static bool decodeRequest(unsigned keyHandle, QByteArray block, TRequest& out,
                            const std::function<bool(int64_t)>& mayGrow);
  // The result block: the strings followed by the code, as a string list behind its little-endian length, the
  // data behind it, compressed and encrypted under `keyHandle`.
  static bool encodeResult(unsigned keyHandle, const QList<QString>& results, int resultCode,
                           const QByteArray& resultData, QByteArray& block);

  // Serves one command on the connection's thread; returns when the connection is done (the caller closes it).
  static void doTransportCmd(network::TTCPSocket& socket, THostSession* session);
  // The same on any stream, with the given pauses.
  static void serve(network::TIOHandlerQt& stream, THostSession* session, const TTimings& timings);

  THostCmdProcessorThread(QString sessionId, int command, QList<QString> params, QByteArray data);
  // Asks the thread to stop and waits for it without limit.
  ~THostCmdProcessorThread() override;

  const QString fSessionId;
  const int fCommand;
  const QList<QString> fParams;
  const QByteArray fData;
  // Set by run when the command was handled; the result members are read only after it is set.
  std::atomic<bool> fDone{false};
  int fResultCode = 0;  // 0: no result
  QList<QString> fResults;
  QByteArray fResultData;

 protected:
  void run() override;

 private:
  void powerControl(THostSession& session);
  void textMessage(THostSession& session);
};
