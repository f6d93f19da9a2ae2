/*
 * Carries out a text message. performTextMessage logs an over-long text, then in the agent checks
 * the caps, counts the window and shows it in this process. In the daemon it hands the message to
 * a TTextMessageSessionThread under runBounded and returns the reason the thread set.
 * TMessageWindowCounts keeps per-session, per-source and total counts; its caller holds the lock.
 * showTextMessage queues the dialog onto the GUI thread, and in a work process each destroyed
 * window queues a check that quits once no top-level widget is visible.
 */
#include "ui/text_messages.h"

#include <QApplication>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include "foundation/peer_text.h"
#include "foundation/simple_log.h"

#include "host/global_host.h"
#include "host/work_session_exchange.h"
#include "ui/text_message_dialog.h"
#include "ui/text_message_session_thread.h"

namespace ui {

// The caps are checked in the order session, source, total, so the first one reached is reported:
// a session with 5 windows open gets Session even when the host total is also at 20.
TMessageWindowCounts::TCap TMessageWindowCounts::capReached(const QString& viewerSession,
                                                           const QString& source) const {
  if (fBySession.value(viewerSession, 0) >= kMaxWindowsPerViewerSession) return TCap::Session;
  if (!source.isEmpty() && fBySource.value(source, 0) >= kMaxWindowsPerSource) return TCap::Source;
  if (fTotal >= kMaxOpenWindows) return TCap::Host;
  return TCap::None;
}

void TMessageWindowCounts::add(const QString& viewerSession, const QString& source) {
  ++fBySession[viewerSession];
  if (!source.isEmpty()) ++fBySource[source];
  ++fTotal;
}

// A counter that falls to zero or below is taken out, so the hashes hold only sessions and sources
// with windows. A remove without a matching add never takes the total below zero.
void TMessageWindowCounts::remove(const QString& viewerSession, const QString& source) {
  if (--fBySession[viewerSession] <= 0) fBySession.remove(viewerSession);
  if (!source.isEmpty() && --fBySource[source] <= 0) fBySource.remove(source);
  if (fTotal > 0) --fTotal;
}

void TMessageWindowCounts::clear() {
  fBySession.clear();
  fBySource.clear();
  fTotal = 0;
}

// None logs nothing and gives an empty string. Every other cap logs one line, with the peer's
// session and source passed through peerTextForLog, and gives the same short reason.
QString logDroppedTextMessage(TMessageWindowCounts::TCap cap, const QString& viewerSession, const QString& source) {
  QString line;
  switch (cap) {
    case TMessageWindowCounts::TCap::Session:
      line = QStringLiteral("Text message: session %1 already has %2 message windows open, message is not shown.")
                 .arg(peerTextForLog(viewerSession))
                 .arg(kMaxWindowsPerViewerSession);
      break;
    case TMessageWindowCounts::TCap::Source:
      line = QStringLiteral("Text message: viewers from %1 already have %2 message windows open, message is not "
                            "shown (session %3).")
                 .arg(peerTextForLog(source))
                 .arg(kMaxWindowsPerSource)
                 .arg(peerTextForLog(viewerSession));
      break;
    case TMessageWindowCounts::TCap::Host:
      line = QStringLiteral("Text message: %1 message windows are open on this host, message is not shown "
                            "(session %2, from %3).")
                 .arg(kMaxOpenWindows)
                 .arg(peerTextForLog(viewerSession), peerTextForLog(source));
      break;
    case TMessageWindowCounts::TCap::None:
      return QString();
  }
  TSimpleLogTech::log(line.toStdString());
  return QStringLiteral("as many message windows as are allowed are open");
}

namespace {
// Any visible top-level widget keeps the process running; it quits only when there is none.
void quitAfterLastWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return;
  }
  QCoreApplication::quit();
}
}  // namespace

QString performTextMessage(const QString& text, const QString& sender, const QString& viewerSession,
                           const QString& source) {
  if (text.size() > TTextMessageDialog::kMaxShownChars) {
    TSimpleLogTech::log(QStringLiteral("Text message: the text has %1 characters; its window shows the first %2.")
                            .arg(text.size())
                            .arg(TTextMessageDialog::kMaxShownChars)
                            .toStdString());
  }
  if (TGlobalHost::fIsAgent) {
    // The windows open in this process are counted until they close.
    static QMutex openLock;
    static TMessageWindowCounts open;
    {
      // The check and the add share one lock, so two messages at once cannot both take the last
      // free slot. The lock is let go before the window is queued; the close callback takes it
      // again on the GUI thread.
      QMutexLocker locker(&openLock);
      const TMessageWindowCounts::TCap cap = open.capReached(viewerSession, source);
      if (cap != TMessageWindowCounts::TCap::None) return logDroppedTextMessage(cap, viewerSession, source);
      open.add(viewerSession, source);
    }
    // Session and source are captured by value, so the remove undoes exactly this add.
    showTextMessage(text, sender, [viewerSession, source] {
      QMutexLocker locker(&openLock);
      open.remove(viewerSession, source);
    });
    return QString();
  }
  auto* thread = new TTextMessageSessionThread(text, sender, viewerSession, source);
  // The result is shared before runBounded, so it can be read whatever happens to the thread. It
  // holds the thread's last reason, or its starting reason if the thread set none.
  const std::shared_ptr<TErrandResult> result = thread->result();
  TWorkSessionExchange::runBounded(thread, kDeliveryWaitMs, kDeliveryGraceMs);
  return result->read();
}

void showTextMessage(const QString& text, const QString& sender) { showTextMessage(text, sender, {}); }

void showTextMessage(const QString& text, const QString& sender, const std::function<void()>& closed) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // With no widget application no window can open, so `closed` runs at once and the caller's count
  // is given back.
  if (!app) {
    if (closed) closed();
    return;
  }
  QMetaObject::invokeMethod(
      app,
      [text, sender, closed] {
        // The dialog deletes itself when closed, so `destroyed` fires on close and runs `closed`
        // then.
        auto* dialog = new TTextMessageDialog(text, sender);
        if (closed) QObject::connect(dialog, &QObject::destroyed, closed);
        // A work process opened for messages has nothing else to do once the last of them is closed.
        // (Looked at on the next turn, once the window is fully gone.)
        if (!TGlobalHost::fIsAgent) {
          QObject::connect(dialog, &QObject::destroyed, [] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), &quitAfterLastWindow, Qt::QueuedConnection);
          });
        }
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        QApplication::beep();
      },
      Qt::QueuedConnection);
}

}  // namespace ui
