#pragma once
// The daemon's errand for a power action that needs the console user's graphical session: a work process is
// started there and asked, over IPC request kind 11, to carry the action out in that session.
#include <QMutex>
#include <QString>
#include <QThread>
#include <memory>

class TPowerControlSessionThread : public QThread {
  Q_OBJECT
 public:
  static constexpr int kRequestKind = 11;

  TPowerControlSessionThread(int action, int param, QObject* parent = nullptr);

  // What came of the errand, shared: the thread may outlive the wait for it (and be freed by a reaper).
  class TResult {
   public:
    void set(const QString& notDone) {
      QMutexLocker locker(&fMutex);
      fNotDone = notDone;
      fSet = true;
    }
    // Empty when the action was carried out; otherwise why not.
    QString read() {
      QMutexLocker locker(&fMutex);
      return fSet ? fNotDone : QStringLiteral("the console session did not answer in time");
    }

   private:
    QMutex fMutex;
    QString fNotDone;
    bool fSet = false;
  };
  std::shared_ptr<TResult> result() const { return fResult; }

 protected:
  void run() override;

 private:
  const int fAction;
  const int fParam;  // passed on unchanged
  const std::shared_ptr<TResult> fResult = std::make_shared<TResult>();
};
