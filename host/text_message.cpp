#include "host/text_message.h"

#include "host/service_hook.h"

#include <mutex>
#include <utility>

#include "foundation/peer_text.h"
#include "foundation/simple_log.h"

namespace {

TServiceHook<TTextMessage::TPerform> gPerformer;
TServiceHook<TTextMessage::TShow> gShower;

void note(const char* where, const QString& text, const QString& from) {
  TSimpleLogTech::log(QStringLiteral("%1: message windows are not available in this build; a text of %2 "
                                     "characters from \"%3\" was not shown")
                          .arg(QString::fromLatin1(where))
                          .arg(text.size())
                          .arg(peerTextForLog(from))
                          .toStdString());
}

}  // namespace

void TTextMessage::perform(const QString& text, const QString& from, const QString& viewerSession) {
  if (TPerform performer = gPerformer.get()) {
    performer(text, from, viewerSession);
    return;
  }
  note("TTextMessage::perform", text, from);
}

void TTextMessage::showInCurrentProcess(const QString& text, const QString& sender) {
  if (TShow shower = gShower.get()) {
    shower(text, sender);
    return;
  }
  note("TTextMessage::showInCurrentProcess", text, sender);
}

void TTextMessage::setPerformer(TPerform performer) {
  gPerformer.set(std::move(performer));
}

void TTextMessage::setShower(TShow shower) {
  gShower.set(std::move(shower));
}
