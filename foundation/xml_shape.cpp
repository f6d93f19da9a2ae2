#include "foundation/xml_shape.h"

#include <cstring>
#include <iterator>

TXmlBlockReader::TXmlBlockReader(const QByteArray& document) {
  // Shares the array's bytes; nothing is copied.
  fSource.setData(document);
  fSource.open(QIODevice::ReadOnly);
  fReader.setDevice(&fSource);
}

TXmlTokenGuard::TXmlTokenGuard(qint64 documentBytes, const TXmlReadLimits& limits)
    : fTextLeft(kMaxXmlTextPerDocumentByte * qMax(documentBytes, qint64(0))),
      fAllowExternalDoctype(limits.allowExternalDoctype) {}

TXmlShape TXmlTokenGuard::check(const QXmlStreamReader& reader) {
  qint64 text = 0;
  switch (reader.tokenType()) {
    case QXmlStreamReader::DTD:
      // The reader has only stored the declarations so far; stopping here, nothing was expanded. An outside DTD
      // is never loaded, and without an internal subset nothing is declared.
      if (!fAllowExternalDoctype || reader.text().contains(u'[') || !reader.entityDeclarations().isEmpty())
        return TXmlShape::Malformed;
      return TXmlShape::Fits;
    case QXmlStreamReader::EntityReference:
      // Only an entity that no DTD of ours could declare comes as a token of its own.
      return TXmlShape::Malformed;
    case QXmlStreamReader::StartElement:
      for (const QXmlStreamAttribute& attribute : reader.attributes()) text += attribute.value().size();
      break;
    case QXmlStreamReader::Characters:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
      text = reader.text().size() + reader.processingInstructionData().size();
      break;
    default:
      break;
  }
  fTextLeft -= text;
  return fTextLeft < 0 ? TXmlShape::TooLarge : TXmlShape::Fits;
}

