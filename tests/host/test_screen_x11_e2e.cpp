// The screen channel on a private Xvfb: the real kelvane-host (agent role) and its work process inject the
// scripted viewer's pointer moves and typing into the display, and read and set the clipboard; a view-only
// session does neither.
#include <QElapsedTimer>
#include <QPoint>
#include <QThread>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "host/clipboard_data.h"
#include "tests/common/clipboard_samples.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/test_cmd_e2e_fixture.h"
#include "tests/platform/x11_key_reader.h"
#include "tests/viewer/frame_decoder.h"
#include "tests/viewer/screen_wire.h"

// Xlib's macros (None, Status, Bool) clash with the headers above, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace {

using testsupport::bigImage;
using testsupport::bigText;
using testsupport::encodeImage;
using testsupport::sameImage;
using testsupport::TXclip;

using viewer::THostCommand;
using viewer::TScreenViewer;
using viewer::TScriptedViewer;
using viewer::TWireScreenConfig;

constexpr int kWaitMs = 20000;
// Reaching a matching picture may take a work process's start (a restart after a kill too) and a full-screen key
// frame from a sanitizer build on a busy machine: a generous bound on a condition, not a speed check.
constexpr int kMatchWaitMs = 120000;
// The largest clipboards (tens of megabytes through several encodings, a sanitizer build and a busy machine)
// may take this long each way.
constexpr int kLargeWaitMs = 300000;
constexpr int kPosition = 65535;
// The clipboard's content limit in UTF-16 units of text.
constexpr qsizetype kClipboardLimitChars = kMaxClipboardContentBytes / 2;  // the far edge of the display in event coordinates

QByteArray mouseMove(int x, int y) { return viewer::inputEvent(1, 0, x, y, 0x01); }
QByteArray character(QChar c, bool up) { return viewer::inputEvent(2, c.unicode(), 0, 0, 0x04 | (up ? 0x02 : 0)); }
QByteArray virtualKey(int vk, bool up) { return viewer::inputEvent(2, vk, 0, 0, up ? 0x02 : 0); }
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;

// A focused window on the test display that collects what is typed into it.
class TTypingWindow {
 public:
  explicit TTypingWindow(const QString& display) : fDisplay(XOpenDisplay(display.toLatin1().constData())) {
    if (!fDisplay) return;
    fWindow = XCreateSimpleWindow(fDisplay, DefaultRootWindow(fDisplay), 0, 0, 400, 300, 0, 0, 0xffffff);
    XSelectInput(fDisplay, fWindow, KeyPressMask | ExposureMask);
    XMapRaised(fDisplay, fWindow);
    XSync(fDisplay, False);
    XSetInputFocus(fDisplay, fWindow, RevertToParent, CurrentTime);
    // Without its map fetched now, a character on a spare keycode could read as nothing for good.
    testsupport::fetchKeyboardMap(fDisplay, fWindow);
  }
  ~TTypingWindow() {
    if (fDisplay) XCloseDisplay(fDisplay);
  }
  bool ok() const { return fDisplay != nullptr; }

  // Collects typed text until it holds `expected` or the time runs out.
  QString waitForText(const QString& expected, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!fTyped.contains(expected) && timer.elapsed() < ms) {
      while (XPending(fDisplay) > 0) {
        XEvent event;
        XNextEvent(fDisplay, &event);
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);  // as every X client does
        if (event.type != KeyPress) continue;
        char buffer[16];
        KeySym sym = 0;
        const int n = XLookupString(&event.xkey, buffer, sizeof buffer, &sym, nullptr);
        // Latin-1, or the locale's UTF-8 for a character beyond ASCII.
        fTyped += n > 1 ? QString::fromUtf8(buffer, n) : QString::fromLatin1(buffer, n);
      }
      QThread::msleep(20);
    }
    return fTyped;
  }

  QPoint pointer() {
    Window rootReturn = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    unsigned mask = 0;
    XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
    return {rootX, rootY};
  }

 private:
  Display* fDisplay;
  Window fWindow = 0;
  QString fTyped;
};

