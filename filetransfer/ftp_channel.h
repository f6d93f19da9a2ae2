#pragma once
// One viewer's file-transfer channel on the daemon's side, run on the connection's thread: the encrypted
// configuration and its confirmation, the session mode, and then the file task either here in the service
// (service mode) or in a work process in the console user's session, bridged record by record over local IPC
// (bridge mode).
#include <QByteArray>
#include <QtGlobal>

class QSemaphore;
class THostSession;
class THostSessionMode;
class TMsgTransportThread;
namespace network {
class TIOHandlerQt;
class TTCPSocket;
}  // namespace network

namespace filetransfer {

class TFtpChannel {
 public:
  // The configuration block's length, checked before anything is allocated.
  static constexpr qint64 kMinConfigBytes = 1;
  static constexpr qint64 kMaxConfigBytes = 10485760;
  static constexpr int kConfirmCode = 180;
  static constexpr int kFileTransferMode = 23;
  // "user_access": where the task runs.
  static constexpr int kInService = 0;
  static constexpr int kInWorkProcess = 1;
  // Viewers from this version on frame the service-mode task with zstd.
  static constexpr int kFirstZstdVersion = 70250;
  // The work process's request kind for a file task.
  static constexpr int kFtpRequestKind = 10;
  static constexpr int kWorkStartWaitMs = 3000;
  static constexpr int kIpcConnectAttempts = 3;
  // The bridge looks at the session mode's closed flag this often.
  static constexpr int kModeCheckMs = 1000;
  // Received records the bridge leaves untaken on either leg before that leg stops reading: records only pass
  // through, and the far side's send queue already holds up to its bound, so each leg reads ahead only a little
  // (and one record however large).
  static constexpr qint64 kBridgeReadAheadBytes = qint64(8) << 20;

  // Runs the whole channel under `mode`, the session mode the dispatch listed for this connection; returns when
  // it has ended (the caller closes the socket).
  static void process(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode);
  // The same on any stream (the tests' entry); without a listed mode the channel lists one of its own.
  static void processStream(network::TIOHandlerQt& stream, THostSession* session, THostSessionMode* listed = nullptr);

  // Reads the configuration block and returns its "user_access" (0 when absent or unreadable); false when the
  // length is out of bounds, a read fails or the block does not decrypt.
  static bool readConfig(network::TIOHandlerQt& stream, unsigned keyHandle, int& userAccess);
  // Writes the encrypted code-180 record with its length.
  static bool writeConfirmation(network::TIOHandlerQt& stream, unsigned keyHandle);

  // Sets one of the bridge's two transports up before its start: it signals `arrival` and reads ahead only
  // kBridgeReadAheadBytes.
  static void prepareLeg(TMsgTransportThread& leg, QSemaphore* arrival);
  // Passes records between the viewer's and the work process's transports until either ends or `mode` closes.
  // While idle it backs off, waiting on `arrival` (when given; both transports signal it) rather than sleeping.
  static void pump(TMsgTransportThread& viewer, TMsgTransportThread& work, THostSessionMode& mode,
                   QSemaphore* arrival = nullptr);

 private:
  static void bridge(network::TIOHandlerQt& stream, THostSession* session, THostSessionMode& mode);
};

// Registers the channel with the host's dispatch.
void registerFtpChannel();

}  // namespace filetransfer
