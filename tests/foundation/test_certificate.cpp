#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QDateTime>
#include <QProcess>
#include <QTemporaryFile>
#include <ctime>
#include <memory>

#include "foundation/certificate.h"
#include "foundation/global_const.h"

namespace {

struct Pair {
  std::string cert;
  std::string key;
  qint64 madeFrom = 0;  // seconds since the epoch just before and after generation
  qint64 madeUntil = 0;
};

Pair makePair(const std::string& commonName, const std::string& organization) {
  Pair p;
  p.madeFrom = QDateTime::currentSecsSinceEpoch();
  EXPECT_TRUE(TMyOpenSSLRSA::generateCertificate(p.cert, p.key, commonName, organization));
  p.madeUntil = QDateTime::currentSecsSinceEpoch();
  return p;
}

using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;

X509Ptr parse(const std::string& pem) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  return X509Ptr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
}

qint64 epochSeconds(const ASN1_TIME* t) {
  tm parts{};
  EXPECT_EQ(ASN1_TIME_to_tm(t, &parts), 1);
  return static_cast<qint64>(timegm(&parts));
}

std::string entry(X509_NAME* name, int index, std::string& field) {
  X509_NAME_ENTRY* e = X509_NAME_get_entry(name, index);
  if (!e) return {};
  field = OBJ_nid2sn(OBJ_obj2nid(X509_NAME_ENTRY_get_object(e)));
  unsigned char* utf8 = nullptr;
  const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(e));
  std::string value(reinterpret_cast<char*>(utf8), n > 0 ? static_cast<std::size_t>(n) : 0);
  OPENSSL_free(utf8);
  return value;
}

// Runs the openssl tool on a PEM certificate; empty output when the tool is missing or fails.
QString runOpenSsl(const std::string& pem, const QStringList& arguments) {
  QTemporaryFile file;
  if (!file.open()) return {};
  file.write(pem.data(), static_cast<qint64>(pem.size()));
  file.flush();
  QProcess tool;
  tool.start(QStringLiteral("openssl"), QStringList{"x509", "-noout", "-in", file.fileName()} + arguments);
  if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

class Certificates : public ::testing::Test {
 protected:
  // Key generation is the slow part; two pairs serve every case.
  static void SetUpTestSuite() {
    const std::string product = GlobalConst::ProductName.toStdString();
    first_ = new Pair(makePair(product, product));
    second_ = new Pair(makePair("Second \xc3\x9cnit", "Org \xe2\x82\xac"));
  }
  static void TearDownTestSuite() {
    delete first_;
    delete second_;
  }
  static Pair* first_;
  static Pair* second_;
};
Pair* Certificates::first_ = nullptr;
Pair* Certificates::second_ = nullptr;

}  // namespace

TEST_F(Certificates, FieldsAreThoseOfASelfSignedV3Certificate) {
  const std::string product = GlobalConst::ProductName.toStdString();
  struct Case {
    const Pair* pair;
    std::string commonName;
    std::string organization;
  };
  const Case kCases[] = {{first_, product, product}, {second_, "Second \xc3\x9cnit", "Org \xe2\x82\xac"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.commonName);
    const X509Ptr cert = parse(c.pair->cert);
    ASSERT_TRUE(cert);
    EXPECT_EQ(X509_get_version(cert.get()), 2);

    X509_NAME* subject = X509_get_subject_name(cert.get());
    EXPECT_EQ(X509_NAME_cmp(subject, X509_get_issuer_name(cert.get())), 0);
    ASSERT_EQ(X509_NAME_entry_count(subject), 3);
    std::string field;
    EXPECT_EQ(entry(subject, 0, field), "US");
    EXPECT_EQ(field, "C");
    EXPECT_EQ(entry(subject, 1, field), c.organization);
    EXPECT_EQ(field, "O");
    EXPECT_EQ(entry(subject, 2, field), c.commonName);
    EXPECT_EQ(field, "CN");

    // Positive, at most 159 bits.
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert.get()), nullptr),
                                                        BN_free);
    ASSERT_TRUE(serial);
    EXPECT_FALSE(BN_is_negative(serial.get()));
    EXPECT_FALSE(BN_is_zero(serial.get()));
    EXPECT_LE(BN_num_bits(serial.get()), 159);

    const qint64 notBefore = epochSeconds(X509_get0_notBefore(cert.get()));
    const qint64 notAfter = epochSeconds(X509_get0_notAfter(cert.get()));
    EXPECT_GE(notBefore, c.pair->madeFrom);
    EXPECT_LE(notBefore, c.pair->madeUntil);
    EXPECT_EQ(notAfter - notBefore, 3650LL * 24 * 3600);

    EXPECT_EQ(X509_get_signature_nid(cert.get()), NID_sha256WithRSAEncryption);
    EVP_PKEY* publicKey = X509_get0_pubkey(cert.get());
    ASSERT_NE(publicKey, nullptr);
    EXPECT_EQ(EVP_PKEY_get_base_id(publicKey), EVP_PKEY_RSA);
    EXPECT_EQ(EVP_PKEY_get_bits(publicKey), 2048);
    BIGNUM* exponent = nullptr;
    ASSERT_EQ(EVP_PKEY_get_bn_param(publicKey, "e", &exponent), 1);
    EXPECT_EQ(BN_get_word(exponent), 65537u);
    BN_free(exponent);
    // Self-signed: its own public key verifies the signature.
    EXPECT_EQ(X509_verify(cert.get(), publicKey), 1);

    EXPECT_EQ(c.pair->cert.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    EXPECT_EQ(c.pair->key.rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);  // unencrypted PKCS#8
  }
}

