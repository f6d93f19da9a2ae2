// Custom-server access records: ACL entries in capitals, inherited-entry look-ups, defaults on missing values,
// group members and the user context's name look-up.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "host/access_control_list.h"

namespace {

// Wraps the given entries in vyx_aces inside a vyx_acl root and puts `tail` after that list, so a
// test can add top-level elements such as enable_inherit; returns UTF-8 bytes for unSerialize.
QByteArray aclDocument(const QString& aces, const QString& tail = QString()) {
  return ("<?xml version='1.0'?><vyx_acl version='70884'><vyx_aces>" + aces + "</vyx_aces>" + tail + "</vyx_acl>")
      .toUtf8();
}

// Entries are read from lower-case text: the stored values come back in capitals, and the sid
// look-up finds the entry whether it is given lower case or capitals.
TEST(Acl, IdentifiersReadInCapitalsAndFoundInAnyCase) {
  TMyACL acl;
  acl.unSerialize(aclDocument(
      "<vyx_ace id='{ab-cd}'><sid>s-1-5-abc</sid><inherited_object_id>{obj}</inherited_object_id></vyx_ace>"));
  ASSERT_EQ(acl.aces.size(), 1);
  TMyACE* ace = acl.aces[0];
  EXPECT_EQ(ace->id, "{AB-CD}");
  EXPECT_EQ(ace->sid, "S-1-5-ABC");
  EXPECT_EQ(ace->inherited_object_id, "{OBJ}");
  EXPECT_EQ(acl.getFirstAceBySid("s-1-5-abc", false), ace);
  EXPECT_EQ(acl.getFirstAceBySid("S-1-5-ABC", true), ace);
  // A sid that no entry names gives nullptr, not an empty entry.
  EXPECT_EQ(acl.getFirstAceBySid("s-1-5-other", true), nullptr);
}

// Builds an entry in lower case in memory and checks that serialize writes the capitals, not only
// that reading makes them.
TEST(Acl, WrittenIdentifiersAreCapitals) {
  TMyACL acl;
  auto* ace = acl.addAce(new TMyACE());
  ace->id = "{aa}";
  ace->sid = "s-1";
  ace->inherited_object_id = "{x}";
  QByteArray bytes;
  ASSERT_TRUE(acl.serialize(bytes));
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(bytes));
  QDomElement el = doc.documentElement().firstChildElement("vyx_aces").firstChildElement("vyx_ace");
  EXPECT_EQ(el.attribute("id"), "{AA}");
  EXPECT_EQ(el.firstChildElement("sid").text(), "S-1");
  EXPECT_EQ(el.firstChildElement("inherited_object_id").text(), "{X}");
  // Collects the tag names of the entry's children in document order, so the exact sequence of
  // written elements is checked, not just their presence.
  QStringList names;
  for (QDomElement c = el.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) names << c.tagName();
  EXPECT_EQ(names, QStringList({"sid", "access_mask", "allowed", "inherited_ace", "inherited_object_id",
                                "applies_to"}));
  // enable_inherit is written even at its default value.
  EXPECT_FALSE(doc.documentElement().firstChildElement("enable_inherit").isNull());
}

// Two entries share one sid in different letter case; the first one is marked inherited.
TEST(Acl, InheritedEntrySkippedOnlyWhenAsked) {
  TMyACL acl;
  acl.unSerialize(aclDocument(
      "<vyx_ace id='{1}'><sid>S-9</sid><inherited_ace>true</inherited_ace><access_mask>1</access_mask></vyx_ace>"
      "<vyx_ace id='{2}'><sid>s-9</sid><access_mask>2</access_mask></vyx_ace>"));
  ASSERT_EQ(acl.aces.size(), 2);
  // With false the inherited first entry is passed over and the second is returned; with true the
  // first match wins.
  EXPECT_EQ(acl.getFirstAceBySid("s-9", false), acl.aces[1]);
  EXPECT_EQ(acl.getFirstAceBySid("s-9", true), acl.aces[0]);
}

// Only id and sid are given, so every other field shows its default when missing.
TEST(Acl, MissingValuesAndRereading) {
  TMyACL acl;
  const QByteArray doc = aclDocument("<vyx_ace id='{1}'><sid>S</sid></vyx_ace>",
                                     "<enable_inherit>true</enable_inherit>");
  acl.unSerialize(doc);
  // A second unSerialize of the same bytes replaces the list, so the size stays 1.
  acl.unSerialize(doc);  // one copy of each entry, not two
  ASSERT_EQ(acl.aces.size(), 1);
  EXPECT_TRUE(acl.aces[0]->allowed);
  EXPECT_EQ(acl.aces[0]->access_mask, 0u);
  EXPECT_FALSE(acl.aces[0]->inherited_ace);
  EXPECT_EQ(acl.aces[0]->applies_to, 0);
  EXPECT_TRUE(acl.enable_inherit);

  // A document without vyx_aces or enable_inherit empties the list and resets the flag.
  acl.unSerialize("<?xml version='1.0'?><vyx_acl version='70884'/>");
  EXPECT_TRUE(acl.aces.isEmpty());
  EXPECT_FALSE(acl.enable_inherit);
}

