// The password dialogs and the built-in users list: the password rules and their messages, when OK is enabled,
// the waiting-time clamping, the stored hash, rights and duplicate names; and a user added through the dialogs
// logging on to the real host with the scripted viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTranslator>
#include <QUuid>

#include "foundation/language_manager.h"
#include "host/host_opt.h"
#include "host/user_access.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/ui/widget_test_kit.h"
#include "tests/viewer/scripted_viewer.h"
#include "ui/add_edit_user_pwd_dialog.h"
#include "ui/sec_users_dialog.h"
#include "ui/set_password_dialog.h"

namespace {

using uitest::typeInto;

// Finds the button box by object name and returns its OK button. It returns null when no box of
// that name exists, so a wrong name shows up as a failed expectation in pressOk rather than as a
// crash there.
QPushButton* okButton(QWidget* dialog, const char* box) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>(box);
  return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

// Presses OK on a shown dialog; a warning box it opens is answered with OK and its text returned.
QString pressOk(QWidget* dialog, const char* box) {
  QString warning;
  // The driver answers every modal window that opens during the click: a message box has its title
  // checked and its text kept, and any modal gets its OK button clicked. When the dialog accepts,
  // no modal opens and the returned text stays empty, which is how the tables below mark a case as
  // accepted.
  uitest::TModalDriver driver;
  driver.then([&](QWidget* d) {
    if (auto* message = qobject_cast<QMessageBox*>(d)) {
      EXPECT_EQ(message->windowTitle(), "Error");
      warning = message->text();
    }
    uitest::clickButton(d, "OK");
  });
  QPushButton* ok = okButton(dialog, box);
  EXPECT_TRUE(ok);
  // Clicking only a button that was found keeps a missing box a test failure instead of a null
  // dereference.
  if (ok) ok->click();
  // Lets queued events from the click and from the closed message box run before the caller
  // inspects the dialog.
  QApplication::processEvents();
  return warning;
}

QString optionsPath() { return testsupport::sysroot() + "/options/host_settings.xml"; }

class PasswordDialogs : public ::testing::Test {
 protected:
  // Points the option classes' default file at the test sysroot, so options saved in one test and
  // read by a dialog, as the new-user defaults are, use this file.
  void SetUp() override { TOptBase::fDefaultFileName = optionsPath(); }
};

TEST_F(PasswordDialogs, SetPasswordRulesInOrder) {
  const QString sameSymbol = "Password cannot consist of the same symbol (e.g. \"1111\") or a simple sequence "
                             "(e.g. \"1234\").";
  struct Case {
    const char* name;
    QString typed;    // first field
    QString retyped;  // second field
    QString message;  // empty: accepted
  };
  // The rows check the order in which the rules are applied. The mismatch check comes first, so
  // "ab" against "a" reports a mismatch rather than a short password, and emptiness is checked
  // before length. Four spaces count as four characters, so they pass the length rule and fall to
  // the same-symbol rule. " ab " is accepted as typed, so the text is not trimmed.
  const Case cases[] = {
      {"mismatch first", "abcd", "abce", "Passwords do not match."},
      {"mismatch with one empty", "", "abcd", "Passwords do not match."},
      {"mismatch though both short", "ab", "a", "Passwords do not match."},
      {"empty", "", "", "Empty password is not allowed."},
      {"three characters", "a1b", "a1b", "Password must be at least 4 characters long."},
      {"same digit", "1111", "1111", sameSymbol},
      {"rising digits", "1234", "1234", sameSymbol},
      {"falling digits", "4321", "4321", sameSymbol},
      {"spaces only", "    ", "    ", sameSymbol},
      {"letters and digits", "a1b2", "a1b2", ""},
      {"not trimmed", " ab ", " ab ", ""},
      {"counted in UTF-16 units", QString::fromUtf8("\xF0\x9F\x94\x91x"), QString::fromUtf8("\xF0\x9F\x94\x91x"),
       "Password must be at least 4 characters long."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfmSetPassword dialog;
    dialog.show();
    // The first text goes into lePass2 and the second into lePass1. password() is expected to
    // return the lePass2 text, so swapping the two fields would change which value the accepted
    // cases check.
    typeInto(dialog.findChild<QLineEdit*>("lePass2"), c.typed);
    typeInto(dialog.findChild<QLineEdit*>("lePass1"), c.retyped);
    EXPECT_EQ(pressOk(&dialog, "buttonBox"), c.message);
    if (c.message.isEmpty()) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(dialog.password(), c.typed);
    } else {
      // Still open with the typed texts; nothing accepted.
      EXPECT_TRUE(dialog.isVisible());
      // After a rejected OK, password() stays empty, so a caller reading it after a failed attempt
      // gets none of the typed text.
      EXPECT_TRUE(dialog.password().isEmpty());
      EXPECT_EQ(dialog.findChild<QLineEdit*>("lePass2")->text(), c.typed);
    }
  }
}

TEST_F(PasswordDialogs, PasswordFieldsNeverEchoTheText) {
  TfmSetPassword set;
  // Both fields of each dialog must use Password echo mode, so the typed text is never drawn on
  // screen.
  for (const char* name : {"lePass1", "lePass2"})
    EXPECT_EQ(set.findChild<QLineEdit*>(name)->echoMode(), QLineEdit::Password) << name;
  TfmAddEditUserPwd user(nullptr);
  for (const char* name : {"lePassword", "leConfirmPassword"})
    EXPECT_EQ(user.findChild<QLineEdit*>(name)->echoMode(), QLineEdit::Password) << name;
}

TEST_F(PasswordDialogs, UserPasswordRulesAndTheStoredHash) {
  struct Case {
    const char* name;
    QString password;
    QString confirmation;
    QString message;
  };
  // The add/edit dialog words its messages differently from the set-password dialog. It reports a
  // rising sequence such as "5678" and a repeated symbol such as "zzzz" with one shared message.
  const Case cases[] = {
      {"mismatch", "abcd", "abcx", "Passwords do not match!"},
      {"empty", "", "", "Empty password is not allowed!"},
      {"short", "ab1", "ab1", "Password must be at least 4 characters long!"},
      {"sequence", "5678", "5678", "Password is not secure enough!"},
      {"same symbol", "zzzz", "zzzz", "Password is not secure enough!"},
      {"good", "s3cret!", "s3cret!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfmAddEditUserPwd dialog(nullptr);
    dialog.show();
    // A user name is typed in every case, so only the password rules decide the outcome.
    typeInto(dialog.findChild<QLineEdit*>("leUserName"), "ann");
    typeInto(dialog.findChild<QLineEdit*>("lePassword"), c.password);
    typeInto(dialog.findChild<QLineEdit*>("leConfirmPassword"), c.confirmation);
    // OK is disabled for the mismatch and the empty password; the rules still hold when it is pressed.
    okButton(&dialog, "dbxFooter")->setEnabled(true);
    EXPECT_EQ(pressOk(&dialog, "dbxFooter"), c.message);
    if (c.message.isEmpty()) {
      ASSERT_EQ(dialog.result(), QDialog::Accepted);
      const QString hash = dialog.user().password;
      // The stored value must differ from the typed password and must not contain it. It is
      // checked against a fresh hash through passwordHashEquals rather than string equality, so
      // the test does not rely on two hashes of one password being identical.
      EXPECT_NE(hash, c.password);
      EXPECT_FALSE(hash.contains(c.password));
      EXPECT_TRUE(THostOptSecurity::passwordHashEquals(hash, THostOptSecurity::makePasswordHash(c.password)));
      EXPECT_EQ(dialog.user().user_name, "ann");
    } else {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(dialog.user().password.isEmpty());
    }
  }
}

TEST_F(PasswordDialogs, AddUserOkEnablement) {
  struct Case {
    const char* name;
    QString user;
    QString password;
    QString confirmation;
    bool enabled;
  };
  // In these cases OK is enabled just when the name is not blank and both password fields are
  // non-empty and equal. Length and strength play no part here, so "ab" typed twice enables OK and
  // the rules fire only when it is pressed. A name of spaces counts as blank, while spaces around
  // a real name do not block OK.
  const Case cases[] = {
      {"nothing typed", "", "", "", false},
      {"name only", "ann", "", "", false},
      {"passwords only", "", "abcd", "abcd", false},
      {"name of spaces", "   ", "abcd", "abcd", false},
      {"passwords differ", "ann", "abcd", "abc", false},
      {"confirmation only", "ann", "", "abcd", false},
      {"complete", "ann", "abcd", "abcd", true},
      {"short but equal (the rules come at OK)", "ann", "ab", "ab", true},
      {"name with spaces around", " ann ", "abcd", "abcd", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfmAddEditUserPwd dialog(nullptr);
    dialog.show();
    // A fresh add dialog starts with OK disabled, before anything is typed.
    EXPECT_FALSE(okButton(&dialog, "dbxFooter")->isEnabled());
    typeInto(dialog.findChild<QLineEdit*>("leUserName"), c.user);
    typeInto(dialog.findChild<QLineEdit*>("lePassword"), c.password);
    typeInto(dialog.findChild<QLineEdit*>("leConfirmPassword"), c.confirmation);
    EXPECT_EQ(okButton(&dialog, "dbxFooter")->isEnabled(), c.enabled);
  }
}

TEST_F(PasswordDialogs, EditUserKeepsTheStoredHashUnlessRetyped) {
  TUserPwdAccessItem stored;
  stored.user_name = "bob";
  // The stored entry has a real hash and a mask, so each block can check that fields left unedited
  // come back unchanged.
  stored.password = THostOptSecurity::makePasswordHash("old-pass");
  stored.access_mask = 0x5;
  {
    SCOPED_TRACE("untouched");
    TfmAddEditUserPwd dialog(&stored);
    dialog.show();
    auto* password = dialog.findChild<QLineEdit*>("lePassword");
    // The hash is never shown: empty fields with a placeholder.
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(password->placeholderText(), "<Password>");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("leConfirmPassword")->placeholderText(), "<Password>");
    // For an existing user with a stored hash, OK is enabled with both password fields empty.
    // Accepting keeps the stored hash, sid and access mask as they were.
    EXPECT_TRUE(okButton(&dialog, "dbxFooter")->isEnabled());
    EXPECT_EQ(pressOk(&dialog, "dbxFooter"), "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.user().password, stored.password);
    EXPECT_EQ(dialog.user().sid, stored.sid);
    EXPECT_EQ(dialog.user().access_mask, 0x5u);
  }
  {
    SCOPED_TRACE("confirmation typed alone");
    TfmAddEditUserPwd dialog(&stored);
    dialog.show();
    // Typing only the confirmation removes the placeholder from the password field, which now
    // reads as an empty password that differs from the confirmation. OK is forced on to reach the
    // mismatch message.
    typeInto(dialog.findChild<QLineEdit*>("leConfirmPassword"), "new-pass");
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("lePassword")->placeholderText().isEmpty());
    okButton(&dialog, "dbxFooter")->setEnabled(true);
    EXPECT_EQ(pressOk(&dialog, "dbxFooter"), "Passwords do not match!");
    EXPECT_TRUE(dialog.isVisible());
  }
  {
    SCOPED_TRACE("retyped");
    TfmAddEditUserPwd dialog(&stored);
    dialog.show();
    typeInto(dialog.findChild<QLineEdit*>("lePassword"), "new-pass");
    typeInto(dialog.findChild<QLineEdit*>("leConfirmPassword"), "new-pass");
    EXPECT_EQ(pressOk(&dialog, "dbxFooter"), "");
    // Retyping both fields replaces the old hash with one that matches "new-pass".
    EXPECT_TRUE(THostOptSecurity::passwordHashEquals(dialog.user().password,
                                                     THostOptSecurity::makePasswordHash("new-pass")));
  }
  {
    SCOPED_TRACE("an entry without a password shows no placeholder");
    // A default-built entry has no password, so there is no stored hash to stand for and no
    // placeholder is shown.
    TUserPwdAccessItem bare;
    TfmAddEditUserPwd dialog(&bare);
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("lePassword")->placeholderText().isEmpty());
  }
}

TEST_F(PasswordDialogs, WaitingTimeIsShownAndSavedWithinItsBounds) {
  struct Case {
    int storedMs;
    int shownSec;
    int typedSec;  // -1: left as shown
    int savedMs;
  };
  // Stored milliseconds are shown in seconds between 5 and 1800. For example, 3600000 ms is 3600 s
  // and is shown as 1800, while 2000 ms, 1999 ms and -5000 ms are all shown as 5. Saving
  // multiplies the spin box value by 1000. setValue clamps to the spin box's range, so a typed 0
  // becomes 5 and is saved as 5000, while a typed 3000 is kept and saved as 3000000.
  const Case cases[] = {
      {3600000, 1800, -1, 1800000}, {2000, 5, -1, 5000}, {1999, 5, -1, 5000}, {30000, 30, -1, 30000},
      {-5000, 5, -1, 5000},         {30000, 30, 0, 5000}, {30000, 30, 3000, 3000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedMs);
    TUserPwdAccessItem stored;
    stored.user_name = "bob";
    stored.password = THostOptSecurity::makePasswordHash("old-pass");
    stored.user_permissions_interval = c.storedMs;
    TfmAddEditUserPwd dialog(&stored);
    dialog.show();
    auto* interval = dialog.findChild<QSpinBox*>("sbInterval");
    EXPECT_EQ(interval->value(), c.shownSec);
    if (c.typedSec >= 0) interval->setValue(c.typedSec);
    // No password is typed, so the existing user is accepted with its stored hash and only the
    // interval is under test.
    pressOk(&dialog, "dbxFooter");
    EXPECT_EQ(dialog.user().user_permissions_interval, c.savedMs);
  }
}

TEST_F(PasswordDialogs, AskPermissionSettingsRoundTrip) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    TUserPwdAccessItem stored;
    stored.user_name = "bob";
    stored.password = THostOptSecurity::makePasswordHash("old-pass");
    // All three flags get the same value, so one loop covers both states. allow_default drives the
    // pair of radio buttons: allow is checked when it is true and deny when it is false.
    stored.user_permissions_ask = on;
    stored.user_permissions_allow_default = on;
    stored.user_permissions_only_if_user_logged_on = on;
    TfmAddEditUserPwd dialog(&stored);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QGroupBox*>("gbAskUserPermission")->isChecked(), on);
    EXPECT_EQ(dialog.findChild<QRadioButton*>("rbAutoAllowConnection")->isChecked(), on);
    EXPECT_EQ(dialog.findChild<QRadioButton*>("rbAutoDenyConnection")->isChecked(), !on);
    EXPECT_EQ(dialog.findChild<QCheckBox*>("cbOnlyIfUserLoggedOn")->isChecked(), on);
    // Every control is flipped before OK, so each saved flag must follow its control and not the
    // stored value.
    dialog.findChild<QGroupBox*>("gbAskUserPermission")->setChecked(!on);
    dialog.findChild<QRadioButton*>(on ? "rbAutoDenyConnection" : "rbAutoAllowConnection")->setChecked(true);
    dialog.findChild<QCheckBox*>("cbOnlyIfUserLoggedOn")->setChecked(!on);
    pressOk(&dialog, "dbxFooter");
    EXPECT_EQ(dialog.user().user_permissions_ask, !on);
    EXPECT_EQ(dialog.user().user_permissions_allow_default, !on);
    EXPECT_EQ(dialog.user().user_permissions_only_if_user_logged_on, !on);
  }
}

