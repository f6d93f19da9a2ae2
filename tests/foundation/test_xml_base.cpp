// The record base: typed values, defaults on bad input, nested and list forms, compressed documents.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <atomic>
#include <climits>
#include <thread>

#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/xml_base.h"
#include "tests/common/test_support.h"

namespace {

// One field of every kind, each with a reader default that differs from the type's zero value, so a test
// can tell "read as default" from "read as zero".
class TProbe : public TMyXmlBase {
 public:
  // XmlRootName names the root element that serialize writes; docWith wraps read input in the same
  // name.
  TProbe() { XmlRootName = "probe"; }
  // Fields are written in this order, which the byte-level expectations below depend on.
  void serializeToNode(QDomElement& el) override {
    writeStringNodeValue(el, "s", s);
    writeBoolNodeValue(el, "b", b);
    writeInt32NodeValue(el, "i", i);
    writeUInt32NodeValue(el, "u", u);
    writeInt64NodeValue(el, "l", l);
    writeUInt64NodeValue(el, "ul", ul);
    writeDataNodeValue(el, "d", d);
  }
  // The data reader takes no default, so an absent or empty element yields empty data.
  void unSerializeFromNode(QDomElement& el) override {
    s = readStringNodeValue(el, "s", "dflt");
    b = readBoolNodeValue(el, "b", true);
    i = readInt32NodeValue(el, "i", 7);
    u = readUInt32NodeValue(el, "u", 9);
    l = readInt64NodeValue(el, "l", -3);
    ul = readUInt64NodeValue(el, "ul", 11);
    d = readDataNodeValue(el, "d");
  }
  // Moves every field away from both its initial value and its reader default, so a read that
  // leaves a field untouched is caught.
  void setOdd() {
    s = "odd";
    b = false;
    i = 1;
    u = 2;
    l = 3;
    ul = 4;
    d = "x";
  }
  // Holds only when every field equals its reader default, the state a failed or empty read must
  // leave.
  bool isDefault() const {
    return s == "dflt" && b && i == 7 && u == 9 && l == -3 && ul == 11 && d.isEmpty();
  }
  bool sameAs(const TProbe& o) const {
    return s == o.s && b == o.b && i == o.i && u == o.u && l == o.l && ul == o.ul && d == o.d;
  }
  QString s = "init";
  bool b = false;
  int i = 0;
  unsigned u = 0;
  long long l = 0;
  unsigned long long ul = 0;
  QByteArray d;
};

// Same fields under another root name, which assign treats as a different kind of record.
class TOtherProbe : public TProbe {
 public:
  TOtherProbe() { XmlRootName = "other_probe"; }
};

// The derived writer and reader call the base first so the id is carried alongside the name.
class TItem : public TMyXmlBaseWithId {
 public:
  TItem() { XmlRootName = "item"; }
  void serializeToNode(QDomElement& el) override {
    TMyXmlBaseWithId::serializeToNode(el);
    writeStringNodeValue(el, "name", name);
  }
  void unSerializeFromNode(QDomElement& el) override {
    TMyXmlBaseWithId::unSerializeFromNode(el);
    name = readStringNodeValue(el, "name", "");
  }
  QString name;
};

// Keeps every value in an attribute instead of a child element: the typed writers and readers must all go
// through the string pair for this to work.
class TAttributeProbe : public TProbe {
 public:
  void writeStringNodeValue(QDomElement& el, QString tag, QString value) override { el.setAttribute(tag, value); }
  // An absent attribute yields the caller's default, so TProbe's reader defaults still apply.
  QString readStringNodeValue(QDomElement& el, QString tag, QString def) override {
    return el.hasAttribute(tag) ? el.attribute(tag) : def;
  }
};

class TPacked : public TProbe {
 public:
  // fCompress makes serialize emit a compressed stream and unSerialize expect one.
  TPacked() { fCompress = true; }
};

// Supplies the declaration and probe root, so read cases control only the inner field elements.
QByteArray docWith(const QString& inner) {
  return (QStringLiteral("<?xml version='1.0'?>\n<probe version=\"70884\">") + inner + "</probe>").toUtf8();
}

}  // namespace

