#include "host/screen_services.h"

TScreenCapture::TScreenCapture(QObject* parent) : QThread(parent) {}

TScreenCapture::~TScreenCapture() = default;

TScreenEvent::TScreenEvent(QObject* parent) : QThread(parent) {}

TScreenEvent::~TScreenEvent() = default;
