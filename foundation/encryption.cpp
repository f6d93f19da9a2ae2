#include "foundation/encryption.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtDebug>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "platform/system_info.h"

namespace {

constexpr std::size_t kKeyBytes = 32;  // AES-256
constexpr std::size_t kIvBytes = 16;   // one AES block
constexpr std::size_t kVersionBytes = 4;
constexpr std::size_t kBlockHeadBytes = kVersionBytes + kIvBytes;
// The cipher is fed in slices of this size, so a large payload never needs a second full-size work buffer.
constexpr std::size_t kCipherSliceBytes = 1024;
// The byte-array forms write straight into their result and feed the cipher this much per call (it takes an int).
constexpr qsizetype kCipherCallBytes = qsizetype(1) << 24;

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<unsigned char> toBytes(const QByteArray& data) {
  return std::vector<unsigned char>(data.begin(), data.end());
}

// Wipes a buffer that held plaintext or key bytes before it is released.
void wipe(std::vector<unsigned char>& bytes) {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
  bytes.clear();
}

void wipe(QByteArray& bytes) {
  if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), static_cast<std::size_t>(bytes.size()));
  bytes.clear();
}

// Reads the key file when it can be trusted; an absent file is the normal case and says nothing.
bool readTrustedKeyFile(const QString& path, std::vector<unsigned char>& key) {
  const QByteArray native = path.toLocal8Bit();
  // O_NOFOLLOW: a link planted in the folder must not redirect us; O_NONBLOCK: a FIFO must not hang start-up.
  const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // The file is root's: the processes the daemon runs as the console user (its tray, its work processes, a
    // settings window without administrator rights) may not open it and use the built-in key, as they use the
    // defaults for options they may not read. That is no fault to report on their terminal.
    const bool mayNotRead = (errno == EACCES || errno == EPERM) && ::geteuid() != 0;
    if (errno != ENOENT && !mayNotRead)
      qWarning("Key file %s cannot be opened (%s); using the built-in key", native.constData(), std::strerror(errno));
    return false;
  }
  struct stat st {};
  const char* refusal = nullptr;
  if (::fstat(fd, &st) != 0)
    refusal = "cannot be examined";
  else if (!S_ISREG(st.st_mode))
    refusal = "is not a regular file";
  else if (st.st_uid != 0 && st.st_uid != ::geteuid())
    refusal = "has an untrusted owner";
  else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    refusal = "is open to group or others";
  else if (st.st_size != static_cast<off_t>(kKeyBytes))
    refusal = "does not hold a 32-byte key";

  std::vector<unsigned char> buffer(kKeyBytes);
  std::size_t got = 0;
  while (!refusal && got < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) refusal = "cannot be read";
    else got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (refusal) {
    wipe(buffer);
    qWarning("Key file %s %s; using the built-in key", native.constData(), refusal);
    return false;
  }
  key.swap(buffer);
  return true;
}

}  // namespace

std::map<uint32_t, std::vector<unsigned char>> TMyEncryption::fOpenSSLKeys;
std::recursive_mutex TMyEncryption::fMutex;
uint32_t TMyEncryption::fSimpleEncKeyHandle = 0;

uint32_t TMyEncryption::addOpenSSLKey(const std::vector<unsigned char>& key) {
  std::lock_guard<std::recursive_mutex> lock(fMutex);
  uint32_t handle = 0;
  // 0 means "no key", and a handle must never name two keys.
  while (handle == 0 || fOpenSSLKeys.count(handle) != 0) handle = TRandomGenerator::next();
  fOpenSSLKeys.emplace(handle, key);
  return handle;
}

uint32_t TMyEncryption::generateOpenSSLKey() {
  std::vector<unsigned char> key(kKeyBytes);
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return 0;
  const uint32_t handle = addOpenSSLKey(key);
  wipe(key);
  return handle;
}

bool TMyEncryption::getOpenSSLKey(unsigned handle, std::vector<unsigned char>& key) {
  std::lock_guard<std::recursive_mutex> lock(fMutex);
  const auto it = fOpenSSLKeys.find(handle);
  if (handle == 0 || it == fOpenSSLKeys.end()) return false;
  key = it->second;
  return true;
}

bool TMyEncryption::removeOpenSSLKey(unsigned handle) {
  std::lock_guard<std::recursive_mutex> lock(fMutex);
  if (handle == 0 || handle == fSimpleEncKeyHandle) return false;
  const auto it = fOpenSSLKeys.find(handle);
  if (it == fOpenSSLKeys.end()) return false;
  wipe(it->second);
  fOpenSSLKeys.erase(it);
  return true;
}

