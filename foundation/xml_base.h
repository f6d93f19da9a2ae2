#pragma once
// The base of every record that is stored in a file, passed between our processes or sent to a peer.
// A record writes its fields as one child element each under its tag; the same fields then travel as a
// whole document (optionally zlib-compressed), as base64 text, nested in a parent record or in a list.
#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <limits>

#include "foundation/xml_shape.h"

// A kind that does not say otherwise: enough for any settings section or list of ours, far below what would let a
// flood of empty elements cost the process much.
constexpr qint64 kDefaultMaxXmlDocumentBytes = qint64(4) << 20;
// Copies of our own records (assign) are read without byte or node caps; only the fixed depth cap holds.
constexpr TXmlReadLimits kOwnRecordReadLimits{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};

class MyBaseClass {
 public:
  virtual ~MyBaseClass();
  virtual void dummy();
};

class TMyXmlBase : public MyBaseClass {
 public:
  TMyXmlBase();
  ~TMyXmlBase() override;
  TMyXmlBase(const TMyXmlBase&) = delete;
  TMyXmlBase& operator=(const TMyXmlBase&) = delete;

  // Every field back to the default its reader passes; defaults are stated once, in unSerializeFromNode.
  virtual void resetDefault();
  // Copies `other` through its serialized form when both have the same dynamic type; otherwise no change.
  virtual void assign(TMyXmlBase& other);
  // The whole document; false (and `out` untouched) only when the tag cannot make a document.
  virtual bool serialize(QByteArray& out);
  // Bytes that do not inflate or parse leave every field at its default (true). A document past fReadLimits is
  // never built into a tree: every field at its default, a technical-log line, and false.
  virtual bool unSerialize(const QByteArray& in);
  virtual QString serializeToBase64();
  virtual bool unSerializeFromBase64(QString& text);
  virtual void serializeToNode(QDomElement& el) = 0;
  virtual void unSerializeFromNode(QDomElement& el) = 0;
  // The record as the unique child element `XmlRootName` of `parent`.
  virtual void serializeToParentNode(QDomElement& parent);
  // Reads the first child element `XmlRootName` of `parent`; without one the record stays as it is.
  virtual void unSerializeFromParentNode(QDomElement& parent);

  // Typed values: every writer formats and goes through writeStringNodeValue, every reader through
  // readStringNodeValue, so overriding the string pair changes the form of all values of a record.
  virtual void writeStringNodeValue(QDomElement& el, QString tag, QString value);
  virtual QString readStringNodeValue(QDomElement& el, QString tag, QString defaultValue);
  virtual void writeBoolNodeValue(QDomElement& el, QString tag, bool value);
  virtual bool readBoolNodeValue(QDomElement& el, QString tag, bool defaultValue);
  virtual void writeInt32NodeValue(QDomElement& el, QString tag, int value);
  virtual int readInt32NodeValue(QDomElement& el, QString tag, int defaultValue);
  virtual void writeUInt32NodeValue(QDomElement& el, QString tag, unsigned int value);
  virtual unsigned int readUInt32NodeValue(QDomElement& el, QString tag, unsigned int defaultValue);
  virtual void writeInt64NodeValue(QDomElement& el, QString tag, long long value);
  virtual long long readInt64NodeValue(QDomElement& el, QString tag, long long defaultValue);
  virtual void writeUInt64NodeValue(QDomElement& el, QString tag, unsigned long long value);
  virtual unsigned long long readUInt64NodeValue(QDomElement& el, QString tag, unsigned long long defaultValue);
  virtual void writeDataNodeValue(QDomElement& el, QString tag, QByteArray& value);
  // Base64 text decoded; a missing element or empty text gives an empty array.
  virtual QByteArray readDataNodeValue(QDomElement& el, QString tag);

  // The first child `tag` of `parent` emptied of its content, or a new one appended as the last child.
  QDomElement appendUniqueTag(QDomElement& parent, QString tag);
  // The same without a record; what appendUniqueTag and saveList share.
  static QDomElement uniqueChildElement(QDomElement& parent, const QString& tag);

  // Writes the items into the container `listName` of `parent` (emptied first), each under its own mutex.
  template <class T>
  static void saveList(QString listName, QList<T*>& list, QDomElement& parent);
  // Appends one new T per child of the container `listName` named by T's tag, in document order; other
  // children are skipped; without a container the list is untouched. The caller owns the new items.
  template <class T>
  static void loadList(QString listName, QList<T*>& list, QDomElement& parent);

  // Guards the record's fields; taken while they are written to or read from an element. A nested record's
  // mutex is taken inside its parent's.
  QRecursiveMutex fMutex;
  QString XmlRootName;
  bool fCompress = false;
  // What unSerialize accepts of this kind; a kind sized differently sets it in its constructor, a channel that
  // carries a kind in a smaller frame may lower it before reading.
  TXmlReadLimits fReadLimits = TXmlReadLimits::forBytes(kDefaultMaxXmlDocumentBytes);

 protected:
  // Inflates (when fCompress) within fReadLimits.maxBytes and runs the streaming check: true with the document
  // in `plain` when it may become a tree; `malformed` says a refusal is only a document that does not parse.
  bool boundedDocument(const QByteArray& in, QByteArray& plain, bool& malformed, const char* who);
};

class TMyXmlBaseWithId : public TMyXmlBase {
 public:
  TMyXmlBaseWithId();
  ~TMyXmlBaseWithId() override;
  // Descendants call these first, so the "id" attribute is handled before their own fields.
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // A new braced UUID at construction; empty after reading an element without "id".
  QString fId;
};

template <class T>
void TMyXmlBase::saveList(QString listName, QList<T*>& list, QDomElement& parent) {
  QDomElement container = TMyXmlBase::uniqueChildElement(parent, listName);
  QDomDocument doc = container.ownerDocument();
  for (T* item : list) {
    QMutexLocker locker(&item->fMutex);
    QDomElement child = doc.createElement(item->XmlRootName);
    container.appendChild(child);
    item->serializeToNode(child);
  }
}

template <class T>
void TMyXmlBase::loadList(QString listName, QList<T*>& list, QDomElement& parent) {
  QDomElement container = parent.firstChildElement(listName);
  if (container.isNull()) return;
  QString itemTag;
  {
    T probe;
    itemTag = probe.XmlRootName;
  }
  for (QDomElement child = container.firstChildElement(itemTag); !child.isNull();
       child = child.nextSiblingElement(itemTag)) {
    T* item = new T();
    item->unSerializeFromNode(child);
    list.append(item);
  }
}
