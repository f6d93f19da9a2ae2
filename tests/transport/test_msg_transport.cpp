// The framed transport's threads over a socket pair: two transports talking, and one transport facing a
// scripted raw peer that sends exactly the bytes a test wants.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <vector>

#include "foundation/encryption.h"
#include "foundation/thread_start.h"
#include "tests/common/test_support.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/msg_transport.h"

namespace {

using testsupport::TSocketPairStream;
using Status = TMsgTransportThread::TFrameStatus;

// Waits are bounded only so that a broken build fails instead of hanging; no test depends on their length.
constexpr int kPatienceMs = 20000;

bool eventually(const std::function<bool()>& condition) {
  return testsupport::eventually(condition, kPatienceMs, 5);
}

struct TRecord {
  int code;
  QByteArray payload;
};

bool receive(TMsgTransportThread& t, TRecord& out) {
  return eventually([&] { return t.read(out.code, out.payload); });
}

// A manual clock for the silence rule.
struct TManualClock {
  std::shared_ptr<std::atomic<qint64>> now = std::make_shared<std::atomic<qint64>>(1000);
  std::function<qint64()> fn() const {
    auto n = now;
    return [n] { return n->load(); };
  }
};

QByteArray frame(const std::vector<TRecord>& records, bool zstd = false, unsigned key = 0) {
  QByteArray batch;
  for (auto r : records) TMsgTransportThread::writeMessage(r.code, &r.payload, batch);
  QByteArray body;
  EXPECT_EQ(TMsgTransportThread::encodeFrameBody(batch, zstd, key, body), Status::Ok);
  return TMsgTransportThread::encodeFrameHeader(body.size()) + body;
}

QByteArray header(qint64 length) { return TMsgTransportThread::encodeFrameHeader(length); }

class MsgTransportPair : public ::testing::Test {
 protected:
  void SetUp() override {
    auto ends = TSocketPairStream::makePair();
    ASSERT_TRUE(ends.first && ends.second);
    fEndA = std::move(ends.first);
    fEndB = std::move(ends.second);
  }

  std::unique_ptr<TMsgTransportThread> startOn(TSocketPairStream& end, unsigned key, bool zstd,
                                               const TMsgTransportThread::TTiming& timing = {}) {
    auto t = std::make_unique<TMsgTransportThread>(end, key);
    t->fUseZstd = zstd;
    t->fTiming = timing;
    t->start();
    EXPECT_TRUE(t->waitForInit());
    return t;
  }

  // Starts a transport on end A with the raw peer on end B, and waits until it has ended.
  int endCodeAfter(const QByteArray& bytes, unsigned key = 0, bool closeAfter = false) {
    auto t = startOn(*fEndA, key, false);
    if (!bytes.isEmpty()) {
      EXPECT_TRUE(fEndB->writeData(bytes));
    }
    if (closeAfter) fEndB->shutdownWrite();
    EXPECT_TRUE(t->wait(kPatienceMs));
    EXPECT_FALSE(t->isRunning());
    return t->fErrorCode.load();
  }

