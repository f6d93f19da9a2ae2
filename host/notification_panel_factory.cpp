/*
 * Keeps the panel maker in a function-local static built on first use; create returns null while
 * no maker is set.
 */
#include "host/notification_panel_factory.h"

#include <QWidget>

void TNotificationPanelFactory::setFactory(TFactory factory) { TNotificationPanelFactory::factory() = std::move(factory); }

TNotificationPanelFactory::TFactory& TNotificationPanelFactory::factory() {
  static TFactory instance;
  return instance;
}

QWidget* TNotificationPanelFactory::create(bool agent, TIpcManager& manager) {
  return factory() ? factory()(agent, manager) : nullptr;
}
