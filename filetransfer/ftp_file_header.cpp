#include "filetransfer/ftp_file_header.h"

#include <QMutexLocker>
#include <QUuid>
#include <QXmlStreamReader>
#include <limits>
#include <utility>
#include <vector>

#include "filetransfer/ftp_records.h"
#include "foundation/compression.h"
#include "foundation/simple_log.h"
#include "foundation/xml_shape.h"

const QString TMyFtpFileHeader::Special_Folder_Computer = QStringLiteral(":COMPUTER:");
const QString TMyFtpFileHeader::Special_Folder_User_Documents = QStringLiteral(":DOCUMENTS:");
const QString TMyFtpFileHeader::Special_Folder_User_Desktop = QStringLiteral(":DESKTOP_USER:");
const QString TMyFtpFileHeader::Special_Folder_Common_Desktop = QStringLiteral(":DESKTOP_COMMON:");
const QString TMyFtpFileHeader::Special_Folder_Program_Data = QStringLiteral(":PROGRAM_DATA:");

namespace {

const QString kItemTag = QStringLiteral("file_header");
const QString kListTag = QStringLiteral("file_header_s");

// Every tree level is two elements (the item and its child list), plus the root's field elements and their text.
constexpr int kMaxDocumentNesting = 2 * kMaxFileTreeDepth + 4;

// The item's fields, by element name, in the order TItemTexts keeps them.
enum TField : int {
  kFieldName, kFieldKind, kFieldSize, kFieldError, kFieldDateWrite, kFieldDateCreate, kFieldDriveKind,
  kFieldPlatform, kFieldWinValid, kFieldWinAttr, kFieldPosixValid, kFieldPosixMode, kFieldPosixUid, kFieldPosixGid,
  kFieldPosixUser, kFieldPosixGroup, kFieldDescription, kFieldIcon, kFieldOverwrite, kFieldSpecial, kFieldOldAttr,
  kFieldCount
};

const QString kFieldTags[kFieldCount] = {
    QStringLiteral("fn"),    QStringLiteral("i_k"),   QStringLiteral("s"),     QStringLiteral("e"),
    QStringLiteral("dt_w"),  QStringLiteral("dt_c"),  QStringLiteral("dr_k"),  QStringLiteral("src_pl"),
    QStringLiteral("win_v"), QStringLiteral("win_a"), QStringLiteral("px_v"),  QStringLiteral("px_m"),
    QStringLiteral("px_u"),  QStringLiteral("px_g"),  QStringLiteral("px_un"), QStringLiteral("px_gn"),
    QStringLiteral("desc"),  QStringLiteral("icn_idx"), QStringLiteral("ovwr"), QStringLiteral("s_f"),
    QStringLiteral("at")};

int fieldIndex(QStringView name) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (name == kFieldTags[i]) return i;
  }
  return -1;
}

// What the tree reader would take from an item's element: the text below the first child element of each field's
// name (absent when there is none).
struct TItemTexts {
  QString text[kFieldCount];
  bool present[kFieldCount] = {};

  QString string(int f) const { return present[f] ? text[f] : QString(); }
  unsigned uint32(int f, unsigned fallback) const {
    bool ok = false;
    const unsigned value = string(f).toUInt(&ok, 10);
    return ok ? value : fallback;
  }
  int int32(int f, int fallback) const {
    bool ok = false;
    const int value = string(f).toInt(&ok, 10);
    return ok ? value : fallback;
  }
  qint64 int64(int f, qint64 fallback) const {
    bool ok = false;
    const qint64 value = string(f).toLongLong(&ok, 10);
    return ok ? value : fallback;
  }
  bool boolean(int f, bool fallback) const {
    const QString value = string(f);
    if (value == QStringLiteral("true")) return true;
    if (value == QStringLiteral("false")) return false;
    return fallback;
  }
};

}  // namespace

// Reads a document straight into items, without a tree, refusing it (false) as soon as it does not parse or passes
// a cap. It keeps one frame per open item; every other element is only counted.
class TMyFtpFileHeader::TStreamReader {
 public:
  explicit TStreamReader(TMyFtpFileHeader& root) : fRoot(root) {}

