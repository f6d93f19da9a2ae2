/*
 * Keeps the record of logged-on viewers: the manager owns a list of sessions, each session lists
 * the modes (channels) opened under it, and the manager writes the whole state as the status
 * document. Removal takes two steps. deleteSession or the expiry pass closes a session's modes and
 * stamps a deleted mark from THostSessionClock. purgeDeletedSessions destroys the session only
 * once that mark is old enough and no mode or hold keeps it in use. A channel reaches its session
 * through THostSessionHold, which takes a hold at look-up, lists its mode only when told to, and
 * unlists and releases in its destructor. Where both locks are taken, the manager's comes first,
 * and session methods that touch lists or plain fields take the session's lock even when called
 * from one that already holds it.
 */
#include "host/host_session.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include "foundation/encryption.h"
#include "foundation/peer_text.h"
#include "foundation/tick_count.h"

// Null by default, so now() reads TTickCount until a test installs a source; atomic so a source
// set on one thread is seen by readers on others.
std::atomic<THostSessionClock::Source> THostSessionClock::fSource{nullptr};

// The source is loaded once, so a source cleared between the null test and the call is never
// called as null.
qint64 THostSessionClock::now() {
  const Source source = fSource.load();
  return source ? source() : TTickCount::getTickCount();
}

void THostSessionClock::setSource(Source source) { fSource.store(source); }

// ---------------------------------------------------------------------------------------------------------------
// THostSessionMode

THostSessionMode::THostSessionMode() : started_mark(TTickCount::msecSinceEpoch()) {
  // started_mark is wall-clock time since the epoch, unlike the monotonic activity and deletion
  // marks; a read document replaces it.
  XmlRootName = QStringLiteral("host_session_mode");
}

THostSessionMode::~THostSessionMode() = default;

void THostSessionMode::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  writeInt32NodeValue(el, QStringLiteral("mode"), mode);
  writeInt64NodeValue(el, QStringLiteral("started_mark"), started_mark);
  writeBoolNodeValue(el, QStringLiteral("closed"), closed.load());
}

void THostSessionMode::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  mode = readInt32NodeValue(el, QStringLiteral("mode"), 0);
  started_mark = readInt64NodeValue(el, QStringLiteral("started_mark"), 0);
  closed.store(readBoolNodeValue(el, QStringLiteral("closed"), false));
}

// ---------------------------------------------------------------------------------------------------------------
// THostSession

THostSession::THostSession() { XmlRootName = QStringLiteral("host_session"); }

// The listed modes belong to their channels, so they are only flagged closed and unlisted; the
// records made by a read are deleted here.
THostSession::~THostSession() {
  QMutexLocker locker(&fMutex);
  closeAllModes();
  modes.clear();
  qDeleteAll(fReadModes);
  fReadModes.clear();
  // exchange leaves 0 behind, so this key is unregistered here once and no later handle change can
  // unregister it again.
  const uint32_t key = fKeyHandle.exchange(0);
  if (key != 0) TMyEncryption::removeOpenSSLKey(key);
}

// Each of the six fields is replaced in place by its peerTextForDisplay form.
void THostSession::cutViewerTexts(TVersion& version) {
  for (QString* text : {&version.device_name, &version.user_data, &version.product, &version.text_version,
                        &version.id, &version.system_hash})
    *text = peerTextForDisplay(*text);
}

void THostSession::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  TMyXmlBaseWithId::serializeToNode(el);
  r_version.serializeToParentNode(el);
  writeStringNodeValue(el, QStringLiteral("ip"), ip);
  writeBoolNodeValue(el, QStringLiteral("is_direct_connection"), is_direct_connection);
  writeInt64NodeValue(el, QStringLiteral("started_time"), started_time);
  writeUInt32NodeValue(el, QStringLiteral("allowed_rights"), allowed_rights);
  writeBoolNodeValue(el, QStringLiteral("check_rights"), check_rights);
  saveList(QStringLiteral("modes"), modes, el);
}

void THostSession::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  // modes may point into fReadModes, so it is emptied before those records are deleted and no
  // pointer outlives them.
  clearModes();
  qDeleteAll(fReadModes);
  fReadModes.clear();
  TMyXmlBaseWithId::unSerializeFromNode(el);
  QDomElement versionEl = el.firstChildElement(r_version.XmlRootName);
  {
    // The version record has its own lock, taken around its refill.
    QMutexLocker versionLocker(&r_version.fMutex);
    r_version.unSerializeFromNode(versionEl);
  }
  ip = readStringNodeValue(el, QStringLiteral("ip"), QString());
  is_direct_connection = readBoolNodeValue(el, QStringLiteral("is_direct_connection"), false);
  started_time = readInt64NodeValue(el, QStringLiteral("started_time"), 0);
  allowed_rights = readUInt32NodeValue(el, QStringLiteral("allowed_rights"), 0);
  check_rights = readBoolNodeValue(el, QStringLiteral("check_rights"), false);
  // A null element reads no modes; either way modes then lists exactly the records this read made
  // and owns.
  if (!el.isNull()) loadList(QStringLiteral("modes"), fReadModes, el);
  modes = fReadModes;
}