void TMyEncryption::initSimpleEncryption(std::vector<unsigned char> key) {
  std::lock_guard<std::recursive_mutex> lock(fMutex);
  fSimpleEncKeyHandle = addOpenSSLKey(key);
  wipe(key);
}

uint32_t TMyEncryption::simpleEncKeyHandle() {
  std::lock_guard<std::recursive_mutex> lock(fMutex);
  return fSimpleEncKeyHandle;
}

QString TMyEncryption::simpleEncKeyFilePath() {
  return platform::machineOptionsDir(GlobalConst::AppNameHost) + QStringLiteral("/host_key.bin");
}

std::vector<unsigned char> TMyEncryption::loadSimpleEncryptionKey() {
  std::vector<unsigned char> key;
  if (readTrustedKeyFile(simpleEncKeyFilePath(), key)) return key;
  return toBytes(GlobalConst::SimpleCryptKey);
}

bool TMyEncryption::aesPass(bool encrypt, const std::vector<unsigned char>& key,
                            const std::vector<unsigned char>& iv, const std::vector<unsigned char>& in,
                            std::vector<unsigned char>& out) {
  out.clear();
  if (key.size() != kKeyBytes || iv.size() != kIvBytes) return false;
  if (in.empty()) return true;  // nothing to pad: an empty plaintext has an empty ciphertext

  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return false;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return false;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

  // One slice of output plus the block the cipher may be holding back.
  unsigned char slice[kCipherSliceBytes + kIvBytes];
  std::vector<unsigned char> result;
  result.reserve(in.size() + kIvBytes);
  bool ok = true;
  for (std::size_t pos = 0; ok && pos < in.size(); pos += kCipherSliceBytes) {
    const int len = static_cast<int>(std::min(kCipherSliceBytes, in.size() - pos));
    int produced = 0;
    ok = EVP_CipherUpdate(ctx.get(), slice, &produced, in.data() + pos, len) == 1;
    if (ok) result.insert(result.end(), slice, slice + produced);
  }
  if (ok) {
    int produced = 0;
    // For decryption this is where a wrong key or a damaged last block shows, as bad padding.
    ok = EVP_CipherFinal_ex(ctx.get(), slice, &produced) == 1;
    if (ok) result.insert(result.end(), slice, slice + produced);
  }
  OPENSSL_cleanse(slice, sizeof(slice));
  if (!ok) {
    wipe(result);
    return false;
  }
  out.swap(result);
  return true;
}

bool TMyEncryption::aesEncryptData(std::vector<unsigned char>& key, std::vector<unsigned char>& iv,
                                   std::vector<unsigned char>& in, std::vector<unsigned char>& out) {
  return aesPass(true, key, iv, in, out);
}

bool TMyEncryption::aesDecryptData(std::vector<unsigned char>& key, std::vector<unsigned char>& iv,
                                   std::vector<unsigned char>& in, std::vector<unsigned char>& out) {
  return aesPass(false, key, iv, in, out);
}

bool TMyEncryption::encryptData(int version, unsigned handle, std::vector<unsigned char>& data) {
  // Only the lookup holds the registry lock: one viewer's large block must not stall every other cipher pass.
  std::vector<unsigned char> key;
  if (!getOpenSSLKey(handle, key)) return false;

  std::vector<unsigned char> iv(kIvBytes);
  std::vector<unsigned char> cipher;
  const bool ok = RAND_bytes(iv.data(), static_cast<int>(iv.size())) == 1 && aesPass(true, key, iv, data, cipher);
  wipe(key);
  if (!ok) return false;

  std::vector<unsigned char> block(kBlockHeadBytes + cipher.size());
  qToLittleEndian<qint32>(static_cast<qint32>(version), block.data());
  std::copy(iv.begin(), iv.end(), block.begin() + kVersionBytes);
  std::copy(cipher.begin(), cipher.end(), block.begin() + kBlockHeadBytes);
  wipe(data);
  data.swap(block);
  return true;
}

bool TMyEncryption::decryptData(unsigned handle, std::vector<unsigned char>& data) {
  // The head alone carries no ciphertext; even an empty plaintext is one padding block.
  if (data.size() <= kBlockHeadBytes) return false;
  // As in encryptData: the lock covers the lookup, not the cipher work.
  std::vector<unsigned char> key;
  if (!getOpenSSLKey(handle, key)) return false;

  const std::vector<unsigned char> iv(data.begin() + kVersionBytes, data.begin() + kBlockHeadBytes);
  const std::vector<unsigned char> cipher(data.begin() + kBlockHeadBytes, data.end());
  std::vector<unsigned char> plain;
  const bool ok = aesPass(false, key, iv, cipher, plain);
  wipe(key);
  if (!ok) return false;
  data.swap(plain);
  return true;
}

