// The work process's side of the ask-permission exchange on a real local connection: requests out of bounds
// are refused without a dialog, other modes are answered at once, the dialog's answer goes back after
// keep-alives, and a daemon that goes away closes the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QUuid>
#include <atomic>
#include <thread>

#include "tests/transport/ipc_test_support.h"
#include "ui/confirm_connection_dialog.h"
#include "ui/interact_dialogs.h"

namespace {

constexpr bool kBigEndian = true;

TConfirmConnectionDialog* openDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<TConfirmConnectionDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

class FrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh connection each time: the table tests set up again per case.
    fAcceptor = std::make_unique<ipctest::TAcceptor>(QUuid::createUuid().toString(QUuid::Id128).left(12));
    ASSERT_TRUE(fAcceptor->listen());
    fClient = ipctest::startClient(fAcceptor->fPath);
    std::unique_ptr<TIpcSocket> served = fAcceptor->accept();
    ASSERT_TRUE(served);
    ASSERT_TRUE(fClient->waitConnected(10000));
    fFrontEnd = std::make_unique<ui::TInteractDialogFrontEnd>(std::shared_ptr<TIpcSocket>(std::move(served)));
    fFrontEnd->start();
  }
  void TearDown() override {
    if (fClient) {
      fClient->requestInterruption();
      fClient->myTerminate();
      fClient->wait();
    }
    fFrontEnd.reset();
    fAcceptor.reset();
    while (TConfirmConnectionDialog* dialog = openDialog()) dialog->close();
    QApplication::processEvents();
  }

  // The words the daemon writes after the request kind.
  void sendRequest(int noAnswer, const QByteArray& document, int length) {
    ASSERT_TRUE(fClient->writeInt32(noAnswer, kBigEndian));
    ASSERT_TRUE(fClient->writeInt32(length, kBigEndian));
    if (!document.isEmpty()) {
      ASSERT_TRUE(fClient->writeData(document));
    }
    fClient->flush();
  }
  static QByteArray document(int mode, int defaultAnswer, qint64 timeOut) {
    TInteractDialogMessage request;
    request.mode = mode;
    request.int_param_1 = defaultAnswer;
    request.time_out = timeOut;
    QByteArray bytes;
    request.serialize(bytes);
    return bytes;
  }
  // Skips keep-alives; false when the connection ends first.
  bool readAnswer(TInteractDialogMessage& answer, int& keepAlives) {
    int length = 0;
    keepAlives = 0;
    while (length <= 0) {
      if (!fClient->readInt32(length, kBigEndian)) return false;
      if (length <= 0) ++keepAlives;
    }
    QByteArray bytes;
    return fClient->readData(length, bytes) && answer.unSerialize(bytes);
  }
  bool pumpUntilEnded() {
    return ipctest::pumpUntil([&] { return fFrontEnd->isFinished(); });
  }

  std::unique_ptr<ipctest::TAcceptor> fAcceptor;
  std::unique_ptr<TIpcSocket> fClient;
  std::unique_ptr<ui::TInteractDialogFrontEnd> fFrontEnd;
};

TEST_F(FrontEnd, RequestLengthOutOfBoundsIsRefused) {
  // No dialog, no answer: the thread ends on the length alone (the bytes that follow are never read).
  for (int length : {0, -1, ui::kMaxDialogDocumentBytes + 1}) {
    SCOPED_TRACE(length);
    TearDown();
    SetUp();
    sendRequest(0, QByteArray(), length);
    ASSERT_TRUE(pumpUntilEnded());
    EXPECT_EQ(openDialog(), nullptr);
    int word = 0;
    fClient->fReadTimeoutMs = 300;
    EXPECT_FALSE(fClient->readInt32(word, kBigEndian));
  }
}

TEST_F(FrontEnd, OtherModesAreAnsweredAtOnceWithDefaults) {
  const QByteArray request = document(2, 1, 10000);
  sendRequest(0, request, request.size());
  TInteractDialogMessage answer;
  int keepAlives = 0;
  ASSERT_TRUE(readAnswer(answer, keepAlives));
  EXPECT_EQ(keepAlives, 0);
  EXPECT_EQ(answer.int_param_1, 0);
  EXPECT_EQ(answer.time_out, 0);
  ASSERT_TRUE(pumpUntilEnded());
  EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(FrontEnd, TheDialogsAnswerGoesBack) {
  struct Case {
    const char* name;
    int defaultAnswer;
    const char* click;
    int allowed;
  };
  const Case cases[] = {
      {"yes against a deny default", TInteractDialogMessage::kAnswerRefuse, "pbYes", 1},
      {"no against an allow default", TInteractDialogMessage::kAnswerAllow, "pbNo", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const QByteArray request = document(TInteractDialogMessage::kModeAskPermission, c.defaultAnswer, 600000);
    sendRequest(0, request, request.size());
    ASSERT_TRUE(ipctest::pumpUntil([] { return openDialog() != nullptr; }));
    // Keep-alives flow while the dialog waits.
    int word = -1;
    ASSERT_TRUE(fClient->readInt32(word, kBigEndian));
    EXPECT_EQ(word, 0);
    openDialog()->findChild<QPushButton*>(c.click)->click();
    TInteractDialogMessage answer;
    int keepAlives = 0;
    ASSERT_TRUE(readAnswer(answer, keepAlives));
    EXPECT_EQ(answer.int_param_1, c.allowed);
    EXPECT_EQ(answer.time_out, 0);
    EXPECT_TRUE(pumpUntilEnded());
  }
}

TEST_F(FrontEnd, ADaemonThatGoesAwayClosesTheDialog) {
  const QByteArray request = document(TInteractDialogMessage::kModeAskPermission, 1, 600000);
  sendRequest(0, request, request.size());
  ASSERT_TRUE(ipctest::pumpUntil([] { return openDialog() != nullptr; }));
  fClient->requestInterruption();
  fClient->myTerminate();
  fClient->wait();
  fClient.reset();
  ASSERT_TRUE(pumpUntilEnded());
  EXPECT_TRUE(ipctest::pumpUntil([] { return openDialog() == nullptr; }));
}

// The front end hands the dialog's work to the application object with queued calls from its own thread. Qt's
// event queue orders what the posting thread wrote before the call; the ThreadSanitizer build, which does not
// see inside Qt, must be told so for calls to the application object too, or each such call reads as a race.
// The call is delivered without the event loop's wake-up, which would order it by chance (on a busy machine the
// loop often finds a call before its wake-up).
TEST(QueuedCallToTheApplication, SeesWhatThePosterWroteBefore) {
  int written = 0;  // plain memory: only the queue orders it
  int seen = -1;
  std::atomic<bool> posted{false};  // relaxed: orders nothing
  std::thread poster([&] {
    written = 42;
    QMetaObject::invokeMethod(qApp, [&] { seen = written; }, Qt::QueuedConnection);
    posted.store(true, std::memory_order_relaxed);
  });
  while (!posted.load(std::memory_order_relaxed)) std::this_thread::yield();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(seen, 42);
  poster.join();  // only now: the join orders the write by itself
}

}  // namespace
