// What a custom server hands the host: the plain-phase version answer as a byte stream, and the messages of the
// TLS phase as the host's context acts on them (address books, users and groups, access answers, logon
// results); also the stored server list. The first byte picks the parser.
#include <QByteArray>

#include "internetid/address_book.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int selector = data[0] & 3;
  const QByteArray in(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  switch (selector) {
    case 0: {
      fuzzsupport::TFeedStream stream(in);
      TVersion version;
      TSyncServerConnectThread::readVersionReply(stream, version);
      break;
    }
    case 1: {
      TMyABList books;
      books.unSerialize(in);
      QByteArray again;
      books.serialize(again);
      break;
    }
    case 2: {
      TSyncServerConnectContext list;
      list.unSerialize(in);
      break;
    }
    default: {
      // One message as the host's context dispatches it, on an entry that never connects.
      TSyncServerConnectContextOfHost context(true);
      TSyncServerConnect entry;
      entry.received_certificate = "not a certificate";
      TMyMessage message;
      message.unSerialize(in);
      context.processAuth(entry, message);
      context.processGetABList(entry, message);
      context.processABGetUserContext(entry, message);
      context.processABCheckSIDAccess(entry, message);
      context.processABCheckSID(entry, message);
      context.processAuthResult(entry, message);
      break;
    }
  }
  return 0;
}
