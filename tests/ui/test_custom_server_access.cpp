// The custom-server access dialogs: the sign-in texts, the picker's list and exclusion (ids without letter case),
// and the access-list editor: adding, rights through the all-access row, removing, and the round trip of the
// stored list document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "foundation/peer_text.h"
#include "host/access_control_list.h"
#include "host/user_access.h"
#include "tests/ui/widget_test_kit.h"
#include "ui/sec_custom_server_dialog.h"
#include "ui/sec_select_users_dialog.h"
#include "ui/sec_server_sign_in_dialog.h"

namespace {

// One bit per rights row, matching TEditorView::rows, where row i is bit i; AccessMapCount must
// stay below 32 for this shift.
constexpr unsigned kAllRows = (1u << TUserPwdAccessMap::AccessMapCount) - 1;

// The server's users and groups as the tests use them; ids in the server's own letter case.
class ServerContext : public ::testing::Test {
 protected:
  // The ids mix letter case so exclusion can be checked without case. Ann is inactive but still
  // listed. NONAME and EMPTY have no name, so their rows show their ids.
  void SetUp() override {
    TUserPwdAccessMap::correctAccessMap();
    addUser("S-1-u-ann", "Ann", false);
    addUser("s-1-u-bob", "Bob");
    addUser("S-1-U-NONAME", "");
    addGroup("S-1-g-ops", "Operators");
    addGroup("S-1-G-EMPTY", "");
  }

  // Appends a raw pointer to the context's list; the test that replaces the users deletes them
  // itself before clearing.
  void addUser(const QString& id, const QString& name, bool active = true) {
    auto* user = new TUserAccessUser;
    user->id = id;
    user->name = name;
    user->active = active;
    fContext.users << user;
  }
  void addGroup(const QString& id, const QString& name) {
    auto* group = new TUserAccessGroup;
    group->id = id;
    group->name = name;
    fContext.groups << group;
  }

  TUserAccessContext fContext;
};

// Row texts in display order.
QStringList texts(QListWidget* list) {
  QStringList all;
  for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
  return all;
}

TEST(CustomServerSignIn, ShowsTheServerAndReturnsTheTexts) {
  const QString names[] = {"office.example", "<b>Bold</b> & %1"};
  for (const QString& name : names) {
    TfmSecServerSignIn dialog(name);
    dialog.show();
    // The name sits between U+2068 and U+2069 (first-strong isolate and pop), so its own direction
    // cannot reorder the prefix. Plain text means the second name shows its markup and its %1 as
    // written.
    EXPECT_EQ(dialog.findChild<QLabel*>("lbServer")->text(), QStringLiteral("Server: ") + QChar(0x2068) + name + QChar(0x2069));
    EXPECT_EQ(dialog.findChild<QLabel*>("lbServer")->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("lePassword")->echoMode(), QLineEdit::Password);
    // Offscreen the window may never become active, so having no focus widget at all is also
    // accepted.
    EXPECT_EQ(QApplication::focusWidget() == nullptr ||
                  QApplication::focusWidget() == dialog.findChild<QLineEdit*>("leUser"),
              true);
    // Empty texts are accepted: the server decides.
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.userName().isEmpty());
    EXPECT_TRUE(dialog.password().isEmpty());
  }
  TfmSecServerSignIn dialog("s");
  dialog.findChild<QLineEdit*>("leUser")->setText("ann");
  dialog.findChild<QLineEdit*>("lePassword")->setText("pw");
  EXPECT_EQ(dialog.userName(), "ann");
  EXPECT_EQ(dialog.password(), "pw");
}

