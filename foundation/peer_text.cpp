#include "foundation/peer_text.h"

namespace {

// The first `limit` characters of `text`, one fewer when the last would be half of a surrogate pair (it would
// show as a replacement mark, or not at all).
QString leadingCharacters(const QString& text, qsizetype limit) {
  qsizetype kept = limit;
  if (text.at(kept - 1).isHighSurrogate()) --kept;
  return text.left(kept);
}

// Line breaks, control characters and direction marks replaced; line feeds and tabs kept when `keepLines`.
QString replaceHiddenCharacters(const QString& text, bool keepLines) {
  QString out = text;
  for (QChar& c : out) {
    if (keepLines && (c == QLatin1Char('\n') || c == QLatin1Char('\t'))) continue;
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph || isBidiControl(c))
      c = QChar(kReplacedPeerCharacter);
  }
  return out;
}

}  // namespace

bool isBidiControl(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F || u == 0x061C;
}

QString peerTextForWindow(const QString& text) { return replaceHiddenCharacters(peerTextForDisplay(text), false); }

QString peerLinesForWindow(const QString& text) { return replaceHiddenCharacters(text, true); }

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
