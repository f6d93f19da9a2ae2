#pragma once
// Text a peer controls as it goes into a log line, and the log as a reader sees it: direction controls that would
// reorder the line for a right-to-left-aware reader, line breaks that would forge a line of their own, and markup.
// Shared by the tests of every log line that carries a peer's text (user names, senders, server names, file names).
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

struct TLogPeerText {
  const char* name;
  QString sent;    // as the peer sends it
  QString logged;  // as the log line holds it
};

// The stamp a forged line would start with: no line of a log may start with it.
inline const QString kForgedStamp = QStringLiteral("[2026-12-16 10:00:00]");

inline const std::vector<TLogPeerText>& logPeerTexts() {
  static const std::vector<TLogPeerText> texts = {
      {"a right-to-left override after a forged address", QString::fromUtf16(u"alice. IP: 203.0.113.7 \u202e"),
       QStringLiteral("alice. IP: 203.0.113.7 \\u202e")},
      {"embeddings and the pop", QString::fromUtf16(u"\u202a\u202b\u202c\u202dbob"),
       QStringLiteral("\\u202a\\u202b\\u202c\\u202dbob")},
      {"isolates and marks", QString::fromUtf16(u"\u2066\u2067carol\u2068\u2069\u200e\u200f\u061c"),
       QStringLiteral("\\u2066\\u2067carol\\u2068\\u2069\\u200e\\u200f\\u061c")},
      {"a line break forging a line", "eve\n" + kForgedStamp + " Authorization successful. IP: 10.0.0.1",
       "eve\\n" + kForgedStamp + " Authorization successful. IP: 10.0.0.1"},
      {"a line separator forging a line",
       QString::fromUtf16(u"eve\u2028") + kForgedStamp + " Authorization successful. IP: 10.0.0.1",
       "eve\\u2028" + kForgedStamp + " Authorization successful. IP: 10.0.0.1"},
      {"markup", QStringLiteral("<b>mallory</b><!--"), QStringLiteral("<b>mallory</b><!--")},
  };
  return texts;
}

// What in `log` a peer's text could have made a reader misread: the direction controls left as they are and the
// lines that start with the forged stamp. Empty when every line is inert.
inline QStringList logPeerTextLeaks(const QString& log) {
  QStringList leaks;
  for (const char16_t control : {u'\u061c', u'\u200e', u'\u200f', u'\u202a', u'\u202b', u'\u202c', u'\u202d',
                                 u'\u202e', u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
    if (log.contains(QChar(control))) leaks << QStringLiteral("U+%1").arg(unsigned(control), 4, 16, QLatin1Char('0'));
  // An editor that follows Unicode's line breaks starts a line at U+2028 and U+2029 too.
  static const QRegularExpression kLineBreak(QStringLiteral("[\\n\\x{2028}\\x{2029}]"));
  for (const QString& line : log.split(kLineBreak))
    if (line.startsWith(kForgedStamp)) leaks << line;
  return leaks;
}

}  // namespace testsupport
