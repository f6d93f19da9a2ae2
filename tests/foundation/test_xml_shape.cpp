// The streaming look a document gets before it may become a tree: depth and node caps, and what a record reads
// when its document passes them (a flood of empty elements, a deep nesting, a small record that inflates).
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QtEndian>

#include <functional>

#include "foundation/compression.h"
#include "foundation/message.h"
#include "foundation/version.h"
#include "foundation/xml_shape.h"
#include "tests/common/entity_documents.h"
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
      // No document of ours has a DTD: the reader would expand an entity declared there at every reference.
      {"an entity referenced many times", testsupport::entityDocument("r", "a", 1000), kSmall, TXmlShape::Malformed},
      {"the entity in an attribute", "<!DOCTYPE r [<!ENTITY e 'x'>]><r a='&e;&e;'/>", kSmall, TXmlShape::Malformed},
      {"a DTD declaring nothing", "<!DOCTYPE r><r/>", kSmall, TXmlShape::Malformed},
      {"an outside DTD", "<!DOCTYPE r SYSTEM 'r.dtd'><r>&e;</r>", kSmall, TXmlShape::Malformed},
      {"an undeclared entity", "<r>&e;</r>", kSmall, TXmlShape::Malformed},
      {"the five predefined entities and character references",
       "<r a='&amp;&quot;&#65;'>&lt;&gt;&amp;&apos;&quot;&#65;&#x41;&#x10000;<b>&#xe9;</b></r>", kSmall,
       TXmlShape::Fits},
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

TEST(XmlShape, AnOutsideDoctypeOnlyWhereAllowedAndNeverAnInternalSubset) {
  TXmlReadLimits plist = kSmall;
  plist.allowExternalDoctype = true;
  const QByteArray kApple =
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
  struct Case {
    const char* name;
    QByteArray document;
    TXmlShape expected;
  };
  const Case kCases[] = {
      {"a property list's", kApple + "<plist><dict/></plist>", TXmlShape::Fits},
      {"an outside DTD and a reference it would declare", kApple + "<plist>&e;</plist>", TXmlShape::Malformed},
      {"an internal subset", "<!DOCTYPE plist [<!ENTITY e 'x'>]><plist>&e;</plist>", TXmlShape::Malformed},
      {"an internal subset beside an outside DTD", "<!DOCTYPE plist SYSTEM 'p.dtd' [<!ELEMENT plist ANY>]><plist/>",
       TXmlShape::Malformed},
      {"an entity in an outside DTD's internal subset",
       "<!DOCTYPE plist SYSTEM 'p.dtd' [<!ENTITY e 'x'>]><plist>&e;</plist>", TXmlShape::Malformed},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checkXmlShape(c.document, plist), c.expected);
    // Without the allowance every document type is refused.
    EXPECT_EQ(checkXmlShape(c.document, kSmall), TXmlShape::Malformed);
  }
}

