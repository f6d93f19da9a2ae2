// The screen channel's two threads in one process: the viewer is one end of a socket pair, the work process a
// scripted local server under the channel's IPC name. Frames as one block or in whole-record chunks, idle
// notices, display lists, the frame permits, view-only filtering, pause, messages and data, and keep-alives.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>
#include <QtEndian>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/simple_log.h"
#include "foundation/message.h"
#include "foundation/compression.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "screen/screen_input_thread.h"
#include "screen/screen_output_thread.h"
#include "screen/screen_wire.h"
#include "tests/common/test_support.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/ipc_channel.h"

namespace {

constexpr int kWaitMs = 15000;

QByteArray be(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, out.data());
  return out;
}

QByteArray record(qint32 kind, qint32 payloadBytes, char fill) {
  QByteArray header(screenwire::kRecordHeaderBytes, '\0');
  qToLittleEndian<qint32>(kind, header.data());
  qToLittleEndian<qint32>(payloadBytes, header.data() + screenwire::kRecordLengthOffset);
  return header + QByteArray(payloadBytes, fill);
}

QByteArray event(qint32 type, qint32 fifth = 0) {
  QByteArray out(20, '\0');
  qToLittleEndian<qint32>(type, out.data());
  qToLittleEndian<qint32>(fifth, out.data() + 16);
  return out;
}

// Reads exactly n bytes from a descriptor within kWaitMs; false at the end or on time-out.
bool readFd(int fd, qsizetype n, QByteArray& out) {
  out.clear();
  while (out.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kWaitMs) <= 0) return false;
    char buffer[65536];
    const ssize_t got = ::recv(fd, buffer, size_t(qMin<qsizetype>(n - out.size(), qsizetype(sizeof buffer))), 0);
    if (got <= 0) return false;
    out.append(buffer, got);
  }
  return true;
}

bool readWord(int fd, qint32& v) {
  QByteArray b;
  if (!readFd(fd, 4, b)) return false;
  v = qFromBigEndian<qint32>(b.constData());
  return true;
}

