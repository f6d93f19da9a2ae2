// The text-message window and its delivery in this process: title, literal text, footer, its window flags, and
// the queued opening; the daemon's drop when nobody (or only the login window) is at the console.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "foundation/peer_text.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_work_module.h"
#include "host/text_message.h"
#include "tests/common/test_support.h"
#include "tests/ui/widget_test_kit.h"
#include "ui/interface_module.h"
#include "ui/text_message_dialog.h"

namespace {

QList<TTextMessageDialog*> openDialogs() {
  QList<TTextMessageDialog*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<TTextMessageDialog*>(widget); dialog && dialog->isVisible()) found << dialog;
  }
  return found;
}

bool spinUntil(const std::function<bool()>& done, int ms = 10000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

QString techLog() {
  QString all;
  const QDir folder(testsupport::sysroot() + "/log");
  for (const QString& name : folder.entryList({"zoq_tech*"}, QDir::Files)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

TEST(TextMessageDialog, ShowsSenderTextAndTimeLiterally) {
  struct Case {
    const char* name;
    QString text;
    QString sender;
    QString title;  // as the window system shows it
    QString body;   // as the window shows it; the text itself when empty
  };
  const QString r{QChar(kReplacedPeerCharacter)};
  const Case cases[] = {
      {"plain", "hello\nsecond line", "Bob", "Message from Bob", {}},
      {"markup stays text", "<b>bold</b> &amp; <a href='x'>link</a> <img src=x>", "<i>Eve</i> & Co",
       "Message from <i>Eve</i> & Co", {}},
      {"a tag, a comment, a line feed and an override in each", QString::fromUtf16(u"<b>x</b><!--\n\u202etxt"),
       QString::fromUtf16(u"<b>x</b><!--\n\u202etxt"), "Message from <b>x</b><!--" + r + r + "txt",
       "<b>x</b><!--\n" + r + "txt"},
      {"placeholders stay text", "%1 %2 [*]", "%1 [*] %2", "Message from %1 [*] %2", {}},
      {"empty sender", "x", "", "Message from ", {}},
      {"direction override", "x", QString::fromUtf16(u"RTL\u202eevil"), "Message from RTL" + r + "evil", {}},
      {"every direction control",
       "x",
       QString::fromUtf16(u"a\u202ab\u202bc\u202cd\u202de\u202ef\u2066g\u2067h\u2068i\u2069j\u200ek\u200fl\u061cm"),
       "Message from a" + r + "b" + r + "c" + r + "d" + r + "e" + r + "f" + r + "g" + r + "h" + r + "i" + r + "j" + r +
           "k" + r + "l" + r + "m",
       {}},
      {"other right-to-left text stays", "x", QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd Bob"),
       QString::fromUtf16(u"Message from \u05e9\u05dc\u05d5\u05dd Bob"), {}},
      {"empty text", "", "Bob", "Message from Bob", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dialog = new TTextMessageDialog(c.text, c.sender);
    QPointer<TTextMessageDialog> alive(dialog);
    dialog->show();
    ASSERT_TRUE(dialog->windowHandle());
    EXPECT_EQ(dialog->windowHandle()->title(), c.title);
    auto* body = dialog->findChild<QPlainTextEdit*>("meText");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->toPlainText(), c.body.isEmpty() ? c.text : c.body);
    EXPECT_TRUE(body->isReadOnly());
    auto* received = dialog->findChild<QLabel*>("lbReceived");
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->text().startsWith("Received: "));
    EXPECT_GT(received->text().size(), QString("Received: ").size());
    EXPECT_EQ(received->textFormat(), Qt::PlainText);
    auto* ok = dialog->findChild<QPushButton*>("btnOK");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));

    ok->click();  // closes, and so deletes
    ASSERT_TRUE(spinUntil([&] { return alive.isNull(); }));
  }
}

