#pragma once
// The build description that peers exchange: product, build and protocol numbers and the machine it runs on.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/os_info.h"
#include "foundation/xml_base.h"

// A version record is a dozen short fields and the system's description: a few hundred bytes.
constexpr qint64 kMaxVersionDocumentBytes = 64 * 1024;

class TVersion : public TMyXmlBase {
 public:
  // The protocol this build speaks.
  static constexpr int kProtocolVersion = 8;
  // First viewer build that takes zstd compression and VP8/VP9 frames.
  static constexpr int kZstdVpxMinVersion = 70270;

  TVersion();
  ~TVersion() override;

  // The process-wide record of this build, filled on first use. First called during start-up, before
  // other threads exist.
  static TVersion* current();
  // Fills the record for this build.
  void setCurrent();
  bool isVpxSupported();
  bool isZstdSupported();
  void serializeToNode(QDomElement& el) override;
  // Also marks the record as filled.
  void unSerializeFromNode(QDomElement& el) override;

  QString product;
  int version = 0;
  QString text_version;
  int beta_version = 0;
  int protocol_version = 0;
  int kind = 0;
  int module = 0;
  QString id;
  QString device_name;
  int country_code = 0;
  QString user_data;
  QString system_hash;
  bool is_agent = false;
  bool is_admin = false;
  bool bph_version = false;
  const std::unique_ptr<TMyOSInfo> my_os_info;

  // Set once filled for this build or read from a document.
  bool fFilled = false;

  static TVersion* fCurrentVersion;
};
