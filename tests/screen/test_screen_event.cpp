// The input thread's own work: reading event blocks, applying the capture's configuration events, handing
// input to the injecting part in order, and serving the viewer's messages.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <climits>
#include <memory>

#include "host/clipboard_data.h"
#include "host/input_event.h"
#include "host/screen_services.h"
#include "tests/common/test_support.h"
#include "tests/screen/fake_capture.h"

using base::TMyInputEvent;
using screentest::TFakeCapture;

namespace {

// Writes down the input records it is given and whether its context was undone.
class TRecordingEvent : public TScreenEvent {
 public:
  using TScreenEvent::TScreenEvent;
  // Stops the thread before fInput and fUnInits, which it writes, are destroyed.
  ~TRecordingEvent() override {
    requestInterruption();
    wait();
  }
  QList<TMyInputEvent> fInput;
  // Atomic because it is counted on the thread and read by the test.
  std::atomic<int> fUnInits{0};

 protected:
  void processInput(TMyInputEvent& event) override { fInput.append(event); }
  bool unInitContext() override {
    ++fUnInits;
    return true;
  }
};

// A 20-byte record of five 32-bit fields in the order given.
QByteArray record(qint32 type, qint32 a, qint32 x, qint32 y, qint32 value) {
  return TMyInputEvent{type, a, x, y, value}.toBytes();
}

class ScreenEvent : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before construction; TheVersionIsCopied shows the thread object keeps its own copy.
    fViewer.version = 70884;
    fEvent = std::make_unique<TRecordingEvent>(fViewer, fCapture, fData, fMessages);
  }
  TVersion fViewer;
  TFakeCapture fCapture;
  TMsgManager<TMyMessage> fData;
  TMsgManager<TMyMessage> fMessages;
  std::unique_ptr<TRecordingEvent> fEvent;
};

TEST(InputEventRecord, LittleEndianFieldsInOrder) {
  const TMyInputEvent event{1, 0x01020304, -1, 65535, 0x7F};
  const QByteArray bytes = event.toBytes();
  // Each field is four bytes, least significant first: 0x01020304 is 04030201, -1 is ffffffff and
  // 65535 is ffff0000.
  EXPECT_EQ(bytes.toHex(), QByteArray("01000000" "04030201" "ffffffff" "ffff0000" "7f000000"));
  const TMyInputEvent back = TMyInputEvent::fromBytes(bytes.constData(), bytes.size());
  EXPECT_EQ(back.toBytes(), bytes);
}

TEST(InputEventRecord, EveryTruncationReadsWholeRecordsAndAZeroFilledTail) {
  const QByteArray block = record(1, 2, 3, 4, 5) + record(6, 7, 8, 9, 10);
  testsupport::forEachTruncation(block, [&](const QByteArray& part) {
    SCOPED_TRACE(part.size());
    const QList<TMyInputEvent> events = TMyInputEvent::listFromBytes(part);
    // A partial record still counts as one: a 27-byte prefix gives (27 + 19) / 20 = 2 records.
    ASSERT_EQ(events.size(), (part.size() + 19) / 20);
    for (int i = 0; i < events.size(); ++i) {
      QByteArray expected = block.mid(i * 20, 20);
      // For that 27-byte prefix the second record has 7 bytes present, and its other 13 bytes are
      // expected as zeros.
      const qsizetype present = qMin<qsizetype>(20, part.size() - i * 20);
      expected.replace(present, 20 - present, QByteArray(20 - present, '\0'));
      EXPECT_EQ(events[i].toBytes(), expected);
    }
  });
}

