// The real kelvane-host in its work role on a private Xvfb, fed input and clipboard messages the way the host
// service feeds it (a screen request and an input request for one session). What arrives is checked on the X
// server itself: the pointer with the server's own pointer query, buttons and text through a small window
// that records what it receives, and the clipboard through xclip. The screen connection carries the real
// capture's display list and frames; like the host service, the test takes and acknowledges every record on it
// from a thread of its own, since a record left unacknowledged ends the session (and its input request).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/version.h"
#include "host/clipboard_data.h"
#include "host/host_opt.h"
#include "host/input_event.h"
#include "host/rsp_config_msg.h"
#include "platform/sysroot.h"
#include "tests/common/host_programs.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
#include "tests/viewer/local_client.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"

// After every Qt header: Xlib's macros clash with Qt names.
#include <X11/Xlib.h>
#include <sys/socket.h>

#include "tests/platform/x11_key_reader.h"

using base::TMyInputEvent;
using viewer::TLocalClient;

namespace {

using testsupport::kHostExe;
#ifdef INPUT_PROBE
constexpr bool kHaveHost = testsupport::kHaveHost;
const QString kProbeExe = QStringLiteral(INPUT_PROBE);
#else
constexpr bool kHaveHost = false;
const QString kProbeExe;
#endif

// Generous waits for processes and the X server on a loaded machine; nothing is measured against them.
constexpr int kWaitMs = 30000;
constexpr int kSessionId = 4242;

struct TPointer {
  int x = -1;
  int y = -1;
  unsigned mask = 0;
};

TMyInputEvent mouse(int x, int y, int flags) { return TMyInputEvent{TMyInputEvent::Mouse, 0, x, y, flags}; }
TMyInputEvent key(int vk, bool down) {
  return TMyInputEvent{TMyInputEvent::Key, vk, 0, 0, down ? 0 : TMyInputEvent::KeyUp};
}
TMyInputEvent character(int unit) {
  return TMyInputEvent{TMyInputEvent::CharKey, unit, 0, 0, TMyInputEvent::KeyIsCharacter};
}

QImage testImage() {
  QImage image(23, 17, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 11, y * 15, 255 - x * 5));
  return image;
}

QByteArray encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

