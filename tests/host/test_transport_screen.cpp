// The screen channel's message routing: what the work process sends on to the viewer, and the clipboard policy
// (read from the options for every message) with the view-only rule for what the viewer sends on.
#include <gtest/gtest.h>

#include <QDir>

#include <memory>

#include "host/host_opt.h"
#include "host/transport_screen.h"
#include "tests/common/test_support.h"

namespace {

class TransportScreenRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString folder = testsupport::sysroot() + "/config/";
    QDir().mkpath(folder);
    TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;
  }
  void setClipboardMode(int mode) {
    THostOpt options;
    options.general.clipboard_transfer_mode = mode;
    ASSERT_TRUE(options.save(true));
  }
  // The codes that came out of a send list, in order.
  static QList<int> drainSend(TMsgManager<TMyMessage>& queues) {
    QList<int> codes;
    while (TMyMessage* m = queues.sendMessageTake()) {
      codes.append(m->code);
      delete m;
    }
    return codes;
  }
};

TEST_F(TransportScreenRouting, WorkProcessClipboardMessagesAlwaysReachTheViewer) {
  for (int mode : {0, 1, 2}) {
    for (bool handedOver : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << (handedOver ? ", handed over" : ", copied"));
      setClipboardMode(mode);
      TTransportScreen screen;
      for (int code : {1, 5, 6, 7, 8, 9}) {
        auto message = std::make_unique<TMyMessage>();
        message->code = code;
        message->string_param = QStringLiteral("payload %1").arg(code);
        if (handedOver) {
          screen.passFusMsg(std::move(message));
        } else {
          EXPECT_TRUE(screen.processFusMsg(*message, screen.fWorkQueues));
        }
      }
      std::unique_ptr<TMyMessage> first(screen.fViewerQueues.sendMessageTake());
      ASSERT_TRUE(first);
      EXPECT_EQ(first->string_param, QStringLiteral("payload 6"));  // a copy with its fields
      EXPECT_EQ(drainSend(screen.fViewerQueues), QList<int>{7});
      EXPECT_TRUE(drainSend(screen.fWorkQueues).isEmpty());
    }
  }
}

TEST_F(TransportScreenRouting, ViewerMessagesFollowTheClipboardModeAndViewOnly) {
  struct Case {
    int mode;
    bool viewOnly;
    QList<int> passed;
  };
  const Case cases[] = {
      {0, false, {6, 7}}, {1, false, {}}, {2, false, {7}},
      // A view-only viewer may still ask for the host's clipboard, never set it.
      {0, true, {6}},     {1, true, {}},  {2, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " view only " << c.viewOnly);
    setClipboardMode(c.mode);
    TTransportScreen screen;
    screen.fViewOnly.store(c.viewOnly);
    for (int code : {1, 6, 7, 8, 13}) {
      TMyMessage message;
      message.code = code;
      EXPECT_TRUE(screen.processViewerMsg(message, screen.fViewerQueues));
    }
    EXPECT_EQ(drainSend(screen.fWorkQueues), c.passed);
    EXPECT_TRUE(drainSend(screen.fViewerQueues).isEmpty());
  }
}

TEST_F(TransportScreenRouting, NothingLeavesTheViewerQueueUntilTheRightsAreKnown) {
  setClipboardMode(0);
  struct Case {
    const char* name;
    bool viewOnly;
    QList<int> passed;
  };
  const Case cases[] = {{"view only: the early paste is dropped", true, {6}},
                        {"control: the early paste waited and passes", false, {7, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTransportScreen screen;
    for (int code : {7, 6}) {
      auto* message = new TMyMessage();
      message->code = code;
      screen.fViewerQueues.receiveMessageAdd(message);
    }
    // Rights unknown: nothing is taken, so nothing can pass as if the session had control.
    EXPECT_EQ(screen.routeViewerMessages(), 0);
    EXPECT_TRUE(drainSend(screen.fWorkQueues).isEmpty());
    screen.setRights(c.viewOnly);
    EXPECT_EQ(screen.routeViewerMessages(), 2);
    EXPECT_EQ(drainSend(screen.fWorkQueues), c.passed);
    EXPECT_EQ(screen.fViewerQueues.receiveMessageTake(), nullptr);
  }
}

}  // namespace
