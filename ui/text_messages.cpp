#include "ui/text_messages.h"

#include <QApplication>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include "foundation/simple_log.h"

#include "host/global_host.h"
#include "host/work_session_exchange.h"
#include "ui/text_message_dialog.h"
#include "ui/text_message_session_thread.h"

namespace ui {

void logDroppedTextMessage(const QString& viewerSession) {
  TSimpleLogTech::log(QStringLiteral("Text message: session %1 already has %2 message windows open, message is not "
                                     "shown.")
                          .arg(viewerSession)
                          .arg(kMaxWindowsPerViewerSession)
                          .toStdString());
}

namespace {
void quitAfterLastWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return;
  }
  QCoreApplication::quit();
}
}  // namespace

void performTextMessage(const QString& text, const QString& sender, const QString& viewerSession) {
  if (text.size() > TTextMessageDialog::kMaxShownChars) {
    TSimpleLogTech::log(QStringLiteral("Text message: the text has %1 characters; its window shows the first %2.")
                            .arg(text.size())
                            .arg(TTextMessageDialog::kMaxShownChars)
                            .toStdString());
  }
  if (TGlobalHost::fIsAgent) {
    // The windows open in this process: those of each viewer session are counted until they close.
    static QMutex openLock;
    static QHash<QString, int> open;
    {
      QMutexLocker locker(&openLock);
      if (open.value(viewerSession, 0) >= kMaxWindowsPerViewerSession) {
        logDroppedTextMessage(viewerSession);
        return;
      }
      ++open[viewerSession];
    }
    showTextMessage(text, sender, [viewerSession] {
      QMutexLocker locker(&openLock);
      if (--open[viewerSession] <= 0) open.remove(viewerSession);
    });
    return;
  }
  TWorkSessionExchange::runBounded(new TTextMessageSessionThread(text, sender, viewerSession), kDeliveryWaitMs,
                                   kDeliveryGraceMs);
}

void showTextMessage(const QString& text, const QString& sender) { showTextMessage(text, sender, {}); }

void showTextMessage(const QString& text, const QString& sender, const std::function<void()>& closed) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) {
    if (closed) closed();
    return;
  }
  QMetaObject::invokeMethod(
      app,
      [text, sender, closed] {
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