TEST_F(ScreenEvent, ConfigurationEvents) {
  struct Case {
    const char* name;
    QByteArray block;
    bool vpxAllowed;
    int pixelFormat, flags, codecType, codecQuality;
    bool configChanged;
  };
  const Case cases[] = {
      {"15 bits are taken as 16", record(3, 0, 0, 0, 15), false, 16, 0, 0, 0, false},
      {"24 bits", record(3, 0, 0, 0, 24), false, 24, 0, 0, 0, false},
      {"capture flags", record(7, 0, 0, 0, 0x41), false, 0, 0x41, 0, 0, false},
      {"VPX when allowed", record(15, 2, 0, 0, 1), true, 0, 0, 1, 2, true},
      {"VPX not asked for becomes bitmaps", record(15, 3, 0, 0, 1), false, 0, 0, 0, 3, true},
      {"bitmaps", record(15, 0, 0, 0, 0), true, 0, 0, 0, 0, true},
      {"an unknown codec becomes bitmaps", record(15, 1, 0, 0, 7), true, 0, 0, 0, 1, true},
      {"ctrl-alt-del and unknown types change nothing",
       record(8, 0, 0, 0, 1) + record(5, 0, 0, 0, 1) + record(99, 0, 0, 0, 1) + record(-1, 0, 0, 0, 1), true, 0, 0,
       0, 0, false},
  };
  // Each case starts from a zeroed configuration and a cleared change flag, so it sees only its
  // own block's effect.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      QMutexLocker locker(&fCapture.fConfigLock);
      fCapture.fConfig.pixel_format = 0;
      fCapture.fConfig.flags = 0;
      fCapture.fConfig.codec_type = 0;
      fCapture.fConfig.codec_quality = 0;
    }
    fCapture.fConfigChanged.store(false);
    fEvent->fVpxAllowed = c.vpxAllowed;
    fEvent->processEvents(c.block);
    EXPECT_EQ(fCapture.fConfig.pixel_format, c.pixelFormat);
    EXPECT_EQ(fCapture.fConfig.flags, c.flags);
    EXPECT_EQ(fCapture.fConfig.codec_type, c.codecType);
    EXPECT_EQ(fCapture.fConfig.codec_quality, c.codecQuality);
    EXPECT_EQ(fCapture.fConfigChanged.load(), c.configChanged);
    // Configuration records are consumed by the thread itself and never reach processInput.
    EXPECT_TRUE(fEvent->fInput.isEmpty());
  }
}

TEST_F(ScreenEvent, RefreshAndMonitorSelection) {
  // Draining the semaphore to zero first makes the permit count below show exactly what the
  // refresh records added.
  fCapture.fFrameSemaphore.acquire(fCapture.fFrameSemaphore.available());
  fEvent->processEvents(record(4, 0, 0, 0, 0) + record(4, 0, 0, 0, 0));
  // Two refresh records leave one request and one permit: requests do not pile up.
  EXPECT_EQ(fCapture.fRefreshRequest.load(), 1);
  EXPECT_EQ(fCapture.fFrameSemaphore.available(), 1);
  // Selection indexes, negative or huge, are stored exactly as sent.
  for (int index : {0, 3, -1, INT_MAX}) {
    fEvent->processEvents(record(11, 0, 0, 0, index));
    EXPECT_EQ(fCapture.fSelected.load(), index);
  }
}

TEST_F(ScreenEvent, InputRecordsGoToTheInjectingPartInOrder) {
  const QByteArray block = record(1, 0, 10, 20, 0x02) + record(2, 65, 0, 0, 0) + record(3, 0, 0, 0, 32) +
                           record(6, 0, 0, 0, 120) + record(13, 0x263A, 0, 0, 4);
  fEvent->processEvents(block);
  // The pixel-format record (type 3) is applied, not forwarded, so five records yield four inputs
  // in their original order.
  ASSERT_EQ(fEvent->fInput.size(), 4);
  const qint32 types[] = {1, 2, 6, 13};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fEvent->fInput[i].type, types[i]);
  EXPECT_EQ(fEvent->fInput[0].x, 10);
  EXPECT_EQ(fEvent->fInput[0].y, 20);
  EXPECT_EQ(fEvent->fInput[1].a, 65);
  EXPECT_EQ(fEvent->fInput[3].a, 0x263A);
}

