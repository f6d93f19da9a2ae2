#include "host/notification_panel_factory.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "foundation/global_const.h"

void TNotificationPanelFactory::setFactory(TFactory factory) { TNotificationPanelFactory::factory() = std::move(factory); }

TNotificationPanelFactory::TFactory& TNotificationPanelFactory::factory() {
  static TFactory instance;
  return instance;
}

QWidget* TNotificationPanelFactory::create(bool agent, TIpcManager& manager) {
  if (factory()) return factory()(agent, manager);
  auto* window = new QWidget();
  window->setWindowTitle(GlobalConst::AppNameHost);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(QObject::tr("The notification panel is not available in this build."), window));
  return window;
}