bool samePixels(QImage a, QImage b) {
  a = a.convertToFormat(QImage::Format_RGB32);
  b = b.convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

class InputEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    testsupport::startXvfbForTest(fXvfb, QStringLiteral("1920x1080x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    fDisplayName = fXvfb.display();
    fDisplay = XOpenDisplay(fDisplayName.toLatin1().constData());
    ASSERT_NE(fDisplay, nullptr);

    // With the machine-wide options in place the work process keeps its technical log.
    THostOpt options(TCommonUtils::includeTrailingPathDelimiter(
                         TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost)) +
                     THostOpt::OptionsFileName);
    ASSERT_TRUE(options.save(true));

    // The work process checks that the host service is there.
    fHostMutex = std::make_unique<TAppInstanceThread>(
        TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent),
        TAppInstanceThread::kMarker);
    fHostMutex->start();
    startWork();
  }

  void TearDown() override {
    closeScreen();
    fInput.close();
    for (QProcess* p : {&fWork, &fProbe, &fXclip}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->kill();
      p->waitForFinished();
    }
    if (fHostMutex) {
      fHostMutex->requestInterruption();
      fHostMutex->wait();
    }
    if (fDisplay) XCloseDisplay(fDisplay);
    fXvfb.stop();
  }

  QProcessEnvironment environment() { return testsupport::hostEnvironmentOn(fDisplayName); }

  QString socketPath() const { return TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_") + fId); }

  void startWork() {
    fId = QUuid::createUuid().toString(QUuid::Id128);
    fWork.setProcessEnvironment(environment());
    fWork.setProcessChannelMode(QProcess::ForwardedChannels);
    fWork.start(kHostExe, {"-work", "-ipc", fId, "-capture-res", "0"});
    ASSERT_TRUE(fWork.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    for (;;) {
      TLocalClient probe;
      if (probe.connectTo(socketPath())) break;
      ASSERT_LT(timer.elapsed(), kWaitMs) << "the work process did not listen";
      ASSERT_NE(fWork.state(), QProcess::NotRunning);
      fWork.waitForFinished(100);
    }
  }

  // The screen request and the input request of one session, as the host service opens them.
  void openSession(int sessionId = kSessionId) {
    {
      std::lock_guard<std::mutex> lock(fScreenMutex);
      fScreenFrames = 0;
      fScreenEnded = false;
      fScreenMessages.clear();
    }
    QByteArray config;
    base::TXmlRspConfigMsg configRecord;
    // Bitmap frames of 32 bits per pixel.
    configRecord.pixel_format = 32;
    configRecord.serialize(config);
    QByteArray version;
    TVersion versionRecord;
    versionRecord.version = 70884;
    versionRecord.serialize(version);
    // Clipboard mode 1: no change notices, so the screen connection carries only what the test asks for.
    ASSERT_TRUE(fScreen.connectTo(socketPath()) && fScreen.writeInt(3) && fScreen.writeInt(sessionId) &&
                fScreen.writeBlob(config) && fScreen.writeBlob(version) && fScreen.writeInt(1) &&
                fScreen.writeInt(0) && fScreen.writeInt(1));
    fScreenServant = std::thread([this] { serveScreen(); });
    // The session runs once the display list and the first picture of the screen have come.
    {
      std::unique_lock<std::mutex> lock(fScreenMutex);
      ASSERT_TRUE(fScreenChanged.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                                          [this] { return fScreenFrames > 0 || fScreenEnded; }));
      ASSERT_GT(fScreenFrames, 0) << "the screen connection ended before a frame";
    }
    qint32 word = -1;
    ASSERT_TRUE(fInput.connectTo(socketPath()) && fInput.writeInt(4) && fInput.writeInt(sessionId));
    // A keep-alive answered means the input thread runs.
    ASSERT_TRUE(fInput.writeInt(7) && fInput.readInt(word));
    ASSERT_EQ(word, 7);
  }

  void send(const std::vector<TMyInputEvent>& events) {
    QByteArray block;
    for (const TMyInputEvent& e : events) block += e.toBytes();
    qint32 echo = -1;
    ASSERT_TRUE(fInput.writeInt(1) && fInput.writeBlob(block) && fInput.readInt(echo));
    ASSERT_EQ(echo, block.size());
  }

  void sendMessage(int code, TClipboardDataXml* content) {
    TMyMessage message;
    message.code = code;
    if (content) content->serialize(message.data);
    QByteArray bytes;
    message.serialize(bytes);
    qint32 echo = -1;
    ASSERT_TRUE(fInput.writeInt(3) && fInput.writeBlob(bytes) && fInput.readInt(echo));
    ASSERT_EQ(echo, bytes.size());
  }

  // The host service's end of the screen connection: every record is read and acknowledged; messages are kept
  // for nextScreenMessage, frames counted. Ends when the connection does.
  void serveScreen() {
    for (;;) {
      qint32 kind = -1;
      qint32 size = 0;
      QByteArray body;
      if (!fScreen.readInt(kind, kWaitMs)) break;
      if (kind == 0) continue;
      if (!fScreen.readInt(size) || size < 0 || !fScreen.read(size, body) || !fScreen.writeInt(0)) break;
      std::lock_guard<std::mutex> lock(fScreenMutex);
      if (kind == 1) ++fScreenFrames;
      if (kind == 3) fScreenMessages.push_back(body);
      fScreenChanged.notify_all();
    }
    std::lock_guard<std::mutex> lock(fScreenMutex);
    fScreenEnded = true;
    fScreenChanged.notify_all();
  }

  // The host service leaves the screen connection.
  void closeScreen() {
    if (fScreenServant.joinable()) {
      // Wakes the servant's read.
      ::shutdown(fScreen.fd(), SHUT_RDWR);
      fScreenServant.join();
    }
    fScreen.close();
  }

  // The next message the work process sends on the screen connection.
  bool nextScreenMessage(TMyMessage& message, int waitMs = kWaitMs) {
    QByteArray body;
    {
      std::unique_lock<std::mutex> lock(fScreenMutex);
      if (!fScreenChanged.wait_for(lock, std::chrono::milliseconds(waitMs),
                                   [this] { return !fScreenMessages.empty() || fScreenEnded; }) ||
          fScreenMessages.empty())
        return false;
      body = fScreenMessages.front();
      fScreenMessages.pop_front();
    }
    return message.unSerialize(body);
  }

  TPointer pointer() {
    TPointer p;
    Window root = 0, child = 0;
    int winX = 0, winY = 0;
    XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &root, &child, &p.x, &p.y, &winX, &winY, &p.mask);
    return p;
  }

  // Waits until the pointer is at (x, y); the pointer as last seen.
  TPointer waitForPointer(int x, int y) {
    QElapsedTimer timer;
    timer.start();
    TPointer p = pointer();
    while ((p.x != x || p.y != y) && timer.elapsed() < kWaitMs) {
      QThread::msleep(10);
      p = pointer();
    }
    return p;
  }

  bool anyKeyDown() {
    char keys[32] = {};
    XQueryKeymap(fDisplay, keys);
    for (char k : keys)
      if (k) return true;
    return false;
  }

  void startProbe() {
    fProbe.setProcessEnvironment(environment());
    fProbe.start(kProbeExe, {});
    ASSERT_TRUE(fProbe.waitForStarted());
    ASSERT_EQ(probeLine(), "ready");
  }

  QString probeLine() {
    QElapsedTimer timer;
    timer.start();
    while (!fProbe.canReadLine() && timer.elapsed() < kWaitMs && fProbe.state() != QProcess::NotRunning)
      fProbe.waitForReadyRead(100);
    return QString::fromUtf8(fProbe.readLine()).trimmed();
  }

  // The probe's lines until `count` are read (or it stops answering).
  QStringList probeLines(int count) {
    QStringList lines;
    while (lines.size() < count) {
      const QString line = probeLine();
      if (line.isEmpty()) break;
      lines.append(line);
    }
    return lines;
  }

  // Runs xclip on the test display; with `in` it keeps the selection until it is killed.
  QByteArray xclip(const QStringList& arguments, const QByteArray& in = QByteArray()) {
    QProcess& process = in.isNull() ? fXclipOut : fXclip;
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
    process.setProcessEnvironment(environment());
    if (!in.isNull()) {
      const QString file = platform::sysrootPath(QStringLiteral("/clip.in"));
      testsupport::writeSysrootFile(QStringLiteral("/clip.in"), in);
      process.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard", "-quiet", "-in"} + arguments +
                                                 QStringList{file});
      process.waitForStarted();
      return QByteArray();
    }
    process.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard", "-out"} + arguments);
    process.waitForFinished(kWaitMs);
    return process.readAllStandardOutput();
  }

  // The host clipboard as the work process answers a clipboard request; an empty clipboard is not answered,
  // so a short wait tells.
  bool askHostClipboard(TClipboardDataXml& content) {
    sendMessage(6, nullptr);
    TMyMessage answer;
    if (!nextScreenMessage(answer, 2000) || answer.code != 6) return false;
    content.unSerialize(answer.data);
    return !content.isEmpty();
  }

  // The work process's technical log, wherever under the sysroot its account keeps it.
  // One of the desktop's keyboard tools (setxkbmap, xmodmap) on the test display.
  void runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, QStringList{QStringLiteral("-display"), fDisplayName} + arguments);
    ASSERT_TRUE(tool.waitForFinished(kWaitMs)) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
  }

  static QString techLog() {
    QString all;
    QDirIterator files(qEnvironmentVariable("KELVANE_SYSROOT"), {QStringLiteral("zoq_tech_*.log")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
    }
    return all;
  }

  testsupport::TXvfbServer fXvfb;
  QString fDisplayName;
  Display* fDisplay = nullptr;
  std::unique_ptr<TAppInstanceThread> fHostMutex;
  QString fId;
  QProcess fWork;
  QProcess fProbe;
  QProcess fXclip;
  QProcess fXclipOut;
  TLocalClient fScreen;
  TLocalClient fInput;
  std::thread fScreenServant;
  std::mutex fScreenMutex;  // guards the three members below
  std::condition_variable fScreenChanged;
  std::deque<QByteArray> fScreenMessages;
  int fScreenFrames = 0;
  bool fScreenEnded = false;
};