namespace {

// The byte forms Qt's reader may read a document in: UTF-8 (and the one-byte encodings that share its ASCII), and
// UTF-16 and UTF-32 in either byte order, picked from a byte-order mark, from how the first "<" looks or from the
// XML declaration.
struct TByteForm {
  int width;
  bool bigEndian;
};
constexpr TByteForm kByteForms[] = {{1, false}, {2, false}, {2, true}, {4, false}, {4, true}};
constexpr int kByteFormCount = int(std::size(kByteForms));

// Encodings an XML declaration may name. Each lays out ASCII in one of the forms above, so a "<!DOCTYPE" is found
// whatever the reader switches to; any other (EBCDIC, UTF-7, ...) could spell one in bytes nobody looks for.
constexpr const char* kReadableEncodings[] = {"UTF-8",        "UTF8",     "US-ASCII", "ASCII",    "ISO-8859-1",
                                              "ISO8859-1",    "LATIN1",   "ISO-8859-15", "WINDOWS-1252", "UTF-16",
                                              "UTF-16LE",     "UTF-16BE", "UTF-32",   "UTF-32LE", "UTF-32BE"};

QByteArray inForm(const char* ascii, TByteForm form) {
  const qsizetype length = qsizetype(std::strlen(ascii));
  QByteArray bytes(length * form.width, '\0');
  for (qsizetype i = 0; i < length; ++i) bytes[i * form.width + (form.bigEndian ? form.width - 1 : 0)] = ascii[i];
  return bytes;
}

// What the scan looks for, in each byte form; made once.
struct TMarkup {
  QByteArray doctype[kByteFormCount];
  QByteArray declaration[kByteFormCount];
  QByteArray declarationEnd[kByteFormCount];
  TMarkup() {
    for (int f = 0; f < kByteFormCount; ++f) {
      doctype[f] = inForm("<!DOCTYPE", kByteForms[f]);
      declaration[f] = inForm("<?xml", kByteForms[f]);
      declarationEnd[f] = inForm("?>", kByteForms[f]);
    }
  }
};

const TMarkup& markup() {
  static const TMarkup instance;
  return instance;
}

// The character at `unit` of `bytes` read in `form`; 0 past the end, 0xFFFF for anything outside ASCII.
char32_t unitAt(QByteArrayView bytes, qsizetype unit, TByteForm form) {
  const qsizetype at = unit * form.width;
  if (at < 0 || at + form.width > bytes.size()) return 0;
  char32_t value = 0;
  for (int i = 0; i < form.width; ++i) {
    const uchar byte = uchar(bytes[at + (form.bigEndian ? i : form.width - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value < 0x80 ? value : 0xFFFF;
}

bool isXmlSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text of an XML declaration, `body` (what stands between "<?xml" and "?>"), read in `form`: false when it
// names an encoding outside kReadableEncodings, or its encoding cannot be made out.
bool declarationReadable(QByteArrayView body, TByteForm form) {
  const qsizetype units = body.size() / form.width;
  QByteArray text;  // the declaration in ASCII, any other character as DEL
  for (qsizetype i = 0; i < units; ++i) {
    const char32_t c = unitAt(body, i, form);
    text += c == 0xFFFF || c == 0 ? '\x7f' : char(c);
  }
  qsizetype at = text.indexOf("encoding");
  if (at < 0) return true;  // UTF-8, or the form the reader already picked
  at += 8;
  while (at < text.size() && isXmlSpace(text[at])) ++at;
  if (at >= text.size() || text[at] != '=') return false;
  ++at;
  while (at < text.size() && isXmlSpace(text[at])) ++at;
  if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return false;
  const qsizetype end = text.indexOf(text[at], at + 1);
  if (end < 0) return false;
  const QByteArray name = text.mid(at + 1, end - at - 1).toUpper();
  for (const char* readable : kReadableEncodings) {
    if (name == readable) return true;
  }
  return false;
}

// Where the document type declaration starting at `from` (just past "<!DOCTYPE", in UTF-8) ends, just past its
// ">"; -1 when it has an internal subset or no end. A "[" inside a quoted literal counts too: no DTD name of ours
// has one, and a reader that disagreed about the quotes must never reach a subset.
qsizetype outsideDoctypeEnd(QByteArrayView document, qsizetype from) {
  for (qsizetype at = from; at < document.size(); ++at) {
    const char c = document[at];
    if (c == '[') return -1;
    if (c == '>') return at + 1;
    if (c == '"' || c == '\'') {
      const qsizetype close = document.indexOf(c, at + 1);
      if (close < 0) return -1;
      if (document.sliced(at, close - at).contains('[')) return -1;
      at = close;
    }
  }
  return -1;
}

}  // namespace

TXmlShape checkXmlDoctype(const QByteArray& document, const TXmlReadLimits& limits) {
  const QByteArrayView bytes(document);
  const TMarkup& m = markup();
  for (int f = 0; f < kByteFormCount; ++f) {
    const TByteForm form = kByteForms[f];
    // Every declaration, not only the first: the scan never guesses where the reader thinks the document starts.
    for (qsizetype at = bytes.indexOf(m.declaration[f]); at >= 0; at = bytes.indexOf(m.declaration[f], at + 1)) {
      const qsizetype body = at + m.declaration[f].size();
      const qsizetype end = bytes.indexOf(m.declarationEnd[f], body);
      if (end < 0) break;  // unfinished: the reader never gets to switch, nor does any later one end
      if (!declarationReadable(bytes.sliced(body, end - body), form)) return TXmlShape::Malformed;
      at = end;
    }
    for (qsizetype at = bytes.indexOf(m.doctype[f]); at >= 0; at = bytes.indexOf(m.doctype[f], at)) {
      if (!limits.allowExternalDoctype || form.width != 1) return TXmlShape::Malformed;
      at = outsideDoctypeEnd(bytes, at + m.doctype[f].size());
      if (at < 0) return TXmlShape::Malformed;
    }
  }
  return TXmlShape::Fits;
}

TXmlShape checkXmlShape(const QByteArray& document, const TXmlReadLimits& limits) {
  if (document.size() > limits.maxBytes) return TXmlShape::TooLarge;
  // Before the reader has seen a byte: it would read a DTD's internal subset before reporting it.
  if (const TXmlShape doctype = checkXmlDoctype(document, limits); doctype != TXmlShape::Fits) return doctype;
  TXmlBlockReader source(document);
  QXmlStreamReader& reader = source.reader();
  reader.setNamespaceProcessing(false);  // as the tree parser reads: prefixes are part of the names
  TXmlTokenGuard guard(document.size(), limits);
  int depth = 0;
  qint64 nodes = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    const TXmlShape refusal = guard.check(reader);
    if (refusal != TXmlShape::Fits) return refusal;
    switch (reader.tokenType()) {
      case QXmlStreamReader::StartElement: {
        if (++depth > kMaxXmlDepth) return TXmlShape::TooDeep;
        // Without namespace processing, namespace declarations are attributes too.
        const qint64 attributes = reader.attributes().size();
        nodes += 1 + attributes + (attributes > 0 ? kAttributeMapNodes : 0);
        break;
      }
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      case QXmlStreamReader::Characters:
        if (!reader.isCDATA() && reader.text().trimmed().isEmpty()) break;  // the tree drops blank text
        ++nodes;
        break;
      case QXmlStreamReader::Comment:
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference:
      case QXmlStreamReader::ProcessingInstruction:
        ++nodes;
        break;
      default:
        break;
    }
    if (nodes > limits.maxNodes) return TXmlShape::TooManyNodes;
  }
  return reader.hasError() ? TXmlShape::Malformed : TXmlShape::Fits;
}

bool readXmlTree(const QByteArray& document, const TXmlReadLimits& limits, QDomDocument& doc, TXmlShape* shape) {
  doc = QDomDocument();
  const TXmlShape checked = checkXmlShape(document, limits);
  if (shape) *shape = checked;
  if (checked != TXmlShape::Fits) return false;
  if (doc.setContent(document)) return true;
  doc = QDomDocument();
  return false;
}

const char* xmlShapeText(TXmlShape shape) {
  switch (shape) {
    case TXmlShape::Fits:
      return "fits";
    case TXmlShape::Malformed:
      return "malformed";
    case TXmlShape::TooLarge:
      return "too large";
    case TXmlShape::TooDeep:
      return "nested too deeply";
    case TXmlShape::TooManyNodes:
      return "too many nodes";
  }
  return "unknown";
}
