/*
 * Reads the viewer's commands on this thread and forwards them to the work process over a separate
 * IPC link. run first settles view-only from the host options and the session's rights, then
 * loops: connect when needed, drain the queue of messages, wait for the viewer, and handle one
 * command. Each command yields Next, Reconnect or End, so a broken link to the work process is
 * renewed without ending the channel, while a failed viewer read ends it. Input events and a
 * message that a broken link leaves unsent are kept in fPendingEvents and fUnsent with attempt
 * counts and go first on the next link, and keep-alives are sent between read pieces and beside
 * long serialising.
 */
#include "screen/screen_input_thread.h"

#include <QMutexLocker>

#include "foundation/compression.h"
#include "foundation/encryption.h"
#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/host_work_module.h"
#include "host/user_access.h"
#include "screen/screen_wire.h"
#include "transport/io_handler.h"
#include "transport/ipc_channel.h"

namespace {

// Every integer on the work-process link is written and read big-endian.
constexpr bool kBigEndian = true;

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }
void logUser(const QString& text) { TSimpleLogUser::log(text.toStdString()); }

}  // namespace

TScreenInputThread::TScreenInputThread(network::TIOHandlerQt& viewer, QString sessionId, TIOSynchronizer& sync,
                                       TMsgManager<TMyMessage>& toWorkProcess, TMsgManager<TMyMessage>& fromViewer,
                                       unsigned int token, bool zstd)
    : QThread(nullptr),
      fSessionId(std::move(sessionId)),
      fViewer(viewer),
      fSync(sync),
      fToken(token),
      fZstd(zstd),
      fToWorkProcess(toWorkProcess),
      fFromViewer(fromViewer) {}

// The interruption request lets run leave its loop, and wait blocks until it has, so the thread
// has stopped before its members are destroyed.
TScreenInputThread::~TScreenInputThread() {
  requestInterruption();
  wait();
}

// filterEvents takes the flags word by reference and may change it; the result is stored back so
// the channel reads the latest word once the thread has ended.
QByteArray TScreenInputThread::processEventsPacket(const QByteArray& events) {
  const bool viewOnly = fViewOnly.load();
  unsigned flags = fCaptureFlags.load();
  screenwire::TEventFilterResult result = screenwire::filterEvents(events, viewOnly, flags);
  fCaptureFlags.store(flags);
  // One log line for each Ctrl+Alt+Del request the filter counted.
  for (int i = 0; i < result.ctrlAltDelRequests; ++i) {
    logTech(QStringLiteral("Ctrl+Alt+Del requested by Viewer%1: not supported on this platform, ignored. IP: %2")
                .arg(viewOnly ? QStringLiteral(" (remote control disabled)") : QString(), fAddress));
  }
  return result.events;
}