// A second client that draws on the root window, sets monitors and takes screenshots.
class TScreenPainter {
 public:
  explicit TScreenPainter(const QString& display) : fDisplay(XOpenDisplay(display.toLatin1().constData())) {}
  ~TScreenPainter() {
    if (fDisplay) XCloseDisplay(fDisplay);
  }
  bool ok() const { return fDisplay != nullptr; }

  void fill(const QRect& rect, quint32 rgb) {
    const Window root = DefaultRootWindow(fDisplay);
    GC gc = XCreateGC(fDisplay, root, 0, nullptr);
    XSetForeground(fDisplay, gc, rgb);
    XFillRectangle(fDisplay, root, gc, rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()));
    XFreeGC(fDisplay, gc);
    XSync(fDisplay, False);
  }

  void addMonitor(const char* name, const QRect& rect, bool primary) {
    XRRMonitorInfo* monitor = XRRAllocateMonitor(fDisplay, 0);
    monitor->name = XInternAtom(fDisplay, name, False);
    monitor->primary = primary;
    monitor->x = rect.x();
    monitor->y = rect.y();
    monitor->width = rect.width();
    monitor->height = rect.height();
    monitor->mwidth = rect.width() / 4;
    monitor->mheight = rect.height() / 4;
    XRRSetMonitor(fDisplay, DefaultRootWindow(fDisplay), monitor);
    XRRFreeMonitors(monitor);
    XSync(fDisplay, False);
  }

  // The screen as the X server holds it.
  QImage screenshot(const QRect& area) {
    XImage* image = XGetImage(fDisplay, DefaultRootWindow(fDisplay), area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image) return QImage();
    QImage out(area.width(), area.height(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
      const auto* row = reinterpret_cast<const quint32*>(image->data + y * image->bytes_per_line);
      std::memcpy(out.scanLine(y), row, size_t(area.width()) * 4);
    }
    XDestroyImage(image);
    return out;
  }

 private:
  Display* fDisplay;
};

// Mean absolute difference per colour channel; -1 when the sizes differ.
double meanError(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return -1;
  qint64 total = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      total += qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x])) + qAbs(qBlue(pa[x]) - qBlue(pb[x]));
    }
  }
  return double(total) / (3.0 * a.width() * a.height());
}

// The agent's work processes (children with the work role's option).
QList<qint64> workChildren(qint64 parent) { return testsupport::childProcessesWith(parent, "-work"); }

// What a decoded picture may differ from the X server's, per channel on average: video is lossy, flat colours
// come through nearly exact.
constexpr double kMaxMeanError = 6.0;