// With the windows in Arabic, right to left, a Latin sender keeps its own order in the title: its brackets, marks
// and stops stay at the ends they were sent at.
TEST(TextMessageDialog, ALatinSenderKeepsItsOrderInAnArabicTitle) {
  const uitest::TLanguageInstalled arabic(QStringLiteral("ar"));
  ASSERT_TRUE(arabic.ok());
  ASSERT_TRUE(QApplication::isRightToLeft());
  for (const QString& sender : {QStringLiteral("Bob's laptop."), QStringLiteral("(office) pc-7"),
                                QStringLiteral("-> kiosk <-"), QStringLiteral("Ann [admin]!")}) {
    SCOPED_TRACE(sender.toStdString());
    TTextMessageDialog dialog(QStringLiteral("hello"), sender);
    // The title bar sets the title out in the direction of its first letter: the translation's, right to left.
    const QString drawn = uitest::drawnLeftToRight(dialog.windowTitle(), dialog.font(), Qt::RightToLeft);
    EXPECT_TRUE(drawn.contains(sender)) << drawn.toStdString();
  }
}

TEST(TextMessageDialog, DeliveryInThisProcessQueuesOneWindowPerMessage) {
  ui::registerServices();
  TGlobalHost::fIsAgent = true;
  TTextMessage::perform("first <b>one</b>", "Ann");
  TTextMessage::showInCurrentProcess("second", "Ben");
  EXPECT_TRUE(openDialogs().isEmpty()) << "windows open on the GUI thread's next turn, not inside the call";
  ASSERT_TRUE(spinUntil([] { return openDialogs().size() == 2; }));
  QStringList titles;
  QStringList texts;
  for (TTextMessageDialog* dialog : openDialogs()) {
    titles << dialog->windowTitle();
    texts << dialog->findChild<QPlainTextEdit*>("meText")->toPlainText();
  }
  titles.sort();
  texts.sort();
  EXPECT_EQ(titles, (QStringList{"Message from Ann", "Message from Ben"}));
  EXPECT_EQ(texts, (QStringList{"first <b>one</b>", "second"}));
  for (TTextMessageDialog* dialog : openDialogs()) dialog->close();
  ASSERT_TRUE(spinUntil([] { return openDialogs().isEmpty(); }));
}

TEST(TextMessageDialog, TheDaemonDropsAMessageWithoutAUserSession) {
  ui::registerServices();
  TSimpleLogTech::setLogPath((testsupport::sysroot() + "/log/").toStdString());
  TSimpleLogTech::setEnabled(true);
  TSimpleLogBase::fEnable = true;
  TGlobalHost::fIsAgent = false;
  const QString line = "Text message: no active user session, message is not shown.";
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  {
    QMutexLocker locker(&list.fMutex);
    list.clearSessions();
  }
  TTextMessage::perform("nobody here", "Bob");
  EXPECT_EQ(techLog().count(line), 1);
  {
    QMutexLocker locker(&list.fMutex);
    auto* session = new TTermSessionManager::TTermSession();
    session->session_id = TTermSessionManager::LoginWindowSessionId;
    session->user_name = "root";
    session->active = true;
    session->login_screen = true;
    list.sessions.append(session);
  }
  TTextMessage::perform("login window", "Bob");
  EXPECT_EQ(techLog().count(line), 2);

  // Over the work process's cap: refused here already, with its own line.
  TTextMessage::perform(QString(THostWorkModule::kMaxTextBytes + 1, 'x'), "Bob");
  TTextMessage::perform("short", QString(THostWorkModule::kMaxTextBytes + 1, 'y'));
  EXPECT_EQ(techLog().count("bytes, message is not shown."), 2);
  EXPECT_EQ(techLog().count(line), 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(openDialogs().isEmpty());
}

// A text past what the window lays out quickly shows its beginning, never half a character, and says the rest was
// cut; a text up to that shows whole, without the note.
TEST(TextMessageDialog, ALongTextShowsItsBeginningWithANote) {
  constexpr qsizetype kShown = TTextMessageDialog::kMaxShownChars;
  const QString face = QString::fromUtf16(u"\U0001F600");  // a surrogate pair
  struct Case {
    const char* name;
    QString text;
    QString shown;
    bool note;
  };
  const Case cases[] = {
      {"short", "hello", "hello", false},
      {"exactly the limit", QString(kShown, 'a'), QString(kShown, 'a'), false},
      {"one past the limit", QString(kShown + 1, 'b'), QString(kShown, 'b'), true},
      {"a pair across the limit", QString(kShown - 1, 'c') + face + "tail", QString(kShown - 1, 'c'), true},
      {"a pair just inside", QString(kShown - 2, 'd') + face + "tail", QString(kShown - 2, 'd') + face, true},
      {"lines past the limit", QString("line\n").repeated(kShown), QString("line\n").repeated(kShown).left(kShown),
       true},
      {"millions on one line", QString("lorem ipsum ").repeated(400000), QString("lorem ipsum ").repeated(400000).left(kShown),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dialog = new TTextMessageDialog(c.text, "Bob");
    QPointer<TTextMessageDialog> alive(dialog);
    dialog->show();
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("meText")->toPlainText(), c.shown);
    auto* note = dialog->findChild<QLabel*>("lbCut");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->isVisible(), c.note);
    EXPECT_EQ(note->text(), "This message is too long to show whole: only its beginning is shown.");
    dialog->close();
    ASSERT_TRUE(spinUntil([&] { return alive.isNull(); }));
  }
}

