/*
 * Holds the list of custom-server entries and, from a timer, passes their received messages to
 * per-code handlers. Each pass reaps finished connection threads, drains every live entry's input
 * queue through dispatch, and runs the disconnect handler once for each ended connection. dispatch
 * applies its gates in order: server-end codes close the link, the certificate check and the logon
 * reply go to processAuth, and every other code needs an accepted certificate and then a logon.
 * Several handlers here only return true.
 */
#include "internetid/sync_server_connect_context.h"

#include <QMutexLocker>

#include "foundation/common_utils.h"

TSyncServerConnectContext::TSyncServerConnectContext() { XmlRootName = QStringLiteral("server_connect_context"); }

TSyncServerConnectContext::~TSyncServerConnectContext() { clearServers(); }

void TSyncServerConnectContext::serializeToNode(QDomElement& el) { saveList(ListName, servers, el); }

void TSyncServerConnectContext::unSerializeFromNode(QDomElement& el) {
  // Loading replaces the whole list; a null element leaves it empty.
  clearServers();
  if (!el.isNull()) loadList(ListName, servers, el);
}

// ---- dispatch ----

void TSyncServerConnectContext::processTimerHandler() {
  for (TSyncServerConnect* entry : servers) {
    // A disconnect from stopThread is handled first and only once, since exchange clears the flag.
    if (entry->disconnected.exchange(false)) disconnectServerHandler(*entry);
    // A thread that has ended is let go at once; the answers it left are still handled below.
    const bool ended = entry->reapFinishedThread();
    // Entries with neither a live nor a just-ended thread are skipped.
    if (!ended && !entry->getConnected()) continue;
    TMyMessage* message = nullptr;
    // Messages left by an ended thread are still dispatched before its disconnect handler runs.
    while (entry->read(message)) {
      dispatch(*entry, *message);
      delete message;
    }
    if (ended) {
      // Cleared so the end is not handled again on the next pass.
      entry->disconnected = false;
      disconnectServerHandler(*entry);
    }
  }
}

void TSyncServerConnectContext::dispatch(TSyncServerConnect& entry, TMyMessage& message) {
  switch (message.code) {
    // Any of the four end codes closes the link, whatever state the logon is in.
    case kMsgServerEnd1:
    case kMsgServerEnd2:
    case kMsgServerEnd3:
    case kMsgServerEnd4:
      entry.disconnectAsync();
      return;
    case kMsgCertificateCheck:
    case kMsgLogon:
      if (!processAuth(entry, message)) entry.disconnectAsync();
      return;
    default:
      break;
  }
  // Every code other than those above is refused until the certificate is accepted.
  if (!entry.certificate_accepted.load()) {
    entry.disconnectAsync();
    return;
  }
  if (message.code == kMsgCheckSidAccess) {
    // The SID-access check needs only the accepted certificate to be processed, but the link is
    // still closed afterwards when no logon has succeeded.
    if (!processABCheckSIDAccess(entry, message) || !entry.logged_on.load()) entry.disconnectAsync();
    return;
  }
  if (!entry.logged_on.load()) {
    entry.disconnectAsync();
    return;
  }
  bool ok = true;
  switch (message.code) {
    case kMsgAddressBooks:
      ok = processGetABList(entry, message);
      break;
    case kMsgAddressBooksChanged:
      ok = processABChangedNotify(entry, message);
      break;
    case kMsgUserContext:
      ok = processABGetUserContext(entry, message);
      break;
    case kMsgCheckSid:
      ok = processABCheckSID(entry, message);
      break;
    case kMsgSetAddressBookContent:
      ok = processSetABContent(entry, message);
      break;
    default:
      break;  // codes of newer servers are dropped
  }
  // A handler returning false closes the connection.
  if (!ok) entry.disconnectAsync();
}

bool TSyncServerConnectContext::processAuth(TSyncServerConnect& entry, TMyMessage& message) {
  if (message.code == kMsgCertificateCheck) {
    // Each check starts from a cleared state, so an earlier acceptance cannot carry over.
    entry.certificate_accepted = false;
    entry.logged_on = false;
    entry.certificate_pending = false;
    const QByteArray received = entry.receivedCertificate();
    if (received.isEmpty()) {
      entry.setErrorCode(TSyncServerConnect::kErrorNoCertificate);
      return false;
    }
    if (entry.receivedCertificateMatchesPin()) {
      // A certificate matching the pin is accepted at once, and the logon is sent.
      certificateAccepted(entry);
      return true;
    }
    // No pin, or another certificate. Whoever may sign in (the settings dialog) holds the connection until the
    // administrator has seen the certificate and accepted it; nobody else trusts it.
    if (processAccessGranted(entry)) {
      entry.certificate_pending = true;
      return true;
    }
    QByteArray pinned;
    {
      QMutexLocker locker(&entry.fMutex);
      pinned = entry.certificate;
    }
    // With no pin, or when invalidPublicKeyHandler declines (as it does here), the link is
    // refused.
    if (pinned.isEmpty() || !invalidPublicKeyHandler(entry)) return false;
    certificateAccepted(entry);
    return true;
  }
  if (message.code == kMsgLogon) {
    // A logon reply before the certificate is accepted closes the link.
    if (!entry.certificate_accepted.load()) return false;
    entry.logged_on = false;
    if (!processAuthResult(entry, message)) {
      entry.setErrorCode(TSyncServerConnect::kErrorLogonRefused);
      return false;
    }
    return true;
  }
  return false;
}