class ScreenOnXvfb : public cmdtest::CommandEndToEnd {
 protected:
  void SetUp() override {
    cmdtest::CommandEndToEnd::SetUp();
    if (IsSkipped()) return;
    testsupport::startXvfbForTest(fXvfb, QStringLiteral("1920x1080x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    qputenv("DISPLAY", fXvfb.display().toLatin1());
  }

  void TearDown() override {
    // What the host and its work processes saw is the first thing to look at when a test here fails on a busy
    // machine.
    if (HasFailure()) {
      std::fprintf(stderr, "The technical log of the host and its work processes:\n%s\n", qPrintable(techLog()));
    }
    fKeeper.reset();
    cmdtest::CommandEndToEnd::TearDown();
  }

  void openScreen(TScriptedViewer& v, TScreenViewer& screen, const TWireScreenConfig& ours = TWireScreenConfig()) {
    int found = -1;
    bool hostProved = false;
    // As a viewer does: without keep-alives the host would end the session, and this channel with it, three
    // minutes after the logon, which a long case on a busy machine outlasts.
    if (!fKeeper) fKeeper = keepSessionAlive();
    v.setTimeoutMs(kWaitMs);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelScreen, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    int verdict = -1;
    ASSERT_TRUE(screen.readVerdict(verdict));
    ASSERT_EQ(verdict, 1);
    TWireScreenConfig host;
    ASSERT_TRUE(screen.exchangeConfig(host, ours));
  }

  // Reads host commands until a message with `code` arrives; false after `commands` commands without one.
  bool waitForMessage(TScreenViewer& screen, int code, viewer::TWireMessage& out, int commands) {
    for (int i = 0; i < commands; ++i) {
      THostCommand command;
      if (!screen.readCommand(command)) return false;
      if (command.code == viewer::kScreenMessage && viewer::decodeMessage(command.plain, out) && out.code == code)
        return true;
    }
    return false;
  }

  // Reads host commands until a message with `code` arrives; false when `ms` pass without one.
  bool waitForMessageFor(TScreenViewer& screen, int code, viewer::TWireMessage& out, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      THostCommand command;
      if (!screen.readCommand(command)) return false;
      if (command.code == viewer::kScreenMessage && viewer::decodeMessage(command.plain, out) && out.code == code)
        return true;
    }
    return false;
  }

  static viewer::TWireMessage clipboardItemMessage(int code, const QString& format, const QByteArray& data) {
    viewer::TWireMessage m;
    m.code = code;
    m.data = viewer::encodeClipboardItem(format, data);
    return m;
  }

  static viewer::TWireMessage clipboardMessage(int code, const QString& text) {
    viewer::TWireMessage m;
    m.code = code;
    if (!text.isNull()) m.data = viewer::encodeClipboardText(text);
    return m;
  }

  // Video frames, the cursor as records rather than drawn in.
  static TWireScreenConfig videoConfig() {
    TWireScreenConfig c;
    c.codec_type = 1;
    c.pixel_format = 32;
    c.need_cursor_image = true;
    return c;
  }

  // Decodes acknowledged frames until the picture matches `expected` within kMaxMeanError; the last error in
  // `error`.
  bool decodeUntilMatch(TScreenViewer& screen, viewer::TFrameDecoder& decoder, const QImage& expected,
                        double& error) {
    QElapsedTimer timer;
    timer.start();
    error = -1;
    while (timer.elapsed() < kMatchWaitMs) {
      QByteArray frame;
      if (!screen.readFrame(frame, kMatchWaitMs)) return false;
      if (!decoder.apply(frame)) {
        ADD_FAILURE() << decoder.error.toStdString();
        return false;
      }
      error = meanError(decoder.image(), expected);
      if (error >= 0 && error <= kMaxMeanError) return true;
    }
    return false;
  }

  testsupport::TXvfbServer fXvfb;
  std::unique_ptr<cmdtest::TSessionKeeper> fKeeper;
};

}  // namespace

TEST_F(ScreenOnXvfb, PointerTypingAndClipboard) {
  startHost(0);
  logon();
  TTypingWindow window(fXvfb.display());
  ASSERT_TRUE(window.ok());
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);

  // A quarter of the way in event coordinates is a quarter of the 1920x1080 screen (the pointer starts in the
  // middle).
  const QPoint start = window.pointer();
  ASSERT_TRUE(screen.sendEvents(mouseMove(kPosition / 4, kPosition / 4)));
  QElapsedTimer timer;
  timer.start();
  while (window.pointer() == start && timer.elapsed() < kWaitMs) QThread::msleep(50);
  const QPoint at = window.pointer();
  EXPECT_NEAR(at.x(), 480, 2);
  EXPECT_NEAR(at.y(), 270, 2);

  QByteArray typing;
  for (QChar c : QStringLiteral("kelvane")) typing += character(c, false) + character(c, true);
  ASSERT_TRUE(screen.sendEvents(typing));
  EXPECT_EQ(window.waitForText(QStringLiteral("kelvane"), kWaitMs), QStringLiteral("kelvane"));

  // Set the host's clipboard, then read it back.
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, QStringLiteral("from the viewer"))));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
  viewer::TWireMessage reply;
  ASSERT_TRUE(waitForMessage(screen, 6, reply, 200));
  QString text;
  ASSERT_TRUE(viewer::decodeClipboardText(reply.data, text));
  EXPECT_EQ(text, QStringLiteral("from the viewer"));

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

