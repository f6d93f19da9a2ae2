/*
 * Derives scrypt password hashes through OpenSSL's provider KDF interface and compares them in
 * constant time. It also converts bytes to and from base64 and produces lower-case hex digests,
 * for both raw data and the UTF-16LE bytes of a string.
 */
#include "foundation/hash_utils.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <memory>

#include "foundation/common_utils.h"

const QString TSCrypt::Default_Salt = QStringLiteral("kiv_lumo_8156");

bool TSCrypt::scryptLowLevel(const QByteArray& password, const QByteArray& salt, int N, int r, int p, int length,
                             QByteArray& out) {
  // Arguments that pass this check can still be refused by OpenSSL, for example an N that is not a
  // power of two; that shows up as a false result from EVP_KDF_derive.
  if (length <= 0 || N <= 1 || r <= 0 || p <= 0) return false;
  // The fetch uses the default library context; the unique_ptr deleters free the KDF and its
  // context on every return path.
  std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)> kdf(EVP_KDF_fetch(nullptr, "SCRYPT", nullptr), &EVP_KDF_free);
  if (!kdf) return false;
  std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> ctx(EVP_KDF_CTX_new(kdf.get()), &EVP_KDF_CTX_free);
  if (!ctx) return false;
  // `out` is resized before the derivation, so on a failed derive it keeps `length` bytes of no
  // meaning; callers must test the result.
  out.resize(length);
  // OSSL_PARAM stores pointers to these typed copies, so they must stay alive until EVP_KDF_derive
  // returns.
  uint64_t n = static_cast<uint64_t>(N);
  uint32_t rr = static_cast<uint32_t>(r), pp = static_cast<uint32_t>(p);
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(password.constData()),
                                        static_cast<size_t>(password.size())),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.constData()),
                                        static_cast<size_t>(salt.size())),
      OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_SCRYPT_N, &n),
      OSSL_PARAM_construct_uint32(OSSL_KDF_PARAM_SCRYPT_R, &rr),
      OSSL_PARAM_construct_uint32(OSSL_KDF_PARAM_SCRYPT_P, &pp),
      OSSL_PARAM_construct_end()};
  return EVP_KDF_derive(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), static_cast<size_t>(length),
                        params) == 1;
}

bool TSCrypt::scrypt(const QString& password, QByteArray& out) {
  // With N 16384 and r 8, scrypt needs about 128 × 8 × 16384 = 16 MiB of memory for each hash.
  return scryptLowLevel(password.toUtf8(), Default_Salt.toUtf8(), 16384, 8, 1, 64, out);
}

bool TSCrypt::equalConstantTime(const QByteArray& a, const QByteArray& b) {
  // A size mismatch returns early, so only the length, not the content, affects timing.
  // CRYPTO_memcmp's time depends only on the byte count.
  if (a.size() != b.size()) return false;
  if (a.isEmpty()) return true;
  return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

QString THashUtils::DataToBase64(const QByteArray& data) {
  // Empty input gives a null QString rather than an encoded empty string.
  if (data.isEmpty()) return QString();
  return QString::fromLatin1(data.toBase64());
}

QByteArray THashUtils::Base64ToData(const QString& text) {
  if (text.isEmpty()) return QByteArray();
  return QByteArray::fromBase64(text.toUtf8());
}

QString THashUtils::hashAsUtf16(const QString& text, QCryptographicHash::Algorithm algorithm) {
  // The hash covers UTF-16LE code units, so "A" is hashed as the two bytes 41 00, not as the
  // single UTF-8 byte.
  return QString::fromLatin1(
      QCryptographicHash::hash(TCommonUtils::stringToUtf16ByteArray(text), algorithm).toHex());
}

QString THashUtils::sha512(const QString& text) { return hashAsUtf16(text, QCryptographicHash::Sha512); }

QString THashUtils::md5fromData(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}