void TScreenInputThread::run() {
  fLastKeepAlive = TTickCount::getTickCount();
  // Without the session there is no key to decrypt with, so the thread ends at once.
  THostSession* session = TGlobalHost::fSessionManager.getSessionById(fSessionId, false);
  if (!session) {
    requestInterruption();
    return;
  }
  fKeyHandle = session->keyHandle();
  fAddress = session->ip;
  {
    THostOpt options;
    options.load();
    const THostAccessRule::TFeatureRule rule = THostAccessRule::ruleOf(THostFeature::RemoteControl);
    // View only when the remote-control mode is disabled in the host options, or when the session
    // checks rights and holds none of the remote-control right bits; a session that does not check
    // rights passes the rights test.
    const bool modeDisabled = (options.security.disabled_modes & rule.disabledBit) != 0;
    const bool rightAllowed = !session->check_rights || (session->allowed_rights & rule.rightBits) != 0;
    const bool viewOnly = modeDisabled || !rightAllowed;
    fViewOnly.store(viewOnly);
    if (viewOnly) {
      logUser(QStringLiteral("Remote control is disabled for this session, view only (mode disabled: %1, right "
                             "allowed: %2). IP: %3")
                  .arg(modeDisabled ? 1 : 0)
                  .arg(rightAllowed ? 1 : 0)
                  .arg(fAddress));
    }
  }
  // fRightsKnown is stored only after fViewOnly, so a reader that sees it true also sees the final
  // view-only value.
  fRightsKnown.store(true);
  unsigned initial = fInitialCaptureFlags;
  // For a view-only session the lock-at-end flag is cleared before any event packet can change the
  // word.
  if (fViewOnly.load()) initial &= ~screenwire::kLockAtEndFlag;
  fCaptureFlags.store(initial);

  std::unique_ptr<TIpcSocket> ipc;
  qint64 lastCommand = TTickCount::getTickCount();
  bool needConnect = true;
  bool paused = false;
  bool firstConnect = true;
  while (!isInterruptionRequested()) {
    if (needConnect) {
      // Only reconnects pause, so the first connection is immediate and a failing work process is
      // retried every kIpcReconnectPauseMs instead of in a busy loop.
      if (!firstConnect) QThread::msleep(workipc::kIpcReconnectPauseMs);
      firstConnect = false;
      if (!connectIpc(ipc)) continue;
      needConnect = false;
      fLastKeepAlive = TTickCount::getTickCount();
      // Held-back events go out before any queued message or new viewer command, so typing keeps
      // its order.
      if (!fPendingEvents.isEmpty()) {
        QByteArray events;
        events.swap(fPendingEvents);
        if (!sendEvents(ipc.get(), events)) {
          needConnect = true;
          continue;
        }
      }
    }
    if (!sendQueued(*ipc)) {
      needConnect = true;
      continue;
    }
    // Bounded waits let the keep-alive, the queue and the stop request run on time.
    if (!fViewer.checkForDataOnSource(viewerWaitMs(TTickCount::getTickCount(), lastCommand, fLastKeepAlive))) {
      // A timeout with the viewer still connected only loops back to the queue and keep-alive; a
      // disconnected viewer ends the thread.
      if (!fViewer.connected()) break;
      continue;
    }
    // Marking data seen keeps the short poll for the next kViewerActiveMs.
    lastCommand = TTickCount::getTickCount();
    const TStep step = readViewerCommand(ipc, paused);
    if (step == TStep::End) break;
    if (step == TStep::Reconnect) needConnect = true;
  }
  stopIpcSocket(ipc);
}

// Example: 300 ms after a command the wait is kViewerPollMs, 100; 5000 ms after it with the last
// keep-alive 400 ms ago it is 1001 - 400 = 601; an overdue keep-alive still waits 1 ms.
int TScreenInputThread::viewerWaitMs(qint64 now, qint64 lastCommand, qint64 lastKeepAlive) {
  if (now - lastCommand < kViewerActiveMs) return kViewerPollMs;
  const qint64 untilKeepAlive = kKeepAliveMs - (now - lastKeepAlive);
  return int(qBound(qint64(1), untilKeepAlive, qint64(kKeepAliveMs)));
}

// Any previous socket is stopped first, and the id is read afresh so a work process set through
// setIpcId is reached on the next reconnect; the request kind and the token are the first words on
// the new link.
bool TScreenInputThread::connectIpc(std::unique_ptr<TIpcSocket>& ipc) {
  stopIpcSocket(ipc);
  const QString id = fIpcId.get();
  ipc = workipc::connectWorkProcess(id);
  if (!ipc) {
    logTech(QStringLiteral("TScreenInputThread::run: Error connecting to IPC socket: %1")
                .arg(TIpcChannel::prepareIpcName(workipc::workIpcName(id))));
    return false;
  }
  if (!ipc->writeInt32(kRequestInput, kBigEndian) || !ipc->writeInt32(fToken, kBigEndian)) {
    stopIpcSocket(ipc);
    return false;
  }
  return true;
}

// Each sub-message is its kind, a 32-bit size and the bytes, and counts as delivered only when
// readAnswer succeeds for that byte count.
bool TScreenInputThread::sendSub(TIpcSocket& ipc, int kind, const QByteArray& bytes) {
  if (!ipc.writeInt32(kind, kBigEndian) || !ipc.writeSize32(bytes.size(), kBigEndian) || !ipc.writeData(bytes))
    return false;
  int answer = 0;
  return THostWorkModule::readAnswer(ipc, bytes.size(), answer);
}

