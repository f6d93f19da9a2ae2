#pragma once
// A capture that captures nothing: it runs until asked to stop, reports the rectangle the test gives it and
// remembers the display the input thread selected.
#include <QThread>

#include <atomic>

#include "host/screen_services.h"

namespace screentest {

class TFakeCapture : public TScreenCapture {
 public:
  ~TFakeCapture() override {
    requestInterruption();
    wait();
  }
  void selectMonitorByIndex(int index) override { fSelected.store(index); }
  QRect currentCaptureRect() override { return fRect; }

  QRect fRect;  // set before the input thread runs
  std::atomic<int> fSelected{-100};

 protected:
  void run() override {
    while (!isInterruptionRequested()) QThread::msleep(5);
  }
};

}  // namespace screentest
