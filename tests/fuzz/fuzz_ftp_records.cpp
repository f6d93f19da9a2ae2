// File-transfer records in every form a viewer can hand us: the file item tree (deep, wide or broken), the
// compressed file chunk plain and in its binary envelope, the summary and the channel configuration.
#include <QString>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    TMyFtpFileHeader tree;
    tree.unSerialize(in);
    TMyFtpMessageSummary summary;
    tree.getSummary(summary);
    QByteArray again;
    tree.serialize(again);
  }
  {
    TMyFtpMessageFile chunk;
    chunk.unSerialize(in);
    TMyFtpMessageFile envelope;
    envelope.fBinaryEnvelope = true;
    envelope.unSerialize(in);
  }
  {
    TMyFtpMessageSummary summary;
    summary.unSerialize(in);
    TMyFileTransferConfig config;
    config.unSerialize(in);
  }
  return 0;
}
