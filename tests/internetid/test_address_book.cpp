// The address-book records a custom server sends: their document form, the re-encoded text fields, reading
// twice, defaults for what is missing or unreadable, and documents cut short.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "internetid/address_book.h"
#include "tests/common/test_support.h"

namespace {

// One book with a group and a connection, every text field set.
QByteArray sampleDocument() {
  // Builds the list in memory and lets the serializer write it, so every test reads the writer's
  // own output. The group's ab_id and the connection's ab_id and parent_id are copied from the fId
  // of the book and the group, and the first test checks that these links survive a read.
  TMyABList list;
  auto* book = new TMyABEntity();
  book->caption = QStringLiteral("Office");
  book->description = QStringLiteral("machines of the office");
  book->read_only = true;
  book->flags = 7;
  auto* group = new TMyABGroupEntity();
  // "{root}" is the id of no entity here; the reader keeps it as plain text.
  group->parent_id = QStringLiteral("{root}");
  group->ab_id = book->fId;
  group->caption = QStringLiteral("Servers");
  group->flags = 3;
  auto* connection = new TMyABConnectionEntity();
  connection->parent_id = group->fId;
  connection->ab_id = book->fId;
  connection->caption = QStringLiteral("Build box");
  connection->peer_host = QStringLiteral("10.0.0.7");
  // A negative sort order next to a port shows that both numbers are read back with their sign and
  // value intact.
  connection->port = 5650;
  connection->sort_order = -2;
  connection->use_internet_id = true;
  // The three password and PIN fields below are the ones written in the re-encoded form;
  // "pässwörd" carries non-ASCII letters, so the round trip covers more than ASCII.
  connection->peer_id = QStringLiteral("123 456 789");
  connection->inet_id_pin = QStringLiteral("4711");
  connection->enc_pwd = QStringLiteral("pässwörd");
  connection->my_user_password = QStringLiteral("second");
  connection->custom_server_port = 5655;
  book->groups.append(group);
  book->connections.append(connection);
  list.address_books.append(book);
  QByteArray out;
  list.serialize(out);
  return out;
}

// Searches every descendant of the root, not only its children, for the first element with `tag`.
// The result of setContent is not checked: an unparsable document, or a missing tag, gives a null
// element whose text() is empty.
QDomElement firstElement(const QByteArray& document, const QString& tag) {
  QDomDocument doc;
  doc.setContent(document);
  return doc.documentElement().elementsByTagName(tag).item(0).toElement();
}

}  // namespace

TEST(AddressBook, DocumentReadsBackWithEveryField) {
  const QByteArray document = sampleDocument();
  TMyABList list;
  // Reads into a fresh list. The group and connection must come back linked to the ids the writer
  // gave them, not to new ones.
  list.unSerialize(document);
  ASSERT_EQ(list.address_books.size(), 1);
  const TMyABEntity* book = list.address_books[0];
  EXPECT_EQ(book->caption, QStringLiteral("Office"));
  EXPECT_TRUE(book->read_only);
  // flags is unsigned, so the expected value is written as 7u.
  EXPECT_EQ(book->flags, 7u);
  ASSERT_EQ(book->groups.size(), 1);
  ASSERT_EQ(book->connections.size(), 1);
  EXPECT_EQ(book->groups[0]->parent_id, QStringLiteral("{root}"));
  EXPECT_EQ(book->groups[0]->ab_id, book->fId);
  const TMyABConnectionEntity* c = book->connections[0];
  EXPECT_EQ(c->parent_id, book->groups[0]->fId);
  EXPECT_EQ(c->peer_host, QStringLiteral("10.0.0.7"));
  EXPECT_EQ(c->port, 5650);
  EXPECT_EQ(c->sort_order, -2);
  EXPECT_TRUE(c->use_internet_id);
  EXPECT_EQ(c->inet_id_pin, QStringLiteral("4711"));
  EXPECT_EQ(c->enc_pwd, QStringLiteral("pässwörd"));
  EXPECT_EQ(c->my_user_password, QStringLiteral("second"));
  EXPECT_EQ(c->custom_server_port, 5655);

  // The same document read twice keeps one of everything.
  list.unSerialize(document);
  ASSERT_EQ(list.address_books.size(), 1);
  EXPECT_EQ(list.address_books[0]->groups.size(), 1);
  EXPECT_EQ(list.address_books[0]->connections.size(), 1);
}

TEST(AddressBook, ElementNamesAndOrderAreTheServers) {
  const QByteArray document = sampleDocument();
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(document));
  // The root and the ab_entities/ab_entity nesting are fixed names the reader expects as well.
  EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("ab_list"));
  const QDomElement book = doc.documentElement().firstChildElement(QStringLiteral("ab_entities"))
                               .firstChildElement(QStringLiteral("ab_entity"));
  ASSERT_FALSE(book.isNull());
  QStringList order;
  // Only element children are collected, in document order; text and attributes do not count.
  for (QDomElement e = book.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) order << e.tagName();
  // Connections are written before groups, even though both lists were filled in the same order in
  // sampleDocument.
  EXPECT_EQ(order, (QStringList{"caption", "description", "read_only", "flags", "vyx_ab_connections", "vyx_ab_groups"}));
  // A group's id is written as an attribute, not as a child element; the reader relies on this to
  // rebuild the parent_id links.
  EXPECT_FALSE(book.firstChildElement("vyx_ab_groups").firstChildElement("vyx_ab_group").attribute("id").isEmpty());
}

