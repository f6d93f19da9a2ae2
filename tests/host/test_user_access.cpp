// Access rights: the rights table, the rule that combines rights with disabled modes per feature, and the
// built-in user list's record form and look-ups.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "host/user_access.h"

namespace {

// Calling correctAccessMap first puts the table in its final form before any row is read.
TEST(AccessMap, RowsNamesAndBits) {
  TUserPwdAccessMap::correctAccessMap();
  TUserPwdAccessMap::correctAccessMap();  // a second call changes nothing
  // One expected row: its display name and its bit, in table order.
  struct Row {
    const char* name;
    uint32_t bit;
  };
  // Row 0's 0x3BF is the OR of every other row's bit: 0x1|0x2|0x4|0x8 = 0xF, plus 0x10|0x20 gives
  // 0x3F, plus 0x80 gives 0xBF, plus 0x100|0x200 gives 0x3BF. No row uses bit 0x40.
  const Row rows[] = {{"All Access", 0x3BF},      {"Remote Control", 0x1},         {"View Only", 0x2},
                      {"File Transfer", 0x4},     {"Redirect", 0x8},               {"Remote Access Features", 0x10},
                      {"Communication Features", 0x20}, {"Power Control", 0x80},   {"Remote Upgrade", 0x100},
                      {"Remote Settings", 0x200}};
  // The count is asserted first so the fixed loop of ten cannot index past the table.
  ASSERT_EQ(TUserPwdAccessMap::AccessMapCount, 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(TUserPwdAccessMap::AccessMap[i].name, rows[i].name);
    EXPECT_EQ(TUserPwdAccessMap::AccessMap[i].bit, rows[i].bit);
  }
}

// A row is granted only when the rights hold every bit of that row. 0x3BF holds all of them, and 0
// holds none.
TEST(AccessMap, RowGrantedOnlyWithAllItsBits) {
  TUserPwdAccessMap::correctAccessMap();
  for (int row = 0; row < TUserPwdAccessMap::AccessMapCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(TUserPwdAccessMap::isRowGranted(row, 0x3BF));
    // 0x3BE lacks "Remote Control": that row and "All Access" are not granted, the others are.
    EXPECT_EQ(TUserPwdAccessMap::isRowGranted(row, 0x3BE), row != 0 && row != 1);
    // With no rights, no row is granted, since every row has at least one bit.
    EXPECT_FALSE(TUserPwdAccessMap::isRowGranted(row, 0));
  }
}

// When check is false, rights are ignored and only the disabled mask decides. When it is true,
// both the feature's right and its disabled bit count.
TEST(AccessRule, FeaturesAgainstRightsAndDisabledModes) {
  using F = THostFeature;
  struct Case {
    const char* name;
    F feature;
    uint32_t disabled;
    // Whether the rights are consulted at all.
    bool check;
    uint32_t rights;
    bool allowed;
  };
  // Some masks are derived from 0x3BF by clearing one bit. 0x3BB lacks file transfer (0x4), 0x33F
  // lacks power (0x80), and 0x39F lacks communication (0x20). 0x7FFFD clears only view-only (0x2),
  // so the screen stays allowed.
  const Case cases[] = {
      {"screen, unchecked, no rights", F::ScreenChannel, 0, false, 0, true},
      {"screen, unchecked, screen disabled", F::ScreenChannel, 0x2, false, 0, false},
      {"screen, view only right", F::ScreenChannel, 0, true, 0x2, true},
      {"screen, control right", F::ScreenChannel, 0, true, 0x1, true},
      {"screen, file right only", F::ScreenChannel, 0, true, 0x4, false},
      {"screen, other bits disabled", F::ScreenChannel, 0x7FFFD, true, 0x1, true},
      {"control, view only user", F::RemoteControl, 0, true, 0x2, false},
      {"control, control user", F::RemoteControl, 0, true, 0x1, true},
      {"control, control disabled", F::RemoteControl, 0x1, true, 0x1, false},
      {"control, unchecked", F::RemoteControl, 0, false, 0, true},
      {"files, right", F::FileTransferChannel, 0, true, 0x4, true},
      {"files, no right", F::FileTransferChannel, 0, true, 0x3BB, false},
      {"files, disabled", F::FileTransferChannel, 0x4, false, 0, false},
      {"power, right", F::PowerCommand, 0, true, 0x80, true},
      {"power, no right", F::PowerCommand, 0, true, 0x33F, false},
      {"power, disabled", F::PowerCommand, 0x80, true, 0x3BF, false},
      {"message, disabled for everybody", F::TextMessage, 0x2000, false, 0x3BF, false},
      {"message, disabled with all rights", F::TextMessage, 0x2000, true, 0x3BF, false},
      {"message, unchecked", F::TextMessage, 0, false, 0, true},
      {"message, checked without communication", F::TextMessage, 0, true, 0x39F, false},
      {"message, checked with communication", F::TextMessage, 0, true, 0x20, true},
  };
  // SCOPED_TRACE names the failing case, since all of them share one expectation.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(THostAccessRule::isFeatureAllowed(c.feature, c.disabled, c.check, c.rights), c.allowed);
  }
}

// Wraps entries in the root and list elements that unSerialize looks for.
QByteArray listDocument(const QString& entries) {
  return ("<?xml version='1.0'?><my_user_access_list version='70884'><user_access_list>" + entries +
          "</user_access_list></my_user_access_list>")
      .toUtf8();
}