  // Fills fRoot (whose children must be empty) and its descendants; on false they are partly filled.
  bool read(const QByteArray& document, std::string& why) {
    // A DTD is refused before the reader sees a byte: it would read the internal subset before reporting it.
    if (const TXmlShape doctype = checkXmlDoctype(document, fRoot.fReadLimits); doctype != TXmlShape::Fits) {
      why = xmlShapeText(doctype);
      return false;
    }
    TXmlBlockReader source(document);
    QXmlStreamReader& reader = source.reader();
    reader.setNamespaceProcessing(false);  // as the tree parser reads: prefixes are part of the names
    // The same token rules as every other reader's, so no entity is ever expanded into an item's texts.
    TXmlTokenGuard guard(document.size(), fRoot.fReadLimits);
    while (!reader.atEnd()) {
      reader.readNext();
      const TXmlShape refusal = guard.check(reader);
      if (refusal != TXmlShape::Fits) {
        why = xmlShapeText(refusal);
        return false;
      }
      switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
          if (++fDepth > kMaxDocumentNesting) {
            why = "nested too deeply";
            return false;
          }
          if (!startElement(reader, why)) return false;
          break;
        case QXmlStreamReader::EndElement:
          endElement();
          --fDepth;
          break;
        case QXmlStreamReader::Characters:
          // The tree drops text that is blank, unless it came as CDATA.
          if (fFieldDepth > 0 && (reader.isCDATA() || !reader.text().trimmed().isEmpty())) {
            fItems.back().texts.text[fField].append(reader.text());
          }
          break;
        default:
          break;
      }
    }
    if (reader.hasError()) {
      why = "malformed";
      return false;
    }
    return true;
  }

 private:
  struct TOpenItem {
    TMyFtpFileHeader* item;
    int elementDepth;  // fDepth of the item's element
    int itemDepth;     // 0 for the root
    int listDepth = 0;  // fDepth of its first child list while that is open
    bool listSeen = false;
    TItemTexts texts;
  };

  bool startElement(QXmlStreamReader& reader, std::string& why) {
    const QStringView name = reader.qualifiedName();
    if (fDepth == 1) {
      // The root element is the item, whatever its name.
      fItems.push_back({&fRoot, fDepth, 0, 0, false, {}});
      readAttributes(reader, fRoot);
      return true;
    }
    if (fFieldDepth > 0 || fSkipDepth > 0 || fItems.empty()) return true;  // inside a field or skipped content
    TOpenItem& open = fItems.back();
    if (open.listDepth > 0 && fDepth == open.listDepth + 1) {
      // A child of the item's list: an item when named so, else skipped.
      if (name != kItemTag) {
        fSkipDepth = fDepth;
        return true;
      }
      if (open.itemDepth + 1 > kMaxFileTreeDepth || ++fItemCount > kMaxReadTreeItems) {
        why = "deeper or larger than the caps";
        return false;
      }
      auto* child = new TMyFtpFileHeader();
      open.item->fItems.append(child);
      child->fOwner = open.item;
      readAttributes(reader, *child);
      fItems.push_back({child, fDepth, open.itemDepth + 1, 0, false, {}});
      return true;
    }
    if (fDepth != open.elementDepth + 1) {
      fSkipDepth = fDepth;  // below a later list, or anything else the tree reader never looks into
      return true;
    }
    if (name == kListTag && !open.listSeen) {
      open.listSeen = true;
      open.listDepth = fDepth;
      return true;
    }
    const int field = fieldIndex(name);
    if (field < 0 || open.texts.present[field]) {
      fSkipDepth = fDepth;  // an element the item does not read, or a field's later copy
      return true;
    }
    open.texts.present[field] = true;
    fField = field;
    fFieldDepth = fDepth;
    return true;
  }

  void endElement() {
    if ((fFieldDepth > 0 && fDepth > fFieldDepth) || (fSkipDepth > 0 && fDepth > fSkipDepth)) return;
    if (fFieldDepth == fDepth) {
      fFieldDepth = 0;
      return;
    }
    if (fSkipDepth == fDepth) {
      fSkipDepth = 0;
      return;
    }
    if (fItems.empty()) return;
    TOpenItem& open = fItems.back();
    if (open.listDepth == fDepth) {
      open.listDepth = 0;
      return;
    }
    if (open.elementDepth == fDepth) {
      applyTexts(*open.item, open.texts);
      fItems.pop_back();
    }
  }

  static void readAttributes(QXmlStreamReader& reader, TMyFtpFileHeader& item) {
    item.fId.clear();
    item.fParentId.clear();
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
      if (attribute.qualifiedName() == QStringLiteral("id")) item.fId = attribute.value().toString();
      if (attribute.qualifiedName() == QStringLiteral("p_id")) item.fParentId = attribute.value().toString();
    }
  }

  // The same rules as the tree reader's readNode.
  static void applyTexts(TMyFtpFileHeader& item, const TItemTexts& t) {
    item.fFileName = t.string(kFieldName);
    item.fItemKind = t.uint32(kFieldKind, TMyFtpFileHeader::Item_Kind_Unknown);
    item.fSize = t.int64(kFieldSize, 0);
    item.fError = t.uint32(kFieldError, 0);
    item.fDateWrite = t.int64(kFieldDateWrite, 0);
    item.fDateCreate = t.int64(kFieldDateCreate, 0);
    item.fDriveKind = t.uint32(kFieldDriveKind, 0);
    item.fWinAttr = 0;
    item.fPosixMode = 0;
    item.fPosixUid = 0;
    item.fPosixGid = 0;
    item.fWinAttrValid = false;
    item.fPosixValid = false;
    item.fPosixUserName.clear();
    item.fPosixGroupName.clear();
    item.fSourcePlatform = t.uint32(kFieldPlatform, 0);
    if (!t.present[kFieldWinValid] && !t.present[kFieldPosixValid] && t.present[kFieldOldAttr]) {
      item.fWinAttr = unsigned(t.int32(kFieldOldAttr, 0));
      item.fWinAttrValid = true;
      if (item.fSourcePlatform == 0) item.fSourcePlatform = TMyFtpFileHeader::Source_Platform_Windows;
    } else {
      item.fWinAttrValid = t.boolean(kFieldWinValid, false);
      if (item.fWinAttrValid) item.fWinAttr = t.uint32(kFieldWinAttr, 0);
      item.fPosixValid = t.boolean(kFieldPosixValid, false);
      if (item.fPosixValid) {
        item.fPosixMode = t.uint32(kFieldPosixMode, 0);
        item.fPosixUid = t.uint32(kFieldPosixUid, 0);
        item.fPosixGid = t.uint32(kFieldPosixGid, 0);
        item.fPosixUserName = t.string(kFieldPosixUser);
        item.fPosixGroupName = t.string(kFieldPosixGroup);
      }
    }
    item.fDescription = t.string(kFieldDescription);
    item.fIconIndex = t.int32(kFieldIcon, 0);
    item.fOverwrite = t.boolean(kFieldOverwrite, false);
    item.fSpecialFolder = t.string(kFieldSpecial);
  }

  TMyFtpFileHeader& fRoot;
  std::vector<TOpenItem> fItems;
  int fDepth = 0;
  int fFieldDepth = 0;  // fDepth of the field element whose text is being gathered, 0 when none
  int fField = 0;
  int fSkipDepth = 0;   // fDepth of the element whose content is passed over, 0 when none
  qsizetype fItemCount = 0;
};

