/*
 * Keeps one component's channels and owns each one added, freeing it on the manager's thread once
 * the channel's own thread has ended. channelFinished runs on the ending thread and records the
 * channel; it then queues releaseFinishedChannels, which waits for the thread and deletes the
 * channel. defProcessXmlMsg runs one channel's conversation: a handshake word, then a transport
 * thread that reads frames, with each received record emitted as processXmlMsg and the channel's
 * send queue drained between reads. fChannels, fOwned and fFinished are read and changed only
 * under fMutex.
 */
#include "transport/ipc_manager.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>

#include "foundation/global_const.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "transport/app_instance.h"
#include "transport/msg_transport.h"

namespace {

// Polled by closeAllChannelsAndWait while the owners' disconnect handlers remove the channels.
constexpr int kCloseWaitPassMs = 50;

QString abbr() { return GlobalConst::VerAbbr.toLower(); }

}  // namespace

TIpcManager::TIpcManager() = default;

// The owned list is taken out under the lock, and each thread is waited for outside it, because a
// finishing channel's channelFinished takes fMutex on that thread and would otherwise block the
// wait.
TIpcManager::~TIpcManager() {
  closeAllChannelsAndWait();
  blockSignals(true);
  QList<TIpcChannel*> owned;
  {
    QMutexLocker lock(&fMutex);
    owned.swap(fOwned);
    fFinished.clear();
  }
  for (TIpcChannel* channel : owned) {
    channel->wait();
    delete channel;
  }
}

// ---- the list ----

bool TIpcManager::addChannel(TIpcChannel* channel) {
  if (!channel || fClosing.load()) return false;
  // Channels whose threads have already ended are freed before the new one is listed.
  releaseFinishedChannels();
  QMutexLocker lock(&fMutex);
  if (fChannels.contains(channel)) return false;
  // A peer that writes faster than its frames are taken waits in its own writes once one frame is unread here.
  if (!channel->isRunning() && !channel->isFinished())
    channel->fMaxBufferedReadBytes = std::min(fMaxFrameBodyBytes, TMySocketBase::kMaxBufferedReadBytes);
  fChannels.append(channel);
  // A channel that was removed and then added again is still owned and already connected, so its
  // finished handler is attached only once.
  if (!fOwned.contains(channel)) {
    fOwned.append(channel);
    connect(channel, &QThread::finished, this, [this, channel]() { channelFinished(channel); },
            Qt::DirectConnection);
  }
  return true;
}

bool TIpcManager::removeChannel(TIpcChannel* channel) {
  if (!channel) return false;
  QMutexLocker lock(&fMutex);
  // The channel stays owned: it is still freed when its thread ends, even after removal.
  return fChannels.removeAll(channel) > 0;
}

int TIpcManager::getActiveChannelCount() {
  QMutexLocker lock(&fMutex);
  return int(fChannels.size());
}

void TIpcManager::sendMsg(TMyMessage* message) {
  QMutexLocker lock(&fMutex);
  // Holding fMutex while iterating keeps every listed pointer alive, since releaseFinishedChannels
  // unlists a channel under the lock before deleting it.
  for (TIpcChannel* channel : fChannels) channel->sendMsg(message);
}

void TIpcManager::closeAllChannelsAndWait() {
  fClosing.store(true);
  {
    QMutexLocker lock(&fMutex);
    for (TIpcChannel* channel : fChannels) channel->myTerminate();
  }
  while (getActiveChannelCount() > 0) QThread::msleep(kCloseWaitPassMs);
  releaseFinishedChannels();
}

void TIpcManager::channelFinished(TIpcChannel* channel) {
  // Runs at the very end of the channel's own thread, which cannot free itself: the manager's thread does.
  {
    QMutexLocker lock(&fMutex);
    // Ignores a channel that is already freed or already recorded.
    if (!fOwned.contains(channel) || fFinished.contains(channel)) return;
    fFinished.append(channel);
  }
  QMetaObject::invokeMethod(this, [this]() { releaseFinishedChannels(); }, Qt::QueuedConnection);
}

void TIpcManager::releaseFinishedChannels() {
  QList<TIpcChannel*> finished;
  {
    QMutexLocker lock(&fMutex);
    finished.swap(fFinished);
    for (TIpcChannel* channel : finished) {
      fOwned.removeAll(channel);
      fChannels.removeAll(channel);
    }
  }
  for (TIpcChannel* channel : finished) {
    // The finished signal fires from inside the thread, so the wait makes sure the thread has
    // fully returned before the object is deleted.
    channel->wait();
    delete channel;
  }
}

