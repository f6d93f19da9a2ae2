#pragma once
// Sessions: what a successful logon leaves behind, the viewer's identity for all of its later connections.
// Sessions are marked deleted, never unlisted at once, so pointers handed out stay valid while a channel may
// still use them; marked sessions without open channels are purged (with their keys) after a while.
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>

#include "foundation/version.h"
#include "foundation/xml_base.h"
#include "host/host_opt.h"

// The monotonic clock of session activity and expiry; tests put their own source in its place.
class THostSessionClock {
 public:
  using Source = qint64 (*)();
  // Milliseconds on the monotonic clock (TTickCount) unless a source is set.
  static qint64 now();
  // nullptr restores the monotonic clock.
  static void setSource(Source source);

 private:
  static std::atomic<Source> fSource;
};

class THostSessionMode : public TMyXmlBaseWithId {
 public:
  // The channel kind of a remote screen, the one that shows or controls the desktop.
  static constexpr int kRemoteDesktop = 1;

  THostSessionMode();
  ~THostSessionMode() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int mode = 0;               // channel kind: 1 remote screen, 23 file transfer
  qint64 started_mark = 0;    // milliseconds since the epoch when the channel opened
  std::atomic<bool> closed{false};  // asks the channel's owner to end it; polled by that channel
};

class THostSession : public TMyXmlBaseWithId {
 public:
  THostSession();
  // Closes every listed mode and unregisters the session key.
  ~THostSession() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // Cuts every text of a viewer's version record (device name, user data, product, version text, ids) to
  // kMaxPeerTextShown characters, as its session is made: every status record carries them, and a few long ones
  // must not crowd the others out of it.
  static void cutViewerTexts(TVersion& version);

  // Appends the mode unless it is listed already; the session does not own it.
  void addSessionMode(THostSessionMode& mode);
  // Removes every listed mode whose id equals `id` exactly (letter case counts); nothing is destroyed.
  void deleteSessionMode(QString id);
  // First listed mode whose id matches without regard to letter case.
  THostSessionMode* getSessionModeById(QString id);
  // Asks that mode's channel to end, under this session's lock: the channel's hold unlists its mode under the
  // same lock before the mode goes, so the mode is never written after its channel has ended. False when none.
  bool closeSessionModeById(QString id);
  void closeAllModes();
  void clearModes();
  int modeCount();
  // Whether a listed mode of that kind has not been asked to close.
  bool hasOpenMode(int kind);
  // Held by a connection that has named the session but not yet proved it: it keeps the session (and its key) from
  // being purged without being listed as a channel.
  void hold();
  void release();
  // Listed modes or holds: a session in use is never purged.
  bool inUse();
  // Closes every mode and marks the session deleted now.
  void deleteSession();
  bool isDeleted() const { return fDeletedMark.load() != 0; }
  // Monotonic milliseconds of the marking; 0 while live.
  qint64 deletedMark() const { return fDeletedMark.load(); }

  // Set by the logon and by keep-alives: the session stays live while it is refreshed within the expiry time.
  void updateLastActivity();
  void setLastActivity(qint64 monotonicMs) { fLastActivity.store(monotonicMs); }
  qint64 lastActivity() const { return fLastActivity.load(); }

  // Takes the handle of the session key; a previous different key is unregistered, so a second key request
  // never leaves the first key behind.
  void setKeyHandle(uint32_t handle);
  uint32_t keyHandle() const { return fKeyHandle.load(); }

  TVersion r_version;
  QString ip;
  // Where the viewer is counted (its address, or the relay's key for a relayed one); not part of the document.
  QString source;
  bool is_direct_connection = false;
  qint64 started_time = 0;  // milliseconds since the epoch at the end of the logon
  uint32_t allowed_rights = 0;
  bool check_rights = false;  // false grants every right
  QList<THostSessionMode*> modes;

 private:
  // Mode records made by reading a session document; nobody else would release them.
  QList<THostSessionMode*> fReadModes;
  int fHolds = 0;  // under fMutex
  std::atomic<uint32_t> fKeyHandle{0};
  std::atomic<qint64> fDeletedMark{0};
  std::atomic<qint64> fLastActivity{0};
};