TEST_F(PasswordDialogs, NewUserTakesTheSavedAskPermissionSettings) {
  {
    // The options are saved to the file set in SetUp, and this object goes out of scope before the
    // dialog is built.
    THostOpt options;
    options.security.user_permissions_ask = true;
    options.security.user_permissions_allow_default = true;
    options.security.user_permissions_only_if_user_logged_on = true;
    options.security.user_permissions_interval = 42000;
    ASSERT_TRUE(options.save(true));
  }
  TfmAddEditUserPwd dialog(nullptr);
  EXPECT_TRUE(dialog.findChild<QGroupBox*>("gbAskUserPermission")->isChecked());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("rbAutoAllowConnection")->isChecked());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("cbOnlyIfUserLoggedOn")->isChecked());
  // The saved interval of 42000 ms is shown as 42 seconds.
  EXPECT_EQ(dialog.findChild<QSpinBox*>("sbInterval")->value(), 42);
  EXPECT_TRUE(dialog.user().active);
  EXPECT_EQ(dialog.user().access_mask, 0u);
  // A new entry is active, starts with no rights, and gets a fresh sid in braced UUID text form.
  EXPECT_FALSE(QUuid::fromString(dialog.user().sid).isNull());
  EXPECT_TRUE(dialog.user().sid.startsWith('{'));
}

