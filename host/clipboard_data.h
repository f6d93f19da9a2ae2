#pragma once
// The clipboard as the host and the viewer exchange it: a list of formats, each a name and that format's
// bytes. It travels as the data of the screen channel's clipboard messages (6 ask / answer, 7 set).
#include <QByteArray>
#include <QList>
#include <QString>

#include "foundation/xml_base.h"

// One clipboard limit end to end, from the desktop's clipboard through the work process's link to the viewer.
// The content itself (all formats together): text and images people copy fit.
inline constexpr qsizetype kMaxClipboardContentBytes = 16 << 20;
// What the markup around the bytes adds at each level (tags, format names, the message's other fields).
inline constexpr qsizetype kClipboardMarkupBytes = 64 << 10;
constexpr qsizetype clipboardBase64Bytes(qsizetype bytes) { return (bytes + 2) / 3 * 4; }
// A clipboard message at most: the content's bytes travel as base64 in the clipboard document, and that
// document as base64 in the message's data. Every link that carries clipboard messages takes this much.
inline constexpr qsizetype kMaxClipboardMessageBytes =
    clipboardBase64Bytes(clipboardBase64Bytes(kMaxClipboardContentBytes) + kClipboardMarkupBytes) +
    kClipboardMarkupBytes;

// Format names of the items.
struct TRspClipboardFormats {
  static const QString Text;    // UTF-16 little-endian code units, no byte-order mark
  static const QString Html;    // UTF-8
  static const QString Bitmap;  // a BMP file
  static const QString Rtf;     // neither produced nor accepted here
  static const QString Exel;    // neither produced nor accepted here
};

// A clipboard document: the 16 MiB of content the clipboard carries, base64 and in a few formats, with room to
// spare (content over the clipboard's cap is dropped by the manager, with its own log line, not here).
constexpr qint64 kMaxClipboardDocumentBytes = qint64(64) << 20;
// A few formats, each a name and its bytes, whatever their size.
constexpr qint64 kMaxClipboardNodes = 1024;

// "clipboard_data_item": one format and its bytes.
class TClipboardDataItemXml : public TMyXmlBase {
 public:
  TClipboardDataItemXml();
  ~TClipboardDataItemXml() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  QString format;
  QByteArray data;
};

// "clipboard_data": the items in list element "clipboard_data_items", in insertion order.
class TClipboardDataXml : public TMyXmlBase {
 public:
  TClipboardDataXml();
  // Frees its items.
  ~TClipboardDataXml() override;

  // Takes ownership; false (and nothing taken) for a null item or one already listed.
  bool addItem(TClipboardDataItemXml* item);
  void clearDataItems();
  bool isEmpty();
  void serializeToNode(QDomElement& el) override;
  // Replaces the items; a document without the list leaves the record empty.
  void unSerializeFromNode(QDomElement& el) override;

  QList<TClipboardDataItemXml*> items;  // guarded by fMutex
};
