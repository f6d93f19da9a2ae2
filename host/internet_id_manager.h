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
#include "host/peer_limits.h"

namespace network {
class TTCPSocket;
}

class TInternetIdManager;

// A thread of the Internet-ID client, the control link's or a relay's, as whoever stops it sees it: endLink makes
// it end soon from any thread, whatever it is doing, so a stop that waits for it always has a way out.
class TInternetIdLinkThread : public QThread {
  Q_OBJECT
 public:
  explicit TInternetIdLinkThread(QObject* parent = nullptr);
  ~TInternetIdLinkThread() override;

  // The interruption its pauses look at, and an abort of the socket it uses for a connect, read or write under
  // way (with a relayed viewer's connection, the channel running on it ends too).
  void endLink();
  // When the link's socket last received a byte (0: no socket, or nothing yet); from any thread.
  qint64 linkLastReceivedMs();

 protected:
  // The socket the thread uses from now on (null: none). The thread clears it before the socket goes; a socket
  // given after endLink is aborted at once.
  void setLinkSocket(network::TTCPSocket* socket);

 private:
  QMutex fSocketMutex;
  network::TTCPSocket* fSocket = nullptr;
  bool fEnded = false;
};

// One control link's thread as the manager sees it: its status flags and how it ended.
class TInternetIdCtrlLink : public TInternetIdLinkThread {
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
  explicit TInternetIdManager(QObject* parent = nullptr);
  // Ends and frees the control link and the relay links it still owns.
  ~TInternetIdManager() override;

  // The Internet-ID library's control thread; an empty function restores "connects nowhere".
  static void setCtrlThreadFactory(TCtrlThreadFactory factory);

  // Copies the Internet-ID section of the options into the manager; starts, stops and restarts nothing.
  void setSettings(THostOptInternetId& options);
  // Starts the control link unless one runs or the manager is disabled.
  void startIdConnection();
  // Ends the control link and keeps it ended; returns once its thread has ended. Waits on no event loop, so it
  // may run on any thread, also once the manager's thread has left its loop. Nothing when disabled.
  void stopIdConnection();
  // Lists and starts a relay link the control link asked for (on that link's thread); false, and nothing
  // started, while the control link is stopped. The manager owns the thread from then on.
  bool startRelay(TInternetIdLinkThread* relay);
  // Ends every relay link, with the relayed connection running on it, and waits for their threads: the host
  // module, whose handler they run, calls it before it goes (after stopIdConnection, so no new one starts).
  void endRelayedConnections();
  // Relay threads listed and not yet freed.
  int relayCount();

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

  // A relay link hands its connected socket over here, on its own thread; the connection handler runs on it,
  // with the link's place among the relay links (none: the handler takes a place of its own).
  void handOverRelayedConnection(network::TTCPSocket& socket, TUnauthenticatedConnections::TPlace* place = nullptr);
  // The place of the relay link whose connection this thread is handling now; null when none.
  static TUnauthenticatedConnections::TPlace* relayedPlace();
  // Relay links whose viewer has not proved itself yet (no logon, no session's channel) compete for these places
  // as direct connections do for theirs, whatever relay keys the requesters name, so a relayed newcomer gets in
  // while links that have not logged on hold the room.
  static constexpr int kMaxRelayLinks = 32;
  static TUnauthenticatedConnections& relayLinkPlaces();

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
  void relayFinishedHandler();

 private:
  // Ends the threads, then waits for each and frees it; on whichever thread calls.
  static void endAndJoin(const QList<TInternetIdLinkThread*>& links);
  // Under fMutex: makes, lists and starts the next control thread; false when no factory is registered.
  bool initCtrlThread(const QString& redirectAddress);
  // Under fMutex: the pause before the next link after `link` ended, and the redirect it leaves.
  int nextDelayLocked(TInternetIdCtrlLink& link, QString& redirect);
  void startAfterDelay(int delayMs, const QString& redirect);

  bool fStopped = false;
  bool fDisabled = false;
  QList<TInternetIdCtrlLink*> fCtrlThreads;
  QList<TInternetIdLinkThread*> fRelayThreads;
  // A re-dial is waiting out its back-off; a stop or start in between cancels it.
  bool fRestartPending = false;
  quint64 fRestartGeneration = 0;
  int fBackoffFirstMs = kFirstBackoffMs;
  int fBackoffMaxMs = kMaxBackoffMs;
  int fBackoffMs = kFirstBackoffMs;
  int fRedirectsInRow = 0;
};