TEST_F(InputEndToEnd, ThePointerGoesToTheExpectedPixel) {
  openSession();
  struct Case {
    int x, y;
    int px, py;
  };
  const Case cases[] = {
      {0, 0, 0, 0},           {65535, 65535, 1919, 1079}, {32768, 16384, 960, 270},
      {70000, -20, 1919, 0},  {655, 65000, 19, 1070},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    send({mouse(c.x, c.y, TMyInputEvent::MouseMove)});
    const TPointer p = waitForPointer(c.px, c.py);
    EXPECT_EQ(p.x, c.px);
    EXPECT_EQ(p.y, c.py);
  }
}

TEST_F(InputEndToEnd, ButtonsTextAndTheWheelReachAWindow) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP();
  startProbe();
  openSession();
  // (100, 200) on 1920 x 1080.
  const int x = 3415, y = 12147;
  send({mouse(x, y, TMyInputEvent::MouseMove), mouse(x, y, TMyInputEvent::LeftDown),
        mouse(x, y, TMyInputEvent::LeftUp), mouse(x, y, TMyInputEvent::RightDown), mouse(x, y, TMyInputEvent::RightUp),
        mouse(x, y, TMyInputEvent::MiddleDown), mouse(x, y, TMyInputEvent::MiddleUp)});
  EXPECT_EQ(probeLines(6), (QStringList{"press 1 100 200", "release 1 100 200", "press 2 100 200",
                                        "release 2 100 200", "press 4 100 200", "release 4 100 200"}));

  // Keys of the layout ("Hi" with shift), then characters with and without keys of their own.
  send({key(16, true), key(72, true), key(72, false), key(16, false), key(73, true), key(73, false)});
  const QString typed = QString::fromUtf8("a!é☺€😀");
  std::vector<TMyInputEvent> characters;
  for (QChar unit : typed) characters.push_back(character(unit.unicode()));
  send(characters);
  QString received;
  for (const QString& line : probeLines(2 + 6)) {
    ASSERT_TRUE(line.startsWith("text ")) << line.toStdString();
    received += QString::fromUtf8(QByteArray::fromHex(line.mid(5).toLatin1()));
  }
  EXPECT_EQ(received, "Hi" + typed);

  // A notch of the viewer's wheel is one click of the X server's, whether it comes whole or in halves; the
  // line after the last one is that of a click, which shows that no other came between.
  send({TMyInputEvent{TMyInputEvent::Wheel, 0, 0, 0, 120}});
  send({TMyInputEvent{TMyInputEvent::Wheel, 0, 0, 0, 60}, TMyInputEvent{TMyInputEvent::Wheel, 0, 0, 0, 60}});
  send({TMyInputEvent{TMyInputEvent::Wheel, 0, 0, 0, -120}});
  send({mouse(x, y, TMyInputEvent::LeftDown), mouse(x, y, TMyInputEvent::LeftUp)});
  EXPECT_EQ(probeLines(5),
            (QStringList{"wheel 120", "wheel 120", "wheel -120", "press 1 100 200", "release 1 100 200"}));
  EXPECT_FALSE(anyKeyDown());
}

