/*
 * Gives every record its document, base64, nested and typed-value forms. A record's own
 * serializeToNode and unSerializeFromNode write or read its fields, always under its recursive
 * fMutex. Each value is one child element written through writeStringNodeValue and read through
 * readStringNodeValue. unSerialize first inflates and shape-checks the bytes with boundedDocument
 * outside the lock, and only a document that passes becomes a tree. A refused or unparsable
 * document still goes through unSerializeFromNode, with an element that has no children, so the
 * record ends at its defaults rather than half-read.
 */
#include "foundation/xml_base.h"

#include <QDebug>
#include <QMutexLocker>
#include <QUuid>
#include <typeinfo>

#include "foundation/compression.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/simple_log.h"

MyBaseClass::~MyBaseClass() = default;

void MyBaseClass::dummy() { qDebug("MyBaseClass::dummy"); }

TMyXmlBase::TMyXmlBase() = default;

TMyXmlBase::~TMyXmlBase() = default;

// The mutex is taken here because unSerializeFromNode is called directly, not through a wrapper
// that locks.
void TMyXmlBase::resetDefault() {
  QMutexLocker locker(&fMutex);
  QDomDocument empty;
  // The readers test el.isNull() first, so each field takes the default its reader is given.
  QDomElement none = empty.documentElement();  // a null element: every reader returns its default
  unSerializeFromNode(none);
}

void TMyXmlBase::assign(TMyXmlBase& other) {
  // Records of different dynamic types would not read each other's element names, so the call does
  // nothing.
  if (typeid(*this) != typeid(other)) return;
  // serialize and unSerialize each take their own record's mutex, so the two are never held together.
  QByteArray buffer;
  if (!other.serialize(buffer)) return;
  // A copy of a record of ours is nobody's input: it is read without the caps on what peers send (which could
  // refuse a record that came in compact and is written indented).
  QMutexLocker locker(&fMutex);
  // The record's own limits are saved and restored, so a kind or channel that lowered them keeps
  // its setting after the copy.
  const TXmlReadLimits limits = fReadLimits;
  fReadLimits = kOwnRecordReadLimits;
  unSerialize(buffer);
  fReadLimits = limits;
}

bool TMyXmlBase::serialize(QByteArray& out) {
  if (XmlRootName.isEmpty()) qDebug("Warning! XmlRootName is empty.");
  // The declaration is written as text, not kept as a node: Qt compiles a regular expression each time it writes
  // a document whose first node is a declaration, several times the cost of the rest of a message. The bytes
  // are the same as the declaration node's.
  static const QByteArray declaration = QByteArrayLiteral("<?xml version='1.0'?>\n");
  // For example, root "Peer" and version 5 give "<Peer version='5'></Peer>". An empty or invalid
  // tag fails setContent, which is the only false return before compression.
  const QString skeleton = QStringLiteral("<") + XmlRootName + QStringLiteral(" version='") +
                           QString::number(GlobalConst::VersionNumber) + QStringLiteral("'></") + XmlRootName +
                           QStringLiteral(">");
  QDomDocument doc;
  if (!doc.setContent(skeleton)) return false;
  QDomElement root = doc.documentElement();
  {
    QMutexLocker locker(&fMutex);
    serializeToNode(root);
  }
  // The 1 indents each level by one space.
  QByteArray bytes = declaration + doc.toByteArray(1);
  if (fCompress) {
    QByteArray packed;
    // When compression fails, `out` is left unchanged.
    if (!TMyZLibCompressor::gzipCompress(bytes, packed, -1)) return false;
    bytes = packed;
  }
  out = bytes;
  return true;
}

bool TMyXmlBase::boundedDocument(const QByteArray& in, QByteArray& plain, bool& malformed, const char* who) {
  malformed = false;
  if (fCompress) {
    // The third argument caps inflation, so a small gzip body cannot expand past the kind's byte
    // limit.
    if (!TMyZLibCompressor::gzipDecompress(in, plain, fReadLimits.maxBytes)) {
      // Broken, cut short or inflating past the cap: read like a document that does not parse.
      if (!in.isEmpty()) {
        TSimpleLogTech::log(std::string(who) + ": " + XmlRootName.toStdString() + " document does not inflate within " +
                            std::to_string(fReadLimits.maxBytes) + " bytes");
      }
      plain.clear();
      malformed = true;
      return false;
    }
  } else {
    plain = in;
  }
  const TXmlShape shape = checkXmlShape(plain, fReadLimits);
  if (shape == TXmlShape::Fits) return true;
  plain.clear();
  // Only TooLarge, TooDeep or TooManyNodes leave `malformed` false. Those are the refusals that
  // are logged and that make unSerialize return false.
  malformed = shape == TXmlShape::Malformed;
  if (!malformed) {
    TSimpleLogTech::log(std::string(who) + ": " + XmlRootName.toStdString() + " document " + xmlShapeText(shape) +
                        ", refused");
  }
  return false;
}

bool TMyXmlBase::unSerialize(const QByteArray& in) {
  QByteArray plain;
  bool malformed = false;
  // Inflating and the streaming check run before the mutex is taken, so other users of the record
  // are not blocked meanwhile.
  const bool fits = boundedDocument(in, plain, malformed, "TMyXmlBase::unSerialize");
  QDomDocument doc;
  QMutexLocker locker(&fMutex);
  if (!fits || !doc.setContent(plain)) {
    QDomElement temp = doc.createElement(QStringLiteral("Temp document"));
    unSerializeFromNode(temp);
    // The result is true when the bytes fit but Qt's parser rejects them, and true when they are
    // malformed. It is false only for a document refused for its size, depth or node count.
    return fits || malformed;
  }
  // The root's name and "version" attribute are not checked: any well-formed document is read by element names.
  QDomElement root = doc.documentElement();
  unSerializeFromNode(root);
  return true;
}

