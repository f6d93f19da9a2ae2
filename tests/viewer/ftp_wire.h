#pragma once
// The viewer's side of the file-transfer channel, from the wire description alone: the encrypted configuration
// and its confirmation, then framed records (big-endian int64 body length; body = records compressed with zlib or
// zstd, then encrypted), each record a little-endian int32 code and int64 length before its bytes.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "tests/viewer/scripted_viewer.h"

namespace viewer {

inline constexpr int kFtpConfirmCode = 180;

// A file-transfer task message: a document under `root` with the message record's seven fields and any further
// fields in `extra`, zlib-compressed when `compressed` is set; with `binary` set it travels in the envelope [int32 version][int64 X][X document bytes]
// [int64 P][P payload bytes], little-endian.
struct TWireFtpMessage {
  QString root = QStringLiteral("ftp_message_base");
  int code = 0;
  QString string_param;
  qint64 int_param = 0;
  int int_32_param = 0;
  QByteArray data;
  QMap<QString, QString> extra;
  bool binary = false;
  QByteArray payload;
  // The document itself travels zlib-compressed (the file records do).
  bool compressed = false;
};
QByteArray encodeFtpMessage(const TWireFtpMessage& message);
// Reads either form (the envelope starts with the version word), compressed or not; false when it does not parse.
bool decodeFtpMessage(const QByteArray& bytes, TWireFtpMessage& message);

// The record list inside one frame body, and back; false on a bad length.
QByteArray encodeRecords(const QList<std::pair<int, QByteArray>>& records);
bool decodeRecords(const QByteArray& bytes, QList<std::pair<int, QByteArray>>& records);

class TFtpViewer {
 public:
  TFtpViewer(TScriptedViewer& connection, const QByteArray& key, bool zstd);

  // The configuration ("file_transfer_config" in the data of a message) as an encrypted block with its length.
  bool sendConfig(int userAccess);
  // A length and block as given.
  bool sendRawConfig(qint64 length, const QByteArray& block);
  // The host's length and encrypted confirmation; `code` is its message code.
  bool readConfirmation(int& code);

  // One frame of one record.
  bool send(int code, const QByteArray& bytes);
  bool send(const TWireFtpMessage& message) { return send(message.code, encodeFtpMessage(message)); }
  // The next record; keep-alive frames are skipped. False when the connection ends or a frame is bad.
  bool receive(int& code, QByteArray& bytes);
  // Records until one with `code` arrives (decoded into `out`).
  bool receiveCode(int code, TWireFtpMessage& out);

 private:
  TScriptedViewer& fConnection;
  QByteArray fKey;
  bool fZstd;
  QList<std::pair<int, QByteArray>> fPending;
};

}  // namespace viewer
