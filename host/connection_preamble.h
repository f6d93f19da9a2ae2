#pragma once
// The first bytes of every viewer connection, and the length-prefixed blocks that follow on some channels, as
// small parsers over bytes. A parser never takes more than its part of the stream: bytesWanted() says how much
// the next read may ask for, so the caller can read exactly that from a blocking socket and the bytes after
// the preamble stay for the channel. Every integer is 32-bit big-endian.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace network {
class TIOHandlerQt;
}

// Channel kinds a viewer names in its preamble.
namespace TChannelKind {
inline constexpr int Screen = 1;
inline constexpr int Command = 2;
inline constexpr int Logon = 3;
inline constexpr int LogOff = 21;
inline constexpr int IpCheck = 22;
inline constexpr int FileTransfer = 23;
}  // namespace TChannelKind

class TConnectionPreambleParser {
 public:
  // Viewers of protocol 5 and older speak a preamble this host does not.
  static constexpr quint32 kMinProtocolVersion = 6;
  // A session id is a braced UUID of a few dozen bytes; a longer line is a flood, refused before it grows.
  static constexpr int kMaxIdLineBytes = 256;

  enum class TStage { Version, Unused, Kind, IdLine, Done };
  enum class TState { NeedMore, Complete, VersionRefused, IdLineTooLong };

  // `start` lets a caller that already holds the version and the unused word begin at the kind.
  explicit TConnectionPreambleParser(TStage start = TStage::Version, quint32 protocolVersion = 0);

  // Takes bytes from the front of `data` and returns how many it took; it stops at the end of its stage when
  // that stage decides something (the version, the end of the preamble) and never takes bytes past it.
  qsizetype feed(const char* data, qsizetype size);
  qsizetype feed(const QByteArray& data) { return feed(data.constData(), data.size()); }

  // How many bytes may be read next without reading past the preamble; 0 once it is decided.
  int bytesWanted() const;
  // In the id line's stage: how many of the bytes that follow on the stream (`data`, as far as they have
  // arrived) belong to the line, up to its terminator or the line's limit; every one of them may be read at
  // once. 0 in other stages, or when `data` is empty.
  qsizetype idLineBytesIn(const char* data, qsizetype size) const;
  TState state() const { return fState; }
  TStage stage() const { return fStage; }
  // True once the version is known (it may be refused).
  bool hasVersion() const { return fStage != TStage::Version || fState == TState::VersionRefused; }
  // True once the kind is known.
  bool hasKind() const { return fStage == TStage::IdLine || fStage == TStage::Done; }

  quint32 protocolVersion() const { return fProtocolVersion; }
  int channelKind() const { return fKind; }
  // The id line without surrounding white space or the terminator; empty for the IP check, which sends none.
  QString sessionId() const;
  bool hasIdLine() const { return fHasIdLine; }

  // Reads from a blocking stream until `stopAt` is reached or the preamble is decided. False when a read fails.
  // The id line is read as far as it has arrived (one read for a whole line), not byte by byte.
  bool readFrom(network::TIOHandlerQt& stream, TStage stopAt = TStage::Done);

 private:
  void finishWord();

  TStage fStage;
  TState fState = TState::NeedMore;
  QByteArray fWord;  // the bytes of the 32-bit field being read
  QByteArray fLine;  // the id line so far, terminator included once complete
  quint32 fProtocolVersion = 0;
  int fKind = 0;
  bool fHasIdLine = false;
};

// One int32 length followed by that many bytes, the length checked before anything is allocated.
class TLengthBlockParser {
 public:
  enum class TState { NeedMore, Complete, LengthRefused };

  TLengthBlockParser(qint32 minLength, qint32 maxLength);

  // As TConnectionPreambleParser::feed: never takes bytes past the block.
  qsizetype feed(const char* data, qsizetype size);
  qsizetype feed(const QByteArray& data) { return feed(data.constData(), data.size()); }
  int bytesWanted() const;
  TState state() const { return fState; }
  // The length as read (also when refused); meaningful once the length word is complete.
  qint32 length() const { return fLength; }
  const QByteArray& block() const { return fBlock; }

  // Reads from a blocking stream until decided. False when a read fails.
  bool readFrom(network::TIOHandlerQt& stream);

 private:
  qint32 fMin;
  qint32 fMax;
  TState fState = TState::NeedMore;
  QByteArray fWord;
  bool fHaveLength = false;
  qint32 fLength = 0;
  QByteArray fBlock;
};
