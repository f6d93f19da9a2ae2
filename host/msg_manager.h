#pragma once
// A pair of message queues handed between the threads of a screen session: the receive side and the send
// side, each with its own lock. A queue owns the messages on it; whoever takes one owns it from then on.
#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <atomic>

template <class T>
class TMsgManager {
 public:
  TMsgManager() = default;
  TMsgManager(const TMsgManager&) = delete;
  TMsgManager& operator=(const TMsgManager&) = delete;
  virtual ~TMsgManager() { clearMsgQueues(); }

  void receiveMessageAdd(T* m) {
    {
      QMutexLocker locker(&fReceiveLock);
      fReceiveList.append(m);
    }
    if (QSemaphore* signal = fReceiveSignal.load(); signal && signal->available() == 0) signal->release();
  }
  void sendMessageAdd(T* m) {
    QMutexLocker locker(&fSendLock);
    fSendList.append(m);
  }
  // The first message of a side, now owned by the caller; null when the side is empty. Null entries are
  // skipped. There is no blocking wait: consumers poll, or sleep on fReceiveSignal.
  T* receiveMessageTake() { return takeFirst(fReceiveLock, fReceiveList); }
  T* sendMessageTake() { return takeFirst(fSendLock, fSendList); }

  // Deletes every message on both sides; the pair stays usable.
  void clearMsgQueues() {
    {
      QMutexLocker locker(&fSendLock);
      qDeleteAll(fSendList);
      fSendList.clear();
    }
    {
      QMutexLocker locker(&fReceiveLock);
      qDeleteAll(fReceiveList);
      fReceiveList.clear();
    }
  }

  // Optional: released (up to one permit) after every receiveMessageAdd, so the receive side's consumer can sleep
  // until something comes. Its owner clears it before the semaphore goes.
  std::atomic<QSemaphore*> fReceiveSignal{nullptr};

  QRecursiveMutex fReceiveLock;
  QRecursiveMutex fSendLock;
  QList<T*> fReceiveList;  // guarded by fReceiveLock
  QList<T*> fSendList;     // guarded by fSendLock

 private:
  static T* takeFirst(QRecursiveMutex& lock, QList<T*>& list) {
    QMutexLocker locker(&lock);
    while (!list.isEmpty()) {
      T* m = list.takeFirst();
      if (m) return m;
    }
    return nullptr;
  }
};
