#include "foundation/peer_text.h"

namespace {

// The first `limit` characters of `text`, one fewer when the last would be half of a surrogate pair (it would
// show as a replacement mark, or not at all).
QString leadingCharacters(const QString& text, qsizetype limit) {
  qsizetype kept = limit;
  if (text.at(kept - 1).isHighSurrogate()) --kept;
  return text.left(kept);
}

}  // namespace

QString peerTextForLog(const QString& text) {
  if (text.size() <= kMaxPeerTextInLog) return text;
  return leadingCharacters(text, kMaxPeerTextInLog) + QStringLiteral("... [cut, %1 characters]").arg(text.size());
}

QString peerTextForDisplay(const QString& text) {
  if (text.size() <= kMaxPeerTextShown) return text;
  return leadingCharacters(text, kMaxPeerTextShown) + QChar(0x2026);
}

QString textForTerminal(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  }
  return out;
}
