/*
 * Holds the terminal session list and its records. Lookups take the manager's fMutex, and a
 * record's XML exchange takes the record's own. Records are read from and written to XML nodes
 * field by field. The manager owns the records, deletes them on clear and on destruction, and
 * finds them by a linear scan that returns the first match.
 */
#include "host/term_session_manager.h"

#include <QMutexLocker>

const QString TTermSessionManager::LoginWindowSessionId = QStringLiteral("loginwindow");

TTermSessionManager::TTermSession::TTermSession() {
  XmlRootName = QStringLiteral("term_session");
}

TTermSessionManager::TTermSession::~TTermSession() = default;

void TTermSessionManager::TTermSession::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  writeStringNodeValue(el, QStringLiteral("session_id"), session_id);
  writeBoolNodeValue(el, QStringLiteral("active"), active);
  writeBoolNodeValue(el, QStringLiteral("login_screen"), login_screen);
  writeStringNodeValue(el, QStringLiteral("user_name"), user_name);
  writeUInt64NodeValue(el, QStringLiteral("uid"), uid);
  writeStringNodeValue(el, QStringLiteral("session_type"), session_type);
}

void TTermSessionManager::TTermSession::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  // Every field is assigned, and a missing node yields its default (empty string, false, uid 0),
  // so a record never keeps a value from before.
  session_id = readStringNodeValue(el, QStringLiteral("session_id"), QString());
  active = readBoolNodeValue(el, QStringLiteral("active"), false);
  login_screen = readBoolNodeValue(el, QStringLiteral("login_screen"), false);
  user_name = readStringNodeValue(el, QStringLiteral("user_name"), QString());
  uid = readUInt64NodeValue(el, QStringLiteral("uid"), 0);
  session_type = readStringNodeValue(el, QStringLiteral("session_type"), QString());
}

TTermSessionManager::TTermSessionManager() { XmlRootName = QStringLiteral("term_session_manager"); }

TTermSessionManager::~TTermSessionManager() { clearSessions(); }

void TTermSessionManager::serializeToNode(QDomElement&) {}

void TTermSessionManager::unSerializeFromNode(QDomElement&) {}

void TTermSessionManager::clearSessions() {
  QMutexLocker locker(&fMutex);
  // Entries are owned and deleted before the list empties, so any pointer handed out earlier
  // dangles from here on.
  qDeleteAll(sessions);
  sessions.clear();
}

// The scan runs in list order. With duplicate ids the first wins, and an absent id or an empty
// list gives null.
TTermSessionManager::TTermSession* TTermSessionManager::getSessionById(QString id) {
  QMutexLocker locker(&fMutex);
  for (TTermSession* session : sessions) {
    if (session->session_id == id) return session;
  }
  return nullptr;
}

// The first entry marked active is the current one. When none is, or the list is empty, the result
// is null.
TTermSessionManager::TTermSession* TTermSessionManager::getCurrentSession() {
  QMutexLocker locker(&fMutex);
  for (TTermSession* session : sessions) {
    if (session->active) return session;
  }
  return nullptr;
}

QString TTermSessionManager::getCurrentSessionId() {
  // The lock stays held across getCurrentSession and the read of session_id, so the entry cannot
  // be deleted between lookup and copy. With no current session the result is an empty string.
  QMutexLocker locker(&fMutex);
  const TTermSession* session = getCurrentSession();
  return session ? session->session_id : QString();
}
