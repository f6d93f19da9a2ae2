#pragma once
// A custom server for the tests, built from the wire description alone (POSIX sockets, OpenSSL, the scripted
// viewer's message and version forms), never from the host's own classes. It listens on 127.0.0.1, speaks the
// plain version exchange, TLS with its own certificate and the turn-taking message transport, and answers the
// messages a custom server answers. What it received is kept for the test; its behaviour is scripted.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/viewer/viewer_wire.h"

namespace fakeserver {

using viewer::TWireMessage;

// What the server does; set before the host connects.
struct TScript {
  // Accept the TCP connection and never write a byte.
  bool silent = false;
  // The version answer of the plain phase.
  int replyCode = 1;
  bool replyWithoutData = false;
  int build = 70884;
  // The declared frame length of that answer; -1 writes the real one. `replyPadTo` pads the body with
  // whitespace after the document up to that many bytes (0: none).
  qint64 replyFrameLength = -1;
  qint64 replyPadTo = 0;
  // The word before TLS.
  qint32 wordBeforeTls = 0x5a5a1234;
  // Close the connection right after the word (the handshake then fails).
  bool closeBeforeTls = false;

  // Sign-in accounts: login -> password. An accepted logon gets the SID and text below and the address books.
  QMap<QString, QString> accounts;
  QString sid = QStringLiteral("S-1-5-21-1000");
  QString logonText = QStringLiteral("welcome");
  QByteArray addressBooks;
  QByteArray userContext;
  // Answers to the access question (150): the user's name and rights by the user identity asked about.
  QMap<QString, qint64> accessMasks;
  QString accessName = QStringLiteral("CORP\\dave");
  // Sent right after the answer to the certificate check (45).
  QList<TWireMessage> afterCertificateCheck;
  // Then these, each as one message of the turn exactly as given (a hostile server's documents).
  QList<QByteArray> rawAfterCertificateCheck;
};

class TFakeCustomServer {
 public:
  TFakeCustomServer(QByteArray certificatePem, QByteArray keyPem);
  ~TFakeCustomServer();
  TFakeCustomServer(const TFakeCustomServer&) = delete;
  TFakeCustomServer& operator=(const TFakeCustomServer&) = delete;

  // Listens on 127.0.0.1 on a free port.
  bool start();
  void stop();
  quint16 port() const { return fPort; }
  QByteArray certificatePem() const { return fCertificatePem; }

  // Under the server's lock: the script and what was seen.
  void setScript(const TScript& script);
  // Queues a message for the host on the next turn of every open connection.
  void push(const TWireMessage& message);

  // TLS messages from the host in arrival order.
  QList<TWireMessage> received();
  bool receivedCode(int code);
  // Forgets what was received so far (a test's next case).
  void clearReceived();
  // Waits (bounded, for a failing host) until the host sent a message with `code`; the side channel through
  // which the phrase of a kind-8 logon reaches the scripted viewer.
  bool waitForReceived(int code, TWireMessage& out, int timeoutMs = 20000);
  // Connections accepted, version records read (the kind the host gave), TLS conversations begun.
  int connections();
  QList<int> hostVersionKinds();
  int tlsConversations();
  // Until every connection the server accepted has been closed by the host (bounded).
  bool waitForAllClosed(int timeoutMs = 20000);

 private:
  void acceptLoop();
  void serve(int fd);
  bool plainPhase(int fd);
  void tlsPhase(int fd);

  QByteArray fCertificatePem;
  QByteArray fKeyPem;
  int fListenFd = -1;
  quint16 fPort = 0;
  std::atomic<bool> fStopping{false};
  std::thread fAcceptThread;

  std::mutex fMutex;
  std::condition_variable fChanged;
  TScript fScript;
  std::vector<std::thread> fConnections;
  std::vector<int> fOpenFds;
  QList<TWireMessage> fReceived;
  QList<TWireMessage> fPushed;
  int fAccepted = 0;
  int fClosed = 0;
  QList<int> fHostKinds;
  int fTlsConversations = 0;
};

}  // namespace fakeserver