// Strings are escaped, integers are decimal, bools are true or false, and data is Base64 (bytes 00
// 01 ff become AAH/). Each field is on its own line, indented one space.
TEST(XmlRecord, WritesSkeletonVersionAndOneElementPerField) {
  TProbe p;
  p.s = "a<b&c";
  p.b = true;
  p.i = -5;
  p.d = QByteArray("\x00\x01\xff", 3);
  QByteArray out;
  ASSERT_TRUE(p.serialize(out));
  EXPECT_TRUE(out.startsWith("<?xml version='1.0'?>\n<probe version=\"70884\">\n <s>a&lt;b&amp;c</s>\n"));
  EXPECT_TRUE(out.contains("\n <b>true</b>\n <i>-5</i>\n <u>0</u>\n <l>0</l>\n <ul>0</ul>\n <d>AAH/</d>\n"));
  EXPECT_TRUE(out.endsWith("</probe>\n"));
}

TEST(XmlRecord, WritesTheSameBytesAsADocumentWithItsDeclarationNode) {
  // What Qt writes for the record with the declaration as the document's first node: the form peers and stored
  // files have always had.
  const auto written = [](TProbe& p) {
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QStringLiteral("<?xml version='1.0'?><%1 version='%2'></%1>")
                                   .arg(p.XmlRootName)
                                   .arg(GlobalConst::VersionNumber)));
    QDomElement root = doc.documentElement();
    p.serializeToNode(root);
    return doc.toByteArray(1);
  };
  TProbe plain;
  TProbe odd;
  odd.s = QString::fromUtf8("π \"quoted\" 'single' <>&\ttab\r\n ]]> end");
  odd.l = LLONG_MIN;
  for (int c = 0; c < 256; ++c) odd.d.append(char(c));
  TAttributeProbe attributes;
  attributes.setOdd();
  attributes.s = QStringLiteral("<\"'&>");
  TOtherProbe other;
  // Awkward text, all byte values, attribute-held fields and a second root name each have to match
  // Qt's own escaping and layout.
  for (TProbe* p : {&plain, &odd, static_cast<TProbe*>(&attributes), static_cast<TProbe*>(&other)}) {
    SCOPED_TRACE(p->XmlRootName.toStdString());
    QByteArray out;
    ASSERT_TRUE(p->serialize(out));
    EXPECT_EQ(out, written(*p));
  }
}

// Every integer type is pushed to its limit, and data carries all 256 byte values. The Base64 form
// must be exactly the plain bytes encoded, and both forms must read back the same record.
TEST(XmlRecord, RoundTripsExtremeValues) {
  TProbe p;
  p.s = QString::fromUtf8("π \"quoted\" 'single' <>&\ttab");
  p.b = false;
  p.i = INT_MIN;
  p.u = UINT_MAX;
  p.l = LLONG_MIN;
  p.ul = ULLONG_MAX;
  for (int c = 0; c < 256; ++c) p.d.append(char(c));
  QByteArray out;
  ASSERT_TRUE(p.serialize(out));
  TProbe q;
  EXPECT_TRUE(q.unSerialize(out));
  EXPECT_TRUE(q.sameAs(p));

  QString b64 = p.serializeToBase64();
  EXPECT_EQ(THashUtils::Base64ToData(b64), out);
  TProbe r;
  EXPECT_TRUE(r.unSerializeFromBase64(b64));
  EXPECT_TRUE(r.sameAs(p));
}

