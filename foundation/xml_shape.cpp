#include "foundation/xml_shape.h"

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

TXmlShape checkXmlShape(const QByteArray& document, const TXmlReadLimits& limits) {
  if (document.size() > limits.maxBytes) return TXmlShape::TooLarge;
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
