// The work module's single-shot requests in this process, with the services above the host (power actions,
// text windows, dialogs, file tasks) replaced by recorders: what reaches them and what goes back on the wire.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QUuid>
#include <QtEndian>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "host/ftp_task_entry.h"
#include "host/host_work_module.h"
#include "host/interact_dialog_front_end.h"
#include "host/power_control.h"
#include "host/text_message.h"
#include "tests/common/test_support.h"
#include "tests/viewer/local_client.h"
#include "transport/ipc_channel.h"

using viewer::TLocalClient;

namespace {

// Answers the dialog request with one word, as a front end that read its request would.
class TAnsweringFrontEnd : public TInteractDialogFrontEndThread {
 public:
  using TInteractDialogFrontEndThread::TInteractDialogFrontEndThread;

 protected:
  // Reads one request word from the handed socket and, only if that read succeeds, answers with
  // twice its value, so request 21 in DialogRequestIsHandedToTheFrontEnd comes back as 42.
  void run() override {
    int request = 0;
    if (fSocket->readInt32(request, true)) fSocket->writeInt32(request * 2, true);
  }
};

// SetUp installs recorders for power actions and text windows before the module is built, so every
// request it serves lands in fPower, fTexts and fCloseWindow. TearDown destroys the module, then
// resets every hook, including the dialog factory and file runner that single tests set.
class WorkRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each action is recorded as given, under fMutex, which the tests also take before reading
    // fPower. The empty string returned here goes with the reply 1 that
    // PowerActionReachesTheSessionAndIsAnsweredWithOne expects.
    TPowerControl::setApplier([this](int action, int param) {
      std::lock_guard<std::mutex> lock(fMutex);
      fPower.push_back({action, param});
      return QString();
    });
    // Keeps the closing callback beside the text and sender; calling it later is what makes that
    // window drop out of the open-windows list.
    TTextMessage::setShower([this](const QString& text, const QString& from, const std::function<void()>& closed) {
      std::lock_guard<std::mutex> lock(fMutex);
      fTexts.push_back({text, from});
      fCloseWindow.push_back(closed);
    });
    // A fresh id per test gives each module its own socket name, "zoq_ipc_" plus the id; if
    // initIPC fails, the test stops here.
    fId = QUuid::createUuid().toString(QUuid::Id128);
    fModule = std::make_unique<THostWorkModule>();
    ASSERT_TRUE(fModule->initIPC(fId));
  }

  void TearDown() override {
    // The module goes first, while the hooks it ran with are still set; the hooks then return to
    // null so the next test starts without recorders.
    fModule.reset();
    TPowerControl::setApplier(nullptr);
    TTextMessage::setShower(nullptr);
    TInteractDialogFrontEndThread::setFactory(nullptr);
    TFtpTaskEntry::setRunner(nullptr);
  }

  // Runs the client script on its own thread while this thread processes Qt events in slices of up
  // to 20 ms, because the module is served by this thread's events. A failed ASSERT only returns
  // from the script, so done is still set and join does not hang.
  void asHostService(const std::function<void()>& script) {
    std::atomic<bool> done{false};
    std::thread host([&] {
      script();
      done = true;
    });
    while (!done.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    host.join();
  }

  // Connects to the name the module listens on and sends the request kind as the first word.
  bool open(TLocalClient& client, qint32 kind) {
    return client.connectTo(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_") + fId)) && client.writeInt(kind);
  }

  QString fId;
  std::unique_ptr<THostWorkModule> fModule;
  std::mutex fMutex;
  std::vector<std::pair<int, int>> fPower;
  std::vector<std::pair<QString, QString>> fTexts;
  // What closes each window shown, in order.
  std::vector<std::function<void()>> fCloseWindow;
};

}  // namespace

TEST_F(WorkRequests, PowerActionReachesTheSessionAndIsAnsweredWithOne) {
  asHostService([&] {
    // An unknown action 77 and a negative parameter are passed on unchanged and still answered
    // with 1.
    for (auto [action, param] : {std::pair{3, 0}, std::pair{0, -9}, std::pair{77, 1}}) {
      TLocalClient client;
      qint32 reply = 0;
      ASSERT_TRUE(open(client, THostWorkModule::kRequestPowerControl) && client.writeInt(action) &&
                  client.writeInt(param));
      ASSERT_TRUE(client.readInt(reply));
      EXPECT_EQ(reply, 1);
    }
  });
  std::lock_guard<std::mutex> lock(fMutex);
  ASSERT_EQ(fPower.size(), 3u);
  EXPECT_EQ(fPower[0], (std::pair{3, 0}));
  EXPECT_EQ(fPower[1], (std::pair{0, -9}));
  EXPECT_EQ(fPower[2], (std::pair{77, 1}));
}

