#pragma once
// The settings service that the settings dialog, the tray and the Internet-ID dialog reach over local IPC: it
// reads and changes the host's options and the Internet-ID client's state and answers with status and option
// documents. The daemon's socket serves every user, but only root and the console user may change anything or
// read secrets; per-user sockets refuse other users outright.
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

#include "foundation/interval_tally.h"
#include "transport/ipc_manager.h"

class THostOpt;
class THostOptInternetId;
class TIpcChannel;
class TIpcServer;

class TInternetIdSettingsServer : public QObject {
  Q_OBJECT
 public:
  // Requests and their replies.
  static constexpr int kMsgStatus = 20;
  static constexpr int kMsgNewInternetId = 40;
  static constexpr int kMsgTurnOn = 50;
  static constexpr int kMsgTurnOff = 55;
  static constexpr int kMsgSetServers = 60;
  static constexpr int kMsgDone = 70;
  // A request that changes something and could not be carried out (not allowed, or the options could not be
  // stored); string_param says why. Clients that only wait for 70 see no success.
  static constexpr int kMsgFailed = 71;
  static constexpr int kMsgNewAgentPassword = 80;
  static constexpr int kMsgGetPanel = 90;
  static constexpr int kMsgSetPanel = 100;
  static constexpr int kMsgGetInternetIdOptions = 130;
  static constexpr int kMsgSessionAgentReady = 160;
  // A request is a message carrying at most one settings section (a few kilobytes); any user may send one before
  // its rights are looked at, so a frame may not inflate past this.
  static constexpr qint64 kMaxSettingsFrameBytes = qint64(2) << 20;
  // A restarted link waits this long after the server list changed.
  static constexpr int kRestartAfterServersMs = 2000;
  // Connections open at once from one uid: its panel and each window it has open hold one, with room to spare.
  static constexpr int kMaxChannelsPerUid = 8;
  // And from all users together.
  static constexpr int kMaxChannels = 32;
  // Of those, the places kept for root and the console user, whose own panel and windows must always get in: other
  // accounts together hold no more than the rest. Root and the console user are held only to their own uid's cap.
  static constexpr int kReservedChannels = 2 * kMaxChannelsPerUid;
  // Refused connections, requests a peer may not make and the settings window's closing notes are logged as a
  // count per this interval (the first at once), as evictions on TCP are: any account can repeat them in a loop,
  // and root's log would otherwise get a line each time.
  static constexpr int kRefusalLogIntervalMs = 10000;
  // A peer that sends no request for this long is closed. The panel and the windows ask for status every few
  // seconds; one that kept still longer connects again before it sends.
  static constexpr int kIdleCloseMs = 30000;
  // A socket that could not be listened on is tried again after this pause, doubled after each failure up to
  // kListenRetryMaxMs: never so rare that the settings stay out of reach for long while something that comes and
  // goes (another account remaking a folder at the name) is in the way; one attempt costs a few system calls.
  static constexpr int kListenRetryFirstMs = 1000;
  static constexpr int kListenRetryMaxMs = 4000;

  // Tells who is at the other end of an accepted local socket; the system's answer unless a test gives one.
  using TPeerUidSource = std::function<bool(qintptr fd, quint32& uid)>;

  // With null the options file itself is read for each request; otherwise that object (not owned).
  explicit TInternetIdSettingsServer(THostOpt* options, QObject* parent = nullptr);
  ~TInternetIdSettingsServer() override;

  // False when fIpcName is empty or the first attempt fails; whatever is at the name is removed first (see
  // TIpcServer::TStaleName::Replace). After a failure it tries again with a growing pause until it listens, on
  // this object's thread; the failure is logged once, and so is the success that follows it.
  bool startListen();
  bool isListening() const;
  // Closes the socket (its file goes while it is still ours) and gives up trying to listen; requests already
  // under way go on.
  void stopListening();
  // Attempts to listen since startListen, the first one included.
  int listenAttempts() const { return fListenAttempts; }

  // The IPC name, set before startListen.
  QString fIpcName;
  // Set before startListen.
  TPeerUidSource fPeerUidSource;
  // The pause before a restart after request 60; tests shorten it.
  int fRestartAfterServersMs = kRestartAfterServersMs;
  // Set before startListen; tests shorten it.
  int fIdleCloseMs = kIdleCloseMs;
  // The first pause before listening is tried again; tests shorten it.
  int fListenRetryFirstMs = kListenRetryFirstMs;
  // Set before startListen; tests shorten it.
  int fRefusalLogIntervalMs = kRefusalLogIntervalMs;