// A new item gets a lower-case sid of 38 characters, braces included. It is active with a 15000
// interval and no rights.
TEST(UserAccessItem, NewEntryAndEntryReadWithoutValues) {
  TUserPwdAccessItem fresh;
  EXPECT_TRUE(fresh.sid.startsWith('{'));
  EXPECT_EQ(fresh.sid, fresh.sid.toLower());
  EXPECT_EQ(fresh.sid.size(), 38);
  EXPECT_TRUE(fresh.active);
  EXPECT_EQ(fresh.user_permissions_interval, 15000);
  EXPECT_EQ(fresh.access_mask, 0u);

  // An entry read without values keeps the default interval but comes out inactive with an empty
  // sid.
  TUserPwdAccessList list;
  list.unSerialize(listDocument("<user_access><user_name>bare</user_name></user_access>"));
  ASSERT_EQ(list.fList.size(), 1);
  TUserPwdAccessItem* bare = list.fList[0];
  EXPECT_TRUE(bare->sid.isEmpty());
  EXPECT_FALSE(bare->active);  // an entry without "active" cannot log on
  EXPECT_EQ(bare->user_permissions_interval, 15000);
  // Looking up an empty sid finds nothing, even though the bare entry's sid is empty.
  EXPECT_EQ(list.getUserAccessBySid(""), nullptr);
}

TEST(UserAccessItem, RoundTripKeepsEveryFieldInOrder) {
  TUserPwdAccessList list;
  auto* item = new TUserPwdAccessItem();
  item->user_name = "bob";
  item->password = "abcdef";
  item->access_mask = 0x85;
  item->active = false;
  item->user_permissions_ask = true;
  item->user_permissions_interval = 2000;
  item->user_permissions_allow_default = true;
  item->user_permissions_only_if_user_logged_on = true;
  list.addItem(item);
  QByteArray bytes;
  ASSERT_TRUE(list.serialize(bytes));

  // The serialized bytes are parsed back to check that the child elements come out in a fixed
  // order.
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(bytes));
  QStringList names;
  QDomElement entry = doc.documentElement().firstChildElement("user_access_list").firstChildElement("user_access");
  for (QDomElement c = entry.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) names << c.tagName();
  EXPECT_EQ(names, QStringList({"sid", "user_name", "password", "access_mask", "active", "user_permissions_ask",
                                "user_permissions_interval", "user_permissions_allow_default",
                                "user_permissions_only_if_user_logged_on"}));

  // Reading the bytes into a fresh list restores each field, the sid included.
  TUserPwdAccessList back;
  back.unSerialize(bytes);
  ASSERT_EQ(back.fList.size(), 1);
  TUserPwdAccessItem* b = back.fList[0];
  EXPECT_EQ(b->sid, item->sid);
  EXPECT_EQ(b->user_name, "bob");
  EXPECT_EQ(b->password, "abcdef");
  EXPECT_EQ(b->access_mask, 0x85u);
  EXPECT_FALSE(b->active);
  EXPECT_TRUE(b->user_permissions_ask);
  EXPECT_EQ(b->user_permissions_interval, 2000);
  EXPECT_TRUE(b->user_permissions_allow_default);
  EXPECT_TRUE(b->user_permissions_only_if_user_logged_on);
}

// Both look-ups compare exactly, so letter case matters. When entries share a name, the earlier
// one wins.
TEST(UserAccessList, LookupsAreExactAndFirstWins) {
  TUserPwdAccessList list;
  const QByteArray doc = listDocument(
      "<user_access><sid>{s1}</sid><user_name>admin</user_name><access_mask>1</access_mask></user_access>"
      "<user_access><sid>{s2}</sid><user_name>admin</user_name><access_mask>2</access_mask></user_access>"
      "<user_access><sid>{S3}</sid><user_name>Carol</user_name></user_access>");
  list.unSerialize(doc);
  list.unSerialize(doc);  // reading again replaces, never appends
  ASSERT_EQ(list.fList.size(), 3);
  struct Case {
    const char* name;
    QString byName;
    QString bySid;
    int index;  // -1 = none
  };
  // A case with an empty bySid looks up by name; otherwise it looks up by sid.
  const Case cases[] = {
      {"first of two names", "admin", "", 0},
      {"other letter case", "Admin", "", -1},
      {"exact name", "Carol", "", 2},
      {"empty name", "", "", -1},
      {"sid", "", "{s2}", 1},
      {"sid other case", "", "{s3}", -1},
      {"unknown sid", "", "{s9}", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty bySid selects the look-up by name, which is how the empty-name case still reaches
    // the name path.
    TUserPwdAccessItem* found =
        c.bySid.isEmpty() ? list.getUserAccessByName(c.byName) : list.getUserAccessBySid(c.bySid);
    EXPECT_EQ(found, c.index < 0 ? nullptr : list.fList[c.index]);
  }
}

// A document without the list element still clears the item added before, leaving the list empty.
TEST(UserAccessList, DocumentWithoutContainerGivesEmptyList) {
  TUserPwdAccessList list;
  list.addItem(new TUserPwdAccessItem());
  list.unSerialize("<?xml version='1.0'?><my_user_access_list version='70884'/>");
  EXPECT_TRUE(list.fList.isEmpty());
}

}  // namespace
