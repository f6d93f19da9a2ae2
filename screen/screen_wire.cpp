/*
 * Turns the screen channel's byte streams into commands and items, and back again. Two resumable
 * parsers read the viewer's commands and the work process's items. Each keeps its partial 4-byte
 * word, its state and its payload between calls, so a reader can feed pieces of any size. The
 * command builders produce the host's big-endian code and length heads, splitFrame regroups a
 * frame's 36-byte-header records into chunks, and filterEvents rewrites a viewer event packet. A
 * finished or refused parser takes no more bytes until reset().
 */
#include "screen/screen_wire.h"

#include <QtEndian>

#include <cstring>
#include <utility>

namespace screenwire {

namespace {

// Collects a 4-byte word across pieces; true once it is complete.
bool collectWord(char (&word)[4], int& fill, const char*& data, qsizetype& size, qsizetype& taken) {
  // Takes only what the word still lacks. With fill 2 and 1 byte offered, one byte is copied, fill
  // becomes 3 and the call returns false. The caller's pointer, size and taken count all advance
  // by the same n.
  const qsizetype n = qMin<qsizetype>(4 - fill, size);
  std::memcpy(word + fill, data, size_t(n));
  fill += int(n);
  data += n;
  size -= n;
  taken += n;
  return fill == 4;
}

// The four collected bytes are read as a signed big-endian int32, so a word with the top bit set
// comes out negative.
int bigEndianWord(const char (&word)[4]) { return qFromBigEndian<qint32>(word); }

}  // namespace

// The shape picks the state that follows the code. A code with no case here is taken to have
// nothing after it, so any bytes it does carry are read as the next command's code.
TShape viewerCommandShape(int code) {
  switch (code) {
    case kViewerEvents:
    case kViewerMessage:
    case kViewerData:
      return TShape::Block;
    case kViewerPause:
    case kViewerIgnoredWord:
      return TShape::Word;
    default:
      // Stop, acknowledgement and every unknown code: nothing follows.
      return TShape::None;
  }
}

// Messages get the clipboard-sized cap, while events and data share the smaller record cap.
int viewerPayloadCap(int code) { return code == kViewerMessage ? kMaxViewerMessageBytes : kMaxViewerPayloadBytes; }

// ---- TViewerCommandParser ----

void TViewerCommandParser::reset() { *this = TViewerCommandParser(); }

void TViewerCommandParser::afterCode() {
  switch (viewerCommandShape(fCode)) {
    case TShape::None:
      fState = TState::Done;
      break;
    case TShape::Word:
      fState = TState::Word;
      break;
    case TShape::Block:
      fState = TState::Length;
      break;
  }
}

qsizetype TViewerCommandParser::feed(const char* data, qsizetype size) {
  qsizetype taken = 0;
  // The loop stops as soon as the command is complete or refused. Later bytes of the piece stay
  // untaken, and the returned count tells the caller where the next command begins.
  while (size > 0 && fState != TState::Done && fState != TState::Refused) {
    switch (fState) {
      case TState::Code:
        // An incomplete word breaks out of the switch, and the loop then ends because collectWord
        // has used up the whole piece.
        if (!collectWord(fWord, fWordFill, data, size, taken)) break;
        fWordFill = 0;
        fCode = bigEndianWord(fWord);
        afterCode();
        break;
      case TState::Word:
        if (!collectWord(fWord, fWordFill, data, size, taken)) break;
        fWordFill = 0;
        fValue = bigEndianWord(fWord);
        fState = TState::Done;
        break;
      case TState::Length:
        if (!collectWord(fWord, fWordFill, data, size, taken)) break;
        fWordFill = 0;
        fValue = bigEndianWord(fWord);
        // A zero or negative length completes the command with an empty payload and reads nothing
        // more.
        if (fValue <= 0) {
          fState = TState::Done;
        } else if (fValue > viewerPayloadCap(fCode)) {
          // Only a message too large to keep is passed over; anything else that long is out of step.
          if (fCode == kViewerMessage && fValue <= kMaxViewerSkippedBytes) {
            // fSkipped stays set until reset(), so the caller can tell a dropped message from one
            // sent with an empty payload.
            fSkipped = true;
            fSkipLeft = fValue;
            fState = TState::Skip;
          } else {
            // Refused is final until reset(). Example: a data block announcing 2 MiB is over its 1
            // MiB cap and lands here, and so does a message over kMaxViewerSkippedBytes.
            fState = TState::Refused;
          }
        } else {
          // fValue has already been checked against the cap, so this reservation is bounded.
          fPayload.reserve(fValue);
          fState = TState::Payload;
        }
        break;
      case TState::Payload: {
        // Copies at most what is still missing, so bytes beyond the payload remain for the next
        // command.
        const qsizetype n = qMin<qsizetype>(fValue - fPayload.size(), size);
        fPayload.append(data, n);
        data += n;
        size -= n;
        taken += n;
        if (fPayload.size() == fValue) fState = TState::Done;
        break;
      }
      case TState::Skip: {
        // Skipped bytes are only counted off, never stored, so the payload stays empty.
        const qsizetype n = qMin<qsizetype>(fSkipLeft, size);
        fSkipLeft -= n;
        data += n;
        size -= n;
        taken += n;
        if (fSkipLeft == 0) fState = TState::Done;
        break;
      }
      default:
        break;
    }
  }
  // A command with nothing after its code is complete as soon as the code is.
  return taken;
}

// Tells a blocking reader how much to ask for without reading into the next command. It is zero
// once the command is done or refused.
qsizetype TViewerCommandParser::bytesWanted() const {
  switch (fState) {
    case TState::Code:
    case TState::Word:
    case TState::Length:
      return 4 - fWordFill;
    case TState::Payload:
      return fValue - fPayload.size();
    case TState::Skip:
      // Capped so that a skipped message of up to 64 MiB is read in 64 KiB pieces rather than into
      // one buffer.
      return qMin<qsizetype>(fSkipLeft, kSkipPieceBytes);
    default:
      return 0;
  }
}

// ---- TWorkItemParser ----

void TWorkItemParser::reset() { *this = TWorkItemParser(); }

qsizetype TWorkItemParser::feed(const char* data, qsizetype size) {
  qsizetype taken = 0;
  while (size > 0 && fState != TState::Done && fState != TState::Refused) {
    switch (fState) {
      case TState::Kind:
        if (!collectWord(fWord, fWordFill, data, size, taken)) break;
        fWordFill = 0;
        fKind = bigEndianWord(fWord);
        // Only kinds 1 to 4 carry a length. Idle and any unknown kind complete after the kind word
        // alone, with length 0.
        fState = (fKind >= kItemFrame && fKind <= kItemMonitors) ? TState::Length : TState::Done;
        break;
      case TState::Length: {
        if (!collectWord(fWord, fWordFill, data, size, taken)) break;
        fWordFill = 0;
        fLength = bigEndianWord(fWord);
        // Frames get the large cap, messages the clipboard cap, and data and display lists the
        // record cap.
        const int cap = fKind == kItemFrame     ? kMaxFrameItemBytes
                        : fKind == kItemMessage ? kMaxMessageItemBytes
                                                : kMaxRecordItemBytes;
        // A display list must carry at least one byte, so a length of 0 refuses it instead of
        // completing it empty as for the other kinds.
        if (fKind == kItemMonitors && (fLength < 1 || fLength > cap)) {
          fState = TState::Refused;
        } else if (fLength <= 0) {
          fState = TState::Done;
        } else if (fLength > cap) {
          fState = TState::Refused;
        } else {
          fState = TState::Payload;
        }
        break;
      }
      case TState::Payload: {
        // Room for the whole payload once its bytes come this way; a payload handed over whole needs none.
        if (fPayload.isEmpty()) fPayload.reserve(fLength);
        const qsizetype n = qMin<qsizetype>(fLength - fPayload.size(), size);
        fPayload.append(data, n);
        data += n;
        size -= n;
        taken += n;
        if (fPayload.size() == fLength) fState = TState::Done;
        break;
      }
      default:
        break;
    }
  }
  return taken;
}

qsizetype TWorkItemParser::feed(QByteArray&& bytes) {
  // The array is taken over only when the parser is waiting for a payload, holds none of it yet,
  // and the array is exactly that payload. In every other case its bytes are copied through the
  // pointer form.
  if (fState == TState::Payload && fPayload.isEmpty() && bytes.size() == fLength) {
    fPayload = std::move(bytes);
    fState = TState::Done;
    return fLength;
  }
  return feed(bytes.constData(), bytes.size());
}

qsizetype TWorkItemParser::bytesWanted() const {
  switch (fState) {
    case TState::Kind:
    case TState::Length:
      return 4 - fWordFill;
    case TState::Payload:
      return fLength - fPayload.size();
    default:
      return 0;
  }
}

// ---- host commands ----

QByteArray commandWord(int code) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(code, out.data());
  return out;
}

