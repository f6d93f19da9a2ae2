#pragma once
// The screen configuration record a screen session and the work process exchange. The work process fills only
// the screen size; the other fields belong to the remote screen and pass through untouched.
#include "foundation/xml_base.h"

namespace base {

class TXmlRspConfigMsg : public TMyXmlBase {
 public:
  TXmlRspConfigMsg();
  ~TXmlRspConfigMsg() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int pixel_format = 0;
  int cpu_usage = 0;
  int fps = 0;
  int flags = 0;
  bool use_caching = false;
  bool need_cursor_image = false;
  int terminal_session_id = 0;
  int const_terminal_session_id = 0;
  unsigned int screen_width = 0;
  unsigned int screen_height = 0;
  int codec_type = 0;
  int codec_quality = 0;
};

}  // namespace base
