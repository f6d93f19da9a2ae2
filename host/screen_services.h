#pragma once
// The screen session's two worker threads as the work process's registry sees them: started, asked to stop
// and waited for. The remote-screen module derives its capture and input threads from these.
#include <QThread>

class TScreenCapture : public QThread {
 public:
  explicit TScreenCapture(QObject* parent = nullptr);
  ~TScreenCapture() override;
};

class TScreenEvent : public QThread {
 public:
  explicit TScreenEvent(QObject* parent = nullptr);
  ~TScreenEvent() override;
};
