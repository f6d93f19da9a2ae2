/*
 * Writes and reads a dialog's request or answer as XML child elements, and builds dialog threads.
 * A thread comes from the registered factory when there is one, otherwise from this class, whose
 * run asks nobody and decides as the count-down would.
 */
#include "host/interact_dialog.h"

#include "host/service_hook.h"

#include <mutex>

TInteractDialogMessage::TInteractDialogMessage() {
  XmlRootName = QStringLiteral("interact_dialog_message");
  // Reading a document is bounded by kMaxInteractDocumentBytes (1 MiB).
  fReadLimits = TXmlReadLimits::forBytes(kMaxInteractDocumentBytes);
}

TInteractDialogMessage::~TInteractDialogMessage() = default;

void TInteractDialogMessage::serializeToNode(QDomElement& el) {
  writeInt32NodeValue(el, QStringLiteral("mode"), mode);
  writeStringNodeValue(el, QStringLiteral("lang_file_name"), lang_file_name);
  writeStringNodeValue(el, QStringLiteral("string_param_1"), string_param_1);
  writeStringNodeValue(el, QStringLiteral("string_param_2"), string_param_2);
  writeInt32NodeValue(el, QStringLiteral("int_param_1"), int_param_1);
  writeInt32NodeValue(el, QStringLiteral("int_param_2"), int_param_2);
  writeInt32NodeValue(el, QStringLiteral("int_param_3"), int_param_3);
  writeInt64NodeValue(el, QStringLiteral("time_out"), time_out);
  writeDataNodeValue(el, QStringLiteral("data"), data);
}

// An absent element reads as 0 for numbers and as empty for texts.
void TInteractDialogMessage::unSerializeFromNode(QDomElement& el) {
  mode = readInt32NodeValue(el, QStringLiteral("mode"), 0);
  lang_file_name = readStringNodeValue(el, QStringLiteral("lang_file_name"), QString());
  string_param_1 = readStringNodeValue(el, QStringLiteral("string_param_1"), QString());
  string_param_2 = readStringNodeValue(el, QStringLiteral("string_param_2"), QString());
  int_param_1 = readInt32NodeValue(el, QStringLiteral("int_param_1"), 0);
  int_param_2 = readInt32NodeValue(el, QStringLiteral("int_param_2"), 0);
  int_param_3 = readInt32NodeValue(el, QStringLiteral("int_param_3"), 0);
  time_out = readInt64NodeValue(el, QStringLiteral("time_out"), 0);
  data = readDataNodeValue(el, QStringLiteral("data"));
}

namespace {

// Holds the factory given to setFactory; empty until one is set.
TServiceHook<TInteractDialogThread::TFactory> gFactory;

}  // namespace

TInteractDialogThread::TInteractDialogThread(bool noAnswer, QObject* parent) : QThread(parent), fNoAnswer(noAnswer) {}

// Interruption is only a request and the default run never checks it; wait() returns once run
// does.
TInteractDialogThread::~TInteractDialogThread() {
  if (isRunning()) {
    requestInterruption();
    wait();
  }
}

// A factory that returns null also falls back to this class; the caller owns the result either
// way.
std::unique_ptr<TInteractDialogThread> TInteractDialogThread::create(bool noAnswer) {
  const TFactory factory = gFactory.get();
  if (factory) {
    if (TInteractDialogThread* dialog = factory(noAnswer)) return std::unique_ptr<TInteractDialogThread>(dialog);
  }
  return std::make_unique<TInteractDialogThread>(noAnswer, nullptr);
}

void TInteractDialogThread::setFactory(TFactory factory) {
  gFactory.set(std::move(factory));
}

// fNotAsked is set first, so it gives a reason on every path. Example: an ask-permission request
// with int_param_1 = 2 (refuse) gets fAnswer.int_param_1 = 2 and time_out = 1 as the count-down
// mark. Any other mode, or fNoAnswer, leaves fAnswer as preset.
void TInteractDialogThread::run() {
  fNotAsked = QStringLiteral("this host has no way to show the dialog");
  if (fNoAnswer || fRequest.mode != TInteractDialogMessage::kModeAskPermission) return;
  fAnswer.int_param_1 = fRequest.int_param_1;
  fAnswer.time_out = 1;
}