 signals:
  // A session agent reported itself ready.
  void sessionAgentReady(QString userName);

 public slots:
  void newIpcConnectionHandler(quintptr socketDescriptor);
  void disconnectChannelHandler(TIpcChannel& aChannel);
  // One request, on the thread of the channel it came on.
  void processXmlMsg(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);

 private:
  // Drops the channel from the lists above (its place in its uid's count included).
  void forgetChannel(TIpcChannel* channel);
  // Whether requests on the channel may change options and read secrets: decided at each request, on the
  // console user as it is then.
  bool isPrivileged(TIpcChannel& channel);
  // The uid the channel's peer had when it connected (0 when unknown).
  quint32 peerUid(TIpcChannel& channel);
  // One attempt to listen on fIpcName.
  bool tryListen(QString& error);
  void retryListen();
  // A session-agent announcement from a peer that may not make one: dropped, and counted with the other
  // requests a peer may not make.
  void refuseAgentReady(TIpcChannel& channel);
  // Counts a refused connection; logs the count when one is due (see kRefusalLogIntervalMs) or a timer for it.
  void countRefusal();
  // Counts one event of `tally`: `line` is written when it is the first of its interval (with the count of any
  // before it that are still unlogged), the rest are logged as a count by logRefusals. Any thread.
  void countLine(TIntervalTally* tally, const QString& line);
  // Makes sure the timer that logs the counts left at the end of a burst runs, started afresh when a line was
  // just `logged`; any thread.
  void armRefusalLog(bool logged);
  void logRefusals();
  bool privilegedUid(quint32 uid);
  // A fresh copy of the options: the owner's object or the file.
  void readOptions(THostOpt& options);
  // Applies `edit`, which changes one section under that section's own lock, and gives the manager its
  // Internet-ID section. The owner's object is changed in place under its lock, never copied back whole: the
  // owner's thread edits the other sections meanwhile and must not lose what it wrote. Without an owner the file
  // is loaded, changed and saved. False when the file save failed. Called under fOptionsMutex.
  bool changeOptions(const std::function<void(THostOpt& options)>& edit);
  void reply(TIpcChannel& channel, int code, qint64 intParam = 0, const QByteArray& data = QByteArray(),
             const QString& text = QString());
  void replyStatus(TIpcChannel& channel, bool privileged);
  // Codes 40 and 50: `fresh` always makes a new Internet-ID.
  void turnOn(TIpcChannel& channel, bool fresh);
  void turnOff(TIpcChannel& channel);
  void setServers(TIpcChannel& channel, const QByteArray& sectionDocument);
  void newAgentPassword(TIpcChannel& channel);
  void setPanel(TIpcChannel& channel, const QByteArray& panelDocument);

  THostOpt* fOptions;
  TIpcServer* fServer = nullptr;
  QTimer fListenRetryTimer;
  int fListenRetryMs = 0;
  int fListenAttempts = 0;
  TIpcManager fManager;
  bool fMachineWide = false;
  // Every change runs under it, so two clients' changes never interleave.
  QMutex fOptionsMutex;
  // The status refresh and its serialisation, so concurrent requests do not mix their fields.
  QMutex fStatusMutex;
  // Each channel's peer uid and the channels open per uid; under fChannelMutex.
  QMutex fChannelMutex;
  QHash<TIpcChannel*, quint32> fChannelUids;
  QHash<quint32, int> fChannelsPerUid;
  // The channels of peers other than root and the console user when they connected: these share what the
  // reserve leaves.
  QSet<TIpcChannel*> fUnreservedChannels;
  // Refused connections, refused requests and closing notes not yet logged; made by startListen with the
  // interval then set.
  std::unique_ptr<TIntervalTally> fRefusals;
  std::unique_ptr<TIntervalTally> fRequestRefusals;
  std::unique_ptr<TIntervalTally> fClosingNotes;
  QElapsedTimer fClock;
  QTimer fRefusalLogTimer;
  // Set while the timer is started or about to be: requests are refused on the channels' threads, and the
  // timer is started on this object's.
  std::atomic<bool> fRefusalLogArmed{false};
};
