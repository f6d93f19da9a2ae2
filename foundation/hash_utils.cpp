#include "foundation/hash_utils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "foundation/common_utils.h"

const QString TSCrypt::Default_Salt = QStringLiteral("kiv_lumo_8156");

namespace {

inline uint32_t rotateLeft(uint32_t v, int bits) { return (v << bits) | (v >> (32 - bits)); }

// Salsa20/8 on one 64-byte block, in place.
inline void salsa208(uint32_t b[16]) {
  uint32_t x[16];
  std::memcpy(x, b, sizeof(x));
  for (int round = 0; round < 8; round += 2) {
    // Columns.
    x[4] ^= rotateLeft(x[0] + x[12], 7), x[8] ^= rotateLeft(x[4] + x[0], 9);
    x[12] ^= rotateLeft(x[8] + x[4], 13), x[0] ^= rotateLeft(x[12] + x[8], 18);
    x[9] ^= rotateLeft(x[5] + x[1], 7), x[13] ^= rotateLeft(x[9] + x[5], 9);
    x[1] ^= rotateLeft(x[13] + x[9], 13), x[5] ^= rotateLeft(x[1] + x[13], 18);
    x[14] ^= rotateLeft(x[10] + x[6], 7), x[2] ^= rotateLeft(x[14] + x[10], 9);
    x[6] ^= rotateLeft(x[2] + x[14], 13), x[10] ^= rotateLeft(x[6] + x[2], 18);
    x[3] ^= rotateLeft(x[15] + x[11], 7), x[7] ^= rotateLeft(x[3] + x[15], 9);
    x[11] ^= rotateLeft(x[7] + x[3], 13), x[15] ^= rotateLeft(x[11] + x[7], 18);
    // Rows.
    x[1] ^= rotateLeft(x[0] + x[3], 7), x[2] ^= rotateLeft(x[1] + x[0], 9);
    x[3] ^= rotateLeft(x[2] + x[1], 13), x[0] ^= rotateLeft(x[3] + x[2], 18);
    x[6] ^= rotateLeft(x[5] + x[4], 7), x[7] ^= rotateLeft(x[6] + x[5], 9);
    x[4] ^= rotateLeft(x[7] + x[6], 13), x[5] ^= rotateLeft(x[4] + x[7], 18);
    x[11] ^= rotateLeft(x[10] + x[9], 7), x[8] ^= rotateLeft(x[11] + x[10], 9);
    x[9] ^= rotateLeft(x[8] + x[11], 13), x[10] ^= rotateLeft(x[9] + x[8], 18);
    x[12] ^= rotateLeft(x[15] + x[14], 7), x[13] ^= rotateLeft(x[12] + x[15], 9);
    x[14] ^= rotateLeft(x[13] + x[12], 13), x[15] ^= rotateLeft(x[14] + x[13], 18);
  }
  for (int i = 0; i < 16; ++i) b[i] += x[i];
}

// out = BlockMix(in) over 2r blocks of 16 words: the even blocks' results first, then the odd ones'.
void blockMix(uint32_t* out, const uint32_t* in, size_t r) {
  uint32_t x[16];
  std::memcpy(x, in + (2 * r - 1) * 16, sizeof(x));
  for (size_t i = 0; i < 2 * r; ++i) {
    for (size_t k = 0; k < 16; ++k) x[k] ^= in[i * 16 + k];
    salsa208(x);
    std::memcpy(out + (i / 2 + (i & 1) * r) * 16, x, sizeof(x));
  }
}

// ROMix on one 128 * r byte block of B, in place. `v` holds N blocks, `xy` two more.
void roMix(unsigned char* block, size_t r, uint64_t N, uint32_t* v, uint32_t* xy) {
  const size_t words = 32 * r;
  uint32_t* x = v;
  for (size_t k = 0; k < words; ++k) {
    const unsigned char* b = block + 4 * k;
    x[k] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  // Each mix is written straight into the next slot of V.
  for (uint64_t i = 1; i < N; ++i, x += words) blockMix(x + words, x, r);
  uint32_t* t = xy;
  uint32_t* u = xy + words;
  blockMix(t, x, r);
  for (uint64_t i = 0; i < N; ++i) {
    const uint32_t* vj = v + words * (t[16 * (2 * r - 1)] & (N - 1));
    for (size_t k = 0; k < words; ++k) u[k] = t[k] ^ vj[k];
    blockMix(t, u, r);
  }
  for (size_t k = 0; k < words; ++k) {
    unsigned char* b = block + 4 * k;
    b[0] = uint8_t(t[k]), b[1] = uint8_t(t[k] >> 8), b[2] = uint8_t(t[k] >> 16), b[3] = uint8_t(t[k] >> 24);
  }
}

bool pbkdf2Sha256(const QByteArray& password, const unsigned char* salt, size_t saltLength, unsigned char* out,
                  size_t length) {
  return PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), salt, int(saltLength), 1, EVP_sha256(),
                           int(length), out) == 1;
}

}  // namespace

