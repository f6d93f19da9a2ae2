/*
 * Gives each transfer record its XML root name and, where needed, compression and read limits,
 * then writes and reads its fields as named child nodes. Each derived record handles its base
 * record's fields first and its own after them. A field that is absent on read takes the default
 * passed in: 0, an empty string, or no error.
 */
#include "filetransfer/ftp_records.h"

TMyFileTransferConfig::TMyFileTransferConfig() {
  XmlRootName = QStringLiteral("file_transfer_config");
  // The document is checked against a 64 KiB cap before it is parsed, though it carries a single
  // integer.
  fReadLimits = TXmlReadLimits::forBytes(kMaxTransferConfigDocumentBytes);
}

void TMyFileTransferConfig::serializeToNode(QDomElement& el) {
  writeInt32NodeValue(el, QStringLiteral("user_access"), user_access);
}

void TMyFileTransferConfig::unSerializeFromNode(QDomElement& el) {
  // Absent or unreadable reads as 0, the service process: the -1 of construction only marks "never read".
  user_access = readInt32NodeValue(el, QStringLiteral("user_access"), 0);
}

TMyFtpMessageBase::TMyFtpMessageBase() { XmlRootName = QStringLiteral("ftp_message_base"); }

TMyFtpMessageSummary::TMyFtpMessageSummary() { XmlRootName = QStringLiteral("ftp_summary"); }

void TMyFtpMessageSummary::serializeToNode(QDomElement& el) {
  TMyFtpMessageBase::serializeToNode(el);
  writeInt64NodeValue(el, QStringLiteral("size"), size);
  writeInt64NodeValue(el, QStringLiteral("file_count"), file_count);
  writeInt64NodeValue(el, QStringLiteral("dir_count"), dir_count);
}

// Every total is assigned, 0 when its node is absent, so a reused record keeps no counts from an
// earlier read.
void TMyFtpMessageSummary::unSerializeFromNode(QDomElement& el) {
  TMyFtpMessageBase::unSerializeFromNode(el);
  size = readInt64NodeValue(el, QStringLiteral("size"), 0);
  file_count = readInt64NodeValue(el, QStringLiteral("file_count"), 0);
  dir_count = readInt64NodeValue(el, QStringLiteral("dir_count"), 0);
}

TMyFtpMessageFile::TMyFtpMessageFile() {
  XmlRootName = QStringLiteral("file_chunk");
  // The chunk's bytes never sit in this document, so the 1 MiB read limit covers only its ids,
  // hash, name and attributes.
  fCompress = true;
  fReadLimits = kFileRecordReadLimits;
}

void TMyFtpMessageFile::serializeToNode(QDomElement& el) {
  TMyFtpMessageBase::serializeToNode(el);
  writeInt64NodeValue(el, QStringLiteral("size"), size);
  writeInt64NodeValue(el, QStringLiteral("position"), position);
  writeStringNodeValue(el, QStringLiteral("file_id"), file_id);
  writeStringNodeValue(el, QStringLiteral("hash"), hash);
  writeStringNodeValue(el, QStringLiteral("file_name"), file_name);
  writeUInt32NodeValue(el, QStringLiteral("error"), error);
}

void TMyFtpMessageFile::unSerializeFromNode(QDomElement& el) {
  TMyFtpMessageBase::unSerializeFromNode(el);
  size = readInt64NodeValue(el, QStringLiteral("size"), 0);
  position = readInt64NodeValue(el, QStringLiteral("position"), 0);
  file_id = readStringNodeValue(el, QStringLiteral("file_id"), QString());
  hash = readStringNodeValue(el, QStringLiteral("hash"), QString());
  file_name = readStringNodeValue(el, QStringLiteral("file_name"), QString());
  // An absent error node reads as kFtpErrorNone.
  error = readUInt32NodeValue(el, QStringLiteral("error"), kFtpErrorNone);
}
