#include "ui/interact_dialogs.h"

#include <QApplication>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QtDebug>

#include <atomic>
#include <limits>

#include "host/work_session_exchange.h"
#include "transport/ipc_socket.h"
#include "ui/confirm_connection_dialog.h"

namespace ui {

namespace {

constexpr bool kBigEndian = true;

bool lengthInBounds(int n) {
  return n >= kMinDialogDocumentBytes && n <= kMaxDialogDocumentBytes;
}

// What the dialog's handlers on the GUI thread hand to the front-end thread. Shared, so a handler that runs
// after the thread has given up touches only this, never the finished thread.
struct TDialogState {
  QMutex mutex;
  int allowed = 0;
  qint64 timedOut = 0;
  std::atomic<bool> done{false};
  QPointer<TConfirmConnectionDialog> dialog;  // GUI thread only
};

// Why the dialog brought back no answer of its own, said as the person at the computer's side of it.
QString notAskedReason(TWorkSessionExchange::TOutcome outcome, bool sent) {
  if (outcome != TWorkSessionExchange::TOutcome::Exchanged)
    return TWorkSessionExchange::whyNotExchanged(outcome, QStringLiteral("dialog"));
  return sent ? QStringLiteral("the dialog in the console session ended without an answer")
              : QStringLiteral("the dialog could not be handed to the console session");
}

}  // namespace

TInteractDialogSessionThread::TInteractDialogSessionThread(bool noAnswer, QObject* parent)
    : TInteractDialogThread(noAnswer, parent) {}

void TInteractDialogSessionThread::run() {
  if (fStartDelayMs > 0) msleep(fStartDelayMs);
  showDialog();
}

void TInteractDialogSessionThread::showDialog() {
  QByteArray request;
  fRequest.serialize(request);
  if (!lengthInBounds(request.size())) return;

  TWorkSessionRules rules;
  rules.skipLoginWindow = true;
  rules.noSessionLogLine = QStringLiteral("Confirmation dialog skipped: login screen session, no user to ask.");
  rules.startWaitMs = kWorkStartWaitMs;
  rules.connectWaitMs = kWorkConnectWaitMs;
  rules.withdrawn = [this] { return isInterruptionRequested(); };
  bool sent = false;
  const TWorkSessionExchange::TOutcome outcome = TWorkSessionExchange::run(rules, [&](TIpcSocket& socket) {
    // Withdrawn while the work process was starting: the dialog is never shown.
    if (isInterruptionRequested()) return false;
    if (!socket.writeInt32(kRequestKind, kBigEndian) || !socket.writeInt32(fNoAnswer ? 1 : 0, kBigEndian) ||
        !socket.writeSize32(request.size(), kBigEndian) || !socket.writeData(request))
      return false;
    socket.flush();
    sent = true;
    if (fNoAnswer) {
      fNotAsked.clear();
      return true;
    }
    // Zero or below is a keep-alive; the first positive word is the answer's length. A dead work process makes
    // the read fail at the latest after the socket's read time-out.
    int length = 0;
    while (length <= 0) {
      if (isInterruptionRequested() || socket.isTerminated() || socket.isFinished()) return false;
      if (!socket.readInt32(length, kBigEndian)) return false;
    }
    if (!lengthInBounds(length)) return false;
    QByteArray answer;
    if (!socket.readData(length, answer)) return false;
    TInteractDialogMessage received;
    if (!received.unSerialize(answer)) return false;
    fAnswer.assign(received);
    fNotAsked.clear();
    return true;
  });
  if (!fNotAsked.isEmpty()) fNotAsked = notAskedReason(outcome, sent);
}

TInteractDialogFrontEnd::TInteractDialogFrontEnd(std::shared_ptr<TIpcSocket> socket, QObject* parent)
    : TInteractDialogFrontEndThread(std::move(socket), parent) {}

void TInteractDialogFrontEnd::run() {
  if (!fSocket) return;
  TIpcSocket& socket = *fSocket;
  int noAnswer = 0;
  int length = 0;
  if (!socket.readInt32(noAnswer, kBigEndian) || !socket.readInt32(length, kBigEndian)) {
    qWarning() << "TInteractDialogFrontEndThread::run(): readInt32 failed";
    return;
  }
  fNoAnswer = noAnswer != 0;
  if (!lengthInBounds(length)) {
    qWarning() << "TInteractDialogFrontEndThread::run(): invalid size" << length;
    return;
  }
  QByteArray request;
  if (!socket.readData(length, request)) {
    qWarning() << "TInteractDialogFrontEndThread::run(): readData failed";
    return;
  }
  fRequest.unSerialize(request);
  if (fRequest.mode == TInteractDialogMessage::kModeAskPermission) {
    showAskUserPermissionsDialog();
    return;
  }
  if (!fNoAnswer) writeAnswer();
}

void TInteractDialogFrontEnd::showAskUserPermissionsDialog() {
  if (!fSocket) {
    qWarning() << "TInteractDialogFrontEndThread::showAskUserPermissionsDialog(): no socket";
    return;
  }
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  auto state = std::make_shared<TDialogState>();
  const int intervalMs = int(qBound<qint64>(0, fRequest.time_out, qint64(std::numeric_limits<int>::max())));
  const bool allowByDefault = fRequest.int_param_1 == TInteractDialogMessage::kAnswerAllow;
  QMetaObject::invokeMethod(
      app,
      [state, intervalMs, allowByDefault] {
        auto* dialog = new TConfirmConnectionDialog(intervalMs, allowByDefault);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        state->dialog = dialog;
        QObject::connect(dialog, &QDialog::accepted, dialog, [state, dialog] {
          {
            QMutexLocker locker(&state->mutex);
            state->allowed = 1;
            state->timedOut = dialog->timedOut() ? 1 : 0;
          }
          state->done.store(true);
        });
        // A refusal by the count-down is told as such (the viewer can tell it from a click on No).
        QObject::connect(dialog, &QDialog::rejected, dialog, [state, dialog] {
          {
            QMutexLocker locker(&state->mutex);
            state->timedOut = dialog->timedOut() ? 1 : 0;
          }
          state->done.store(true);
        });
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
      },
      Qt::QueuedConnection);

  TIpcSocket& socket = *fSocket;
  while (!state->done.load()) {
    if (isInterruptionRequested() || !socket.writeInt32(0, kBigEndian)) {
      if (!isInterruptionRequested())
        qWarning() << "TInteractDialogFrontEndThread::showAskUserPermissionsDialog(): writeInt32 keep-alive failed";
      // Nobody waits for the answer any more: the dialog goes too, so no later click seems to decide anything.
      QMetaObject::invokeMethod(
          app,
          [state] {
            state->done.store(true);
            if (state->dialog) state->dialog->close();
          },
          Qt::QueuedConnection);
      return;
    }
    socket.flush();
    msleep(kKeepAliveMs);
  }
  {
    QMutexLocker locker(&state->mutex);
    fAnswer.int_param_1 = state->allowed;
    fAnswer.time_out = state->timedOut;
  }
  writeAnswer();
}

bool TInteractDialogFrontEnd::writeAnswer() {
  QByteArray answer;
  fAnswer.serialize(answer);
  if (!fSocket->writeSize32(answer.size(), kBigEndian)) {
    qWarning() << "TInteractDialogFrontEndThread::run(): writeInt32 size failed";
    return false;
  }
  if (!fSocket->writeData(answer)) {
    qWarning() << "TInteractDialogFrontEndThread::run(): writeData failed";
    return false;
  }
  fSocket->flush();
  return true;
}

}  // namespace ui
