#include "ui/text_messages.h"

#include <QApplication>
#include <QMetaObject>

#include "host/global_host.h"
#include "host/work_session_exchange.h"
#include "ui/text_message_dialog.h"
#include "ui/text_message_session_thread.h"

namespace ui {

namespace {
void quitAfterLastWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return;
  }
  QCoreApplication::quit();
}
}  // namespace

void performTextMessage(const QString& text, const QString& sender) {
  if (TGlobalHost::fIsAgent) {
    showTextMessage(text, sender);
    return;
  }
  TWorkSessionExchange::runBounded(new TTextMessageSessionThread(text, sender), kDeliveryWaitMs, kDeliveryGraceMs);
}

void showTextMessage(const QString& text, const QString& sender) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  QMetaObject::invokeMethod(
      app,
      [text, sender] {
        auto* dialog = new TTextMessageDialog(text, sender);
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