TEST_F(InputEndToEnd, TheEndOfTheSessionReleasesHeldKeysAndButtons) {
  openSession();
  send({key(16, true), key(17, true), mouse(1000, 1000, TMyInputEvent::LeftDown | TMyInputEvent::MouseMove)});
  QElapsedTimer timer;
  timer.start();
  while (!(pointer().mask & Button1Mask) && timer.elapsed() < kWaitMs) QThread::msleep(10);
  ASSERT_TRUE(pointer().mask & Button1Mask);
  ASSERT_TRUE(anyKeyDown());
  // The host service goes away: both connections close.
  fInput.close();
  closeScreen();
  timer.restart();
  while ((anyKeyDown() || (pointer().mask & Button1Mask)) && timer.elapsed() < kWaitMs) QThread::msleep(10);
  EXPECT_FALSE(anyKeyDown());
  EXPECT_FALSE(pointer().mask & (Button1Mask | ShiftMask | ControlMask));
}

// The viewer holds Z while the desktop's tools change the keyboard map (Z's keysym moves to another key), then
// goes: the session's end lets go of the keycode Z went down on, so nothing stays down and repeats.
TEST_F(InputEndToEnd, TheEndOfTheSessionReleasesAKeyHeldAcrossAChangeOfTheKeyboardMap) {
  for (const char* tool : {"setxkbmap", "xmodmap"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << "no " << tool;
  const QString zKey = QString::number(XKeysymToKeycode(fDisplay, XK_z));
  const QString yKey = QString::number(XKeysymToKeycode(fDisplay, XK_y));
  struct Case {
    const char* name;
    QString tool;
    QStringList arguments;
  };
  const Case cases[] = {
      {"the German layout", "setxkbmap", {"de"}},
      {"Z and Y swapped", "xmodmap", {"-e", "keycode " + zKey + " = y Y", "-e", "keycode " + yKey + " = z Z"}},
  };
  constexpr int kVkZ = 90;
  // A session of its own for each case.
  int sessionId = kSessionId;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    ASSERT_FALSE(anyKeyDown());
    openSession(++sessionId);
    send({key(kVkZ, true)});
    ASSERT_TRUE(testsupport::eventually([&] { return anyKeyDown(); }, kWaitMs));
    runTool(c.tool, c.arguments);
    // The host service goes away: both connections close.
    fInput.close();
    closeScreen();
    EXPECT_TRUE(testsupport::eventually([&] { return !anyKeyDown(); }, kWaitMs)) << "a key stays down";
    ASSERT_TRUE(testsupport::eventually(
        [&] { return techLog().contains(QStringLiteral("screen session %1 ends").arg(sessionId)); }, kWaitMs));
  }
}

// The viewer goes while a block of 60 distinct characters the keyboard map lacks is being typed (they take
// turns on the server's few spare keycodes, so typing them takes seconds): what is still queued is not typed
// once the session has ended, and the spare keycodes are given back before the process leaves at the host
// service's exit request, as read by a plain X client.
TEST_F(InputEndToEnd, TheEndOfTheSessionStopsItsQueuedTypingAndGivesTheSpareKeycodesBack) {
  testsupport::TX11KeyReader reader(fDisplayName);
  ASSERT_TRUE(reader.ok());
  const int spareKeycodes = testsupport::emptyKeycodesOf(fDisplay);
  ASSERT_GT(spareKeycodes, 0);
  openSession();
  std::vector<TMyInputEvent> block;
  for (char16_t c = u'一'; c < u'一' + 60; ++c) block.push_back(character(c));
  ASSERT_GT(int(block.size()), 2 * spareKeycodes);
  send(block);
  // Every spare keycode has been used, so the rest of the block waits its turn.
  ASSERT_TRUE(testsupport::eventually([&] { return reader.text().size() >= spareKeycodes; }, kWaitMs));
  const auto nowMs = [] {
    // The X server stamps events with the same monotonic clock.
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count());
  };
  const quint32 closedMs = nowMs();
  // The viewer has gone: the host service closes both connections.
  fInput.close();
  closeScreen();
  ASSERT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("screen session %1 ends").arg(kSessionId)); }, kWaitMs));
  const quint32 endedMs = nowMs();
  // As its screen channel ends the host service asks the work process to exit, and waits for it to go.
  TLocalClient exitRequest;
  qint32 answer = -1;
  ASSERT_TRUE(exitRequest.connectTo(socketPath()) && exitRequest.writeInt(9) && exitRequest.readInt(answer));
  ASSERT_TRUE(fWork.waitForFinished(kWaitMs));
  // The spare keycodes came back before the process left (once no client could still be reading them, after
  // the input thread was gone).
  EXPECT_EQ(testsupport::emptyKeycodesOf(fDisplay), spareKeycodes) << "spare keycodes given back";
  // A one-second grace after the session's end for a character already on its way.
  constexpr qint32 kGraceMs = 1000;
  const std::vector<quint32> pressed = reader.pressTimesMs();
  const auto typedAfter = [&](quint32 fromMs) {
    return std::count_if(pressed.begin(), pressed.end(), [fromMs](quint32 at) { return qint32(at - fromMs) > 0; });
  };
  std::printf("[ measure  ] %zu of %zu characters typed, %ld after the close, %ld after the session's end "
              "(logged %u ms after the close), the last %d ms after the session's end\n",
              pressed.size(), block.size(), long(typedAfter(closedMs)), long(typedAfter(endedMs)),
              unsigned(endedMs - closedMs), pressed.empty() ? 0 : int(qint32(pressed.back() - endedMs)));
  std::fflush(stdout);
  EXPECT_EQ(typedAfter(endedMs + kGraceMs), 0) << "characters typed more than 1 s after the session's end";
  EXPECT_TRUE(techLog().contains(QStringLiteral("input events not carried out")));
}