bool writeFd(int fd, const QByteArray& bytes) {
  return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// The work process as the daemon's threads see it: output connections (kind 3) get the scripted items, idle
// notices in between; input connections (kind 4) have every sub-message recorded and answered.
class TFakeWorkProcess {
 public:
  explicit TFakeWorkProcess(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    fListen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    fOk = ::bind(fListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fListen, 8) == 0;
    fAcceptor = std::thread([this] { acceptLoop(); });
  }
  ~TFakeWorkProcess() {
    fStop = true;
    ::shutdown(fListen, SHUT_RDWR);
    ::close(fListen);
    fAcceptor.join();
    for (std::thread& t : fServers) t.join();
  }

  void pushItem(const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(fMutex);
    fItems.push_back(bytes);
    fChanged.notify_all();
  }
  // The next `times` input connections that get a sub-message of `kind` break there.
  void breakAt(qint32 kind, int times) {
    std::lock_guard<std::mutex> lock(fMutex);
    fBreakAtKind = kind;
    fBreaks = times;
  }
  // Waits until `check` holds under the lock.
  bool waitUntil(const std::function<bool()>& check) {
    std::unique_lock<std::mutex> lock(fMutex);
    return fChanged.wait_for(lock, std::chrono::milliseconds(kWaitMs), check);
  }

  bool fOk = false;
  std::mutex fMutex;
  std::condition_variable fChanged;
  std::deque<QByteArray> fItems;
  int fFramesAnswered = 0;
  QList<qint32> fHelloTokens;
  QByteArray fHelloConfig;
  QList<QPair<int, QByteArray>> fSubMessages;  // kind and bytes of input sub-messages
  int fKeepAlives = 0;
  int fInputConnections = 0;
  // The next fBreaks input connections that get a sub-message of this kind (events 1, message 3, keep-alive 7) end
  // there, without taking or answering it: a link that breaks under it.
  qint32 fBreakAtKind = 0;
  int fBreaks = 0;

 private:
  void acceptLoop() {
    while (!fStop) {
      pollfd p{fListen, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int fd = ::accept4(fListen, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      fServers.emplace_back([this, fd] {
        serve(fd);
        ::close(fd);
      });
    }
  }
  void serve(int fd) {
    qint32 kind = 0;
    if (!readWord(fd, kind)) return;
    if (kind == 3) serveOutput(fd);
    if (kind == 4) serveInput(fd);
  }
  void serveOutput(int fd) {
    qint32 token = 0;
    qint32 n = 0;
    QByteArray config;
    QByteArray version;
    QByteArray flags;
    if (!readWord(fd, token) || !readWord(fd, n) || !readFd(fd, n, config) || !readWord(fd, n) ||
        !readFd(fd, n, version) || !readFd(fd, 12, flags))
      return;
    {
      std::lock_guard<std::mutex> lock(fMutex);
      fHelloTokens.append(token);
      fHelloConfig = config;
      fChanged.notify_all();
    }
    while (!fStop) {
      QByteArray item;
      {
        std::unique_lock<std::mutex> lock(fMutex);
        fChanged.wait_for(lock, std::chrono::milliseconds(100), [this] { return !fItems.empty() || fStop; });
        if (!fItems.empty()) {
          item = fItems.front();
          fItems.pop_front();
        }
      }
      if (item.isEmpty()) item = be(0);
      if (!writeFd(fd, item)) return;
      const qint32 itemKind = qFromBigEndian<qint32>(item.constData());
      if (item.size() > 8 && itemKind >= 1 && itemKind <= 4) {
        qint32 answer = 0;
        if (!readWord(fd, answer)) return;
        std::lock_guard<std::mutex> lock(fMutex);
        if (itemKind == 1) ++fFramesAnswered;
        fChanged.notify_all();
      }
    }
  }
  void serveInput(int fd) {
    qint32 token = 0;
    if (!readWord(fd, token)) return;
    {
      std::lock_guard<std::mutex> lock(fMutex);
      ++fInputConnections;
      fChanged.notify_all();
    }
    while (!fStop) {
      qint32 kind = 0;
      if (!readWord(fd, kind)) return;
      {
        std::lock_guard<std::mutex> lock(fMutex);
        if (fBreaks > 0 && fBreakAtKind == kind) {
          --fBreaks;
          return;
        }
      }
      if (kind == 7) {
        if (!writeFd(fd, be(7))) return;
        std::lock_guard<std::mutex> lock(fMutex);
        ++fKeepAlives;
        fChanged.notify_all();
        continue;
      }
      qint32 n = 0;
      QByteArray bytes;
      if (!readWord(fd, n) || !readFd(fd, n, bytes) || !writeFd(fd, be(n))) return;
      std::lock_guard<std::mutex> lock(fMutex);
      fSubMessages.append({kind, bytes});
      fChanged.notify_all();
    }
  }

  int fListen = -1;
  std::atomic<bool> fStop{false};
  std::thread fAcceptor;
  std::vector<std::thread> fServers;
};

class ScreenThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString folder = testsupport::sysroot() + "/config/";
    QDir().mkpath(folder);
    TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;
    TSimpleLogTech::setLogPath((folder + "log/").toStdString());
    {
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      TSimpleLogUser::fLogPath = (folder + "log/").toStdString();
    }
    int fds[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    fHostEnd = std::make_unique<testsupport::TSocketPairStream>(fds[0]);
    fViewerFd = fds[1];
    fWork = std::make_unique<TFakeWorkProcess>(TIpcChannel::prepareIpcName(workipc::workIpcName(fIpcId)));
    ASSERT_TRUE(fWork->fOk);
  }
  void TearDown() override {
    fInput.reset();
    fOutput.reset();
    fWork.reset();
    if (fViewerFd >= 0) ::close(fViewerFd);
  }

  THostSession* addSession(int viewerVersion) {
    auto* session = new THostSession();
    session->ip = QStringLiteral("1.2.3.4");
    session->r_version.version = viewerVersion;
    session->setKeyHandle(TMyEncryption::generateOpenSSLKey());
    session->updateLastActivity();
    EXPECT_TRUE(TGlobalHost::fSessionManager.addSession(*session));
    fSession = session;
    return session;
  }

  void startOutput(int viewerVersion) {
    THostSession* session = addSession(viewerVersion);
    fOutput = std::make_unique<TScreenOutputThread>(session->r_version, *fHostEnd, session->fId, fSync, fWorkQueues,
                                                    fViewerQueues, 77u, false, true);
    fOutput->setIpcId(fIpcId);
    fOutput->start();
  }

  void startInput(unsigned initialFlags = 0) {
    if (!fSession) addSession(GlobalConst::VersionNumber);
    fInput = std::make_unique<TScreenInputThread>(*fHostEnd, fSession->fId, fSync, fWorkQueues, fViewerQueues, 77u,
                                                  false);
    fInput->fInitialCaptureFlags = initialFlags;
    fInput->setIpcId(fIpcId);
    fInput->start();
  }

  // The viewer's next host command, its block decrypted.
  bool readCommand(qint32& code, QByteArray& plain) {
    plain.clear();
    const int fd = viewerFd();
    if (!readWord(fd, code)) return false;
    if (code != 2 && code != 11 && code != 13 && code != 14) return true;
    qint32 n = 0;
    if (!readWord(fd, n) || !readFd(fd, n, plain)) return false;
    return TMyEncryptionQt::decryptData(fSession->keyHandle(), plain);
  }
  // Skips idle notices; the first other command.
  bool readBusyCommand(qint32& code, QByteArray& plain) {
    do {
      if (!readCommand(code, plain)) return false;
    } while (code == screenwire::kHostIdle);
    return true;
  }

  bool sendViewer(const QByteArray& bytes) { return writeFd(viewerFd(), bytes); }
  QByteArray eventsCommand(const QByteArray& events) {
    QByteArray packed;
    TMyZLibCompressor::gzipCompress(events, packed, -1);
    TMyEncryptionQt::encryptData(fSession->keyHandle(), packed);
    return screenwire::commandBlock(4, packed);
  }
  int viewerFd() { return fViewerFd; }

  void setOptions(uint32_t disabledModes) {
    THostOpt options;
    options.security.disabled_modes = disabledModes;
    ASSERT_TRUE(options.save(true));
  }

  const QString fIpcId = QStringLiteral("threadtest");
  TIOSynchronizer fSync;
  TMsgManager<TMyMessage> fWorkQueues;
  TMsgManager<TMyMessage> fViewerQueues;
  std::unique_ptr<testsupport::TSocketPairStream> fHostEnd;
  int fViewerFd = -1;
  std::unique_ptr<TFakeWorkProcess> fWork;
  THostSession* fSession = nullptr;
  std::unique_ptr<TScreenOutputThread> fOutput;
  std::unique_ptr<TScreenInputThread> fInput;
};

}  // namespace

TEST_F(ScreenThreads, FramesGoOutWholeOrInChunksOfWholeRecords) {
  QByteArray twelve;
  for (int i = 0; i < 12; ++i) twelve += record(0, 10000 - screenwire::kRecordHeaderBytes, char('a' + i));
  struct Case {
    const char* name;
    int viewerVersion;
    QList<int> blockSizes;
  };
  const Case cases[] = {
      {"a current viewer gets one block", 70250, {120000}},
      {"an older viewer gets five, five and two records", 70249, {50000, 50000, 20000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    startOutput(c.viewerVersion);
    fWork->pushItem(be(1) + be(qint32(twelve.size())) + twelve);
    qint32 code = 0;
    QByteArray plain;
    ASSERT_TRUE(readBusyCommand(code, plain));
    EXPECT_EQ(code, screenwire::kHostFrameStart);
    QList<int> sizes;
    QByteArray joined;
    for (int i = 0; i < c.blockSizes.size(); ++i) {
      ASSERT_TRUE(readCommand(code, plain));
      ASSERT_EQ(code, screenwire::kHostFrameData);
      sizes.append(int(plain.size()));
      joined += plain;
    }
    EXPECT_EQ(sizes, c.blockSizes);
    EXPECT_EQ(joined, twelve);
    EXPECT_TRUE(fWork->waitUntil([this] { return fWork->fFramesAnswered == 1; }));
    // The hello carried the channel's token.
    EXPECT_EQ(fWork->fHelloTokens.value(0), 77);
  }
}

TEST_F(ScreenThreads, EmptyFramesDisplayListsAndMessages) {
  startOutput(69109);
  // An empty frame is an idle notice; a display list is not for a viewer this old.
  fWork->pushItem(be(1) + be(0));
  fWork->pushItem(be(4) + be(5) + "hello");
  TMyMessage message;
  message.code = 6;
  message.string_param = QStringLiteral("from the work process");
  QByteArray document;
  message.serialize(document);
  fWork->pushItem(be(3) + be(qint32(document.size())) + document);
  fWork->pushItem(be(2) + be(4) + "data");
  fWork->pushItem(be(1) + be(40) + record(10, 4, 'c'));

  qint32 code = 0;
  QByteArray plain;
  ASSERT_TRUE(readBusyCommand(code, plain));
  // Data comes inflated to the viewer as command 14.
  ASSERT_EQ(code, screenwire::kHostData);
  QByteArray inflated;
  ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(plain, inflated));
  EXPECT_EQ(inflated, "data");
  ASSERT_TRUE(readBusyCommand(code, plain));
  EXPECT_EQ(code, screenwire::kHostFrameStart);
  // The message went to the channel's routing, not to the viewer.
  std::unique_ptr<TMyMessage> routed(fWorkQueues.receiveMessageTake());
  ASSERT_TRUE(routed);
  EXPECT_EQ(routed->string_param, message.string_param);

  // Messages queued for the viewer go out after the next item.
  auto* reply = new TMyMessage();
  reply->code = 7;
  fViewerQueues.sendMessageAdd(reply);
  do {
    ASSERT_TRUE(readCommand(code, plain));
  } while (code != screenwire::kHostMessage);
  TMyMessage received;
  received.unSerialize(plain);
  EXPECT_EQ(received.code, 7);
}

TEST_F(ScreenThreads, DisplayListsReachNewerViewers) {
  startOutput(69110);
  fWork->pushItem(be(4) + be(5) + "hello");
  qint32 code = 0;
  QByteArray plain;
  ASSERT_TRUE(readBusyCommand(code, plain));
  EXPECT_EQ(code, screenwire::kHostMonitors);
  EXPECT_EQ(plain, "hello");
}

TEST_F(ScreenThreads, AViewerThatStopsAcknowledgingIsPacedNotQueued) {
  startOutput(GlobalConst::VersionNumber);
  const QByteArray frame = be(1) + be(40) + record(10, 4, 'f');
  for (int i = 0; i < 4; ++i) fWork->pushItem(frame);
  // Every frame still arrives, one after another, while no acknowledgement comes: the host waits for a permit
  // a bounded time per frame and holds at most the one frame it is sending.
  for (int i = 0; i < 4; ++i) {
    qint32 code = 0;
    QByteArray plain;
    ASSERT_TRUE(readBusyCommand(code, plain));
    ASSERT_EQ(code, screenwire::kHostFrameStart);
    ASSERT_TRUE(readCommand(code, plain));
    ASSERT_EQ(code, screenwire::kHostFrameData);
  }
  EXPECT_TRUE(fWork->waitUntil([this] { return fWork->fFramesAnswered == 4 && fWork->fItems.empty(); }));
  EXPECT_EQ(fSync.fFrames.available(), 0);
}

TEST_F(ScreenThreads, AcknowledgementsNeverRaisePermitsPastTwo) {
  startInput();
  ASSERT_TRUE(fSync.fFrames.tryAcquire(2));
  ASSERT_TRUE(sendViewer(be(12) + be(12) + be(12) + be(12)));
  ASSERT_TRUE(sendViewer(be(5)));
  ASSERT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
  EXPECT_EQ(fSync.fFrames.available(), 2);
}

TEST_F(ScreenThreads, EventsFilteredPausedAndForwarded) {
  const QByteArray move = event(1);
  const QByteArray key = event(2);
  const QByteArray wheel = event(6);
  const QByteArray refresh = event(3);
  const QByteArray lockFlags = event(7, 0x40);
  struct Case {
    const char* name;
    uint32_t disabledModes;
    QByteArray forwarded;
    unsigned flagsAtEnd;
  };
  const Case cases[] = {
      {"full control", 0, move + key + wheel + refresh + lockFlags, 0x40},
      {"view only", 0x1, refresh + lockFlags, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    fSession = nullptr;
    setOptions(c.disabledModes);
    startInput(0x40);
    ASSERT_TRUE(sendViewer(be(6) + be(1)));
    ASSERT_TRUE(sendViewer(eventsCommand(move)));
    ASSERT_TRUE(sendViewer(be(6) + be(0)));
    ASSERT_TRUE(sendViewer(eventsCommand(move + key + wheel + refresh + lockFlags)));
    ASSERT_TRUE(fWork->waitUntil([this] { return !fWork->fSubMessages.isEmpty(); }));
    {
      std::lock_guard<std::mutex> lock(fWork->fMutex);
      ASSERT_EQ(fWork->fSubMessages.size(), 1);  // the paused packet never went
      EXPECT_EQ(fWork->fSubMessages.at(0).first, 1);
      EXPECT_EQ(fWork->fSubMessages.at(0).second, c.forwarded);
    }
    ASSERT_TRUE(sendViewer(be(5)));
    ASSERT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
    EXPECT_EQ(fInput->fCaptureFlags.load(), c.flagsAtEnd);
    EXPECT_EQ(fInput->fViewOnly.load(), c.disabledModes != 0);
  }
}

TEST_F(ScreenThreads, MessagesDataAndKeepAlives) {
  startInput();
  TMyMessage message;
  message.code = 7;
  message.string_param = QStringLiteral("clip");
  QByteArray document;
  message.serialize(document);
  QByteArray sealed = document;
  ASSERT_TRUE(TMyEncryptionQt::encryptData(fSession->keyHandle(), sealed));
  ASSERT_TRUE(sendViewer(screenwire::commandBlock(13, sealed)));
  QByteArray data = "raw data";
  ASSERT_TRUE(TMyEncryptionQt::encryptData(fSession->keyHandle(), data));
  ASSERT_TRUE(sendViewer(screenwire::commandBlock(14, data)));
  // A message queued for the work process goes as sub-message 3.
  auto* queued = new TMyMessage();
  queued->code = 6;
  fWorkQueues.sendMessageAdd(queued);

  // Nothing more from the viewer: the keep-alives still run.
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fSubMessages.size() >= 2 && fWork->fKeepAlives >= 2; }));
  {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    // The queued message and the viewer's data travel independently; compare them by kind.
    QMap<int, QByteArray> byKind;
    for (const auto& sub : fWork->fSubMessages) byKind.insert(sub.first, sub.second);
    EXPECT_EQ(byKind.value(2), "raw data");
    TMyMessage forwarded;
    forwarded.unSerialize(byKind.value(3));
    EXPECT_EQ(forwarded.code, 6);
  }
  std::unique_ptr<TMyMessage> fromViewer(fViewerQueues.receiveMessageTake());
  ASSERT_TRUE(fromViewer);
  EXPECT_EQ(fromViewer->string_param, QStringLiteral("clip"));
  ::shutdown(fViewerFd, SHUT_RDWR);
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
}

