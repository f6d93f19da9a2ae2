#pragma once
// One control link to an Internet-ID server, from its first connection attempt to its end: the host logs on with
// its Internet-ID (and the custom server's PIN hash), then only listens. The server asks for relay links
// (message 5), ends the link (4) or moves it to another server (11). The thread never re-dials after it has ended;
// the manager starts the next one.
#include <QString>

#include <atomic>

#include "host/internet_id_manager.h"

class TMyMessage;
namespace network {
class TTCPSocket;
}

class TInternetIdCtrlThread : public TInternetIdCtrlLink {
  Q_OBJECT
 public:
  static constexpr int kDefaultPort = 5655;
  // The public server also listens here, for networks that only let web ports out.
  static constexpr int kAlternatePort = 443;
  static constexpr int kMaxAttempts = 9;
  static constexpr int kAttemptPauseMs = 300;
  static constexpr int kConnectTimeoutMs = 10000;
  // Without an Internet-ID there is nothing to announce; the thread ends after this pause.
  static constexpr int kNoIdPauseMs = 1000;
  // The server keeps a live link busy; this much silence means it is gone.
  static constexpr int kSilenceLimitMs = 75000;
  static constexpr int kDataWaitMs = 100;
  static constexpr int kReceivePauseMs = 500;

  // Shorter waits for tests; the defaults above otherwise.
  struct TTimings {
    int attemptPauseMs = kAttemptPauseMs;
    int connectTimeoutMs = kConnectTimeoutMs;
    int silenceLimitMs = kSilenceLimitMs;
    int receivePauseMs = kReceivePauseMs;
  };
  static void setTimings(const TTimings& timings);
  static TTimings timings();

  // `manager` receives the relayed connections and outlives every link and relay it starts.
  TInternetIdCtrlThread(TInternetIdManager& manager, QString redirectAddressIn);
  ~TInternetIdCtrlThread() override;

  // Handles one server message; the socket is not used.
  void processMsg(network::TTCPSocket& socket, TMyMessage& message);

  bool fPublicServer = false;
  QString fRedirectAddressIn;
  QString fServerAddress;
  QString fPinHash;
  QString fProxyText;
  int fPort = 0;

 protected:
  void run() override;

 private:
  // True when interrupted during the pause.
  bool sleepInterruptibly(int ms);
  void startRelay(const QString& address);

  TInternetIdManager& fManager;
  bool fProxyLogged = false;
};