// ---- the users list ----

QListWidget* users(QWidget* d) { return d->findChild<QListWidget*>("lwUsers"); }
QListWidget* rights(QWidget* d) { return d->findChild<QListWidget*>("lwRights"); }

// The rights rows checked, as a mask of the rows (bit i for row i).
unsigned checkedRows(QWidget* d) {
  unsigned rows = 0;
  // With one bit per row, the mask stays exact only while the rights list has fewer than 32 rows.
  for (int i = 0; i < rights(d)->count(); ++i)
    if (rights(d)->item(i)->checkState() == Qt::Checked) rows |= 1u << i;
  return rows;
}

int rowOf(uint32_t bit) {
  // Finds the row of a right by its bit in the access map. A result of -1 means the bit has no
  // row.
  for (int i = 0; i < TUserPwdAccessMap::AccessMapCount; ++i)
    if (TUserPwdAccessMap::AccessMap[i].bit == bit) return i;
  return -1;
}

// Every row's bit set at once. With five rows, for example, this is 0b11111, which is 31.
constexpr unsigned kAllRows = (1u << TUserPwdAccessMap::AccessMapCount) - 1;

// Answers the add/edit dialog: types the name and password twice and presses OK.
uitest::TModalDriver::Answer fillUser(const QString& name, const QString& password) {
  // The answer captures the name and password by value because the driver runs it after fillUser
  // has returned. Both password fields get the same text, so OK is enabled whenever the name is
  // not blank.
  return [name, password](QWidget* d) {
    typeInto(d->findChild<QLineEdit*>("leUserName"), name);
    typeInto(d->findChild<QLineEdit*>("lePassword"), password);
    typeInto(d->findChild<QLineEdit*>("leConfirmPassword"), password);
    okButton(d, "dbxFooter")->click();
  };
}