// A viewer quiet for longer than the keep-alive period leaves the thread in its long waits; the queue, the viewer's
// next command and the stop request are still handled.
TEST_F(ScreenThreads, AQuietViewerStillGetsItsQueueCommandsAndStop) {
  startInput();
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 2; }));
  auto* queued = new TMyMessage();
  queued->code = 6;
  fWorkQueues.sendMessageAdd(queued);
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fSubMessages.size() == 1; }));
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 4; }));
  ASSERT_TRUE(sendViewer(eventsCommand(event(3))));  // a refresh request, forwarded in every mode
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fSubMessages.size() == 2; }));
  {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    EXPECT_EQ(fWork->fSubMessages.at(0).first, 3);
    EXPECT_EQ(fWork->fSubMessages.at(1).first, 1);
  }
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 6; }));
  fInput->requestInterruption();
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
}

// A large message that takes the viewer a while to send (a big paste on a slow link) is read in pieces: the work
// process's link hears its keep-alives all along, and the message arrives whole.
TEST_F(ScreenThreads, TheWorkProcessLinkStaysAliveWhileALargeMessageTricklesIn) {
  startInput();
  TMyMessage message;
  message.code = 7;
  message.data = QByteArray(3 << 20, 'c');
  QByteArray document;
  message.serialize(document);
  ASSERT_TRUE(TMyEncryptionQt::encryptData(fSession->keyHandle(), document));
  const QByteArray command = screenwire::commandBlock(13, document);
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 1; }));

  // The block goes in small pieces until the work process has heard two more keep-alives meanwhile (or the time
  // is up), then the rest at once.
  int before = 0;
  {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    before = fWork->fKeepAlives;
  }
  constexpr qsizetype kPiece = 16 << 10;
  qsizetype sent = 0;
  QElapsedTimer timer;
  timer.start();
  auto keepAlivesSince = [this, before] {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    return fWork->fKeepAlives - before;
  };
  while (sent + kPiece < command.size() && keepAlivesSince() < 2 && timer.elapsed() < kWaitMs) {
    ASSERT_TRUE(sendViewer(command.mid(sent, kPiece)));
    sent += kPiece;
    QThread::msleep(20);
  }
  EXPECT_GE(keepAlivesSince(), 2) << "no keep-alives while the message came in";
  ASSERT_TRUE(sendViewer(command.mid(sent)));
  std::unique_ptr<TMyMessage> fromViewer;
  ASSERT_TRUE(testsupport::eventually(
      [&] {
        fromViewer.reset(fViewerQueues.receiveMessageTake());
        return fromViewer != nullptr;
      },
      kWaitMs));
  EXPECT_EQ(fromViewer->data, message.data);
  ::shutdown(fViewerFd, SHUT_RDWR);
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
}