void TSyncServerConnectContext::certificateAccepted(TSyncServerConnect& entry) {
  entry.certificate_pending = false;
  entry.certificate_accepted = true;
  // The logon carries the login and the decrypted password, and is sent only where
  // processAccessGranted allows.
  if (!processAccessGranted(entry)) return;
  TMyMessage logon;
  logon.code = kMsgLogon;
  {
    QMutexLocker locker(&entry.fMutex);
    logon.string_param = entry.login;
  }
  logon.string_param_2 = entry.password();
  entry.send(&logon);
}

bool TSyncServerConnectContext::acceptReceivedCertificate(TSyncServerConnect& entry) {
  // Only a certificate still awaiting acceptance on a live connection can be taken; it becomes the
  // entry's pin, so later connections to the same server match it without asking.
  if (!entry.certificate_pending.load() || !entry.getConnected()) return false;
  {
    QMutexLocker locker(&entry.fMutex);
    entry.certificate = entry.received_certificate;
  }
  certificateAccepted(entry);
  return true;
}

// ---- list ----

TSyncServerConnect* TSyncServerConnectContext::getServerConnectById(QString id) {
  QMutexLocker locker(&fMutex);
  // Ids are compared without regard to case.
  const QString wanted = id.toLower();
  for (TSyncServerConnect* entry : servers) {
    if (entry->fId.toLower() == wanted) return entry;
  }
  return nullptr;
}

void TSyncServerConnectContext::clearServers() {
  QMutexLocker locker(&fMutex);
  qDeleteAll(servers);
  servers.clear();
}

void TSyncServerConnectContext::assignServers(TSyncServerConnectContext& other) {
  if (&other == this) return;
  QList<TSyncServerConnect*> source;
  {
    QMutexLocker locker(&other.fMutex);
    source = other.servers;
  }
  QMutexLocker locker(&fMutex);
  for (TSyncServerConnect* s : source) {
    bool found = false;
    for (TSyncServerConnect* mine : servers) {
      // An entry with the same id is updated in place, so its running connection keeps going;
      // unknown ids get a new copy.
      if (mine->fId == s->fId) {
        mine->assign(*s);
        found = true;
      }
    }
    if (!found) {
      auto* copy = new TSyncServerConnect();
      copy->assign(*s);
      servers.append(copy);
    }
  }
  // Walks backwards so takeAt keeps the lower indexes valid; entries whose id is gone from the
  // source are deleted.
  for (qsizetype i = servers.size() - 1; i >= 0; --i) {
    bool kept = false;
    for (TSyncServerConnect* s : source) kept = kept || s->fId == servers[i]->fId;
    if (!kept) delete servers.takeAt(i);
  }
}

// ---- what a message does here ----

bool TSyncServerConnectContext::processABCheckSIDAccess(TSyncServerConnect&, TMyMessage&) { return true; }

bool TSyncServerConnectContext::processABCheckSID(TSyncServerConnect&, TMyMessage& message) {
  QMutexLocker locker(&fMutex);
  // The message's int_param is the key and its string_param the value.
  sidCheck.insert(qint32(message.int_param), message.string_param);
  return true;
}

bool TSyncServerConnectContext::processAccessGranted(TSyncServerConnect&) { return true; }

bool TSyncServerConnectContext::processAuthResult(TSyncServerConnect& entry, TMyMessage& message) {
  // Any value other than kLogonAccepted is a refusal; logged_on is set either way.
  const bool accepted = message.int_param == kLogonAccepted;
  entry.logged_on = accepted;
  if (!accepted) return false;
  QMutexLocker locker(&entry.fMutex);
  entry.sid = message.string_param;
  entry.logon_text = message.string_param_2;
  // An empty data field keeps the previous user record.
  if (!message.data.isEmpty()) entry.user_record.unSerialize(message.data);
  return true;
}

bool TSyncServerConnectContext::processGetABList(TSyncServerConnect& entry, TMyMessage& message) {
  QMutexLocker locker(&entry.fMutex);
  entry.address_books.unSerialize(message.data);
  return true;
}

bool TSyncServerConnectContext::processSetABContent(TSyncServerConnect&, TMyMessage&) { return true; }

bool TSyncServerConnectContext::processABChangedNotify(TSyncServerConnect&, TMyMessage&) { return true; }

bool TSyncServerConnectContext::processABGetUserContext(TSyncServerConnect&, TMyMessage&) { return true; }

void TSyncServerConnectContext::disconnectServerHandler(TSyncServerConnect& entry) {
  // certificate_pending is left as it is; connectToServer and stopThread reset it.
  entry.certificate_accepted = false;
  entry.logged_on = false;
}

bool TSyncServerConnectContext::invalidPublicKeyHandler(TSyncServerConnect&) { return false; }

void TSyncServerConnectContext::requestABList(QString serverId, QList<QString>& items) {
  QMutexLocker locker(&fMutex);
  TSyncServerConnect* entry = getServerConnectById(serverId);
  if (!entry) return;
  TMyMessage request;
  request.code = kMsgAddressBookListRequest;
  // The ids travel in data as a UTF-16 string list.
  request.data = TCommonUtils::saveTextAsStringListUtf16(QStringList(items));
  entry->send(&request);
}

void TSyncServerConnectContext::requestABList(QString serverId, QString item) {
  QList<QString> items{item};
  requestABList(serverId, items);
}
