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
