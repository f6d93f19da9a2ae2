/*
 * Checks the hashing helpers against fixed known answers, compared as lowercase hex. TSCrypt is
 * covered through its low-level scrypt with explicit N, r, p and length, its parameter checks, the
 * fixed-parameter scrypt with the default salt, and a constant-time byte comparison. THashUtils is
 * covered through Base64 encoding and decoding, MD5, SHA-512 of text, and hashing UTF-16 text with
 * a chosen algorithm.
 */
#include <gtest/gtest.h>

#include "foundation/hash_utils.h"

namespace {

// One known-answer row: inputs, the scrypt cost parameters N, r and p, the output length in bytes,
// and the expected output as hex.
struct ScryptVector {
  const char* name;
  QByteArray password;
  QByteArray salt;
  int N, r, p, length;
  const char* hex;
};

// Known answers of RFC 7914, section 12.
TEST(SCrypt, StandardKnownAnswers) {
  const ScryptVector kVectors[] = {
      {"empty", "", "", 16, 1, 1, 64,
       "77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442fcd0069ded0948f8326a753a0fc81f17e8d3e0fb2e0d"
       "3628cf35e20c38d18906"},
      {"password", "password", "NaCl", 1024, 8, 16, 64,
       "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b3731622eaf30d92e22a3886ff109279d9830dac727afb94a83"
       "ee6d8360cbdfa2cc0640"},
      {"pleaseletmein", "pleaseletmein", "SodiumChloride", 16384, 8, 1, 64,
       "7023bdcb3afd7348461c06cd81fd38ebfda8fbba904f8e3ea9b543f6545da1f2d5432955613f0fcf62d49705242a9af9e61e85dc0d65"
       "1e40dfcf017b45575887"},
  };
  for (const ScryptVector& v : kVectors) {
    SCOPED_TRACE(v.name);
    QByteArray out;
    // ASSERT stops at a failed call, since comparing the hex of missing output would say nothing.
    ASSERT_TRUE(TSCrypt::scryptLowLevel(v.password, v.salt, v.N, v.r, v.p, v.length, out));
    EXPECT_EQ(out.toHex(), QByteArray(v.hex));
  }
}

TEST(SCrypt, OutputTakesTheRequestedLength) {
  // out starts non-empty; a size of exactly 20 afterwards shows the call replaces its content
  // rather than appending to it.
  QByteArray out = "previous";
  ASSERT_TRUE(TSCrypt::scryptLowLevel("pw", "salt", 16, 1, 1, 20, out));
  EXPECT_EQ(out.size(), 20);
  QByteArray longer;
  ASSERT_TRUE(TSCrypt::scryptLowLevel("pw", "salt", 16, 1, 1, 64, longer));
  EXPECT_EQ(longer.left(20), out);  // scrypt's output is a PBKDF2 stream: a prefix of the longer one
}

TEST(SCrypt, BadParametersFail) {
  struct Case {
    const char* name;
    int N, r, p, length;
  };
  // Each case breaks one rule: N must be a power of two above 1, r and p must be positive, and the
  // length must be positive.
  const Case kCases[] = {{"N not a power of two", 15, 1, 1, 16},
                         {"N one", 1, 1, 1, 16},
                         {"r zero", 16, 0, 1, 16},
                         {"p zero", 16, 1, 0, 16},
                         {"length zero", 16, 1, 1, 0},
                         {"negative length", 16, 1, 1, -1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray out = "previous";
    EXPECT_FALSE(TSCrypt::scryptLowLevel("pw", "salt", c.N, c.r, c.p, c.length, out));
  }
}

// Independently computed scrypt(N 16384, r 8, p 1, 64 bytes) with the stored-hash salt.
TEST(SCrypt, HostPasswordHashKnownAnswers) {
  // Pinning the salt ties the known answers below to it; any other salt changes every hash.
  EXPECT_EQ(TSCrypt::Default_Salt, QStringLiteral("kiv_lumo_8156"));
  // A null QString gives the empty password its own fixed hash.
  const std::pair<QString, const char*> kCases[] = {
      {QString(),
       "86378aad01f524ca56042d9a935efbb007c8d41c9e88964114e238647db253393f9c0136a2c63aea094f9bb83f13918bafd54533842f"
       "ff6954dc2c795f491094"},
      {QStringLiteral("p\u00e4ssw\u00f6rd"),  // hashed as UTF-8
       "7b159c2d5eea1cbc6b102dc03acdb95d7eb69d2ac1ddab9f666910a629d77fec6542c69acbc5fb33675a4d91d3b2bfc39b0fd7c7f24571"
       "bef3ad5a0298163e94"},
  };
  for (const auto& [password, hex] : kCases) {
    SCOPED_TRACE(password.toStdString());
    QByteArray out;
    ASSERT_TRUE(TSCrypt::scrypt(password, out));
    EXPECT_EQ(out.toHex(), QByteArray(hex));
  }
  QByteArray a, b;
  ASSERT_TRUE(TSCrypt::scrypt("one", a));
  ASSERT_TRUE(TSCrypt::scrypt("two", b));
  // Different passwords must give different hashes, so an output that ignores its input fails.
  EXPECT_NE(a, b);
}

TEST(SCrypt, ConstantTimeComparison) {
  EXPECT_TRUE(TSCrypt::equalConstantTime("abc", "abc"));
  // A null and an empty QByteArray compare equal: both have zero bytes.
  EXPECT_TRUE(TSCrypt::equalConstantTime(QByteArray(), QByteArray("")));
  EXPECT_FALSE(TSCrypt::equalConstantTime("abc", "abd"));
  // Different lengths compare unequal even when one is a prefix of the other.
  EXPECT_FALSE(TSCrypt::equalConstantTime("abc", "ab"));
  EXPECT_FALSE(TSCrypt::equalConstantTime("", "a"));
}

TEST(HashUtilsBase64, EncodeHasNoLineBreaks) {
  // Both null and empty input encode to an empty string.
  EXPECT_TRUE(THashUtils::DataToBase64(QByteArray()).isEmpty());
  EXPECT_TRUE(THashUtils::DataToBase64(QByteArray("")).isEmpty());
  // Covers each padding case: 1, 2 and 3 input bytes give two, one and no '=' signs, and each pair
  // also round-trips through decoding.
  const std::pair<QByteArray, QString> kCases[] = {
      {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
  for (const auto& [data, text] : kCases) {
    EXPECT_EQ(THashUtils::DataToBase64(data), text);
    EXPECT_EQ(THashUtils::Base64ToData(text), data);
  }
  QByteArray big(3000, Qt::Uninitialized);
  for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  const QString encoded = THashUtils::DataToBase64(big);
  EXPECT_FALSE(encoded.contains('\n'));
  EXPECT_FALSE(encoded.contains('\r'));
  // 3000 bytes are 1000 groups of three, so exactly 4000 characters; with no line breaks, none are
  // inserted at any line width.
  EXPECT_EQ(encoded.size(), 4000);
  EXPECT_EQ(THashUtils::Base64ToData(encoded), big);
}

TEST(HashUtilsBase64, DecodeIsLenient) {
  EXPECT_TRUE(THashUtils::Base64ToData(QString()).isEmpty());
  // Decoding skips line breaks, spaces and a trailing newline, and accepts missing padding.
  EXPECT_EQ(THashUtils::Base64ToData("Zm9v\r\nYmFy"), QByteArray("foobar"));
  EXPECT_EQ(THashUtils::Base64ToData(" Zm 9v Ym Fy "), QByteArray("foobar"));
  EXPECT_EQ(THashUtils::Base64ToData("Zm9vYmFy\n"), QByteArray("foobar"));
  EXPECT_EQ(THashUtils::Base64ToData("Zg"), QByteArray("f"));  // missing padding
}

TEST(HashUtilsDigests, KnownAnswers) {
  EXPECT_EQ(THashUtils::md5fromData(QByteArray()), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(THashUtils::md5fromData("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(THashUtils::sha512(QString()),
            "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd"
            "47417a81a538327af927da3e");
  // "a" is hashed as its UTF-16LE bytes 61 00.
  EXPECT_EQ(THashUtils::sha512("a"),
            "5c2ca3d50f46ece6066c53bd1a490cbe5f72d2738ae9417332e91e5c3f75205c639d71a9a41d67d965fa137dddf439e0ab9443a6"
            "ea44915e90d8b5b566d1c076");
  // Non-ASCII text, including a character outside Latin-1, pins the text encoding that sha512
  // hashes.
  EXPECT_EQ(THashUtils::sha512(QStringLiteral("Gr\u00fc\u00dfe \u20ac")),
            "9ee112dea801aaaff4df2e35ec489e8e3c2c7b27121b49bdd9f23d356edf8e9e30e8d82be91448039d2980cf538191527eb3b9"
            "166e2491acb75ee5b6a4d6e3c3");
  // Exercises the variant with a selectable algorithm, here SHA-256.
  EXPECT_EQ(THashUtils::hashAsUtf16("abc", QCryptographicHash::Sha256),
            "13e228567e8249fce53337f25d7970de3bd68ab2653424c7b8f9fd05e33caedf");
}

}  // namespace
