#pragma once
// A streaming look at a document that a peer or another process sent, taken before it may become a tree. Qt's
// document tree costs a few hundred bytes per node (an element with attributes several kilobytes) and is walked
// and freed recursively, so a small document of many empty elements, or one nested deep, is refused here, where
// reading costs no more than the bytes themselves.
#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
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

// Without a DTD every unit of text costs at least a byte of the document (a reference several, a character outside
// the BMP four bytes for two units), so its text is never longer than it is; twice that leaves room to spare.
constexpr qint64 kMaxXmlTextPerDocumentByte = 2;

// What one kind of record may cost before it becomes a tree.
struct TXmlReadLimits {
  qint64 maxBytes = 0;  // the document itself, after inflating
  qint64 maxNodes = 0;  // elements, attributes and non-blank texts, each attribute map weighted as above
  // A document type that only names an outside DTD, which no reader of ours ever loads (a property list's); an
  // internal subset is refused even then, since its entities would be expanded.
  bool allowExternalDoctype = false;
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

// The token-by-token rules every reader of ours applies, whether it builds a tree or not. No document of ours has a
// DTD: Qt's reader expands an entity declared in one at every reference, so a few kilobytes of declaration and
// references stand for hundreds of megabytes of text. A DTD (unless the limits allow an outside one) and a reference
// the reader could not resolve are malformed; the text (character data, attribute values, comments, instructions)
// is counted against kMaxXmlTextPerDocumentByte times the document's size. A reader runs checkXmlDoctype on the
// bytes before its first readNext: by the time the DTD token comes, its internal subset has been read.
class TXmlTokenGuard {
 public:
  TXmlTokenGuard(qint64 documentBytes, const TXmlReadLimits& limits);
  // Called after each readNext: Fits, or why the document is refused (Malformed or TooLarge).
  TXmlShape check(const QXmlStreamReader& reader);

 private:
  qint64 fTextLeft;
  bool fAllowExternalDoctype;
};

// Looks for a document type declaration in the bytes themselves, before any Qt reader gets them: Qt's reader reads
// a DTD's whole internal subset, expanding and keeping each parameter-entity reference there (3 bytes standing for
// kilobytes), before it reports the DTD, and it takes a DTD after the root's start tag too. So "<!DOCTYPE" is
// refused wherever it stands, in UTF-8 and in each UTF-16 and UTF-32 byte order, and so is an XML declaration naming
// an encoding in which it could hide. Where the limits allow an outside DTD, a declaration that names one and has no
// internal subset passes. Malformed or Fits; one pass per byte form, nothing allocated.
TXmlShape checkXmlDoctype(const QByteArray& document, const TXmlReadLimits& limits);

// One pass over `document` that stops at the first cap passed; never builds anything. Malformed means the document
// does not parse (both this and the tree parser use Qt's stream reader) or holds what TXmlTokenGuard refuses.
TXmlShape checkXmlShape(const QByteArray& document, const TXmlReadLimits& limits);
// For log lines: "fits", "malformed", "too large", "nested too deeply", "too many nodes".
const char* xmlShapeText(TXmlShape shape);

// The one way a tree is made from bytes another party wrote: the streaming check first, then Qt's parser, which so
// never sees a DTD. False (and `doc` empty) when either refuses; `shape` says which (Fits when only the parser did).
bool readXmlTree(const QByteArray& document, const TXmlReadLimits& limits, QDomDocument& doc,
                 TXmlShape* shape = nullptr);