// "<!DOCTYPE" is refused by looking at the bytes, wherever it stands and whatever byte form the reader would read
// it in: Qt's reader reads a DTD's internal subset before it reports the DTD, and takes one after the root's start.
TEST(XmlShape, ADoctypeIsRefusedFromTheBytesAlone) {
  auto utf16 = [](const char* text, bool bigEndian, bool mark) {
    const QString s = QString::fromLatin1(text);
    QByteArray out;
    if (mark) out += bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : s) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
      out += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
    }
    return out;
  };
  auto utf32le = [](const char* text) {
    QByteArray out;
    for (const char* c = text; *c; ++c) out += QByteArray(1, *c) + QByteArray(3, '\0');
    return out;
  };
  const QByteArray subset = "<!DOCTYPE r [<!ENTITY % d \"<!ENTITY a 'y'>\">%d;%d;]>";
  const QByteArray kApple =
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
  struct Case {
    const char* name;
    QByteArray document;
    TXmlShape plain;      // what every reader but the property list's makes of it
    TXmlShape propertyList;  // what the property list's reader makes of it
  };
  const TXmlShape M = TXmlShape::Malformed, F = TXmlShape::Fits;
  const Case kCases[] = {
      {"no DTD", "<?xml version='1.0'?><r a='1'>x<!-- c --></r>", F, F},
      {"a DTD first", subset + "<r/>", M, M},
      {"after a declaration, comments, instructions and blanks",
       "<?xml version='1.0'?>\n<!-- a -->\t<?p x?>\r\n " + subset + "<r/>", M, M},
      {"after a byte-order mark", "\xEF\xBB\xBF" + subset + "<r/>", M, M},
      {"after the root's start tag", "<r>" + subset + "</r>", M, M},
      {"after the root", "<r/>" + subset, M, M},
      {"inside a comment, never read as one", "<r><!--" + subset + "--></r>", M, M},
      {"UTF-16, little-endian with its mark", utf16("<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>", false, true), M, M},
      {"UTF-16, big-endian without a mark", utf16("<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>", true, false), M, M},
      {"UTF-32", utf32le("<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>"), M, M},
      {"UTF-16 without a DTD", utf16("<r>x</r>", false, true), F, F},
      // An encoding the scan does not read could spell the DTD in other bytes ("+ADw-" is "<" in UTF-7).
      {"UTF-7", "<?xml version='1.0' encoding='UTF-7'?>+ADw-!DOCTYPE r +AFs-+ADw-!ENTITY e 'x'+AD4-+AF0-+AD4-<r/>", M,
       M},
      {"EBCDIC", "<?xml version=\"1.0\" encoding=\"IBM037\"?>\x4c\x61\x99\x61\x6e", M, M},
      {"an encoding that cannot be made out", "<?xml version='1.0' encoding=UTF-7?><r/>", M, M},
      {"UTF-8 named", "<?xml version='1.0' encoding='utf-8'?><r/>", F, F},
      {"Latin-1 named", "<?xml version='1.0' encoding=\"ISO-8859-1\" standalone='yes'?><r/>", F, F},
      {"a property list", kApple + "<plist><dict/></plist>", M, F},
      {"a property list after a declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kApple + "\n<plist/>", M,
       F},
      {"an outside DTD with a subset", "<!DOCTYPE plist SYSTEM 'p.dtd' [<!ENTITY e 'x'>]><plist>&e;</plist>", M, M},
      {"a subset behind a quoted '>'", "<!DOCTYPE plist SYSTEM 'p>.dtd' [<!ENTITY e 'x'>]><plist>&e;</plist>", M, M},
      {"a subset inside quotes", "<!DOCTYPE plist '[<!ENTITY e \"x\">]'><plist/>", M, M},
      {"an unfinished outside DTD", "<!DOCTYPE plist SYSTEM 'p.dtd'", M, M},
      {"a second DTD with a subset", kApple + "<plist/>" + subset, M, M},
  };
  TXmlReadLimits propertyList = kSmall;
  propertyList.allowExternalDoctype = true;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checkXmlDoctype(c.document, kSmall), c.plain);
    EXPECT_EQ(checkXmlDoctype(c.document, propertyList), c.propertyList);
    if (c.plain != TXmlShape::Fits) EXPECT_EQ(checkXmlShape(c.document, kSmall), c.plain);
    if (c.propertyList != TXmlShape::Fits) EXPECT_EQ(checkXmlShape(c.document, propertyList), c.propertyList);
  }
}

TEST(XmlShape, ADoctypeIsRefusedWhereverItIsCutIn) {
  const QByteArray plain = "<?xml version='1.0'?>\n<!-- c --><r a='1'><b>x&amp;</b><![CDATA[y]]><?p z?></r>\n";
  const QByteArray subset = "<!DOCTYPE r [<!ENTITY % d \"<!ENTITY a 'y'>\">%d;]>";
  ASSERT_EQ(checkXmlShape(plain, kSmall), TXmlShape::Fits);
  testsupport::forEachSplit(plain, [&](const QByteArray& a, const QByteArray& b) {
    EXPECT_EQ(checkXmlDoctype(a + subset + b, kSmall), TXmlShape::Malformed) << a.size();
    EXPECT_EQ(checkXmlShape(a + subset + b, kSmall), TXmlShape::Malformed) << a.size();
  });
  // Cut short anywhere, a document with a DTD never passes, whether the scan or the reader refuses the rest.
  const QByteArray withDoctype = "<!-- c -->" + subset + plain.mid(22);
  TXmlReadLimits propertyList = kSmall;
  propertyList.allowExternalDoctype = true;
  testsupport::forEachTruncation(withDoctype, [&](const QByteArray& prefix) {
    EXPECT_NE(checkXmlShape(prefix, kSmall), TXmlShape::Fits) << prefix.size();
    EXPECT_NE(checkXmlShape(prefix, propertyList), TXmlShape::Fits) << prefix.size();
  });
}

