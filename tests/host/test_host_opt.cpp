// The host options file: every key's default, round trip, missing and malformed values, missing sections,
// the disabled-mode mask, the password helpers, the Internet-ID server list and the file's protection.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <vector>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"

namespace {

// Exercises THostOpt, the host settings object, through XML files written at one path under the
// test sysroot. A table of key cases gives each setting's section, default, stored text, shown
// value, rejected text and accessor, and the HostOptKeys tests loop over it for defaults, round
// trips, absent or malformed values and absent sections. Other tests parse the saved file with
// QDomDocument to check element order, owner-only permissions, kept unknown elements and the
// section mask. The rest cover the disabled-mode bit table, auth-kind bits, password hashing and
// checks, the encrypted agent password, the Internet-ID server list, merging an edited copy with
// takeChanges, and held unsaved start values.
QString optionsPath() { return QDir(testsupport::sysroot()).filePath(QStringLiteral("opts/host_settings.xml")); }

bool writeFile(const QString& path, const QByteArray& content) {
  // The parent directories are made first, because the sysroot may not have an opts directory yet
  // and the open would then fail.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  // Truncate makes a shorter document replace a longer earlier one completely; false comes back on
  // a failed open or a short write, so callers can ASSERT on it.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(content) == content.size();
}

// A document whose elements along `path` ("a/b") end in `inner`, under the root "host_settings".
QByteArray documentWith(const QString& path, const QString& inner) {
  QString open, close;
  // Each part is opened in order and its closing tag is put in front of the ones before it, so
  // "a/b" with inner X gives <a><b>X</b></a>; an empty path puts the inner text straight under the
  // root.
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    open += QStringLiteral("<") + part + QStringLiteral(">");
    close = QStringLiteral("</") + part + QStringLiteral(">") + close;
  }
  // The root carries the same version attribute that a save writes, as
  // DocumentOrderOfSectionsAndValues checks.
  return (QStringLiteral("<?xml version='1.0'?><host_settings version='70884'>") + open + inner + close +
          QStringLiteral("</host_settings>"))
      .toUtf8();
}

// Bools are turned into the literal file text, so one string comparison serves for bool, int, text
// and byte settings alike.
QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// One row per setting; the tests take only the section, key, texts and accessor from it, so a new
// setting needs just a new row.
struct KeyCase {
  QString section;  // element path below the root
  QString key;
  QString defaultValue;  // the value as `get` shows it
  QString fileText;      // a non-default value as stored in the file
  QString fileValue;     // ... and as `get` shows it
  QString malformed;     // a text the reader must reject; empty when every text is valid
  // Reads the setting from a loaded or fresh object and renders it as text so it can be compared
  // with defaultValue or fileValue.
  std::function<QString(THostOpt&)> get;
};

