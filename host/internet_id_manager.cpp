#include "host/internet_id_manager.h"

#include <QMutexLocker>

TInternetIdManager::TInternetIdManager(QObject* parent) : QObject(parent) {}

TInternetIdManager::~TInternetIdManager() = default;

void TInternetIdManager::setSettings(THostOptInternetId& options) {
  QMutexLocker locker(&fMutex);
  fSettings.assign(options);
}

void TInternetIdManager::startIdConnection() {}
