#include "foundation/peer_text.h"

QString peerTextForLog(const QString& text) {
  if (text.size() <= kMaxPeerTextInLog) return text;
  qsizetype kept = kMaxPeerTextInLog;
  // Half a character would show as a replacement mark, or not at all.
  if (text.at(kept - 1).isHighSurrogate()) --kept;
  return text.left(kept) + QStringLiteral("... [cut, %1 characters]").arg(text.size());
}
