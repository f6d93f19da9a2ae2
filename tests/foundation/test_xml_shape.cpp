// The streaming look a document gets before it may become a tree: depth and node caps, and what a record reads
// when its document passes them (a flood of empty elements, a deep nesting, a small record that inflates).
#include <gtest/gtest.h>

#include <QDomDocument>

#include "foundation/compression.h"
#include "foundation/message.h"
#include "foundation/xml_shape.h"
#include "tests/common/test_support.h"

namespace {

QByteArray nested(int depth) {
  return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

QByteArray flat(qint64 elements, const QByteArray& element = "<a/>") {
  return "<r>" + element.repeated(elements) + "</r>";
}

constexpr TXmlReadLimits kSmall{1 << 20, 1000};

// A record of one number, compressed like the file records and the clipboard items.
class TPackedProbe : public TMyXmlBase {
 public:
  TPackedProbe() {
    XmlRootName = "probe";
    fCompress = true;
    fReadLimits = TXmlReadLimits::forBytes(64 * 1024);
  }
  void serializeToNode(QDomElement& el) override { writeInt32NodeValue(el, "i", i); }
  void unSerializeFromNode(QDomElement& el) override { i = readInt32NodeValue(el, "i", 0); }
  int i = 0;
};

QByteArray message(int code, qsizetype dataBytes = 100000) {
  TMyMessage m;
  m.code = code;
  m.string_param = "text";
  m.data = QByteArray(dataBytes, 'x');  // one large text: a message's bulk is never a count of nodes
  QByteArray out;
  m.serialize(out);
  return out;
}

}  // namespace

TEST(XmlShape, CapsAndWhatCounts) {
  struct Case {
    const char* name;
    QByteArray document;
    TXmlReadLimits limits;
    TXmlShape expected;
  };
  const Case kCases[] = {
      {"a message", message(7), kMessageReadLimits, TXmlShape::Fits},
      {"nesting at the cap", nested(kMaxXmlDepth), kSmall, TXmlShape::Fits},
      {"nesting one past the cap", nested(kMaxXmlDepth + 1), kSmall, TXmlShape::TooDeep},
      {"deep nesting", nested(100000), kSmall, TXmlShape::TooDeep},
      {"unclosed deep nesting", QByteArray("<a>").repeated(100000), kSmall, TXmlShape::TooDeep},
      {"nodes at the cap", flat(999), kSmall, TXmlShape::Fits},
      {"nodes one past the cap", flat(1000), kSmall, TXmlShape::TooManyNodes},
      {"texts count", flat(500, "<a>x</a>"), kSmall, TXmlShape::TooManyNodes},
      {"blank texts do not", "<r>" + QByteArray("<a> </a>\n").repeated(900) + "</r>", kSmall, TXmlShape::Fits},
      {"attributes carry their map", flat(100, "<a b='1'/>"), kSmall, TXmlShape::TooManyNodes},
      {"bytes past the cap", flat(10), {10, 1000}, TXmlShape::TooLarge},
      {"not a document", "garbage", kSmall, TXmlShape::Malformed},
      {"empty", QByteArray(), kSmall, TXmlShape::Malformed},
      {"mismatched end", "<a></b>", kSmall, TXmlShape::Malformed},
      {"prefixes without declarations, as the tree reads them", "<x:a y:b='1'/>", kSmall, TXmlShape::Fits},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checkXmlShape(c.document, c.limits), c.expected);
  }
}

TEST(XmlShape, TruncatedDocumentNeverFits) {
  const QByteArray whole = message(3, 30);
  ASSERT_EQ(checkXmlShape(whole, kMessageReadLimits), TXmlShape::Fits);
  testsupport::forEachTruncation(whole, [&](const QByteArray& prefix) {
    const bool wholeRoot = prefix.trimmed() == whole.trimmed();
    EXPECT_EQ(checkXmlShape(prefix, kMessageReadLimits) == TXmlShape::Fits, wholeRoot) << prefix.size();
  });
}

TEST(XmlShape, WhatTheCheckPassesTheTreeParserTakes) {
  // The check and the tree parser agree on what parses, so a refusal never turns away a document the tree reader
  // would have read (the documents here are within every cap).
  const QByteArray kDocuments[] = {message(1), "<a/>", "<a>", "<a><b></a>", "<?xml version='1.0'?><a/>", "<a/><b/>",
                                   "<a>&unknown;</a>", "<a x='1' x='2'/>", "<x:a/>", "<a><![CDATA[x]]></a>"};
  for (const QByteArray& document : kDocuments) {
    SCOPED_TRACE(document.left(60).constData());
    QDomDocument tree;
    EXPECT_EQ(checkXmlShape(document, kSmall) == TXmlShape::Fits, bool(tree.setContent(document)));
  }
}

TEST(XmlShape, MessagePastItsCapsReadsAsDefaults) {
  struct Case {
    const char* name;
    QByteArray document;
  };
  const Case kCases[] = {
      // 1 MiB of empty elements: a tree of about 70 MiB (10 MiB cost 700 MiB) before the check.
      {"flat flood", "<kvor_message><code>5</code>" + QByteArray("<a/>").repeated(1 << 18) + "</kvor_message>"},
      // Nested far past any stack: the tree parser recursed until the thread's stack ran out.
      {"deep nesting", "<kvor_message><code>5</code>" + nested(150000) + "</kvor_message>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyMessage m;
    m.code = 9;
    EXPECT_FALSE(m.unSerialize(c.document));
    EXPECT_EQ(m.code, 0);
  }
  // The same message within the caps is read.
  TMyMessage m;
  EXPECT_TRUE(m.unSerialize("<kvor_message><code>5</code>" + flat(100) + "</kvor_message>"));
  EXPECT_EQ(m.code, 5);
}

TEST(XmlShape, SmallCompressedRecordInflatingPastItsCapIsRefused) {
  // A kilobyte that inflates to 1 MiB of empty elements, 16 times the kind's cap: read as a record that does not
  // parse (with the old 256 MiB cap for every record, 16 KiB grew into a tree of a gigabyte).
  QByteArray document = "<probe><i>7</i>" + QByteArray("<a/>").repeated(1 << 18) + "</probe>";
  QByteArray packed;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(document, packed));
  document.clear();
  ASSERT_LT(packed.size(), 4096);
  TPackedProbe p;
  p.i = 3;
  EXPECT_TRUE(p.unSerialize(packed));  // as for any record that does not inflate
  EXPECT_EQ(p.i, 0);

  // Within the cap it is read as ever.
  TPackedProbe small;
  small.i = 7;
  QByteArray bytes;
  ASSERT_TRUE(small.serialize(bytes));
  TPackedProbe back;
  EXPECT_TRUE(back.unSerialize(bytes));
  EXPECT_EQ(back.i, 7);
}