std::vector<KeyCase> allKeyCases() {
  const QString g = QStringLiteral("host_general");
  const QString np = QStringLiteral("host_general/notification_panel");
  const QString s = QStringLiteral("host_security");
  const QString c = QStringLiteral("host_certificte");
  const QString i = QStringLiteral("host_internet_id_settings");
  // Neither "x1" nor "yes" may be accepted: the first is not an integer, and the tests expect the
  // default after loading "yes" into a bool key.
  const QString bad = QStringLiteral("x1");
  const QString badBool = QStringLiteral("yes");
  // Captured by value in the numeric rows' lambdas, so each accessor owns its copy of the helper.
  auto num = [](int v) { return QString::number(v); };
  // Where fileText and fileValue differ (custom_server_access, certificate, private_key) the file
  // holds base64 and the accessor shows the decoded bytes. An empty malformed field marks a
  // free-text key, for which only the absent-key check runs.
  std::vector<KeyCase> cases = {
      {g, "port", "5650", "6001", "6001", bad, [=](THostOpt& o) { return num(o.general.port); }},
      {g, "use_ipv6", "false", "true", "true", badBool, [](THostOpt& o) { return boolText(o.general.use_ipv6); }},
      {g, "use_log_tech", "true", "false", "false", badBool,
       [](THostOpt& o) { return boolText(o.general.use_log_tech); }},
      {g, "use_log_user", "true", "false", "false", badBool,
       [](THostOpt& o) { return boolText(o.general.use_log_user); }},
      {g, "clipboard_transfer_mode", "0", "2", "2", bad,
       [=](THostOpt& o) { return num(o.general.clipboard_transfer_mode); }},
      {g, "linux_input_backend", "0", "3", "3", bad, [=](THostOpt& o) { return num(o.general.linux_input_backend); }},
      {g, "linux_capture_backend", "0", "4", "4", bad,
       [=](THostOpt& o) { return num(o.general.linux_capture_backend); }},
      {g, "mac_capture_resolution", "0", "2", "2", bad,
       [=](THostOpt& o) { return num(o.general.mac_capture_resolution); }},
      {g, "proxy_settings", "", "cHJveHk=", "cHJveHk=", "", [](THostOpt& o) { return o.general.proxy_settings; }},
      {g, "language", "", "de", "de", "", [](THostOpt& o) { return o.general.language; }},
      {np, "notification_panel_x", "0", "-40", "-40", bad,
       [=](THostOpt& o) { return num(o.general.notification_panel.notification_panel_x); }},
      {np, "notification_panel_y", "0", "300", "300", bad,
       [=](THostOpt& o) { return num(o.general.notification_panel.notification_panel_y); }},
      {np, "notification_panel_mini", "false", "true", "true", badBool,
       [](THostOpt& o) { return boolText(o.general.notification_panel.notification_panel_mini); }},
      {np, "do_not_show_x11_permissions", "false", "true", "true", badBool,
       [](THostOpt& o) { return boolText(o.general.notification_panel.do_not_show_x11_permissions); }},
      {s, "auth_kind", "0", "11", "11", bad, [=](THostOpt& o) { return num(o.security.auth_kind); }},
      {s, "pwd_hash", "", "abc123", "abc123", "", [](THostOpt& o) { return o.security.pwd_hash; }},
      {s, "ap", "", "QUJD", "QUJD", "", [](THostOpt& o) { return o.security.ap; }},
      {s, "user_permissions_ask", "false", "true", "true", badBool,
       [](THostOpt& o) { return boolText(o.security.user_permissions_ask); }},
      {s, "user_permissions_interval", "10000", "2500", "2500", bad,
       [=](THostOpt& o) { return num(o.security.user_permissions_interval); }},
      {s, "user_permissions_allow_default", "false", "true", "true", badBool,
       [](THostOpt& o) { return boolText(o.security.user_permissions_allow_default); }},
      {s, "user_permissions_only_if_user_logged_on", "false", "true", "true", badBool,
       [](THostOpt& o) { return boolText(o.security.user_permissions_only_if_user_logged_on); }},
      {s, "custom_server_list", "", "bGlzdA==", "bGlzdA==", "", [](THostOpt& o) { return o.security.custom_server_list; }},
      {s, "selected_custom_server_id", "", "{abc}", "{abc}", "",
       [](THostOpt& o) { return o.security.selected_custom_server_id; }},
      {s, "custom_server_access", "", "PHZ5eF9hY2wvPg==", "<vyx_acl/>", "",
       [](THostOpt& o) { return QString::fromUtf8(o.security.custom_server_access); }},
      {c, "certificate", "", "Q0VSVA==", "CERT", "", [](THostOpt& o) { return QString::fromUtf8(o.certificate.certificate); }},
      {c, "private_key", "", "S0VZ", "KEY", "", [](THostOpt& o) { return QString::fromUtf8(o.certificate.private_key); }},
      {i, "use_internet_id", "false", "true", "true", badBool,
       [](THostOpt& o) { return boolText(o.internet_id.use_internet_id); }},
      {i, "internet_id", "", "123456789", "123456789", "", [](THostOpt& o) { return o.internet_id.internet_id; }},
      {i, "selected_server_id", "", "{s1}", "{s1}", "", [](THostOpt& o) { return o.internet_id.selected_server_id; }},
  };
  // Adds one bool row per entry of DisabledModeMap, in table order. The accessor tests only that
  // row's bit, so other set bits in disabled_modes cannot change its result.
  for (const auto& row : THostOptSecurity::DisabledModeMap) {
    // The bit is copied into the lambda so the accessor does not refer to the loop variable after
    // the loop ends.
    const uint32_t bit = row.bit;
    cases.push_back({s, QString::fromLatin1(row.key), "false", "true", "true", badBool,
                     [bit](THostOpt& o) { return boolText((o.security.disabled_modes & bit) != 0); }});
  }
  return cases;
}

// A constructed object and one loaded where the test expects no file must both show every default;
// the return of load is not checked because only the values matter here.
TEST(HostOptKeys, FreshObjectAndMissingFileGiveDefaults) {
  for (const KeyCase& c : allKeyCases()) {
    SCOPED_TRACE(c.key.toStdString());
    THostOpt fresh(optionsPath());
    EXPECT_EQ(c.get(fresh), c.defaultValue);
    THostOpt loaded(optionsPath());
    loaded.load();  // no file at all
    EXPECT_EQ(c.get(loaded), c.defaultValue);
  }
}

// Per row: write only this key, load it, save it, load it into a new object, and expect fileValue
// both times, so the writer's format must be one the reader accepts.
TEST(HostOptKeys, ValueReadsAndSurvivesSaveAndLoad) {
  for (const KeyCase& c : allKeyCases()) {
    SCOPED_TRACE(c.key.toStdString());
    // Both the file and its backup are removed so nothing left by an earlier row's save can supply
    // the value.
    QFile::remove(optionsPath());
    QFile::remove(TSafeFile::backupFileName(optionsPath()));
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(c.section, "<" + c.key + ">" + c.fileText + "</" + c.key + ">")));
    THostOpt first(optionsPath());
    ASSERT_TRUE(first.load());
    EXPECT_EQ(c.get(first), c.fileValue);
    ASSERT_TRUE(first.save(true));
    THostOpt second(optionsPath());
    ASSERT_TRUE(second.load());
    EXPECT_EQ(c.get(second), c.fileValue);
  }
}

// One object is loaded again and again, so each check shows a later load replacing a value it
// already holds rather than only filling a fresh object.
TEST(HostOptKeys, MissingOrMalformedValueInPresentSectionTakesDefault) {
  for (const KeyCase& c : allKeyCases()) {
    SCOPED_TRACE(c.key.toStdString());
    THostOpt opt(optionsPath());
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(c.section, "<" + c.key + ">" + c.fileText + "</" + c.key + ">")));
    opt.load();
    ASSERT_EQ(c.get(opt), c.fileValue);
    // Same section, this key absent: the reader's default replaces the value held.
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(c.section, "<other_key>1</other_key>")));
    opt.load();
    EXPECT_EQ(c.get(opt), c.defaultValue);
    if (c.malformed.isEmpty()) continue;
    // The good value is loaded again first so the malformed check starts from a non-default value;
    // otherwise the default would already be held and the check could not fail.
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(c.section, "<" + c.key + ">" + c.fileText + "</" + c.key + ">")));
    opt.load();
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(c.section, "<" + c.key + ">" + c.malformed + "</" + c.key + ">")));
    opt.load();
    EXPECT_EQ(c.get(opt), c.defaultValue);
  }
}

