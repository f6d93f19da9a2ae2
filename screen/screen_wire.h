#pragma once
// The byte forms of the screen channel, apart from sockets: the viewer's commands as they arrive, the work
// process's items on the output connection, the host's commands as they leave, the cutting of a frame into
// whole-record chunks for older viewers, and the filtering of the viewer's input events. Every parser takes its
// input in pieces of any size and gives the same result as when it gets it whole.
#include <QByteArray>
#include <QList>

#include "host/clipboard_data.h"

namespace screenwire {

// ---- viewer to host ----

inline constexpr int kViewerEvents = 4;
inline constexpr int kViewerStop = 5;
inline constexpr int kViewerPause = 6;
inline constexpr int kViewerIgnoredWord = 8;
inline constexpr int kViewerFrameAck = 12;
inline constexpr int kViewerMessage = 13;
inline constexpr int kViewerData = 14;

// Event packets and data blocks are small records (the work process takes no event batch or data record above
// this either); a larger length means a flood or a stream out of step.
inline constexpr int kMaxViewerPayloadBytes = 1 << 20;
// A message block carries a clipboard message, as large as the clipboard's limit allows, encrypted: the block
// adds its version word, IV and padding.
inline constexpr int kViewerBlockOverheadBytes = 64;
inline constexpr int kMaxViewerMessageBytes = int(kMaxClipboardMessageBytes) + kViewerBlockOverheadBytes;
// A message block above kMaxViewerMessageBytes and up to this is read in pieces of kSkipPieceBytes, never kept,
// and dropped (the channel goes on); a longer one ends the channel.
inline constexpr int kMaxViewerSkippedBytes = 64 << 20;
inline constexpr int kSkipPieceBytes = 64 << 10;
// The longest payload a command may carry and keep.
int viewerPayloadCap(int code);

// What follows a command code on the wire.
enum class TShape { None, Word, Block };
TShape viewerCommandShape(int code);

// Reads one viewer command. Feed bytes until done() or refused(); `bytesWanted()` tells a blocking reader how
// many to read next without reading past the command. A message over its cap but within kMaxViewerSkippedBytes
// is consumed without being kept and ends done() and skipped(), with an empty payload.
class TViewerCommandParser {
 public:
  enum class TState { Code, Word, Length, Payload, Skip, Done, Refused };

  void reset();
  // Consumes at most what the command still needs; returns how many bytes were taken.
  qsizetype feed(const char* data, qsizetype size);
  qsizetype feed(const QByteArray& bytes) { return feed(bytes.constData(), bytes.size()); }
  qsizetype bytesWanted() const;
  bool done() const { return fState == TState::Done; }
  bool refused() const { return fState == TState::Refused; }
  // The command's payload was read and dropped for its size.
  bool skipped() const { return fSkipped; }
  TState state() const { return fState; }

  int code() const { return fCode; }
  // The word of commands 6 and 8; the length as sent for block commands.
  int value() const { return fValue; }
  // The payload of a block command; empty when the length was 0 or less (the command is then skipped).
  const QByteArray& payload() const { return fPayload; }

 private:
  bool takeWord(const char*& data, qsizetype& size, qsizetype& taken);
  void afterCode();

  TState fState = TState::Code;
  char fWord[4] = {};
  int fWordFill = 0;
  int fCode = 0;
  int fValue = 0;
  QByteArray fPayload;
  bool fSkipped = false;
  qsizetype fSkipLeft = 0;
};

// ---- work process to host (output connection) ----

inline constexpr int kItemIdle = 0;
inline constexpr int kItemFrame = 1;
inline constexpr int kItemData = 2;
inline constexpr int kItemMessage = 3;
inline constexpr int kItemMonitors = 4;

// A frame of full-screen bitmap records at a high resolution stays well below this.
inline constexpr int kMaxFrameItemBytes = 64 << 20;
// Data records and display lists are small documents.
inline constexpr int kMaxRecordItemBytes = 1 << 20;
// Messages carry the clipboard's replies, as large as the clipboard's limit allows.
inline constexpr int kMaxMessageItemBytes = int(kMaxClipboardMessageBytes);

// Reads one item of the work process. A frame, data or message item with a length of 0 or less is done with
// an empty payload and nothing else is read; a display list outside 1..kMaxRecordItemBytes is refused, and so is
// any item over its kind's cap.
class TWorkItemParser {
 public:
  enum class TState { Kind, Length, Payload, Done, Refused };

  void reset();
  qsizetype feed(const char* data, qsizetype size);
  qsizetype feed(const QByteArray& bytes) { return feed(bytes.constData(), bytes.size()); }
  // The same, but a whole payload arriving as one array is taken over rather than copied.
  qsizetype feed(QByteArray&& bytes);
  qsizetype bytesWanted() const;
  bool done() const { return fState == TState::Done; }
  bool refused() const { return fState == TState::Refused; }
  TState state() const { return fState; }

  int kind() const { return fKind; }
  int length() const { return fLength; }
  // The item carried a payload, which the host answers with int32 1.
  bool hasPayload() const { return done() && fLength > 0 && fKind >= kItemFrame && fKind <= kItemMonitors; }
  const QByteArray& payload() const { return fPayload; }

 private:
  TState fState = TState::Kind;
  char fWord[4] = {};
  int fWordFill = 0;
  int fKind = 0;
  int fLength = 0;
  QByteArray fPayload;
};

// ---- host to viewer ----

inline constexpr int kHostReady = 0;
inline constexpr int kHostFrameData = 2;
inline constexpr int kHostIdle = 3;
inline constexpr int kHostClipboardChanged = 9;
inline constexpr int kHostMonitors = 11;
inline constexpr int kHostFrameStart = 12;
inline constexpr int kHostMessage = 13;
inline constexpr int kHostData = 14;

QByteArray commandWord(int code);
// Code, big-endian length, the block.
QByteArray commandBlock(int code, const QByteArray& block);
// The code and length that go before a block of `size` bytes, for a block written on its own without a copy.
QByteArray commandBlockHead(int code, qsizetype size);

// The frame-record header: 36 bytes, the payload length at offset 4 in host byte order.
inline constexpr int kRecordHeaderBytes = 36;
inline constexpr int kRecordLengthOffset = 4;
// Older viewers take a frame in chunks of about this many bytes of whole records.
inline constexpr int kChunkBytes = 40960;

// Cuts a frame into chunks of whole records: a chunk is closed after the record that takes it past
// `chunkBytes`, and at the frame's end. A record whose payload runs past the frame keeps what is there.
QList<QByteArray> splitFrame(const QByteArray& frame, int chunkBytes = kChunkBytes);

// ---- input events ----

inline constexpr int kEventBytes = 20;
inline constexpr int kEventCtrlAltDel = 8;
inline constexpr int kEventCaptureFlags = 7;
// Types that inject input (mouse, keys, wheel, Ctrl+Alt+Del, text): bits of this mask.
inline constexpr unsigned kViewOnlyDroppedTypes = 0x2146;
// The capture flag asking for the host's screen to be locked when the channel ends.
inline constexpr unsigned kLockAtEndFlag = 0x40;

struct TEventFilterResult {
  QByteArray events;
  int ctrlAltDelRequests = 0;
  bool flagsSeen = false;
};

// Keeps whole 20-byte records; drops injecting types when view only; every capture-flags record sets `flags`
// to its fifth int32 (without the lock flag when view only) and still passes.
TEventFilterResult filterEvents(const QByteArray& events, bool viewOnly, unsigned& flags);

}  // namespace screenwire
