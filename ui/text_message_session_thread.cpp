#include "ui/text_message_session_thread.h"

#include "foundation/simple_log.h"
#include "host/host_work_module.h"
#include "host/work_session_exchange.h"
#include "transport/ipc_socket.h"
#include "ui/text_messages.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {
constexpr bool kBigEndian = true;

// Whose message a window of the message process shows.
struct TWindowOwner {
  QString viewerSession;
  QString source;
};

// The console session's message process and its windows still open (as far as it last told), by their ids.
struct TMessageProcess {
  TRunningWork work;
  QHash<qint32, TWindowOwner> open;

  ui::TMessageWindowCounts counts() const {
    ui::TMessageWindowCounts counts;
    for (const TWindowOwner& owner : open) counts.add(owner.viewerSession, owner.source);
    return counts;
  }
};
QMutex gMessageProcessLock;
TMessageProcess gMessageProcess;

bool writeField(TIpcSocket& socket, const QByteArray& bytes) {
  return socket.writeSize32(bytes.size(), kBigEndian) && (bytes.isEmpty() || socket.writeData(bytes));
}

// Asks the running message process which of its windows are still open, and forgets the others: a window the
// user closed no longer counts against any cap. Its counts stay as they were when it does not answer.
void forgetClosedWindows(TMessageProcess& process, const TWorkSessionRules& rules) {
  QSet<qint32> stillOpen;
  const auto ask = [&stillOpen](TIpcSocket& socket) {
    if (!socket.writeInt32(THostWorkModule::kRequestOpenMessageWindows, kBigEndian)) return false;
    socket.flush();
    int count = 0;
    if (!socket.readInt32(count, kBigEndian) || count < 0 || count > THostWorkModule::kMaxListedMessageWindows)
      return false;
    for (int i = 0; i < count; ++i) {
      int id = 0;
      if (!socket.readInt32(id, kBigEndian)) return false;
      stillOpen.insert(id);
    }
    return true;
  };
  if (TWorkSessionExchange::runWith(process.work, rules, ask) != TWorkSessionExchange::TOutcome::Exchanged) return;
  for (auto it = process.open.begin(); it != process.open.end();) {
    // Negative keys are windows of an earlier process this one can not tell about.
    if (it.key() < 0 || stillOpen.contains(it.key()))
      ++it;
    else
      it = process.open.erase(it);
  }
}
}  // namespace

TTextMessageSessionThread::TTextMessageSessionThread(const QString& text, const QString& sender,
                                                     const QString& viewerSession, const QString& source,
                                                     QObject* parent)
    : QThread(parent), fText(text), fSender(sender), fViewerSession(viewerSession), fSource(source) {}

void TTextMessageSessionThread::run() {
  const QByteArray text = fText.toUtf8();
  const QByteArray sender = fSender.toUtf8();
  // The work process would refuse it: no process is started for it.
  if (text.size() > THostWorkModule::kMaxTextBytes || sender.size() > THostWorkModule::kMaxTextBytes) {
    TSimpleLogTech::log(QStringLiteral("Text message: the text (%1 bytes) or the sender (%2 bytes) is over %3 "
                                       "bytes, message is not shown.")
                            .arg(text.size())
                            .arg(sender.size())
                            .arg(THostWorkModule::kMaxTextBytes)
                            .toStdString());
    fResult->set(QStringLiteral("the text or its sender is too long"));
    return;
  }
  TWorkSessionRules rules;
  rules.skipLoginWindow = true;
  rules.noSessionLogLine = QStringLiteral("Text message: no active user session, message is not shown.");
  // The window stays until the user closes it: the work process ends by itself after its last one.
  rules.leaveRunningAfterExchange = true;
  // The answer, the window's id, comes once the window is queued; without it nothing was shown.
  qint32 windowId = 0;
  bool taken = false;
  const auto exchange = [&](TIpcSocket& socket) {
    if (!socket.writeInt32(kRequestKind, kBigEndian) || !writeField(socket, text) || !writeField(socket, sender))
      return false;
    socket.flush();
    int reply = 0;
    if (!socket.readInt32(reply, kBigEndian)) return false;
    windowId = reply;
    taken = true;
    return true;
  };

  QMutexLocker locker(&gMessageProcessLock);
  if (isInterruptionRequested()) {
    fResult->set(QStringLiteral("the console session did not take it in time"));
    return;
  }
  TMessageProcess& current = gMessageProcess;
  if (current.work.running()) {
    forgetClosedWindows(current, rules);
    const ui::TMessageWindowCounts::TCap cap = current.counts().capReached(fViewerSession, fSource);
    if (cap != ui::TMessageWindowCounts::TCap::None) {
      fResult->set(ui::logDroppedTextMessage(cap, fViewerSession, fSource));
      return;
    }
    if (TWorkSessionExchange::runWith(current.work, rules, exchange) == TWorkSessionExchange::TOutcome::Exchanged &&
        taken) {
      current.open.insert(windowId, {fViewerSession, fSource});
      fResult->set(QString());
      return;
    }
  }
  // None runs for this console session (or it has just ended): this message starts it.
  TRunningWork left;
  const TWorkSessionExchange::TOutcome outcome = TWorkSessionExchange::run(rules, exchange, &left);
  if (outcome != TWorkSessionExchange::TOutcome::Exchanged)
    fResult->set(TWorkSessionExchange::whyNotExchanged(outcome, QStringLiteral("message window")));
  else
    fResult->set(taken ? QString() : QStringLiteral("the message window in the console session took no message"));
  if (left.running()) {
    // One still running that did not answer in time keeps its windows: they stay counted with the new ones (a
    // new process numbers its windows from 1 again, so the old ones keep keys of their own).
    if (!current.work.running()) {
      current.open.clear();
    } else {
      QHash<qint32, TWindowOwner> kept;
      qint32 key = -1;
      for (const TWindowOwner& owner : std::as_const(current.open)) kept.insert(key--, owner);
      current.open = kept;
    }
    current.work = left;
    current.open.insert(windowId, {fViewerSession, fSource});
  }
}