// Every case starts from setOdd, so an untouched field fails its check instead of passing by
// chance. Integers accept only plain decimal within range; hex, overflow, trailing letters or
// empty text give the default. Bools accept only the exact words true and false, and anything else
// gives the default true. Text is the element's whole text content. Only direct children count,
// and the first of two duplicates wins.
TEST(XmlRecord, ReadsEachValueOrItsDefault) {
  struct Case {
    const char* name;
    QString inner;
    std::function<bool(const TProbe&)> check;
  };
  const Case kCases[] = {
      {"bool exact true", "<b>true</b>", [](const TProbe& p) { return p.b; }},
      {"bool false beats default true", "<b>false</b>", [](const TProbe& p) { return !p.b; }},
      {"bool capital", "<b>True</b>", [](const TProbe& p) { return p.b; }},
      {"bool capital false", "<b>FALSE</b>", [](const TProbe& p) { return p.b; }},
      {"bool digit", "<b>0</b>", [](const TProbe& p) { return p.b; }},
      {"bool leading space", "<b> false</b>", [](const TProbe& p) { return p.b; }},
      {"bool empty", "<b></b>", [](const TProbe& p) { return p.b; }},
      {"int negative", "<i>-5</i>", [](const TProbe& p) { return p.i == -5; }},
      {"int max", "<i>2147483647</i>", [](const TProbe& p) { return p.i == INT_MAX; }},
      {"int over max", "<i>2147483648</i>", [](const TProbe& p) { return p.i == 7; }},
      {"int under min", "<i>-2147483649</i>", [](const TProbe& p) { return p.i == 7; }},
      {"int trailing letters", "<i>12ab</i>", [](const TProbe& p) { return p.i == 7; }},
      {"int hex", "<i>0x10</i>", [](const TProbe& p) { return p.i == 7; }},
      {"int empty", "<i/>", [](const TProbe& p) { return p.i == 7; }},
      {"int holding a bool", "<i>true</i>", [](const TProbe& p) { return p.i == 7; }},
      {"int takes all text content", "<i><x>5</x></i>", [](const TProbe& p) { return p.i == 5; }},
      {"uint max", "<u>4294967295</u>", [](const TProbe& p) { return p.u == UINT_MAX; }},
      {"uint over max", "<u>4294967296</u>", [](const TProbe& p) { return p.u == 9; }},
      {"uint negative", "<u>-1</u>", [](const TProbe& p) { return p.u == 9; }},
      {"int64 min", "<l>-9223372036854775808</l>", [](const TProbe& p) { return p.l == LLONG_MIN; }},
      {"int64 over max", "<l>9223372036854775808</l>", [](const TProbe& p) { return p.l == -3; }},
      {"int64 text", "<l>many</l>", [](const TProbe& p) { return p.l == -3; }},
      {"uint64 max", "<ul>18446744073709551615</ul>", [](const TProbe& p) { return p.ul == ULLONG_MAX; }},
      {"uint64 over max", "<ul>18446744073709551616</ul>", [](const TProbe& p) { return p.ul == 11; }},
      {"string present but empty", "<s/>", [](const TProbe& p) { return p.s.isEmpty(); }},
      {"string missing", "", [](const TProbe& p) { return p.s == "dflt"; }},
      {"string takes all text", "<s>a<x>b</x>c</s>", [](const TProbe& p) { return p.s == "abc"; }},
      {"first of two", "<i>1</i><i>2</i>", [](const TProbe& p) { return p.i == 1; }},
      {"data", "<d>AAH/</d>", [](const TProbe& p) { return p.d == QByteArray("\x00\x01\xff", 3); }},
      {"data empty", "<d/>", [](const TProbe& p) { return p.d.isEmpty(); }},
      {"nested deeper is not a field", "<z><i>3</i></z>", [](const TProbe& p) { return p.i == 7; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TProbe p;
    p.setOdd();
    EXPECT_TRUE(p.unSerialize(docWith(c.inner)));
    EXPECT_TRUE(c.check(p));
  }
}

// Empty, non-XML, unterminated, binary and mismatched-tag input still return true but leave every
// field at its default. Text that is not Base64 behaves the same.
TEST(XmlRecord, UnparsableInputGivesAllDefaults) {
  const QByteArray kInputs[] = {QByteArray(), QByteArray("garbage"), QByteArray("<probe><i>5</i>"),
                                QByteArray("\x00\xff\x78\x9c", 4), QByteArray("<a></b>")};
  for (const auto& input : kInputs) {
    SCOPED_TRACE(input.toHex().constData());
    TProbe p;
    p.setOdd();
    EXPECT_TRUE(p.unSerialize(input));
    EXPECT_TRUE(p.isDefault());
  }
  TProbe p;
  p.setOdd();
  QString notBase64 = "%%%";
  EXPECT_TRUE(p.unSerializeFromBase64(notBase64));
  EXPECT_TRUE(p.isDefault());
}

// Each prefix the helper passes must read as all defaults or as the whole record, never as a mix
// of read and default fields.
TEST(XmlRecord, TruncatedDocumentNeverHalfReads) {
  TProbe whole;
  whole.setOdd();
  QByteArray out;
  ASSERT_TRUE(whole.serialize(out));
  testsupport::forEachTruncation(out, [&](const QByteArray& prefix) {
    TProbe p;
    EXPECT_TRUE(p.unSerialize(prefix));
    EXPECT_TRUE(p.isDefault() || p.sameAs(whole)) << prefix.constData();
  });
}

// Fields are found by child name alone, whatever the root is called and with no version attribute.
TEST(XmlRecord, RootNameAndVersionAttributeAreIgnored) {
  TProbe p;
  EXPECT_TRUE(p.unSerialize("<something_else><i>42</i></something_else>"));
  EXPECT_EQ(p.i, 42);
  EXPECT_EQ(p.s, "dflt");
}

// An empty or invalid root name makes serialize return false without touching the output array,
// and the Base64 form comes out empty.
TEST(XmlRecord, EmptyTagFailsAndLeavesOutput) {
  TProbe p;
  p.XmlRootName.clear();
  QByteArray out("keep");
  EXPECT_FALSE(p.serialize(out));
  EXPECT_EQ(out, "keep");
  EXPECT_TRUE(p.serializeToBase64().isEmpty());
  p.XmlRootName = "not a tag";
  EXPECT_FALSE(p.serialize(out));
  EXPECT_EQ(out, "keep");
}

// Rewriting a field replaces the text of its existing element instead of appending a second one.
TEST(XmlRecord, RewritingAFieldKeepsOneElement) {
  TProbe p;
  QDomDocument doc;
  QDomElement root = doc.createElement("r");
  doc.appendChild(root);
  p.writeInt32NodeValue(root, "i", 1);
  p.writeStringNodeValue(root, "s", "x");
  p.writeInt32NodeValue(root, "i", 2);
  EXPECT_EQ(root.elementsByTagName("i").size(), 1);
  EXPECT_EQ(root.firstChildElement("i").text(), "2");
  EXPECT_EQ(root.firstChildElement().tagName(), "i");  // rewritten in place, not moved to the end

  // The nested form behaves the same way.
  p.i = 5;
  p.serializeToParentNode(root);
  p.i = 6;
  p.serializeToParentNode(root);
  EXPECT_EQ(root.elementsByTagName("probe").size(), 1);
  EXPECT_EQ(root.firstChildElement("probe").firstChildElement("i").text(), "6");
}

// Without a probe child under the parent, the nested reader leaves the record as it was instead of
// resetting it to defaults.
TEST(XmlRecord, NestedReadWithoutElementChangesNothing) {
  QDomDocument doc;
  QDomElement root = doc.createElement("r");
  doc.appendChild(root);
  TProbe p;
  p.setOdd();
  p.unSerializeFromParentNode(root);
  EXPECT_EQ(p.s, "odd");
  EXPECT_EQ(p.i, 1);

  TProbe written;
  written.i = 99;
  written.serializeToParentNode(root);
  p.unSerializeFromParentNode(root);
  EXPECT_EQ(p.i, 99);
}

// resetDefault gives the same state as a failed read. assign copies every field between records of
// one kind, but copies nothing from a record with another root name.
TEST(XmlRecord, ResetDefaultAndAssign) {
  TProbe p;
  p.setOdd();
  p.resetDefault();
  EXPECT_TRUE(p.isDefault());

  TProbe source;
  source.setOdd();
  source.i = 1234;
  TProbe target;
  target.assign(source);
  EXPECT_TRUE(target.sameAs(source));

  TOtherProbe other;
  other.setOdd();
  TProbe untouched;
  untouched.assign(other);
  EXPECT_EQ(untouched.s, "init");
  EXPECT_EQ(untouched.i, 0);
}

// Even the largest 64-bit value travels as attribute text, and no child elements are written.
TEST(XmlRecord, OverriddenStringPairCarriesEveryType) {
  TAttributeProbe p;
  p.setOdd();
  p.ul = ULLONG_MAX;
  QByteArray out;
  ASSERT_TRUE(p.serialize(out));
  EXPECT_TRUE(out.contains("ul=\"18446744073709551615\"")) << out.constData();
  EXPECT_FALSE(out.contains("<i>"));
  TAttributeProbe q;
  q.unSerialize(out);
  EXPECT_TRUE(q.sameAs(p));
}

// Items are saved as one element each inside a named container element. The caller owns every item
// in both lists and deletes them.
TEST(XmlRecordList, SavesAndLoadsInOrder) {
  QList<TItem*> items;
  for (const char* name : {"one", "two", "three"}) {
    items.append(new TItem);
    items.last()->name = name;
  }
  QDomDocument doc;
  QDomElement root = doc.createElement("r");
  doc.appendChild(root);
  TMyXmlBase::saveList("items", items, root);
  TMyXmlBase::saveList("items", items, root);  // saving again replaces the container's content
  EXPECT_EQ(root.elementsByTagName("items").size(), 1);
  EXPECT_EQ(root.firstChildElement("items").childNodes().size(), 3);

  QList<TItem*> loaded;
  TMyXmlBase::loadList("items", loaded, root);
  ASSERT_EQ(loaded.size(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(loaded[k]->name, items[k]->name);
    EXPECT_EQ(loaded[k]->fId, items[k]->fId);
  }
  // Loading appends after what the list already holds.
  TMyXmlBase::loadList("items", loaded, root);
  EXPECT_EQ(loaded.size(), 6);
  EXPECT_EQ(loaded[3]->name, "one");
  qDeleteAll(items);
  qDeleteAll(loaded);
}

// Only children named by the item's root name are loaded; others are skipped. A missing or empty
// container adds nothing, and saving an empty list still creates an empty container.
TEST(XmlRecordList, EmptyMissingAndForeignContainers) {
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(QByteArray("<r><empty/><mixed><other/><item><name>x</name></item>"
                                        "<other><name>y</name></other></mixed></r>")));
  QDomElement root = doc.documentElement();
  QList<TItem*> list;
  TMyXmlBase::loadList("missing", list, root);
  EXPECT_TRUE(list.isEmpty());
  TMyXmlBase::loadList("empty", list, root);
  EXPECT_TRUE(list.isEmpty());
  TMyXmlBase::loadList("mixed", list, root);
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0]->name, "x");
  EXPECT_TRUE(list[0]->fId.isEmpty());  // no "id" attribute: the constructor's UUID is not kept
  qDeleteAll(list);

  QList<TItem*> none;
  TMyXmlBase::saveList("fresh", none, root);
  EXPECT_FALSE(root.firstChildElement("fresh").isNull());
  EXPECT_FALSE(root.firstChildElement("fresh").hasChildNodes());
}