// Unlike an absent key, an absent section must not reset anything: after the value is loaded, a
// file lacking the section leaves it as it was.
TEST(HostOptKeys, MissingSectionKeepsCurrentValues) {
  for (const KeyCase& c : allKeyCases()) {
    SCOPED_TRACE(c.key.toStdString());
    THostOpt opt(optionsPath());
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(c.section, "<" + c.key + ">" + c.fileText + "</" + c.key + ">")));
    opt.load();
    ASSERT_EQ(c.get(opt), c.fileValue);
    // For the nested panel record its parent section is present and the record itself is missing.
    const QString missing = c.section.contains(QLatin1Char('/')) ? c.section.section(QLatin1Char('/'), 0, 0)
                                                                 : QStringLiteral("unrelated");
    ASSERT_TRUE(writeFile(optionsPath(), documentWith(missing, "")));
    opt.load();
    EXPECT_EQ(c.get(opt), c.fileValue);
  }
}

TEST(HostOptFile, UnparsableFileWithoutBackupLeavesConstructorValues) {
  // The document is cut off before its closing tags, so it cannot be parsed; the port 1 inside
  // must not be applied.
  ASSERT_TRUE(writeFile(optionsPath(), "<host_settings><host_general><port>1</port>"));
  THostOpt opt(optionsPath());
  opt.load();
  // 5650, 0, empty hash and a zero mask are the constructor's values, the same as the table's
  // defaults.
  EXPECT_EQ(opt.general.port, 5650);
  EXPECT_EQ(opt.security.auth_kind, 0);
  EXPECT_TRUE(opt.security.pwd_hash.isEmpty());
  EXPECT_EQ(opt.security.disabled_modes, 0u);
}

// Saving a default object must write the root with version 70884, the four sections in a fixed
// order and each section's keys in a fixed order; the empty user list and server list are written
// too.
TEST(HostOptFile, DocumentOrderOfSectionsAndValues) {
  THostOpt opt(optionsPath());
  ASSERT_TRUE(opt.save(true));
  QFile f(optionsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(f.readAll()));
  QDomElement root = doc.documentElement();
  EXPECT_EQ(root.tagName(), "host_settings");
  EXPECT_EQ(root.attribute("version"), "70884");
  // Only direct child elements are listed, in document order, so nested records such as
  // notification_panel appear by their own tag once.
  auto childNames = [](const QDomElement& el) {
    QStringList names;
    for (QDomElement c = el.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) names << c.tagName();
    return names;
  };
  EXPECT_EQ(childNames(root), QStringList({"host_general", "host_security", "host_certificte",
                                           "host_internet_id_settings"}));
  EXPECT_EQ(childNames(root.firstChildElement("host_general")),
            QStringList({"port", "use_ipv6", "use_log_tech", "use_log_user", "clipboard_transfer_mode",
                         "linux_input_backend", "linux_capture_backend", "mac_capture_resolution", "proxy_settings",
                         "language", "notification_panel"}));
  QStringList security = {"auth_kind",
                          "pwd_hash",
                          "ap",
                          "user_permissions_ask",
                          "user_permissions_interval",
                          "user_permissions_allow_default",
                          "user_permissions_only_if_user_logged_on"};
  // The disabled-mode keys sit between user_permissions_only_if_user_logged_on and
  // custom_server_list, in table order.
  for (const auto& row : THostOptSecurity::DisabledModeMap) security << QString::fromLatin1(row.key);
  security << "custom_server_list" << "selected_custom_server_id" << "custom_server_access" << "my_user_access_list";
  EXPECT_EQ(childNames(root.firstChildElement("host_security")), security);
  EXPECT_EQ(childNames(root.firstChildElement("host_certificte")), QStringList({"certificate", "private_key"}));
  EXPECT_EQ(childNames(root.firstChildElement("host_internet_id_settings")),
            QStringList({"use_internet_id", "internet_id", "selected_server_id", "server_list"}));
}

TEST(HostOptFile, SavedFileAndBackupAreOwnerOnly) {
  THostOpt opt(optionsPath());
  // Two saves are made because the test expects the backup to exist after the second one, with the
  // same permissions as the file.
  ASSERT_TRUE(opt.save(true));
  opt.general.port = 7000;
  ASSERT_TRUE(opt.save(true));
  const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  for (const QString& path : {optionsPath(), TSafeFile::backupFileName(optionsPath())}) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo::exists(path));
    // ReadUser and WriteUser describe the current user's access and are masked out, so only the
    // owner, group and other bits are compared with owner read and write.
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
  }
}

