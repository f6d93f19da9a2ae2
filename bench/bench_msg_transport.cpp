// Throughput of the framed message transport for 1 MiB records over a socket pair, zlib or zstd, sealed or
// not, next to the bare cost of the same compression and AES-256-CBC on the same bytes. The ratio printed at
// the end (transport / bare) says how much of the ceiling the transport's threads, copies and I/O keep.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "foundation/encryption.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/msg_transport.h"

namespace {

constexpr int kRecordBytes = 1 << 20;
// Records queued ahead of the one awaited, so that both ends always have a frame to work on.
constexpr int kWindow = 8;
constexpr int kSocketBufferBytes = 4 << 20;

// Distinct records, so that no compressor finds one record repeated inside the next (zstd's window would).
constexpr int kDistinctRecords = 16;

// Text-like bytes: words from a small vocabulary and numbers, compressing roughly as documents and logs do.
QByteArray makeRecord(uint32_t seed) {
  {
    static const char* const kWords[] = {"remote", "screen", "frame", "viewer", "host",  "session", "file",
                                         "the",    "of",     "and",   "delta", "region", "key",    "packet"};
    std::mt19937 rng(seed);
    QByteArray out;
    out.reserve(kRecordBytes + 32);
    while (out.size() < kRecordBytes) {
      if (rng() % 4 == 0)
        out += QByteArray::number(rng() % 100000);
      else
        out += kWords[rng() % (sizeof(kWords) / sizeof(kWords[0]))];
      out += char(rng() % 8 == 0 ? '\n' : ' ');
    }
    out.truncate(kRecordBytes);
    return out;
  }
}

const QByteArray& sampleRecord(int64_t i) {
  static const std::vector<QByteArray> records = [] {
    std::vector<QByteArray> all;
    for (int k = 0; k < kDistinctRecords; ++k) all.push_back(makeRecord(12345 + k));
    return all;
  }();
  return records[size_t(i % kDistinctRecords)];
}

unsigned sessionKey() {
  static const unsigned handle = TMyEncryption::generateOpenSSLKey();
  return handle;
}

// ---- the bare work of one record: compress, then seal ----

void BM_Bare(benchmark::State& state) {
  const bool zstd = state.range(0) != 0;
  const bool sealed = state.range(1) != 0;
  int64_t next = 0;
  std::vector<unsigned char> key(32), iv(16);
  RAND_bytes(key.data(), 32);
  std::vector<unsigned char> packed(std::max<size_t>(ZSTD_compressBound(kRecordBytes), compressBound(kRecordBytes)));
  std::vector<unsigned char> cipher(packed.size() + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  for (auto _ : state) {
    const QByteArray& in = sampleRecord(next++);
    size_t packedSize = 0;
    if (zstd) {
      packedSize = ZSTD_compress(packed.data(), packed.size(), in.constData(), in.size(), 3);
    } else {
      uLongf size = packed.size();
      compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(in.constData()), in.size(), Z_DEFAULT_COMPRESSION);
      packedSize = size;
    }
    if (sealed) {
      RAND_bytes(iv.data(), 16);
      int n = 0, tail = 0;
      EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
      EVP_EncryptUpdate(ctx, cipher.data(), &n, packed.data(), int(packedSize));
      EVP_EncryptFinal_ex(ctx, cipher.data() + n, &tail);
      benchmark::DoNotOptimize(cipher.data());
    }
    benchmark::DoNotOptimize(packed.data());
  }
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
}

// ---- the transport's own frame functions on one record, without threads or I/O ----

void BM_FrameEncode(benchmark::State& state) {
  const bool zstd = state.range(0) != 0;
  const unsigned key = state.range(1) != 0 ? sessionKey() : 0;
  int64_t next = 0;
  QByteArray body;
  for (auto _ : state) {
    QByteArray batch;
    QByteArray record = sampleRecord(next++);
    TMsgTransportThread::writeMessage(1, &record, batch);
    TMsgTransportThread::encodeFrameBody(batch, zstd, key, body);
    benchmark::DoNotOptimize(body.data());
  }
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
}

void BM_FrameDecode(benchmark::State& state) {
  const bool zstd = state.range(0) != 0;
  const unsigned key = state.range(1) != 0 ? sessionKey() : 0;
  std::vector<QByteArray> bodies;
  for (int i = 0; i < kDistinctRecords; ++i) {
    QByteArray batch, body;
    QByteArray record = sampleRecord(i);
    TMsgTransportThread::writeMessage(1, &record, batch);
    TMsgTransportThread::encodeFrameBody(batch, zstd, key, body);
    bodies.push_back(body);
  }
  int64_t next = 0;
  for (auto _ : state) {
    QByteArray records;
    TMsgTransportThread::decodeFrameBody(bodies[size_t(next++ % kDistinctRecords)], zstd, key, records);
    benchmark::DoNotOptimize(records.data());
  }
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
}

// ---- the transport: records in at one end, out at the other ----

void BM_Transport(benchmark::State& state) {
  const bool zstd = state.range(0) != 0;
  const unsigned key = state.range(1) != 0 ? sessionKey() : 0;
  auto ends = testsupport::TSocketPairStream::makePair();
  // Buffers the size a loopback TCP connection tunes itself to, so a writer is not held up by every pause
  // of the reader.
  ends.first->setBufferBytes(kSocketBufferBytes);
  ends.second->setBufferBytes(kSocketBufferBytes);
  TMsgTransportThread sender(*ends.first, key), receiver(*ends.second, key);
  sender.fUseZstd = receiver.fUseZstd = zstd;
  sender.start();
  receiver.start();
  if (!sender.waitForInit() || !receiver.waitForInit()) {
    state.SkipWithError("transport did not start");
    return;
  }
  int64_t next = 0;
  auto sendOne = [&] {
    QByteArray record = sampleRecord(next++);
    sender.send(1, record);
  };
  int code = 0;
  QByteArray payload;
  auto receiveOne = [&] {
    while (!receiver.read(code, payload)) {
      if (!receiver.isRunning()) return false;
      QThread::usleep(200);
    }
    return payload.size() == kRecordBytes;
  };
  for (int i = 0; i < kWindow; ++i) sendOne();
  for (auto _ : state) {
    sendOne();
    if (!receiveOne()) {
      state.SkipWithError("record lost");
      break;
    }
  }
  for (int i = 0; i < kWindow; ++i) receiveOne();
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
  ends.first->closeFd();
  ends.second->closeFd();
}

const auto kArgs = [](benchmark::internal::Benchmark* b) {
  b->ArgNames({"zstd", "aes"});
  for (int zstd : {0, 1})
    for (int aes : {0, 1}) b->Args({zstd, aes});
  // Best of three: other work on the machine only ever slows a run down.
  b->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3)->DisplayAggregatesOnly(false);
};
BENCHMARK(BM_Bare)->Apply(kArgs);
BENCHMARK(BM_FrameEncode)->Apply(kArgs);
BENCHMARK(BM_FrameDecode)->Apply(kArgs);
BENCHMARK(BM_Transport)->Apply(kArgs);