// Each new record gets its own lowercase braced UUID, and a read takes the id back from the
// serialized attribute.
TEST(XmlRecordWithId, FreshIdIsABracedUuid) {
  TItem a, b;
  const QRegularExpression braced("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
  EXPECT_TRUE(braced.match(a.fId).hasMatch()) << a.fId.toStdString();
  EXPECT_NE(a.fId, b.fId);
  QByteArray out;
  ASSERT_TRUE(a.serialize(out));
  EXPECT_TRUE(out.contains(("id=\"" + a.fId + "\"").toUtf8()));
  EXPECT_TRUE(b.unSerialize(out));
  EXPECT_EQ(b.fId, a.fId);
}

// Ten thousand repeated bytes must shrink below 1000, showing the output really is compressed, and
// must read back unchanged.
TEST(XmlRecordCompressed, IsAPlainZlibStreamAndRoundTrips) {
  TPacked p;
  p.setOdd();
  p.d = QByteArray(10000, 'z');
  QByteArray out;
  ASSERT_TRUE(p.serialize(out));
  ASSERT_GE(out.size(), 2);
  EXPECT_EQ(uchar(out[0]), 0x78);  // zlib header first: no length prefix in front
  EXPECT_LT(out.size(), 1000);
  TPacked q;
  EXPECT_TRUE(q.unSerialize(out));
  EXPECT_TRUE(q.sameAs(p));
}

// An uncompressed document, empty input, half a stream or a stream that fails to inflate all read
// as defaults while still returning true.
TEST(XmlRecordCompressed, PlainOrBrokenInputGivesDefaults) {
  TProbe plain;
  plain.setOdd();
  QByteArray doc;
  ASSERT_TRUE(plain.serialize(doc));
  TPacked packedSource;
  packedSource.setOdd();
  QByteArray packed;
  ASSERT_TRUE(packedSource.serialize(packed));
  const QByteArray kInputs[] = {doc, QByteArray(), packed.left(packed.size() / 2), QByteArray("\x78\x9c\x00", 3)};
  for (const auto& input : kInputs) {
    TPacked q;
    q.setOdd();
    EXPECT_TRUE(q.unSerialize(input));
    EXPECT_TRUE(q.isDefault());
  }
}

// Two records copied into each other from two threads at once: assign takes the two mutexes one after the
// other, so the opposite orders cannot deadlock, and every copy is a whole record, never a mix.
TEST(XmlRecordThreads, CrossAssignNeitherDeadlocksNorTears) {
  TProbe a, b;
  a.s = "a";
  a.i = 1;
  b.s = "b";
  b.i = 2;
  std::atomic<bool> torn{false};
  // The check takes the target's own mutex, so it cannot run while the other thread copies into
  // it. A torn copy would pair one record's text with the other's number.
  auto run = [&torn](TProbe* into, TProbe* from) {
    for (int k = 0; k < 300; ++k) {
      into->assign(*from);
      QMutexLocker locker(&into->fMutex);
      if ((into->s == "a") != (into->i == 1)) torn = true;
    }
  };
  std::thread t1(run, &a, &b);
  std::thread t2(run, &b, &a);
  t1.join();
  t2.join();
  EXPECT_FALSE(torn);
}