TEST_F(InputEndToEnd, ClipboardFromTheViewerToTheDesktop) {
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) GTEST_SKIP() << "xclip is not installed";
  openSession();
  struct Case {
    const char* name;
    QString format;
    QByteArray data;
    QStringList xclipArguments;
    QByteArray expected;  // empty: compare pictures
  };
  const QString text = QString::fromUtf8("viewer text é☺");
  const Case cases[] = {
      {"text", "text", TCommonUtils::stringToUtf16ByteArray(text), {}, text.toUtf8()},
      {"HTML", "html", QByteArray("<b>bold é</b>"), {"-t", "text/html"}, QByteArray("<b>bold é</b>")},
      {"image", "bitmap", encode(testImage(), "BMP"), {"-t", "image/png"}, QByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TClipboardDataXml content;
    auto* item = new TClipboardDataItemXml();
    item->format = c.format;
    item->data = c.data;
    content.addItem(item);
    sendMessage(7, &content);
    // The clipboard changes once the input thread has served the message.
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    do {
      out = xclip(c.xclipArguments);
      if (c.expected.isEmpty() ? samePixels(QImage::fromData(out, "PNG"), testImage()) : out == c.expected) break;
      QThread::msleep(50);
    } while (timer.elapsed() < kWaitMs);
    if (c.expected.isEmpty()) {
      EXPECT_TRUE(samePixels(QImage::fromData(out, "PNG"), testImage()));
    } else {
      EXPECT_EQ(out, c.expected);
    }
  }
}