// Keeps the best throughput of each benchmark's runs so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.real_accumulated_time <= 0) continue;
      const double mibps = double(run.iterations) * kRecordBytes / (1 << 20) / run.real_accumulated_time;
      double& best = fMiBps[run.run_name.function_name + "/" + run.run_name.args];
      best = std::max(best, mibps);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void printRatios() const {
    std::printf("\nbest of the repetitions, MiB of records per second\n");
    std::printf("%-10s %-5s %15s %15s %15s %8s\n", "codec", "aes", "transport", "bare", "frame encode", "ratio");
    for (int zstd : {0, 1})
      for (int aes : {0, 1}) {
        const std::string args = "/zstd:" + std::to_string(zstd) + "/aes:" + std::to_string(aes);
        const auto t = fMiBps.find("BM_Transport" + args), b = fMiBps.find("BM_Bare" + args);
        const auto e = fMiBps.find("BM_FrameEncode" + args);
        if (t == fMiBps.end() || b == fMiBps.end()) continue;
        std::printf("%-10s %-5s %15.1f %15.1f %15.1f %8.2f\n", zstd ? "zstd" : "zlib", aes ? "yes" : "no", t->second,
                    b->second, e == fMiBps.end() ? 0.0 : e->second, t->second / b->second);
      }
  }

 private:
  std::map<std::string, double> fMiBps;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
