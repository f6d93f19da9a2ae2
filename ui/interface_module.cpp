#include "ui/interface_module.h"

#include "host/text_message.h"
#include "ui/text_messages.h"

namespace ui {

void registerServices() {
  TTextMessage::setPerformer(&performTextMessage);
  TTextMessage::setShower(&showTextMessage);
}

}  // namespace ui