TEST_F(ScreenOnXvfb, FastTypingLosesChangesAndReordersNothingWhateverModifiersAreHeld) {
  startHost(0);
  logon();
  TTypingWindow window(fXvfb.display());
  ASSERT_TRUE(window.ok());
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);

  // A few hundred characters with capitals, digits and symbols, and two the keyboard lacks, each sent the
  // moment the one before has gone, the way a viewer sends keystrokes.
  QString text;
  for (int round = 0; round < 3; ++round) {
    text += QStringLiteral("The quick brown fox jumps over the lazy dog! 0123456789 ~`@#$%^&*()_+-={}[]|:;\"'<>,.?/ "
                           "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS. ");
    text += QString::fromLatin1("\xe4\xe9 ");
  }
  ASSERT_GT(text.size(), 300);
  for (QChar c : std::as_const(text)) ASSERT_TRUE(screen.sendEvents(character(c, false) + character(c, true)));
  EXPECT_EQ(window.waitForText(text, kMatchWaitMs), text);

  // Held Shift or Control changes no character typed as a character.
  const QString held = QStringLiteral("a1;Bz?");
  QByteArray typing = virtualKey(kVkShift, false);
  for (QChar c : QStringLiteral("a1;")) typing += character(c, false) + character(c, true);
  typing += virtualKey(kVkShift, true) + virtualKey(kVkControl, false);
  for (QChar c : QStringLiteral("Bz?")) typing += character(c, false) + character(c, true);
  typing += virtualKey(kVkControl, true);
  ASSERT_TRUE(screen.sendEvents(typing));
  EXPECT_EQ(window.waitForText(text + held, kWaitMs), text + held);

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

