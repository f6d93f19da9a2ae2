// The item tree's document written straight from the fields: the bytes TMyXmlBase::serialize makes through a
// document tree (indented by one space a level, the escapes and empty-element forms of that writer), without
// building the tree, whose nodes cost many times the document's size in memory and most of a large listing's
// time. One writer serves three ends: counting the bytes (so a reply's buffer is sized once, and a tree past the
// cap is known before anything is written), appending to an array, and handing fixed pieces to a consumer.
#include <QMutexLocker>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

#include "filetransfer/ftp_file_header.h"
#include "foundation/global_const.h"
#include "foundation/simple_log.h"

namespace {

constexpr qsizetype kDocumentPieceBytes = TMyFtpFileHeader::kDocumentPieceBytes;

// Counts what would be written.
class TCountSink {
 public:
  void put(const char*, qsizetype n) { fSize += n; }
  void put(char) { ++fSize; }
  void fill(char, qsizetype n) { fSize += n; }
  qint64 size() const { return fSize; }
  static constexpr bool kWrites = false;

 private:
  qint64 fSize = 0;
};

// Appends to an array.
class TArraySink {
 public:
  explicit TArraySink(QByteArray& out) : fOut(out) {}
  void put(const char* p, qsizetype n) { fOut.append(p, n); }
  void put(char c) { fOut.append(c); }
  void fill(char c, qsizetype n) { fOut.append(n, c); }
  qint64 size() const { return fOut.size(); }
  static constexpr bool kWrites = true;

 private:
  QByteArray& fOut;
};

// Fills one reused buffer and hands it on whenever it is full, so the document itself is never held whole.
class TPieceSink {
 public:
  explicit TPieceSink(const std::function<void(const char*, qsizetype)>& sink)
      : fSink(sink), fBuffer(new char[kDocumentPieceBytes]) {}
  void put(const char* p, qsizetype n) {
    while (n > 0) {
      if (fUsed == kDocumentPieceBytes) flush();
      const qsizetype take = std::min(n, kDocumentPieceBytes - fUsed);
      std::memcpy(fBuffer.get() + fUsed, p, size_t(take));
      fUsed += take;
      p += take;
      n -= take;
    }
  }
  void put(char c) {
    if (fUsed == kDocumentPieceBytes) flush();
    fBuffer[fUsed++] = c;
  }
  void fill(char c, qsizetype n) {
    for (; n > 0; --n) put(c);
  }
  void flush() {
    if (fUsed > 0) fSink(fBuffer.get(), fUsed);
    fHanded += fUsed;
    fUsed = 0;
  }
  qint64 size() const { return fHanded + fUsed; }
  static constexpr bool kWrites = true;

 private:
  const std::function<void(const char*, qsizetype)>& fSink;
  std::unique_ptr<char[]> fBuffer;
  qsizetype fUsed = 0;
  qint64 fHanded = 0;
};

// Puts `text` as UTF-8 with the document writer's escapes: "<" and "&" always, ">" after "]]", and in an
// attribute value also the double quote, tab, line feed and carriage return; in element text the carriage return.
// A surrogate without its pair becomes "?", as QString::toUtf8 writes it.
template <class Sink>
void putEscaped(Sink& out, QStringView text, bool attribute) {
  const char16_t* const s = text.utf16();
  const qsizetype length = text.size();
  for (qsizetype i = 0; i < length; ++i) {
    const char16_t c = s[i];
    if (c < 0x80) {
      switch (c) {
        case u'<':
          out.put("&lt;", 4);
          continue;
        case u'&':
          out.put("&amp;", 5);
          continue;
        case u'>':
          if (i >= 2 && s[i - 1] == u']' && s[i - 2] == u']') {
            out.put("&gt;", 4);
            continue;
          }
          break;
        case u'"':
          if (attribute) {
            out.put("&quot;", 6);
            continue;
          }
          break;
        case u'\r':
          out.put("&#xd;", 5);
          continue;
        case u'\n':
          if (attribute) {
            out.put("&#xa;", 5);
            continue;
          }
          break;
        case u'\t':
          if (attribute) {
            out.put("&#x9;", 5);
            continue;
          }
          break;
        default:
          break;
      }
      out.put(char(c));
    } else if (c < 0x800) {
      const char bytes[2] = {char(0xc0 | (c >> 6)), char(0x80 | (c & 0x3f))};
      out.put(bytes, 2);
    } else if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(s[i + 1])) {
      const char32_t u = QChar::surrogateToUcs4(c, s[i + 1]);
      ++i;
      const char bytes[4] = {char(0xf0 | (u >> 18)), char(0x80 | ((u >> 12) & 0x3f)), char(0x80 | ((u >> 6) & 0x3f)),
                             char(0x80 | (u & 0x3f))};
      out.put(bytes, 4);
    } else if (QChar::isSurrogate(c)) {
      out.put('?');
    } else {
      const char bytes[3] = {char(0xe0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3f)), char(0x80 | (c & 0x3f))};
      out.put(bytes, 3);
    }
  }
}

template <class Sink>
void putTagged(Sink& out, int depth, const char* tag, size_t tagLength, const char* text, size_t textLength) {
  out.fill(' ', depth);
  out.put('<');
  out.put(tag, qsizetype(tagLength));
  out.put('>');
  out.put(text, qsizetype(textLength));
  out.put("</", 2);
  out.put(tag, qsizetype(tagLength));
  out.put(">\n", 2);
}

