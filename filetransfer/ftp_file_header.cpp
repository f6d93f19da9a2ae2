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

// Looks at the raw document without building it: Qt's document tree is torn down recursively, so a hostile
// nesting must be refused before it becomes one. A document that does not parse is left to the parser.
bool documentNestingWithinBounds(const QByteArray& bytes) {
  QXmlStreamReader reader(bytes);
  int depth = 0;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      if (++depth > kMaxDocumentNesting) return false;
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
    }
  }
  return true;
}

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

TMyFtpFileHeader::TMyFtpFileHeader() : fId(QUuid::createUuid().toString()) { XmlRootName = kItemTag; }

TMyFtpFileHeader::~TMyFtpFileHeader() { clearItems(); }

bool TMyFtpFileHeader::unSerialize(const QByteArray& in) {
  QByteArray plain;
  if (fCompress) {
    TMyZLibCompressor::gzipDecompress(in, plain);
  } else {
    plain = in;
  }
  if (!documentNestingWithinBounds(plain)) {
    TSimpleLogTech::log("TMyFtpFileHeader::unSerialize: document nested too deeply, refused");
    QMutexLocker locker(&fMutex);
    readEmpty(*this);
    return true;
  }
  return TMyXmlBase::unSerialize(in);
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