namespace {

// Counts the items below `root` and their depth without recursion, stopping at the first cap passed.
bool treeWithinBounds(const QDomElement& root) {
  std::vector<std::pair<QDomElement, int>> pending{{root, 0}};
  qsizetype items = 0;
  while (!pending.empty()) {
    const auto [el, depth] = pending.back();
    pending.pop_back();
    const QDomElement list = el.firstChildElement(kListTag);
    for (QDomElement child = list.firstChildElement(kItemTag); !child.isNull();
         child = child.nextSiblingElement(kItemTag)) {
      if (depth + 1 > kMaxFileTreeDepth || ++items > kMaxReadTreeItems) return false;
      pending.emplace_back(child, depth + 1);
    }
  }
  return true;
}

void readEmpty(TMyFtpFileHeader& item) {
  // Exactly what a document that does not parse gives: a non-null element without content.
  QDomDocument doc;
  QDomElement empty = doc.createElement(kItemTag);
  item.unSerializeFromNode(empty);
}

}  // namespace

TMyFtpFileHeader::TMyFtpFileHeader() : fId(QUuid::createUuid().toString()) {
  XmlRootName = kItemTag;
  // Read by the stream reader below, never as a tree: the caps that matter are its item and depth caps.
  fReadLimits = TXmlReadLimits::forBytes(kMaxDecompressedBytes);
}