// ---- TSCryptWork ----

TSCryptWork::~TSCryptWork() { release(); }

void TSCryptWork::release() {
  if (fData) ::munmap(fData, fSize);
  fData = nullptr;
  fSize = 0;
}

void* TSCryptWork::reserve(size_t bytes) {
  if (fData && fSize >= bytes) return fData;
  release();
  void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
  // The mixing reads V at random: large pages spare most of its address-translation misses (and most faults of a
  // fresh buffer) where the system offers them on request.
  ::madvise(data, bytes, MADV_HUGEPAGE);
#endif
  fData = data;
  fSize = bytes;
  return fData;
}

// ---- TSCrypt ----

bool TSCrypt::scryptLowLevel(const QByteArray& password, const QByteArray& salt, int N, int r, int p, int length,
                             QByteArray& out, TSCryptWork* work) {
  if (length <= 0 || N <= 1 || r <= 0 || p <= 0) return false;
  const uint64_t n = uint64_t(N);
  if ((n & (n - 1)) != 0) return false;
  // RFC 7914: N below 2^(128 r / 8), and p r below 2^30.
  if (16 * uint64_t(r) < 64 && n >= (uint64_t(1) << (16 * r))) return false;
  if (uint64_t(p) * uint64_t(r) >= (uint64_t(1) << 30)) return false;
  const size_t blockBytes = 128 * size_t(r);
  const size_t bBytes = blockBytes * size_t(p);
  // V (N blocks) and two blocks of mixing room.
  if (n + 2 > kMaxWorkBytes / blockBytes || bBytes > kMaxWorkBytes) return false;
  const size_t workBytes = blockBytes * size_t(n + 2);

  TSCryptWork ownWork;
  void* memory = (work ? *work : ownWork).reserve(workBytes);
  if (!memory) return false;
  QByteArray b(qsizetype(bBytes), Qt::Uninitialized);
  auto* bData = reinterpret_cast<unsigned char*>(b.data());
  if (!pbkdf2Sha256(password, reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()), bData,
                    bBytes))
    return false;
  auto* v = static_cast<uint32_t*>(memory);
  for (int i = 0; i < p; ++i) roMix(bData + size_t(i) * blockBytes, size_t(r), n, v, v + size_t(n) * 32 * size_t(r));
  out.resize(length);
  const bool ok = pbkdf2Sha256(password, bData, bBytes, reinterpret_cast<unsigned char*>(out.data()), size_t(length));
  OPENSSL_cleanse(bData, bBytes);
  return ok;
}

bool TSCrypt::scrypt(const QString& password, QByteArray& out, TSCryptWork* work) {
  return scryptLowLevel(password.toUtf8(), Default_Salt.toUtf8(), 16384, 8, 1, 64, out, work);
}

bool TSCrypt::equalConstantTime(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  if (a.isEmpty()) return true;
  return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

QString THashUtils::DataToBase64(const QByteArray& data) {
  if (data.isEmpty()) return QString();
  return QString::fromLatin1(data.toBase64());
}

QByteArray THashUtils::Base64ToData(const QString& text) {
  if (text.isEmpty()) return QByteArray();
  return QByteArray::fromBase64(text.toUtf8());
}

QString THashUtils::hashAsUtf16(const QString& text, QCryptographicHash::Algorithm algorithm) {
  return QString::fromLatin1(
      QCryptographicHash::hash(TCommonUtils::stringToUtf16ByteArray(text), algorithm).toHex());
}

QString THashUtils::sha512(const QString& text) { return hashAsUtf16(text, QCryptographicHash::Sha512); }

QString THashUtils::md5fromData(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}