// The agent holds a message to the same bound as the daemon: a text or sender over it is dropped and logged, in
// UTF-8 bytes as the daemon counts them; one at the bound opens its window.
TEST(TextMessageDialog, TheAgentHoldsATextToTheDaemonsBound) {
  ui::registerServices();
  TSimpleLogTech::setLogPath((testsupport::sysroot() + "/log/").toStdString());
  TSimpleLogTech::setEnabled(true);
  TSimpleLogBase::fEnable = true;
  TGlobalHost::fIsAgent = true;
  constexpr qint64 kBound = TTextMessage::kMaxTextBytes;
  static_assert(kBound == THostWorkModule::kMaxTextBytes);
  const QString dropped = "bytes, message is not shown.";
  struct Case {
    const char* name;
    QString text;
    QString sender;
  };
  const Case cases[] = {
      {"text over", QString(kBound + 1, 'x'), "Bob"},
      {"sender over", "short", QString(kBound + 1, 'y')},
      {"fewer characters, more bytes", QString(kBound / 2 + 1, QChar(0x00e9)), "Bob"},
      {"pairs count four bytes", QString::fromUtf16(u"\U0001F600").repeated(kBound / 4 + 1), "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qsizetype before = techLog().count(dropped);
    TTextMessage::perform(c.text, c.sender, "viewer");
    EXPECT_EQ(techLog().count(dropped), before + 1);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(openDialogs().isEmpty());

  const qsizetype before = techLog().count(dropped);
  TTextMessage::perform(QString(kBound, 'z'), "Max", "viewer");
  EXPECT_EQ(techLog().count(dropped), before);
  ASSERT_TRUE(spinUntil([] { return openDialogs().size() == 1; }));
  EXPECT_EQ(openDialogs().first()->windowTitle(), "Message from Max");
  openDialogs().first()->close();
  ASSERT_TRUE(spinUntil([] { return openDialogs().isEmpty(); }));
}

}  // namespace

namespace {

// In a work process (neither agent nor daemon shows windows there) the process ends once its last message window
// is closed.
TEST(TextMessageDialog, AWorkProcessEndsAfterItsLastMessageWindow) {
  ui::registerServices();
  TGlobalHost::fIsAgent = false;
  TTextMessage::showInCurrentProcess("one", "Ann");
  TTextMessage::showInCurrentProcess("two", "Ben");
  int closed = 0;
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    const QList<TTextMessageDialog*> open = openDialogs();
    if (open.isEmpty()) return;
    open.first()->close();
    ++closed;
  });
  closer.start();
  // A guard against a process that never ends, not a measure of speed.
  QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(closed, 2) << "the first window's close left the process running";
}

}  // namespace
