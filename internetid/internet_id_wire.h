#pragma once
// The bytes of the Internet-ID server's two links, apart from any socket: the message frame (int64 little-endian
// length, then one message record), the relay's text frames (int32 big-endian length, then UTF-16LE code units)
// and the host's logon message. Readers check every length before they allocate.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TMyMessage;
namespace network {
class TIOHandlerQt;
}

namespace internetid {

// A server message is a few hundred bytes of XML; a version record rarely more. Ten MiB leaves room for any
// record the server might add and still refuses a length that would make us allocate without bound.
inline constexpr qint64 kMaxIdFrameBytes = 10 * 1024 * 1024;
// The relay's lookup key is a short text naming its viewer; its frame shares the message frames' bound, and an
// empty key names no one.
inline constexpr qint32 kMinRelayKeyBytes = 1;
inline constexpr qint32 kMaxRelayKeyBytes = qint32(kMaxIdFrameBytes);

// Server messages on the control link.
inline constexpr int kMsgLogon = 1;
inline constexpr int kMsgDisconnect = 4;
inline constexpr int kMsgRelayRequest = 5;
inline constexpr int kMsgRedirect = 11;
// The relay link's first message carries 0 here, the control link's 1.
inline constexpr qint64 kLogonControlLink = 1;
inline constexpr qint64 kLogonRelayLink = 0;

// One message frame: an int64 little-endian byte count of 1..kMaxIdFrameBytes, then that many bytes.
class TIdFrameParser {
 public:
  enum class TState { NeedMore, Complete, LengthRefused };

  // Never takes bytes past the frame; returns how many it took.
  qsizetype feed(const char* data, qsizetype size);
  qsizetype feed(const QByteArray& data) { return feed(data.constData(), data.size()); }
  // Bytes still needed to decide (0 once decided).
  qint64 bytesWanted() const;
  TState state() const { return fState; }
  // As read, also when refused; meaningful once the length word is complete.
  qint64 length() const { return fLength; }
  const QByteArray& body() const { return fBody; }

  // Reads from a blocking stream until decided; false when a read fails.
  bool readFrom(network::TIOHandlerQt& stream);

 private:
  TState fState = TState::NeedMore;
  QByteArray fWord;
  bool fHaveLength = false;
  qint64 fLength = 0;
  QByteArray fBody;
};

// The frame of `body`.
QByteArray idFrame(const QByteArray& body);
// The text frame of `bytes`.
QByteArray textFrame(const QByteArray& bytes);
// Raw UTF-16LE code units, no byte-order mark; decoding drops a trailing odd byte.
QByteArray utf16LeBytes(const QString& text);
QString fromUtf16LeBytes(const QByteArray& bytes);

// The serialised logon message of either link: `pinHash` in string_param_2, `link` in int_param, the host's
// serialised version record in data.
QByteArray logonMessageBytes(const QString& pinHash, qint64 link, const QByteArray& versionBytes);

// Reads one message frame into `message`. False (with a log line naming `what`) on a failed read or a refused
// length; a body that is no message record leaves the record's defaults (code 0).
bool readIdMessage(network::TIOHandlerQt& stream, TMyMessage& message, const char* what);
// Writes one message frame; false when a write fails.
bool writeIdFrame(network::TIOHandlerQt& stream, const QByteArray& body);

}  // namespace internetid