TEST_F(Certificates, OpenSslToolReadsTheCertificate) {
  const QString text = runOpenSsl(first_->cert, {"-text"});
  ASSERT_FALSE(text.isEmpty()) << "openssl x509 rejected the certificate";
  const QString product = GlobalConst::ProductName;
  EXPECT_TRUE(text.contains("Version: 3 (0x2)"));
  EXPECT_TRUE(text.contains("Signature Algorithm: sha256WithRSAEncryption"));
  EXPECT_TRUE(text.contains("Public-Key: (2048 bit)"));
  EXPECT_TRUE(text.contains("Exponent: 65537"));
  EXPECT_TRUE(text.contains(QStringLiteral("Issuer: C = US, O = %1, CN = %1").arg(product))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Subject: C = US, O = %1, CN = %1").arg(product)));
}

TEST_F(Certificates, PairsAreDistinct) {
  const X509Ptr a = parse(first_->cert);
  const X509Ptr b = parse(second_->cert);
  ASSERT_TRUE(a && b);
  EXPECT_NE(ASN1_INTEGER_cmp(X509_get0_serialNumber(a.get()), X509_get0_serialNumber(b.get())), 0);
  EXPECT_NE(EVP_PKEY_eq(X509_get0_pubkey(a.get()), X509_get0_pubkey(b.get())), 1);
  EXPECT_NE(first_->key, second_->key);
}

TEST_F(Certificates, KeyCheckAcceptsOnlyTheMatchingParsableKey) {
  // A key protected by a pass phrase must be refused without prompting anyone.
  std::string lockedKey;
  {
    std::unique_ptr<BIO, decltype(&BIO_free)> in(
        BIO_new_mem_buf(first_->key.data(), static_cast<int>(first_->key.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr),
                                                            EVP_PKEY_free);
    ASSERT_TRUE(key);
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    char phrase[] = "phrase";
    ASSERT_EQ(PEM_write_bio_PrivateKey(out.get(), key.get(), EVP_aes_256_cbc(), nullptr, 0, nullptr, phrase), 1);
    char* data = nullptr;
    const long n = BIO_get_mem_data(out.get(), &data);
    lockedKey.assign(data, static_cast<std::size_t>(n));
  }
  struct Case {
    const char* name;
    std::string cert;
    std::string key;
    bool ok;
  };
  const Case kCases[] = {
      {"matching pair", first_->cert, first_->key, true},
      {"second matching pair", second_->cert, second_->key, true},
      {"another pair's key", first_->cert, second_->key, false},
      {"empty certificate", "", first_->key, false},
      {"empty key", first_->cert, "", false},
      {"garbage certificate", "not a certificate", first_->key, false},
      {"garbage key", first_->cert, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n", false},
      {"halves swapped", first_->key, first_->cert, false},
      {"truncated certificate", first_->cert.substr(0, first_->cert.size() / 2), first_->key, false},
      {"truncated key", first_->cert, first_->key.substr(0, first_->key.size() / 2), false},
      {"key behind a pass phrase", first_->cert, lockedKey, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TMyOpenSSLRSA::checkCertificateAndPrivateKey(c.cert, c.key), c.ok);
  }
}

TEST_F(Certificates, FingerprintIsTheSha1OfTheDerForm) {
  for (const Pair* pair : {first_, second_}) {
    const std::string fingerprint = TMyOpenSSLRSA::getCertificateFingerprint(pair->cert);
    ASSERT_EQ(fingerprint.size(), 40u);
    EXPECT_EQ(fingerprint.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    // The openssl tool prints "SHA1 Fingerprint=AB:CD:...".
    QString tool = runOpenSsl(pair->cert, {"-fingerprint", "-sha1"}).trimmed();
    ASSERT_FALSE(tool.isEmpty());
    tool = tool.mid(tool.indexOf('=') + 1).remove(':');
    EXPECT_EQ(fingerprint, tool.toStdString());

    const X509Ptr cert = parse(pair->cert);
    EXPECT_EQ(TMyOpenSSLRSA::getCertificateFingerprint(cert.get()), fingerprint);
  }
  EXPECT_NE(TMyOpenSSLRSA::getCertificateFingerprint(first_->cert),
            TMyOpenSSLRSA::getCertificateFingerprint(second_->cert));
}

TEST(CertificateText, UnparsableTextHasNoFingerprint) {
  const std::string kCases[] = {"", "garbage", "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n",
                                "-----BEGIN CERTIFICATE-----\nAAAAAAAA\n-----END CERTIFICATE-----\n"};
  for (const auto& text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TMyOpenSSLRSA::getCertificateFingerprint(text), "");
  }
  EXPECT_EQ(TMyOpenSSLRSA::getCertificateFingerprint(static_cast<X509*>(nullptr)), "");
}

TEST(CertificateText, HexIsUpperCaseTwoDigitsPerByte) {
  struct Case {
    std::vector<unsigned char> bytes;
    std::string hex;
  };
  const Case kCases[] = {{{}, ""}, {{0x00}, "00"}, {{0x0a, 0xff, 0x10}, "0AFF10"}, {{0xab, 0xcd, 0x01}, "ABCD01"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(TMyOpenSSLRSA::dataToHex(c.bytes), c.hex);
  }
}
