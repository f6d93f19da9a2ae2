#pragma once
// The daemon's errand for a text message: the console session's message process (a work process started in the
// console user's session for the first message and left running while its windows are open) is handed the
// message over IPC request kind 12; it opens the window there. Messages wait for each other, so one session never
// gets two message processes; a viewer session with kMaxWindowsPerViewerSession windows open in the running
// process, a source with kMaxWindowsPerSource and the process with kMaxOpenWindows in all get no more until the
// user closes one (before each message the process is asked which of its windows are still open).
#include <QString>
#include <QThread>
#include <memory>

#include "host/work_session_exchange.h"

class TTextMessageSessionThread : public QThread {
  Q_OBJECT
 public:
  static constexpr int kRequestKind = 12;

  TTextMessageSessionThread(const QString& text, const QString& sender, const QString& viewerSession,
                            const QString& source, QObject* parent = nullptr);

  // Empty once a window of the console session took the message; otherwise why none did.
  std::shared_ptr<TErrandResult> result() const { return fResult; }

 protected:
  void run() override;

 private:
  const QString fText;
  const QString fSender;
  const QString fViewerSession;
  const QString fSource;
  const std::shared_ptr<TErrandResult> fResult =
      std::make_shared<TErrandResult>(QStringLiteral("the console session did not take it in time"));
};
