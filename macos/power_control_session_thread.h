#pragma once
// The daemon's errand for a power action that needs the console user's graphical session: a work process is
// started there and asked, over IPC request kind 11, to carry the action out in that session.
#include <QThread>

class TPowerControlSessionThread : public QThread {
  Q_OBJECT
 public:
  static constexpr int kRequestKind = 11;

  TPowerControlSessionThread(int action, int param, QObject* parent = nullptr);

 protected:
  void run() override;

 private:
  const int fAction;
  const int fParam;  // passed on unchanged
};
