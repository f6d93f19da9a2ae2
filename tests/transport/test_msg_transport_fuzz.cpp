// Random and damaged input for both message transports, with a fixed seed: frame bodies, record streams and
// turns built from valid ones by flipping, cutting and splicing bytes, plus whole frames thrown at a running
// transport. Whatever arrives, the code must neither crash nor hand on a record that was not whole.
#include <gtest/gtest.h>

#include <QThread>
#include <QtEndian>

#include <random>

#include "foundation/encryption.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/msg_transport.h"
#include "transport/openssl_msg_transport.h"

namespace {

using Status = TMsgTransportThread::TFrameStatus;

// Seeded with a fixed value per test so that each run draws the same sizes, bytes, lengths and
// damage.
class Fuzz {
 public:
  explicit Fuzz(uint32_t seed) : fRng(seed) {}
  // Returns a value in [0, n) by modulo, so n must be positive. Callers keep it so by only
  // indexing non-empty arrays.
  int below(int n) { return int(fRng() % uint32_t(n)); }
  QByteArray bytes(int maxLen) {
    // The length is anywhere from 0 to maxLen inclusive, and each byte is the low 8 bits of one
    // draw.
    QByteArray b(below(maxLen + 1), Qt::Uninitialized);
    for (char& c : b) c = char(fRng());
    return b;
  }
  qint64 length() {
    // Lengths that matter: small, around the caps, negative and huge.
    switch (below(6)) {
      case 0: return below(64);
      case 1: return -qint64(below(3)) - 1;
      case 2: return TMsgTransportThread::kMaxFrameBodyBytes + below(3) - 1;
      // Powers of two from 2^40 to 2^62, so the shift stays inside qint64.
      case 3: return qint64(1) << (40 + below(23));
      case 4: return TOpenSSLMsgTransportThread::kMaxMessageBytes + below(3) - 1;
      default: return qint64(fRng()) << 32 | fRng();
    }
  }
  // Flips, cuts, splices or overwrites an 8-byte field of `in`.
  QByteArray damage(QByteArray in) {
    const int kind = below(4);
    // An empty input always gets bytes appended, since the other kinds need a byte to index.
    if (in.isEmpty() || kind == 0) return in + bytes(16);
    // Cuts to a strict prefix of 0 to size-1 bytes.
    if (kind == 1) return in.left(below(int(in.size())));
    if (kind == 2) {
      // XOR with 1 to 255 always changes the chosen byte, though two picks of the same index may
      // cancel.
      for (int i = 0, n = 1 + below(4); i < n; ++i) in[below(int(in.size()))] ^= char(1 + below(255));
      return in;
    }
    if (in.size() >= 8) {
      // The offset runs from 0 to size-8, so the 8-byte write stays inside. Inputs under 8 bytes
      // come back unchanged.
      const int at = below(int(in.size()) - 7);
      qToLittleEndian<qint64>(length(), in.data() + at);
    }
    return in;
  }

