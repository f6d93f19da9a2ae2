/*
 * The host's form of the custom-server list, plus an adapter that shows it to the host's logon.
 * The context keeps the SID access answer and the server's users and groups under fMutex. After an
 * accepted logon it asks the server for the user context (message 130). The adapter owns one
 * context and gives the logon one TEntry handle per entry, made on first request and reused after
 * that. Loading a new server list drops all handles. Registration installs the factory that makes
 * adapters and sends client log lines to the technical log.
 */
#include "internetid/sync_server_connect_context_of_host.h"

#include "foundation/simple_log.h"

// ---- context ----

TSyncServerConnectContextOfHost::TSyncServerConnectContextOfHost(bool accessGranted)
    : fAccessGranted(accessGranted) {}

TSyncServerConnectContextOfHost::~TSyncServerConnectContextOfHost() {
  // Entries with a live connection are stopped before the lists they may still report into go away.
  QList<TSyncServerConnect*> entries;
  {
    QMutexLocker locker(&fMutex);
    // The list is copied under fMutex and the waits run after the lock is released, so the mutex
    // is never held while an entry is being waited on.
    entries = servers;
  }
  for (TSyncServerConnect* entry : entries) entry->disconnectAndWait(-1);
}

bool TSyncServerConnectContextOfHost::processABCheckSIDAccess(TSyncServerConnect&, TMyMessage& message) {
  QMutexLocker locker(&fMutex);
  fSidAccessChecked = true;
  fSidAccessUser = message.string_param;
  // Only the low 32 bits of int_param become the mask; for example 0x100000005 gives 5.
  fSidAccessMask = static_cast<unsigned int>(quint64(message.int_param) & 0xFFFFFFFFu);
  SyncServerLog::log(QStringLiteral("Custom server security: access answer for user \"%1\", rights mask %2")
                         .arg(fSidAccessUser)
                         .arg(fSidAccessMask),
                     0);
  return true;
}

// Returns the flag given to the constructor: true for the settings dialog, false for the logon.
bool TSyncServerConnectContextOfHost::processAccessGranted(TSyncServerConnect&) { return fAccessGranted; }

bool TSyncServerConnectContextOfHost::processAuthResult(TSyncServerConnect& entry, TMyMessage& message) {
  // The base decides acceptance; only an accepted logon is followed by the user-context request,
  // whose answer reaches processABGetUserContext.
  const bool accepted = TSyncServerConnectContext::processAuthResult(entry, message);
  if (accepted) {
    TMyMessage request;
    request.code = kMsgUserContext;
    entry.send(&request);
  }
  return accepted;
}

bool TSyncServerConnectContextOfHost::processABGetUserContext(TSyncServerConnect&, TMyMessage& message) {
  QMutexLocker locker(&fMutex);
  // Each answer replaces the previous users and groups; the flag is set under the same lock so a
  // reader never sees it ahead of the data.
  userContext.unSerialize(message.data);
  fUserContextReceived = true;
  SyncServerLog::log(QStringLiteral("Custom server security: got %1 users and %2 groups from server")
                         .arg(userContext.users.size())
                         .arg(userContext.groups.size()),
                     0);
  return true;
}

bool TSyncServerConnectContextOfHost::invalidPublicKeyHandler(TSyncServerConnect&) {
  SyncServerLog::log(QStringLiteral("Custom server security: server public key mismatch"), 1);
  // Logs the mismatch at level 1 and answers false to the base.
  return false;
}

bool TSyncServerConnectContextOfHost::userContextReceived() {
  QMutexLocker locker(&fMutex);
  return fUserContextReceived;
}

bool TSyncServerConnectContextOfHost::sidAccessChecked() {
  QMutexLocker locker(&fMutex);
  return fSidAccessChecked;
}

// Before any answer (or after resetSidAccess) this gives mask 0, an empty user and false.
bool TSyncServerConnectContextOfHost::sidAccessResult(unsigned int& mask, QString& user) {
  QMutexLocker locker(&fMutex);
  mask = fSidAccessMask;
  user = fSidAccessUser;
  return fSidAccessChecked;
}

// Clears the previous answer so sidAccessChecked tells a new answer from an old one.
void TSyncServerConnectContextOfHost::resetSidAccess() {
  QMutexLocker locker(&fMutex);
  fSidAccessChecked = false;
  fSidAccessUser.clear();
  fSidAccessMask = 0;
}

// ---- the logon's view ----