TMyFtpFileHeader::~TMyFtpFileHeader() { clearItems(); }

bool TMyFtpFileHeader::unSerialize(const QByteArray& in) {
  QByteArray plain;
  if (fCompress) {
    TMyZLibCompressor::gzipDecompress(in, plain, fReadLimits.maxBytes);
  } else {
    plain = in;
  }
  QMutexLocker locker(&fMutex);
  clearItems();
  std::string why;
  if (plain.size() > fReadLimits.maxBytes) {
    why = "too large";
  } else {
    TStreamReader reader(*this);
    if (reader.read(plain, why)) return true;
  }
  // A document that does not parse reads as empty, as does one past a cap (which is also logged).
  clearItems();
  readEmpty(*this);
  if (why == "malformed") return true;
  TSimpleLogTech::log("TMyFtpFileHeader::unSerialize: document " + why + ", refused");
  return false;
}

void TMyFtpFileHeader::serializeToNode(QDomElement& el) { writeNode(el, 0); }

void TMyFtpFileHeader::writeNode(QDomElement& el, int depth) {
  el.setAttribute(QStringLiteral("id"), fId);
  el.setAttribute(QStringLiteral("p_id"), fParentId);
  writeStringNodeValue(el, QStringLiteral("fn"), fFileName);
  writeUInt32NodeValue(el, QStringLiteral("i_k"), fItemKind);
  writeInt64NodeValue(el, QStringLiteral("s"), fSize);
  writeUInt32NodeValue(el, QStringLiteral("e"), fError);
  writeInt64NodeValue(el, QStringLiteral("dt_w"), fDateWrite);
  writeInt64NodeValue(el, QStringLiteral("dt_c"), fDateCreate);
  writeUInt32NodeValue(el, QStringLiteral("dr_k"), fDriveKind);
  writeUInt32NodeValue(el, QStringLiteral("src_pl"), fSourcePlatform);
  writeBoolNodeValue(el, QStringLiteral("win_v"), fWinAttrValid);
  if (fWinAttrValid) writeUInt32NodeValue(el, QStringLiteral("win_a"), fWinAttr);
  writeBoolNodeValue(el, QStringLiteral("px_v"), fPosixValid);
  if (fPosixValid) {
    writeUInt32NodeValue(el, QStringLiteral("px_m"), fPosixMode);
    writeUInt32NodeValue(el, QStringLiteral("px_u"), fPosixUid);
    writeUInt32NodeValue(el, QStringLiteral("px_g"), fPosixGid);
    writeStringNodeValue(el, QStringLiteral("px_un"), fPosixUserName);
    writeStringNodeValue(el, QStringLiteral("px_gn"), fPosixGroupName);
  }
  writeStringNodeValue(el, QStringLiteral("desc"), fDescription);
  writeInt32NodeValue(el, QStringLiteral("icn_idx"), fIconIndex);
  writeBoolNodeValue(el, QStringLiteral("ovwr"), fOverwrite);
  writeStringNodeValue(el, QStringLiteral("s_f"), fSpecialFolder);

  QDomElement list = uniqueChildElement(el, kListTag);
  if (depth >= kMaxFileTreeDepth && !fItems.isEmpty()) {
    // Our reader would refuse the whole document; the peer gets this item without the levels below it.
    TSimpleLogTech::log("TMyFtpFileHeader::serializeToNode: tree deeper than the cap, lower levels left out");
    return;
  }
  QDomDocument doc = el.ownerDocument();
  for (TMyFtpFileHeader* child : fItems) {
    QMutexLocker locker(&child->fMutex);
    QDomElement childEl = doc.createElement(child->XmlRootName);
    list.appendChild(childEl);
    child->writeNode(childEl, depth + 1);
  }
}

