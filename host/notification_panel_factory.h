#pragma once
// The tray's notification panel as the tray module sees it. The panel itself lives in the desktop interface, a
// library above the host service; the executable hands its maker in through setFactory before the tray starts.
// Without one the tray runs with no window.
//
// What the tray module relies on: the panel is a top-level widget made with no parent; it talks to the host
// through the IPC manager it is given (quit 10 from its Quit action only, restart 15, delete session 110 and
// mode closed 120); its window title is the host's title text. It may delete itself when closed.
#include <functional>

class QWidget;
class TIpcManager;

class TNotificationPanelFactory {
 public:
  using TFactory = std::function<QWidget*(bool agent, TIpcManager& manager)>;

  // Set once, before the tray module starts.
  static void setFactory(TFactory factory);
  // The panel, or null when no factory was set.
  static QWidget* create(bool agent, TIpcManager& manager);

 private:
  static TFactory& factory();
};
