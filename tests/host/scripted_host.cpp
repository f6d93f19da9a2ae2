// The host program with a scripted notification panel in place of the desktop interface's, for the tray tests.
// The panel records its window title in "<sysroot>/panel_title" and, when KELVANE_TEST_PANEL_SEND names a
// message code, sends that message (with KELVANE_TEST_PANEL_TEXT as its text) to the host once a host channel is
// up and the file KELVANE_TEST_PANEL_SEND_WHEN names (if any) exists, as the real panel does from its Quit or
// Restart action (only the first tray of a test sends it). Every tray start appends "<pid> <agent>" to
// "<sysroot>/panel_started".
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

#include "foundation/message.h"
#include "host/command_line_processor.h"
#include "host/notification_panel_factory.h"
#include "transport/ipc_manager.h"

namespace {

// How often the panel looks for the host's channel before sending its message.
constexpr int kChannelCheckMs = 200;

QString sysrootFile(const char* name) { return qEnvironmentVariable("KELVANE_SYSROOT") + "/" + name; }

class TScriptedPanel : public QWidget {
 public:
  TScriptedPanel(bool agent, TIpcManager& manager) : fManager(manager) {
    QFile started(sysrootFile("panel_started"));
    if (started.open(QIODevice::Append)) started.write(QByteArray::number(::getpid()) + (agent ? " 1\n" : " 0\n"));
    bool ok = false;
    const int code = qEnvironmentVariableIntValue("KELVANE_TEST_PANEL_SEND", &ok);
    if (!ok) return;
    auto* timer = new QTimer(this);
    const QString text = qEnvironmentVariable("KELVANE_TEST_PANEL_TEXT");
    // When set, the message waits until this file exists (a test readies something first).
    const QString when = qEnvironmentVariable("KELVANE_TEST_PANEL_SEND_WHEN");
    connect(timer, &QTimer::timeout, this, [this, timer, code, text, when] {
      if (fManager.getActiveChannelCount() == 0) return;
      if (!when.isEmpty() && !QFile::exists(when)) return;
      timer->stop();
      // Once per test: the tray of a restarted daemon must not ask for its restart again.
      QFile sent(sysrootFile("panel_sent"));
      if (!sent.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return;
      TMyMessage message;
      message.code = code;
      message.string_param = text;
      fManager.sendMsg(&message);
    });
    timer->start(kChannelCheckMs);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) {
      QSaveFile out(sysrootFile("panel_title"));
      if (out.open(QIODevice::WriteOnly)) {
        out.write(windowTitle().toUtf8());
        out.commit();
      }
    }
    QWidget::changeEvent(event);
  }

 private:
  TIpcManager& fManager;
};

}  // namespace

int main(int argc, char** argv) {
  TNotificationPanelFactory::setFactory(
      [](bool agent, TIpcManager& manager) -> QWidget* { return new TScriptedPanel(agent, manager); });
  const int status = TCommandLineProcessor::mainProcess(argc, argv);
  leaveProcess(status);
}