// Elements the reader does not know, at the root, in a section, in the nested panel record and in
// the user list, must come back after a load and save, while known values are written from memory.
TEST(HostOptFile, UnknownElementsSurviveLoadAndSave) {
  const QByteArray content =
      "<?xml version='1.0'?><host_settings version='70884'>"
      "<future_section><a>1</a></future_section>"
      "<host_general><port>6100</port><future_key>x</future_key>"
      "<notification_panel><future_panel_key>7</future_panel_key></notification_panel></host_general>"
      "<host_security><my_user_access_list><future_list_key>k</future_list_key></my_user_access_list>"
      "<future_security_key>s</future_security_key></host_security>"
      "<host_internet_id_settings><server_list><host_internet_id_server_entity id='{e}'><host_name>n</host_name>"
      "</host_internet_id_server_entity></server_list></host_internet_id_settings>"
      "</host_settings>";
  ASSERT_TRUE(writeFile(optionsPath(), content));
  {
    THostOpt opt(optionsPath());
    ASSERT_TRUE(opt.load());
    opt.general.port = 6200;
    opt.internet_id.clearServerList();  // a removed entry must stay removed
    ASSERT_TRUE(opt.save(true));
  }
  QFile f(optionsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(f.readAll()));
  QDomElement root = doc.documentElement();
  EXPECT_EQ(root.firstChildElement("future_section").firstChildElement("a").text(), "1");
  QDomElement general = root.firstChildElement("host_general");
  EXPECT_EQ(general.firstChildElement("port").text(), "6200");
  // The new port must replace the file's element, not be written next to the one that was kept.
  EXPECT_EQ(general.elementsByTagName("port").size(), 1);
  EXPECT_EQ(general.firstChildElement("future_key").text(), "x");
  EXPECT_EQ(general.firstChildElement("notification_panel").firstChildElement("future_panel_key").text(), "7");
  QDomElement security = root.firstChildElement("host_security");
  EXPECT_EQ(security.firstChildElement("future_security_key").text(), "s");
  EXPECT_EQ(security.firstChildElement("my_user_access_list").firstChildElement("future_list_key").text(), "k");
  // The file's server entry is gone after clearServerList, so the server list is written from
  // memory and not kept from the file.
  EXPECT_EQ(root.elementsByTagName("host_internet_id_server_entity").size(), 0);
}

// With the mask set to security only, the general section is neither read nor rewritten: the port
// stays 5650 in memory, yet the file's 6300 is still there for a full load.
TEST(HostOptFile, SectionOutsideTheMaskIsNeitherReadNorLost) {
  ASSERT_TRUE(writeFile(optionsPath(), documentWith("host_general", "<port>6300</port>")));
  THostOpt opt(optionsPath());
  opt.fSectionMask = THostOpt::smSecurity;
  ASSERT_TRUE(opt.load());
  EXPECT_EQ(opt.general.port, 5650);
  ASSERT_TRUE(opt.save(true));
  THostOpt all(optionsPath());
  ASSERT_TRUE(all.load());
  EXPECT_EQ(all.general.port, 6300);
}

TEST(HostOptDisabledModes, MaskWritesEveryKeyInTableOrder) {
  THostOpt opt(optionsPath());
  // 0x2005 is 0x2000 | 0x4 | 0x1; 0x80000000 has no table row, so it has no key to be written
  // under.
  opt.security.disabled_modes = 0x2005 | 0x80000000u;  // a bit outside the table is never stored
  ASSERT_TRUE(opt.save(true));
  QFile f(optionsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(f.readAll()));
  QDomElement security = doc.documentElement().firstChildElement("host_security");
  int index = 0;
  // Non-disable_ keys are skipped, and each disable_ key must match the next table row, so order
  // and count are both checked.
  for (QDomElement c = security.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
    if (!c.tagName().startsWith("disable_")) continue;
    ASSERT_LT(index, THostOptSecurity::DisabledModeCount);
    const auto& row = THostOptSecurity::DisabledModeMap[index++];
    EXPECT_EQ(c.tagName(), QString::fromLatin1(row.key));
    const bool expectTrue = row.bit == 0x1 || row.bit == 0x4 || row.bit == 0x2000;
    EXPECT_EQ(c.text(), expectTrue ? "true" : "false") << row.key;
  }
  // 19 is the table size, as TableCoversNineteenDistinctBitsFromOneTo0x40000 also checks.
  EXPECT_EQ(index, 19);
  THostOpt back(optionsPath());
  ASSERT_TRUE(back.load());
  // Reading back gives 0x2005: the bit with no table row did not survive the file.
  EXPECT_EQ(back.security.disabled_modes, 0x2005u);
}

// A bit already in the running OR marks a duplicate row; 19 distinct bits from 0x1 through 0x40000
// OR to 0x7FFFF, which is 2 to the 19th minus 1.
TEST(HostOptDisabledModes, TableCoversNineteenDistinctBitsFromOneTo0x40000) {
  uint32_t all = 0;
  for (const auto& row : THostOptSecurity::DisabledModeMap) {
    EXPECT_EQ(all & row.bit, 0u) << row.key;
    all |= row.bit;
  }
  EXPECT_EQ(all, 0x7FFFFu);
  EXPECT_EQ(THostOptSecurity::DisabledModeMap[0].bit, 0x1u);
  EXPECT_EQ(THostOptSecurity::DisabledModeMap[18].bit, 0x40000u);
}

