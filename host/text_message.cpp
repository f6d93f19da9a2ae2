/*
 * Keeps the two installable message entries in locked hooks and routes each message to them.
 * Without an entry, a message falls back to a technical-log note that records the sender and the
 * length but never the text. perform rejects oversize input first, and both paths copy the entry
 * out of its hook before calling it.
 */
#include "host/text_message.h"

#include "host/service_hook.h"

#include <mutex>
#include <utility>

#include "foundation/peer_text.h"
#include "foundation/simple_log.h"

namespace {

TServiceHook<TTextMessage::TPerform> gPerformer;
TServiceHook<TTextMessage::TShow> gShower;

QString note(const char* where, const QString& text, const QString& from) {
  TSimpleLogTech::log(QStringLiteral("%1: message windows are not available in this build; a text of %2 "
                                     "characters from \"%3\" was not shown")
                          .arg(QString::fromLatin1(where))
                          .arg(text.size())
                          .arg(peerTextForLog(from))
                          .toStdString());
  return QStringLiteral("message windows are not available in this build");
}

}  // namespace

// Counts UTF-8 bytes from UTF-16 units. For example, "aé€" plus one emoji gives 1 + 2 + 3 + (2 +
// 2) = 10.
qint64 TTextMessage::utf8Bytes(const QString& text) {
  qint64 bytes = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    // Each half of a surrogate pair stands for two of the pair's four bytes.
    bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
  }
  return bytes;
}

// Each string's UTF-16 length is checked before its UTF-8 count. Every unit costs at least one
// byte, so a string over 16,777,216 units is already over the limit in bytes, and the full count
// is skipped.
QString TTextMessage::perform(const QString& text, const QString& from, const QString& viewerSession,
                           const QString& source) {
  // A longer text cannot have come in one request; nothing beyond it is shown anywhere.
  if (text.size() > kMaxTextBytes || from.size() > kMaxTextBytes || utf8Bytes(text) > kMaxTextBytes ||
      utf8Bytes(from) > kMaxTextBytes) {
    TSimpleLogTech::log(QStringLiteral("Text message: the text (%1 characters) or the sender (%2 characters) is "
                                       "over %3 bytes, message is not shown.")
                            .arg(text.size())
                            .arg(from.size())
                            .arg(kMaxTextBytes)
                            .toStdString());
    return QStringLiteral("the text or its sender is too long");
  }
  // get returns a copy, so the performer runs outside the hook's lock.
  if (TPerform performer = gPerformer.get()) return performer(text, from, viewerSession, source);
  return note("TTextMessage::perform", text, from);
}

void TTextMessage::showInCurrentProcess(const QString& text, const QString& sender,
                                        const std::function<void()>& closed) {
  if (TShow shower = gShower.get()) {
    shower(text, sender, closed);
    return;
  }
  note("TTextMessage::showInCurrentProcess", text, sender);
  // Without a shower no window opens, so closed runs at once and the caller's completion step
  // still happens.
  if (closed) closed();
}

void TTextMessage::setPerformer(TPerform performer) {
  gPerformer.set(std::move(performer));
}

void TTextMessage::setShower(TShow shower) {
  gShower.set(std::move(shower));
}
