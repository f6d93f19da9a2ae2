// The screen records a viewer or the work process hands us: the configuration document, the display list and
// the frame-record header.
#include <cstdlib>

#include "host/rsp_config_msg.h"
#include "host/screen_services.h"
#include "host/send_record.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    base::TXmlRspConfigMsg config;
    config.unSerialize(in);
    // Only the codecs this host can write survive reading.
    if (config.codec_type > base::TXmlRspConfigMsg::kCodecVpx) std::abort();
    QByteArray again;
    config.serialize(again);
  }
  {
    TXmlMonitorInfoList list;
    list.unSerialize(in);
    QByteArray again;
    list.serialize(again);
  }
  {
    base::TSendRecord header;
    if (base::TSendRecord::read(in.constData(), in.size(), header)) {
      QByteArray again;
      header.appendTo(again);
      if (again != in.left(base::TSendRecord::kSize)) std::abort();
    }
  }
  return 0;
}