namespace {

// One cipher pass from `in` straight into `out` (which has room for `size` bytes plus one block); the number of
// bytes written lands in `written`. Large frames go through here, so there is no intermediate buffer to copy.
bool aesPassInto(bool encrypt, const std::vector<unsigned char>& key, const unsigned char* iv, const char* in,
                 qsizetype size, char* out, qsizetype& written) {
  written = 0;
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return false;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1) return false;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
  auto* const to = reinterpret_cast<unsigned char*>(out);
  const auto* const from = reinterpret_cast<const unsigned char*>(in);
  for (qsizetype pos = 0; pos < size; pos += kCipherCallBytes) {
    const int len = static_cast<int>(std::min<qsizetype>(kCipherCallBytes, size - pos));
    int produced = 0;
    if (EVP_CipherUpdate(ctx.get(), to + written, &produced, from + pos, len) != 1) return false;
    written += produced;
  }
  int produced = 0;
  // For decryption this is where a wrong key or a damaged last block shows, as bad padding.
  if (EVP_CipherFinal_ex(ctx.get(), to + written, &produced) != 1) return false;
  written += produced;
  return true;
}

}  // namespace

bool TMyEncryptionQt::encryptData(unsigned handle, QByteArray& data) {
  std::vector<unsigned char> key;
  if (!TMyEncryption::getOpenSSLKey(handle, key)) return false;
  unsigned char iv[kIvBytes];
  if (RAND_bytes(iv, static_cast<int>(kIvBytes)) != 1) {
    wipe(key);
    return false;
  }
  // The same block as the byte-vector form: version, IV, ciphertext (none for an empty plaintext).
  QByteArray block(static_cast<qsizetype>(kBlockHeadBytes + kIvBytes) + data.size(), Qt::Uninitialized);
  qToLittleEndian<qint32>(static_cast<qint32>(GlobalConst::VersionNumber), block.data());
  std::memcpy(block.data() + kVersionBytes, iv, kIvBytes);
  qsizetype written = 0;
  const bool ok = data.isEmpty() || aesPassInto(true, key, iv, data.constData(), data.size(),
                                                block.data() + kBlockHeadBytes, written);
  wipe(key);
  if (!ok) return false;
  block.truncate(static_cast<qsizetype>(kBlockHeadBytes) + written);
  data.swap(block);
  return true;
}

bool TMyEncryptionQt::decryptData(unsigned handle, QByteArray& data) {
  // The head alone carries no ciphertext; even an empty plaintext is one padding block.
  if (data.size() <= static_cast<qsizetype>(kBlockHeadBytes)) return false;
  std::vector<unsigned char> key;
  if (!TMyEncryption::getOpenSSLKey(handle, key)) return false;
  unsigned char iv[kIvBytes];
  std::memcpy(iv, data.constData() + kVersionBytes, kIvBytes);
  const qsizetype cipherSize = data.size() - static_cast<qsizetype>(kBlockHeadBytes);
  QByteArray plain(cipherSize + static_cast<qsizetype>(kIvBytes), Qt::Uninitialized);
  qsizetype written = 0;
  const bool ok =
      aesPassInto(false, key, iv, data.constData() + kBlockHeadBytes, cipherSize, plain.data(), written);
  wipe(key);
  if (!ok) {
    wipe(plain);
    return false;
  }
  plain.truncate(written);
  data.swap(plain);
  return true;
}

bool TMyEncryptionQt::encryptStrUtf16(unsigned handle, QString text, QByteArray& out) {
  out.clear();
  QByteArray data = TCommonUtils::stringToUtf16ByteArray(text);
  if (!encryptData(handle, data)) {
    wipe(data);
    return false;
  }
  out = data;
  return true;
}

bool TMyEncryptionQt::decryptStrUtf16(unsigned handle, QByteArray& in, QString& out) {
  out.clear();
  QByteArray data = in;
  if (!decryptData(handle, data)) return false;
  const qsizetype units = data.size() / 2;  // an odd last byte is not a code unit
  QString text(units, Qt::Uninitialized);
  for (qsizetype i = 0; i < units; ++i)
    text[i] = QChar(qFromLittleEndian<quint16>(data.constData() + 2 * i));
  out = text;
  wipe(data);
  return true;
}