class THostSessionManager;

// A channel's hold on the session its preamble names: from the look-up until the channel ends the session and its
// key are never purged. The preamble's session id travels in plain text, so the channel's mode is listed with the
// session (status, the panel's rows) only from listMode on, once the connection has proved the session.
class THostSessionHold {
 public:
  THostSessionHold(THostSessionManager& manager, const QString& id, int mode);
  ~THostSessionHold();
  THostSessionHold(const THostSessionHold&) = delete;
  THostSessionHold& operator=(const THostSessionHold&) = delete;
  // Null when no live session has the id.
  THostSession* session() const { return fSession; }
  // Its closed flag asks the channel to end (the session was logged off or expired).
  THostSessionMode& mode() { return fMode; }
  // Lists the mode with the session. A session logged off since the look-up gets it closed, so the channel ends
  // as it would have had it been listed then.
  void listMode();

 private:
  THostSessionMode fMode;
  THostSession* fSession = nullptr;
  bool fListed = false;
};

class THostSessionManager : public TMyXmlBase {
 public:
  // A viewer that keeps its session sends a keep-alive at least this often.
  static constexpr qint64 SessionExpireMs = 180000;
  // A marked session's key stays registered this long, then the session goes with it.
  static constexpr qint64 DeletedSessionPurgeMs = 600000;

  THostSessionManager();
  ~THostSessionManager() override;
  // The status record goes to the settings clients, whose frames inflate to at most 2 MiB (the message carries the
  // record in base64): its sessions take at most this much, however many there are and whatever they hold.
  static constexpr qint64 kMaxListedSessionBytes = qint64(1) << 20;

  // Writes live sessions only, and none while fWriteSessions is false: those that fit within
  // kMaxListedSessionBytes, sessions with a remote desktop open first, then the newest, written in that order
  // (each group newest first); the number of the others as "sessions_not_listed".
  void serializeToNode(QDomElement& el) override;
  // Replaces the whole list.
  void unSerializeFromNode(QDomElement& el) override;

  // Takes ownership and returns true, unless a live session with the same id (letter case ignored) is listed:
  // then false and nothing changes (the caller keeps the session).
  bool addSession(THostSession& session);
  THostSession* getSessionById(QString id, bool includeDeleted = false);
  // The live session with that id, held (THostSession::hold) in the same step, so no purge can come between the
  // look-up and the hold; null (and nothing held) when there is none.
  THostSession* getSessionByIdHold(QString id);
  // Closes the live session's modes; then unlists and destroys it with `remove`, else marks it deleted.
  void deleteSession(QString id, bool remove);
  // First mode with that id (letter case ignored) in any listed session, marked ones included. The pointer is
  // only safe while the caller knows its channel lives; to close a mode use closeSessionModeById.
  THostSessionMode* getSessionModeById(QString id);
  // Closes the first mode with that id (letter case ignored) in any listed session, marked ones included, while
  // that session's lock is held. False when none is listed.
  bool closeSessionModeById(QString id);
  void setInternetIdSettings(THostOptInternetId& options);
  QString getStatusText();

  // The expiry pass: marks every live session idle for more than SessionExpireMs at `now`, then purges.
  // Returns how many sessions were marked.
  int expireSessions(qint64 now);
  int expireSessions() { return expireSessions(THostSessionClock::now()); }
  // Unlists and destroys sessions marked more than DeletedSessionPurgeMs before `now` that have no open
  // channel left, unregistering their keys. Returns how many went.
  int purgeDeletedSessions(qint64 now);
  int sessionCount();
  // The addresses of the live sessions whose viewer came directly, not through a relay.
  QStringList liveDirectAddresses();

  QList<THostSession*> sessions;
  // Set under fMutex around one serialization for a reader who may not see the sessions.
  bool fWriteSessions = true;
  // The daemon's Internet-ID options as last given; its internet_id is also the record's "internet_id".
  THostOptInternetId fInternetIdSettings;
  bool enabled = false;
  bool connected = false;
  bool connecting = false;
  bool fake_internet_id = false;
  QString agent_pwd;
  // Live sessions the record read had no room for (the oldest).
  int sessions_not_listed = 0;

 private:
  void clearSessions();
};