// ---- the standard conversation ----

void TIpcManager::defProcessXmlMsgClient(TIpcChannel& aChannel) { defProcessXmlMsg(aChannel, true); }

void TIpcManager::defProcessXmlMsgServer(TIpcChannel& aChannel) { defProcessXmlMsg(aChannel, false); }

void TIpcManager::defProcessXmlMsg(TIpcChannel& channel, bool client) {
  // The copy keeps the socket alive for the whole conversation, even after run clears fSocket.
  const std::shared_ptr<TIpcSocket> socket = channel.fSocket;
  if (!socket) return;
  // Ends the socket whatever way the conversation ends.
  const TScopeExit end([&socket] { socket->myTerminate(); });

  // The client writes its word and then reads, while the server reads and then writes, so neither
  // side waits for the other to speak first.
  int peerWord = 0;
  if (client) {
    if (!socket->writeInt32(kHandshakeValue, true) || !socket->readInt32(peerWord, true)) return;
    if (peerWord != kHandshakeValue) return;
  } else {
    if (!socket->readInt32(peerWord, true) || peerWord != kHandshakeValue) return;
    if (!socket->writeInt32(kHandshakeValue, true)) return;
  }

  TMsgTransportThread transport(*socket, 0);
  transport.fUseZstd = false;
  transport.fMaxInflatedFrameBytes = fMaxInflatedFrameBytes;
  transport.fMaxFrameBodyBytes = fMaxFrameBodyBytes;
  transport.fMaxReceivedBytes = fMaxReceivedBytes;
  // The transport releases fWake on each arrival, which cuts the sleep below short.
  transport.fArrivalSignal = &channel.fWake;
  transport.start(QThread::InheritPriority);
  if (!transport.waitForInit()) return;

  // Only the server side closes idle peers.
  const int idleCloseMs = client ? 0 : fIdleCloseMs.load();
  QElapsedTimer sinceMessage;
  sinceMessage.start();
  for (;;) {
    if (!transport.isRunning() || transport.ended() || !socket->connected() || socket->isTerminated() ||
        channel.isTerminated())
      return;
    if (idleCloseMs > 0 && sinceMessage.elapsed() > idleCloseMs) {
      TSimpleLogTech::log(QStringLiteral("Local IPC: closed a connection that sent nothing for %1 ms")
                              .arg(idleCloseMs)
                              .toStdString());
      return;
    }
    int code = 0;
    QByteArray payload;
    // Every waiting record is handled before anything is sent, and a handler that terminates the
    // channel ends the loop.
    while (transport.read(code, payload)) {
      sinceMessage.restart();
      emit processXmlMsg(channel, code, payload);
      if (channel.isTerminated() || channel.isFinished()) return;
      payload.clear();
    }
    // Sleeps until something arrives, is queued or ends (a permit left from a message already handled only
    // costs one pass).
    int waitMs = kIdlePassMs;
    // The sleep is cut so the loop wakes just past the idle deadline. For example, with
    // idleCloseMs of 3000 and 1000 ms elapsed, the wait is 2001 ms; with 3500 ms elapsed, the
    // result is negative and is bounded up to 1 ms.
    if (idleCloseMs > 0) waitMs = int(qBound(qint64(1), idleCloseMs - sinceMessage.elapsed() + 1, qint64(kIdlePassMs)));
    channel.fWake.tryAcquire(1, waitMs);
    // sendMsg queues under the same mutex, so messages leave in the order they were queued.
    QMutexLocker lock(&channel.fSendMutex);
    while (!channel.fSendQueue.empty()) {
      auto& entry = channel.fSendQueue.front();
      transport.send(entry.first, entry.second);
      channel.fSendQueue.pop_front();
    }
  }
}

// ---- names ----

QString TIpcManager::processIpcName(const QString& id) { return abbr() + QStringLiteral("_ipc_") + id; }

QString TIpcManager::hostSettingsIpcName() { return TAppInstanceThread::Ipc_VYX_Host; }

QString TIpcManager::userAgentSettingsIpcName(const QString& user) {
  return TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_User_Agent + user);
}

QString TIpcManager::configSettingsIpcName(const QString& user) {
  return TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Config_Settings + user);
}

QString TIpcManager::sessionAgentIpcName(const QString& user) {
  return TAppInstanceThread::correctMutexName(abbr() + QStringLiteral("_ipc_") +
                                              TAppInstanceThread::Ipc_VYX_Session_Agent + user);
}
