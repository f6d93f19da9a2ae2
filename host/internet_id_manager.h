#pragma once
// The process-wide Internet-ID client as the host service reaches it: the options it is given, one control link
// kept alive while the feature is on, the status the settings service reads, the relayed viewer sockets it hands
// to the connection handler and the IP-check map. The control link's thread lives in the Internet-ID library,
// which registers a factory for it at start-up; until it does, startIdConnection connects nowhere.
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

#include "host/host_opt.h"

namespace network {
class TTCPSocket;
}

class TInternetIdManager;

// One control link's thread as the manager sees it: its status flags and how it ended.
class TInternetIdCtrlLink : public QThread {
  Q_OBJECT
 public:
  explicit TInternetIdCtrlLink(QObject* parent = nullptr);
  ~TInternetIdCtrlLink() override;

  // Set once the logon frame has been written; never cleared (the thread ends instead).
  std::atomic<bool> fConnected{false};
  // True until the logon frame has been written.
  std::atomic<bool> fConnecting{true};
  // The server sent at least one message: the link worked, so a failure after it starts the back-off afresh.
  std::atomic<bool> fHadTraffic{false};
  // The server itself ended the link (disconnect or redirect): the next link is dialled at once.
  std::atomic<bool> fEndedByServer{false};

  // The redirect address the server gave; read by the manager after the thread has ended.
  QString redirectAddressOut();
  void setRedirectAddressOut(const QString& address);

 private:
  QMutex fRedirectMutex;
  QString fRedirectAddressOut;
};

class TInternetIdManager : public QObject {
  Q_OBJECT
 public:
  // Makes the control link's thread for `manager`, dialling `redirectAddress` when it is non-empty.
  using TCtrlThreadFactory = std::function<TInternetIdCtrlLink*(TInternetIdManager& manager, QString redirectAddress)>;

  // A failing control link is re-dialled after a pause that starts here and doubles up to the cap, so a dead or
  // hostile server is not hammered; a link the server itself ends (disconnect, redirect) is re-dialled at once.
  static constexpr int kFirstBackoffMs = 1000;
  static constexpr int kMaxBackoffMs = 60000;
  // Redirects followed in a row before the chain counts as a loop and the default server is dialled again.
  static constexpr int kMaxRedirectsInRow = 4;
  // The poll of stopIdConnection while the ended threads are removed on the manager's thread.
  static constexpr int kStopPollMs = 100;

  explicit TInternetIdManager(QObject* parent = nullptr);
  // Stops and frees the control link it still owns.
  ~TInternetIdManager() override;

  // The Internet-ID library's control thread; an empty function restores "connects nowhere".
  static void setCtrlThreadFactory(TCtrlThreadFactory factory);

  // Copies the Internet-ID section of the options into the manager; starts, stops and restarts nothing.
  void setSettings(THostOptInternetId& options);
  // Starts the control link unless one runs or the manager is disabled.
  void startIdConnection();
  // Ends the control link and keeps it ended; returns once no control thread is left. Nothing when disabled.
  void stopIdConnection();

  // A control link runs, or its next one is about to be dialled.
  bool getActive();
  bool getEnabled();
  bool getConnected();
  bool getConnecting();
  QString getInternetId();
  // The section as last given by setSettings.
  void copySettings(THostOptInternetId& out);

  // The settings dialog's process: start and stop do nothing, so it never opens a control link.
  void setDisabled(bool disabled);
  // Tests shorten the back-off.
  void setBackoffLimits(int firstMs, int maxMs);
  // The pause before the next re-dial after a failure.
  int currentBackoffMs();

  // A relay link hands its connected socket over here, on its own thread; the connection handler runs on it.
  void handOverRelayedConnection(network::TTCPSocket& socket);

  // Guards everything below and the copied options.
  QRecursiveMutex fMutex;
  // Filled by IP-check connections, emptied by the host module's timer; relay connections look keys up here.
  QMap<QString, QString> fIpCheckMap;
  THostOptInternetId fSettings;

 signals:
  // A relayed viewer socket is ready; emitted on the relay connection's own thread.
  void processConnection(network::TTCPSocket& socket);

 public slots:
  void ctrlThreadFinishedHandler();

 private:
  // Under fMutex: makes, lists and starts the next control thread; false when no factory is registered.
  bool initCtrlThread(const QString& redirectAddress);
  // Under fMutex: the pause before the next link after `link` ended, and the redirect it leaves.
  int nextDelayLocked(TInternetIdCtrlLink& link, QString& redirect);
  void startAfterDelay(int delayMs, const QString& redirect);

  bool fStopped = false;
  bool fDisabled = false;
  QList<TInternetIdCtrlLink*> fCtrlThreads;
  // A re-dial is waiting out its back-off; a stop or start in between cancels it.
  bool fRestartPending = false;
  quint64 fRestartGeneration = 0;
  int fBackoffFirstMs = kFirstBackoffMs;
  int fBackoffMaxMs = kMaxBackoffMs;
  int fBackoffMs = kFirstBackoffMs;
  int fRedirectsInRow = 0;
};