TEST(HostOptDisabledModes, SecurityWithoutDisableKeysGivesZeroAndWithoutSectionKeepsMaskAndUsers) {
  THostOpt opt(optionsPath());
  // The mask and the user are set before the first load, so that load shows whether it clears
  // them.
  opt.security.disabled_modes = 0x6;
  auto* user = new TUserPwdAccessItem();
  user->user_name = "kept";
  opt.security.my_user_access_list.addItem(user);
  ASSERT_TRUE(writeFile(optionsPath(), documentWith("host_general", "<port>1</port>")));
  // This file has no host_security section, so the mask 0x6 and the user list are kept.
  opt.load();
  EXPECT_EQ(opt.security.disabled_modes, 0x6u);
  EXPECT_NE(opt.security.my_user_access_list.getUserAccessByName("kept"), nullptr);
  ASSERT_TRUE(writeFile(optionsPath(), documentWith("host_security", "<auth_kind>1</auth_kind>")));
  // Now host_security is present without any disable_ key, so every mode bit reads false and the
  // mask becomes 0.
  opt.load();
  EXPECT_EQ(opt.security.disabled_modes, 0u);
  // The section is present but its user list is not: the list stays as it was.
  EXPECT_NE(opt.security.my_user_access_list.getUserAccessByName("kept"), nullptr);
}

TEST(HostOptSecurity, AuthKindBits) {
  struct Case {
    int authKind;
    unsigned bits;
    bool active;
  };
  // The cases fit active meaning every requested bit is set in auth_kind: 11 is 0b1011, so 8 is
  // active and 4 is not; 1 lacks bit 2 of 3; requesting 0 is always active.
  const Case cases[] = {{1, 3, false}, {1, 0, true}, {0, 0, true}, {3, 3, true},
                        {11, 8, true}, {11, 4, false}, {2, 1, false}};
  for (const Case& c : cases) {
    // The trace label packs both inputs into one number, for example 11 and 8 give 1108.
    SCOPED_TRACE(c.authKind * 100 + int(c.bits));
    THostOptSecurity s;
    s.auth_kind = c.authKind;
    EXPECT_EQ(s.isAuthKindActive(c.bits), c.active);
  }
  THostOptSecurity s;
  // Setting both bits on 0 gives 9 and clearing the single-password bit gives 8, so the two
  // constants here must be 1 and 8 and clearing leaves other bits alone.
  s.setAuthKindActive(THostOptSecurity::akSinglePassword | THostOptSecurity::akCustomServer, true);
  EXPECT_EQ(s.auth_kind, 9);
  s.setAuthKindActive(THostOptSecurity::akSinglePassword, false);
  EXPECT_EQ(s.auth_kind, 8);
}

TEST(HostOptSecurity, PasswordHashForm) {
  // An empty password gives an empty hash, the same as the empty pwd_hash of a fresh object.
  EXPECT_TRUE(THostOptSecurity::makePasswordHash("").isEmpty());
  const QString h = THostOptSecurity::makePasswordHash("secret");
  // 128 lowercase hex digits are 64 bytes, and the value must equal TSCrypt::scrypt's output in
  // hex; it is the same on each call and differs for a password differing only in letter case.
  EXPECT_EQ(h.size(), 128);
  EXPECT_EQ(h, h.toLower());
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{128}$").match(h).hasMatch());
  EXPECT_EQ(h, THostOptSecurity::makePasswordHash("secret"));
  EXPECT_NE(h, THostOptSecurity::makePasswordHash("Secret"));
  QByteArray raw;
  ASSERT_TRUE(TSCrypt::scrypt("secret", raw));
  EXPECT_EQ(h, QString::fromLatin1(raw.toHex()));
}

// Each check hashes the offered password exactly once, whether or not there is a stored hash to compare with.
struct TCountingHasher {
  int count = 0;
  // The closure captures this, so the TCountingHasher must outlive every check that uses it;
  // hashing itself is left to hashHere.
  THostOptSecurity::TPasswordHasher hasher() {
    return [this](const QString& password, QString& hash) {
      ++count;
      return THostOptSecurity::hashHere(password, hash);
    };
  }
};

TEST(HostOptSecurity, SinglePasswordCheck) {
  THostOptSecurity s;
  TCountingHasher h;
  // No stored hash refuses any offer, but the offer is still hashed, which the count below depends
  // on.
  EXPECT_FALSE(s.checkSinglePassword("", h.hasher()));  // no password set refuses even an empty offer
  EXPECT_FALSE(s.checkSinglePassword("x", h.hasher()));
  s.pwd_hash = THostOptSecurity::makePasswordHash("pw1");
  EXPECT_TRUE(s.checkSinglePassword("pw1", h.hasher()));
  EXPECT_FALSE(s.checkSinglePassword("pw2", h.hasher()));
  EXPECT_FALSE(s.checkSinglePassword("", h.hasher()));
  s.pwd_hash = s.pwd_hash.toUpper();  // the stored form must match exactly
  EXPECT_FALSE(s.checkSinglePassword("pw1", h.hasher()));
  // Six checks were made with the counting hasher, including the two with no stored hash, so each
  // one hashed exactly once.
  EXPECT_EQ(h.count, 6);
  // A hash that cannot be made never matches.
  s.pwd_hash = THostOptSecurity::makePasswordHash("pw1");
  // The hasher reports failure, so no stored hash is compared and the correct password is still
  // refused.
  EXPECT_FALSE(s.checkSinglePassword("pw1", [](const QString&, QString&) { return false; }));
}