TEST_F(InputEndToEnd, ClipboardFromTheDesktopToTheViewer) {
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) GTEST_SKIP() << "xclip is not installed";
  openSession();
  {
    const QString text = QString::fromUtf8("desktop text ☺ ü");
    xclip({}, text.toUtf8());
    TClipboardDataXml content;
    QElapsedTimer timer;
    timer.start();
    bool got = false;
    while (!got && timer.elapsed() < kWaitMs) got = askHostClipboard(content);
    ASSERT_TRUE(got);
    ASSERT_EQ(content.items.size(), 1);
    EXPECT_EQ(content.items[0]->format, "text");
    EXPECT_EQ(TCommonUtils::utf16ByteArrayToString(content.items[0]->data), text);
  }
  {
    xclip({"-t", "text/html"}, QByteArray("<i>desktop html</i>"));
    TClipboardDataXml content;
    QByteArray html;
    QElapsedTimer timer;
    timer.start();
    while (html.isEmpty() && timer.elapsed() < kWaitMs) {
      if (!askHostClipboard(content)) continue;
      for (TClipboardDataItemXml* item : content.items)
        if (item->format == "html") html = item->data;
    }
    EXPECT_EQ(html, QByteArray("<i>desktop html</i>"));
  }
  {
    // An image with no text or HTML beside it goes as a bitmap.
    xclip({"-t", "image/png"}, encode(testImage(), "PNG"));
    TClipboardDataXml content;
    QByteArray bitmap;
    QElapsedTimer timer;
    timer.start();
    while (bitmap.isEmpty() && timer.elapsed() < kWaitMs) {
      if (!askHostClipboard(content)) continue;
      for (TClipboardDataItemXml* item : content.items)
        if (item->format == "bitmap") bitmap = item->data;
    }
    ASSERT_TRUE(bitmap.startsWith("BM"));
    EXPECT_TRUE(samePixels(QImage::fromData(bitmap, "BMP"), testImage()));
  }
}

}  // namespace