TEST(Acl, RoundTripKeepsEveryValue) {
  TMyACL acl;
  acl.enable_inherit = true;
  auto* a = acl.addAce(new TMyACE());
  a->id = "{A}";
  a->sid = "S-A";
  // 0x1234567890 is wider than 32 bits, so a narrower field on either side of assign would lose
  // the top byte.
  a->access_mask = 0x1234567890ULL;
  a->allowed = false;
  a->inherited_ace = true;
  a->inherited_object_id = "{P}";
  a->applies_to = 3;
  TMyACL back;
  back.assign(acl);
  ASSERT_EQ(back.aces.size(), 1);
  const TMyACE* b = back.aces[0];
  EXPECT_EQ(b->id, "{A}");
  EXPECT_EQ(b->sid, "S-A");
  EXPECT_EQ(b->access_mask, 0x1234567890ULL);
  EXPECT_FALSE(b->allowed);
  EXPECT_TRUE(b->inherited_ace);
  EXPECT_EQ(b->inherited_object_id, "{P}");
  EXPECT_EQ(b->applies_to, 3);
  EXPECT_TRUE(back.enable_inherit);
}

// addAce(nullptr) returns nullptr and leaves the one existing entry as the only one.
TEST(Acl, AddNullLeavesListUnchanged) {
  TMyACL acl;
  acl.addAce(new TMyACE());
  EXPECT_EQ(acl.addAce(nullptr), nullptr);
  EXPECT_EQ(acl.aces.size(), 1);
}

// Same pattern as aclDocument, for a user access context: users and groups each go inside their
// own list element.
QByteArray contextDocument(const QString& users, const QString& groups) {
  return ("<?xml version='1.0'?><vyx_user_access_context version='70884'><vyx_user_access_users>" + users +
          "</vyx_user_access_users><vyx_user_access_groups>" + groups +
          "</vyx_user_access_groups></vyx_user_access_context>")
      .toUtf8();
}

// Each case gives the raw members text and the list expected after reading: parts split on commas,
// blanks and quotes stripped, empty parts dropped, capitals.
TEST(UserAccessContext, GroupMembersAreCleanedOnRead) {
  struct Case {
    const char* name;
    QString text;
    QStringList members;
  };
  const Case cases[] = {
      {"blank and quotes", "s-1, \"s-2\"", {"S-1", "S-2"}},
      {"empty", "", {}},
      {"empty parts", ",,s-3,", {"S-3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TUserAccessContext ctx;
    ctx.unSerialize(contextDocument("", "<vyx_user_access_group><id>g</id><members>" + c.text +
                                            "</members></vyx_user_access_group>"));
    ASSERT_EQ(ctx.groups.size(), 1);
    EXPECT_EQ(ctx.groups[0]->members, c.members);
  }
}

// One user and one group share the sid, differing only in case; reading twice also checks that
// nothing is duplicated.
TEST(UserAccessContext, NameBySidPrefersUsers) {
  TUserAccessContext ctx;
  const QByteArray doc = contextDocument(
      "<vyx_user_access_user><id>s-1</id><name>User One</name></vyx_user_access_user>",
      "<vyx_user_access_group><id>S-1</id><name>Group One</name></vyx_user_access_group>"
      "<vyx_user_access_group><id>s-2</id><name>Group Two</name></vyx_user_access_group>");
  ctx.unSerialize(doc);
  ctx.unSerialize(doc);
  ASSERT_EQ(ctx.users.size(), 1);
  ASSERT_EQ(ctx.groups.size(), 2);
  EXPECT_TRUE(ctx.users[0]->active);  // missing "active" reads as enabled
  // The user's name is returned, not the group's, and the look-up ignores letter case.
  EXPECT_EQ(ctx.nameBySid("S-1"), "User One");
  EXPECT_EQ(ctx.nameBySid("s-2"), "Group Two");
  EXPECT_EQ(ctx.nameBySid("s-3"), "");
  ctx.clearContext();
  EXPECT_TRUE(ctx.users.isEmpty());
  EXPECT_TRUE(ctx.groups.isEmpty());
}

// Ids are set in lower case; after the round trip they come back in capitals, while description
// keeps its case.
TEST(UserAccessContext, RoundTrip) {
  TUserAccessContext ctx;
  auto* u = new TUserAccessUser();
  u->id = "s-u";
  u->active = false;
  u->name = "U";
  u->description = "d";
  u->force_custom_server_sec = true;
  ctx.users.append(u);
  auto* g = new TUserAccessGroup();
  g->id = "s-g";
  g->name = "G";
  g->members = {"S-1", "S-2"};
  ctx.groups.append(g);
  QByteArray bytes;
  ASSERT_TRUE(ctx.serialize(bytes));
  // Members are written comma-joined with no blanks.
  EXPECT_TRUE(bytes.contains("<members>S-1,S-2</members>"));
  TUserAccessContext back;
  back.unSerialize(bytes);
  ASSERT_EQ(back.users.size(), 1);
  ASSERT_EQ(back.groups.size(), 1);
  EXPECT_EQ(back.users[0]->id, "S-U");
  EXPECT_FALSE(back.users[0]->active);
  EXPECT_EQ(back.users[0]->description, "d");
  EXPECT_TRUE(back.users[0]->force_custom_server_sec);
  EXPECT_EQ(back.groups[0]->id, "S-G");
  EXPECT_EQ(back.groups[0]->members, QStringList({"S-1", "S-2"}));
}

}  // namespace
