/*
 * Names the clipboard formats and gives the two clipboard records their XML form. Each item writes
 * and reads its format name and bytes under its own lock. The record owns a list of items, frees
 * them on clear or destruction, and replaces them all when read back.
 */
#include "host/clipboard_data.h"

#include <QMutexLocker>

const QString TRspClipboardFormats::Text = QStringLiteral("text");
const QString TRspClipboardFormats::Html = QStringLiteral("html");
const QString TRspClipboardFormats::Bitmap = QStringLiteral("bitmap");
const QString TRspClipboardFormats::Rtf = QStringLiteral("rtf");
const QString TRspClipboardFormats::Exel = QStringLiteral("exel");

TClipboardDataItemXml::TClipboardDataItemXml() {
  XmlRootName = QStringLiteral("clipboard_data_item");
  fCompress = true;
}

TClipboardDataItemXml::~TClipboardDataItemXml() = default;

void TClipboardDataItemXml::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  writeStringNodeValue(el, QStringLiteral("format"), format);
  writeDataNodeValue(el, QStringLiteral("data"), data);
}

void TClipboardDataItemXml::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  format = readStringNodeValue(el, QStringLiteral("format"), QString());
  data = readDataNodeValue(el, QStringLiteral("data"));
}

TClipboardDataXml::TClipboardDataXml() {
  XmlRootName = QStringLiteral("clipboard_data");
  // Reading a clipboard document is bounded by kMaxClipboardDocumentBytes (64 MiB) and
  // kMaxClipboardNodes (1024).
  fReadLimits = {kMaxClipboardDocumentBytes, kMaxClipboardNodes};
}

TClipboardDataXml::~TClipboardDataXml() { clearDataItems(); }

bool TClipboardDataXml::addItem(TClipboardDataItemXml* item) {
  QMutexLocker locker(&fMutex);
  // Refusing a pointer that is already listed keeps qDeleteAll in clearDataItems from freeing the
  // same item twice.
  if (!item || items.contains(item)) return false;
  items.append(item);
  return true;
}

void TClipboardDataXml::clearDataItems() {
  QMutexLocker locker(&fMutex);
  // The record owns its items, so a caller must not keep pointers to them past a clear, a reload
  // or the record's end.
  qDeleteAll(items);
  items.clear();
}

bool TClipboardDataXml::isEmpty() {
  QMutexLocker locker(&fMutex);
  return items.isEmpty();
}

void TClipboardDataXml::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  saveList(QStringLiteral("clipboard_data_items"), items, el);
}

void TClipboardDataXml::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  // Old items are freed first, so a reload replaces the list rather than appending to it.
  clearDataItems();
  loadList(QStringLiteral("clipboard_data_items"), items, el);
}
