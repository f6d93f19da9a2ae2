#pragma once
// Password hashing (scrypt) and the base64 / digest forms used in records and protocols.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

class TSCrypt {
 public:
  // The salt of every stored password hash; hashes made with another salt do not verify.
  static const QString Default_Salt;

  // RFC 7914 scrypt through OpenSSL's KDF; resizes `out` to `length` and fills it. False on any failure.
  static bool scryptLowLevel(const QByteArray& password, const QByteArray& salt, int N, int r, int p, int length,
                             QByteArray& out);
  // The host's password hash: N 16384, r 8, p 1, 64 bytes, salted with Default_Salt.
  static bool scrypt(const QString& password, QByteArray& out);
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