// Eight bytes: the code, then the size as a big-endian int32. The caller writes the block itself
// right after this head.
QByteArray commandBlockHead(int code, qsizetype size) {
  QByteArray out(8, '\0');
  qToBigEndian<qint32>(code, out.data());
  qToBigEndian<qint32>(qint32(size), out.data() + 4);
  return out;
}

QByteArray commandBlock(int code, const QByteArray& block) { return commandBlockHead(code, block.size()) + block; }

// Example with chunkBytes 40960 and records of 36 + 10000 bytes: four records make 40144 bytes and
// the chunk stays open, and the fifth brings it to 50180 and closes it. A record is never split
// across chunks.
QList<QByteArray> splitFrame(const QByteArray& frame, int chunkBytes) {
  QList<QByteArray> chunks;
  QByteArray chunk;
  qsizetype at = 0;
  while (at < frame.size()) {
    // At the frame's end, a partial header of fewer than 36 bytes is kept as it is and no length
    // is read from it.
    const qsizetype headerBytes = qMin<qsizetype>(kRecordHeaderBytes, frame.size() - at);
    const QByteArray header = frame.mid(at, headerBytes);
    chunk += header;
    at += headerBytes;
    if (headerBytes == kRecordHeaderBytes) {
      // The record length inside the header is little-endian, unlike the big-endian command words.
      const qint32 length = qFromLittleEndian<qint32>(header.constData() + kRecordLengthOffset);
      if (length > 0) {
        // A length that runs past the frame's end takes only the bytes that are left, which also
        // ends the loop.
        const qsizetype payloadBytes = qMin<qsizetype>(length, frame.size() - at);
        chunk += frame.mid(at, payloadBytes);
        at += payloadBytes;
      }
    }
    if (chunk.size() > chunkBytes || at >= frame.size()) {
      chunks.append(chunk);
      chunk.clear();
    }
  }
  return chunks;
}