// 18 KB whose internal subset Qt's reader would keep as 6,000 declarations of 4,000 characters (about 48 MB) before
// it reports the DTD; every reader refuses it without reading it.
TEST(XmlShape, AParameterEntityDocumentCostsNoReaderAnyMemory) {
  constexpr int kReferences = 6000;
  // A small share of the 48 MB the subset costs once read; the work itself allocates next to nothing.
  constexpr qint64 kMaxGrowthKiB = 12 * 1024;
  const QByteArray document =
      testsupport::parameterEntityDocument("kvor_message", kReferences, "<code>5</code><string_param>x</string_param>");
  TXmlReadLimits propertyList = kMessageReadLimits;
  propertyList.allowExternalDoctype = true;
  struct Case {
    const char* name;
    std::function<bool()> refused;
  };
  const Case kCases[] = {
      {"the streaming check", [&] { return checkXmlShape(document, kMessageReadLimits) == TXmlShape::Malformed; }},
      {"the tree reader",
       [&] {
         QDomDocument tree;
         TXmlShape shape = TXmlShape::Fits;
         return !readXmlTree(document, kMessageReadLimits, tree, &shape) && shape == TXmlShape::Malformed;
       }},
      {"the property list's tree reader",
       [&] {
         QDomDocument tree;
         return !readXmlTree(document, propertyList, tree);
       }},
      {"a message",
       [&] {
         TMyMessage m;
         m.code = 9;
         m.unSerialize(document);
         return m.code == 0 && m.string_param.isEmpty();
       }},
      {"a compressed record",
       [&] {
         QByteArray packed;
         if (!TMyZLibCompressor::gzipCompress(testsupport::parameterEntityDocument("probe", kReferences, "<i>7</i>"),
                                              packed))
           return false;
         TPackedProbe p;
         p.i = 3;
         p.unSerialize(packed);
         return p.i == 0;
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    bool refused = false;
    const qint64 growth = testsupport::peakGrowthKiB([&] { refused = c.refused(); });
    EXPECT_TRUE(refused);
    ASSERT_GE(growth, 0) << "the peak memory cannot be reset here";
    EXPECT_LT(growth, kMaxGrowthKiB);
  }
}

// The token rules over a reader that gets the document in two pieces, as a stream delivers it.
TXmlShape guardedInPieces(const QByteArray& first, const QByteArray& second, const TXmlReadLimits& limits) {
  QXmlStreamReader reader;
  reader.setNamespaceProcessing(false);
  TXmlTokenGuard guard(first.size() + second.size(), limits);
  reader.addData(first);
  bool fed = false;
  for (;;) {
    reader.readNext();
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !fed) {
      reader.addData(second);
      fed = true;
      continue;
    }
    if (reader.hasError()) return TXmlShape::Malformed;
    const TXmlShape shape = guard.check(reader);
    if (shape != TXmlShape::Fits) return shape;
    if (reader.atEnd()) return TXmlShape::Fits;
  }
}

TEST(XmlShape, TheEntityRulesHoldWhereverTheStreamIsCut) {
  const QByteArray entity = "<!DOCTYPE r [<!ENTITY e 'xyz'>]><r>&e;<a b='&e;'>&e;</a></r>";
  const QByteArray plain = "<r a='&amp;&#65;'>&lt;&#x41;<![CDATA[&e;]]><!--&e;--><?p &e;?>&#x10000;</r>";
  ASSERT_EQ(checkXmlShape(entity, kSmall), TXmlShape::Malformed);
  ASSERT_EQ(checkXmlShape(plain, kSmall), TXmlShape::Fits);
  testsupport::forEachSplit(entity, [&](const QByteArray& a, const QByteArray& b) {
    EXPECT_EQ(guardedInPieces(a, b, kSmall), TXmlShape::Malformed) << a.size();
  });
  testsupport::forEachSplit(plain, [&](const QByteArray& a, const QByteArray& b) {
    EXPECT_EQ(guardedInPieces(a, b, kSmall), TXmlShape::Fits) << a.size();
  });
  testsupport::forEachTruncation(entity, [&](const QByteArray& prefix) {
    EXPECT_NE(checkXmlShape(prefix, kSmall), TXmlShape::Fits) << prefix.size();
  });
}

TEST(XmlShape, TextIsCountedAgainstTheDocumentsSize) {
  // A DTD-free document never stands for more text than its own size; the guard is told a smaller size here, so
  // each kind of text shows it is counted.
  struct Case {
    const char* name;
    QByteArray document;
  };
  const Case kCases[] = {
      {"character data", "<r>" + QByteArray(40, 'x') + "</r>"},
      {"character references", "<r>" + QByteArray("&#65;").repeated(8) + "</r>"},
      {"CDATA", "<r><![CDATA[" + QByteArray(40, 'x') + "]]></r>"},
      {"attribute values", "<r a='" + QByteArray(40, 'x') + "'/>"},
      {"a comment", "<r><!--" + QByteArray(40, 'x') + "--></r>"},
      {"an instruction", "<r><?p " + QByteArray(40, 'x') + "?></r>"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto shapeFor = [&](qint64 documentBytes) {
      TXmlBlockReader source(c.document);
      QXmlStreamReader& reader = source.reader();
      TXmlTokenGuard guard(documentBytes, kSmall);
      while (!reader.atEnd()) {
        reader.readNext();
        const TXmlShape shape = guard.check(reader);
        if (shape != TXmlShape::Fits) return shape;
      }
      return TXmlShape::Fits;
    };
    EXPECT_EQ(shapeFor(c.document.size()), TXmlShape::Fits);
    EXPECT_EQ(shapeFor(3), TXmlShape::TooLarge);
  }
}

TEST(XmlShape, NoTreeReaderExpandsAnEntity) {
  // 60 KB standing for 40 MB of text once expanded: each reader takes it as a document that does not parse.
  const int kReferences = 10000;
  QDomDocument tree;
  TXmlShape shape = TXmlShape::Fits;
  EXPECT_FALSE(readXmlTree(testsupport::entityDocument("r", "a", kReferences), kSmall, tree, &shape));
  EXPECT_EQ(shape, TXmlShape::Malformed);
  EXPECT_TRUE(tree.documentElement().isNull());

  TMyMessage message;
  message.code = 9;
  EXPECT_TRUE(message.unSerialize(testsupport::entityDocument("kvor_message", "string_param", kReferences,
                                                             "<code>5</code>")));
  EXPECT_EQ(message.code, 0);
  EXPECT_TRUE(message.string_param.isEmpty());

  TMyMessage enveloped;
  enveloped.fBinaryEnvelope = true;
  TMyMessage carrier;
  carrier.fBinaryEnvelope = true;
  carrier.code = 5;
  QByteArray bytes;
  ASSERT_TRUE(carrier.serialize(bytes));
  // The envelope's XML swapped for the entity document, its length word with it.
  const QByteArray xml = testsupport::entityDocument("kvor_message", "string_param", kReferences, "<code>5</code>");
  QByteArray forged = bytes.left(4);
  QByteArray length(8, '\0');
  qToLittleEndian<qint64>(xml.size(), length.data());
  forged += length + xml + QByteArray(8, '\0');
  EXPECT_TRUE(enveloped.unSerialize(forged));
  EXPECT_EQ(enveloped.code, 0);
  EXPECT_TRUE(enveloped.string_param.isEmpty());

  TVersion version;
  version.unSerialize(testsupport::entityDocument("r_version", "product", 10));
  EXPECT_TRUE(version.product.isEmpty() || !version.product.contains("xxxx"));

  // Ordinary documents with the predefined entities and character references read as ever.
  EXPECT_TRUE(readXmlTree("<r a='&amp;'>&lt;&#65;&#x41;&gt;</r>", kSmall, tree));
  EXPECT_EQ(tree.documentElement().text(), "<AA>");
  EXPECT_EQ(tree.documentElement().attribute("a"), "&");
  TMyMessage plain;
  EXPECT_TRUE(plain.unSerialize("<kvor_message><code>5</code><string_param>a&amp;b&#x41;</string_param></kvor_message>"));
  EXPECT_EQ(plain.code, 5);
  EXPECT_EQ(plain.string_param, "a&bA");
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