// A viewer's and the desktop's clipboards at the sizes people copy go whole both ways: kLargeTextChars characters
// of text (6 MB as UTF-16, tens of megabytes of messages once encoded) and a full-screen image. The same steps
// with 7 million characters (near the clipboard's limit) are the screen benchmark's clipboard mode: through a
// sanitizer build on a loaded machine each of those takes minutes, and this size keeps every path of the large
// case in the suite's time. Content over the clipboard's limit is dropped alone. Throughout, the channel stays up,
// the work process is never replaced, and frames still come at the end.
constexpr qsizetype kLargeTextChars = 3000000;
TEST_F(ScreenOnXvfb, LargeClipboardsGoBothWaysWithTheChannelUp) {
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) GTEST_SKIP() << "xclip is not installed";
  // The work process holds the X clipboard itself, as on a desktop.
  fHostEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  startHost(0);
  logon();
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);
  // Large documents through a sanitizer build on a busy machine: each read may wait this long.
  v.setTimeoutMs(kMatchWaitMs);
  // Earlier tests of this program may have ended channels of their own in the same log.
  const QString kChannelEnds = QStringLiteral("TScreenChannel: the channel ends");
  const qsizetype channelEndsBefore = techLog().count(kChannelEnds);
  QList<qint64> work;
  QElapsedTimer timer;
  timer.start();
  while ((work = workChildren(fProcess.processId())).size() != 1 && timer.elapsed() < kWaitMs) QThread::msleep(50);
  ASSERT_EQ(work.size(), 1);
  TXclip xclip(fXvfb.display(), testsupport::sysroot());

  // Asks until the host's clipboard holds an item of `format` that `matches`, or the time runs out. One question
  // at a time: a reply of tens of megabytes may take a while, and every question asked gets one.
  auto askUntil = [&](const QString& format, const std::function<bool(const QByteArray&)>& matches) {
    QElapsedTimer asked;
    asked.start();
    while (asked.elapsed() < kLargeWaitMs) {
      if (!screen.sendMessage(clipboardMessage(6, QString()))) return false;
      viewer::TWireMessage reply;
      if (!waitForMessageFor(screen, 6, reply, kLargeWaitMs - int(asked.elapsed()))) return false;
      QByteArray data;
      if (viewer::decodeClipboardItem(reply.data, format, data) && matches(data)) return true;
      QThread::msleep(200);
    }
    return false;
  };
  auto waitForDesktop = [&](const QStringList& arguments, const std::function<bool(const QByteArray&)>& matches) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kLargeWaitMs) {
      if (matches(xclip.get(arguments, kMatchWaitMs))) return true;
      QThread::msleep(200);
    }
    return false;
  };
  auto step = [&](const char* what) {
    std::fprintf(stderr, "[%6.1f s] %s\n", double(timer.elapsed()) / 1000.0, what);
  };

  // Text, viewer to desktop.
  step("text to the desktop");
  const QString text = bigText(kLargeTextChars, 1);
  const QByteArray textUtf8 = text.toUtf8();
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, text)));
  EXPECT_TRUE(waitForDesktop({}, [&](const QByteArray& out) { return out == textUtf8; }));

  // Text, desktop to viewer.
  step("text to the viewer");
  const QString hostText = bigText(kLargeTextChars, 2);
  xclip.set({}, hostText.toUtf8());
  const QByteArray hostUnits = QByteArray(reinterpret_cast<const char*>(hostText.utf16()), hostText.size() * 2);
  EXPECT_TRUE(askUntil(QStringLiteral("text"), [&](const QByteArray& data) { return data == hostUnits; }));

  // An image, viewer to desktop: a BMP file in the "bitmap" item, offered to desktop programs as PNG.
  step("image to the desktop");
  const QImage image = bigImage(1);
  ASSERT_TRUE(screen.sendMessage(clipboardItemMessage(7, QStringLiteral("bitmap"), encodeImage(image, "BMP"))));
  EXPECT_TRUE(waitForDesktop({"-t", "image/png"}, [&](const QByteArray& out) { return sameImage(out, "PNG", image); }));

  // An image, desktop to viewer: a PNG on the desktop comes as a BMP file.
  step("image to the viewer");
  const QImage hostImage = bigImage(2);
  xclip.set({"-t", "image/png"}, encodeImage(hostImage, "PNG"));
  EXPECT_TRUE(askUntil(QStringLiteral("bitmap"),
                       [&](const QByteArray& data) { return sameImage(data, "BMP", hostImage); }));

  // Over the limit: a viewer message of 40 MB is read and dropped, a desktop text of 9 million characters
  // (18 MB) is not sent (the work process says so in its own log); a small clipboard still goes both ways
  // afterwards.
  step("over the limit");
  ASSERT_TRUE(screen.sendMessageBytes(QByteArray(40 << 20, 'x')));
  xclip.set({}, bigText(9000000, 3).toUtf8());
  EXPECT_TRUE(waitForDesktop({}, [&](const QByteArray& out) { return out.size() == 9000000; }));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, QStringLiteral("small after large"))));
  const QByteArray smallUnits = QByteArray(reinterpret_cast<const char*>(u"small after large"), 17 * 2);
  EXPECT_TRUE(askUntil(QStringLiteral("text"), [&](const QByteArray& data) { return data == smallUnits; }));
  EXPECT_TRUE(techLog().contains(QStringLiteral("was read and dropped")));

  // The channel is still the one from the start and still carries the screen: each change painted after the last
  // frame's acknowledgement brings a frame. The test paints them itself: nothing else on this screen is sure to
  // change once the steps above are over.
  step("frames");
  TScreenPainter painter(fXvfb.display());
  ASSERT_TRUE(painter.ok());
  ASSERT_TRUE(screen.sendAck());
  QByteArray frame;
  painter.fill(QRect(40, 40, 200, 120), 0x2060a0);
  EXPECT_TRUE(screen.readFrame(frame, kMatchWaitMs));
  painter.fill(QRect(40, 40, 200, 120), 0xa06020);
  EXPECT_TRUE(screen.readFrame(frame, kMatchWaitMs));
  EXPECT_FALSE(techLog().contains(QStringLiteral("bytes refused")));
  EXPECT_FALSE(techLog().contains(QStringLiteral("from the work process refused")));
  EXPECT_EQ(techLog().count(kChannelEnds), channelEndsBefore);
  EXPECT_EQ(workChildren(fProcess.processId()), work);
  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