TUserPwdAccessItem* makeUser(TUserPwdAccessList& list, const QString& name, uint32_t mask, bool active = true) {
  // Each entry's hash is derived from its name, so entries built here differ in their stored hash
  // as well as in their name.
  auto* user = new TUserPwdAccessItem;
  user->user_name = name;
  user->password = THostOptSecurity::makePasswordHash("pw-" + name);
  user->access_mask = mask;
  user->active = active;
  list.addItem(user);
  return user;
}

TEST_F(PasswordDialogs, UsersListShowsEntriesAndRights) {
  // Called before the dialog is built in the tests that check rights rows against the access map.
  TUserPwdAccessMap::correctAccessMap();
  TUserPwdAccessList list;
  makeUser(list, "ann", TUserPwdAccessMap::arAllAccess);
  makeUser(list, "bob", TUserPwdAccessMap::arAllAccess & ~TUserPwdAccessMap::arPowerControl, false);
  TfmSecUsers dialog(list);
  dialog.show();
  ASSERT_EQ(users(&dialog)->count(), 2);
  // Each user row shows the name, is checked when the entry is active, and carries the entry's sid
  // under SidRole.
  EXPECT_EQ(users(&dialog)->item(0)->text(), "ann");
  EXPECT_EQ(users(&dialog)->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(users(&dialog)->item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(users(&dialog)->item(1)->data(TfmSecUsers::SidRole).toString(), list.fList[1]->sid);
  // No user is current when the window opens, so the rights list stays empty until a row is
  // chosen.
  EXPECT_EQ(users(&dialog)->currentRow(), -1);
  EXPECT_EQ(rights(&dialog)->count(), 0);

  users(&dialog)->setCurrentRow(0);
  // Choosing a user fills one rights row per access-map entry. Row 0 is the all-rights row, and
  // its bits role holds the whole arAllAccess mask.
  ASSERT_EQ(rights(&dialog)->count(), TUserPwdAccessMap::AccessMapCount);
  EXPECT_EQ(checkedRows(&dialog), kAllRows);
  EXPECT_EQ(rights(&dialog)->item(0)->data(TfmSecUsers::RightBitsRole).toUInt(), TUserPwdAccessMap::arAllAccess);
  // One bit missing: the all-rights row is unchecked, the others as the mask says.
  users(&dialog)->setCurrentRow(1);
  // For bob, this clears from kAllRows bit 0, the all-rights row, and the bit of the power-control
  // row.
  EXPECT_EQ(checkedRows(&dialog), kAllRows & ~1u & ~(1u << rowOf(TUserPwdAccessMap::arPowerControl)));
}

// The rights are named in the interface's language, like the rest of the window.
TEST_F(PasswordDialogs, TheRightsAreNamedInTheInterfacesLanguage) {
  struct Case {
    const char* code;
    QStringList names;  // the first rows: all access, remote control, view only
  };
  const Case cases[] = {
      {"en", {"All Access", "Remote Control", "View Only"}},
      {"de", {"Vollzugriff", "Fernsteuerung", "Nur ansehen"}},
      {"fr", {"Accès complet", "Contrôle à distance", "Affichage seul"}},
  };
  TUserPwdAccessMap::correctAccessMap();
  TUserPwdAccessList list;
  makeUser(list, "ann", TUserPwdAccessMap::arAllAccess);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    QTranslator translator;
    // The translator is installed before the dialog is built, so the rights rows take their names
    // when the list is filled. It is removed at the end of each case, so only one language's
    // translator is installed at a time.
    ASSERT_TRUE(translator.load(TLanguageManager::qmResourcePath("host", c.code)));
    QCoreApplication::installTranslator(&translator);
    TfmSecUsers dialog(list);
    dialog.show();
    users(&dialog)->setCurrentRow(0);
    QStringList shown;
    // Only as many rows as the case names are read. If the list has fewer rows, the shorter result
    // fails the comparison.
    for (int i = 0; i < c.names.size() && i < rights(&dialog)->count(); ++i) shown << rights(&dialog)->item(i)->text();
    EXPECT_EQ(shown, c.names);
    QCoreApplication::removeTranslator(&translator);
  }
}

TEST_F(PasswordDialogs, RightsPropagateThroughTheAllRightsRow) {
  TUserPwdAccessMap::correctAccessMap();
  struct Step {
    const char* name;
    uint32_t bit;  // the row clicked
    bool check;
    uint32_t mask;  // the user's mask after
    unsigned rows;  // rows checked after
  };
  const unsigned ft = 1u << rowOf(TUserPwdAccessMap::arFileTransfer);
  // The steps run in order on one dialog, each starting from the state the previous step left.
  // Unchecking one right also unchecks the all-rights row, and checking the all-rights row checks
  // every row. Unchecking it clears every row and the mask, after which one right can be checked
  // alone without the all-rights row.
  const Step steps[] = {
      {"uncheck file transfer", TUserPwdAccessMap::arFileTransfer, false,
       TUserPwdAccessMap::arAllAccess & ~TUserPwdAccessMap::arFileTransfer, kAllRows & ~1u & ~ft},
      {"check all again", TUserPwdAccessMap::arAllAccess, true, TUserPwdAccessMap::arAllAccess, kAllRows},
      {"uncheck all", TUserPwdAccessMap::arAllAccess, false, 0, 0},
      {"check file transfer alone", TUserPwdAccessMap::arFileTransfer, true, TUserPwdAccessMap::arFileTransfer, ft},
  };
  TUserPwdAccessList list;
  makeUser(list, "ann", TUserPwdAccessMap::arAllAccess);
  TfmSecUsers dialog(list);
  dialog.show();
  users(&dialog)->setCurrentRow(0);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Setting a row's check state is enough to update the mask in the dialog's users, without any
    // click.
    rights(&dialog)->item(rowOf(s.bit))->setCheckState(s.check ? Qt::Checked : Qt::Unchecked);
    // dialog.users() is the list the dialog edits. The caller's list is compared on its own after
    // the steps.
    EXPECT_EQ(dialog.users().fList[0]->access_mask, s.mask);
    EXPECT_EQ(checkedRows(&dialog), s.rows);
  }
  // The caller's list is not touched.
  EXPECT_EQ(list.fList[0]->access_mask, TUserPwdAccessMap::arAllAccess);
}

