// The work process's control-session registry and the message-queue pair: create/delete rules, the
// clipboard notice fan-out, queue ownership and stopping the sessions' threads.
#include <gtest/gtest.h>

#include <atomic>

#include "host/control_session.h"

namespace {

// Counts TCountedMessage destructor runs. Each test that checks it sets it to zero first.
std::atomic<int> gDestroyed{0};

class TCountedMessage : public TMyMessage {
 public:
  ~TCountedMessage() override { ++gDestroyed; }
};

// clearMsgQueues deletes the messages on both the receive and the send list, three here. The pair
// then takes new messages as before.
TEST(MsgManager, ClearDeletesBothSidesAndPairStaysUsable) {
  gDestroyed = 0;
  TMsgManager<TMyMessage> queues;
  queues.receiveMessageAdd(new TCountedMessage());
  queues.receiveMessageAdd(new TCountedMessage());
  queues.sendMessageAdd(new TCountedMessage());
  queues.clearMsgQueues();
  EXPECT_EQ(gDestroyed, 3);
  EXPECT_TRUE(queues.fReceiveList.isEmpty());
  EXPECT_TRUE(queues.fSendList.isEmpty());
  queues.sendMessageAdd(new TCountedMessage());
  EXPECT_EQ(queues.fSendList.size(), 1);
}

// Takes come out in the order of adding, and the null added between a and b is passed over. A
// taken message is the caller's: deleting a gives 1. The message left on the send list is
// destroyed with the queues, which with b makes 3.
TEST(MsgManager, TakeIsInOrderSkipsNullAndHandsOverOwnership) {
  gDestroyed = 0;
  {
    TMsgManager<TMyMessage> queues;
    auto* a = new TCountedMessage();
    auto* b = new TCountedMessage();
    queues.receiveMessageAdd(a);
    queues.receiveMessageAdd(nullptr);
    queues.receiveMessageAdd(b);
    EXPECT_EQ(queues.receiveMessageTake(), a);
    EXPECT_EQ(queues.receiveMessageTake(), b);
    EXPECT_EQ(queues.receiveMessageTake(), nullptr);
    EXPECT_EQ(queues.sendMessageTake(), nullptr);
    delete a;
    queues.sendMessageAdd(new TCountedMessage());  // left for the destructor
    EXPECT_EQ(gDestroyed, 1);
    delete b;
  }
  EXPECT_EQ(gDestroyed, 3);
}

// A new record starts with no threads, no stop request and transfer mode 0. Creating an id that is
// already listed returns that record as it is and adds no second one.
TEST(ControlSessions, CreateReturnsTheListedRecord) {
  TControlSessionManager registry;
  TControlSession* a = registry.createControlSession(7);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->fId, 7);
  EXPECT_FALSE(a->fStop);
  EXPECT_EQ(a->fCapture, nullptr);
  EXPECT_EQ(a->fScreenEvent, nullptr);
  EXPECT_EQ(a->fClipboardTransferMode, 0);
  a->fClipboardTransferMode = 2;
  EXPECT_EQ(registry.createControlSession(7), a);
  EXPECT_EQ(a->fClipboardTransferMode, 2);  // returned unchanged
  EXPECT_EQ(registry.fSessions.size(), 1);
  EXPECT_EQ(registry.getControlSession(7), a);
  EXPECT_EQ(registry.getControlSession(8), nullptr);
}

// Deleting gives false for an id that is not listed and true only once per record. The record's
// messages on both queue pairs are destroyed with it.
TEST(ControlSessions, DeleteOnceThenFalse) {
  gDestroyed = 0;
  TControlSessionManager registry;
  EXPECT_FALSE(registry.deleteControlSession(1));
  TControlSession* s = registry.createControlSession(1);
  registry.createControlSession(2);
  s->fDataQueues.receiveMessageAdd(new TCountedMessage());
  s->fMessageQueues.sendMessageAdd(new TCountedMessage());
  EXPECT_FALSE(registry.deleteControlSession(3));
  EXPECT_EQ(registry.fSessions.size(), 2);
  EXPECT_TRUE(registry.deleteControlSession(1));
  EXPECT_EQ(gDestroyed, 2);  // its queued messages went with it
  EXPECT_FALSE(registry.deleteControlSession(1));
  EXPECT_EQ(registry.getControlSession(1), nullptr);
  EXPECT_NE(registry.getControlSession(2), nullptr);
}