// Duplicates are tested by pointer, not by id: two mode objects with the same id are both listed.
void THostSession::addSessionMode(THostSessionMode& mode) {
  QMutexLocker locker(&fMutex);
  if (!modes.contains(&mode)) modes.append(&mode);
}

// Exact comparison, unlike getSessionModeById: a mode whose id differs only in letter case stays
// listed.
void THostSession::deleteSessionMode(QString id) {
  QMutexLocker locker(&fMutex);
  modes.removeIf([&id](THostSessionMode* m) { return m->fId == id; });
}

THostSessionMode* THostSession::getSessionModeById(QString id) {
  QMutexLocker locker(&fMutex);
  for (THostSessionMode* m : modes) {
    if (m->fId.compare(id, Qt::CaseInsensitive) == 0) return m;
  }
  return nullptr;
}

bool THostSession::closeSessionModeById(QString id) {
  QMutexLocker locker(&fMutex);
  for (THostSessionMode* m : modes) {
    if (m->fId.compare(id, Qt::CaseInsensitive) == 0) {
      m->closed.store(true);
      return true;
    }
  }
  return false;
}

void THostSession::closeAllModes() {
  QMutexLocker locker(&fMutex);
  for (THostSessionMode* m : modes) m->closed.store(true);
}

void THostSession::clearModes() {
  QMutexLocker locker(&fMutex);
  modes.clear();
}

// Closed modes are counted too, until their channel unlists them.
int THostSession::modeCount() {
  QMutexLocker locker(&fMutex);
  return int(modes.size());
}

bool THostSession::hasOpenMode(int kind) {
  QMutexLocker locker(&fMutex);
  for (const THostSessionMode* mode : modes) {
    if (mode->mode == kind && !mode->closed.load()) return true;
  }
  return false;
}

void THostSession::hold() {
  QMutexLocker locker(&fMutex);
  ++fHolds;
}

void THostSession::release() {
  QMutexLocker locker(&fMutex);
  --fHolds;
}

bool THostSession::inUse() {
  QMutexLocker locker(&fMutex);
  return !modes.isEmpty() || fHolds > 0;
}

void THostSession::deleteSession() {
  QMutexLocker locker(&fMutex);
  closeAllModes();
  // A clock reading of 0 becomes 1, so the session still counts as marked, only a millisecond
  // later.
  qint64 mark = THostSessionClock::now();
  if (mark == 0) mark = 1;  // 0 means live
  fDeletedMark.store(mark);
}

void THostSession::updateLastActivity() { fLastActivity.store(THostSessionClock::now()); }

// A repeat of the same handle keeps its key registered, while a different one, 0 included,
// unregisters the previous key.
void THostSession::setKeyHandle(uint32_t handle) {
  const uint32_t previous = fKeyHandle.exchange(handle);
  if (previous != 0 && previous != handle) TMyEncryption::removeOpenSSLKey(previous);
}

// ---------------------------------------------------------------------------------------------------------------
// THostSessionHold

THostSessionHold::THostSessionHold(THostSessionManager& manager, const QString& id, int mode) {
  // The hold is taken here, so a non-null fSession stays until the destructor releases it; the
  // mode is not listed yet.
  fMode.mode = mode;
  fSession = manager.getSessionByIdHold(id);
}

THostSessionHold::~THostSessionHold() {
  if (!fSession) return;
  // fMode is a member, so it must leave the session's list before this object goes; the id match
  // is exact, and only after listMode ran.
  if (fListed) fSession->deleteSessionMode(fMode.fId);
  fSession->release();
}

void THostSessionHold::listMode() {
  if (!fSession || fListed) return;
  // The session lock spans the add and the deleted test. A concurrent deleteSession either runs
  // first, and the test sees the mark and closes the mode, or runs after, and its closeAllModes
  // reaches the listed mode.
  QMutexLocker locker(&fSession->fMutex);
  fSession->addSessionMode(fMode);
  if (fSession->isDeleted()) fMode.closed.store(true);
  fListed = true;
}

// ---------------------------------------------------------------------------------------------------------------
// THostSessionManager

THostSessionManager::THostSessionManager() { XmlRootName = QStringLiteral("host_session_manager"); }

// Deletes every listed session, marked ones included, whatever modes or holds they have.
THostSessionManager::~THostSessionManager() {
  QMutexLocker locker(&fMutex);
  clearSessions();
}

// Both callers hold fMutex; each delete runs the session's destructor, which unregisters its key.
void THostSessionManager::clearSessions() {
  qDeleteAll(sessions);
  sessions.clear();
}

