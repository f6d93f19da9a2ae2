/*
 * Builds and parses the Internet-ID byte formats. TIdFrameParser is an incremental state machine:
 * it gathers the 8-byte length word, range-checks it, then gathers exactly that many body bytes.
 * readFrom drives it from a blocking stream, and readIdMessage and writeIdFrame wrap it for whole
 * messages.
 */
#include "internetid/internet_id_wire.h"

#include <QtEndian>

#include "foundation/message.h"
#include "foundation/simple_log.h"
#include "transport/io_handler.h"

namespace internetid {

namespace {
constexpr int kLengthWordBytes = 8;
// This is passed as writeInt64's byte-order flag. The relay code passes true for its big-endian
// words, so false here gives the little-endian length that the parser reads.
constexpr bool kHostOrder = false;
}  // namespace

qsizetype TIdFrameParser::feed(const char* data, qsizetype size) {
  qsizetype used = 0;
  // Bytes beyond the frame are left to the caller. With a length of 4 and 20 bytes fed, 8+4 bytes
  // are taken and 12 is returned.
  while (used < size && fState == TState::NeedMore) {
    if (!fHaveLength) {
      const qsizetype take = qMin<qsizetype>(kLengthWordBytes - fWord.size(), size - used);
      fWord.append(data + used, take);
      used += take;
      if (fWord.size() < kLengthWordBytes) continue;
      fHaveLength = true;
      fLength = qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(fWord.constData()));
      // Zero, negative and oversized lengths are refused before any body bytes are buffered.
      if (fLength < 1 || fLength > kMaxIdFrameBytes) {
        fState = TState::LengthRefused;
        break;
      }
      continue;
    }
    const qsizetype take = qMin<qsizetype>(qsizetype(fLength) - fBody.size(), size - used);
    fBody.append(data + used, take);
    used += take;
    if (fBody.size() == fLength) fState = TState::Complete;
  }
  return used;
}

qint64 TIdFrameParser::bytesWanted() const {
  if (fState != TState::NeedMore) return 0;
  // For example, with 3 length bytes held this asks for 5 more.
  if (!fHaveLength) return kLengthWordBytes - fWord.size();
  return fLength - fBody.size();
}

bool TIdFrameParser::readFrom(network::TIOHandlerQt& stream) {
  while (fState == TState::NeedMore) {
    QByteArray chunk;
    // Each read asks for exactly what is still missing, so the next frame's bytes stay in the
    // stream. A refused length ends the loop with true; callers check state().
    if (!stream.readData(bytesWanted(), chunk)) return false;
    feed(chunk);
  }
  return true;
}

QByteArray idFrame(const QByteArray& body) {
  QByteArray out(kLengthWordBytes, '\0');
  qToLittleEndian<qint64>(body.size(), reinterpret_cast<uchar*>(out.data()));
  return out + body;
}

QByteArray textFrame(const QByteArray& bytes) {
  QByteArray out(4, '\0');
  // For example, the two bytes "ab" become 00 00 00 02 61 62.
  qToBigEndian<qint32>(qint32(bytes.size()), reinterpret_cast<uchar*>(out.data()));
  return out + bytes;
}

QByteArray utf16LeBytes(const QString& text) {
  QByteArray out(text.size() * 2, '\0');
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Each QChar is one UTF-16 code unit, so a surrogate pair is written as two units. For
    // example, "A" becomes 41 00.
    qToLittleEndian<quint16>(text.at(i).unicode(), reinterpret_cast<uchar*>(out.data() + 2 * i));
  }
  return out;
}

QString fromUtf16LeBytes(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size() / 2);
  // For example, 5 bytes decode to 2 characters.
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    out.append(QChar(qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData() + i))));
  }
  return out;
}

QByteArray logonMessageBytes(const QString& pinHash, qint64 link, const QByteArray& versionBytes) {
  TMyMessage message;
  message.code = kMsgLogon;
  message.string_param_2 = pinHash;
  message.int_param = link;
  message.data = versionBytes;
  QByteArray out;
  message.serialize(out);
  return out;
}

bool readIdMessage(network::TIOHandlerQt& stream, TMyMessage& message, const char* what) {
  // A fresh parser is used for each message, so no state carries over between frames.
  TIdFrameParser frame;
  if (!frame.readFrom(stream)) return false;
  if (frame.state() == TIdFrameParser::TState::LengthRefused) {
    TSimpleLogTech::log(std::string("Internet-ID: ") + what + ": frame of " + std::to_string(frame.length()) +
                        " bytes refused");
    return false;
  }
  message.unSerialize(frame.body());
  return true;
}

bool writeIdFrame(network::TIOHandlerQt& stream, const QByteArray& body) {
  return stream.writeInt64(body.size(), kHostOrder) && stream.writeData(body);
}

}  // namespace internetid
