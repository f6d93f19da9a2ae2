#include "foundation/xml_shape.h"

TXmlBlockReader::TXmlBlockReader(const QByteArray& document) {
  // Shares the array's bytes; nothing is copied.
  fSource.setData(document);
  fSource.open(QIODevice::ReadOnly);
  fReader.setDevice(&fSource);
}

TXmlShape checkXmlShape(const QByteArray& document, const TXmlReadLimits& limits) {
  if (document.size() > limits.maxBytes) return TXmlShape::TooLarge;
  TXmlBlockReader source(document);
  QXmlStreamReader& reader = source.reader();
  reader.setNamespaceProcessing(false);  // as the tree parser reads: prefixes are part of the names
  int depth = 0;
  qint64 nodes = 0;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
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