// A host that is only an agent has no machine-wide options: its work process logs beside the agent, so a
// clipboard dropped there, either way, still leaves its line.
TEST_F(ScreenOnXvfb, AnAgentsWorkProcessLogsClipboardDropsBesideTheAgent) {
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) GTEST_SKIP() << "xclip is not installed";
  ASSERT_FALSE(QFile::exists(hosttest::globalFolder() + THostOpt::OptionsFileName));
  // The work process holds the X clipboard itself, as on a desktop.
  fHostEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  startHost(0);
  logon();
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);
  v.setTimeoutMs(kMatchWaitMs);
  TXclip xclip(fXvfb.display(), testsupport::sysroot());
  // One UTF-16 unit more than the clipboard's content carries.
  const qsizetype justOver = kClipboardLimitChars + 1;

  struct Case {
    const char* name;
    std::function<void()> drop;
    bool askAgain;  // the host's clipboard is asked for until the line comes
    QString line;
  };
  const Case cases[] = {
      {"a paste just over the limit",
       [&] { ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, bigText(justOver, 1)))); },
       false,
       QStringLiteral("TClipboardManager: a clipboard content of %1 bytes, more than %2, was refused")
           .arg(justOver * 2)
           .arg(kMaxClipboardContentBytes)},
      {"a host clipboard over the limit",
       [&] {
         xclip.set({}, bigText(justOver, 2).toUtf8());
         ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
       },
       true,
       QStringLiteral("TClipboardManager: the host clipboard holds %1 bytes, more than %2; not sent")
           .arg(justOver * 2)
           .arg(kMaxClipboardContentBytes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.drop();
    if (HasFatalFailure()) return;
    QElapsedTimer timer;
    timer.start();
    viewer::TWireMessage reply;
    while (!techLog().contains(c.line) && timer.elapsed() < kLargeWaitMs) {
      // The screen goes on meanwhile; a clipboard the desktop has not taken yet is asked for again.
      waitForMessageFor(screen, 6, reply, 2000);
      if (c.askAgain) {
        ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
      }
    }
    EXPECT_TRUE(techLog().contains(c.line)) << c.line.toStdString();
  }
  EXPECT_FALSE(QDir(hosttest::globalFolder() + "log").exists());
  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

TEST_F(ScreenOnXvfb, ViewOnlyNeitherInjectsNorSetsTheClipboard) {
  startHost(0x1);
  logon();
  TTypingWindow window(fXvfb.display());
  ASSERT_TRUE(window.ok());
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);
  const QPoint before = window.pointer();

  QByteArray typing;
  for (QChar c : QStringLiteral("no")) typing += character(c, false) + character(c, true);
  ASSERT_TRUE(screen.sendEvents(mouseMove(kPosition / 4, kPosition / 4) + typing));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, QStringLiteral("must not land"))));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
  // Asking is allowed, but the clipboard was never set, so no content comes back; a few seconds of idle
  // notices pass meanwhile.
  viewer::TWireMessage reply;
  EXPECT_FALSE(waitForMessage(screen, 6, reply, 12));
  EXPECT_EQ(window.pointer(), before);
  EXPECT_EQ(window.waitForText(QStringLiteral("no"), 500), QString());

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

