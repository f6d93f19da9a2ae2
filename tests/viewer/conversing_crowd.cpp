#include "tests/viewer/conversing_crowd.h"

#include <QUuid>

#include <chrono>

#include "tests/viewer/scripted_viewer.h"

namespace viewer {

namespace {

// A connection turned away before the offer is tried again after this pause.
constexpr auto kRetryPause = std::chrono::milliseconds(20);
// Each wait for the host's end of the conversation looks at the stop flag this often.
constexpr int kStopLookMs = 500;
// The host answers every turn within its idle pause; a read this long means the connection is gone.
constexpr int kReadTimeoutMs = 60000;

}  // namespace

TConversingCrowd::TConversingCrowd(quint16 port, int addresses, int perAddress, int firstHost) : fPort(port) {
  for (int a = 0; a < addresses; ++a)
    for (int i = 0; i < perAddress; ++i) fAddresses.push_back(QStringLiteral("127.0.0.%1").arg(firstHost + a));
}

TConversingCrowd::~TConversingCrowd() { stop(); }

void TConversingCrowd::start() {
  if (!fThreads.empty()) return;
  fStop.store(false);
  for (const QString& address : fAddresses) fThreads.emplace_back([this, address] { run(address); });
}

void TConversingCrowd::stop() {
  fStop.store(true);
  for (std::thread& thread : fThreads) thread.join();
  fThreads.clear();
}

void TConversingCrowd::run(const QString& address) {
  while (!fStop.load()) {
    TScriptedViewer v;
    v.setTimeoutMs(kReadTimeoutMs);
    TPlainReply reply;
    TWireMessage offer;
    const bool offered = v.connectFrom(address, QStringLiteral("127.0.0.1"), fPort) &&
                         v.sendPreamble(kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) &&
                         v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offer, kReadTimeoutMs);
    if (!offered) {
      ++fTurnedAway;
      std::this_thread::sleep_for(kRetryPause);
      continue;
    }
    ++fOffered;
    ++fConversing;
    bool ended = false;
    while (!fStop.load() && !ended) ended = v.waitForEnd(kStopLookMs);
    --fConversing;
    if (ended) ++fEndedByHost;
  }
}

}  // namespace viewer
