#pragma once
// Shared by the threads that use one byte stream: one reader and one writer at a time, and a small budget of
// frames in flight for owners that want one.
#include <QRecursiveMutex>
#include <QSemaphore>

class TIOSynchronizer {
 public:
  // Two frames in flight keep the pipe busy without letting a slow peer queue up more.
  static constexpr int kFramesInFlight = 2;

  TIOSynchronizer() : fFrames(kFramesInFlight) {}
  TIOSynchronizer(const TIOSynchronizer&) = delete;
  TIOSynchronizer& operator=(const TIOSynchronizer&) = delete;

  QRecursiveMutex fReadLock;
  QRecursiveMutex fWriteLock;
  QSemaphore fFrames;
};