 private:
  std::mt19937 fRng;
};

QByteArray recordStream(Fuzz& f) {
  QByteArray buffer;
  // Zero to five records with codes -500 to 499 and payloads of 0 to 40 bytes; the stream may be
  // empty.
  for (int i = 0, n = f.below(6); i < n; ++i) {
    QByteArray payload = f.bytes(40);
    TMsgTransportThread::writeMessage(f.below(1000) - 500, &payload, buffer);
  }
  return buffer;
}

TEST(MsgTransportFuzz, DamagedRecordStreamsAreTakenWholeOrNotAtAll) {
  Fuzz f(20240611);
  for (int i = 0; i < 4000; ++i) {
    QByteArray buffer = f.damage(recordStream(f));
    // Checked before reading, since the reads below consume the buffer.
    const bool whole = TMsgTransportThread::checkRecords(buffer);
    int code = 0;
    QByteArray payload;
    while (TMsgTransportThread::readMessage(code, payload, buffer)) {
    }
    // A stream that checks out is consumed to the last byte; whatever stays is less than one whole record.
    if (whole) {
      EXPECT_TRUE(buffer.isEmpty());
    }
    // Leftovers shorter than a header cannot be checked. A longer one must carry a length the
    // reader refused: negative or more than the bytes after the header.
    if (!buffer.isEmpty() && buffer.size() >= 12) {
      const qint64 length = qFromLittleEndian<qint64>(buffer.constData() + 4);
      EXPECT_TRUE(length < 0 || length > buffer.size() - 12);
    }
  }
}

TEST(MsgTransportFuzz, DamagedFrameBodiesNeverPassBadRecords) {
  Fuzz f(7);
  const unsigned key = TMyEncryption::generateOpenSSLKey();
  for (int i = 0; i < 1500; ++i) {
    const bool zstd = f.below(2) == 1;
    const unsigned handle = f.below(2) == 1 ? key : 0;
    QByteArray body;
    QByteArray records = recordStream(f);
    // An empty stream becomes one record with code 0 and an empty payload.
    if (records.isEmpty()) records = QByteArray(12, '\0');
    ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, zstd, handle, body), Status::Ok);
    QByteArray out;
    if (TMsgTransportThread::decodeFrameBody(f.damage(body), zstd, handle, out) == Status::Ok) {
      EXPECT_TRUE(TMsgTransportThread::checkRecords(out));
    } else {
      EXPECT_TRUE(out.isEmpty());
    }
    // Bytes that were never a frame.
    if (TMsgTransportThread::decodeFrameBody(f.bytes(64), zstd, handle, out) == Status::Ok) {
      EXPECT_TRUE(TMsgTransportThread::checkRecords(out));
    }
  }
}

TEST(MsgTransportFuzz, RandomTurnsStayWithinTheBounds) {
  Fuzz f(99);
  for (int i = 0; i < 3000; ++i) {
    QList<QByteArray> sent;
    // Appending "x" keeps every sent message at least one byte long.
    for (int j = 0, n = f.below(4); j < n; ++j) sent.append(f.bytes(20) + "x");
    // One time in three the input is 0 to 48 random bytes; otherwise it is a damaged valid turn.
    QByteArray bytes = f.below(3) == 0 ? f.bytes(48) : f.damage(TOpenSSLMsgTransportThread::encodeTurn(sent));
    testsupport::TMemoryStream stream(bytes);
    int command = 0;
    QList<QByteArray> messages;
    TOpenSSLMsgTransportThread::readTurn(stream, command, messages);
    EXPECT_LE(messages.size(), TOpenSSLMsgTransportThread::kMaxBatchMessages);
    for (const auto& m : messages) {
      EXPECT_GE(m.size(), 1);
      EXPECT_LE(m.size(), TOpenSSLMsgTransportThread::kMaxMessageBytes);
    }
  }
}

TEST(MsgTransportFuzz, RunningTransportSurvivesRandomFrames) {
  Fuzz f(4242);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Each round uses a fresh socket pair and a keyless transport, so one round's failure cannot
    // spill into the next.
    auto ends = testsupport::TSocketPairStream::makePair();
    ASSERT_TRUE(ends.first && ends.second);
    TMsgTransportThread t(*ends.first, 0);
    t.start();
    ASSERT_TRUE(t.waitForInit());
    QByteArray wire;
    for (int i = 0, n = 1 + f.below(5); i < n; ++i) {
      QByteArray records = recordStream(f);
      if (records.isEmpty()) records = QByteArray(12, '\0');
      QByteArray body;
      // Built keyless and with zlib, to match the transport created with handle 0.
      TMsgTransportThread::encodeFrameBody(records, false, 0, body);
      QByteArray frame = TMsgTransportThread::encodeFrameHeader(body.size()) + body;
      switch (f.below(4)) {
        case 0: wire += frame; break;
        case 1: wire += f.damage(frame); break;
        // Sends only a header with an arbitrary length; no body follows it.
        case 2: wire += TMsgTransportThread::encodeFrameHeader(f.length()); break;
        default: wire += f.bytes(24); break;
      }
    }
    ends.second->writeData(wire);
    // Closing the write side ends the input, so the transport thread has to finish within the
    // wait.
    ends.second->shutdownWrite();
    ASSERT_TRUE(t.wait(20000));
    const int code = t.fErrorCode.load();
    // Only exit codes 0 and 20 are accepted.
    EXPECT_TRUE(code == 0 || code == 20) << code;
  }
}

}  // namespace
