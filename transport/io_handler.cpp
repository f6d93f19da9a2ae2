/*
 * Builds integer, size and line transfers on the stream's own readData and writeData, plus a
 * hardware-address lookup by IP. Integers pass through byte arrays of their exact size, in big- or
 * little-endian order as `swap` asks, and each read fails unless exactly that many bytes came
 * back.
 */
#include "transport/io_handler.h"

#include <QNetworkInterface>
#include <QtEndian>
#include <QtGlobal>

#include "foundation/simple_log.h"

namespace network {

namespace {

template <typename T>
QByteArray encode(T v, bool swap) {
  // Left uninitialised because the conversion below fills every byte.
  QByteArray bytes(int(sizeof(T)), Qt::Uninitialized);
  if (swap)
    qToBigEndian<T>(v, bytes.data());
  else
    qToLittleEndian<T>(v, bytes.data());
  return bytes;
}

template <typename T>
T decode(const QByteArray& bytes, bool swap) {
  // With swap the bytes 00 00 01 00 decode as 256; without it, as 65536.
  return swap ? qFromBigEndian<T>(bytes.constData()) : qFromLittleEndian<T>(bytes.constData());
}

}  // namespace

bool TIOHandlerQt::readInt32(int& v, bool swap) {
  QByteArray bytes;
  // The size check keeps decode from reading past a short array.
  if (!readData(4, bytes) || bytes.size() != 4) return false;
  v = decode<qint32>(bytes, swap);
  return true;
}

bool TIOHandlerQt::readInt32(unsigned int& v, bool swap) {
  QByteArray bytes;
  if (!readData(4, bytes) || bytes.size() != 4) return false;
  v = decode<quint32>(bytes, swap);
  return true;
}

bool TIOHandlerQt::readInt64(long long& v, bool swap) {
  QByteArray bytes;
  if (!readData(8, bytes) || bytes.size() != 8) return false;
  v = decode<qint64>(bytes, swap);
  return true;
}

bool TIOHandlerQt::writeInt32(int v, bool swap) { return writeData(encode<qint32>(v, swap)); }

bool TIOHandlerQt::writeInt32(unsigned int v, bool swap) { return writeData(encode<quint32>(v, swap)); }

bool TIOHandlerQt::writeInt64(long long v, bool swap) { return writeData(encode<qint64>(v, swap)); }

bool TIOHandlerQt::writeSize32(long long v, bool swap) {
  // 4294967295 is the largest value 32 unsigned bits hold.
  if (v < 0 || v > 4294967295LL) return false;
  return writeInt32(static_cast<unsigned int>(v), swap);
}

bool TIOHandlerQt::writeSize64(long long v, bool swap) { return writeInt64(v, swap); }

bool TIOHandlerQt::readLn(QString& line, QString terminator, int maxBytes) {
  line.clear();
  const QByteArray term = terminator.toLatin1();
  QByteArray buffer;
  QByteArray one;
  for (;;) {
    // Checked before each read, so at most maxBytes bytes are read: a terminator completed by byte
    // maxBytes + 1 is refused.
    if (buffer.size() >= maxBytes) {
      TSimpleLogTech::log("Refused a line without its end within " + std::to_string(maxBytes) + " bytes from " +
                          peerIp().toStdString());
      return false;
    }
    // One byte at a time, so nothing after the terminator is consumed.
    if (!readData(1, one) || one.size() != 1) return false;
    buffer.append(one);
    if (buffer.endsWith(term)) {
      line = QString::fromUtf8(buffer);
      return true;
    }
  }
}

QString TIOHandlerQt::getMacAddressByIp(QString ip) {
  const QString wanted = ip.trimmed();
  if (wanted.isEmpty()) return QString();
  const auto interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface& iface : interfaces) {
    if (!iface.flags().testFlag(QNetworkInterface::IsUp)) continue;
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
      const QString text = entry.ip().toString();
      if (text.contains(wanted) || wanted.contains(text)) return iface.hardwareAddress();
    }
  }
  return QString();
}

}  // namespace network