void TMyFtpFileHeader::unSerializeFromNode(QDomElement& el) {
  if (el.isNull()) return;
  if (!treeWithinBounds(el)) {
    TSimpleLogTech::log("TMyFtpFileHeader::unSerializeFromNode: tree deeper or larger than the caps, refused");
    readEmpty(*this);
    return;
  }
  readNode(el);
}

void TMyFtpFileHeader::resetAttributes() {
  fWinAttr = 0;
  fPosixMode = 0;
  fPosixUid = 0;
  fPosixGid = 0;
  fWinAttrValid = false;
  fPosixValid = false;
  fPosixUserName.clear();
  fPosixGroupName.clear();
}

void TMyFtpFileHeader::readNode(QDomElement& el) {
  fId = el.attribute(QStringLiteral("id"));
  fParentId = el.attribute(QStringLiteral("p_id"));
  fFileName = readStringNodeValue(el, QStringLiteral("fn"), QString());
  fItemKind = readUInt32NodeValue(el, QStringLiteral("i_k"), Item_Kind_Unknown);
  fSize = readInt64NodeValue(el, QStringLiteral("s"), 0);
  fError = readUInt32NodeValue(el, QStringLiteral("e"), 0);
  fDateWrite = readInt64NodeValue(el, QStringLiteral("dt_w"), 0);
  fDateCreate = readInt64NodeValue(el, QStringLiteral("dt_c"), 0);
  fDriveKind = readUInt32NodeValue(el, QStringLiteral("dr_k"), 0);

  resetAttributes();
  fSourcePlatform = readUInt32NodeValue(el, QStringLiteral("src_pl"), 0);
  const bool hasWin = !el.firstChildElement(QStringLiteral("win_v")).isNull();
  const bool hasPosix = !el.firstChildElement(QStringLiteral("px_v")).isNull();
  if (!hasWin && !hasPosix && !el.firstChildElement(QStringLiteral("at")).isNull()) {
    // Older peers describe an item by its Windows attributes alone.
    fWinAttr = unsigned(readInt32NodeValue(el, QStringLiteral("at"), 0));
    fWinAttrValid = true;
    if (fSourcePlatform == 0) fSourcePlatform = Source_Platform_Windows;
  } else {
    fWinAttrValid = readBoolNodeValue(el, QStringLiteral("win_v"), false);
    if (fWinAttrValid) fWinAttr = readUInt32NodeValue(el, QStringLiteral("win_a"), 0);
    fPosixValid = readBoolNodeValue(el, QStringLiteral("px_v"), false);
    if (fPosixValid) {
      fPosixMode = readUInt32NodeValue(el, QStringLiteral("px_m"), 0);
      fPosixUid = readUInt32NodeValue(el, QStringLiteral("px_u"), 0);
      fPosixGid = readUInt32NodeValue(el, QStringLiteral("px_g"), 0);
      fPosixUserName = readStringNodeValue(el, QStringLiteral("px_un"), QString());
      fPosixGroupName = readStringNodeValue(el, QStringLiteral("px_gn"), QString());
    }
  }
  fDescription = readStringNodeValue(el, QStringLiteral("desc"), QString());
  fIconIndex = readInt32NodeValue(el, QStringLiteral("icn_idx"), 0);
  fOverwrite = readBoolNodeValue(el, QStringLiteral("ovwr"), false);
  fSpecialFolder = readStringNodeValue(el, QStringLiteral("s_f"), QString());

  clearItems();
  const QDomElement list = el.firstChildElement(kListTag);
  for (QDomElement childEl = list.firstChildElement(kItemTag); !childEl.isNull();
       childEl = childEl.nextSiblingElement(kItemTag)) {
    auto* child = new TMyFtpFileHeader();
    child->readNode(childEl);  // depth and count were checked for the whole tree before reading began
    adoptItem(child, false);   // its "p_id" stays the one read
  }
}

