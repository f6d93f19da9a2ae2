// The stored proxy record: its document, the sealed password, clamping on read, and the hand-over to a socket.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "transport/proxy_settings.h"
#include "transport/tcp_socket.h"

namespace {

class ProxySettings : public ::testing::Test {
 protected:
  // Sealing the password needs the simple encryption key; it is set up only when no handle exists
  // yet, so later suites do not set it again.
  static void SetUpTestSuite() {
    if (TMyEncryption::simpleEncKeyHandle() == 0) {
      const QByteArray& k = GlobalConst::SimpleCryptKey;
      TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(k.begin(), k.end()));
    }
  }

  // The document of a record as text, and a record read back from a document built by hand.
  static QDomElement rootOf(TProxySettings& s, QDomDocument& doc) {
    // EXPECT rather than ASSERT: a failed serialize or parse still returns the document element, a
    // null one, and the later checks fail instead of the test stopping here.
    QByteArray bytes;
    EXPECT_TRUE(s.serialize(bytes));
    EXPECT_TRUE(doc.setContent(bytes));
    return doc.documentElement();
  }
  static QString base64Of(const QString& fields) {
    // Records are built by hand inside the root and version attribute the reader expects, then
    // base64-encoded as loadFromBase64 takes them.
    const QString xml = QStringLiteral("<proxy_settings version=\"70884\">") + fields + "</proxy_settings>";
    return THashUtils::DataToBase64(xml.toUtf8());
  }
};

TEST_F(ProxySettings, WritesFieldsInOrderWithThePasswordOnlySealed) {
  TProxySettings s;
  s.use_proxy = true;
  s.proxy_type = 3;
  s.host = "proxy1";
  s.port = 1080;
  s.need_auth = true;
  s.username = "bob";
  s.password = "pa55 wörd";
  s.domain = "corp";
  QDomDocument doc;
  QDomElement root = rootOf(s, doc);
  EXPECT_EQ(root.tagName(), "proxy_settings");
  QStringList order;
  for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) order << e.tagName();
  // The plain password element is still written but left empty; the value lives only in
  // password_enc, and the document text never contains it.
  EXPECT_EQ(order, QStringList({"use_proxy", "proxy_type", "host", "port", "need_auth", "ntml_auth", "username",
                                "password", "password_enc", "domain"}));
  EXPECT_TRUE(root.firstChildElement("password").text().isEmpty());
  const QString sealed = root.firstChildElement("password_enc").text();
  EXPECT_FALSE(sealed.isEmpty());
  EXPECT_FALSE(doc.toString().contains("pa55"));

  TProxySettings back;
  // The round trip through base64 restores the non-ASCII password, so sealing and unsealing keep
  // its characters intact.
  ASSERT_TRUE(back.loadFromBase64(s.serializeToBase64()));
  EXPECT_EQ(back.password, "pa55 wörd");
  EXPECT_EQ(back.username, "bob");
  EXPECT_EQ(back.domain, "corp");
  EXPECT_EQ(back.port, 1080);
  EXPECT_EQ(back.proxy_type, 3);
}

TEST_F(ProxySettings, EmptyPasswordWritesEmptySealedElement) {
  TProxySettings s;
  QDomDocument doc;
  EXPECT_TRUE(rootOf(s, doc).firstChildElement("password_enc").text().isEmpty());
}

