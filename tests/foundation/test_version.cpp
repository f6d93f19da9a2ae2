// The version record and the OS record inside it: bytes, this build's own record, the feature tests.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include "foundation/geo_id.h"
#include "foundation/global_const.h"
#include "foundation/version.h"
#include "platform/system_info.h"

// A default record writes every field as empty text, zero or false, and nests the OS record
// without its own declaration. The root's version attribute is written even though the version
// field is zero, so the attribute does not come from that field.
TEST(Version, DefaultXmlBytes) {
  TVersion v;
  QByteArray out;
  ASSERT_TRUE(v.serialize(out));
  EXPECT_EQ(out,
            "<?xml version='1.0'?>\n"
            "<r_version version=\"70884\">\n"
            " <product></product>\n"
            " <version>0</version>\n"
            " <text_version></text_version>\n"
            " <beta_version>0</beta_version>\n"
            " <protocol_version>0</protocol_version>\n"
            " <kind>0</kind>\n"
            " <module>0</module>\n"
            " <id></id>\n"
            " <device_name></device_name>\n"
            " <country_code>0</country_code>\n"
            " <user_data></user_data>\n"
            " <system_hash></system_hash>\n"
            " <is_agent>false</is_agent>\n"
            " <is_admin>false</is_admin>\n"
            " <bph_version>0</bph_version>\n"
            " <my_os_info>\n"
            "  <client_os>0</client_os>\n"
            "  <os_version_major>0</os_version_major>\n"
            "  <os_version_minor>0</os_version_minor>\n"
            "  <framework>0</framework>\n"
            " </my_os_info>\n"
            "</r_version>\n");
}

// current() must return the same object on every call, and its hash must not change between calls.
TEST(Version, CurrentIsFilledOnceForThisBuild) {
  TVersion* first = TVersion::current();
  const QString hash = first->system_hash;
  TVersion* second = TVersion::current();
  ASSERT_EQ(first, second);
  EXPECT_EQ(second->system_hash, hash);

  EXPECT_EQ(first->product, GlobalConst::VerAbbr);
  EXPECT_EQ(first->version, 70884);
  EXPECT_EQ(first->text_version, "2.0.1.0");
  EXPECT_EQ(first->beta_version, 0);
  EXPECT_EQ(first->protocol_version, 8);
  EXPECT_EQ(first->device_name, QSysInfo::machineHostName());
  EXPECT_EQ(first->country_code, TGeoId::countryToGeoId(int(QLocale().territory())));
  // The hash is rebuilt the same way: machine id, host name and OS product version joined, hashed
  // as UTF-8 with SHA-256 and written as lowercase hex. That is why exactly 64 hex digits are
  // required.
  const QByteArray expectedHash =
      QCryptographicHash::hash((QString::fromUtf8(QSysInfo::machineUniqueId()) + QSysInfo::machineHostName() +
                                QSysInfo::productVersion())
                                   .toUtf8(),
                               QCryptographicHash::Sha256)
          .toHex();
  EXPECT_EQ(hash, QString::fromLatin1(expectedHash));
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(hash).hasMatch());

  // Major and minor must match the platform layer's report, while client_os and framework are
  // fixed at 4 and 2.
  const platform::OsVersion os = platform::osVersion();
  EXPECT_EQ(first->my_os_info->client_os, 4);
  EXPECT_EQ(first->my_os_info->os_version_major, os.major);
  EXPECT_EQ(first->my_os_info->os_version_minor, os.minor);
  EXPECT_EQ(first->my_os_info->framework, 2);
  // Peers decide zstd and VPx from this record, so this build's own must claim both.
  EXPECT_TRUE(first->isZstdSupported());
  EXPECT_TRUE(first->isVpxSupported());
}

// fFilled is false on a fresh record and is set by unSerialize. The copy must keep the hash, the
// OS values and the zstd claim through XML.
TEST(Version, CopyOfCurrentTravels) {
  TVersion copy;
  copy.assign(*TVersion::current());
  QByteArray out;
  ASSERT_TRUE(copy.serialize(out));
  TVersion peer;
  EXPECT_FALSE(peer.fFilled);
  ASSERT_TRUE(peer.unSerialize(out));
  EXPECT_TRUE(peer.fFilled);
  EXPECT_EQ(peer.system_hash, TVersion::current()->system_hash);
  EXPECT_EQ(peer.my_os_info->client_os, 4);
  EXPECT_EQ(peer.my_os_info->framework, 2);
  EXPECT_TRUE(peer.isZstdSupported());
}

