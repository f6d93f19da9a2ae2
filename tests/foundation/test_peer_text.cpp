// A peer's text as it goes into a log line (short text as sent, long text cut with its length) and onto the screen
// (long text cut with an ellipsis).
#include <gtest/gtest.h>

#include "foundation/peer_text.h"

namespace {

TEST(PeerTextForLog, CutsLongTextAndSaysHowLongItWas) {
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character in two UTF-16 units
  const QString limit(kMaxPeerTextInLog, QLatin1Char('a'));
  struct Case {
    const char* name;
    QString text;
    QString expected;
  };
  const Case kCases[] = {
      {"empty", QString(), QString()},
      {"short", QStringLiteral("alice"), QStringLiteral("alice")},
      {"at the limit", limit, limit},
      {"one over", limit + "b", limit + QStringLiteral("... [cut, %1 characters]").arg(kMaxPeerTextInLog + 1)},
      {"megabytes", QString(1900000, QLatin1Char('x')),
       QString(kMaxPeerTextInLog, QLatin1Char('x')) + QStringLiteral("... [cut, 1900000 characters]")},
      {"pair across the cut", limit.left(kMaxPeerTextInLog - 1) + pair + "tail",
       limit.left(kMaxPeerTextInLog - 1) +
           QStringLiteral("... [cut, %1 characters]").arg(kMaxPeerTextInLog + 5)},
      {"pair just inside", limit.left(kMaxPeerTextInLog - 2) + pair + "tail",
       limit.left(kMaxPeerTextInLog - 2) + pair +
           QStringLiteral("... [cut, %1 characters]").arg(kMaxPeerTextInLog + 4)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(peerTextForLog(c.text), c.expected);
  }
}

TEST(PeerTextForDisplay, CutsLongTextWithAnEllipsis) {
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character in two UTF-16 units
  const QString ellipsis(QChar(0x2026));
  const QString limit(kMaxPeerTextShown, QLatin1Char('a'));
  const QString accents(kMaxPeerTextShown, QChar(0xE9));
  struct Case {
    const char* name;
    QString text;
    QString expected;
  };
  const Case kCases[] = {
      {"empty", QString(), QString()},
      {"short", QStringLiteral("Tess & Co"), QStringLiteral("Tess & Co")},
      {"at the limit", limit, limit},
      {"one over", limit + "b", limit + ellipsis},
      // What one command request carries at most: 16 MiB of UTF-8, in one-byte and in two-byte characters.
      {"16 MiB of ASCII", QString(16 << 20, QLatin1Char('x')), QString(kMaxPeerTextShown, QLatin1Char('x')) + ellipsis},
      {"8 Mi accented", QString(8 << 20, QChar(0xE9)), accents + ellipsis},
      {"pair across the cut", limit.left(kMaxPeerTextShown - 1) + pair + "tail",
       limit.left(kMaxPeerTextShown - 1) + ellipsis},
      {"pair just inside", limit.left(kMaxPeerTextShown - 2) + pair + "tail",
       limit.left(kMaxPeerTextShown - 2) + pair + ellipsis},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(peerTextForDisplay(c.text), c.expected);
  }
}

}  // namespace

// What a window shows of a peer's text: markup stays as it was sent (the window shows it as plain text), while line
// breaks, other control characters and every direction mark become one visible replacement mark each, so no part
// of the text is dropped by an elision or reorders what stands beside it. A message's body keeps its lines.
TEST(PeerTextForWindow, ReplacesLineBreaksControlsAndDirectionMarks) {
  const QChar mark(kReplacedPeerCharacter);
  const QString r(mark);
  struct Case {
    const char* name;
    QString text;
    QString oneLine;
    QString lines;
  };
  const Case kCases[] = {
      {"plain", "Alice-Laptop", "Alice-Laptop", "Alice-Laptop"},
      {"markup", "<b>x</b>", "<b>x</b>", "<b>x</b>"},
      {"comment", "<b>Alice</b> (192.168.1.20)<!--", "<b>Alice</b> (192.168.1.20)<!--",
       "<b>Alice</b> (192.168.1.20)<!--"},
      {"line feed", "Alice (192.168.1.20)\n.", "Alice (192.168.1.20)" + r + ".", "Alice (192.168.1.20)\n."},
      {"carriage return and tab", "a\r\tb", "a" + r + r + "b", "a" + r + "\tb"},
      {"right-to-left override", QString::fromUtf16(u"evil\u202etxt.exe"), "evil" + r + "txt.exe",
       "evil" + r + "txt.exe"},
      {"every direction mark",
       QString::fromUtf16(u"a\u202ab\u202bc\u202cd\u202de\u202ef\u2066g\u2067h\u2068i\u2069j\u200ek\u200fl\u061cm"),
       "a" + r + "b" + r + "c" + r + "d" + r + "e" + r + "f" + r + "g" + r + "h" + r + "i" + r + "j" + r + "k" + r +
           "l" + r + "m",
       "a" + r + "b" + r + "c" + r + "d" + r + "e" + r + "f" + r + "g" + r + "h" + r + "i" + r + "j" + r + "k" + r +
           "l" + r + "m"},
      {"line and paragraph separators", QString::fromUtf16(u"a\u2028b\u2029c"), "a" + r + "b" + r + "c",
       "a" + r + "b" + r + "c"},
      {"nul, escape, DEL and C1", QString("a") + QChar(0) + "b" + QChar(0x1b) + "c" + QChar(0x7f) + "d" + QChar(0x85) + "e",
       "a" + r + "b" + r + "c" + r + "d" + r + "e", "a" + r + "b" + r + "c" + r + "d" + r + "e"},
      {"right-to-left letters stay", QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd Bob"),
       QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd Bob"), QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd Bob")},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(peerTextForWindow(c.text), c.oneLine);
    EXPECT_EQ(peerLinesForWindow(c.text), c.lines);
  }
  // One line is cut as peerTextForDisplay cuts, after the marks are counted; the lines are not cut here.
  const QString longName = QString(kMaxPeerTextShown + 50, QLatin1Char('\n'));
  EXPECT_EQ(peerTextForWindow(longName), QString(kMaxPeerTextShown, mark) + QChar(0x2026));
  EXPECT_EQ(peerLinesForWindow(longName), longName);
}