// A message for the work process whose link breaks as it goes is not lost: it goes again on the next link.
TEST_F(ScreenThreads, AMessageWhoseLinkBreaksGoesOnTheNextLink) {
  fWork->breakAt(TScreenInputThread::kSubMessage, 1);
  startInput();
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 1; }));
  auto* queued = new TMyMessage();
  queued->code = 7;
  queued->string_param = QStringLiteral("paste");
  fWorkQueues.sendMessageAdd(queued);
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fSubMessages.size() == 1; }));
  {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    EXPECT_EQ(fWork->fInputConnections, 2);
    EXPECT_EQ(fWork->fSubMessages.at(0).first, 3);
    TMyMessage forwarded;
    forwarded.unSerialize(fWork->fSubMessages.at(0).second);
    EXPECT_EQ(forwarded.code, 7);
    EXPECT_EQ(forwarded.string_param, QStringLiteral("paste"));
  }
  fInput->requestInterruption();
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
}

// Typing the link breaks under, as it goes, is not lost either: it goes first on the next link.
TEST_F(ScreenThreads, EventsWhoseLinkBreaksGoOnTheNextLink) {
  fWork->breakAt(TScreenInputThread::kSubEvents, 1);
  startInput();
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 1; }));
  ASSERT_TRUE(sendViewer(eventsCommand(event(3))));
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fSubMessages.size() == 1; }));
  {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    EXPECT_EQ(fWork->fInputConnections, 2);
    EXPECT_EQ(fWork->fSubMessages.at(0).first, TScreenInputThread::kSubEvents);
    EXPECT_EQ(fWork->fSubMessages.at(0).second, event(3));
  }
  fInput->requestInterruption();
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
}

