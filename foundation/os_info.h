#pragma once
// Which operating system and version a peer runs; carried inside the version record.
#include "foundation/xml_base.h"

class TMyOSInfo : public TMyXmlBase {
 public:
  // Values of client_os.
  static constexpr int kOsWindows = 1;
  static constexpr int kOsThisHost = 4;
  static constexpr int kFrameworkThisHost = 2;

  TMyOSInfo();
  ~TMyOSInfo() override;

  // Fills the record for this machine. Takes no lock: it is called before the record is shared.
  void getInfo();
  bool isWindowsXP();
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int client_os = 0;
  int os_version_major = 0;
  int os_version_minor = 0;
  int framework = 0;
};
