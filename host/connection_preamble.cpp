/*
 * Parses the start of a viewer connection (a version word, an unused word, a channel kind and,
 * except for the IP check, a CRLF-terminated session-id line) and a length-prefixed block, each as
 * a byte-fed state machine. feed() moves fStage forward word by word through finishWord() and
 * stops once fState leaves NeedMore. bytesWanted() and idLineBytesIn() size every blocking read,
 * so each readFrom() loop leaves the bytes after the preamble on the stream.
 */
#include "host/connection_preamble.h"

#include <QtEndian>
#include <algorithm>

#include "transport/io_handler.h"

namespace {

quint32 bigEndianWord(const QByteArray& word) {
  // Reads four bytes as a big-endian number: bytes 00 00 00 06 give 6. Both callers pass exactly
  // four bytes.
  return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(word.constData()));
}

// Reads `wanted` bytes and hands them to the parser; the parsers never ask for more than they take.
template <class Parser>
bool readWanted(network::TIOHandlerQt& stream, Parser& parser) {
  QByteArray bytes;
  if (!stream.readData(parser.bytesWanted(), bytes)) return false;
  parser.feed(bytes);
  return true;
}

}  // namespace

TConnectionPreambleParser::TConnectionPreambleParser(TStage start, quint32 protocolVersion)
    : fStage(start), fProtocolVersion(protocolVersion) {}

int TConnectionPreambleParser::bytesWanted() const {
  if (fState != TState::NeedMore) return 0;
  switch (fStage) {
    case TStage::Version:
    case TStage::Unused:
    case TStage::Kind:
      return 4 - int(fWord.size());
    case TStage::IdLine:
      // The terminator's second byte may be the next one, so only one byte is safe.
      return 1;
    case TStage::Done:
      return 0;
  }
  return 0;
}

qsizetype TConnectionPreambleParser::idLineBytesIn(const char* data, qsizetype size) const {
  if (fState != TState::NeedMore || fStage != TStage::IdLine || size <= 0) return 0;
  const qsizetype room = kMaxIdLineBytes - fLine.size();
  char last = fLine.isEmpty() ? '\0' : fLine.back();
  // The scan stops at the line's remaining room and carries the last stored byte, so a CR already
  // in fLine pairs with an LF at data[0].
  for (qsizetype i = 0; i < size && i < room; ++i) {
    if (last == '\r' && data[i] == '\n') return i + 1;
    last = data[i];
  }
  // No terminator within reach: every scanned byte belongs to the line, and at the limit feed()
  // refuses it.
  return std::min(size, room);
}

qsizetype TConnectionPreambleParser::feed(const char* data, qsizetype size) {
  qsizetype taken = 0;
  // Word stages take up to four bytes at once; the id line is taken byte by byte so feeding stops
  // right after its CRLF.
  while (taken < size && fState == TState::NeedMore) {
    if (fStage == TStage::IdLine) {
      fLine.append(data[taken++]);
      if (fLine.endsWith("\r\n")) {
        fHasIdLine = true;
        fStage = TStage::Done;
        fState = TState::Complete;
      } else if (fLine.size() >= kMaxIdLineBytes) {
        fState = TState::IdLineTooLong;
      }
      continue;
    }
    // Given 10 bytes at the version stage: 4 go to the version, 4 to the unused word, and 2 stay
    // in fWord for the kind, returning 10.
    const qsizetype n = std::min<qsizetype>(4 - fWord.size(), size - taken);
    fWord.append(data + taken, n);
    taken += n;
    if (fWord.size() == 4) finishWord();
  }
  return taken;
}

void TConnectionPreambleParser::finishWord() {
  const quint32 value = bigEndianWord(fWord);
  fWord.clear();
  switch (fStage) {
    case TStage::Version:
      fProtocolVersion = value;
      if (value < kMinProtocolVersion) {
        fState = TState::VersionRefused;
        return;
      }
      fStage = TStage::Unused;
      return;
    case TStage::Unused:
      fStage = TStage::Kind;
      return;
    case TStage::Kind:
      fKind = qint32(value);
      // The IP-check channel sends no id line, so its preamble ends with the third word.
      if (fKind == TChannelKind::IpCheck) {
        fStage = TStage::Done;
        fState = TState::Complete;
      } else {
        fStage = TStage::IdLine;
      }
      return;
    case TStage::IdLine:
    case TStage::Done:
      return;
  }
}

QString TConnectionPreambleParser::sessionId() const {
  if (!fHasIdLine) return QString();
  return QString::fromUtf8(fLine).trimmed();
}

bool TConnectionPreambleParser::readFrom(network::TIOHandlerQt& stream, TStage stopAt) {
  while (fState == TState::NeedMore && fStage != stopAt) {
    if (fStage == TStage::IdLine) {
      // Each read of one byte is a turn of the socket's I/O thread: a whole UUID line took forty of them.
      char arrived[kMaxIdLineBytes];
      // Peeks at bytes already arrived without consuming them, then reads only the ones
      // idLineBytesIn counts, so nothing after the CRLF is read.
      const qsizetype n = idLineBytesIn(arrived, stream.peekArrived(arrived, sizeof arrived));
      if (n > 0) {
        QByteArray bytes;
        if (!stream.readData(n, bytes)) return false;
        feed(bytes);
        continue;
      }
    }
    // Nothing has arrived yet, or this is a word stage: a blocking read of bytesWanted() bytes,
    // one byte for the id line.
    if (!readWanted(stream, *this)) return false;
  }
  return true;
}

TLengthBlockParser::TLengthBlockParser(qint32 minLength, qint32 maxLength) : fMin(minLength), fMax(maxLength) {}

int TLengthBlockParser::bytesWanted() const {
  if (fState != TState::NeedMore) return 0;
  if (!fHaveLength) return 4 - int(fWord.size());
  return int(fLength - fBlock.size());
}

qsizetype TLengthBlockParser::feed(const char* data, qsizetype size) {
  qsizetype taken = 0;
  while (taken < size && fState == TState::NeedMore) {
    const qsizetype n = std::min<qsizetype>(bytesWanted(), size - taken);
    if (!fHaveLength) {
      fWord.append(data + taken, n);
      taken += n;
      if (fWord.size() < 4) continue;
      fLength = qint32(bigEndianWord(fWord));
      fHaveLength = true;
      // With bounds 0..1024, a word of 00 00 08 00 gives 2048 and is refused after taking only
      // those four bytes.
      if (fLength < fMin || fLength > fMax) {
        fState = TState::LengthRefused;
        break;
      }
      fBlock.reserve(fLength);
    } else {
      fBlock.append(data + taken, n);
      taken += n;
    }
    // A zero-length block is complete as soon as its length is read.
    if (fBlock.size() == fLength) fState = TState::Complete;
  }
  return taken;
}

bool TLengthBlockParser::readFrom(network::TIOHandlerQt& stream) {
  while (fState == TState::NeedMore) {
    if (!readWanted(stream, *this)) return false;
  }
  return true;
}