// Typing that no link takes is dropped after as many links as a message gets, and the viewer is heard again
// meanwhile: its stop ends the thread.
TEST_F(ScreenThreads, EventsNoLinkTakesAreDroppedAndTheViewerIsStillHeard) {
  fWork->breakAt(TScreenInputThread::kSubEvents, 1000);
  startInput();
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 1; }));
  ASSERT_TRUE(sendViewer(eventsCommand(event(3))));
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fInputConnections >= 3; }));
  ASSERT_TRUE(sendViewer(be(screenwire::kViewerStop)));
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
  std::lock_guard<std::mutex> lock(fWork->fMutex);
  EXPECT_EQ(fWork->fInputConnections, 3);
  EXPECT_EQ(fWork->fBreaks, 1000 - TScreenInputThread::kMessageSendAttempts);
  EXPECT_TRUE(fWork->fSubMessages.isEmpty());
}

// Typing read while the work process's link is found broken (its keep-alive unanswered halfway through the viewer's
// command) is not lost: it goes first on the next link.
TEST_F(ScreenThreads, EventsReadWhileTheLinkBrokeGoOnTheNextLink) {
  startInput();
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fKeepAlives >= 1; }));
  const QByteArray command = eventsCommand(event(3));
  fWork->breakAt(TScreenInputThread::kSubKeepAlive, 1);
  // The command's code now, the rest once a keep-alive is due: the thread is inside the command when it finds
  // the link gone.
  ASSERT_TRUE(sendViewer(command.left(4)));
  QThread::msleep(TScreenInputThread::kKeepAliveMs + 500);
  ASSERT_TRUE(sendViewer(command.mid(4)));
  ASSERT_TRUE(fWork->waitUntil([this] { return fWork->fSubMessages.size() == 1; }));
  {
    std::lock_guard<std::mutex> lock(fWork->fMutex);
    EXPECT_EQ(fWork->fInputConnections, 2);
    EXPECT_EQ(fWork->fSubMessages.at(0).first, 1);
    EXPECT_EQ(fWork->fSubMessages.at(0).second, event(3));
  }
  fInput->requestInterruption();
  EXPECT_TRUE(fInput->wait(QDeadlineTimer(kWaitMs)));
}