TEST_F(WorkRequests, TextMessageIsDecodedAndShown) {
  asHostService([&] {
    struct Case {
      QByteArray text;
      QByteArray sender;
    };
    // The second case sends two empty blobs: it is still shown, with empty text and sender.
    for (const Case& c : {Case{QString::fromUtf8("zwei\nZeilen – ü").toUtf8(), "Ana"}, Case{{}, {}}}) {
      TLocalClient client;
      qint32 reply = 0;
      ASSERT_TRUE(open(client, THostWorkModule::kRequestTextMessage) && client.writeBlob(c.text) &&
                  client.writeBlob(c.sender));
      ASSERT_TRUE(client.readInt(reply));
      // The window's id.
      EXPECT_GE(reply, 1);
    }
    // A length past the cap is refused before anything is read.
    TLocalClient client;
    // The length word alone exceeds kMaxTextBytes, so the connection closes without a reply and
    // fTexts stays at two entries.
    ASSERT_TRUE(open(client, THostWorkModule::kRequestTextMessage) &&
                client.writeInt(THostWorkModule::kMaxTextBytes + 1));
    EXPECT_TRUE(client.closedSilently());
  });
  std::lock_guard<std::mutex> lock(fMutex);
  ASSERT_EQ(fTexts.size(), 2u);
  EXPECT_EQ(fTexts[0].first, QString::fromUtf8("zwei\nZeilen – ü"));
  EXPECT_EQ(fTexts[0].second, QStringLiteral("Ana"));
  EXPECT_TRUE(fTexts[1].first.isEmpty());
  EXPECT_TRUE(fTexts[1].second.isEmpty());
}

// Each message's window has its own id; the open-windows request lists those not closed yet, so the host service
// can count the windows open rather than every one shown.
TEST_F(WorkRequests, OpenMessageWindowsAreThoseNotClosed) {
  // Reads a count, then up to that many ids; if the count cannot be read it stays -1 and the loop
  // does not run.
  const auto openIds = [&] {
    QList<qint32> ids;
    TLocalClient client;
    qint32 count = -1;
    EXPECT_TRUE(open(client, THostWorkModule::kRequestOpenMessageWindows) && client.readInt(count));
    for (qint32 i = 0, id = 0; i < count && client.readInt(id); ++i) ids << id;
    return ids;
  };
  asHostService([&] {
    QList<qint32> ids;
    for (const char* text : {"one", "two", "three"}) {
      TLocalClient client;
      qint32 reply = 0;
      ASSERT_TRUE(open(client, THostWorkModule::kRequestTextMessage) && client.writeBlob(text) &&
                  client.writeBlob("Ann"));
      ASSERT_TRUE(client.readInt(reply));
      ids << reply;
    }
    // Three windows give three distinct ids.
    EXPECT_EQ(QSet<qint32>(ids.begin(), ids.end()).size(), 3);
    // (Windows of other tests in this process, never closed, may be listed too.)
    const QList<qint32> before = openIds();
    for (const qint32 id : ids) EXPECT_TRUE(before.contains(id)) << id;
    std::function<void()> closeSecond;
    {
      std::lock_guard<std::mutex> lock(fMutex);
      ASSERT_EQ(fCloseWindow.size(), 3u);
      closeSecond = fCloseWindow[1];
    }
    // Closing is called from the script thread, outside fMutex, since the callback is only copied
    // out under it.
    closeSecond();
    const QList<qint32> after = openIds();
    EXPECT_TRUE(after.contains(ids[0]));
    EXPECT_FALSE(after.contains(ids[1]));
    EXPECT_TRUE(after.contains(ids[2]));
    // Exactly one window left the list, whatever other tests left open.
    EXPECT_EQ(after.size(), before.size() - 1);
  });
}

TEST_F(WorkRequests, DialogRequestIsHandedToTheFrontEnd) {
  std::atomic<int> made{0};
  // Counts each front end made; the factory must run once per dialog request.
  TInteractDialogFrontEndThread::setFactory([&made](std::shared_ptr<TIpcSocket> socket) {
    ++made;
    return new TAnsweringFrontEnd(std::move(socket), nullptr);
  });
  asHostService([&] {
    TLocalClient client;
    qint32 reply = 0;
    ASSERT_TRUE(open(client, THostWorkModule::kRequestDialog) && client.writeInt(21));
    ASSERT_TRUE(client.readInt(reply));
    EXPECT_EQ(reply, 42);
  });
  EXPECT_EQ(made.load(), 1);
}