// One field element, "<tag>text</tag>": every field holds a text node, even an empty one.
template <class Sink>
void putField(Sink& out, int depth, const char* tag, QStringView text) {
  const size_t tagLength = std::strlen(tag);
  out.fill(' ', depth);
  out.put('<');
  out.put(tag, qsizetype(tagLength));
  out.put('>');
  putEscaped(out, text, false);
  out.put("</", 2);
  out.put(tag, qsizetype(tagLength));
  out.put(">\n", 2);
}

template <class Sink>
void putNumber(Sink& out, int depth, const char* tag, qint64 value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  putTagged(out, depth, tag, std::strlen(tag), digits, size_t(end - digits));
}

template <class Sink>
void putBool(Sink& out, int depth, const char* tag, bool value) {
  putField(out, depth, tag, value ? GlobalConst::sTrue : GlobalConst::sFalse);
}

constexpr char kDeclaration[] = "<?xml version='1.0'?>\n";

}  // namespace

template <class Sink>
bool TMyFtpFileHeader::writeItemTo(Sink& out, int depth, qint64 limit) {
  const int field = depth * 2 + 1;
  out.fill(' ', depth * 2);
  out.put('<');
  out.put(kItemTagBytes, qsizetype(std::strlen(kItemTagBytes)));
  if (depth == 0) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, GlobalConst::VersionNumber).ptr;
    out.put(" version=\"", 10);
    out.put(digits, end - digits);
    out.put('"');
  }
  out.put(" id=\"", 5);
  putEscaped(out, fId, true);
  out.put("\" p_id=\"", 8);
  putEscaped(out, fParentId, true);
  out.put("\">\n", 3);
  putField(out, field, "fn", fFileName);
  putNumber(out, field, "i_k", fItemKind);
  putNumber(out, field, "s", fSize);
  putNumber(out, field, "e", fError);
  putNumber(out, field, "dt_w", fDateWrite);
  putNumber(out, field, "dt_c", fDateCreate);
  putNumber(out, field, "dr_k", fDriveKind);
  putNumber(out, field, "src_pl", fSourcePlatform);
  putBool(out, field, "win_v", fWinAttrValid);
  if (fWinAttrValid) putNumber(out, field, "win_a", fWinAttr);
  putBool(out, field, "px_v", fPosixValid);
  if (fPosixValid) {
    putNumber(out, field, "px_m", fPosixMode);
    putNumber(out, field, "px_u", fPosixUid);
    putNumber(out, field, "px_g", fPosixGid);
    putField(out, field, "px_un", fPosixUserName);
    putField(out, field, "px_gn", fPosixGroupName);
  }
  putField(out, field, "desc", fDescription);
  putNumber(out, field, "icn_idx", fIconIndex);
  putBool(out, field, "ovwr", fOverwrite);
  putField(out, field, "s_f", fSpecialFolder);

  out.fill(' ', field);
  const bool deeper = depth >= kMaxFileTreeDepth && !fItems.isEmpty();
  if (deeper && Sink::kWrites) {
    // Our reader would refuse the whole document; the peer gets this item without the levels below it.
    TSimpleLogTech::log("TMyFtpFileHeader::writeDocument: tree deeper than the cap, lower levels left out");
  }
  const qsizetype listTagLength = qsizetype(std::strlen(kListTagBytes));
  if (fItems.isEmpty() || deeper) {
    out.put('<');
    out.put(kListTagBytes, listTagLength);
    out.put("/>\n", 3);
  } else {
    out.put('<');
    out.put(kListTagBytes, listTagLength);
    out.put(">\n", 2);
    for (TMyFtpFileHeader* child : fItems) {
      QMutexLocker locker(&child->fMutex);
      if (!child->writeItemTo(out, depth + 1, limit)) return false;
      if (limit >= 0 && out.size() > limit) return false;
    }
    out.fill(' ', field);
    out.put("</", 2);
    out.put(kListTagBytes, listTagLength);
    out.put(">\n", 2);
  }
  out.fill(' ', depth * 2);
  out.put("</", 2);
  out.put(kItemTagBytes, qsizetype(std::strlen(kItemTagBytes)));
  out.put(">\n", 2);
  return limit < 0 || out.size() <= limit;
}

bool TMyFtpFileHeader::writeDocument(QByteArray& out, qint64 limit) {
  out.clear();
  TArraySink sink(out);
  sink.put(kDeclaration, qsizetype(sizeof kDeclaration - 1));
  QMutexLocker locker(&fMutex);
  return writeItemTo(sink, 0, limit);
}

qint64 TMyFtpFileHeader::documentBytes(qint64 limit) {
  TCountSink sink;
  sink.put(kDeclaration, qsizetype(sizeof kDeclaration - 1));
  QMutexLocker locker(&fMutex);
  writeItemTo(sink, 0, limit);
  return sink.size();
}

void TMyFtpFileHeader::writeDocumentPieces(const std::function<void(const char*, qsizetype)>& sink) {
  TPieceSink pieces(sink);
  pieces.put(kDeclaration, qsizetype(sizeof kDeclaration - 1));
  {
    QMutexLocker locker(&fMutex);
    writeItemTo(pieces, 0, -1);
  }
  pieces.flush();
}