void THostSessionManager::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  QDomElement container = uniqueChildElement(el, QStringLiteral("sessions"));
  QDomDocument doc = el.ownerDocument();
  // The sessions that fit within kMaxListedSessionBytes: those with a remote desktop open first (the person must
  // be able to see and end them, however many others log on), then the newest; the others are only counted.
  // Written in that order too: a window shows the rows as they come, so the ones that matter most lead.
  QList<qsizetype> candidates;
  // With fWriteSessions false no pass runs, so neither sessions nor sessions_not_listed are
  // written.
  for (int pass = 0; pass < 2 && fWriteSessions; ++pass) {
    // Backwards because addSession appends, so higher indexes are newer. Pass 0 takes the sessions
    // with an open remote desktop and pass 1 the rest, so none is taken twice.
    for (qsizetype i = sessions.size() - 1; i >= 0; --i) {
      THostSession* session = sessions.at(i);
      if (session->isDeleted()) continue;
      if (session->hasOpenMode(THostSessionMode::kRemoteDesktop) == (pass == 0)) candidates << i;
    }
  }
  QList<QDomElement> listed;
  int notListed = 0;
  qint64 listedBytes = 0;
  for (qsizetype i : candidates) {
    THostSession* session = sessions.at(i);
    QDomDocument alone;
    QDomElement child = alone.createElement(session->XmlRootName);
    alone.appendChild(child);
    session->serializeToNode(child);
    // Each session is written into its own document to measure its unindented size before it is
    // taken. With 900 KiB listed, a 200 KiB session is counted as not listed, yet a 50 KiB one
    // after it still fits.
    const qint64 bytes = alone.toByteArray(-1).size();
    if (listedBytes + bytes > kMaxListedSessionBytes) {
      ++notListed;
      continue;
    }
    listedBytes += bytes;
    // importNode copies the measured element into el's document, since a node cannot be appended
    // across documents.
    listed << doc.importNode(child, true).toElement();
  }
  for (const QDomElement& child : std::as_const(listed)) container.appendChild(child);
  if (notListed > 0) writeInt32NodeValue(el, QStringLiteral("sessions_not_listed"), notListed);
  writeStringNodeValue(el, QStringLiteral("internet_id"), fInternetIdSettings.internet_id);
  writeBoolNodeValue(el, QStringLiteral("enabled"), enabled);
  writeBoolNodeValue(el, QStringLiteral("connected"), connected);
  writeBoolNodeValue(el, QStringLiteral("connecting"), connecting);
  writeBoolNodeValue(el, QStringLiteral("fake_internet_id"), fake_internet_id);
  writeStringNodeValue(el, QStringLiteral("agent_pwd"), agent_pwd);
  fInternetIdSettings.serializeToParentNode(el);
}

void THostSessionManager::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  // Sessions read are owned like added ones and deleted by clearSessions; a null element leaves
  // the list empty.
  clearSessions();
  if (!el.isNull()) loadList(QStringLiteral("sessions"), sessions, el);
  {
    // Written under the settings' own lock, the one getStatusText reads it under.
    QMutexLocker optionsLocker(&fInternetIdSettings.fMutex);
    fInternetIdSettings.internet_id = readStringNodeValue(el, QStringLiteral("internet_id"), QString());
  }
  enabled = readBoolNodeValue(el, QStringLiteral("enabled"), false);
  connected = readBoolNodeValue(el, QStringLiteral("connected"), false);
  connecting = readBoolNodeValue(el, QStringLiteral("connecting"), false);
  fake_internet_id = readBoolNodeValue(el, QStringLiteral("fake_internet_id"), false);
  agent_pwd = readStringNodeValue(el, QStringLiteral("agent_pwd"), QString());
  sessions_not_listed = readInt32NodeValue(el, QStringLiteral("sessions_not_listed"), 0);
  if (!el.isNull()) fInternetIdSettings.unSerializeFromParentNode(el);
}

bool THostSessionManager::addSession(THostSession& session) {
  QMutexLocker locker(&fMutex);
  if (sessions.contains(&session)) return false;
  // The pointer test catches the same object passed again. The id test ignores marked sessions, so
  // a new logon may reuse the id of one awaiting purge, and both stay listed.
  if (getSessionById(session.fId, false)) return false;
  sessions.append(&session);
  return true;
}

THostSession* THostSessionManager::getSessionById(QString id, bool includeDeleted) {
  QMutexLocker locker(&fMutex);
  // Both sides are lowercased, so "AB" matches "ab"; the first match in list order wins.
  const QString wanted = id.toLower();
  for (THostSession* session : sessions) {
    if (!includeDeleted && session->isDeleted()) continue;
    if (session->fId.toLower() == wanted) return session;
  }
  return nullptr;
}

