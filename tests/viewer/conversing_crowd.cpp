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

TConversingCrowd::TConversingCrowd(quint16 port, int addresses, int perAddress, int firstHost, bool roundRobin,
                                   int connections)
    : fPort(port), fRoundRobin(roundRobin) {
  for (int a = 0; a < addresses; ++a) {
    const int n = firstHost + a;
    fPool.push_back(QStringLiteral("127.%1.%2.%3").arg((n >> 16) & 255).arg((n >> 8) & 255).arg(n & 255));
  }
  if (connections > 0) {
    for (int i = 0; i < connections; ++i) fFirst.push_back(size_t(i % addresses));
  } else {
    for (int a = 0; a < addresses; ++a)
      for (int i = 0; i < perAddress; ++i) fFirst.push_back(size_t(a));
  }
}

TConversingCrowd::~TConversingCrowd() { stop(); }

void TConversingCrowd::start() {
  if (!fThreads.empty()) return;
  fStop.store(false);
  for (size_t i = 0; i < fFirst.size(); ++i) fThreads.emplace_back([this, i] { run(i); });
}

void TConversingCrowd::stop() {
  fStop.store(true);
  for (std::thread& thread : fThreads) thread.join();
  fThreads.clear();
}

void TConversingCrowd::run(size_t connection) {
  size_t at = fFirst[connection];
  for (bool again = false; !fStop.load(); again = true) {
    if (again && fRoundRobin) at = (at + 1) % fPool.size();
    const QString& address = fPool[at];
    TScriptedViewer v;
    v.setTimeoutMs(kReadTimeoutMs);
    TPlainReply reply;
    TWireMessage offer;
    const bool offered = (!fBefore || fBefore()) && v.connectFrom(address, QStringLiteral("127.0.0.1"), fPort) &&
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
    while (!fStop.load() && !ended) ended = fSilent ? v.waitForHostClose(kStopLookMs) : v.waitForEnd(kStopLookMs);
    --fConversing;
    if (ended) ++fEndedByHost;
  }
}

}  // namespace viewer
