// Linked into every program of the ThreadSanitizer build. Qt's locks, semaphores, wait conditions and thread
// joins run inside the uninstrumented Qt library (futexes), so the sanitizer would not see the order they give
// and would report every guarded access as a race. Each call our code makes goes through a definition here that
// calls Qt's own and tells the sanitizer what it ordered.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);
}

namespace {

// Qt's own definition of the symbol, looked up once.
template <class F>
F real(const char* symbol) {
  void* f = dlsym(RTLD_NEXT, symbol);
  if (!f) {
    std::fprintf(stderr, "qt_sync_annotations: %s not found\n", symbol);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

}  // namespace

bool QRecursiveMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT {
  static const auto f = real<bool (*)(QRecursiveMutex*, int)>("_ZN15QRecursiveMutex7tryLockEi");
  const bool locked = f(this, timeout);
  if (locked) __tsan_acquire(this);
  return locked;
}

void QRecursiveMutex::unlock() noexcept {
  static const auto f = real<void (*)(QRecursiveMutex*)>("_ZN15QRecursiveMutex6unlockEv");
  __tsan_release(this);
  f(this);
}

// The contended halves of QMutex; the uncontended ones are atomics inlined into our code, which the sanitizer
// sees on the same address.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT {
  static const auto f = real<void (*)(QBasicMutex*)>("_ZN11QBasicMutex12lockInternalEv");
  f(this);
  __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT {
  static const auto f = real<bool (*)(QBasicMutex*, int)>("_ZN11QBasicMutex12lockInternalEi");
  const bool locked = f(this, timeout);
  if (locked) __tsan_acquire(this);
  return locked;
}

void QBasicMutex::unlockInternal() noexcept {
  static const auto f = real<void (*)(QBasicMutex*)>("_ZN11QBasicMutex14unlockInternalEv");
  __tsan_release(this);
  f(this);
}

void QSemaphore::acquire(int n) {
  static const auto f = real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
  f(this, n);
  __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n) {
  static const auto f = real<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
  const bool taken = f(this, n);
  if (taken) __tsan_acquire(this);
  return taken;
}

bool QSemaphore::tryAcquire(int n, int timeout) {
  static const auto f = real<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
  const bool taken = f(this, n, timeout);
  if (taken) __tsan_acquire(this);
  return taken;
}

void QSemaphore::release(int n) {
  static const auto f = real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
  __tsan_release(this);
  f(this, n);
}

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline) {
  static const auto f = real<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
      "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
  __tsan_release(mutex);
  const bool woken = f(this, mutex, deadline);
  __tsan_acquire(mutex);
  __tsan_acquire(this);
  return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline) {
  static const auto f = real<bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer)>(
      "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
  __tsan_release(lock);
  const bool woken = f(this, lock, deadline);
  __tsan_acquire(lock);
  __tsan_acquire(this);
  return woken;
}

void QWaitCondition::wakeOne() {
  static const auto f = real<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeOneEv");
  __tsan_release(this);
  f(this);
}

void QWaitCondition::wakeAll() {
  static const auto f = real<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
  __tsan_release(this);
  f(this);
}

// A thread's start orders what the starter did before it with everything the thread does; its end orders what it
// did with whoever sees it finished.
void QThread::start(Priority priority) {
  static const auto f = real<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
  QObject::connect(this, &QThread::started, this, [this] { __tsan_acquire(this); }, Qt::DirectConnection);
  QObject::connect(this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
  __tsan_release(this);
  f(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline) {
  static const auto f = real<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
  const bool done = f(this, deadline);
  if (done) __tsan_acquire(this);
  return done;
}

bool QThread::isFinished() const {
  static const auto f = real<bool (*)(const QThread*)>("_ZNK7QThread10isFinishedEv");
  const bool finished = f(this);
  if (finished) __tsan_acquire(const_cast<QThread*>(this));
  return finished;
}

bool QThread::isRunning() const {
  static const auto f = real<bool (*)(const QThread*)>("_ZNK7QThread9isRunningEv");
  const bool running = f(this);
  if (!running) __tsan_acquire(const_cast<QThread*>(this));
  return running;
}

// Queued calls and posted events: Qt's event queues are guarded inside the library. Whatever a thread did before
// it queued a call or posted an event is ordered before every event delivered afterwards (one order for all
// queues: coarser than Qt's, never finer).
// A blocking queued call also orders the other way: the caller goes on only after the receiving thread has run
// the call (Qt releases the caller from inside the library), so what the call did is ordered before the caller's
// next step. Only blocking calls take that edge; a plain queued call's caller learns nothing of the receiver.
namespace {
char gEventOrder;
char gEventDone;
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority) {
  static const auto f =
      real<void (*)(QObject*, QEvent*, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
  __tsan_release(&gEventOrder);
  f(receiver, event, priority);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret) {
  static const auto f = real<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
      "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
  __tsan_release(&gEventOrder);
  const bool invoked = f(object, slot, type, ret);
  if (type == Qt::BlockingQueuedConnection) __tsan_acquire(&gEventDone);
  return invoked;
}

void QMetaObject::activate(QObject* sender, const QMetaObject* m, int localSignalIndex, void** argv) {
  static const auto f = real<void (*)(QObject*, const QMetaObject*, int, void**)>(
      "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
  __tsan_release(&gEventOrder);
  f(sender, m, localSignalIndex, argv);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv) {
  static const auto f = real<void (*)(QObject*, int, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
  __tsan_release(&gEventOrder);
  f(sender, signalOffset, localSignalIndex, argv);
}

bool QObject::event(QEvent* event) {
  static const auto f = real<bool (*)(QObject*, QEvent*)>("_ZN7QObject5eventEP6QEvent");
  __tsan_acquire(&gEventOrder);
  const bool handled = f(this, event);
  __tsan_release(&gEventDone);
  return handled;
}

// The application object's events (queued calls to it among them) never reach the definition above: inside Qt's
// core library QCoreApplication::event goes to QObject::event directly, not through the symbol table. The GUI
// and widget applications' event() call this one through it, and so do plain core applications' virtual calls.
bool QCoreApplication::event(QEvent* event) {
  static const auto f = real<bool (*)(QCoreApplication*, QEvent*)>("_ZN16QCoreApplication5eventEP6QEvent");
  __tsan_acquire(&gEventOrder);
  const bool handled = f(this, event);
  __tsan_release(&gEventDone);
  return handled;
}

bool QThread::event(QEvent* event) {
  static const auto f = real<bool (*)(QThread*, QEvent*)>("_ZN7QThread5eventEP6QEvent");
  __tsan_acquire(&gEventOrder);
  const bool handled = f(this, event);
  __tsan_release(&gEventDone);
  return handled;
}