void TMyFtpFileHeader::adoptItem(TMyFtpFileHeader* child, bool front) {
  child->fOwner = this;
  if (front) {
    fItems.prepend(child);
  } else {
    fItems.append(child);
  }
}

void TMyFtpFileHeader::addItem(TMyFtpFileHeader* child, bool front) {
  QMutexLocker locker(&fMutex);
  if (!child || child->fOwner) return;  // owned already: by this item or by another, which would delete it too
  for (const TMyFtpFileHeader* up = this; up; up = up->fOwner) {
    if (up == child) return;  // this item or one of its ancestors: the tree would hold itself
  }
  {
    QMutexLocker childLocker(&child->fMutex);
    child->fParentId = fId;
  }
  adoptItem(child, front);
}

void TMyFtpFileHeader::clearItems() {
  QMutexLocker locker(&fMutex);
  // Without recursion, so tearing down a deep tree needs no deep stack: children are freed after their own
  // children were moved to the work list.
  QList<TMyFtpFileHeader*> doomed;
  doomed.swap(fItems);
  while (!doomed.isEmpty()) {
    TMyFtpFileHeader* item = doomed.takeLast();
    doomed.append(item->fItems);
    item->fItems.clear();
    delete item;
  }
}

void TMyFtpFileHeader::walkAllItems(TMyFtpFileHeader* start, const std::function<void(TMyFtpFileHeader*)>& visitor) {
  if (!start || !visitor) return;
  QMutexLocker locker(&fMutex);
  QMutexLocker startLocker(&start->fMutex);
  std::vector<std::pair<TMyFtpFileHeader*, qsizetype>> pending{{start, 0}};
  while (!pending.empty()) {
    TMyFtpFileHeader* node = pending.back().first;
    const qsizetype index = pending.back().second;
    if (index >= node->fItems.size()) {
      pending.pop_back();
      continue;
    }
    pending.back().second = index + 1;
    TMyFtpFileHeader* child = node->fItems.at(index);
    if (!child) continue;
    visitor(child);
    pending.emplace_back(child, 0);
  }
}

QList<TMyFtpFileHeader*> TMyFtpFileHeader::getAllItems() {
  QList<TMyFtpFileHeader*> all;
  walkAllItems(this, [&all](TMyFtpFileHeader* item) { all.append(item); });
  return all;
}

void TMyFtpFileHeader::getSummary(TMyFtpMessageSummary& summary) {
  QMutexLocker locker(&fMutex);
  QMutexLocker summaryLocker(&summary.fMutex);
  summary.size = 0;
  summary.file_count = 0;
  summary.dir_count = 0;
  walkAllItems(this, [&summary](TMyFtpFileHeader* item) {
    if (item->fItemKind == Item_Kind_File) {
      // Sizes can come from a peer's document: saturate rather than overflow.
      if (__builtin_add_overflow(summary.size, item->fSize, &summary.size)) {
        summary.size = item->fSize > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
      }
      ++summary.file_count;
    } else if (item->fItemKind == Item_Kind_Folder) {
      ++summary.dir_count;
    }
  });
}

void TMyFtpFileHeader::deleteItemAt(qsizetype index) {
  QMutexLocker locker(&fMutex);
  if (index < 0 || index >= fItems.size()) return;
  TMyFtpFileHeader* item = fItems.takeAt(index);
  item->fOwner = nullptr;
  delete item;
}

QList<TMyFtpFileHeader*> TMyFtpFileHeader::items() {
  QMutexLocker locker(&fMutex);
  return fItems;
}