TEST_F(ScreenOnXvfb, DecodedFramesMatchTheScreenAcrossAKilledWorkProcess) {
  startHost(0);
  logon();
  TScreenPainter painter(fXvfb.display());
  ASSERT_TRUE(painter.ok());
  const QRect whole(0, 0, 1920, 1080);
  painter.fill(whole, 0x203040);
  painter.fill(QRect(100, 100, 600, 400), 0xd04020);
  painter.fill(QRect(1000, 500, 700, 450), 0x30c060);

  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen, videoConfig());
  // Nothing comes while the killed work process is replaced: each read may wait that long.
  v.setTimeoutMs(kMatchWaitMs);
  viewer::TFrameDecoder decoder;
  double error = -1;
  ASSERT_TRUE(decodeUntilMatch(screen, decoder, painter.screenshot(whole), error)) << "mean error " << error;
  EXPECT_GT(decoder.fVpxFrames, 0);
  EXPECT_GT(decoder.fKeyFrames, 0);
  EXPECT_EQ(decoder.image().size(), QSize(1920, 1080));

  // A change on the screen comes through.
  painter.fill(QRect(300, 600, 500, 300), 0xf0f0f0);
  ASSERT_TRUE(decodeUntilMatch(screen, decoder, painter.screenshot(whole), error)) << "mean error " << error;

  // The work process dies; the channel stays open and a new one sends the screen again from a key frame.
  const QList<qint64> before = workChildren(fProcess.processId());
  ASSERT_EQ(before.size(), 1);
  const int keyFramesBefore = decoder.fKeyFrames;
  ASSERT_EQ(::kill(pid_t(before.first()), SIGKILL), 0);
  // Large and bright enough that the picture from before is far past kMaxMeanError: a frame the old process
  // sent before it died cannot pass for the new screen.
  painter.fill(QRect(1200, 100, 600, 350), 0xe0e0e0);
  ASSERT_TRUE(decodeUntilMatch(screen, decoder, painter.screenshot(whole), error)) << "mean error " << error;
  EXPECT_GT(decoder.fKeyFrames, keyFramesBefore);
  QList<qint64> after = workChildren(fProcess.processId());
  after.removeAll(before.first());
  EXPECT_EQ(after.size(), 1);

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

TEST_F(ScreenOnXvfb, SwitchesBetweenTwoMonitors) {
  startHost(0);
  logon();
  TScreenPainter painter(fXvfb.display());
  ASSERT_TRUE(painter.ok());
  painter.fill(QRect(0, 0, 960, 1080), 0xc03030);
  painter.fill(QRect(960, 0, 960, 1080), 0x3030c0);
  painter.fill(QRect(1100, 200, 300, 300), 0xf0f0a0);
  painter.addMonitor("LEFT", QRect(0, 0, 960, 1080), true);
  painter.addMonitor("RIGHT", QRect(960, 0, 960, 1080), false);

  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen, videoConfig());
  // The host lists both displays (beside the whole output's own entry, which the server keeps).
  QList<viewer::TWireMonitor> monitors;
  int right = -1;
  QElapsedTimer timer;
  timer.start();
  while (right < 0 && timer.elapsed() < kWaitMs) {
    THostCommand command;
    ASSERT_TRUE(screen.waitForCommand(viewer::kScreenMonitors, command, kWaitMs));
    ASSERT_TRUE(viewer::decodeMonitorList(command.plain, monitors));
    for (int i = 0; i < monitors.size(); ++i) {
      if (monitors.at(i).name == QStringLiteral("RIGHT")) right = i;
    }
  }
  ASSERT_GE(right, 0);
  EXPECT_EQ(monitors.at(right).monitor, QRect(960, 0, 960, 1080));

  // The second display alone.
  ASSERT_TRUE(screen.sendEvents(viewer::inputEvent(11, 0, 0, 0, right)));
  viewer::TFrameDecoder decoder;
  double error = -1;
  ASSERT_TRUE(decodeUntilMatch(screen, decoder, painter.screenshot(QRect(960, 0, 960, 1080)), error))
      << "mean error " << error;
  EXPECT_EQ(decoder.image().size(), QSize(960, 1080));

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}