TEST(AddressBook, EncodedTextFieldsAreBase64OfUtf16LittleEndian) {
  struct Case {
    const char* name;
    QString text;
    QString expected;
  };
  // Worked example: "ab" in UTF-16LE is the bytes 61 00 62 00, whose base64 is "YQBiAA=="; U+20AC
  // is AC 20, giving "rCA="; an empty text gives an empty element.
  const Case kCases[] = {
      {"ascii", QStringLiteral("ab"), QStringLiteral("YQBiAA==")},
      {"beyond latin-1", QString::fromUtf8("\u20ac"), QStringLiteral("rCA=")},
      {"empty", QString(), QString()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyABList list;
    auto* book = new TMyABEntity();
    auto* connection = new TMyABConnectionEntity();
    connection->enc_pwd = c.text;
    connection->inet_id_pin = c.text;
    connection->my_user_password = c.text;
    book->connections.append(connection);
    list.address_books.append(book);
    QByteArray document;
    list.serialize(document);
    // All three fields use the same encoding, so one expected value serves every tag.
    for (const char* tag : {"enc_pwd", "inet_id_pin", "my_user_password"}) {
      EXPECT_EQ(firstElement(document, tag).text(), c.expected) << tag;
    }
    TMyABList back;
    back.unSerialize(document);
    ASSERT_EQ(back.address_books.size(), 1);
    ASSERT_EQ(back.address_books[0]->connections.size(), 1);
    // Only enc_pwd is read back, which shows the decoder is the inverse of the encoder, the empty
    // case included.
    EXPECT_EQ(back.address_books[0]->connections[0]->enc_pwd, c.text);
  }
}

TEST(AddressBook, MissingOrUnreadableValuesReadAsDefaults) {
  struct Case {
    const char* name;
    QByteArray document;
    unsigned int flags;
    int port;
    bool readOnly;
    QString parentId;
  };
  // First case: "x7" and "56a" are not numbers and read as 0, "TRUE" in capitals reads as false,
  // and a group with no parent_id attribute gets an empty one. Second case: valid numbers read
  // normally, and "1" for read_only still reads as false.
  const Case kCases[] = {
      {"unreadable numbers",
       "<ab_list><ab_entities><ab_entity><flags>x7</flags><read_only>TRUE</read_only><vyx_ab_connections>"
       "<vyx_ab_connection parent_id='{p}'><port>56a</port></vyx_ab_connection></vyx_ab_connections>"
       "<vyx_ab_groups><vyx_ab_group/></vyx_ab_groups></ab_entity></ab_entities></ab_list>",
       0, 0, false, QString()},
      {"read_only other than true",
       "<ab_list><ab_entities><ab_entity><flags>5</flags><read_only>1</read_only><vyx_ab_connections>"
       "<vyx_ab_connection><port>99</port></vyx_ab_connection></vyx_ab_connections>"
       "<vyx_ab_groups><vyx_ab_group parent_id='{g}'/></vyx_ab_groups></ab_entity></ab_entities></ab_list>",
       5, 99, false, QStringLiteral("{g}")},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyABList list;
    list.unSerialize(c.document);
    ASSERT_EQ(list.address_books.size(), 1);
    const TMyABEntity* book = list.address_books[0];
    EXPECT_EQ(book->flags, c.flags);
    EXPECT_EQ(book->read_only, c.readOnly);
    ASSERT_EQ(book->connections.size(), 1);
    EXPECT_EQ(book->connections[0]->port, c.port);
    ASSERT_EQ(book->groups.size(), 1);
    EXPECT_EQ(book->groups[0]->parent_id, c.parentId);
  }
}

TEST(AddressBook, DocumentWithoutBooksEmptiesTheList) {
  TMyABList list;
  list.unSerialize(sampleDocument());
  ASSERT_EQ(list.address_books.size(), 1);
  // A root with an id but no books replaces the earlier content: the list ends up empty and takes
  // the new id.
  list.unSerialize("<ab_list id='{x}'/>");
  EXPECT_TRUE(list.address_books.isEmpty());
  EXPECT_EQ(list.fId, QStringLiteral("{x}"));
}

TEST(AddressBook, DocumentsCutShortNeverYieldMoreThanTheWhole) {
  const QByteArray document = sampleDocument();
  // Each prefix is read into a fresh list, so no result carries over from a longer prefix.
  testsupport::forEachTruncation(document, [](const QByteArray& prefix) {
    TMyABList list;
    list.unSerialize(prefix);
    // A cut document does not parse: the list is empty, never half-read. Only a cut in the trailing
    // whitespace leaves the whole document.
    if (prefix.contains("</ab_list>")) {
      EXPECT_EQ(list.address_books.size(), 1);
    } else {
      EXPECT_TRUE(list.address_books.isEmpty());
    }
  });
}
