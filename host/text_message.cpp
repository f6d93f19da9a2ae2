#include "host/text_message.h"

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"

namespace {

std::mutex gMutex;
TTextMessage::TShow gPerformer;
TTextMessage::TShow gShower;

TTextMessage::TShow current(const TTextMessage::TShow& slot) {
  std::lock_guard<std::mutex> lock(gMutex);
  return slot;
}

void note(const char* where, const QString& text, const QString& from) {
  TSimpleLogTech::log(QStringLiteral("%1: message windows are not available in this build; a text of %2 "
                                     "characters from \"%3\" was not shown")
                          .arg(QString::fromLatin1(where))
                          .arg(text.size())
                          .arg(from)
                          .toStdString());
}

}  // namespace

void TTextMessage::perform(const QString& text, const QString& from) {
  if (TShow performer = current(gPerformer)) {
    performer(text, from);
    return;
  }
  note("TTextMessage::perform", text, from);
}

void TTextMessage::showInCurrentProcess(const QString& text, const QString& sender) {
  if (TShow shower = current(gShower)) {
    shower(text, sender);
    return;
  }
  note("TTextMessage::showInCurrentProcess", text, sender);
}

void TTextMessage::setPerformer(TShow performer) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPerformer = std::move(performer);
}

void TTextMessage::setShower(TShow shower) {
  std::lock_guard<std::mutex> lock(gMutex);
  gShower = std::move(shower);
}
