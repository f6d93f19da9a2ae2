// A viewer's logon to the real daemon with confirmation on: the daemon has a work process on the console user's
// display show the incoming-connection dialog, and the logon waits for its answer. The count-down's default lets
// the viewer in, Enter pressed on the dialog refuses it, a work process killed mid-dialog leaves the preset
// default to decide, a viewer that hangs up while it waits takes the question (and the dialog) with it, and a work
// process slow to come up still brings the question to the person at the computer.
#include <QRegularExpression>
#include <signal.h>
#include <thread>

#include "foundation/scope_exit.h"
#include "host/interact_dialog.h"
#include "tests/host/daemon_session_fixture.h"

// Last, and their macros that clash with the test framework's names undone.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef None
#undef Bool
#undef Status
#undef Unsorted
#undef Always
#undef True
#undef False

namespace {

using daemontest::DaemonSessionEndToEnd;

const QString kDialogTitle = QStringLiteral("Incoming Connection Alert");
// The dialog comes up within the time the daemon gives its work process to start and open its socket.
constexpr int kDialogShowsMs = TInteractDialogThread::kWorkStartWaitMs + TInteractDialogThread::kWorkConnectWaitMs;
constexpr int kErrDeniedByUser = 1003;

struct Confirmation {
  bool allowByDefault;
  int intervalMs;
};

void PrintTo(const Confirmation& c, std::ostream* os) {
  *os << (c.allowByDefault ? "allow" : "deny") << " by default, " << c.intervalMs << " ms";
}

std::string confirmationName(const ::testing::TestParamInfo<Confirmation>& info) {
  return info.param.allowByDefault ? "AllowByDefault" : "DenyByDefault";
}

// The process that owns the window `id` on `display` (its _NET_WM_PID); 0 when unknown.
qint64 windowPid(const QString& display, qulonglong id) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {"-display", display, "-id", QString::number(id), "_NET_WM_PID"});
  if (!xprop.waitForFinished(30000)) return 0;
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("= (\\d+)")).match(QString::fromLocal8Bit(xprop.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// Gives the window the keyboard and presses Enter there, as the person at the computer would.
int ignoreXError(Display*, XErrorEvent*) {
  return 0;
}

bool pressEnter(const QString& display, qulonglong id) {
  Display* x = XOpenDisplay(display.toLocal8Bit().constData());
  if (!x) return false;
  // The window may be gone or not yet mapped between the look-up and the key press: that try just misses.
  XSetErrorHandler(&ignoreXError);
  XWindowAttributes attributes;
  int x0 = 0;
  int y0 = 0;
  Window child = 0;
  if (XGetWindowAttributes(x, Window(id), &attributes))
    XTranslateCoordinates(x, Window(id), DefaultRootWindow(x), attributes.width / 2, attributes.height / 2, &x0,
                          &y0, &child);
  XTestFakeMotionEvent(x, -1, x0, y0, CurrentTime);
  XSetInputFocus(x, Window(id), RevertToPointerRoot, CurrentTime);
  const KeyCode enter = XKeysymToKeycode(x, XK_Return);
  XTestFakeKeyEvent(x, enter, 1, CurrentTime);
  XTestFakeKeyEvent(x, enter, 0, CurrentTime);
  XSync(x, 0);
  XCloseDisplay(x);
  return true;
}

class AskPermissionEndToEnd : public DaemonSessionEndToEnd, public ::testing::WithParamInterface<Confirmation> {
 protected:
  void adjustOptions(THostOpt& options) override {
    options.security.user_permissions_ask = true;
    options.security.user_permissions_allow_default = GetParam().allowByDefault;
    options.security.user_permissions_interval = GetParam().intervalMs;
  }

  // The logon runs on its own thread while the test plays the person at the computer.
  void startLogon() {
    fLogon = std::thread([this] {
      viewer::TScriptedViewer v;
      const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      viewer::TPlainReply reply;
      if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(viewer::kChannelLogon, id) ||
          !v.logonPlainExchange(777, reply) || !v.startTls())
        return;
      viewer::TWireMessage offer;
      if (!v.waitFor(2, offer)) return;
      QByteArray key;
      // As long as the dialog may take to show, and as long again for its answer.
      fAllowed = v.logon(1, daemontest::kPassword, QString(), key, fError, 2 * kDialogShowsMs);
      fErrorParam = v.fLogonError.int_param;
      fDone = true;
    });
  }
  void finishLogon() {
    if (fLogon.joinable()) fLogon.join();
  }
  // Starts logons until one brings the dialog up; its window id, or 0. The dialog runs in a work process the
  // daemon starts for it; one that dies on its way up leaves the preset answer to decide without a dialog, as
  // described, and the viewer would just log on again. So a logon that ended without a dialog is tried again, a
  // few times at most.
  qulonglong startLogonUntilTheDialogShows() {
    constexpr int kTries = 4;
    for (int i = 0; i < kTries; ++i) {
      fDone = false;
      fAllowed = false;
      fError = 0;
      fErrorParam = -1;
      startLogon();
      qulonglong id = 0;
      testsupport::eventually([&] { return (id = testsupport::windowId(fDisplay, kDialogTitle)) != 0 || fDone; },
                              kDialogShowsMs);
      if (id != 0) return id;
      finishLogon();
    }
    return 0;
  }
  // Presses Enter on the dialog until the logon has its answer: the window may not take keys until it is mapped
  // and shown. Then the viewer must have been refused by the person at the computer, and the dialog gone.
  void refuseWithEnter() {
    ASSERT_TRUE(testsupport::eventually(
        [&] {
          if (fDone) return true;
          const qulonglong id = testsupport::windowId(fDisplay, kDialogTitle);
          if (id) pressEnter(fDisplay, id);
          QThread::msleep(200);
          return fDone.load();
        },
        60000));
    finishLogon();
    EXPECT_FALSE(fAllowed);
    EXPECT_EQ(fError, kErrDeniedByUser);
    EXPECT_EQ(fErrorParam, 0) << "a person's No is not the count-down's";
    EXPECT_TRUE(testsupport::eventually([&] { return !windowTitles().contains(kDialogTitle); }));
  }
  void TearDown() override {
    finishLogon();
    DaemonSessionEndToEnd::TearDown();
  }

  std::thread fLogon;
  std::atomic<bool> fDone{false};
  bool fAllowed = false;
  int fError = 0;
  // The refusal's int_param: 1 when the count-down refused.
  qint64 fErrorParam = -1;
};

class CountDown : public AskPermissionEndToEnd {};
class Answered : public AskPermissionEndToEnd {};

TEST_P(CountDown, TheDefaultDecidesWhenNobodyAnswers) {
  // The dialog comes up on the user's display and goes when the count-down has run out.
  ASSERT_NE(startLogonUntilTheDialogShows(), 0u) << techLog().toStdString();
  finishLogon();
  ASSERT_TRUE(fDone);
  EXPECT_EQ(fAllowed, GetParam().allowByDefault);
  if (!GetParam().allowByDefault) {
    EXPECT_EQ(fError, kErrDeniedByUser);
    EXPECT_EQ(fErrorParam, 1) << "the viewer is told the count-down ran out";
  }
}

INSTANTIATE_TEST_SUITE_P(Defaults, CountDown, ::testing::Values(Confirmation{true, 2000}, Confirmation{false, 2000}),
                         confirmationName);

TEST_P(Answered, EnterOnTheDialogRefuses) {
  ASSERT_NE(startLogonUntilTheDialogShows(), 0u) << techLog().toStdString();
  refuseWithEnter();
}

TEST_P(Answered, AKilledWorkProcessLeavesThePresetDefault) {
  const qulonglong id = startLogonUntilTheDialogShows();
  ASSERT_NE(id, 0u) << techLog().toStdString();
  const qint64 pid = windowPid(fDisplay, id);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
  finishLogon();
  ASSERT_TRUE(fDone);
  // The count-down (ten minutes) has not decided: the daemon's preset answer has.
  EXPECT_EQ(fAllowed, GetParam().allowByDefault);
}

INSTANTIATE_TEST_SUITE_P(LongInterval, Answered,
                         ::testing::Values(Confirmation{true, 600000}, Confirmation{false, 600000}),
                         confirmationName);

// The console user's session agent is gone, so nobody can be asked. The default decides, and the viewer and the
// user log are told so: a refusal comes as the default's (as at a count-down's end), never as the person's No,
// and a viewer the default lets in is logged as let in without asking. A text message that viewer sends is logged
// as not shown, with why; the right-to-left override in its sender cannot reorder the address logged after it.
class NobodyToAsk : public AskPermissionEndToEnd {};

TEST_P(NobodyToAsk, TheDefaultDecidesAndTheLogSaysNobodyWasAsked) {
  const bool allow = GetParam().allowByDefault;
  testsupport::stopProcess(fAgent);
  startLogon();
  finishLogon();
  ASSERT_TRUE(fDone) << techLog().toStdString();
  EXPECT_EQ(fAllowed, allow);
  if (!allow) {
    EXPECT_EQ(fError, kErrDeniedByUser);
    EXPECT_EQ(fErrorParam, 1) << "the default refused, not the person";
  }
  const QString line = QStringLiteral("Access %1 without asking: the person at the computer could not be asked (")
                           .arg(allow ? QStringLiteral("allowed") : QStringLiteral("denied"));
  EXPECT_TRUE(testsupport::eventually([&] { return userLog().contains(line); })) << userLog().toStdString();
  EXPECT_TRUE(userLog().contains(QRegularExpression(QRegularExpression::escape(line) +
                                                    "[^\\n]*session agent[^\\n]*\\), and the default answer " +
                                                    (allow ? "allows" : "refuses") + "\\. IP: 127\\.0\\.0\\.1\\n")))
      << userLog().toStdString();
  EXPECT_FALSE(userLog().contains(QStringLiteral("Access denied by user"))) << userLog().toStdString();
  EXPECT_FALSE(windowTitles().contains(kDialogTitle));
  if (!allow) return;

  logon();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(command({QStringLiteral("hi"), QString::fromUtf16(u"alice. IP: 203.0.113.7 \u202e"), "16"}).hasResult);
  EXPECT_TRUE(testsupport::eventually([&] {
    return userLog().contains(
        QRegularExpression(QStringLiteral("Text message not shown \\([^\\n]*session agent[^\\n]*\\)\\. From: alice\\. "
                                          "IP: 203\\.0\\.113\\.7 \\\\u202e\\. IP: 127\\.0\\.0\\.1\n")));
  })) << userLog().toStdString();
  EXPECT_FALSE(userLog().contains(QStringLiteral("Text message. From: ")));
  EXPECT_FALSE(userLog().contains(QChar(0x202e)));
}

INSTANTIATE_TEST_SUITE_P(Defaults, NobodyToAsk,
                         ::testing::Values(Confirmation{true, 600000}, Confirmation{false, 600000}),
                         confirmationName);

// A machine so slow that the dialog's work process takes many seconds to come up: here its display answers
// nobody for a while (the X server held stopped), so the process cannot open its socket before then. The person
// at the computer must still be asked while the viewer waits, on the first logon, rather than the preset answer
// decide for them (refusal by default here, so only the dialog tells the two apart).
class SlowDesktop : public AskPermissionEndToEnd {};

TEST_P(SlowDesktop, AWorkProcessSlowToComeUpStillAsks) {
  // Well past the few seconds the daemon once gave a work process to open its socket.
  constexpr unsigned long kStallMs = 12000;
  const pid_t xvfb = pid_t(fXvfb.processId());
  ASSERT_EQ(::kill(xvfb, SIGSTOP), 0);
  TScopeExit resume([xvfb] { ::kill(xvfb, SIGCONT); });
  startLogon();
  ASSERT_TRUE(testsupport::eventually(
      [&] { return !testsupport::childProcessesWith(fAgent.processId(), "-work").isEmpty() || fDone; }))
      << techLog().toStdString();
  QThread::msleep(kStallMs);
  ASSERT_EQ(::kill(xvfb, SIGCONT), 0);
  qulonglong id = 0;
  testsupport::eventually([&] { return (id = testsupport::windowId(fDisplay, kDialogTitle)) != 0 || fDone; },
                          kDialogShowsMs);
  ASSERT_NE(id, 0u) << "answered without asking\n" << techLog().toStdString();
  refuseWithEnter();
}

INSTANTIATE_TEST_SUITE_P(LongInterval, SlowDesktop, ::testing::Values(Confirmation{false, 600000}),
                         confirmationName);

// Nobody at the computer answers within the test, and the count-down is far away.
class ViewerLeaves : public DaemonSessionEndToEnd {
 protected:
  void adjustOptions(THostOpt& options) override {
    options.security.user_permissions_ask = true;
    options.security.user_permissions_allow_default = false;
    options.security.user_permissions_interval = 600000;
  }
};

// The viewer hangs up as soon as it hears that the person at the computer is being asked. The daemon's wait for
// the answer ends with the viewer's transport: the question is withdrawn, so no dialog is left on the screen and
// no work process is left for it.
TEST_F(ViewerLeaves, TheQuestionIsWithdrawnWithTheViewer) {
  {
    viewer::TScriptedViewer v;
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    viewer::TWireMessage request;
    request.code = 3;
    request.int_32_param = 1;
    request.string_param = daemontest::kPassword;
    v.queue(request);
    viewer::TWireMessage waiting;
    ASSERT_TRUE(v.waitFor(5, waiting, 60000)) << techLog().toStdString();
    v.close();
  }
  EXPECT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("left while the person at the computer was asked")); }))
      << techLog().toStdString();
  EXPECT_TRUE(testsupport::eventually([&] {
    return !windowTitles().contains(kDialogTitle) &&
           testsupport::childProcessesWith(fAgent.processId(), "-work").isEmpty();
  })) << windowTitles().join('|').toStdString();
  EXPECT_FALSE(userLog().contains(QStringLiteral("Access denied by user")));
}

}  // namespace
