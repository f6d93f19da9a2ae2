/*
 * Exercises an AES-256-CBC layer that keeps keys in a process-wide registry under nonzero 32-bit
 * handles, and seals data into blocks made of a 4-byte little-endian word, a 16-byte IV and padded
 * ciphertext. The tests run from registry handling, through the raw AES pass with an explicit key
 * and IV, to the block format in its byte-vector and QByteArray forms, the UTF-16 string helpers,
 * and loading the built-in key from an owner-only file under the test sysroot. Registry state is
 * shared by every test in the process, so each test draws its own handles. Failure paths are
 * checked to leave inputs untouched or outputs emptied.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "tests/common/test_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies a Qt byte array into a vector so registry keys and decrypted blocks can be compared with
// EXPECT_EQ.
Bytes bytesOf(const QByteArray& a) { return Bytes(a.begin(), a.end()); }

// Builds a repeatable 32-byte key where byte i is seed + 7*i modulo 256; seed 3 gives 3, 10, 17,
// ..., and seeds below 256 differ already at byte 0.
Bytes fixedKey(unsigned char seed) {
  Bytes key(32);
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(seed + 7 * i);
  return key;
}

// Printable plaintext: every byte is above 16, so a block boundary inside it never reads as valid padding.
QByteArray letters(int size) {
  QByteArray text(size, '\0');
  // Cycles through the alphabet, so size 28 ends in ...Z, A, B, and any size may cross block and
  // slice boundaries.
  for (int i = 0; i < size; ++i) text[i] = static_cast<char>('A' + i % 26);
  return text;
}

// Decrypts the ciphertext of a block with a separate EVP context, so the block layout is checked without
// going through the code under test.
bool independentDecrypt(const Bytes& key, const QByteArray& block, QByteArray& plain) {
  // A block shorter than the 4-byte word plus the 16-byte IV has no room for ciphertext; the IV is
  // read at offset 4 and the ciphertext starts at offset 20.
  if (block.size() < 20) return false;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const auto* iv = reinterpret_cast<const unsigned char*>(block.constData() + 4);
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv) != 1) return false;
  const QByteArray cipher = block.mid(20);
  // One spare cipher block of room, because Update and Final together may write up to a block
  // beyond the input.
  QByteArray out(cipher.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_DecryptUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(cipher.constData()),
                        static_cast<int>(cipher.size())) != 1)
    return false;
  // Final checks and strips the PKCS#7 padding, so a wrong key or a damaged tail fails here.
  if (EVP_DecryptFinal_ex(ctx.get(), o + n1, &n2) != 1) return false;
  plain = out.left(n1 + n2);
  return true;
}

}  // namespace

// Draws 2000 handles for distinct keys; each must be nonzero, and the set insert reports any
// repeat.
TEST(KeyRegistry, HandlesAreNonZeroAndUniqueAndKeysAreCopied) {
  std::set<uint32_t> handles;
  for (int i = 0; i < 2000; ++i) {
    const Bytes key = fixedKey(static_cast<unsigned char>(i));
    const uint32_t h = TMyEncryption::addOpenSSLKey(key);
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(handles.insert(h).second) << "handle drawn twice: " << h;
  }
  const Bytes original = fixedKey(3);
  Bytes caller = original;
  const uint32_t h = TMyEncryption::addOpenSSLKey(caller);
  caller[0] ^= 0xff;  // the registry keeps its own copy
  Bytes stored;
  ASSERT_TRUE(TMyEncryption::getOpenSSLKey(h, stored));
  EXPECT_EQ(stored, original);

  // Any length is kept, but only a 32-byte key encrypts.
  const uint32_t shortHandle = TMyEncryption::addOpenSSLKey(Bytes(5, 1));
  ASSERT_TRUE(TMyEncryption::getOpenSSLKey(shortHandle, stored));
  EXPECT_EQ(stored.size(), 5u);
  Bytes data{1, 2, 3};
  // A 5-byte key is stored as given but refused at encryption time, and the data vector keeps its
  // plaintext.
  EXPECT_FALSE(TMyEncryption::encryptData(GlobalConst::VersionNumber, shortHandle, data));
  EXPECT_EQ(data, (Bytes{1, 2, 3}));
}

TEST(KeyRegistry, UnknownHandlesFailAndLeaveOutputsAlone) {
  const Bytes sentinel{9, 9, 9};
  // Handle 0 is never issued, as the test above asserts, and the second value is expected not to
  // be issued; every call must fail without writing its output argument.
  for (const uint32_t h : {0u, 0xdeadbeefu}) {
    SCOPED_TRACE(h);
    Bytes key = sentinel;
    EXPECT_FALSE(TMyEncryption::getOpenSSLKey(h, key));
    EXPECT_EQ(key, sentinel);
    Bytes data = sentinel;
    EXPECT_FALSE(TMyEncryption::encryptData(GlobalConst::VersionNumber, h, data));
    EXPECT_EQ(data, sentinel);
    // 52 bytes is the 20-byte head plus two cipher blocks, a well-formed length, so the failure
    // can only come from the handle.
    Bytes block(52, 0);
    const Bytes blockCopy = block;
    EXPECT_FALSE(TMyEncryption::decryptData(h, block));
    EXPECT_EQ(block, blockCopy);
    EXPECT_FALSE(TMyEncryption::removeOpenSSLKey(h));
  }
}

TEST(KeyRegistry, GeneratedKeysAreRandom32ByteKeys) {
  const uint32_t a = TMyEncryption::generateOpenSSLKey();
  const uint32_t b = TMyEncryption::generateOpenSSLKey();
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_NE(a, b);
  Bytes ka, kb;
  ASSERT_TRUE(TMyEncryption::getOpenSSLKey(a, ka));
  ASSERT_TRUE(TMyEncryption::getOpenSSLKey(b, kb));
  EXPECT_EQ(ka.size(), 32u);
  // Two generated keys that differ show the keys are not a constant; two equal random 32-byte keys
  // are vanishingly unlikely.
  EXPECT_NE(ka, kb);
}

TEST(KeyRegistry, RemovedKeyNoLongerEncryptsOrDecrypts) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  const uint32_t other = TMyEncryption::generateOpenSSLKey();
  QByteArray block = "session payload";
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, block));
  QByteArray otherBlock = "other payload";
  ASSERT_TRUE(TMyEncryptionQt::encryptData(other, otherBlock));

  // After removal the handle fails everywhere, a second removal included, and the block sealed
  // under it stays as it was.
  ASSERT_TRUE(TMyEncryption::removeOpenSSLKey(h));
  Bytes key;
  EXPECT_FALSE(TMyEncryption::getOpenSSLKey(h, key));
  QByteArray copy = block;
  EXPECT_FALSE(TMyEncryptionQt::decryptData(h, copy));
  EXPECT_EQ(copy, block);
  QByteArray plain = "x";
  EXPECT_FALSE(TMyEncryptionQt::encryptData(h, plain));
  EXPECT_FALSE(TMyEncryption::removeOpenSSLKey(h));

  // Other keys are untouched.
  ASSERT_TRUE(TMyEncryptionQt::decryptData(other, otherBlock));
  EXPECT_EQ(otherBlock, "other payload");
}

TEST(KeyRegistry, BuiltInKeyIsRegisteredOnceAndCannotBeRemoved) {
  // Zero before initSimpleEncryption means no earlier test in this process may have initialised
  // the built-in key.
  EXPECT_EQ(TMyEncryption::simpleEncKeyHandle(), 0u);
  TMyEncryption::initSimpleEncryption(bytesOf(GlobalConst::SimpleCryptKey));
  const uint32_t h = TMyEncryption::simpleEncKeyHandle();
  ASSERT_NE(h, 0u);
  Bytes key;
  ASSERT_TRUE(TMyEncryption::getOpenSSLKey(h, key));
  EXPECT_EQ(key, bytesOf(GlobalConst::SimpleCryptKey));
  // The built-in handle refuses removal and stays readable afterwards.
  EXPECT_FALSE(TMyEncryption::removeOpenSSLKey(h));
  EXPECT_TRUE(TMyEncryption::getOpenSSLKey(h, key));
}

TEST(KeyRegistry, ConcurrentUseKeepsHandlesUniqueAndBlocksIntact) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 100;
  std::vector<std::vector<uint32_t>> drawn(kThreads);
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread writes only its own drawn and failures slot, so the shared vectors need no lock.
    threads.emplace_back([t, &drawn, &failures] {
      for (int i = 0; i < kRounds; ++i) {
        const uint32_t h = TMyEncryption::generateOpenSSLKey();
        drawn[t].push_back(h);
        const QByteArray plain = letters(100 + i);
        QByteArray data = plain;
        if (!TMyEncryptionQt::encryptData(h, data) || !TMyEncryptionQt::decryptData(h, data) || data != plain)
          ++failures[t];
        // Every other key is removed during the run; since all drawn handles must still be unique,
        // a removed handle must not be handed out again while the test runs.
        if (i % 2 == 0 && !TMyEncryption::removeOpenSSLKey(h)) ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  std::set<uint32_t> all;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(failures[t], 0);
    for (const uint32_t h : drawn[t]) EXPECT_TRUE(all.insert(h).second);
  }
}

TEST(AesPass, RejectsWrongKeyAndIvSizesAndClearsOutput) {
  struct Case {
    const char* name;
    std::size_t keySize;
    std::size_t ivSize;
  };
  // Keys must be exactly 32 bytes and IVs exactly 16; one byte short, one byte long and empty all
  // fail.
  const Case kCases[] = {{"short key", 31, 16}, {"long key", 33, 16}, {"empty key", 0, 16},
                         {"short iv", 32, 15}, {"long iv", 32, 17},   {"empty iv", 32, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // out starts non-empty so the test can see that a refused call clears it.
    Bytes key(c.keySize, 1), iv(c.ivSize, 2), in(10, 3), out(4, 4);
    EXPECT_FALSE(TMyEncryption::aesEncryptData(key, iv, in, out));
    EXPECT_TRUE(out.empty());
    out.assign(4, 4);
    EXPECT_FALSE(TMyEncryption::aesDecryptData(key, iv, in, out));
    EXPECT_TRUE(out.empty());
  }
}

TEST(AesPass, EmptyInputGivesEmptyOutputWithoutPadding) {
  // Unlike the block format, the raw pass adds no padding block for empty input.
  Bytes key = fixedKey(1), iv(16, 0), in, out(3, 1);
  EXPECT_TRUE(TMyEncryption::aesEncryptData(key, iv, in, out));
  EXPECT_TRUE(out.empty());
  out.assign(3, 1);
  EXPECT_TRUE(TMyEncryption::aesDecryptData(key, iv, in, out));
  EXPECT_TRUE(out.empty());
}

TEST(AesPass, WrongKeyAndBadLengthsFailToDecrypt) {
  Bytes key = fixedKey(1), wrong = fixedKey(2), iv(16, 0x33);
  Bytes plain = bytesOf(letters(40)), cipher, out;
  ASSERT_TRUE(TMyEncryption::aesEncryptData(key, iv, plain, cipher));
  // 40 bytes fill two blocks with 8 left over, and PKCS#7 pads that remainder to a third block: 48
  // bytes.
  ASSERT_EQ(cipher.size(), 48u);
  ASSERT_TRUE(TMyEncryption::aesDecryptData(key, iv, cipher, out));
  EXPECT_EQ(out, plain);

  // With these fixed keys the garbled last block fails the padding check, and out is cleared.
  EXPECT_FALSE(TMyEncryption::aesDecryptData(wrong, iv, cipher, out));
  EXPECT_TRUE(out.empty());
  Bytes ragged(cipher.begin(), cipher.end() - 1);  // not a whole number of cipher blocks
  EXPECT_FALSE(TMyEncryption::aesDecryptData(key, iv, ragged, out));
  EXPECT_TRUE(out.empty());
}

TEST(EncryptedBlock, LayoutIsVersionWordIvAndPaddedCiphertext) {
  const Bytes key = fixedKey(11);
  const uint32_t h = TMyEncryption::addOpenSSLKey(key);
  // Sizes around the cipher block and the 1024-byte slices the cipher is fed in.
  for (const int size : {0, 1, 15, 16, 17, 1023, 1024, 1025, 3000}) {
    SCOPED_TRACE(size);
    const QByteArray plain = letters(size);
    QByteArray block = plain;
    ASSERT_TRUE(TMyEncryptionQt::encryptData(h, block));
    // The ciphertext is the plaintext rounded up to whole blocks, with a full extra block when
    // already aligned: 17 and 16 both give 20 + 32 = 52, while 0 gives the bare 20-byte head.
    EXPECT_EQ(block.size(), 20 + (size == 0 ? 0 : (size / 16 + 1) * 16));
    EXPECT_EQ(qFromLittleEndian<qint32>(block.constData()), 70884);
    // The first word is checked both as a little-endian integer and as raw bytes, which pins its
    // byte order.
    EXPECT_EQ(block.left(4), QByteArray("\xe4\x14\x01\x00", 4));
    if (size > 0) {
      QByteArray independent;
      // Decrypting with plain OpenSSL proves the layout, not just that the code can read its own
      // output.
      ASSERT_TRUE(independentDecrypt(key, block, independent));
      EXPECT_EQ(independent, plain);
      QByteArray back = block;
      ASSERT_TRUE(TMyEncryptionQt::decryptData(h, back));
      EXPECT_EQ(back, plain);
    } else {
      // The head alone cannot be decrypted.
      QByteArray back = block;
      EXPECT_FALSE(TMyEncryptionQt::decryptData(h, back));
      EXPECT_EQ(back, block);
    }
  }
}

// The byte-array forms cipher straight into their result; they must read and write the very blocks of the
// byte-vector forms, across the sizes at which the cipher is fed in several calls.
TEST(EncryptedBlock, ByteArrayAndVectorFormsReadEachOther) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  // The sizes straddle the 1024-byte slice and 1 << 24, so each pass is fed in many calls; the two
  // largest cases cost tens of megabytes each.
  for (const int size : {1, 1025, (1 << 24) - 1, (1 << 24) + 5}) {
    SCOPED_TRACE(size);
    const QByteArray plain = letters(size);
    QByteArray fromArray = plain;
    ASSERT_TRUE(TMyEncryptionQt::encryptData(h, fromArray));
    Bytes asVector(fromArray.begin(), fromArray.end());
    ASSERT_TRUE(TMyEncryption::decryptData(h, asVector));
    EXPECT_TRUE(asVector == Bytes(plain.begin(), plain.end()));

    Bytes fromVector(plain.begin(), plain.end());
    // 70884 is the word the Qt form writes at the head, as asserted above, so both forms seal the
    // same header.
    ASSERT_TRUE(TMyEncryption::encryptData(70884, h, fromVector));
    QByteArray asArray(reinterpret_cast<const char*>(fromVector.data()), qsizetype(fromVector.size()));
    ASSERT_TRUE(TMyEncryptionQt::decryptData(h, asArray));
    EXPECT_EQ(asArray, plain);
  }
}

TEST(EncryptedBlock, VersionArgumentIsWrittenAndIgnoredOnRead) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  Bytes data = bytesOf("abc");
  // A negative word is stored exactly as passed.
  ASSERT_TRUE(TMyEncryption::encryptData(-2, h, data));
  EXPECT_EQ(qFromLittleEndian<qint32>(data.data()), -2);
  // decryptData accepts any head word, zero and negatives included, and still returns the
  // plaintext.
  for (const qint32 version : {0, -1, 70883, 1 << 30}) {
    SCOPED_TRACE(version);
    Bytes block = data;
    // Overwrites only the 4-byte head, leaving the IV and the ciphertext intact.
    qToLittleEndian<qint32>(version, block.data());
    ASSERT_TRUE(TMyEncryption::decryptData(h, block));
    EXPECT_EQ(block, bytesOf("abc"));
  }
}

TEST(EncryptedBlock, EveryBlockHasAFreshIv) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  QByteArray a = "same", b = "same";
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, a));
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, b));
  // Bytes 4 to 19 are the IV; two seals of the same text must differ there and so in the whole
  // block.
  EXPECT_NE(a.mid(4, 16), b.mid(4, 16));
  EXPECT_NE(a, b);
}

TEST(EncryptedBlock, OneCipherBlockDecrypts) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  QByteArray block = letters(15);
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, block));
  // 15 bytes pad to a single 16-byte block: 20 + 16 = 36, the smallest block that decrypts.
  ASSERT_EQ(block.size(), 36);
  ASSERT_TRUE(TMyEncryptionQt::decryptData(h, block));
  EXPECT_EQ(block, letters(15));
}

TEST(EncryptedBlock, EveryTruncationFailsAndLeavesDataUnchanged) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  QByteArray block = letters(40);
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, block));
  // Every prefix handed over by forEachTruncation must fail and leave the data exactly as given.
  testsupport::forEachTruncation(block, [h](const QByteArray& prefix) {
    SCOPED_TRACE(prefix.size());
    QByteArray data = prefix;
    EXPECT_FALSE(TMyEncryptionQt::decryptData(h, data));
    EXPECT_EQ(data, prefix);
  });
}

TEST(EncryptedBlock, TamperedCiphertextNeverYieldsTheOriginal) {
  // CBC without a MAC cannot detect every change; what must hold is that a damaged block either fails cleanly
  // or decrypts to something else, never crashes and never returns the original.
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  const QByteArray plain = letters(40);
  QByteArray block = plain;
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, block));
  // Only ciphertext bytes from offset 20 on are flipped, and each trial starts from an intact
  // copy.
  for (qsizetype i = 20; i < block.size(); ++i) {
    SCOPED_TRACE(i);
    QByteArray data = block;
    data[i] = static_cast<char>(data[i] ^ 0x01);
    const QByteArray tampered = data;
    // On failure the input must be exactly the tampered bytes, never partly decrypted.
    if (TMyEncryptionQt::decryptData(h, data))
      EXPECT_NE(data, plain);
    else
      EXPECT_EQ(data, tampered);
  }
}

TEST(EncryptedBlock, WrongKeyNeverYieldsTheOriginal) {
  const uint32_t right = TMyEncryption::generateOpenSSLKey();
  const uint32_t wrong = TMyEncryption::generateOpenSSLKey();
  // 33 bytes pad to three cipher blocks, so the wrong key garbles more than one block.
  const QByteArray plain = letters(33);
  QByteArray block = plain;
  ASSERT_TRUE(TMyEncryptionQt::encryptData(right, block));
  QByteArray data = block;
  // A random key passes the padding check now and then; the plaintext is still never the original.
  if (TMyEncryptionQt::decryptData(wrong, data))
    EXPECT_NE(data, plain);
  else
    EXPECT_EQ(data, block);
}

TEST(EncryptedStrings, RoundTripUtf16) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  const QString kCases[] = {QStringLiteral("a"), QStringLiteral("pass word"),
                            QString::fromUtf8("p\xc3\xa4\xc3\x9fw\xc3\xb6rd \xe2\x82\xac"),
                            QString::fromUtf8("\xf0\x9f\x94\x91 key"),  // a surrogate pair
                            QString(QChar(0)) + "x", QString(700, QChar(0x4e2d))};
  for (const auto& text : kCases) {
    SCOPED_TRACE(text.toStdString());
    // block starts with stale content so the test can see it is replaced rather than appended to.
    QByteArray block = "stale";
    ASSERT_TRUE(TMyEncryptionQt::encryptStrUtf16(h, text, block));
    QByteArray plainBytes = block;
    ASSERT_TRUE(TMyEncryptionQt::decryptData(h, plainBytes));
    // UTF-16LE without a byte-order mark.
    EXPECT_EQ(plainBytes.size(), text.size() * 2);
    EXPECT_EQ(static_cast<unsigned char>(plainBytes[0]), text.at(0).unicode() & 0xff);

    const QByteArray blockBefore = block;
    QString back = "stale";
    ASSERT_TRUE(TMyEncryptionQt::decryptStrUtf16(h, block, back));
    EXPECT_EQ(back, text);
    // decryptStrUtf16 leaves its input block untouched, unlike decryptData, which decrypts in
    // place.
    EXPECT_EQ(block, blockBefore);
  }
}

TEST(EncryptedStrings, EmptyStringGivesAHeadOnlyBlockThatDoesNotDecrypt) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  QByteArray block;
  ASSERT_TRUE(TMyEncryptionQt::encryptStrUtf16(h, QString(), block));
  // An empty string seals to the bare 20-byte head, which decryption then refuses while clearing
  // out.
  EXPECT_EQ(block.size(), 20);
  QString out = "stale";
  EXPECT_FALSE(TMyEncryptionQt::decryptStrUtf16(h, block, out));
  EXPECT_TRUE(out.isEmpty());
}

TEST(EncryptedStrings, OddLastByteIsDropped) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  // The three bytes form one UTF-16 unit for 'a' (0x61, 0x00) and a trailing 'b' that is not a
  // whole unit.
  QByteArray block("a\0b", 3);
  ASSERT_TRUE(TMyEncryptionQt::encryptData(h, block));
  QString out;
  ASSERT_TRUE(TMyEncryptionQt::decryptStrUtf16(h, block, out));
  EXPECT_EQ(out, QStringLiteral("a"));
}

TEST(EncryptedStrings, FailuresLeaveEmptyOutputs) {
  const uint32_t h = TMyEncryption::generateOpenSSLKey();
  QByteArray out = "stale";
  // Handle 0 is never issued, so sealing fails and the stale output is cleared.
  EXPECT_FALSE(TMyEncryptionQt::encryptStrUtf16(0, "secret", out));
  EXPECT_TRUE(out.isEmpty());

  QByteArray block;
  ASSERT_TRUE(TMyEncryptionQt::encryptStrUtf16(h, "secret", block));
  QString text = "stale";
  // Dropping the last byte leaves ciphertext that is not a whole number of blocks.
  QByteArray damaged = block.left(block.size() - 1);
  const QByteArray damagedBefore = damaged;
  EXPECT_FALSE(TMyEncryptionQt::decryptStrUtf16(h, damaged, text));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(damaged, damagedBefore);
  text = "stale";
  EXPECT_FALSE(TMyEncryptionQt::decryptStrUtf16(0, block, text));
  EXPECT_TRUE(text.isEmpty());
}

// Takes the key file path from the code under test and starts and ends each case without that
// file; fileKey_ holds 32 bytes 0xa0 to 0xbf.
class KeyFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = TMyEncryption::simpleEncKeyFilePath();
    // The path must lie under the test sysroot, so the tests never touch a real host file.
    ASSERT_TRUE(path_.startsWith(testsupport::sysroot()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
    removeKeyFile();
    for (int i = 0; i < 32; ++i) fileKey_.append(static_cast<char>(0xa0 + i));
  }
  bool write(const QString& path, const QByteArray& content, mode_t mode) {
    QFile f(path);
    // Writes the content first, then sets the exact mode with chmod, since the mode QFile creates
    // a file with depends on the umask.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size()) return false;
    f.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
  }
  void TearDown() override { removeKeyFile(); }
  // Cases share the sysroot when the suite runs in one process; start and end without a key file.
  void removeKeyFile() {
    const QByteArray native = QFile::encodeName(path_);
    // unlink removes a file, link or FIFO; when it fails the path may be a directory left by a
    // failed case, so rmdir is tried.
    if (::unlink(native.constData()) != 0) ::rmdir(native.constData());
  }
  Bytes builtIn() const { return bytesOf(GlobalConst::SimpleCryptKey); }

  QString path_;
  QByteArray fileKey_;
};

TEST_F(KeyFile, AbsentFileGivesTheBuiltInKey) {
  ASSERT_FALSE(QFileInfo::exists(path_));
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), builtIn());
  EXPECT_EQ(builtIn().size(), 32u);
}

TEST_F(KeyFile, OwnerOnlyFileReplacesTheBuiltInKey) {
  EXPECT_EQ(QFileInfo(path_).fileName(), QStringLiteral("host_key.bin"));
  // Both 0600 and the read-only 0400 count as owner-only.
  ASSERT_TRUE(write(path_, fileKey_, 0600));
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), bytesOf(fileKey_));
  ASSERT_TRUE(write(path_, fileKey_, 0400));
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), bytesOf(fileKey_));
}

TEST_F(KeyFile, UntrustedFilesAreIgnored) {
  struct Case {
    const char* name;
    QByteArray content;
    mode_t mode;
  };
  // Any group or other permission bit, or a length other than 32 bytes, sends the loader back to
  // the built-in key.
  const Case kCases[] = {
      {"group readable", fileKey_, 0640}, {"other readable", fileKey_, 0604}, {"group writable", fileKey_, 0620},
      {"empty", QByteArray(), 0600},      {"short", fileKey_.left(31), 0600}, {"long", fileKey_ + "x", 0600},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(write(path_, c.content, c.mode));
    EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), builtIn());
  }
}

TEST_F(KeyFile, LinksFoldersAndPipesAreIgnored) {
  const QString target = path_ + ".target";
  ASSERT_TRUE(write(target, fileKey_, 0600));
  // path_ becomes a symbolic link to a valid owner-only key file; the loader must still fall back
  // to the built-in key.
  ASSERT_TRUE(QFile::link(target, path_));
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), builtIn());
  ASSERT_TRUE(QFile::remove(path_));

  ASSERT_TRUE(QDir().mkdir(path_));
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), builtIn());
  ASSERT_TRUE(QDir().rmdir(path_));

  // A FIFO must neither be trusted nor block the start-up.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), builtIn());
}

TEST_F(KeyFile, FileOfAnotherOwnerIsIgnored) {
  // Only root can change a file's owner, so other runs skip this case.
  if (::geteuid() != 0) GTEST_SKIP() << "changing a file's owner needs root";
  ASSERT_TRUE(write(path_, fileKey_, 0600));
  // Hands the file to uid and gid 65534, which differ from the running root user.
  ASSERT_EQ(::chown(QFile::encodeName(path_).constData(), 65534, 65534), 0);
  EXPECT_EQ(TMyEncryption::loadSimpleEncryptionKey(), builtIn());
}

TEST(KeyRegistry, ALongCipherPassDoesNotHoldUpOtherSessions) {
  const uint32_t large = TMyEncryption::generateOpenSSLKey();
  const uint32_t small = TMyEncryption::generateOpenSSLKey();
  ASSERT_NE(large, 0u);
  ASSERT_NE(small, 0u);
  // Another session's small block is sealed and opened while one viewer's large pass still runs; with one lock
  // around every pass it would only get its turn once the large one is done. Whether this thread gets to run
  // before the large pass ends is up to the scheduler on a loaded machine: one try of a few that sees it done
  // first is enough.
  constexpr int kTries = 5;
  bool overtook = false;
  for (int attempt = 0; attempt < kTries && !overtook; ++attempt) {
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    std::thread sender([&] {
      // 96u << 20 is 96 MiB of plaintext.
      std::vector<unsigned char> block(96u << 20, 0x5a);  // big enough that its pass takes a while
      started.store(true);
      EXPECT_TRUE(TMyEncryption::encryptData(70884, large, block));
      finished.store(true);
    });
    while (!started.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QByteArray text("proof");
    EXPECT_TRUE(TMyEncryptionQt::encryptData(small, text));
    EXPECT_TRUE(TMyEncryptionQt::decryptData(small, text));
    EXPECT_EQ(text, QByteArray("proof"));
    // finished still being false means the small round trip completed while the large pass was
    // running.
    overtook = !finished.load();
    sender.join();
  }
  EXPECT_TRUE(overtook) << "the small block waited for the large pass every time";
  // Removal results are not checked; these calls only free the registry entries.
  TMyEncryption::removeOpenSSLKey(large);
  TMyEncryption::removeOpenSSLKey(small);
}