  std::unique_ptr<TSocketPairStream> fEndA;
  std::unique_ptr<TSocketPairStream> fEndB;
};

TEST_F(MsgTransportPair, RecordsTravelBothWaysInEveryCodec) {
  const unsigned key = TMyEncryption::generateOpenSSLKey();
  struct Case {
    const char* name;
    bool zstd;
    bool encrypted;
  };
  const Case kCases[] = {{"zlib", false, false}, {"zstd", true, false}, {"zlib+aes", false, true},
                         {"zstd+aes", true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto a = startOn(*fEndA, c.encrypted ? key : 0, c.zstd);
    auto b = startOn(*fEndB, c.encrypted ? key : 0, c.zstd);
    const std::vector<TRecord> sent = {{1, "first"}, {2, QByteArray()}, {3, QByteArray(200000, 'z')}};
    for (auto r : sent) a->send(r.code, r.payload);
    // Taken rather than lent: one with room in front of its start (the record header goes there), one still
    // shared with a copy the caller keeps, and an empty one. Each arrives as it was, in order; the copy is kept.
    QByteArray roomy(300012, 'r');
    roomy.remove(0, 12);
    QByteArray shared("shared");
    const QByteArray kept = shared;
    a->send(4, std::move(roomy));
    a->send(5, std::move(shared));
    a->send(6, QByteArray());
    QByteArray reply("reply");
    b->send(-9, reply);
    std::vector<TRecord> expectedAll = sent;
    expectedAll.push_back({4, QByteArray(300000, 'r')});
    expectedAll.push_back({5, "shared"});
    expectedAll.push_back({6, QByteArray()});
    for (const auto& expected : expectedAll) {
      TRecord got;
      ASSERT_TRUE(receive(*b, got));
      EXPECT_EQ(got.code, expected.code);
      EXPECT_EQ(got.payload, expected.payload);
    }
    EXPECT_EQ(kept, "shared");
    TRecord back;
    ASSERT_TRUE(receive(*a, back));
    EXPECT_EQ(back.code, -9);
    EXPECT_EQ(back.payload, reply);
    EXPECT_EQ(a->fErrorCode.load(), 0);
    EXPECT_EQ(b->fErrorCode.load(), 0);
  }
}

// An owner that waits on the arrival signal finds the records readable once it fires: the signal comes after
// the frame is in the receive queue, never before. Frames of one record and of several take both paths out.
TEST_F(MsgTransportPair, ArrivalSignalFollowsReadableRecords) {
  QSemaphore arrival(0);
  auto receiver = std::make_unique<TMsgTransportThread>(*fEndB, 0);
  receiver->fArrivalSignal = &arrival;
  receiver->start();
  ASSERT_TRUE(receiver->waitForInit());
  const std::vector<std::vector<TRecord>> frames = {
      {{5, QByteArray(300000, 'a')}}, {{6, "one"}, {7, QByteArray()}, {8, "three"}}};
  for (const auto& frame : frames) {
    QByteArray records;
    for (auto r : frame) TMsgTransportThread::writeMessage(r.code, &r.payload, records);
    QByteArray body;
    ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, false, 0, body), Status::Ok);
    ASSERT_TRUE(fEndA->writeData(header(body.size()) + body));
    ASSERT_TRUE(arrival.tryAcquire(1, kPatienceMs));
    for (const auto& expected : frame) {
      int code = 0;
      QByteArray payload;
      ASSERT_TRUE(receiver->read(code, payload));  // no wait: the signal promised it
      EXPECT_EQ(code, expected.code);
      EXPECT_EQ(payload, expected.payload);
    }
    int code = 0;
    QByteArray payload;
    EXPECT_FALSE(receiver->read(code, payload));
  }
}

TEST_F(MsgTransportPair, LargeQueueGoesOutInBoundedFrames) {
  auto t = startOn(*fEndA, 0, false);
  const QByteArray chunk(400 * 1024, 'c');
  const int count = 8;
  for (int i = 0; i < count; ++i) {
    QByteArray payload = chunk;
    t->send(i, payload);
  }
  int received = 0;
  while (received < count) {
    QByteArray lengthBytes, body, records;
    ASSERT_TRUE(fEndB->readData(8, lengthBytes));
    const qint64 length = qFromBigEndian<qint64>(lengthBytes.constData());
    if (length < 1) continue;
    ASSERT_TRUE(fEndB->readData(length, body));
    ASSERT_EQ(TMsgTransportThread::decodeFrameBody(body, false, 0, records), Status::Ok);
    EXPECT_LE(records.size(), TMsgTransportThread::kMaxBatchBytes);
    int code;
    QByteArray payload;
    while (TMsgTransportThread::readMessage(code, payload, records)) {
      EXPECT_EQ(code, received++);
      EXPECT_EQ(payload, chunk);
    }
  }
}

TEST_F(MsgTransportPair, IdleTransportSendsBareKeepAlives) {
  TMsgTransportThread::TTiming fast;
  fast.outputWaitMs = 5;
  auto t = startOn(*fEndA, 0, false, fast);
  for (int i = 0; i < 3; ++i) {
    QByteArray bytes;
    ASSERT_TRUE(fEndB->readData(8, bytes));
    EXPECT_EQ(bytes, header(0));
  }
  EXPECT_TRUE(t->isRunning());
}

