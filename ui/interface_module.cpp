/*
 * Installs this interface's implementations into the host's static hooks: the text-message
 * performer and shower, the two ask-permission factories, the settings window factory, the
 * window-style preparer and the notification panel factory. Each factory lambda builds a new
 * object on every call; the host decides when to call it and what to do with the result.
 */
#include "ui/interface_module.h"

#include "host/command_line_processor.h"
#include "host/notification_panel_factory.h"
#include "host/text_message.h"
#include "ui/button_label_style.h"
#include "ui/interact_dialogs.h"
#include "ui/notification_panel.h"
#include "ui/settings_dialog.h"
#include "ui/text_messages.h"

namespace ui {

void registerServices() {
  TTextMessage::setPerformer(&performTextMessage);
  TTextMessage::setShower([](const QString& text, const QString& sender, const std::function<void()>& closed) {
    showTextMessage(text, sender, closed);
  });
  // The daemon-side thread gets the host's noAnswer flag unchanged.
  TInteractDialogThread::setFactory([](bool noAnswer) { return new TInteractDialogSessionThread(noAnswer); });
  TInteractDialogFrontEndThread::setFactory(
      [](std::shared_ptr<TIpcSocket> socket) { return new TInteractDialogFrontEnd(std::move(socket)); });
  TCommandLineProcessor::fSettingsDialogFactory = [](bool agentMode) { return new TfmSettings(agentMode); };
  TCommandLineProcessor::fPrepareWindows = &installWindowStyle;
  TNotificationPanelFactory::setFactory(
      [](bool agent, TIpcManager& manager) -> QWidget* { return new TNotificationPanel(agent, manager); });
}

}  // namespace ui