// Each record goes through serialize and unSerialize before the feature checks, so they see what a
// peer would receive. 70269 gets neither feature while 70270 gets both. client_os 1 with major 0,
// or with 5.1 or 5.2, also gets neither. With major 0 under client_os 0 or 4, VPx stays on but
// zstd is off.
TEST(Version, FeatureTestsOnViewerRecords) {
  struct Case {
    const char* name;
    int clientOs, major, minor, version;
    bool vpx, zstd;
  };
  const Case kCases[] = {
      {"macOS below threshold", 4, 14, 5, 70269, false, false},
      {"macOS at threshold", 4, 14, 5, 70270, true, true},
      {"unknown system", 0, 0, 0, 70884, true, false},
      {"unknown system, old build", 0, 0, 0, 70000, false, false},
      {"this host kind, no major", 4, 0, 3, 70270, true, false},
      {"Windows without major", 1, 0, 0, 70884, false, false},
      {"Windows XP", 1, 5, 1, 70884, false, false},
      {"Windows XP 64-bit", 1, 5, 2, 70884, false, false},
      {"Windows 2000", 1, 5, 0, 70884, true, true},
      {"Windows 7", 1, 6, 1, 70884, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TVersion v;
    v.version = c.version;
    v.my_os_info->client_os = c.clientOs;
    v.my_os_info->os_version_major = c.major;
    v.my_os_info->os_version_minor = c.minor;
    QByteArray out;
    ASSERT_TRUE(v.serialize(out));
    TVersion received;
    received.unSerialize(out);
    EXPECT_EQ(received.isVpxSupported(), c.vpx);
    EXPECT_EQ(received.isZstdSupported(), c.zstd);
  }
}

// getInfo first fills the OS record with this host's values. A document without my_os_info must
// then reset them to zeros rather than keep them.
TEST(Version, MissingOsElementReadsAsZeros) {
  TVersion v;
  v.my_os_info->getInfo();
  ASSERT_TRUE(v.unSerialize("<r_version><version>70884</version></r_version>"));
  EXPECT_EQ(v.version, 70884);
  EXPECT_EQ(v.my_os_info->client_os, 0);
  EXPECT_EQ(v.my_os_info->os_version_major, 0);
  EXPECT_EQ(v.my_os_info->framework, 0);
  EXPECT_FALSE(v.isZstdSupported());
  EXPECT_TRUE(v.isVpxSupported());
}

// bph_version is read as a number and kept as a flag, so 7 reads true and is written back as 1,
// while the word true reads false. is_admin reads false for yes, and a non-numeric country_code
// reads 0.
TEST(Version, FlagsAndNumbers) {
  TVersion v;
  ASSERT_TRUE(v.unSerialize("<r_version><bph_version>7</bph_version><is_agent>true</is_agent>"
                            "<is_admin>yes</is_admin><country_code>x</country_code></r_version>"));
  EXPECT_TRUE(v.bph_version);
  EXPECT_TRUE(v.is_agent);
  EXPECT_FALSE(v.is_admin);
  EXPECT_EQ(v.country_code, 0);
  QByteArray out;
  ASSERT_TRUE(v.serialize(out));
  EXPECT_TRUE(out.contains("<bph_version>1</bph_version>"));
  ASSERT_TRUE(v.unSerialize("<r_version><bph_version>true</bph_version></r_version>"));
  EXPECT_FALSE(v.bph_version);
}

TEST(OsInfo, GetInfoDescribesThisHost) {
  TMyOSInfo info;
  info.getInfo();
  const platform::OsVersion os = platform::osVersion();
  EXPECT_EQ(info.client_os, 4);
  EXPECT_EQ(info.os_version_major, os.major);
  EXPECT_EQ(info.os_version_minor, os.minor);
  EXPECT_EQ(info.framework, 2);
  EXPECT_NE(info.os_version_major, 0);
  EXPECT_FALSE(info.isWindowsXP());
}

// Only client_os 1 with 5.1 or 5.2 counts as XP; the same numbers under another client_os do not.
TEST(OsInfo, WindowsXpTable) {
  struct Case {
    int clientOs, major, minor;
    bool xp;
  };
  const Case kCases[] = {{1, 5, 0, false}, {1, 6, 1, false}, {1, 5, 1, true},
                         {1, 5, 2, true},  {4, 5, 1, false}, {0, 5, 2, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.clientOs << "/" << c.major << "/" << c.minor);
    TMyOSInfo info;
    info.client_os = c.clientOs;
    info.os_version_major = c.major;
    info.os_version_minor = c.minor;
    EXPECT_EQ(info.isWindowsXP(), c.xp);
  }
}

// Standalone, the OS record gets its own declaration and root version attribute, unlike its nested
// form.
TEST(OsInfo, XmlBytes) {
  TMyOSInfo info;
  info.client_os = 4;
  info.os_version_major = 14;
  info.os_version_minor = 5;
  info.framework = 2;
  QByteArray out;
  ASSERT_TRUE(info.serialize(out));
  EXPECT_EQ(out,
            "<?xml version='1.0'?>\n<my_os_info version=\"70884\">\n <client_os>4</client_os>\n"
            " <os_version_major>14</os_version_major>\n <os_version_minor>5</os_version_minor>\n"
            " <framework>2</framework>\n</my_os_info>\n");
}
