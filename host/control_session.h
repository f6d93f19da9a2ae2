#pragma once
// The work process's registry of screen sessions, keyed by the id the host service chose for the screen
// channel. Lock order where nested: registry, then a record, then a queue side.
#include <QList>
#include <QRecursiveMutex>
#include <atomic>

#include "foundation/message.h"
#include "foundation/version.h"
#include "host/msg_manager.h"
#include "host/screen_services.h"

class TControlSession {
 public:
  explicit TControlSession(int id);
  TControlSession(const TControlSession&) = delete;
  TControlSession& operator=(const TControlSession&) = delete;
  ~TControlSession();

  // Guards the two thread pointers while they are created, read or released.
  QRecursiveMutex fLock;
  const int fId;
  // Set once when the session is torn down; every user treats a stopping session as gone.
  std::atomic<bool> fStop{false};
  TVersion fViewerVersion;
  // Owned, but stopped and deleted by the screen request that created them, before the record goes.
  TScreenCapture* fCapture = nullptr;
  TScreenEvent* fScreenEvent = nullptr;
  TMsgManager<TMyMessage> fDataQueues;     // IPC records of kind 2
  TMsgManager<TMyMessage> fMessageQueues;  // IPC records of kind 3
  // 0 lets clipboard-changed notices through; any other value stops them for this session.
  std::atomic<int> fClipboardTransferMode{0};
};

class TControlSessionManager {
 public:
  // The message code of the "host clipboard changed" notice.
  static constexpr int ClipboardChangedCode = 8;

  TControlSessionManager();
  TControlSessionManager(const TControlSessionManager&) = delete;
  TControlSessionManager& operator=(const TControlSessionManager&) = delete;
  virtual ~TControlSessionManager();

  // The listed record with that id, or a new one appended.
  TControlSession* createControlSession(int id);
  TControlSession* getControlSession(int id);
  // Unlists and destroys the record (its queued messages go with it); its threads must be gone already.
  bool deleteControlSession(int id);
  // Queues a code-8 message on the send side of each running session's message queues whose clipboard mode
  // is 0. Returns how many were notified.
  int notifyClipboardChanged();
  // Asks each record's input thread to stop and waits for it; the thread objects stay in place.
  void stopScreenEvents();
  void stopScreenCaptures();
  // Waits until every record is gone (their screen requests have ended them) or `waitMs` has passed; whether
  // none is left.
  bool waitUntilNoSessions(int waitMs);
  void clearControlSessions();

  QRecursiveMutex fLock;
  QList<TControlSession*> fSessions;  // in creation order
};