QString TMyXmlBase::serializeToBase64() {
  QByteArray bytes;
  if (!serialize(bytes)) return QString();
  return THashUtils::DataToBase64(bytes);
}

bool TMyXmlBase::unSerializeFromBase64(QString& text) { return unSerialize(THashUtils::Base64ToData(text)); }

void TMyXmlBase::serializeToParentNode(QDomElement& parent) {
  QDomElement el = appendUniqueTag(parent, XmlRootName);
  QMutexLocker locker(&fMutex);
  serializeToNode(el);
}

void TMyXmlBase::unSerializeFromParentNode(QDomElement& parent) {
  // Unlike unSerialize, a missing element leaves the fields untouched instead of resetting them.
  QDomElement el = parent.firstChildElement(XmlRootName);
  if (el.isNull()) return;
  QMutexLocker locker(&fMutex);
  unSerializeFromNode(el);
}

QDomElement TMyXmlBase::uniqueChildElement(QDomElement& parent, const QString& tag) {
  QDomElement el = parent.firstChildElement(tag);
  if (!el.isNull()) {
    while (el.hasChildNodes()) el.removeChild(el.firstChild());
    return el;
  }
  el = parent.ownerDocument().createElement(tag);
  parent.appendChild(el);
  return el;
}

QDomElement TMyXmlBase::appendUniqueTag(QDomElement& parent, QString tag) { return uniqueChildElement(parent, tag); }

void TMyXmlBase::writeStringNodeValue(QDomElement& el, QString tag, QString value) {
  QDomElement child = appendUniqueTag(el, tag);
  child.appendChild(el.ownerDocument().createTextNode(value));
}

QString TMyXmlBase::readStringNodeValue(QDomElement& el, QString tag, QString defaultValue) {
  if (el.isNull()) return defaultValue;
  const QDomElement child = el.firstChildElement(tag);
  // A present but empty element gives an empty string, not the default.
  if (child.isNull()) return defaultValue;
  return child.text();
}

void TMyXmlBase::writeBoolNodeValue(QDomElement& el, QString tag, bool value) {
  writeStringNodeValue(el, tag, value ? GlobalConst::sTrue : GlobalConst::sFalse);
}

bool TMyXmlBase::readBoolNodeValue(QDomElement& el, QString tag, bool defaultValue) {
  const QString text = readStringNodeValue(el, tag, QString());
  // Any other text, including a missing element, gives the default, so a field written by a newer
  // build with a different spelling reads as unset.
  if (text == GlobalConst::sTrue) return true;
  if (text == GlobalConst::sFalse) return false;
  return defaultValue;
}

void TMyXmlBase::writeInt32NodeValue(QDomElement& el, QString tag, int value) {
  writeStringNodeValue(el, tag, QString::number(value));
}

int TMyXmlBase::readInt32NodeValue(QDomElement& el, QString tag, int defaultValue) {
  bool ok = false;
  // Text that is not a whole base-10 int, such as "12abc" or "3000000000", sets ok to false and
  // gives the default.
  const int value = readStringNodeValue(el, tag, QString()).toInt(&ok, 10);
  return ok ? value : defaultValue;
}

void TMyXmlBase::writeUInt32NodeValue(QDomElement& el, QString tag, unsigned int value) {
  writeStringNodeValue(el, tag, QString::number(value));
}

unsigned int TMyXmlBase::readUInt32NodeValue(QDomElement& el, QString tag, unsigned int defaultValue) {
  bool ok = false;
  // Text such as "-1" does not parse as unsigned and gives the default.
  const unsigned int value = readStringNodeValue(el, tag, QString()).toUInt(&ok, 10);
  return ok ? value : defaultValue;
}

void TMyXmlBase::writeInt64NodeValue(QDomElement& el, QString tag, long long value) {
  writeStringNodeValue(el, tag, QString::number(value));
}

long long TMyXmlBase::readInt64NodeValue(QDomElement& el, QString tag, long long defaultValue) {
  bool ok = false;
  const long long value = readStringNodeValue(el, tag, QString()).toLongLong(&ok, 10);
  return ok ? value : defaultValue;
}

void TMyXmlBase::writeUInt64NodeValue(QDomElement& el, QString tag, unsigned long long value) {
  writeStringNodeValue(el, tag, QString::number(value));
}

unsigned long long TMyXmlBase::readUInt64NodeValue(QDomElement& el, QString tag, unsigned long long defaultValue) {
  bool ok = false;
  const unsigned long long value = readStringNodeValue(el, tag, QString()).toULongLong(&ok, 10);
  return ok ? value : defaultValue;
}

void TMyXmlBase::writeDataNodeValue(QDomElement& el, QString tag, QByteArray& value) {
  writeStringNodeValue(el, tag, THashUtils::DataToBase64(value));
}

QByteArray TMyXmlBase::readDataNodeValue(QDomElement& el, QString tag) {
  return THashUtils::Base64ToData(readStringNodeValue(el, tag, QString()));
}

TMyXmlBaseWithId::TMyXmlBaseWithId() : fId(QUuid::createUuid().toString()) {}

TMyXmlBaseWithId::~TMyXmlBaseWithId() = default;

void TMyXmlBaseWithId::serializeToNode(QDomElement& el) { el.setAttribute(QStringLiteral("id"), fId); }

// An element without "id" clears fId to an empty string. The UUID made at construction is not
// kept.
void TMyXmlBaseWithId::unSerializeFromNode(QDomElement& el) { fId = el.attribute(QStringLiteral("id")); }
