#pragma once
// A streaming look at a document that a peer or another process sent, taken before it may become a tree. Qt's
// document tree costs a few hundred bytes per node (an element with attributes several kilobytes) and is walked
// and freed recursively, so a small document of many empty elements, or one nested deep, is refused here, where
// reading costs no more than the bytes themselves.
#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>
#include <QtGlobal>

// No record of ours nests deeper than about ten levels; each level of a tree costs some stack whenever Qt walks
// or frees it, so this stays far below what any thread's stack holds.
constexpr int kMaxXmlDepth = 64;
// The densest real record spends more bytes than this on each node (element, attribute or text): a kind's node
// cap is its byte cap divided by this.
constexpr qint64 kMinBytesPerXmlNode = 16;
// The tree keeps a map for the attributes of an element that has any, worth about this many plain elements.
constexpr qint64 kAttributeMapNodes = 8;

// What one kind of record may cost before it becomes a tree.
struct TXmlReadLimits {
  qint64 maxBytes = 0;  // the document itself, after inflating
  qint64 maxNodes = 0;  // elements, attributes and non-blank texts, each attribute map weighted as above
  // The usual form: a node cap derived from the byte cap.
  static constexpr TXmlReadLimits forBytes(qint64 bytes) { return {bytes, bytes / kMinBytesPerXmlNode}; }
};

// Qt's stream reader over a document held in memory, fed from a device a block at a time: given the whole array, the
// reader first decodes all of it into one string, twice the document's size (+256 MiB for a 128 MiB record).
class TXmlBlockReader {
 public:
  explicit TXmlBlockReader(const QByteArray& document);
  QXmlStreamReader& reader() { return fReader; }

 private:
  QBuffer fSource;
  QXmlStreamReader fReader;
};

enum class TXmlShape { Fits, Malformed, TooLarge, TooDeep, TooManyNodes };

// One pass over `document` that stops at the first cap passed; never builds anything. Malformed means the tree
// parser would refuse the document too (both use Qt's stream reader).
TXmlShape checkXmlShape(const QByteArray& document, const TXmlReadLimits& limits);
// For log lines: "fits", "malformed", "too large", "nested too deeply", "too many nodes".
const char* xmlShapeText(TXmlShape shape);