TEST_F(ServerContext, PickerListsUsersThenGroupsLeavingOutExcludedIds) {
  struct Case {
    const char* name;
    QStringList excluded;
    QStringList shown;
  };
  // Users come first, then groups with " (group)" appended, and a row without a name shows its id.
  // "S-1-U-ANN" removes "S-1-u-ann", so exclusion ignores letter case.
  const Case cases[] = {
      {"none excluded", {}, {"Ann", "Bob", "S-1-U-NONAME", "Operators (group)", "S-1-G-EMPTY"}},
      {"excluded in capitals", {"S-1-U-ANN", "S-1-G-OPS"}, {"Bob", "S-1-U-NONAME", "S-1-G-EMPTY"}},
      {"excluded as the server spells them", {"s-1-u-bob", "S-1-G-EMPTY"}, {"Ann", "S-1-U-NONAME", "Operators (group)"}},
      {"unknown ids change nothing", {"S-1-X"}, {"Ann", "Bob", "S-1-U-NONAME", "Operators (group)", "S-1-G-EMPTY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfmSecSelectUsers picker(fContext, c.excluded);
    EXPECT_EQ(texts(picker.findChild<QListWidget*>("lwObjects")), c.shown);
  }
}

// Names and ids come from the custom server, a peer: each row shows the very characters it sent, a line break or
// a direction mark as one visible mark, so no name can hide or reorder the row beside it.
TEST_F(ServerContext, PickerShowsTheServersNamesAsText) {
  // Each line break and each direction override below becomes this single character.
  const QString r{QChar(kReplacedPeerCharacter)};
  qDeleteAll(fContext.users);
  qDeleteAll(fContext.groups);
  fContext.users.clear();
  fContext.groups.clear();
  addUser("S-1-U-TAG", "<b>x</b>");
  addUser("S-1-U-COMMENT", "<!--");
  addUser("S-1-U-LINES", "Ann\nAdministrator");
  addUser("S-1-U-OVERRIDE", QString::fromUtf16(u"Ann\u202enimda"));
  addGroup("S-1-G-TAG", "<i>Ops</i>");
  TfmSecSelectUsers picker(fContext, {});
  auto* list = picker.findChild<QListWidget*>("lwObjects");
  EXPECT_EQ(texts(list), (QStringList{"<b>x</b>", "<!--", "Ann" + r + "Administrator", "Ann" + r + "nimda",
                                      "<i>Ops</i> (group)"}));
}

TEST_F(ServerContext, PickerReturnsTheSelectedIds) {
  {
    TfmSecSelectUsers picker(fContext, {});
    picker.show();
    auto* list = picker.findChild<QListWidget*>("lwObjects");
    // Rows 1 and 3 are Bob and Operators. Ids come back as the server spells them, not as shown.
    list->item(1)->setSelected(true);
    list->item(3)->setSelected(true);
    picker.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.selectedIds, QStringList({"s-1-u-bob", "S-1-g-ops"}));
  }
  {
    // A double click returns the clicked item with the rest of the selection.
    TfmSecSelectUsers picker(fContext, {});
    picker.show();
    auto* list = picker.findChild<QListWidget*>("lwObjects");
    list->item(0)->setSelected(true);
    list->item(4)->setSelected(true);
    // The signal is emitted directly rather than through a mouse event; row 4 is S-1-G-EMPTY.
    emit list->itemDoubleClicked(list->item(4));
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.selectedIds, QStringList({"S-1-u-ann", "S-1-G-EMPTY"}));
  }
  {
    TfmSecSelectUsers picker(fContext, {});
    picker.show();
    picker.findChild<QListWidget*>("lwObjects")->item(0)->setSelected(true);
    picker.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    // Cancelling returns no ids even though a row was selected.
    EXPECT_TRUE(picker.selectedIds.isEmpty());
  }
}

// The editor's state in one look.
struct TEditorView {
  QStringList principals;
  int current;
  unsigned rows;  // rights rows checked, bit i for row i
  bool removeEnabled;
  bool rightsEnabled;
};

// Reads the principals, current row, checked rights rows and enabled states straight from the
// editor's widgets.
TEditorView view(TfmSecCustomServer& d) {
  auto* principals = d.findChild<QListWidget*>("lwPrincipals");
  auto* rights = d.findChild<QListWidget*>("lwRights");
  TEditorView v{texts(principals), principals->currentRow(), 0, d.findChild<QPushButton*>("pbRemove")->isEnabled(),
                rights->isEnabled()};
  for (int i = 0; i < rights->count(); ++i)
    if (rights->item(i)->checkState() == Qt::Checked) v.rows |= 1u << i;
  return v;
}

// Index of the access-map entry with that bit, or -1 when no entry has it.
int rowOf(uint32_t bit) {
  for (int i = 0; i < TUserPwdAccessMap::AccessMapCount; ++i)
    if (TUserPwdAccessMap::AccessMap[i].bit == bit) return i;
  return -1;
}

// Adds through the picker, selecting the rows with those texts.
void addThroughPicker(TfmSecCustomServer& editor, const QStringList& pick, QStringList* offered = nullptr) {
  uitest::TModalDriver driver;
  driver.then([&](QWidget* d) {
    auto* list = d->findChild<QListWidget*>("lwObjects");
    if (offered) *offered = texts(list);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(pick.contains(list->item(i)->text()));
    d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  });
  editor.findChild<QPushButton*>("pbAdd")->click();
  EXPECT_TRUE(driver.done());
}

