#pragma once
// Shared pieces of the host tests: big-endian words, log-file reading, options files and a free port.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTcpServer>
#include <QtEndian>

namespace hosttest {

inline QByteArray be32(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

inline qint32 fromBe32(const QByteArray& bytes) {
  return qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData()));
}

// Every monthly file of one log ("tech" or "user") in `folder`, joined.
inline QString readLog(const QString& folder, const QString& which) {
  QString all;
  const QStringList files = QDir(folder).entryList({QStringLiteral("zoq_%1_*.log").arg(which)}, QDir::Files);
  for (const QString& name : files) {
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

// A loopback port nobody listens on right now.
inline int freePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::AnyIPv4, 0)) return 0;
  return probe.serverPort();
}

}  // namespace hosttest
