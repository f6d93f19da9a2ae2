// A peer played from bytes: reads hand out what was written, in order; a read past the end fails as a closed
// socket's does, and writes are swallowed. For readers that take a byte stream rather than a buffer.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

#include "transport/io_handler.h"

namespace testsupport {

class TBytesStream : public network::TIOHandlerQt {
 public:
  explicit TBytesStream(QByteArray bytes) : fBytes(std::move(bytes)) {}
  bool readData(long long n, QByteArray& out) override {
    if (n <= 0 || fPos + n > fBytes.size()) return false;
    out = fBytes.mid(fPos, n);
    fPos += n;
    return true;
  }
  bool writeData(QByteArray) override { return true; }
  bool connected() override { return fPos < fBytes.size(); }
  bool checkForDataOnSource(int) override { return fPos < fBytes.size(); }
  QString peerIp() override { return QStringLiteral("127.0.0.1"); }

 private:
  QByteArray fBytes;
  qsizetype fPos = 0;
};

}  // namespace testsupport
