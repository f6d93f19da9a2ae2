#pragma once
// The daemon's errand for a power action that needs the console user's graphical session: a work process is
// started there and asked, over IPC request kind 11, to carry the action out in that session.
#include <QString>
#include <QThread>
#include <memory>

#include "host/work_session_exchange.h"

class TPowerControlSessionThread : public QThread {
  Q_OBJECT
 public:
  static constexpr int kRequestKind = 11;

  TPowerControlSessionThread(int action, int param, QObject* parent = nullptr);

  // Empty when the action was carried out; otherwise why not.
  using TResult = TErrandResult;
  std::shared_ptr<TResult> result() const { return fResult; }

 protected:
  void run() override;

 private:
  const int fAction;
  const int fParam;  // passed on unchanged
  const std::shared_ptr<TResult> fResult =
      std::make_shared<TResult>(QStringLiteral("the console session did not answer in time"));
};
