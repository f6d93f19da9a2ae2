// The item tree's document written straight from the fields: byte for byte what the document-tree writer makes,
// for awkward texts, every optional field, nesting and the depth cap, and the size limit that stops it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <limits>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "filetransfer/ftp_task_host.h"
#include "foundation/global_const.h"

namespace {

QByteArray viaTree(TMyFtpFileHeader& item) {
  QByteArray out;
  EXPECT_TRUE(item.serialize(out));
  return out;
}

QByteArray direct(TMyFtpFileHeader& item) {
  QByteArray out;
  EXPECT_TRUE(item.writeDocument(out));
  return out;
}

// The document-tree writer puts an element's attributes in an order that changes from process to process (it
// keeps them in a hash); the direct writer's order is fixed. Both are read alike, so documents are compared with
// the attributes of every start tag sorted.
QByteArray sortedAttributes(const QByteArray& document) {
  static const QRegularExpression tag(QStringLiteral("<([A-Za-z_][A-Za-z0-9_]*)((?: [A-Za-z_]+=\"[^\"]*\")+)(/?)>"));
  static const QRegularExpression attribute(QStringLiteral(" [A-Za-z_]+=\"[^\"]*\""));
  const QString text = QString::fromUtf8(document);
  QString out;
  qsizetype done = 0;
  for (auto it = tag.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QStringList attributes;
    for (auto a = attribute.globalMatch(m.captured(2)); a.hasNext();) attributes.append(a.next().captured(0));
    attributes.sort();
    out += text.mid(done, m.capturedStart() - done) + "<" + m.captured(1) + attributes.join(QString()) +
           m.captured(3) + ">";
    done = m.capturedEnd();
  }
  out += text.mid(done);
  return out.toUtf8();
}

// Where two documents part, with some text of each around it; empty when they are equal.
std::string firstDifference(const QByteArray& got, const QByteArray& expected) {
  qsizetype at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  if (at == got.size() && at == expected.size()) return {};
  const qsizetype from = std::max<qsizetype>(0, at - 60);
  return "at byte " + std::to_string(at) + "\n got: " + got.mid(from, 120).toStdString() +
         "\n expected: " + expected.mid(from, 120).toStdString();
}

TMyFtpFileHeader* child(TMyFtpFileHeader& parent, const QString& name, unsigned kind) {
  auto* item = new TMyFtpFileHeader();
  item->fFileName = name;
  item->fItemKind = kind;
  parent.addItem(item, false);
  return item;
}

TEST(FtpTreeWriter, SameBytesAsTheDocumentTree) {
  const QString awkward = QStringLiteral("/a <b> & \"c\" 'd' ]]> ]] > \r\n\t tab é \u00a0 \U0001F600 \u2028 \x01 end");
  struct Case {
    const char* name;
    std::function<void(TMyFtpFileHeader&)> fill;
  };
  const Case cases[] = {
      {"a fresh item", [](TMyFtpFileHeader&) {}},
      {"every field, awkward texts",
       [&](TMyFtpFileHeader& item) {
         item.fId = awkward;
         item.fParentId = awkward;
         item.fFileName = awkward;
         item.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
         item.fSize = -1;
         item.fError = 4294967295u;
         item.fDateWrite = std::numeric_limits<qint64>::max();
         item.fDateCreate = std::numeric_limits<qint64>::min();
         item.fDriveKind = 3;
         item.fSourcePlatform = 2;
         item.fWinAttrValid = true;
         item.fWinAttr = 33;
         item.fPosixValid = true;
         item.fPosixMode = 04755;
         item.fPosixUid = 1000;
         item.fPosixGid = 4294967295u;
         item.fPosixUserName = awkward;
         item.fPosixGroupName = QString();
         item.fDescription = awkward;
         item.fIconIndex = -7;
         item.fOverwrite = true;
         item.fSpecialFolder = QStringLiteral(":DOCUMENTS:");
       }},
      {"children and grandchildren, empty and full lists",
       [&](TMyFtpFileHeader& item) {
         item.fFileName = QStringLiteral("/home/u");
         child(item, QString(), TMyFtpFileHeader::Item_Kind_List_Head);
         TMyFtpFileHeader* folder = child(item, QStringLiteral("/home/u/sub"), TMyFtpFileHeader::Item_Kind_Folder);
         child(*folder, awkward, TMyFtpFileHeader::Item_Kind_File)->fPosixValid = true;
         child(*folder, QStringLiteral("/home/u/sub/x"), TMyFtpFileHeader::Item_Kind_File)->fWinAttrValid = true;
         child(item, QStringLiteral("/home/u/f"), TMyFtpFileHeader::Item_Kind_File)->fSize = 123456789;
       }},
      {"a tree deeper than the cap",
       [](TMyFtpFileHeader& item) {
         TMyFtpFileHeader* at = &item;
         for (int depth = 0; depth < kMaxFileTreeDepth + 3; ++depth) {
           at = child(*at, QStringLiteral("/d%1").arg(depth), TMyFtpFileHeader::Item_Kind_Folder);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMyFtpFileHeader item;
    c.fill(item);
    const QByteArray expected = viaTree(item);
    const QByteArray got = direct(item);
    EXPECT_EQ(firstDifference(sortedAttributes(got), sortedAttributes(expected)), "");
    // Only the order of the attributes may differ, and ours is always the same.
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got.startsWith("<?xml version='1.0'?>\n<file_header version=\"" +
                               QByteArray::number(GlobalConst::VersionNumber) + "\" id=\""));
  }
}

// The counted length, the pieces and the reply record written from them are the document writeDocument makes,
// for texts of every kind (a surrogate without its pair included) and for documents of many pieces, so the
// base64 groups cut between two pieces are carried over.
TEST(FtpTreeWriter, CountAndPiecesAreTheWholeDocument) {
  const QString lone = QString(QChar(0xd800)) + "x" + QChar(0xdc00) + QChar(0xd83d);
  const QString awkward = QStringLiteral("<b> & \"c\" ]]> \r\n\t \u00e9 \u0800 \uffff \U0001F600 ") + lone;
  struct Case {
    const char* name;
    int children;
    QString text;
  };
  const Case cases[] = {
      {"a lone item", 0, QString()},
      {"awkward texts", 3, awkward},
      {"texts longer than a piece", 1, QString(int(TMyFtpFileHeader::kDocumentPieceBytes) - 1300, QChar('a'))},
      {"many pieces", 900, QStringLiteral("/some/folder/") + QString(40, QChar(0x3b1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMyFtpFileHeader item;
    item.fFileName = c.text;
    item.fPosixValid = true;
    item.fPosixUserName = c.text;
    for (int i = 0; i < c.children; ++i) {
      child(item, c.text + QString::number(i), TMyFtpFileHeader::Item_Kind_File)->fDescription = c.text;
    }
    const QByteArray whole = direct(item);
    EXPECT_EQ(item.documentBytes(), whole.size());
    QByteArray joined;
    qsizetype pieces = 0;
    item.writeDocumentPieces([&](const char* p, qsizetype n) {
      EXPECT_LE(n, TMyFtpFileHeader::kDocumentPieceBytes);
      joined.append(p, n);
      ++pieces;
    });
    EXPECT_EQ(firstDifference(joined, whole), "");
    EXPECT_EQ(pieces, (whole.size() + TMyFtpFileHeader::kDocumentPieceBytes - 1) / TMyFtpFileHeader::kDocumentPieceBytes);
    for (const qsizetype room : {qsizetype(0), qsizetype(12)}) {
      QByteArray record = TMyFtpTaskHost::treeReplyRecord(20, item, whole.size(), room);
      EXPECT_EQ(record, TMyFtpTaskHost::plainReplyRecord(20, whole));
      EXPECT_EQ(record.data_ptr().freeSpaceAtBegin(), room);
    }
    // A length that is not the tree's gives no record rather than a broken one.
    EXPECT_TRUE(TMyFtpTaskHost::treeReplyRecord(20, item, whole.size() - 1, 0).isEmpty());
    EXPECT_TRUE(TMyFtpTaskHost::treeReplyRecord(20, item, whole.size() + 1, 0).isEmpty());
  }
}

TEST(FtpTreeWriter, StopsPastItsLimit) {
  TMyFtpFileHeader item;
  item.fFileName = QStringLiteral("/f");
  for (int i = 0; i < 50; ++i) child(item, QStringLiteral("/f/%1").arg(i), TMyFtpFileHeader::Item_Kind_File);
  const QByteArray whole = direct(item);
  QByteArray out;
  EXPECT_TRUE(item.writeDocument(out, whole.size()));
  EXPECT_EQ(out, whole);
  EXPECT_FALSE(item.writeDocument(out, whole.size() - 1));
  // It stops soon after the limit, not at the end of the tree.
  EXPECT_FALSE(item.writeDocument(out, 1000));
  EXPECT_LT(out.size(), 2000);
  // The count stops alike: past the limit, soon after it.
  EXPECT_EQ(item.documentBytes(whole.size()), whole.size());
  EXPECT_GT(item.documentBytes(whole.size() - 1), whole.size() - 1);
  EXPECT_GT(item.documentBytes(1000), 1000);
  EXPECT_LT(item.documentBytes(1000), 2000);
}

// The tree replies' message record, written around the document: the bytes the record writer makes.
TEST(FtpTreeWriter, PlainReplyRecordIsTheRecordWritersBytes) {
  QByteArray large(300000, Qt::Uninitialized);
  for (qsizetype i = 0; i < large.size(); ++i) large[i] = char(i * 131 + (i >> 9));
  const QByteArray datas[] = {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray("abc"),
                              QByteArray("abcd"), QByteArray("<x>&\"\r\n\0", 9), large};
  for (const int code : {20, 40, 160}) {
    for (const QByteArray& data : datas) {
      SCOPED_TRACE(data.size());
      TMyFtpMessageBase message;
      message.code = code;
      message.data = data;
      QByteArray expected;
      ASSERT_TRUE(message.serialize(expected));
      EXPECT_EQ(TMyFtpTaskHost::plainReplyRecord(code, data), expected);
    }
  }
}

}  // namespace
