#include "ui/text_message_session_thread.h"

#include "foundation/simple_log.h"
#include "host/host_work_module.h"
#include "host/work_session_exchange.h"
#include "transport/ipc_socket.h"
#include "ui/text_messages.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
constexpr bool kBigEndian = true;

// The console session's message process and the messages each viewer session and source had shown in it.
struct TMessageProcess {
  TRunningWork work;
  ui::TMessageWindowCounts shown;
};
QMutex gMessageProcessLock;
TMessageProcess gMessageProcess;

bool writeField(TIpcSocket& socket, const QByteArray& bytes) {
  return socket.writeSize32(bytes.size(), kBigEndian) && (bytes.isEmpty() || socket.writeData(bytes));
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
    return;
  }
  TWorkSessionRules rules;
  rules.skipLoginWindow = true;
  rules.noSessionLogLine = QStringLiteral("Text message: no active user session, message is not shown.");
  // The window stays until the user closes it: the work process ends by itself after its last one.
  rules.leaveRunningAfterExchange = true;
  const auto exchange = [&](TIpcSocket& socket) {
    if (!socket.writeInt32(kRequestKind, kBigEndian) || !writeField(socket, text) || !writeField(socket, sender))
      return false;
    socket.flush();
    // The answer comes once the window is queued; without it nothing was shown.
    int reply = 0;
    return socket.readInt32(reply, kBigEndian);
  };

  QMutexLocker locker(&gMessageProcessLock);
  if (isInterruptionRequested()) return;
  TMessageProcess& current = gMessageProcess;
  if (current.work.running()) {
    const ui::TMessageWindowCounts::TCap cap = current.shown.capReached(fViewerSession, fSource);
    if (cap != ui::TMessageWindowCounts::TCap::None) {
      ui::logDroppedTextMessage(cap, fViewerSession, fSource);
      return;
    }
    if (TWorkSessionExchange::runWith(current.work, rules, exchange) == TWorkSessionExchange::TOutcome::Exchanged) {
      current.shown.add(fViewerSession, fSource);
      return;
    }
  }
  // None runs for this console session (or it has just ended): this message starts it.
  TRunningWork left;
  TWorkSessionExchange::run(rules, exchange, &left);
  if (left.running()) {
    // One still running that did not answer in time keeps its windows: they stay counted with the new ones.
    if (!current.work.running()) current.shown.clear();
    current.work = left;
    current.shown.add(fViewerSession, fSource);
  }
}