TEST_F(MsgTransportPair, AnnouncedLengthsDecideTheEnd) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int code;
  };
  const Case kCases[] = {
      {"one over the cap", header(TMsgTransportThread::kMaxFrameBodyBytes + 1), 20},
      {"2^62", header(qint64(1) << 62), 20},
      // Exactly the cap is read, so only the missing body ends it.
      {"the cap, then the peer leaves", header(TMsgTransportThread::kMaxFrameBodyBytes), 0},
      {"body cut short", frame({{1, "abc"}}).chopped(3), 0},
      {"header cut short", header(16).left(5), 0},
      {"body that is no zlib", header(4) + "junk", 0},
      {"record with a negative length", [] {
         QByteArray batch(12, '\0');
         batch[4] = char(0xff), batch[5] = char(0xff), batch[11] = char(0xff);
         QByteArray body;
         TMsgTransportThread::encodeFrameBody(batch, false, 0, body);
         return header(body.size()) + body;
       }(), 0},
      {"record running past its frame", [] {
         QByteArray batch(12, '\0');
         batch[4] = 40;
         QByteArray body;
         TMsgTransportThread::encodeFrameBody(batch + "short", false, 0, body);
         return header(body.size()) + body;
       }(), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EXPECT_EQ(endCodeAfter(c.bytes, 0, true), c.code);
  }
}

TEST_F(MsgTransportPair, AChannelsOwnFrameCapIsCheckedOnTheAnnouncedLength) {
  const QByteArray atCap = frame({{4, QByteArray(3000, 'q')}});
  const qint64 cap = atCap.size() - 8;
  struct Case {
    const char* name;
    qint64 cap;
    QByteArray bytes;
    int code;  // the end code; -1: the record is read and the transport runs on
  };
  const Case kCases[] = {
      {"a frame at the channel's cap", cap, atCap, -1},
      // No body follows and the peer stays: only the announced length can end it.
      {"one byte over the channel's cap", cap, header(cap + 1), TMsgTransportThread::kErrorFrameTooLarge},
      {"far over the channel's cap", cap, header(TMsgTransportThread::kMaxFrameBodyBytes),
       TMsgTransportThread::kErrorFrameTooLarge},
      {"a cap above the ceiling is the ceiling", 2 * TMsgTransportThread::kMaxFrameBodyBytes,
       header(TMsgTransportThread::kMaxFrameBodyBytes + 1), TMsgTransportThread::kErrorFrameTooLarge},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto t = std::make_unique<TMsgTransportThread>(*fEndA, 0);
    t->fMaxFrameBodyBytes = c.cap;
    t->start();
    ASSERT_TRUE(t->waitForInit());
    ASSERT_TRUE(fEndB->writeData(c.bytes));
    if (c.code < 0) {
      TRecord got;
      ASSERT_TRUE(receive(*t, got));
      EXPECT_EQ(got.code, 4);
      EXPECT_EQ(got.payload.size(), 3000);
      EXPECT_TRUE(t->isRunning());
    } else {
      EXPECT_TRUE(t->wait(kPatienceMs));
      EXPECT_EQ(t->fErrorCode.load(), c.code);
    }
  }
}

TEST_F(MsgTransportPair, KeepAliveOfZeroLengthIsSkipped) {
  auto t = startOn(*fEndA, 0, false);
  ASSERT_TRUE(fEndB->writeData(header(0) + header(0) + frame({{4, "after"}})));
  TRecord got;
  ASSERT_TRUE(receive(*t, got));
  EXPECT_EQ(got.code, 4);
  EXPECT_EQ(got.payload, "after");
}

TEST_F(MsgTransportPair, NegativeFrameLengthEndsTheTransport) {
  for (const qint64 length : {qint64(-1), std::numeric_limits<qint64>::min()}) {
    SCOPED_TRACE(length);
    SetUp();
    auto t = startOn(*fEndA, 0, false);
    ASSERT_TRUE(fEndB->writeData(header(length) + frame({{4, "after"}})));
    ASSERT_TRUE(t->wait(kPatienceMs));
    TRecord got;
    EXPECT_FALSE(t->read(got.code, got.payload));
  }
}

TEST_F(MsgTransportPair, FrameThatDoesNotDecryptEndsWithCode10) {
  const unsigned key = TMyEncryption::generateOpenSSLKey();
  // The records before the bad frame are readable while the transport still runs.
  auto t = startOn(*fEndA, key, false);
  ASSERT_TRUE(fEndB->writeData(frame({{1, "good"}}, false, key)));
  TRecord got;
  ASSERT_TRUE(receive(*t, got));
  EXPECT_EQ(got.payload, "good");
  const QByteArray sealed = frame({{2, "cut"}}, false, key).mid(8).chopped(1);
  ASSERT_TRUE(fEndB->writeData(header(sealed.size()) + sealed));
  ASSERT_TRUE(t->wait(kPatienceMs));
  EXPECT_EQ(t->fErrorCode.load(), 10);
  EXPECT_FALSE(t->read(got.code, got.payload));
}