TEST_F(PasswordDialogs, SwitchingAUserOnAndOff) {
  TUserPwdAccessList list;
  makeUser(list, "ann", 0, true);
  makeUser(list, "bob", 0, false);
  TfmSecUsers dialog(list);
  dialog.show();
  // Filling the list set the check marks without changing the entries.
  EXPECT_TRUE(dialog.users().fList[0]->active);
  EXPECT_FALSE(dialog.users().fList[1]->active);
  // The user row's check mark is bound to the entry's active flag, in both directions.
  users(&dialog)->item(0)->setCheckState(Qt::Unchecked);
  users(&dialog)->item(1)->setCheckState(Qt::Checked);
  EXPECT_FALSE(dialog.users().fList[0]->active);
  EXPECT_TRUE(dialog.users().fList[1]->active);
}

TEST_F(PasswordDialogs, AddingUsersAndDuplicateNames) {
  TUserPwdAccessMap::correctAccessMap();
  struct Case {
    const char* name;
    QString added;
    bool accepted;
  };
  // Duplicate names are found by exact comparison: a different letter case or a trailing space
  // counts as a new name and is accepted.
  const Case cases[] = {
      {"new name", "carl", true},
      {"same name", "ann", false},
      {"other letter case", "ANN", true},
      {"with a space after", "ann ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TUserPwdAccessList list;
    makeUser(list, "ann", TUserPwdAccessMap::arViewOnly);
    TfmSecUsers dialog(list);
    dialog.show();
    QString warning;
    uitest::TModalDriver driver;
    // The driver answers the add dialog first. For a duplicate name, a second answer reads the
    // warning box that follows and closes it.
    driver.then(fillUser(c.added, "good-pass"));
    if (!c.accepted) {
      driver.then([&](QWidget* d) {
        warning = qobject_cast<QMessageBox*>(d)->text();
        uitest::clickButton(d, "OK");
      });
    }
    dialog.findChild<QPushButton*>("pbAddUser")->click();
    // done() confirms every queued answer was used, so a missing modal fails the case.
    EXPECT_TRUE(driver.done());
    if (!c.accepted) {
      EXPECT_EQ(warning, "User with this name already exists.");
      EXPECT_EQ(dialog.users().fList.size(), 1);
      continue;
    }
    ASSERT_EQ(dialog.users().fList.size(), 2);
    TUserPwdAccessItem* added = dialog.users().fList[1];
    EXPECT_EQ(added->user_name, c.added);
    EXPECT_TRUE(added->active);
    // The add dialog gives a new entry no rights, as the new-user test shows. The list then grants
    // it arAllAccess and marks it active.
    EXPECT_EQ(added->access_mask, TUserPwdAccessMap::arAllAccess);
    EXPECT_TRUE(THostOptSecurity::passwordHashEquals(added->password, THostOptSecurity::makePasswordHash("good-pass")));
    // The new user is current, checked and has every right checked.
    ASSERT_EQ(users(&dialog)->currentRow(), 1);
    EXPECT_EQ(users(&dialog)->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(checkedRows(&dialog), kAllRows);
    EXPECT_TRUE(rights(&dialog)->isEnabled());
  }
}

TEST_F(PasswordDialogs, EditRenamesEvenToAnExistingName) {
  TUserPwdAccessList list;
  makeUser(list, "ann", 0);
  makeUser(list, "bob", TUserPwdAccessMap::arFileTransfer);
  TfmSecUsers dialog(list);
  dialog.show();
  users(&dialog)->setCurrentRow(1);
  uitest::TModalDriver driver;
  // Only the name is typed. Both password fields stay empty, which keeps the stored hash.
  driver.then([](QWidget* d) {
    typeInto(d->findChild<QLineEdit*>("leUserName"), "ann");
    okButton(d, "dbxFooter")->click();
  });
  // Editing applies no duplicate-name check, so bob is renamed to ann even though ann exists.
  dialog.findChild<QPushButton*>("pbEditUser")->click();
  EXPECT_TRUE(driver.done());
  ASSERT_EQ(dialog.users().fList.size(), 2);
  EXPECT_EQ(dialog.users().fList[1]->user_name, "ann");
  // Rights and password are kept; the edited user stays current.
  EXPECT_EQ(dialog.users().fList[1]->access_mask, TUserPwdAccessMap::arFileTransfer);
  // The caller's entry still holds the original hash, so it serves as the expected value.
  EXPECT_EQ(dialog.users().fList[1]->password, list.fList[1]->password);
  EXPECT_EQ(users(&dialog)->currentRow(), 1);
}

TEST_F(PasswordDialogs, RemovingAsksAndLeavesNoUserCurrent) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    TUserPwdAccessList list;
    makeUser(list, "ann", 0);
    makeUser(list, "bob", 0);
    TfmSecUsers dialog(list);
    dialog.show();
    // The question names the current user, so bob is made current first.
    users(&dialog)->setCurrentRow(1);
    QString question;
    uitest::TModalDriver driver;
    driver.then([&](QWidget* d) {
      question = qobject_cast<QMessageBox*>(d)->text();
      EXPECT_EQ(d->windowTitle(), "Remove user");
      // Answering No leaves both entries. Answering Yes removes bob and leaves no current user, an
      // empty and disabled rights list, and disabled edit and remove buttons.
      uitest::clickButton(d, yes ? "Yes" : "No");
    });
    dialog.findChild<QPushButton*>("pbRemoveUser")->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(question, "Are you sure you want to remove user 'bob'?");
    if (!yes) {
      EXPECT_EQ(dialog.users().fList.size(), 2);
      continue;
    }
    ASSERT_EQ(dialog.users().fList.size(), 1);
    EXPECT_EQ(dialog.users().fList[0]->user_name, "ann");
    EXPECT_EQ(users(&dialog)->currentRow(), -1);
    EXPECT_EQ(rights(&dialog)->count(), 0);
    EXPECT_FALSE(rights(&dialog)->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("pbRemoveUser")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("pbEditUser")->isEnabled());
    // Nothing current: removing again does nothing and asks nothing.
    uitest::TModalDriver none;
    // The action is enabled by hand and triggered directly, so the remove handler itself runs with
    // no current user. The fresh driver records any modal that would open.
    dialog.findChild<QAction*>("actRemoveUser")->setEnabled(true);
    dialog.findChild<QAction*>("actRemoveUser")->trigger();
    EXPECT_TRUE(none.seen().isEmpty());
  }
}