TEventFilterResult filterEvents(const QByteArray& events, bool viewOnly, unsigned& flags) {
  TEventFilterResult result;
  result.events.reserve(events.size());
  // Integer division drops any trailing bytes that do not make a whole 20-byte record.
  const qsizetype records = events.size() / kEventBytes;
  for (qsizetype i = 0; i < records; ++i) {
    const char* record = events.constData() + i * kEventBytes;
    const qint32 type = qFromLittleEndian<qint32>(record);
    // Counted before the view-only drop below, so a view-only viewer's requests are counted even
    // when the record itself is removed.
    if (type == kEventCtrlAltDel) ++result.ctrlAltDelRequests;
    if (type == kEventCaptureFlags) {
      // The flags are the little-endian int32 at byte 16. Example: with view only, a value of 0x41
      // stores 0x01 in flags.
      unsigned value = qFromLittleEndian<quint32>(record + 16);
      // Locking the host at the end is a control action a view-only viewer may not take.
      if (viewOnly) value &= ~kLockAtEndFlag;
      flags = value;
      result.flagsSeen = true;
    }
    // Types outside 0..31 are never dropped, because the mask covers only 32 types.
    if (viewOnly && type >= 0 && type < 32 && (kViewOnlyDroppedTypes & (1u << unsigned(type))) != 0) continue;
    result.events.append(record, kEventBytes);
  }
  return result;
}

}  // namespace screenwire
