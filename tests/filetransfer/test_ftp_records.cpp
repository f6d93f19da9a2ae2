// File-transfer records: the configuration, the task messages and the file item tree, written and read against
// pinned documents, with defaults for missing or malformed fields, the tree operations and the caps on trees.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "foundation/compression.h"
#include "tests/common/entity_documents.h"
#include "tests/common/test_support.h"

namespace {

// A document as one line per element, attributes sorted, so documents compare without regard to attribute order
// or indentation, which the XML writer does not fix.
void canonical(const QDomElement& el, int depth, QStringList& out) {
  // Each attribute becomes "name=value" and the list is sorted, so two documents with the same
  // attributes in any order give the same line.
  QStringList attrs;
  const QDomNamedNodeMap map = el.attributes();
  for (int i = 0; i < map.count(); ++i) {
    const QDomAttr a = map.item(i).toAttr();
    attrs << a.name() + "=" + a.value();
  }
  attrs.sort();
  // Only this element's own text children are joined here; text inside child elements shows up on
  // those children's lines.
  QString text;
  for (QDomNode n = el.firstChild(); !n.isNull(); n = n.nextSibling()) {
    if (n.isText()) text += n.toText().data();
  }
  // Leading spaces equal to the depth mark nesting. For example, <fn>/d</fn> one level below the
  // root gives " fn[]/d", and the root <file_header id='{r}' p_id=''> gives
  // "file_header[id={r},p_id=]".
  out << QString(depth, ' ') + el.tagName() + "[" + attrs.join(',') + "]" + text;
  // Child elements are visited in document order, so a changed element order still makes two
  // documents differ.
  for (QDomElement c = el.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) canonical(c, depth + 1, out);
}

QString canonical(const QByteArray& doc) {
  QDomDocument d;
  // A document that does not parse becomes a fixed marker rather than an empty string, so it never
  // matches a parsed document by accident.
  if (!d.setContent(doc)) return QStringLiteral("<does not parse>");
  QStringList out;
  canonical(d.documentElement(), 0, out);
  return out.join('\n');
}

// EXPECT rather than ASSERT lets the calling test go on and compare whatever bytes were written,
// even none.
QByteArray serialized(TMyXmlBase& record) {
  QByteArray out;
  EXPECT_TRUE(record.serialize(out));
  return out;
}

// Used for records whose fCompress is set, since their serialize output is gzip and must be
// unpacked before it can be compared as XML.
QByteArray inflate(const QByteArray& packed) {
  QByteArray plain;
  EXPECT_TRUE(TMyZLibCompressor::gzipDecompress(packed, plain));
  return plain;
}

// The field run shared by every pinned item. %1 to %5 are the name, kind, size, write date and
// create date; e and dr_k are fixed at 0 and src_pl at 2, so it only fits items whose source
// platform is 2.
const char kItemFields[] =
    "<fn>%1</fn><i_k>%2</i_k><s>%3</s><e>0</e><dt_w>%4</dt_w><dt_c>%5</dt_c><dr_k>0</dr_k><src_pl>2</src_pl>";

// ----- Configuration -----

TEST(FtpConfig, FreshHoldsMinusOneAndReadingFallsBackToZero) {
  // A fresh config holds -1 and writes it. Reading, by contrast, yields 0 for anything it cannot
  // take, which is what the cases below check.
  TMyFileTransferConfig fresh;
  EXPECT_EQ(fresh.user_access, -1);
  EXPECT_EQ(fresh.XmlRootName, "file_transfer_config");
  EXPECT_EQ(canonical(serialized(fresh)), canonical("<file_transfer_config version='70884'>"
                                                    "<user_access>-1</user_access></file_transfer_config>"));

  struct Case {
    const char* name;
    QByteArray doc;
    int expected;
  };
  // Each case starts from a fresh config holding -1, so an expected 0 shows the reader overwrote
  // the field rather than leaving it alone. Unknown numbers such as 7 are kept as read, not
  // clamped.
  const Case kCases[] = {
      {"service", "<file_transfer_config><user_access>0</user_access></file_transfer_config>", 0},
      {"work process", "<file_transfer_config><user_access>1</user_access></file_transfer_config>", 1},
      {"other value kept", "<file_transfer_config><user_access>7</user_access></file_transfer_config>", 7},
      {"absent", "<file_transfer_config version='70884'/>", 0},
      {"not a number", "<file_transfer_config><user_access>one</user_access></file_transfer_config>", 0},
      {"empty", "<file_transfer_config><user_access/></file_transfer_config>", 0},
      {"does not parse", "<file_transfer_config><user_access>1</user", 0},
      {"no bytes", "", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyFileTransferConfig config;
    // The return value is ignored on purpose: even a document that fails to parse must leave
    // user_access at 0.
    config.unSerialize(c.doc);
    EXPECT_EQ(config.user_access, c.expected);
  }
}

// ----- Messages -----

TEST(FtpMessages, WrittenInTheirOrderUnderTheirTags) {
  TMyFtpMessageBase base;
  base.code = 20;
  base.string_param = "/home";
  // The base message is not compressed, so its bytes are compared as XML directly.
  EXPECT_FALSE(base.fCompress);
  // The pinned text fixes the element order: the base fields come first, and subclasses add theirs
  // after <data/>.
  EXPECT_EQ(canonical(serialized(base)),
            canonical("<ftp_message_base version='70884'><code>20</code><string_param>/home</string_param>"
                      "<string_param_2/><string_param_3/><int_param>0</int_param><int_32_param>0</int_32_param>"
                      "<data/></ftp_message_base>"));

  TMyFtpMessageSummary summary;
  summary.code = 50;
  // 1 << 40 = 1099511627776 does not fit in 32 bits, so this checks that the size is written as a
  // full 64-bit number.
  summary.size = 1LL << 40;
  summary.file_count = 3;
  summary.dir_count = 1;
  EXPECT_EQ(canonical(serialized(summary)),
            canonical("<ftp_summary version='70884'><code>50</code><string_param/><string_param_2/>"
                      "<string_param_3/><int_param>0</int_param><int_32_param>0</int_32_param><data/>"
                      "<size>1099511627776</size><file_count>3</file_count><dir_count>1</dir_count></ftp_summary>"));

  TMyFtpMessageFile chunk;
  // File chunks compress by default, which is why the written bytes go through inflate before
  // comparison.
  EXPECT_TRUE(chunk.fCompress);
  chunk.code = 60;
  chunk.size = 5;
  chunk.position = 10;
  chunk.file_id = "{f}";
  chunk.hash = "d41d8cd98f00b204e9800998ecf8427e";
  chunk.file_name = "/tmp/a b.txt";
  // The error code is written as its number, 30 in the pinned text.
  chunk.error = kFtpErrorRange;
  EXPECT_EQ(canonical(inflate(serialized(chunk))),
            canonical("<file_chunk version='70884'><code>60</code><string_param/><string_param_2/>"
                      "<string_param_3/><int_param>0</int_param><int_32_param>0</int_32_param><data/>"
                      "<size>5</size><position>10</position><file_id>{f}</file_id>"
                      "<hash>d41d8cd98f00b204e9800998ecf8427e</hash><file_name>/tmp/a b.txt</file_name>"
                      "<error>30</error></file_chunk>"));
}

TEST(FtpMessages, FileChunkRoundTripsWithBinaryPayloadAndReadsDefaults) {
  TMyFtpMessageFile sent;
  sent.code = 120;
  sent.size = 3;
  // A position of 1 << 33 checks 64-bit offsets on the way back as well.
  sent.position = 1LL << 33;
  sent.file_id = "id";
  sent.file_name = "/a/ü";
  sent.fBinaryEnvelope = true;
  // The payload holds NUL bytes, so an explicit length is given; a plain string literal would stop
  // at the first NUL.
  sent.fBinaryData = QByteArray("\0\1\2", 3);
  const QByteArray bytes = serialized(sent);

  TMyFtpMessageFile got;
  // The reader must be set for the binary envelope too, before unSerialize, so that it expects the
  // same framing the sender wrote.
  got.fBinaryEnvelope = true;
  ASSERT_TRUE(got.unSerialize(bytes));
  EXPECT_EQ(got.code, 120);
  EXPECT_EQ(got.size, 3);
  EXPECT_EQ(got.position, 1LL << 33);
  EXPECT_EQ(got.file_id, "id");
  EXPECT_EQ(got.file_name, "/a/ü");
  EXPECT_EQ(got.fBinaryData, QByteArray("\0\1\2", 3));

  // Every shorter form is refused or reads as defaults; none reads as something else.
  testsupport::forEachTruncation(bytes, [](const QByteArray& cut) {
    TMyFtpMessageFile m;
    m.fBinaryEnvelope = true;
    // A nonzero code tells a real read apart from defaults. Any cut that does read as a real
    // record must carry the original file_id, never a different one.
    if (m.unSerialize(cut) && m.code != 0) {
      EXPECT_EQ(m.file_id, "id");
    }
  });

  struct Case {
    const char* name;
    QByteArray doc;
    qint64 size, position;
    unsigned error;
  };
  // Each document is gzip-compressed before reading, because the chunk reader expects compressed
  // input. Letters, fractions and negative numbers all read as 0, and so does a document cut off
  // mid-element.
  const Case kCases[] = {
      {"absent", "<file_chunk><code>60</code></file_chunk>", 0, 0, 0},
      {"malformed", "<file_chunk><size>x</size><position>1.5</position><error>-1</error></file_chunk>", 0, 0, 0},
      {"present", "<file_chunk><size>7</size><position>9</position><error>50</error></file_chunk>", 7, 9, 50},
      {"does not parse", "<file_chunk><size>7", 0, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray packed;
    ASSERT_TRUE(TMyZLibCompressor::gzipCompress(c.doc, packed, -1));
    TMyFtpMessageFile m;
    m.unSerialize(packed);
    EXPECT_EQ(m.size, c.size);
    EXPECT_EQ(m.position, c.position);
    EXPECT_EQ(m.error, c.error);
    // No case supplies a hash, so it must stay empty whatever else was read.
    EXPECT_TRUE(m.hash.isEmpty());
  }
  TMyFtpMessageSummary summary;
  // The summary is read without compression. A malformed size reads as 0 while dir_count is still
  // read as 4, so one bad field does not void the whole record.
  summary.unSerialize("<ftp_summary><size>q</size><dir_count>4</dir_count></ftp_summary>");
  EXPECT_EQ(summary.size, 0);
  EXPECT_EQ(summary.file_count, 0);
  EXPECT_EQ(summary.dir_count, 4);
}

// ----- File item: writing and reading -----

std::unique_ptr<TMyFtpFileHeader> item(const QString& id, const QString& fn, unsigned kind, qint64 size = 0) {
  // Callers release() the pointer into addItem. No test deletes an item after adding it.
  auto h = std::make_unique<TMyFtpFileHeader>();
  h->fId = id;
  h->fFileName = fn;
  h->fItemKind = kind;
  h->fSize = size;
  return h;
}

TEST(FtpFileHeader, FreshItemHasNewBracedIdAndEveryOtherFieldEmpty) {
  TMyFtpFileHeader a, b;
  // Each new item gets its own braced id. It is overwritten with "{1}" so the written document can
  // be pinned.
  EXPECT_TRUE(a.fId.startsWith('{') && a.fId.endsWith('}'));
  EXPECT_NE(a.fId, b.fId);
  a.fId = "{1}";
  // A fresh item writes every field, even when empty. The root's p_id is written as an empty
  // attribute.
  EXPECT_EQ(canonical(serialized(a)),
            canonical("<file_header version='70884' id='{1}' p_id=''><fn/><i_k>0</i_k><s>0</s><e>0</e>"
                      "<dt_w>0</dt_w><dt_c>0</dt_c><dr_k>0</dr_k><src_pl>0</src_pl><win_v>false</win_v>"
                      "<px_v>false</px_v><desc/><icn_idx>0</icn_idx><ovwr>false</ovwr><s_f/>"
                      "<file_header_s/></file_header>"));
}

TEST(FtpFileHeader, TreesWriteAndReadBackAsPinned) {
  // A folder with a described file and a subfolder holding a Windows-described file.
  auto root = item("{r}", "/d", TMyFtpFileHeader::Item_Kind_Folder);
  root->fSpecialFolder = ":DOCUMENTS:";
  root->fSourcePlatform = 2;
  root->fDateWrite = 1700000000;
  root->fDateCreate = 1600000000;
  auto* file = item("{f}", "/d/a.txt", TMyFtpFileHeader::Item_Kind_File, 5).release();
  file->fSourcePlatform = 2;
  file->fPosixValid = true;
  // 0644 in octal is 420 in decimal, the value pinned in px_m.
  file->fPosixMode = 0644;
  file->fPosixUid = 1000;
  file->fPosixGid = 100;
  file->fPosixUserName = "alice";
  file->fPosixGroupName = "users";
  auto* sub = item("{s}", "/d/s", TMyFtpFileHeader::Item_Kind_Folder).release();
  sub->fSourcePlatform = 2;
  // The '&' in the name must be written escaped as &amp; and read back as a plain '&'.
  auto* winFile = item("{w}", "/d/s/b & c.txt", TMyFtpFileHeader::Item_Kind_File, 11).release();
  winFile->fSourcePlatform = 2;
  winFile->fWinAttrValid = true;
  winFile->fWinAttr = 33;
  // With false the child is appended at the end, and its p_id becomes the parent's id, as the
  // pinned p_id='{r}' and p_id='{s}' show.
  root->addItem(file, false);
  root->addItem(sub, false);
  sub->addItem(winFile, false);

  // The fields written for an item with neither Windows nor POSIX attributes. The optional
  // px_m..px_gn and win_a elements appear only when px_v or win_v is true.
  const QString common = "<win_v>false</win_v><px_v>false</px_v><desc/><icn_idx>0</icn_idx><ovwr>false</ovwr>";
  // Folders appear as kind 3 and files as kind 2. For example, the root's run expands to
  // <fn>/d</fn><i_k>3</i_k><s>0</s>..., followed by its dates 1700000000 and 1600000000.
  const QString pinned =
      "<file_header version='70884' id='{r}' p_id=''>" + QString(kItemFields).arg("/d", "3", "0", "1700000000",
                                                                                    "1600000000") +
      common + "<s_f>:DOCUMENTS:</s_f><file_header_s>"
      "<file_header id='{f}' p_id='{r}'>" + QString(kItemFields).arg("/d/a.txt", "2", "5", "0", "0") +
      "<win_v>false</win_v><px_v>true</px_v><px_m>420</px_m><px_u>1000</px_u><px_g>100</px_g><px_un>alice</px_un>"
      "<px_gn>users</px_gn><desc/><icn_idx>0</icn_idx><ovwr>false</ovwr><s_f/><file_header_s/></file_header>"
      "<file_header id='{s}' p_id='{r}'>" + QString(kItemFields).arg("/d/s", "3", "0", "0", "0") + common +
      "<s_f/><file_header_s>"
      "<file_header id='{w}' p_id='{s}'>" + QString(kItemFields).arg("/d/s/b &amp; c.txt", "2", "11", "0", "0") +
      "<win_v>true</win_v><win_a>33</win_a><px_v>false</px_v><desc/><icn_idx>0</icn_idx><ovwr>false</ovwr><s_f/>"
      "<file_header_s/></file_header></file_header_s></file_header></file_header_s></file_header>";
  const QByteArray written = serialized(*root);
  EXPECT_EQ(canonical(written), canonical(pinned.toUtf8()));

  TMyFtpFileHeader back;
  // Reading the pinned text and writing it again must reproduce the same document, which shows
  // nothing is lost or reordered on a round trip.
  back.unSerialize(pinned.toUtf8());
  EXPECT_EQ(canonical(serialized(back)), canonical(pinned.toUtf8()));
  ASSERT_EQ(back.items().size(), 2);
  EXPECT_EQ(back.items()[0]->fPosixUserName, "alice");
  EXPECT_EQ(back.items()[1]->items()[0]->fFileName, "/d/s/b & c.txt");

  // Every truncation either still parses whole (only trailing blanks cut) or reads as an empty item.
  testsupport::forEachTruncation(written, [&](const QByteArray& cut) {
    TMyFtpFileHeader h;
    h.unSerialize(cut);
    if (h.fId.isEmpty()) {
      EXPECT_TRUE(h.fFileName.isEmpty());
      EXPECT_TRUE(h.items().isEmpty());
    } else {
      EXPECT_EQ(canonical(serialized(h)), canonical(pinned.toUtf8()));
    }
  });
}

TEST(FtpFileHeader, ReadingAppliesDefaultsAndTheOlderAttributeForm) {
  struct Case {
    const char* name;
    QByteArray doc;
    bool winValid;
    unsigned winAttr;
    unsigned sourcePlatform;
    bool posixValid;
    unsigned posixMode;
    QString userName;
  };
  // The older <at> element counts as Windows attributes only when neither win_v nor px_v is
  // present. In that case the source platform becomes 1 unless src_pl gives one, and an explicit
  // src_pl is kept.
  const Case kCases[] = {
      {"older form", "<file_header><fn>/a</fn><i_k>2</i_k><at>33</at></file_header>", true, 33, 1, false, 0, ""},
      {"older form keeps platform", "<file_header><src_pl>2</src_pl><at>33</at></file_header>", true, 33, 2, false,
       0, ""},
      {"win_v false ignores at", "<file_header><win_v>false</win_v><at>33</at></file_header>", false, 0, 0, false, 0,
       ""},
      {"px_v present ignores at", "<file_header><px_v>false</px_v><at>33</at></file_header>", false, 0, 0, false, 0,
       ""},
      {"win_a without win_v", "<file_header><win_v>false</win_v><win_a>1</win_a></file_header>", false, 0, 0, false,
       0, ""},
      {"posix fields without px_v",
       "<file_header><px_v>false</px_v><px_m>420</px_m><px_un>root</px_un></file_header>", false, 0, 0, false, 0, ""},
      {"posix fields", "<file_header><px_v>true</px_v><px_m>420</px_m><px_un>root</px_un></file_header>", false, 0, 0,
       true, 420, "root"},
      {"malformed booleans", "<file_header><win_v>yes</win_v><win_a>1</win_a><px_v>1</px_v></file_header>", false, 0,
       0, false, 0, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyFtpFileHeader h;
    // These stale values are set before reading to show that reading resets every field to its
    // default instead of keeping earlier contents.
    h.fPosixUserName = "stale";
    h.fWinAttr = 99;
    h.unSerialize(c.doc);
    EXPECT_EQ(h.fWinAttrValid, c.winValid);
    EXPECT_EQ(h.fWinAttr, c.winAttr);
    EXPECT_EQ(h.fSourcePlatform, c.sourcePlatform);
    EXPECT_EQ(h.fPosixValid, c.posixValid);
    EXPECT_EQ(h.fPosixMode, c.posixMode);
    EXPECT_EQ(h.fPosixUserName, c.userName);
  }

  TMyFtpFileHeader h;
  // Numbers are taken only when the whole text is valid: "12x" does not give 12 and "1e3" does not
  // give 1000. A negative kind reads as 0 as well.
  h.unSerialize("<file_header><i_k>-1</i_k><s>12x</s><e>ten</e><dt_w>1e3</dt_w><icn_idx>z</icn_idx></file_header>");
  EXPECT_TRUE(h.fId.isEmpty());
  EXPECT_EQ(h.fItemKind, 0u);
  EXPECT_EQ(h.fSize, 0);
  EXPECT_EQ(h.fError, 0u);
  EXPECT_EQ(h.fDateWrite, 0);
  EXPECT_EQ(h.fIconIndex, 0);
}

TEST(FtpFileHeader, ChildrenAreReadOnlyFromTheListElementWithTheirOwnParentIds) {
  TMyFtpFileHeader stray;
  stray.addItem(new TMyFtpFileHeader(), false);
  // The child added earlier is dropped by reading. Items placed directly under the root, or under
  // a list with another name, are not taken as children.
  stray.unSerialize("<file_header id='{r}'><file_header id='{x}'/><other_s><file_header/></other_s></file_header>");
  EXPECT_TRUE(stray.items().isEmpty());

  TMyFtpFileHeader listed;
  // Junk elements inside the list are skipped, and only the first file_header_s list counts. A
  // child keeps the p_id it was written with, even one naming another item, and a missing p_id
  // stays empty.
  listed.unSerialize("<file_header id='{r}'><file_header_s><file_header id='{a}' p_id='{elsewhere}'/><junk/>"
                     "<file_header id='{b}'/></file_header_s><file_header_s><file_header/></file_header_s>"
                     "</file_header>");
  ASSERT_EQ(listed.items().size(), 2);
  EXPECT_EQ(listed.items()[0]->fParentId, "{elsewhere}");
  EXPECT_TRUE(listed.items()[1]->fParentId.isEmpty());
}

// ----- Caps -----

QByteArray chain(int levels) {
  QByteArray doc;
  // chain(n) nests n items, each with its own list, above one leaf. For example, chain(2) is root,
  // list, item, list, leaf, and depthOf reports 2.
  for (int i = 0; i < levels; ++i) doc += "<file_header id='{n}'><file_header_s>";
  doc += "<file_header id='{leaf}'/>";
  for (int i = 0; i < levels; ++i) doc += "</file_header_s></file_header>";
  return doc;
}

QByteArray wide(qsizetype children) {
  QByteArray doc = "<file_header id='{r}'><file_header_s>";
  // The capacity is only a size hint covering the 14-byte child tag plus the opening and closing
  // tags.
  doc.reserve(doc.size() + children * 15 + 40);
  for (qsizetype i = 0; i < children; ++i) doc += "<file_header/>";
  doc += "</file_header_s></file_header>";
  return doc;
}

int depthOf(TMyFtpFileHeader& root) {
  int depth = 0;
  // Depth here is the number of steps taken down through first children, so a lone item has depth
  // 0.
  for (TMyFtpFileHeader* h = &root; !h->items().isEmpty(); h = h->items().first()) ++depth;
  return depth;
}

TEST(FtpFileHeader, TreesPastTheCapsAreRefusedWhole) {
  struct Case {
    const char* name;
    QByteArray doc;
    bool accepted;
  };
  // A chain exactly at kMaxFileTreeDepth is read. One level more is refused whole: no id and no
  // children, not a tree cut at the cap. A root with exactly kMaxReadTreeItems children is read,
  // and one more child refuses it.
  const Case kCases[] = {
      {"deepest allowed", chain(kMaxFileTreeDepth), true},
      {"one level too deep", chain(kMaxFileTreeDepth + 1), false},
      {"far too deep", chain(200000), false},
      {"widest allowed", wide(kMaxReadTreeItems), true},
      {"one item too many", wide(kMaxReadTreeItems + 1), false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyFtpFileHeader h;
    h.unSerialize(c.doc);
    EXPECT_EQ(!h.fId.isEmpty(), c.accepted);
    EXPECT_EQ(!h.items().isEmpty(), c.accepted);
  }

  // The same caps hold for a tree handed over as a document node.
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(chain(kMaxFileTreeDepth + 1)));
  QDomElement root = doc.documentElement();
  TMyFtpFileHeader h;
  // The node reader is given a document already parsed and must still refuse the too-deep chain.
  h.unSerializeFromNode(root);
  EXPECT_TRUE(h.items().isEmpty());
}

// Every field of an item and of the items below it, one line each, in walk order.
QString describe(TMyFtpFileHeader& root) {
  // One line per item, with fields joined by '|'. Booleans appear as 0 or 1 and the last column is
  // the child count, so two readers agree only if every field and the tree shape match.
  QStringList lines;
  auto line = [&lines](TMyFtpFileHeader* h) {
    lines << QStringList{h->fId, h->fParentId, h->fFileName, QString::number(h->fItemKind), QString::number(h->fSize),
                         QString::number(h->fError), QString::number(h->fDateWrite), QString::number(h->fDateCreate),
                         QString::number(h->fDriveKind), QString::number(h->fSourcePlatform),
                         QString::number(h->fWinAttrValid), QString::number(h->fWinAttr),
                         QString::number(h->fPosixValid), QString::number(h->fPosixMode),
                         QString::number(h->fPosixUid), QString::number(h->fPosixGid), h->fPosixUserName,
                         h->fPosixGroupName, h->fDescription, QString::number(h->fIconIndex),
                         QString::number(h->fOverwrite), h->fSpecialFolder, QString::number(h->items().size())}
                 .join('|');
  };
  line(&root);
  // walkAllItems does not visit the item it starts from, so the root's line is added first.
  root.walkAllItems(&root, line);
  return lines.join('\n');
}

// What the tree reader makes of a document: the record read from its document node, or from an empty element when
// it does not parse.
QString readAsTree(const QByteArray& doc) {
  QDomDocument d;
  TMyFtpFileHeader h;
  if (d.setContent(doc)) {
    QDomElement root = d.documentElement();
    h.unSerializeFromNode(root);
  } else {
    // A document that does not parse is read as an empty file_header element, giving the defaults
    // the stream reader must also produce.
    QDomElement empty = d.createElement("file_header");
    h.unSerializeFromNode(empty);
  }
  return describe(h);
}

QString readAsStream(const QByteArray& doc) {
  TMyFtpFileHeader h;
  h.unSerialize(doc);
  return describe(h);
}

TEST(FtpFileHeader, StreamReadingGivesWhatTheTreeReaderGave) {
  const QByteArray kDocuments[] = {
      "<file_header id='{r}' p_id='{p}'><fn>/a</fn><i_k>3</i_k><s>12</s><px_v>true</px_v><px_m>420</px_m>"
      "<px_un>root</px_un><file_header_s><file_header id='{c}'><fn>/a/b</fn><i_k>2</i_k><s>5</s></file_header>"
      "</file_header_s></file_header>",
      // Only the first element of each field counts, and all the text below it.
      "<x><fn>first</fn><fn>second</fn><s> 1<b>2</b></s><desc>a<!--c-->b<?p q?>c</desc></x>",
      // Blank text is dropped unless it came as CDATA; character references are text.
      "<x><fn>  </fn><desc><![CDATA[  ]]></desc><s_f>&#32;</s_f><px_un>&amp;&lt;</px_un></x>",
      "<x><fn>\n</fn><desc> <![CDATA[x]]> </desc><s_f>a&#32;</s_f></x>",
      // Prefixed names are other names; attributes are matched by their whole name.
      "<x:file_header x:id='{no}' id='{yes}'><a:fn>no</a:fn><fn>yes</fn></x:file_header>",
      // Children only from the first list, only items, and nothing from a list's other children.
      "<x><file_header_s><file_header id='{a}'/><junk><file_header id='{n}'/></junk><file_header id='{b}'>"
      "<file_header_s><file_header id='{c}'/></file_header_s></file_header></file_header_s>"
      "<file_header_s><file_header id='{late}'/></file_header_s><y><file_header_s><file_header/></file_header_s></y>"
      "</x>",
      // A list inside a field is the field's text only.
      "<x><fn>p<file_header_s><file_header id='{in}'>q</file_header></file_header_s></fn></x>",
      // A later copy of a field holding a list, and an item's own fields after its list.
      "<x><fn>a</fn><fn><file_header_s><file_header/></file_header_s></fn><file_header_s></file_header_s>"
      "<s>9</s></x>",
      "<x><at>33</at><src_pl>0</src_pl></x>",
      "<x><win_v>true</win_v><win_a>7</win_a><px_v>true</px_v><px_u>-1</px_u><px_g>4294967296</px_g></x>",
      "<?xml version='1.0' encoding='UTF-8'?><x><fn>\xc3\xbc</fn></x>",
      "<x><fn>a</fn></x><y/>",
      "<x><fn>a</x>",
      "garbage",
      "",
  };
  for (const QByteArray& doc : kDocuments) {
    SCOPED_TRACE(doc.constData());
    // The two readers must give identical field-by-field descriptions for each corner case,
    // including documents that do not parse and empty input.
    EXPECT_EQ(readAsStream(doc), readAsTree(doc));
  }
}

TEST(FtpRecords, NoFileChannelRecordExpandsAnEntity) {
  // 60 KB standing for 40 MB of text once expanded, plain and compressed as the channel carries them: each reader
  // takes it as a record that does not parse.
  const int kReferences = 10000;
  // Compressed with the default settings, as the file channel sends them.
  auto packed = [](const QByteArray& document) {
    QByteArray bytes;
    EXPECT_TRUE(TMyZLibCompressor::gzipCompress(document, bytes));
    return bytes;
  };
  struct Case {
    const char* name;
    std::function<QString(const QByteArray&)> read;  // what the reader made of the record's text field
    QByteArray bytes;
  };
  auto header = [](bool compressed) {
    return [compressed](const QByteArray& bytes) {
      TMyFtpFileHeader h;
      // fCompress chooses whether the reader unpacks gzip first. Prefilling the name with "before"
      // shows the reader reset it, rather than merely skipping the record.
      h.fCompress = compressed;
      h.fFileName = "before";
      h.unSerialize(bytes);
      return h.fFileName;
    };
  };
  auto chunk = [](const QByteArray& bytes) {
    TMyFtpMessageFile m;
    m.file_name = "before";
    m.unSerialize(bytes);
    return m.file_name;
  };
  auto summary = [](const QByteArray& bytes) {
    TMyFtpMessageSummary m;
    m.string_param = "before";
    m.unSerialize(bytes);
    return m.string_param;
  };
  // The chunk input is packed because chunks compress by default; the summary input is plain
  // because summaries do not.
  const Case kCases[] = {
      {"file tree", header(false), testsupport::entityDocument("file_header", "fn", kReferences)},
      {"file tree, compressed", header(true), packed(testsupport::entityDocument("file_header", "fn", kReferences))},
      {"file chunk", chunk, packed(testsupport::entityDocument("file_chunk", "file_name", kReferences))},
      {"summary", summary, testsupport::entityDocument("ftp_summary", "string_param", kReferences)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.read(c.bytes).isEmpty());
  }
  // The predefined entities and character references still read as text.
  EXPECT_EQ(header(false)("<file_header><fn>/a&amp;b&#x41;&lt;</fn></file_header>"), "/a&bA<");
}

TEST(FtpFileHeader, AParameterEntityTreeIsRefusedBeforeItIsRead) {
  // 18 KB whose internal subset the stream reader would keep as about 48 MB of declarations before reporting the
  // DTD; refused from its bytes, the tree costs next to nothing, plain or compressed.
  constexpr int kReferences = 6000;
  // 12 MiB of growth in peak memory is allowed while reading, well under what keeping the
  // declarations would cost.
  constexpr qint64 kMaxGrowthKiB = 12 * 1024;
  const QByteArray document = testsupport::parameterEntityDocument("file_header", kReferences, "<fn>/home</fn>");
  QByteArray packed;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(document, packed));
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    TMyFtpFileHeader h;
    h.fCompress = compressed;
    h.fFileName = "before";
    // The reader gets whichever input matches its fCompress setting.
    const qint64 growth = testsupport::peakGrowthKiB([&] { h.unSerialize(compressed ? packed : document); });
    EXPECT_TRUE(h.fFileName.isEmpty());
    // A negative growth means the peak could not be measured here, so the check below would mean
    // nothing and the test stops instead.
    ASSERT_GE(growth, 0) << "the peak memory cannot be reset here";
    EXPECT_LT(growth, kMaxGrowthKiB);
  }
}

TEST(FtpFileHeader, StreamReadingMatchesTheTreeReaderOnDamagedDocuments) {
  TMyFtpFileHeader root;
  root.fFileName = "/home/u";
  root.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
  root.fPosixValid = true;
  root.fPosixMode = 0755;
  for (int i = 0; i < 2; ++i) {
    auto* child = new TMyFtpFileHeader();
    child->fFileName = QString("/home/u/f%1").arg(i);
    child->fItemKind = i == 0 ? TMyFtpFileHeader::Item_Kind_Folder : TMyFtpFileHeader::Item_Kind_File;
    child->fSize = 100 * i;
    // The first child is a folder holding one empty item, so the damaged documents also cover a
    // nested list.
    if (i == 0) child->addItem(new TMyFtpFileHeader(), false);
    root.addItem(child, false);
  }
  const QByteArray whole = serialized(root);
  // Cut at every length, and with every byte in turn replaced by each of the characters that change structure.
  testsupport::forEachTruncation(whole, [&](const QByteArray& prefix) {
    // ASSERT stops at the first prefix where the readers disagree, and the message gives that
    // prefix's length.
    ASSERT_EQ(readAsStream(prefix), readAsTree(prefix)) << prefix.size();
  });
  for (qsizetype i = 0; i < whole.size(); ++i) {
    // Each of the three characters is placed at every position in turn, so there are three damaged
    // copies per byte of the document.
    for (const char c : {'<', '/', '\''}) {
      QByteArray damaged = whole;
      damaged[i] = c;
      ASSERT_EQ(readAsStream(damaged), readAsTree(damaged)) << i << " " << c;
    }
  }
}

TEST(FtpFileHeader, ATreeBuiltDeeperThanTheCapIsWrittenCutSoItReadsBack) {
  TMyFtpFileHeader root;
  TMyFtpFileHeader* tip = &root;
  // The tree is built ten levels deeper than the reading cap. The writer cuts it, so the copy read
  // back keeps the root id and exactly kMaxFileTreeDepth levels, instead of being refused as too
  // deep.
  for (int i = 0; i < kMaxFileTreeDepth + 10; ++i) {
    auto* next = new TMyFtpFileHeader();
    tip->addItem(next, false);
    tip = next;
  }
  TMyFtpFileHeader back;
  back.unSerialize(serialized(root));
  EXPECT_EQ(back.fId, root.fId);
  EXPECT_EQ(depthOf(back), kMaxFileTreeDepth);
}

// ----- Tree operations -----

TEST(FtpFileHeader, AddItemKeepsOneOwnerAndNoCycles) {
  TMyFtpFileHeader root;
  auto* a = new TMyFtpFileHeader();
  auto* b = new TMyFtpFileHeader();
  root.addItem(a, false);
  root.addItem(a, false);  // already a child
  root.addItem(b, true);   // to the front
  root.addItem(nullptr, false);
  root.addItem(&root, false);  // itself
  // A repeated add, a null pointer and the item itself are all ignored. The add with true went to
  // the front, which leaves b before a.
  ASSERT_EQ(root.items(), (QList<TMyFtpFileHeader*>{b, a}));
  EXPECT_EQ(a->fParentId, root.fId);
  EXPECT_EQ(b->fParentId, root.fId);

  auto* grandchild = new TMyFtpFileHeader();
  a->addItem(grandchild, false);
  // Adding an ancestor would make a cycle, and adding an item that already has a parent would give
  // it two, so both adds are ignored and grandchild keeps a's id as its parent id.
  grandchild->addItem(&root, false);  // an ancestor
  b->addItem(grandchild, false);      // owned by another parent
  EXPECT_TRUE(grandchild->items().isEmpty());
  EXPECT_TRUE(b->items().isEmpty());
  EXPECT_EQ(grandchild->fParentId, a->fId);

  root.clearItems();
  EXPECT_TRUE(root.items().isEmpty());
}

TEST(FtpFileHeader, WalkVisitsParentsBeforeChildrenAndSummaryCountsBelowTheRoot) {
  TMyFtpFileHeader root;
  root.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
  auto* f5 = item("5", "/r/a", TMyFtpFileHeader::Item_Kind_File, 5).release();
  auto* sub = item("sub", "/r/s", TMyFtpFileHeader::Item_Kind_Folder).release();
  auto* f11 = item("11", "/r/s/c", TMyFtpFileHeader::Item_Kind_File, 11).release();
  auto* f7 = item("7", "/r/b", TMyFtpFileHeader::Item_Kind_File, 7).release();
  auto* drive = item("drive", "/", TMyFtpFileHeader::Item_Kind_Drive, 1000).release();
  auto* head = item("head", "", TMyFtpFileHeader::Item_Kind_List_Head, 1000).release();
  root.addItem(f5, false);
  root.addItem(sub, false);
  sub->addItem(f11, false);
  root.addItem(f7, false);

  QStringList order;
  // The walk goes parents before children, with siblings in the order they were added, and leaves
  // out the start item. getAllItems returns the same sequence.
  root.walkAllItems(&root, [&](TMyFtpFileHeader* h) { order << h->fId; });
  EXPECT_EQ(order, (QStringList{"5", "sub", "11", "7"}));
  EXPECT_EQ(root.getAllItems(), (QList<TMyFtpFileHeader*>{f5, sub, f11, f7}));
  order.clear();
  root.walkAllItems(sub, [&](TMyFtpFileHeader* h) { order << h->fId; });
  EXPECT_EQ(order, QStringList{"11"});

  TMyFtpMessageSummary summary;
  // The 99 set here shows that getSummary overwrites the size rather than adding to it: 5 + 11 + 7
  // = 23, with 3 files and 1 folder. The root itself is not counted.
  summary.size = 99;
  root.getSummary(summary);
  EXPECT_EQ(summary.size, 23);
  EXPECT_EQ(summary.file_count, 3);
  EXPECT_EQ(summary.dir_count, 1);

  // Drives and list heads are not counted; a peer's absurd sizes saturate instead of overflowing.
  root.addItem(drive, false);
  root.addItem(head, false);
  auto* huge = item("huge", "/r/h", TMyFtpFileHeader::Item_Kind_File, std::numeric_limits<qint64>::max()).release();
  root.addItem(huge, false);
  // The drive and list head add nothing despite their sizes of 1000. 23 plus the largest qint64
  // stays at that maximum, and the file count rises to 4.
  root.getSummary(summary);
  EXPECT_EQ(summary.size, std::numeric_limits<qint64>::max());
  EXPECT_EQ(summary.file_count, 4);
  EXPECT_EQ(summary.dir_count, 1);
}

}  // namespace