class TCustomServerContextOfHostAdapter::TEntry : public ISyncServerConnect {
 public:
  // Handle the logon uses for one entry; fEnforcePin is fixed when the handle is created.
  TEntry(TSyncServerConnect& entry, bool enforcePin) : fEntry(entry), fEnforcePin(enforcePin) {}

  void connectToServer(QString login, QString password) override {
    // Set before every connect, so each connection made through this handle demands the pinned
    // certificate when fEnforcePin is true.
    fEntry.require_pinned_certificate = fEnforcePin;
    fEntry.connectToServer(login, password);
  }
  void disconnectAndWait(int ms) override { fEntry.disconnectAndWait(ms); }
  bool getConnected() override { return fEntry.getConnected(); }
  // The handle takes ownership: the message is deleted once fEntry.send returns, so callers pass a
  // heap-allocated message and must not use it again.
  void send(TMyMessage* message) override {
    fEntry.send(message);
    delete message;
  }
  bool certificateAccepted() override { return fEntry.certificate_accepted.load(); }
  bool hasPinnedCertificate() override {
    // An entry counts as pinned when its stored certificate has a non-empty digest; it is read
    // under the entry's own mutex.
    QMutexLocker locker(&fEntry.fMutex);
    return !TSyncServerConnect::certificateDigest(fEntry.certificate).isEmpty();
  }

  TSyncServerConnect& fEntry;

 private:
  const bool fEnforcePin;
};

TCustomServerContextOfHostAdapter::TCustomServerContextOfHostAdapter(bool accessGranted)
    : fContext(accessGranted) {}

TCustomServerContextOfHostAdapter::~TCustomServerContextOfHostAdapter() = default;

void TCustomServerContextOfHostAdapter::unSerializeServerList(const QByteArray& document) {
  // Handles refer to entries by reference, so they are all dropped before the list is reloaded and
  // are rebuilt on demand against the loaded entries.
  fHandles.clear();
  fContext.unSerialize(document);
}

void TCustomServerContextOfHostAdapter::unSerializeAccessList(const QByteArray& document) {
  fContext.accessList.unSerialize(document);
}

QByteArray TCustomServerContextOfHostAdapter::serializeAccessList() {
  QByteArray out;
  fContext.accessList.serialize(out);
  return out;
}

// A null entry gives null. Otherwise a linear search finds the existing handle, so each entry has
// at most one handle and repeated lookups return the same pointer.
ISyncServerConnect* TCustomServerContextOfHostAdapter::handleFor(TSyncServerConnect* entry) {
  if (!entry) return nullptr;
  for (auto& handle : fHandles) {
    if (&handle->fEntry == entry) return handle.get();
  }
  // The logon, which never signs in, must not talk to a server it cannot verify.
  fHandles.push_back(std::make_unique<TEntry>(*entry, !fContext.accessGranted()));
  return fHandles.back().get();
}

ISyncServerConnect* TCustomServerContextOfHostAdapter::getServerConnectById(QString id) {
  return handleFor(fContext.getServerConnectById(id));
}

QList<ISyncServerConnect*> TCustomServerContextOfHostAdapter::serverConnects() {
  QList<TSyncServerConnect*> entries;
  {
    // The servers list is copied under the context's mutex, and handles are built after the lock
    // is released.
    QMutexLocker locker(&fContext.fMutex);
    entries = fContext.servers;
  }
  QList<ISyncServerConnect*> out;
  for (TSyncServerConnect* entry : entries) out.append(handleFor(entry));
  return out;
}

void TCustomServerContextOfHostAdapter::processTimerHandler() { fContext.processTimerHandler(); }

void TCustomServerContextOfHostAdapter::resetSidAccess() { fContext.resetSidAccess(); }

bool TCustomServerContextOfHostAdapter::sidAccessChecked() { return fContext.sidAccessChecked(); }

bool TCustomServerContextOfHostAdapter::sidAccessResult(unsigned int& rights, QString& name) {
  return fContext.sidAccessResult(rights, name);
}

// ---- registration ----

namespace {

class TTechLogSink : public ISyncServerLogSink {
 public:
  void log(const QString& text, int) override { TSimpleLogTech::log(text.toStdString()); }
};

}  // namespace

void internetid::registerCustomServerClient() {
  // A function-local static outlives every call, so the pointer stored in SyncServerLog::Log stays
  // valid for the rest of the program.
  static TTechLogSink techLog;
  SyncServerLog::Log.store(&techLog);
  TCustomServerServices::setContextFactory(
      [](bool accessGranted) { return std::make_unique<TCustomServerContextOfHostAdapter>(accessGranted); });
}
