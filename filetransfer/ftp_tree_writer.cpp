// The item tree's document written straight from the fields: the bytes TMyXmlBase::serialize makes through a
// document tree (indented by one space a level, the escapes and empty-element forms of that writer), without
// building the tree, whose nodes cost many times the document's size in memory and most of a large listing's
// time.
#include <QMutexLocker>

#include "filetransfer/ftp_file_header.h"
#include "foundation/global_const.h"
#include "foundation/simple_log.h"

namespace {

// Appends `text` as UTF-8 with the document writer's escapes: "<" and "&" always, ">" after "]]", and in an
// attribute value also the double quote, tab, line feed and carriage return; in element text the carriage return.
void appendEscaped(QByteArray& out, QStringView text, bool attribute) {
  qsizetype start = 0;
  const qsizetype length = text.size();
  auto flush = [&](qsizetype end) {
    if (end > start) out.append(text.mid(start, end - start).toUtf8());
  };
  for (qsizetype i = 0; i < length; ++i) {
    const char16_t c = text[i].unicode();
    const char* replacement = nullptr;
    switch (c) {
      case u'<':
        replacement = "&lt;";
        break;
      case u'&':
        replacement = "&amp;";
        break;
      case u'>':
        if (i >= 2 && text[i - 1] == u']' && text[i - 2] == u']') replacement = "&gt;";
        break;
      case u'"':
        if (attribute) replacement = "&quot;";
        break;
      case u'\r':
        replacement = "&#xd;";
        break;
      case u'\n':
        if (attribute) replacement = "&#xa;";
        break;
      case u'\t':
        if (attribute) replacement = "&#x9;";
        break;
      default:
        break;
    }
    if (!replacement) continue;
    flush(i);
    out.append(replacement);
    start = i + 1;
  }
  flush(length);
}

void appendIndent(QByteArray& out, int depth) { out.append(qsizetype(depth), ' '); }

// One field element, "<tag>text</tag>": every field holds a text node, even an empty one.
void appendField(QByteArray& out, int depth, const char* tag, QStringView text) {
  appendIndent(out, depth);
  out.append('<').append(tag).append('>');
  appendEscaped(out, text, false);
  out.append("</").append(tag).append(">\n");
}

void appendNumber(QByteArray& out, int depth, const char* tag, qint64 value) {
  appendIndent(out, depth);
  out.append('<').append(tag).append('>').append(QByteArray::number(value)).append("</").append(tag).append(">\n");
}

void appendBool(QByteArray& out, int depth, const char* tag, bool value) {
  appendField(out, depth, tag, value ? GlobalConst::sTrue : GlobalConst::sFalse);
}

}  // namespace

bool TMyFtpFileHeader::writeDocument(QByteArray& out, qint64 limit) {
  out.clear();
  out.append("<?xml version='1.0'?>\n");
  QMutexLocker locker(&fMutex);
  return writeItem(out, 0, limit);
}

bool TMyFtpFileHeader::writeItem(QByteArray& out, int depth, qint64 limit) {
  const int field = depth * 2 + 1;
  appendIndent(out, depth * 2);
  out.append('<').append(kItemTagBytes);
  if (depth == 0) out.append(" version=\"").append(QByteArray::number(GlobalConst::VersionNumber)).append('"');
  out.append(" id=\"");
  appendEscaped(out, fId, true);
  out.append("\" p_id=\"");
  appendEscaped(out, fParentId, true);
  out.append("\">\n");
  appendField(out, field, "fn", fFileName);
  appendNumber(out, field, "i_k", fItemKind);
  appendNumber(out, field, "s", fSize);
  appendNumber(out, field, "e", fError);
  appendNumber(out, field, "dt_w", fDateWrite);
  appendNumber(out, field, "dt_c", fDateCreate);
  appendNumber(out, field, "dr_k", fDriveKind);
  appendNumber(out, field, "src_pl", fSourcePlatform);
  appendBool(out, field, "win_v", fWinAttrValid);
  if (fWinAttrValid) appendNumber(out, field, "win_a", fWinAttr);
  appendBool(out, field, "px_v", fPosixValid);
  if (fPosixValid) {
    appendNumber(out, field, "px_m", fPosixMode);
    appendNumber(out, field, "px_u", fPosixUid);
    appendNumber(out, field, "px_g", fPosixGid);
    appendField(out, field, "px_un", fPosixUserName);
    appendField(out, field, "px_gn", fPosixGroupName);
  }
  appendField(out, field, "desc", fDescription);
  appendNumber(out, field, "icn_idx", fIconIndex);
  appendBool(out, field, "ovwr", fOverwrite);
  appendField(out, field, "s_f", fSpecialFolder);

  appendIndent(out, field);
  const bool deeper = depth >= kMaxFileTreeDepth && !fItems.isEmpty();
  if (deeper) {
    // Our reader would refuse the whole document; the peer gets this item without the levels below it.
    TSimpleLogTech::log("TMyFtpFileHeader::writeDocument: tree deeper than the cap, lower levels left out");
  }
  if (fItems.isEmpty() || deeper) {
    out.append('<').append(kListTagBytes).append("/>\n");
  } else {
    out.append('<').append(kListTagBytes).append(">\n");
    for (TMyFtpFileHeader* child : fItems) {
      QMutexLocker locker(&child->fMutex);
      if (!child->writeItem(out, depth + 1, limit)) return false;
      if (limit >= 0 && out.size() > limit) return false;
    }
    appendIndent(out, field);
    out.append("</").append(kListTagBytes).append(">\n");
  }
  appendIndent(out, depth * 2);
  out.append("</").append(kItemTagBytes).append(">\n");
  return limit < 0 || out.size() <= limit;
}