// TearDown of earlier tests leaves the factory null, so no front end answers and the connection
// closes silently.
TEST_F(WorkRequests, WithoutADialogTheRequestEndsUnanswered) {
  asHostService([&] {
    TLocalClient client;
    ASSERT_TRUE(open(client, THostWorkModule::kRequestDialog) && client.writeInt(1));
    EXPECT_TRUE(client.closedSilently());
  });
}

TEST_F(WorkRequests, FileTransferRunsUnencryptedWithZlibOnTheConnection) {
  std::atomic<int> runs{0};
  std::atomic<unsigned> key{99};
  std::atomic<bool> zstd{true};
  std::atomic<bool> withoutSession{false};
  // Records the arguments, echoes three bytes plus "!", then waits for one more word, which
  // returns once the client closes its end after the script.
  TFtpTaskEntry::setRunner([&](network::TIOHandlerQt& stream, unsigned keyHandle, bool useZstd, THostSession* session,
                               THostSessionMode* mode) {
    ++runs;
    withoutSession = !session && !mode;
    key = keyHandle;
    zstd = useZstd;
    QByteArray bytes;
    if (stream.readData(3, bytes)) stream.writeData(bytes + "!");
    int unused = 0;
    stream.readInt32(unused, true);
  });
  asHostService([&] {
    TLocalClient client;
    QByteArray answer;
    ASSERT_TRUE(open(client, THostWorkModule::kRequestFileTransfer) && client.write("abc"));
    ASSERT_TRUE(client.read(4, answer));
    EXPECT_EQ(answer, QByteArray("abc!"));
  });
  EXPECT_EQ(runs.load(), 1);
  // Key handle 0, zstd off and no session or mode: the transfer runs unencrypted, with zlib,
  // outside any session.
  EXPECT_EQ(key.load(), 0u);
  EXPECT_FALSE(zstd.load());
  EXPECT_TRUE(withoutSession.load());
}

TEST_F(WorkRequests, TextMessageInTwoWritesAndCutShort) {
  // Encodes a word big-endian, as the module reads it.
  auto be = [](qint32 v) {
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
    return out;
  };
  const QByteArray text = QString::fromUtf8("grüß dich").toUtf8();
  // Kind, text length, text, sender length 3 and "Eve": "grüß dich" is 11 UTF-8 bytes, so the
  // request is 4 + 4 + 11 + 4 + 3 = 26 bytes.
  const QByteArray request = be(THostWorkModule::kRequestTextMessage) + be(qint32(text.size())) + text + be(3) + "Eve";
  asHostService([&] {
    // Each split sends the whole request in two writes and must be answered with a window id.
    testsupport::forEachSplit(request, [&](const QByteArray& head, const QByteArray& tail) {
      TLocalClient client;
      qint32 reply = 0;
      ASSERT_TRUE(client.connectTo(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_") + fId)));
      ASSERT_TRUE(client.write(head));
      // The pause lets the module see the two halves as separate arrivals.
      QThread::msleep(1);
      ASSERT_TRUE(client.write(tail));
      ASSERT_TRUE(client.readInt(reply)) << "split at " << head.size();
      EXPECT_GE(reply, 1);
    });
    testsupport::forEachTruncation(request, [&](const QByteArray& prefix) {
      TLocalClient client;
      ASSERT_TRUE(client.connectTo(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_") + fId)));
      ASSERT_TRUE(client.write(prefix));
      // Ending the write side leaves the module with a cut request and no more to wait for.
      client.shutdownWrite();
      EXPECT_TRUE(client.closedSilently()) << "cut at " << prefix.size();
    });
  });
  std::lock_guard<std::mutex> lock(fMutex);
  // Only the splits show a text, one per split point, 27 for the 26-byte request; no truncated
  // prefix adds one.
  ASSERT_EQ(fTexts.size(), size_t(request.size() + 1));
  for (const auto& [shown, from] : fTexts) {
    EXPECT_EQ(shown, QString::fromUtf8("grüß dich"));
    EXPECT_EQ(from, QStringLiteral("Eve"));
  }
}
