// One screen frame's hop between two processes' local socket threads: a record (kind, size, bytes) written by
// one side and read whole by the other, which answers with a 4-byte acknowledgement, as the work process hands
// each frame to the host service. The ceiling, run first: the same turn on a bare socket pair with blocking
// calls; the socket threads' row prints its time as a multiple of the ceiling's ("x_bare").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "transport/ipc_channel.h"
#include "transport/ipc_socket.h"

namespace {

// Microseconds a turn took on the bare socket pair, by record size.
std::map<int64_t, double> gBareTurnUs;

// Average microseconds per turn since start: 2,000,000 us over 100,000 turns gives 20 us. With no
// turns the result is 0 instead of a division by zero.
double turnUs(std::chrono::steady_clock::time_point start, int64_t turns) {
  const auto us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  return turns > 0 ? us / double(turns) : 0;
}

// The two ends of one hop. The server only hands out the accepted descriptor; client and accepted
// are the sockets that carry records.
struct TPair {
  std::unique_ptr<TIpcServer> server;
  std::unique_ptr<TIpcSocket> client;
  std::unique_ptr<TIpcSocket> accepted;
};

// Returns with client or accepted still null when listening fails or no connection comes within 10
// s; the caller checks both. The direct connection runs the lambda inside waitForNewConnection on
// this thread, so the local fds is filled before the loop tests it again.
TPair connectPair(const QString& name) {
  TPair pair;
  pair.server = std::make_unique<TIpcServer>(nullptr);
  std::vector<quintptr> fds;
  QObject::connect(pair.server.get(), &TIpcServer::processNewConnection, pair.server.get(),
                   [&fds](quintptr fd) { fds.push_back(fd); }, Qt::DirectConnection);
  const QString path = TIpcChannel::prepareIpcName(name);
  if (!pair.server->listen(path)) return pair;
  pair.client = std::make_unique<TIpcSocket>();
  pair.client->fServerName = path;
  pair.client->start();
  QElapsedTimer timer;
  timer.start();
  while (fds.empty() && timer.elapsed() < 10000) pair.server->waitForNewConnection(5);
  if (fds.empty()) return pair;
  pair.accepted = std::make_unique<TIpcSocket>();
  pair.accepted->fSocketDescriptor = int32_t(fds.back());
  pair.accepted->start();
  // The waits' results are not checked here; a pair that never connects shows up as a failed turn.
  pair.accepted->waitConnected(10000);
  pair.client->waitConnected(10000);
  return pair;
}

// Each turn writes kind 7, the size and the bytes, then blocks until the reader's acknowledgement,
// so one turn is a full round trip.
void BM_IpcSocketRecord(benchmark::State& state) {
  const int64_t bytes = state.range(0);
  TPair pair = connectPair(QStringLiteral("hop_%1").arg(bytes));
  if (!pair.client || !pair.accepted) {
    state.SkipWithError("no pair");
    return;
  }
  const QByteArray frame(qsizetype(bytes), 'x');
  std::atomic<bool> stop{false};
  std::thread reader([&] {
    for (;;) {
      unsigned kind = 0;
      int size = 0;
      QByteArray payload;
      if (!pair.accepted->readInt32(kind, true) || !pair.accepted->readInt32(size, true) ||
          !pair.accepted->readData(size, payload))
        return;
      if (!pair.accepted->writeInt32(1, true)) return;
      // The reader tests stop only after acknowledging, so the empty record written after the
      // timed loop gives it its last turn.
      if (stop.load()) return;
    }
  });
  // Taken after the pair and the reader thread are set up, so only the turns are timed.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    int ack = 0;
    if (!pair.client->writeInt32(7, true) || !pair.client->writeSize32(frame.size(), true) ||
        !pair.client->writeData(frame) || !pair.client->readInt32(ack, true)) {
      state.SkipWithError("turn failed");
      break;
    }
  }
  const double us = turnUs(start, state.iterations());
  // Only when the bare row for the same size ran first and took time: 60 us against a bare 20 us
  // gives x_bare 3.0.
  if (gBareTurnUs.count(bytes) && gBareTurnUs[bytes] > 0) state.counters["x_bare"] = us / gBareTurnUs[bytes];
  stop.store(true);
  // Kind 0 and size 0 wake the reader blocked in readInt32, so it sees stop and join returns.
  pair.client->writeInt32(0, true);
  pair.client->writeSize32(0, true);
  reader.join();
  state.SetBytesProcessed(state.iterations() * bytes);
  stopIpcSocket(pair.client);
  stopIpcSocket(pair.accepted);
}

// Loops over partial writes; any result of 0 or below ends with false.
bool writeAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w <= 0) return false;
    data += w;
    n -= size_t(w);
  }
  return true;
}

// A read of 0 at end of stream, or an error, ends with false, which lets a reader thread return.
bool readAll(int fd, char* data, size_t n) {
  while (n > 0) {
    const ssize_t r = ::read(fd, data, n);
    if (r <= 0) return false;
    data += r;
    n -= size_t(r);
  }
  return true;
}

// The same record with two native ints (kind, size) as the head and a 4-byte acknowledgement, on
// blocking calls and no extra threads beyond the reader.
void BM_BareSocketPairRecord(benchmark::State& state) {
  const size_t bytes = size_t(state.range(0));
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  std::thread reader([&] {
    std::vector<char> buffer;
    for (;;) {
      int head[2];
      // A negative size is the end marker, written as {0, -1} after the timed loop.
      if (!readAll(fds[1], reinterpret_cast<char*>(head), sizeof head) || head[1] < 0) return;
      buffer.resize(size_t(head[1]));
      if (!readAll(fds[1], buffer.data(), buffer.size())) return;
      const int ack = 1;
      if (!writeAll(fds[1], reinterpret_cast<const char*>(&ack), sizeof ack)) return;
    }
  });
  const std::vector<char> frame(bytes, 'x');
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const int head[2] = {7, int(bytes)};
    int ack = 0;
    if (!writeAll(fds[0], reinterpret_cast<const char*>(head), sizeof head) ||
        !writeAll(fds[0], frame.data(), frame.size()) || !readAll(fds[0], reinterpret_cast<char*>(&ack), sizeof ack)) {
      state.SkipWithError("turn failed");
      break;
    }
  }
  // Kept by size for the socket-thread row, which runs later.
  gBareTurnUs[int64_t(bytes)] = turnUs(start, state.iterations());
  const int end[2] = {0, -1};
  writeAll(fds[0], reinterpret_cast<const char*>(end), sizeof end);
  reader.join();
  ::close(fds[0]);
  ::close(fds[1]);
  state.SetBytesProcessed(state.iterations() * int64_t(bytes));
}

// A frame of the 400 x 300 animation and one of a detailed whole screen.
BENCHMARK(BM_BareSocketPairRecord)->Arg(5500)->Arg(340000)->UseRealTime()->Unit(benchmark::kMicrosecond);
// Registered after the bare row, so gBareTurnUs holds the ceiling when its ratio is computed.
BENCHMARK(BM_IpcSocketRecord)->Arg(5500)->Arg(340000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The temporary directory lives until main returns, and the variable is set before the application
// object and any benchmark exist.
int main(int argc, char** argv) {
  QTemporaryDir root;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
