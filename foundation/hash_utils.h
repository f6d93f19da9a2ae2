#pragma once
// Password hashing (scrypt) and the base64 / digest forms used in records and protocols.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cstddef>

// scrypt's work memory (128 * r * N bytes: 16 MiB for the stored hash). A caller that hashes often keeps one, so a
// hash does not map and fault in fresh pages each time (which costs more than the hash itself); not shared
// between threads. Mapped directly, so the C library's heaps never keep it after release().
class TSCryptWork {
 public:
  TSCryptWork() = default;
  ~TSCryptWork();
  TSCryptWork(const TSCryptWork&) = delete;
  TSCryptWork& operator=(const TSCryptWork&) = delete;
  // Gives the memory back to the system; the next hash maps it again.
  void release();
  // Bytes held now.
  size_t size() const { return fSize; }

 private:
  friend class TSCrypt;
  // At least `bytes`, mapped on first use; null when the system has none.
  void* reserve(size_t bytes);

  void* fData = nullptr;
  size_t fSize = 0;
};

class TSCrypt {
 public:
  // The salt of every stored password hash; hashes made with another salt do not verify.
  static const QString Default_Salt;

  // The most work memory a hash may take (the stored hash takes 16 MiB).
  static constexpr size_t kMaxWorkBytes = size_t(1) << 30;

  // RFC 7914 scrypt (PBKDF2-HMAC-SHA256 from OpenSSL around our own mixing); resizes `out` to `length` and fills
  // it. Uses `work` when given (kept for the next hash), else maps its own for this hash. False on any failure.
  static bool scryptLowLevel(const QByteArray& password, const QByteArray& salt, int N, int r, int p, int length,
                             QByteArray& out, TSCryptWork* work = nullptr);
  // The host's password hash: N 16384, r 8, p 1, 64 bytes, salted with Default_Salt.
  static bool scrypt(const QString& password, QByteArray& out, TSCryptWork* work = nullptr);
  // Compares two hashes without leaking where they differ.
  static bool equalConstantTime(const QByteArray& a, const QByteArray& b);
};

class THashUtils {
 public:
  static QString DataToBase64(const QByteArray& data);
  // Lenient: characters outside the alphabet (line breaks, blanks) are skipped.
  static QByteArray Base64ToData(const QString& text);
  // Digest of the text's UTF-16LE bytes, lower-case hex.
  static QString hashAsUtf16(const QString& text, QCryptographicHash::Algorithm algorithm);
  static QString sha512(const QString& text);
  static QString md5fromData(const QByteArray& data);
};