TEST_F(PasswordDialogs, CancelLeavesTheCallersListAlone) {
  TUserPwdAccessList list;
  makeUser(list, "ann", TUserPwdAccessMap::arAllAccess);
  QByteArray before;
  // The caller's list is serialized before and after, so any change to it shows up as a difference
  // in the bytes.
  ASSERT_TRUE(list.serialize(before));
  {
    TfmSecUsers dialog(list);
    dialog.show();
    users(&dialog)->setCurrentRow(0);
    // Before Cancel, the dialog has a right, the active mark and the user list all changed.
    rights(&dialog)->item(0)->setCheckState(Qt::Unchecked);
    users(&dialog)->item(0)->setCheckState(Qt::Unchecked);
    uitest::TModalDriver driver;
    driver.then(fillUser("carl", "good-pass"));
    dialog.findChild<QPushButton*>("pbAddUser")->click();
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  QByteArray after;
  ASSERT_TRUE(list.serialize(after));
  // Cancel rejected the dialog, and the bytes taken afterwards must equal those taken before.
  EXPECT_EQ(after, before);
}

// ---- a user added through the dialogs logs on to the real host ----

TEST(PasswordUsersEndToEnd, AUserAddedInTheDialogLogsOn) {
  // Skipped where the host program was not built.
  if (!testsupport::kHaveHost) GTEST_SKIP() << "the host program is not built";
  const QString password = QStringLiteral("Tr0ub4dor&3");
  TUserPwdAccessList list;
  {
    TfmSecUsers dialog(list);
    dialog.show();
    uitest::TModalDriver driver;
    driver.then(fillUser("dana", password));
    dialog.findChild<QPushButton*>("pbAddUser")->click();
    // OK accepts the dialog, and the dialog's users are then copied into the test's list with
    // assign.
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    list.assign(dialog.users());
  }
  ASSERT_EQ(list.fList.size(), 1);

  const int port = hosttest::freePort();
  ASSERT_GT(port, 0);
  // The host's options file is written with user-list authentication and the list that came from
  // the dialog.
  ASSERT_TRUE(hosttest::writeAgentOptions(port, "single-unused", [&](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akUserList;
    s.my_user_access_list.assign(list);
  }));
  // Only the hash reaches the file.
  QFile file(hosttest::agentFolder() + THostOpt::OptionsFileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file must not contain the plaintext password in its UTF-8 form.
  EXPECT_FALSE(file.readAll().contains(password.toUtf8()));
  file.close();

  QProcess host;
  // Starts the host on the chosen port; the attempts below run only once this reports success.
  ASSERT_TRUE(hosttest::startListeningHost(host, port, 30000));

  struct Attempt {
    const char* name;
    QString user;
    QString password;
    bool ok;
  };
  // Only the exact name with the password typed in the dialog logs on. The host compares names
  // with letter case, and a password one character off is refused.
  const Attempt attempts[] = {
      {"wrong password", "dana", "Tr0ub4dor&4", false},
      {"other letter case of the name", "DANA", password, false},
      {"the password typed in the dialog", "dana", password, true},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.name);
    viewer::TScriptedViewer v;
    // Each attempt opens a new viewer connection and runs the same opening sequence. It connects,
    // sends the logon-channel preamble with a fresh id, does the plain exchange, starts TLS, then
    // waits for the message with code 2, whose int parameter must be 2.
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(port)));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    EXPECT_EQ(offer.int_32_param, 2);
    if (a.ok) {
      QByteArray key;
      int error = 0;
      // On success the host returns a non-empty key. If logon fails, the error value is printed.
      EXPECT_TRUE(v.logon(2, a.password, a.user, key, error)) << "error " << error;
      EXPECT_FALSE(key.isEmpty());
    } else {
      viewer::TWireMessage request;
      // For a refused attempt the request is built and queued by hand, and the reply with code 4
      // must carry 1002 in its int parameter.
      request.code = 3;
      request.int_32_param = 2;
      request.string_param = a.password;
      request.string_param_2 = a.user;
      v.queue(request);
      viewer::TWireMessage error;
      ASSERT_TRUE(v.waitFor(4, error));
      EXPECT_EQ(error.int_32_param, 1002);
    }
  }
  // The host process is killed and then waited for, after all attempts.
  host.kill();
  host.waitForFinished();
}

}  // namespace