TEST(HostOptSecurity, UserListLogonCheck) {
  THostOptSecurity s;
  // Adds a user to the list; each entry gets interval 4321 so a successful check can be shown to
  // copy it into the result.
  auto add = [&](const QString& name, const QString& pwd, bool active, uint32_t mask) {
    auto* item = new TUserPwdAccessItem();
    item->user_name = name;
    // An empty password is stored as an empty QString, not as a hash.
    item->password = pwd.isEmpty() ? QString() : THostOptSecurity::makePasswordHash(pwd);
    item->active = active;
    item->access_mask = mask;
    item->user_permissions_interval = 4321;
    s.my_user_access_list.addItem(item);
  };
  add("admin", "good", true, 0x7);
  add("admin", "other", true, 0x1);  // a second entry of the same name never decides
  add("off", "good", false, 0x7);
  add("nopwd", "", true, 0x7);
  struct Case {
    const char* name;
    QString user;
    QString pwd;
    bool ok;
  };
  const Case cases[] = {
      {"match", "admin", "good", true},
      {"second entry's password", "admin", "other", false},
      {"letter case of name", "Admin", "good", false},
      {"wrong password", "admin", "bad", false},
      {"inactive", "off", "good", false},
      {"unknown", "nobody", "good", false},
      {"empty name", "", "good", false},
      {"empty password", "admin", "", false},
      {"empty password, empty stored", "nopwd", "", false},
  };
  // Every case, including an unknown or empty user name, must hash exactly once.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TUserPwdAccessItem entry;
    TCountingHasher h;
    EXPECT_EQ(s.checkUserPassword(c.user, c.pwd, entry, h.hasher()), c.ok);
    EXPECT_EQ(h.count, 1);
    // A match fills the entry from the first admin row: mask 0x7 and interval 4321, not the second
    // row's 0x1.
    if (c.ok) {
      EXPECT_EQ(entry.access_mask, 0x7u);
      EXPECT_EQ(entry.user_permissions_interval, 4321);
    }
  }
}

class HostOptAgentPwd : public ::testing::Test {
 protected:
  // The agent password helpers need the simple encryption key loaded; a zero key handle would mean
  // that setup failed, and every test in this fixture stops there.
  void SetUp() override {
    const QByteArray key = GlobalConst::SimpleCryptKey;
    TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
    ASSERT_NE(TMyEncryption::simpleEncKeyHandle(), 0u);
  }
};

TEST_F(HostOptAgentPwd, RoundTripThroughTheFile) {
  THostOpt opt(optionsPath());
  // A non-ASCII password with a space checks that the text survives encoding as UTF-8, encryption
  // and base64.
  ASSERT_TRUE(opt.security.setAgentPwd(QString::fromUtf8("päss wörd")));
  EXPECT_FALSE(opt.security.ap.isEmpty());
  // Neither the decoded ap nor the saved file may contain the plain UTF-8 bytes of part of the
  // password.
  EXPECT_FALSE(THashUtils::Base64ToData(opt.security.ap).contains(QString::fromUtf8("wörd").toUtf8()));
  ASSERT_TRUE(opt.save(true));
  QFile f(optionsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains(QString::fromUtf8("wörd").toUtf8()));
  THostOpt back(optionsPath());
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.security.agentPwd(), QString::fromUtf8("päss wörd"));
}

TEST_F(HostOptAgentPwd, EmptyAndUndecryptableGiveEmpty) {
  THostOptSecurity s;
  ASSERT_TRUE(s.setAgentPwd("abc"));
  // Setting an empty password clears ap instead of storing an encrypted empty value.
  ASSERT_TRUE(s.setAgentPwd(""));
  EXPECT_TRUE(s.ap.isEmpty());
  EXPECT_TRUE(s.agentPwd().isEmpty());
  // A block made under another key, text that is not base64, and a cut-short block. Under the host's key a block
  // of another key fails the padding check for all but about one IV in 256, where it decrypts to noise: the case
  // here is one that does not decrypt, so the block is made again until it is.
  const uint32_t otherKey = TMyEncryption::generateOpenSSLKey();
  QByteArray other;
  for (int tries = 0;; ++tries) {
    ASSERT_LT(tries, 64);
    other = "abc";
    ASSERT_TRUE(TMyEncryptionQt::encryptData(otherKey, other));
    QByteArray probe = other;
    // decryptData works on its argument, so a copy is tried and other stays the encrypted block.
    if (!TMyEncryptionQt::decryptData(TMyEncryption::simpleEncKeyHandle(), probe)) break;
  }
  ASSERT_TRUE(s.setAgentPwd("abc"));
  const QString good = s.ap;
  // Three inputs agentPwd must turn into an empty result: a block under another key, text that is
  // not base64, and half of a valid ap.
  for (const QString& ap : {THashUtils::DataToBase64(other), QString("!!!!"), good.left(good.size() / 2)}) {
    SCOPED_TRACE(ap.toStdString());
    s.ap = ap;
    EXPECT_TRUE(s.agentPwd().isEmpty());
  }
}