THostSession* THostSessionManager::getSessionByIdHold(QString id) {
  QMutexLocker locker(&fMutex);
  THostSession* session = getSessionById(id, false);
  if (session) session->hold();
  return session;
}

void THostSessionManager::deleteSession(QString id, bool remove) {
  QMutexLocker locker(&fMutex);
  THostSession* session = getSessionById(id, false);
  if (!session) return;
  session->closeAllModes();
  // With remove the session goes at once, without the purge's age and inUse tests; otherwise it is
  // marked and left to purgeDeletedSessions.
  if (remove) {
    sessions.removeAll(session);
    delete session;
  } else {
    session->deleteSession();
  }
}

THostSessionMode* THostSessionManager::getSessionModeById(QString id) {
  QMutexLocker locker(&fMutex);
  for (THostSession* session : sessions) {
    if (THostSessionMode* mode = session->getSessionModeById(id)) return mode;
  }
  return nullptr;
}

bool THostSessionManager::closeSessionModeById(QString id) {
  QMutexLocker locker(&fMutex);
  for (THostSession* session : sessions) {
    if (session->closeSessionModeById(id)) return true;
  }
  return false;
}

void THostSessionManager::setInternetIdSettings(THostOptInternetId& options) {
  QMutexLocker locker(&fMutex);
  fInternetIdSettings.assign(options);
}

QString THostSessionManager::getStatusText() {
  QMutexLocker locker(&fMutex);
  const char* text = nullptr;
  if (enabled) {
    if (connected)
      text = QT_TRANSLATE_NOOP("THostSessionManager", "Ready for connection");
    else if (connecting)
      text = QT_TRANSLATE_NOOP("THostSessionManager", "Connecting...");
    else
      text = QT_TRANSLATE_NOOP("THostSessionManager", "Connection not available");
  } else {
    QString internetId;
    {
      QMutexLocker optionsLocker(&fInternetIdSettings.fMutex);
      internetId = fInternetIdSettings.internet_id;
    }
    text = internetId.isEmpty() ? QT_TRANSLATE_NOOP("THostSessionManager", "Not configured")
                                : QT_TRANSLATE_NOOP("THostSessionManager", "Turned off");
  }
  // Overrides every branch above, a connected one included.
  if (fake_internet_id) text = QT_TRANSLATE_NOOP("THostSessionManager", "Connection not available");
  // QT_TRANSLATE_NOOP only marks the texts for extraction; the look-up under the same context
  // happens here and yields the English text when no translation is loaded.
  return QCoreApplication::translate("THostSessionManager", text);
}

int THostSessionManager::expireSessions(qint64 now) {
  QMutexLocker locker(&fMutex);
  int marked = 0;
  // Collected first: deleteSession looks the id up again, and two listed sessions may share it.
  QList<THostSession*> idle;
  for (THostSession* session : sessions) {
    // Strictly more than SessionExpireMs. With activity at 1000, now 181000 keeps the session and
    // 181001 marks it; a session never given an activity counts from 0.
    if (!session->isDeleted() && now - session->lastActivity() > SessionExpireMs) idle.append(session);
  }
  for (THostSession* session : idle) {
    if (session->isDeleted()) continue;
    session->closeAllModes();
    session->deleteSession();
    ++marked;
  }
  purgeDeletedSessions(now);
  return marked;
}

int THostSessionManager::purgeDeletedSessions(qint64 now) {
  QMutexLocker locker(&fMutex);
  int purged = 0;
  // Backwards, so removeAt leaves the indexes still to visit unchanged.
  for (qsizetype i = sessions.size() - 1; i >= 0; --i) {
    THostSession* session = sessions[i];
    // Strictly older than DeletedSessionPurgeMs: a session marked at 5000 stays at now 605000 and
    // goes from 605001.
    if (!session->isDeleted() || now - session->deletedMark() <= DeletedSessionPurgeMs) continue;
    // A channel that has not yet noticed the marking still holds the session; it goes on a later pass.
    if (session->inUse()) continue;
    sessions.removeAt(i);
    delete session;  // unregisters its key
    ++purged;
  }
  return purged;
}

QStringList THostSessionManager::liveDirectAddresses() {
  QMutexLocker locker(&fMutex);
  QStringList addresses;
  for (THostSession* session : std::as_const(sessions)) {
    if (session->isDeleted()) continue;
    // The session lock guards ip and is_direct_connection, which a session read replaces; an
    // address appears once for each session that has it.
    QMutexLocker sessionLocker(&session->fMutex);
    if (session->is_direct_connection && !session->ip.isEmpty()) addresses.append(session->ip);
  }
  return addresses;
}

// Marked sessions are counted too, unlike in the look-ups that skip them.
int THostSessionManager::sessionCount() {
  QMutexLocker locker(&fMutex);
  return int(sessions.size());
}