TEST_F(MsgTransportPair, BodyTooShortToBeSealedEndsWithCode10) {
  const unsigned key = TMyEncryption::generateOpenSSLKey();
  EXPECT_EQ(endCodeAfter(header(5) + QByteArray(5, 'p'), key), 10);
}

TEST_F(MsgTransportPair, UnregisteredSendingKeyEndsWithCode10) {
  auto t = startOn(*fEndA, 0x7ffffff1, false);
  QByteArray payload("secret");
  t->send(1, payload);
  ASSERT_TRUE(t->wait(kPatienceMs));
  EXPECT_EQ(t->fErrorCode.load(), 10);
}

TEST_F(MsgTransportPair, SilenceEndsWithCode30AndEveryHeaderRestartsTheClock) {
  TManualClock clock;
  TMsgTransportThread::TTiming timing;
  timing.clock = clock.fn();
  auto t = startOn(*fEndA, 0, false, timing);

  clock.now->store(1000 + 20000);
  ASSERT_TRUE(fEndB->writeData(header(0) + frame({{1, "a"}})));
  TRecord got;
  ASSERT_TRUE(receive(*t, got));  // the header above was seen at 21000
  clock.now->store(1000 + 45000);  // 45 s since start, 24 s since the last header
  ASSERT_TRUE(fEndB->writeData(frame({{2, "b"}})));
  ASSERT_TRUE(receive(*t, got));
  EXPECT_EQ(got.code, 2);
  EXPECT_TRUE(t->isRunning());

  clock.now->store(1000 + 45000 + 30001);
  ASSERT_TRUE(t->wait(kPatienceMs));
  EXPECT_EQ(t->fErrorCode.load(), 30);
}

TEST_F(MsgTransportPair, PeerCloseEndsAtOnceWithoutCode) {
  auto a = startOn(*fEndA, 0, false);
  auto b = startOn(*fEndB, 0, false);
  b.reset();
  fEndB->closeFd();
  ASSERT_TRUE(a->wait(kPatienceMs));
  EXPECT_EQ(a->fErrorCode.load(), 0);
  // Once stopped, the transport neither reads nor queues.
  QByteArray payload("late");
  a->send(1, payload);
  int code = 0;
  EXPECT_FALSE(a->read(code, payload));
}

// A worker thread that cannot be started (the process is short of memory or threads) ends the transport at once,
// as a closed connection would, instead of leaving it waiting on a worker that never runs.
TEST_F(MsgTransportPair, AWorkerThatCannotBeStartedEndsTheTransport) {
  threadstart::failNextStarts(threadstart::TKind::Channel, 1);
  auto t = std::make_unique<TMsgTransportThread>(*fEndA, 0u);
  t->start();
  ASSERT_TRUE(t->wait(kPatienceMs));
  EXPECT_FALSE(t->isRunning());
  QByteArray payload("late");
  int code = 0;
  EXPECT_FALSE(t->read(code, payload));
}

TEST_F(MsgTransportPair, KeyChangeWhileRunningSealsLaterFrames) {
  const unsigned key = TMyEncryption::generateOpenSSLKey();
  auto t = startOn(*fEndA, 0, false);
  t->fKeyHandle.store(key);
  // The supervisor hands the new handle on within a round; until then frames still go out plain.
  QByteArray payload("now sealed");
  bool sealedSeen = false;
  // Bounded by time, not by a count of frames: on a slow machine many frames can leave before the next round.
  QElapsedTimer timer;
  timer.start();
  while (!sealedSeen && timer.elapsed() < kPatienceMs) {
    t->send(1, payload);
    QByteArray lengthBytes, body;
    ASSERT_TRUE(fEndB->readData(8, lengthBytes));
    const qint64 length = qFromBigEndian<qint64>(lengthBytes.constData());
    if (length < 1) continue;
    ASSERT_TRUE(fEndB->readData(length, body));
    QByteArray records;
    sealedSeen = TMsgTransportThread::decodeFrameBody(body, false, key, records) == Status::Ok;
    if (!sealedSeen) {
      ASSERT_EQ(TMsgTransportThread::decodeFrameBody(body, false, 0, records), Status::Ok);
    }
  }
  EXPECT_TRUE(sealedSeen);
}

TEST(MsgTransport, UnstartedTransportNeitherReadsNorQueues) {
  testsupport::TMemoryStream stream;
  TMsgTransportThread t(stream, 0);
  QByteArray payload("x");
  t.send(1, payload);
  int code = 0;
  EXPECT_FALSE(t.read(code, payload));
  EXPECT_TRUE(stream.fWritten.isEmpty());
}

}  // namespace