// Ann's entry is denied and inherited, with non-default fields that later tests check survive a
// round trip. Its SID is in capitals while the server spells it "S-1-u-ann". S-1-U-GONE matches no
// server user.
QByteArray storedList() {
  TMyACL acl;
  auto* ann = new TMyACE;
  ann->id = "{0A0A0A0A-0000-0000-0000-000000000001}";
  ann->sid = "S-1-U-ANN";
  ann->access_mask = TUserPwdAccessMap::arViewOnly;
  ann->allowed = false;
  ann->inherited_ace = true;
  ann->inherited_object_id = "{PARENT}";
  ann->applies_to = 3;
  acl.addAce(ann);
  auto* gone = new TMyACE;
  gone->id = "{0A0A0A0A-0000-0000-0000-000000000002}";
  gone->sid = "S-1-U-GONE";
  gone->access_mask = TUserPwdAccessMap::arAllAccess;
  acl.addAce(gone);
  QByteArray bytes;
  EXPECT_TRUE(acl.serialize(bytes));
  return bytes;
}

TEST_F(ServerContext, StartsFromTheStoredListOrEmpty) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList principals;
  };
  // An empty, malformed or foreign document gives an empty editor rather than an error.
  const Case cases[] = {
      {"empty", QByteArray(), {}},
      {"not a document", QByteArray("<vyx_acl><unclosed"), {}},
      {"another document", QByteArray("<other/>"), {}},
      // An SID the server no longer has is shown as itself.
      {"stored", storedList(), {"Ann", "S-1-U-GONE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfmSecCustomServer editor(fContext, c.bytes);
    editor.show();
    const TEditorView v = view(editor);
    EXPECT_EQ(v.principals, c.principals);
    if (c.principals.isEmpty()) {
      EXPECT_EQ(v.current, -1);
      EXPECT_FALSE(v.removeEnabled);
      EXPECT_FALSE(v.rightsEnabled);
      EXPECT_EQ(v.rows, 0u);
    } else {
      EXPECT_EQ(v.current, 0);
      EXPECT_TRUE(v.removeEnabled);
      // Only Ann's view-only row is checked; the entry's denied flag does not show in the rows.
      EXPECT_EQ(v.rows, 1u << rowOf(TUserPwdAccessMap::arViewOnly));
    }
  }
}

TEST_F(ServerContext, AddingSelectsTheLastAddedWithAllRights) {
  TfmSecCustomServer editor(fContext, storedList());
  editor.show();
  QStringList offered;
  addThroughPicker(editor, {"Bob", "Operators (group)"}, &offered);
  // Entries already in the list are not offered again.
  EXPECT_EQ(offered, QStringList({"Bob", "S-1-U-NONAME", "Operators (group)", "S-1-G-EMPTY"}));
  TEditorView v = view(editor);
  // New rows are appended in the picker's order, and the group appears without its suffix here.
  EXPECT_EQ(v.principals, QStringList({"Ann", "S-1-U-GONE", "Bob", "Operators"}));
  EXPECT_EQ(v.current, 3);
  EXPECT_EQ(v.rows, kAllRows);
  EXPECT_TRUE(v.removeEnabled);

  TMyACL acl;
  ASSERT_TRUE(acl.unSerialize(editor.aclData()));
  ASSERT_EQ(acl.aces.size(), 4);
  // The stored SID is upper-cased ("s-1-u-bob" becomes "S-1-U-BOB"). A new entry allows all access
  // and gets its own upper-case id in braces.
  EXPECT_EQ(acl.aces[2]->sid, "S-1-U-BOB");
  EXPECT_TRUE(acl.aces[2]->allowed);
  EXPECT_EQ(acl.aces[2]->access_mask, quint64(TUserPwdAccessMap::arAllAccess));
  EXPECT_TRUE(acl.aces[2]->id.startsWith('{'));
  EXPECT_EQ(acl.aces[2]->id, acl.aces[2]->id.toUpper());
  EXPECT_NE(acl.aces[2]->id, acl.aces[3]->id);

  // A cancelled picker changes nothing.
  uitest::TModalDriver driver;
  // The cancelled picker leaves the list and the current row unchanged.
  driver.then([](QWidget* d) { d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click(); });
  editor.findChild<QPushButton*>("pbAdd")->click();
  EXPECT_EQ(view(editor).principals.size(), 4);
  EXPECT_EQ(view(editor).current, 3);
}

TEST_F(ServerContext, RightsPropagateThroughAllAccess) {
  TfmSecCustomServer editor(fContext, QByteArray());
  editor.show();
  addThroughPicker(editor, {"Ann"});
  auto* rights = editor.findChild<QListWidget*>("lwRights");
  const unsigned rc = 1u << rowOf(TUserPwdAccessMap::arRemoteControl);
  struct Step {
    const char* name;
    uint32_t bit;
    bool check;
    quint64 mask;
    unsigned rows;
  };
  // Bit 0 of the rows is the all-access row. Unchecking one right also unchecks all-access,
  // checking all-access checks every row, clearing it clears them all, and a single right can then
  // stand alone.
  const Step steps[] = {
      {"uncheck remote control", TUserPwdAccessMap::arRemoteControl, false,
       TUserPwdAccessMap::arAllAccess & ~TUserPwdAccessMap::arRemoteControl, kAllRows & ~1u & ~rc},
      {"check all access", TUserPwdAccessMap::arAllAccess, true, TUserPwdAccessMap::arAllAccess, kAllRows},
      {"clear all access", TUserPwdAccessMap::arAllAccess, false, 0, 0},
      {"remote control alone", TUserPwdAccessMap::arRemoteControl, true, TUserPwdAccessMap::arRemoteControl, rc},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Setting the check state in code goes through the editor's own item-change handling, as a
    // click would.
    rights->item(rowOf(s.bit))->setCheckState(s.check ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(view(editor).rows, s.rows);
    TMyACL acl;
    ASSERT_TRUE(acl.unSerialize(editor.aclData()));
    ASSERT_EQ(acl.aces.size(), 1);
    EXPECT_EQ(acl.aces[0]->access_mask, s.mask);
  }
}

TEST_F(ServerContext, RemovingSelectsTheFirstRemainingRow) {
  TfmSecCustomServer editor(fContext, storedList());
  editor.show();
  addThroughPicker(editor, {"Bob"});
  ASSERT_EQ(view(editor).current, 2);
  // Bob, the current row, goes first. After each removal the first remaining row becomes current,
  // until the list is empty and Remove and the rights list are disabled.
  const QStringList after[] = {{"Ann", "S-1-U-GONE"}, {"S-1-U-GONE"}, {}};
  for (const QStringList& expected : after) {
    editor.findChild<QPushButton*>("pbRemove")->click();
    const TEditorView v = view(editor);
    EXPECT_EQ(v.principals, expected);
    EXPECT_EQ(v.current, expected.isEmpty() ? -1 : 0);
    EXPECT_EQ(v.removeEnabled, !expected.isEmpty());
    EXPECT_EQ(v.rightsEnabled, !expected.isEmpty());
  }
}

TEST_F(ServerContext, OtherFieldsComeBackUnchanged) {
  const QByteArray stored = storedList();
  TfmSecCustomServer editor(fContext, stored);
  editor.show();
  // Untouched: the same document.
  EXPECT_EQ(editor.aclData(), stored);
  // A changed mask changes only the mask.
  editor.findChild<QListWidget*>("lwRights")->item(rowOf(TUserPwdAccessMap::arFileTransfer))->setCheckState(Qt::Checked);
  TMyACL before;
  TMyACL after;
  ASSERT_TRUE(before.unSerialize(stored));
  ASSERT_TRUE(after.unSerialize(editor.aclData()));
  ASSERT_EQ(after.aces.size(), 2);
  const TMyACE& a = *after.aces[0];
  const TMyACE& b = *before.aces[0];
  // Only the mask changes; the id, SID, allowed flag, inheritance fields and applies_to come back
  // as stored, and the second entry keeps its mask.
  EXPECT_EQ(a.access_mask, quint64(TUserPwdAccessMap::arViewOnly | TUserPwdAccessMap::arFileTransfer));
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.sid, b.sid);
  EXPECT_EQ(a.allowed, b.allowed);
  EXPECT_EQ(a.inherited_ace, b.inherited_ace);
  EXPECT_EQ(a.inherited_object_id, b.inherited_object_id);
  EXPECT_EQ(a.applies_to, b.applies_to);
  EXPECT_EQ(after.aces[1]->access_mask, before.aces[1]->access_mask);
}

}  // namespace