TEST(HostOptInternetId, ServerListLookupsAndDefaults) {
  const QByteArray content =
      "<?xml version='1.0'?><host_settings version='70884'><host_internet_id_settings>"
      "<selected_server_id>{B-2}</selected_server_id><server_list>"
      "<host_internet_id_server_entity id='{a-1}'><host_name>A</host_name><port>0</port></host_internet_id_server_entity>"
      "<host_internet_id_server_entity id='{b-2}'><host_name>B</host_name><host_address>b.example</host_address>"
      "<use_ipv6>true</use_ipv6><use_pin>true</use_pin><pin>1234</pin></host_internet_id_server_entity>"
      "</server_list></host_internet_id_settings></host_settings>";
  ASSERT_TRUE(writeFile(optionsPath(), content));
  THostOpt opt(optionsPath());
  ASSERT_TRUE(opt.load());
  // After two loads the list still has two entries, so a load replaces the server list instead of
  // appending to it.
  ASSERT_TRUE(opt.load());  // a second read does not duplicate entries
  ASSERT_EQ(opt.internet_id.server_list.size(), 2);
  // The file stores "{a-1}" and "{b-2}" while the lookups use "{A-1}" and the selected id "{B-2}",
  // so id matching ignores letter case.
  THostOptInternetIdServerEntity* a = opt.internet_id.getServerById("{A-1}");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->host_name, "A");
  EXPECT_EQ(a->port, 0);
  // A stored port of 0 is kept as 0 but connectPort gives 5655 for it, the same as for a missing
  // port.
  EXPECT_EQ(a->connectPort(), 5655);
  EXPECT_FALSE(a->use_pin);
  THostOptInternetIdServerEntity* current = opt.internet_id.getCurrentServer();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->host_name, "B");
  EXPECT_EQ(current->host_address, "b.example");
  EXPECT_EQ(current->connectPort(), 5655);  // missing port reads as the default
  EXPECT_TRUE(current->use_ipv6);
  EXPECT_TRUE(current->use_pin);
  EXPECT_EQ(current->pin, "1234");
  EXPECT_EQ(opt.internet_id.getServerById("{c-3}"), nullptr);

  // An id matching no entry, or any id once the list is empty, gives no current server.
  opt.internet_id.selected_server_id = "{nothing}";
  EXPECT_EQ(opt.internet_id.getCurrentServer(), nullptr);
  opt.internet_id.selected_server_id = "{a-1}";
  opt.internet_id.clearServerList();
  EXPECT_EQ(opt.internet_id.getCurrentServer(), nullptr);
}

TEST(HostOptInternetId, EntryRoundTripAndDeepCopy) {
  THostOptInternetId section;
  auto* e = new THostOptInternetIdServerEntity();
  // A new entry gets a braced id and port 5655 from its constructor.
  EXPECT_TRUE(e->fId.startsWith('{'));
  EXPECT_EQ(e->port, 5655);
  e->host_name = "N";
  e->host_address = "10.0.0.1";
  e->port = 7000;
  e->use_ipv6 = true;
  e->use_pin = true;
  e->pin = "99";
  section.server_list.append(e);
  section.use_internet_id = true;
  section.internet_id = "111222333";
  section.selected_server_id = e->fId;
  THostOptInternetId copy;
  copy.assign(section);
  // Clearing the source's list after assign leaves the copy's entry readable, so assign copies the
  // entries rather than sharing them.
  section.clearServerList();  // the copy holds its own entries
  ASSERT_EQ(copy.server_list.size(), 1);
  THostOptInternetIdServerEntity* c = copy.getCurrentServer();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->host_name, "N");
  EXPECT_EQ(c->host_address, "10.0.0.1");
  // A non-zero port is returned by connectPort as stored, 7000 here.
  EXPECT_EQ(c->connectPort(), 7000);
  EXPECT_TRUE(c->use_ipv6);
  EXPECT_TRUE(c->use_pin);
  EXPECT_EQ(c->pin, "99");
  EXPECT_TRUE(copy.use_internet_id);
  EXPECT_EQ(copy.internet_id, "111222333");
}

TEST(HostOptUserList, UsersSurviveTheOptionsFile) {
  THostOpt opt(optionsPath());
  auto* u = new TUserPwdAccessItem();
  u->user_name = "alice";
  u->password = THostOptSecurity::makePasswordHash("pw");
  u->access_mask = 0x85;
  opt.security.my_user_access_list.addItem(u);
  ASSERT_TRUE(opt.save(true));
  THostOpt back(optionsPath());
  ASSERT_TRUE(back.load());
  // Two loads of the saved user still give one list entry, so loading replaces the user list.
  ASSERT_TRUE(back.load());
  ASSERT_EQ(back.security.my_user_access_list.fList.size(), 1);
  TUserPwdAccessItem entry;
  // The overload without a hasher argument checks against the stored hash, and the saved mask 0x85
  // comes back in the entry.
  EXPECT_TRUE(back.security.checkUserPassword("alice", "pw", entry));
  EXPECT_EQ(entry.access_mask, 0x85u);
}

}  // namespace

// ---- taking another copy's changes ----

