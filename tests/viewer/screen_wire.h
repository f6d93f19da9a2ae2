#pragma once
// The screen channel as a viewer speaks it, built from the wire description alone (the viewer's own AES
// blocks, zlib and QDom), never from the host's screen classes: the start and configuration exchange, the
// host's commands, and the viewer's commands (acknowledgements, input events, messages, data, pause, stop).
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include "tests/viewer/viewer_wire.h"

namespace viewer {

class TScriptedViewer;

// Host commands.
inline constexpr int kScreenFrameData = 2;
inline constexpr int kScreenIdle = 3;
inline constexpr int kScreenClipboardChanged = 9;
inline constexpr int kScreenMonitors = 11;
inline constexpr int kScreenFrameStart = 12;
inline constexpr int kScreenMessage = 13;
inline constexpr int kScreenData = 14;
// Viewer commands.
inline constexpr int kViewerEvents = 4;
inline constexpr int kViewerStop = 5;
inline constexpr int kViewerPause = 6;
inline constexpr int kViewerAck = 12;
inline constexpr int kViewerMessage = 13;
inline constexpr int kViewerData = 14;

// The screen configuration record ("rsp_config_msg").
struct TWireScreenConfig {
  int pixel_format = 0;
  int cpu_usage = 0;
  int fps = 0;
  int flags = 0;
  bool use_caching = false;
  bool need_cursor_image = false;
  int terminal_session_id = 0;
  int const_terminal_session_id = 0;
  quint32 screen_width = 0;
  quint32 screen_height = 0;
  int codec_type = 0;
  int codec_quality = 0;
};
QByteArray encodeScreenConfig(const TWireScreenConfig& config);
bool decodeScreenConfig(const QByteArray& bytes, TWireScreenConfig& config);

// The clipboard record ("clipboard_data") with one "text" item: UTF-16LE code units, no byte-order mark.
QByteArray encodeClipboardText(const QString& text);
// The text item of a clipboard record; false when the document has none.
bool decodeClipboardText(const QByteArray& bytes, QString& text);
// A clipboard record with one item of any format (e.g. "bitmap" with a BMP file).
QByteArray encodeClipboardItem(const QString& format, const QByteArray& data);
// The bytes of the first item of `format`; false when the document has none.
bool decodeClipboardItem(const QByteArray& bytes, const QString& format, QByteArray& data);

// One display of the host's list ("monitor_info_list"), its rectangles with exclusive right and bottom.
struct TWireMonitor {
  QString name;
  QRect monitor;
  bool primary = false;
};
bool decodeMonitorList(const QByteArray& bytes, QList<TWireMonitor>& monitors);

// A 20-byte input event in host byte order: the type and four int32 fields.
QByteArray inputEvent(qint32 type, qint32 a = 0, qint32 b = 0, qint32 c = 0, qint32 d = 0);

// One host command as read, its block decrypted (and, for 14, inflated).
struct THostCommand {
  int code = -1;
  QByteArray plain;
};

// One frame record: the 36-byte header's kind and payload length, and the payload.
struct TFrameRecord {
  qint32 kind = 0;
  QByteArray header;
  QByteArray payload;
};
// Walks the records of a frame; false when a header is cut short.
bool splitFrameRecords(const QByteArray& frame, QList<TFrameRecord>& records);

class TScreenViewer {
 public:
  // A host block is at most a frame; the host caps those at 64 MiB.
  static constexpr qint32 kMaxBlockBytes = 64 << 20;

  TScreenViewer(TScriptedViewer& v, const QByteArray& key) : fV(v), fKey(key) {}

  // After the proof: the access verdict (1 allowed, 0 refused), as viewers of this build read it.
  bool readVerdict(int& verdict);
  // The host's ready word and configuration, then ours.
  bool exchangeConfig(TWireScreenConfig& hostConfig, const TWireScreenConfig& ours);
  bool sendRawConfig(qint64 announcedLength, const QByteArray& bytes);

  // The next command; false when the connection ends or a block does not decrypt.
  bool readCommand(THostCommand& command);
  // Reads until a command with `code` arrives (others are kept in fSeen); false when the time runs out.
  bool waitForCommand(int code, THostCommand& command, int timeoutMs);
  // Reads one whole frame and acknowledges it when `ack`. Viewers of this build get a frame as 12 and one block
  // of 2; with `chunked` (an older viewer's build) the 2 blocks run until a command that is not 2.
  bool readFrame(QByteArray& frame, int timeoutMs, bool ack = true, bool chunked = false);

  bool sendWord(int code);
  bool sendWordValue(int code, qint32 value);
  bool sendAck() { return sendWord(kViewerAck); }
  bool sendStop() { return sendWord(kViewerStop); }
  bool sendEvents(const QByteArray& records);
  bool sendMessage(const TWireMessage& message);
  // A message block of any bytes (e.g. larger than the host keeps).
  bool sendMessageBytes(const QByteArray& plain) { return sendBlock(kViewerMessage, plain); }
  bool sendData(const QByteArray& bytes);

  QList<THostCommand> fSeen;
  // A command read past the end of a frame, handed out by the next read.
  QList<THostCommand> fPending;

 private:
  bool readBlock(QByteArray& block);
  bool sendBlock(int code, const QByteArray& plain);

  TScriptedViewer& fV;
  QByteArray fKey;
};

}  // namespace viewer
