#pragma once
// The desktop interface's entry: hands the host its windows (text messages, ask-permission dialogs, the settings
// window, the notification panel). Called once by the executable before
// any role starts. (Not named ui_*.h: that prefix belongs to the headers uic generates from forms.)
namespace ui {
void registerServices();
}