TEST(HostOptMerge, TakesOnlyTheValuesTheEditedCopyChanged) {
  // Three copies: original is the base, edited is a window's copy changed from it, current is the
  // file as another writer left it; takeChanges writes into current only what edited changed from
  // original.
  THostOpt original;
  original.general.port = 7001;
  original.general.language = QStringLiteral("de");
  original.security.pwd_hash = QStringLiteral("aa");
  original.internet_id.internet_id = QStringLiteral("111");
  auto* server = new THostOptInternetIdServerEntity;
  server->host_name = QStringLiteral("relay");
  original.internet_id.server_list << server;

  THostOpt edited;
  edited.assign(original);
  edited.general.port = 7002;                                     // changed in the window
  edited.general.notification_panel.notification_panel_mini = true;  // a value inside a nested record
  // Changing one entry's port marks the whole server list changed, so the whole list is taken.
  edited.internet_id.server_list.first()->port = 6000;            // a list counts as one value

  THostOpt current;  // the file as another writer left it meanwhile
  current.assign(original);
  current.general.language = QStringLiteral("fr");
  current.security.pwd_hash = QStringLiteral("bb");
  current.general.notification_panel.notification_panel_x = 40;
  current.internet_id.internet_id = QStringLiteral("222");

  // Port, panel_mini and the server list differ between original and edited and are taken;
  // language, pwd_hash, panel_x and internet_id were changed only in current and stay.
  current.takeChanges(original, edited);
  EXPECT_EQ(current.general.port, 7002);
  EXPECT_TRUE(current.general.notification_panel.notification_panel_mini);
  ASSERT_EQ(current.internet_id.server_list.size(), 1);
  EXPECT_EQ(current.internet_id.server_list.first()->port, 6000);
  // What the window left alone stays as the other writer saved it.
  EXPECT_EQ(current.general.language, QStringLiteral("fr"));
  EXPECT_EQ(current.security.pwd_hash, QStringLiteral("bb"));
  EXPECT_EQ(current.general.notification_panel.notification_panel_x, 40);
  EXPECT_EQ(current.internet_id.internet_id, QStringLiteral("222"));

  // With nothing changed, nothing is taken.
  THostOpt unchanged;
  unchanged.assign(original);
  THostOpt other;
  other.assign(current);
  // Taking an edit equal to its base must leave the object unchanged, shown by comparing its
  // serialized bytes with current's.
  other.takeChanges(original, unchanged);
  QByteArray a;
  QByteArray b;
  ASSERT_TRUE(other.serialize(a));
  ASSERT_TRUE(current.serialize(b));
  EXPECT_EQ(a, b);
}

// What a start made and could not save (certificate, Internet ID, password), held in memory: each load of that
// file takes what the file lacks and nothing it has; a save of the held values ends the hold, one that lacks them
// (another writer's, an object loaded before) does not.
TEST_F(HostOptAgentPwd, UnsavedStartValuesAreTakenWhereTheFileLacksThemUntilASaveWritesThem) {
  // Both the file and the .bak beside it are removed, so the loads below start from nothing on
  // disk.
  const QString path = optionsPath();
  QFile::remove(path);
  QFile::remove(path + ".bak");
  std::string certificate;
  std::string key;
  // A real certificate and key are made so the held certificate is non-empty and can be compared
  // after loading.
  ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, key, "unsaved", "Kelvane"));
  THostOpt made(path);
  made.certificate.certificate = QByteArray::fromStdString(certificate);
  made.certificate.private_key = QByteArray::fromStdString(key);
  made.internet_id.use_internet_id = true;
  made.internet_id.internet_id = QStringLiteral("987654321");
  made.security.pwd_hash = THostOptSecurity::makePasswordHash(QStringLiteral("4242"));
  ASSERT_TRUE(made.security.setAgentPwd(QStringLiteral("4242")));
  // The values of made are held for its path only: hasUnsaved is true for that path and false for
  // another.
  THostOpt::holdUnsaved(made);
  ASSERT_TRUE(THostOpt::hasUnsaved(path));
  EXPECT_FALSE(THostOpt::hasUnsaved(path + ".other"));

  // Another writer's file with a password of its own and no identity: the held password is not taken.
  {
    // Another writer saves a file with its own port and password but no certificate or Internet
    // ID.
    THostOpt other(path);
    other.general.port = 6001;
    other.security.pwd_hash = THostOptSecurity::makePasswordHash(QStringLiteral("users own"));
    ASSERT_TRUE(other.save(true));
  }
  THostOpt loaded(path);
  loaded.load();
  // The file's port and password win, while the certificate and Internet ID, which the file lacks,
  // come from the held values.
  EXPECT_EQ(loaded.general.port, 6001);
  EXPECT_TRUE(loaded.security.checkSinglePassword(QStringLiteral("users own")));
  EXPECT_EQ(loaded.certificate.certificate, made.certificate.certificate);
  EXPECT_EQ(loaded.internet_id.internet_id, QStringLiteral("987654321"));
  EXPECT_TRUE(loaded.internet_id.use_internet_id);
  // That writer's save did not contain the held values, so the hold is still in place.
  EXPECT_TRUE(THostOpt::hasUnsaved(path)) << "a save without the held values ends nothing";

  // Another file never takes them.
  THostOpt elsewhere(path + ".other");
  elsewhere.load();
  EXPECT_TRUE(elsewhere.certificate.certificate.isEmpty());

  // A file without a password takes the held one.
  QFile::remove(path);
  QFile::remove(path + ".bak");
  THostOpt fresh(path);
  fresh.load();
  EXPECT_TRUE(fresh.security.checkSinglePassword(QStringLiteral("4242")));
  EXPECT_EQ(fresh.security.agentPwd(), QStringLiteral("4242"));
  EXPECT_TRUE(fresh.security.isAuthKindActive(THostOptSecurity::akSinglePassword));

  // Saved with them: the file holds them and the hold ends.
  ASSERT_TRUE(fresh.save(true));
  EXPECT_FALSE(THostOpt::hasUnsaved(path));
  THostOpt stored(path);
  stored.load();
  EXPECT_EQ(stored.certificate.certificate, made.certificate.certificate);
  EXPECT_EQ(stored.internet_id.internet_id, QStringLiteral("987654321"));
  EXPECT_TRUE(stored.security.checkSinglePassword(QStringLiteral("4242")));
}