// notifyClipboardChanged returns how many sessions it notified. Only a session in mode 0 that is
// not stopping gets one message, with code 8, int 0 and an empty string, on the send list of
// fMessageQueues.
TEST(ControlSessions, ClipboardNoticeGoesOnlyToRunningSessionsInModeZero) {
  TControlSessionManager registry;
  struct Case {
    int id;
    int mode;
    bool stopping;
    bool notified;
  };
  const Case cases[] = {{1, 0, false, true}, {2, 1, false, false}, {3, 2, false, false}, {4, 0, true, false}};
  for (const Case& c : cases) {
    TControlSession* s = registry.createControlSession(c.id);
    s->fClipboardTransferMode = c.mode;
    s->fStop = c.stopping;
  }
  // Only case 1 is both in mode 0 and not stopping, so the count is 1.
  EXPECT_EQ(registry.notifyClipboardChanged(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TControlSession* s = registry.getControlSession(c.id);
    EXPECT_TRUE(s->fMessageQueues.fReceiveList.isEmpty());
    EXPECT_TRUE(s->fDataQueues.fSendList.isEmpty());
    ASSERT_EQ(s->fMessageQueues.fSendList.size(), c.notified ? 1 : 0);
    if (!c.notified) continue;
    TMyMessage* m = s->fMessageQueues.sendMessageTake();
    EXPECT_EQ(m->code, 8);
    EXPECT_EQ(m->int_param, 0);
    EXPECT_TRUE(m->string_param.isEmpty());
    delete m;
  }
}

// An input thread that runs until asked to stop.
class TPollingEvent : public TScreenEvent {
 public:
  using TScreenEvent::TScreenEvent;

 protected:
  // Polling every 5 ms lets an interruption request end the thread soon after it is made.
  void run() override {
    while (!isInterruptionRequested()) msleep(5);
  }
};

class TPollingCapture : public TScreenCapture {
 protected:
  void run() override {
    while (!isInterruptionRequested()) msleep(5);
  }
};

// stopScreenEvents waits only for the input threads and stopScreenCaptures only for the captures.
// Neither clears the session's pointers. Session 1 has no threads and must be passed by.
TEST(ControlSessions, StopWaitsForEachThreadAndLeavesItInPlace) {
  TControlSessionManager registry;
  registry.createControlSession(1);  // no threads: nothing to do for it
  TControlSession* s = registry.createControlSession(2);
  TPollingCapture capture;
  TVersion viewer;
  TPollingEvent event(viewer, capture, s->fDataQueues, s->fMessageQueues);
  s->fScreenEvent = &event;
  s->fCapture = &capture;
  event.start();
  capture.start();
  registry.stopScreenEvents();
  EXPECT_TRUE(event.isFinished());
  EXPECT_FALSE(capture.isFinished());
  registry.stopScreenCaptures();
  EXPECT_TRUE(capture.isFinished());
  EXPECT_EQ(s->fScreenEvent, &event);
  EXPECT_EQ(s->fCapture, &capture);
  // Cleared so the registry holds no pointer to these stack objects when they are destroyed at the
  // end of the test.
  s->fScreenEvent = nullptr;
  s->fCapture = nullptr;
}

// clearControlSessions empties the list and destroys each record together with its queued
// messages, one in each record here.
TEST(ControlSessions, ClearDestroysEveryRecord) {
  gDestroyed = 0;
  TControlSessionManager registry;
  registry.createControlSession(1)->fMessageQueues.receiveMessageAdd(new TCountedMessage());
  registry.createControlSession(2)->fDataQueues.sendMessageAdd(new TCountedMessage());
  registry.clearControlSessions();
  EXPECT_TRUE(registry.fSessions.isEmpty());
  EXPECT_EQ(gDestroyed, 2);
}

}  // namespace