TEST_F(ScreenEvent, AShortTailIsReadWithZeros) {
  // Seven bytes of a key record: key 65 down.
  fEvent->processEvents(record(1, 0, 0, 0, 1) + record(2, 65, 0, 0, 0).left(7));
  ASSERT_EQ(fEvent->fInput.size(), 2);
  EXPECT_EQ(fEvent->fInput[1].type, 2);
  EXPECT_EQ(fEvent->fInput[1].a, 65);
  EXPECT_EQ(fEvent->fInput[1].value, 0);
}

TEST_F(ScreenEvent, DataMessagesAreDroppedAndOtherCodesIgnored) {
  // Messages on the data queue are taken and dropped; the codes on the message queue are ignored,
  // and neither queue gets a reply.
  for (int code : {1, 6, 7}) {
    auto* m = new TMyMessage();
    m->code = code;
    fData.receiveMessageAdd(m);
  }
  for (int code : {0, 5, 8, -1}) {
    auto* m = new TMyMessage();
    m->code = code;
    fMessages.receiveMessageAdd(m);
  }
  fEvent->processQueues();
  EXPECT_EQ(fData.receiveMessageTake(), nullptr);
  EXPECT_EQ(fMessages.receiveMessageTake(), nullptr);
  EXPECT_EQ(fMessages.sendMessageTake(), nullptr);
  EXPECT_EQ(fData.sendMessageTake(), nullptr);
}

TEST_F(ScreenEvent, ClipboardMessagesWithoutADesktopAnswerNothing) {
  // This process has no GUI application, so there is no clipboard: a request gets no answer and a set,
  // readable or not, changes nothing.
  TClipboardDataXml content;
  auto* item = new TClipboardDataItemXml();
  item->format = TRspClipboardFormats::Text;
  item->data = QByteArray("a\0", 2);
  content.addItem(item);
  QByteArray document;
  content.serialize(document);
  // Three bodies: a serialized clipboard document, malformed text and nothing at all.
  for (const QByteArray& data : {document, QByteArray("<clipboard_data><broken"), QByteArray()}) {
    auto* set = new TMyMessage();
    set->code = 7;
    set->data = data;
    fMessages.receiveMessageAdd(set);
  }
  auto* request = new TMyMessage();
  request->code = 6;
  fMessages.receiveMessageAdd(request);
  fEvent->processQueues();
  EXPECT_EQ(fMessages.sendMessageTake(), nullptr);
}

TEST_F(ScreenEvent, TheLoopRunsWhileTheCaptureRunsAndUndoesItsContext) {
  // Everything waits before the start, so the pass that takes the data message has handled the events.
  {
    QMutexLocker locker(&fEvent->fEventLock);
    fEvent->fEvents += record(1, 0, 0, 0, 1) + record(2, 65, 0, 0, 0);
  }
  // One permit for the queued events, so the thread's first pass handles them.
  fEvent->fSemaphore.release();
  // The data message marks that pass: once it is taken, the events before it have been handled.
  fData.receiveMessageAdd(new TMyMessage());
  fCapture.start();
  fEvent->start();
  QElapsedTimer timer;
  timer.start();
  // The thread's next pass takes the data message even with no event waiting.
  for (;;) {
    {
      QMutexLocker locker(&fData.fReceiveLock);
      if (fData.fReceiveList.isEmpty()) break;
    }
    ASSERT_LT(timer.elapsed(), 30000);
    QThread::msleep(5);
  }
  // Only the capture is stopped; the event thread must end on its own because its loop runs while
  // the capture runs.
  fCapture.requestInterruption();
  fCapture.wait();
  ASSERT_TRUE(fEvent->wait(30000));
  // Exactly one undo of the context when the loop ends.
  EXPECT_EQ(fEvent->fUnInits.load(), 1);
  ASSERT_EQ(fEvent->fInput.size(), 2);
  EXPECT_EQ(fEvent->fInput[0].type, 1);
  EXPECT_EQ(fEvent->fInput[1].type, 2);
}

TEST_F(ScreenEvent, TheVersionIsCopied) {
  // Changing the viewer's version after construction leaves the thread's copy at 70884.
  fViewer.version = 1;
  EXPECT_EQ(fEvent->fViewerVersion.version, 70884);
}

}  // namespace