// Success clears the attempt count. A null ipc means the link is already known broken: the events
// are only queued and no attempt is counted.
bool TScreenInputThread::sendEvents(TIpcSocket* ipc, const QByteArray& events) {
  if (ipc && sendSub(*ipc, kSubEvents, events)) {
    fPendingEventsAttempts = 0;
    return true;
  }
  // With kMessageSendAttempts at 2, the first broken link keeps the batch and a second failure in
  // a row drops it and resets the count.
  if (ipc && ++fPendingEventsAttempts >= kMessageSendAttempts) {
    logTech(QStringLiteral("TScreenInputThread: %1 bytes of input events could not be handed to the work process and "
                           "were dropped. IP: %2")
                .arg(events.size())
                .arg(fAddress));
    fPendingEventsAttempts = 0;
    return false;
  }
  // The work process hands events on only once it has answered for them: without the answer they were not typed.
  if (fPendingEvents.size() + events.size() <= kMaxEventBytes) fPendingEvents += events;
  return false;
}

bool TScreenInputThread::keepAlive(TIpcSocket* ipc) {
  if (!ipc) return false;
  // At most one keep-alive per kKeepAliveMs; its answer is read, so a dead link is noticed here
  // and returns false.
  if (TTickCount::getTickCount() - fLastKeepAlive < kKeepAliveMs) return true;
  int answer = 0;
  if (!ipc->writeInt32(kSubKeepAlive, kBigEndian) || !ipc->readInt32(answer, kBigEndian)) return false;
  fLastKeepAlive = TTickCount::getTickCount();
  return true;
}

bool TScreenInputThread::keepAliveDuring(TIpcSocket* ipc, const std::function<void()>& work) {
  // The result is whether every keep-alive made while work ran succeeded.
  return workipc::runBeside(work, kKeepAliveStepMs, [this, ipc] { return keepAlive(ipc); });
}

// A message stays in fUnsent with its serialised bytes across broken links, so it is serialised
// once and retried before anything new is taken from the queue.
bool TScreenInputThread::sendQueued(TIpcSocket& ipc) {
  for (;;) {
    if (!fUnsent) {
      TMyMessage* taken = fToWorkProcess.sendMessageTake();
      if (!taken) break;
      fUnsent.reset(taken);
      fUnsentBytes.clear();
      fUnsentAttempts = 0;
      // A clipboard message's document takes a while to write; the link must not go quiet meanwhile.
      TMyMessage& message = *fUnsent;
      const bool alive = keepAliveDuring(&ipc, [&message, this] { message.serialize(fUnsentBytes); });
      // The size check comes before the link check, so an oversized message is dropped even if the
      // link broke while it was being serialised.
      if (fUnsentBytes.size() > kMaxClipboardMessageBytes) {
        // The work process would refuse it and end the link; drop it alone.
        logTech(QStringLiteral("TScreenInputThread: a message of %1 bytes for the work process, more than %2, was "
                               "dropped. IP: %3")
                    .arg(fUnsentBytes.size())
                    .arg(kMaxClipboardMessageBytes)
                    .arg(fAddress));
        fUnsent.reset();
        fUnsentBytes.clear();
        continue;
      }
      if (!alive) return false;  // the message goes on the next link
    }
    if (!sendSub(ipc, kSubMessage, fUnsentBytes)) {
      // The link broke: the message goes again on the next one, unless it has already failed as often.
      if (++fUnsentAttempts >= kMessageSendAttempts) {
        logTech(QStringLiteral("TScreenInputThread: a message (code %1) could not be handed to the work process and "
                               "was dropped. IP: %2")
                    .arg(fUnsent->code)
                    .arg(fAddress));
        fUnsent.reset();
        fUnsentBytes.clear();
      }
      return false;
    }
    fUnsent.reset();
    fUnsentBytes.clear();
  }
  // Once the queue is empty a due keep-alive still goes out, which is how a quiet link reports a
  // break.
  return keepAlive(&ipc);
}

