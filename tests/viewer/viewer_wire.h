#pragma once
// The byte forms a viewer writes and reads, built here from the wire description alone (QDom, OpenSSL EVP),
// never from the host's own record, message or key classes: a misreading on one side then shows up as a
// failed test instead of being shared by both sides.
#include <QByteArray>
#include <QList>
#include <QString>

namespace viewer {

// The program's version word: document attribute, encrypted-block header, TLS transport greeting.
inline constexpr int kVersionWord = 70884;
// Proves a live session in the logon's plain exchange (21 characters).
inline const QString kLogonHandshakePhrase = QStringLiteral("KelvaneLogonHandshake");
// Proves the session key on every later channel (13 characters).
inline const QString kSessionTestPhrase = QStringLiteral("KelvaneProof1");

// A message record ("kvor_message") with its seven fields.
struct TWireMessage {
  int code = 0;
  QString string_param;
  QString string_param_2;
  QString string_param_3;
  qint64 int_param = 0;
  int int_32_param = 0;
  QByteArray data;
};

// The plain document form: "<?xml version='1.0'?>", root "kvor_message" with version='70884', one child per
// field in field order, bytes as base64.
QByteArray encodeMessage(const TWireMessage& message);
// False when the bytes are not a document; missing fields read as their defaults.
bool decodeMessage(const QByteArray& bytes, TWireMessage& message);

// A viewer's version record ("r_version") with the fields a viewer fills.
struct TWireVersion {
  QString product = QStringLiteral("ZOQ");
  int version = kVersionWord;
  QString text_version = QStringLiteral("2.0.1.0");
  int protocol_version = 8;
  int kind = 0;
  QString device_name = QStringLiteral("scripted-viewer");
  QString id;
  QString user_data;
  QString system_hash;
  // The viewer's system ("my_os_info"); a major version of 0 leaves the element out, as an old viewer does.
  int client_os = 0;
  int os_version_major = 0;
  int os_version_minor = 0;
};
QByteArray encodeVersion(const TWireVersion& version);
// Reads a version document; false when it does not parse.
bool decodeVersion(const QByteArray& bytes, TWireVersion& version);

// Encrypted blocks: [int32 70884 little-endian][16-byte random IV][AES-256-CBC ciphertext, PKCS#7].
QByteArray encryptBlock(const QByteArray& key, const QByteArray& plain);
bool decryptBlock(const QByteArray& key, const QByteArray& block, QByteArray& plain);
// A text as its UTF-16LE code units in a block.
QByteArray encryptText(const QByteArray& key, const QString& text);
bool decryptText(const QByteArray& key, const QByteArray& block, QString& text);

// One write turn of the TLS message transport: command 20 for none, else 10, int64 length + bytes per
// message, int64 0 (little-endian).
QByteArray encodeTurn(const QList<QByteArray>& messages);

}  // namespace viewer
