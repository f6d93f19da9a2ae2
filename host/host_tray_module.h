#pragma once
// The core of the tray process, which runs in the user's graphical session: the notification panel, the local
// IPC server the host service (daemon or agent) connects to as client, the host's quit and title messages, and
// the watch that ends the tray once neither the host service nor the user's settings dialog runs.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>

#include "transport/ipc_manager.h"

class QWidget;
class TIpcChannel;
class TIpcServer;

class THostTrayModule : public QObject {
  Q_OBJECT
 public:
  // Messages from the host.
  static constexpr int kMsgSetTitle = 2;
  static constexpr int kMsgQuit = 10;
  // Both ends of the tray link carry messages of a code and a title or a session id; a frame of either, packed or
  // inflated, stays far below this, and the host's end is a root daemon reading a user's process.
  static constexpr qint64 kMaxTrayFrameBytes = qint64(1) << 20;
  // The instance watch: a pass every 2 s, each mutex given 5 s to show its heartbeat, and the tray ends after
  // this many passes in a row that found neither alive.
  static constexpr int kInstanceCheckMs = 2000;
  static constexpr int kMutexAliveWaitMs = 5000;
  static constexpr int kInstanceMissLimit = 3;

  explicit THostTrayModule(QObject* parent = nullptr);
  ~THostTrayModule() override;

  // Called once by the tray role's entry, after fIpcId was set. `agent`: the tray of the per-user agent.
  void init(bool agent);
  // Opens the server the host connects to; false when one exists already or listening fails.
  bool initIPC(QString ipcId);
  // Removes the server's socket file; for a process leaving without taking the module apart (any thread).
  void removeSocketFile();

  // The panel may delete itself when closed.
  QPointer<QWidget> fPanel;
  TIpcServer* fIpcServer = nullptr;
  TIpcManager fIpcManager;
  // Names the tray's local IPC server; from the "-ipc" option.
  QString fIpcId;
  // The server's socket file once it listens.
  QString fSocketPath;
  bool fAgent = false;
  // Host channels accepted and not yet closed.
  std::atomic<int> fChannelCount{0};
  // A host channel was accepted at least once.
  std::atomic<bool> fDaemonConnected{false};

 public slots:
  void newIpcConnectionHandler(quintptr aSocketDescriptor);
  void disconnectChannelHandler(TIpcChannel& aChannel);
  void startInstanceControlThread();
  // On the channel's thread.
  void processXmlMsg(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);

 private:
  // Asked to stop when the module goes; it deletes itself once finished.
  QPointer<QThread> fInstanceControlThread;
  // Wakes the instance watch when the module goes; shared, since the thread may outlive the module.
  std::shared_ptr<QSemaphore> fInstanceControlStop = std::make_shared<QSemaphore>(0);
};