TScreenInputThread::TStep TScreenInputThread::readViewerCommand(std::unique_ptr<TIpcSocket>& ipc, bool& paused) {
  screenwire::TViewerCommandParser parser;
  // The work process's link is kept alive between the pieces; a link that broke meanwhile is renewed once the
  // command has been dealt with.
  bool linkAlive = true;
  {
    // The read lock is held for the whole command, so no other holder of fReadLock reads the
    // viewer socket in the middle of it.
    QMutexLocker readLock(&fSync.fReadLock);
    while (!parser.done() && !parser.refused()) {
      QByteArray bytes;
      if (!fViewer.readData(qMin<qsizetype>(parser.bytesWanted(), kViewerReadPieceBytes), bytes)) {
        logTech(QStringLiteral("TScreenInputThread: the viewer's command could not be read. IP: %1").arg(fAddress));
        return TStep::End;
      }
      parser.feed(bytes);
      // Once the link is found broken, no further keep-alives are tried for this command.
      if (linkAlive) linkAlive = keepAlive(ipc.get());
    }
  }
  // A refused command, like a failed read, ends the channel, while a skipped oversized message
  // costs only that message.
  if (parser.refused()) {
    logTech(QStringLiteral("TScreenInputThread: command %1 with a payload of %2 bytes refused. IP: %3")
                .arg(parser.code())
                .arg(parser.value())
                .arg(fAddress));
    return TStep::End;
  }
  if (parser.skipped()) {
    // Too large for the clipboard's limit: that message alone is lost, the channel goes on.
    logTech(QStringLiteral("TScreenInputThread: a message of %1 bytes, more than the clipboard's limit of %2, "
                           "was read and dropped. IP: %3")
                .arg(parser.value())
                .arg(screenwire::kMaxViewerMessageBytes)
                .arg(fAddress));
    return linkAlive ? TStep::Next : TStep::Reconnect;
  }
  switch (parser.code()) {
    case screenwire::kViewerEvents: {
      const TStep after = linkAlive ? TStep::Next : TStep::Reconnect;
      // An empty packet and any packet that arrives while paused are read and discarded.
      if (parser.payload().isEmpty() || paused) return after;
      QByteArray block = parser.payload();
      // A packet that fails to decrypt, or to inflate within kMaxEventBytes, ends the channel.
      if (!TMyEncryptionQt::decryptData(fKeyHandle, block)) return TStep::End;
      QByteArray events;
      const bool inflated = fZstd ? TZstdCompressionQt::decompressData(block, events, kMaxEventBytes)
                                  : TMyZLibCompressor::gzipDecompress(block, events, kMaxEventBytes);
      if (!inflated) return TStep::End;
      const QByteArray filtered = processEventsPacket(events);
      if (filtered.isEmpty()) return after;
      // Typing is not lost to a link that broke before it or under it: it goes first on the next link.
      return sendEvents(linkAlive ? ipc.get() : nullptr, filtered) ? TStep::Next : TStep::Reconnect;
    }
    case screenwire::kViewerStop:
      return TStep::End;
    case screenwire::kViewerPause:
      // Any nonzero value pauses, zero resumes.
      paused = parser.value() != 0;
      return linkAlive ? TStep::Next : TStep::Reconnect;
    case screenwire::kViewerFrameAck:
      // Never more than the starting permits, however many acknowledgements arrive.
      if (fSync.fFrames.available() < TIOSynchronizer::kFramesInFlight) fSync.fFrames.release();
      return linkAlive ? TStep::Next : TStep::Reconnect;
    case screenwire::kViewerMessage: {
      if (parser.payload().isEmpty()) return TStep::Next;
      QByteArray bytes = parser.payload();
      auto message = std::make_unique<TMyMessage>();
      bool decrypted = false;
      // A clipboard message of tens of megabytes takes a while to decrypt and read.
      const auto read = [&] {
        decrypted = TMyEncryptionQt::decryptData(fKeyHandle, bytes);
        if (decrypted) message->unSerialize(bytes);
      };
      // With a broken link there is nothing to keep alive, so the read runs on this thread.
      if (linkAlive) {
        linkAlive = keepAliveDuring(ipc.get(), read);
      } else {
        read();
      }
      // A message that cannot be decrypted ends the channel; a decrypted one is handed to
      // fFromViewer whatever the state of the link.
      if (!decrypted) {
        logTech(QStringLiteral("TScreenInputThread: a message from the viewer could not be decrypted. IP: %1")
                    .arg(fAddress));
        return TStep::End;
      }
      fFromViewer.receiveMessageAdd(message.release());
      return linkAlive ? TStep::Next : TStep::Reconnect;
    }
    case screenwire::kViewerData: {
      // Data goes straight to the work process, so a broken link turns into a reconnect and this
      // payload is not delivered.
      if (!linkAlive) return TStep::Reconnect;
      if (parser.payload().isEmpty()) return TStep::Next;
      QByteArray bytes = parser.payload();
      if (!TMyEncryptionQt::decryptData(fKeyHandle, bytes)) return TStep::End;
      if (!ipc) return TStep::Next;
      return sendSub(*ipc, kSubData, bytes) ? TStep::Next : TStep::Reconnect;
    }
    default:
      return linkAlive ? TStep::Next : TStep::Reconnect;
  }
}