TEST_F(ProxySettings, ReadingClampsAndTrims) {
  struct Case {
    const char* name;
    QString fields;
    int type;
    int port;
    QString host;
  };
  // Reading falls back to defaults for values out of range: port 0 and 70000 become 8080 while
  // 65535 is kept, types 7 and -1 become 0 while 2 is kept, and the host loses surrounding blanks.
  const Case kCases[] = {
      {"port 0", "<port>0</port>", 0, 8080, ""},
      {"port 70000", "<port>70000</port>", 0, 8080, ""},
      {"port 65535", "<port>65535</port>", 0, 65535, ""},
      {"type 7", "<proxy_type>7</proxy_type>", 0, 8080, ""},
      {"type -1", "<proxy_type>-1</proxy_type>", 0, 8080, ""},
      {"type 2", "<proxy_type>2</proxy_type>", 2, 8080, ""},
      {"blanks around host", "<host>  p.example \t</host>", 0, 8080, "p.example"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TProxySettings s;
    ASSERT_TRUE(s.loadFromBase64(base64Of(c.fields)));
    EXPECT_EQ(s.proxy_type, c.type);
    EXPECT_EQ(s.port, c.port);
    EXPECT_EQ(s.host, c.host);
  }
}

TEST_F(ProxySettings, PasswordThatDoesNotDecryptLoadsEmpty) {
  TProxySettings s;
  // The plain password element is ignored on read, and a sealed value that does not decrypt leaves
  // the password empty without failing the load or dropping the other fields.
  const QString text = base64Of(
      "<use_proxy>true</use_proxy><host>h</host><password>plain-is-ignored</password>"
      "<password_enc>AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=</password_enc>");
  ASSERT_TRUE(s.loadFromBase64(text));
  EXPECT_TRUE(s.password.isEmpty());
  EXPECT_TRUE(s.use_proxy);
  EXPECT_EQ(s.host, "h");
}

TEST_F(ProxySettings, EmptyTextKeepsDefaults) {
  TProxySettings s;
  s.use_proxy = true;
  s.password = "x";
  // Blank text fails the load and still resets the record, so values set before do not survive it.
  EXPECT_FALSE(s.loadFromBase64("   "));
  EXPECT_FALSE(s.use_proxy);
  EXPECT_TRUE(s.password.isEmpty());
  EXPECT_EQ(s.port, 8080);
}

TEST_F(ProxySettings, ApplyingSetsOrClearsTheSocketProxy) {
  TProxySettings s;
  s.use_proxy = true;
  s.proxy_type = 3;
  s.host = "proxy1";
  s.port = 1080;
  s.need_auth = true;
  s.username = "ann";
  s.password = "pw";
  network::TTCPSocket socket;
  // The returned description names the type, type 3 as SOCKS5 and type 0 as HTTP below, followed
  // by host and port.
  EXPECT_EQ(applyProxySettingsToSocket(socket, s.serializeToBase64()), "SOCKS5 proxy1:1080");
  ASSERT_TRUE(socket.fProxy.has_value());
  EXPECT_EQ(socket.fProxy->type, 3);
  EXPECT_EQ(socket.fProxy->host, "proxy1");
  EXPECT_EQ(socket.fProxy->port, 1080);
  EXPECT_TRUE(socket.fProxy->useAuth);
  EXPECT_EQ(socket.fProxy->username, "ann");
  EXPECT_EQ(socket.fProxy->password, "pw");

  // need_auth with no user name sends no credentials.
  s.username.clear();
  s.proxy_type = 0;
  EXPECT_EQ(applyProxySettingsToSocket(socket, s.serializeToBase64()), "HTTP proxy1:1080");
  EXPECT_FALSE(socket.fProxy->useAuth);

  struct Case {
    const char* name;
    QString text;
  };
  s.use_proxy = false;
  // fProxy is set again before each case so that its clearing is seen; empty text, text that is
  // not a document and a record with the proxy off all leave the socket direct with an empty
  // description.
  const Case kDirect[] = {{"empty", ""}, {"not a document", "bm90IHhtbA=="}, {"proxy off", s.serializeToBase64()}};
  for (const auto& c : kDirect) {
    SCOPED_TRACE(c.name);
    socket.fProxy = network::TProxyParams{};
    EXPECT_TRUE(applyProxySettingsToSocket(socket, c.text).isEmpty());
    EXPECT_FALSE(socket.fProxy.has_value());
  }
}

}  // namespace
