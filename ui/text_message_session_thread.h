#pragma once
// The daemon's errand for a text message: a work process is started in the console user's session and handed the
// message over IPC request kind 12; it opens the window there.
#include <QString>
#include <QThread>

class TTextMessageSessionThread : public QThread {
  Q_OBJECT
 public:
  static constexpr int kRequestKind = 12;

  TTextMessageSessionThread(const QString& text, const QString& sender, QObject* parent = nullptr);

 protected:
  void run() override;

 private:
  const QString fText;
  const QString fSender;
};
