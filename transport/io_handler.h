#pragma once
// The blocking byte stream every framed protocol is written against, whatever carries it (TCP or local socket).
#include <QByteArray>
#include <QString>

namespace network {

class TIOHandlerQt {
 public:
  // A line on the wire is the preamble's session id, a few dozen bytes; anything longer is a flood.
  static constexpr int kMaxLineBytes = 256;

  // Blocks until exactly n bytes are in `out`; false when the stream fails, closes or times out first.
  virtual bool readData(long long n, QByteArray& out) = 0;
  // Sends all of `bytes`.
  virtual bool writeData(QByteArray bytes) = 0;
  // For a stream that keeps written bytes in a buffer until the peer takes them: blocks until that buffer holds
  // little enough that `bytes` more fit under its bound (nothing at all when `bytes` is the bound or more); false
  // when the stream ends, or the peer takes no byte for the write time-out, meanwhile. A stream that writes
  // through (its writeData returns once the bytes are sent) has nothing to wait for.
  virtual bool waitForWriteRoom(qint64 bytes) {
    (void)bytes;
    return true;
  }
  virtual bool connected() = 0;
  // True as soon as a byte can be read, false after `ms` or when closed; consumes nothing.
  virtual bool checkForDataOnSource(int ms) = 0;
  // True when wakeWaitingReader works: it ends the current (or the next) checkForDataOnSource wait of another
  // thread early, which then returns false, so a reader that was asked to stop need not wait out its step. On
  // other streams readers wait in short steps to notice a stop request.
  virtual bool canWakeWaitingReader() const { return false; }
  virtual void wakeWaitingReader() {}
  // Copies up to `max` bytes that have arrived and are not yet read into `out`, without consuming them or
  // waiting; 0 when none have or the stream cannot tell. Lets a reader that must not read past a terminator
  // take what is already there in one read instead of byte by byte.
  virtual qsizetype peekArrived(char* out, qsizetype max) {
    (void)out;
    (void)max;
    return 0;
  }
  virtual QString peerIp() = 0;

  // `swap` true: big-endian on the stream; false: host order (little-endian on every supported machine).
  bool readInt32(int& v, bool swap);
  bool readInt32(unsigned int& v, bool swap);
  bool readInt64(long long& v, bool swap);
  bool writeInt32(int v, bool swap);
  bool writeInt32(unsigned int v, bool swap);
  bool writeInt64(long long v, bool swap);
  // Writes v as 32 bits when it fits 0..4294967295; otherwise writes nothing and fails.
  bool writeSize32(long long v, bool swap);
  bool writeSize64(long long v, bool swap);
  // Reads byte by byte until the bytes end with `terminator` (Latin-1); `line` gets them all, terminator
  // included, decoded as UTF-8. Fails on a read failure or when maxBytes pass without the terminator.
  bool readLn(QString& line, QString terminator, int maxBytes = kMaxLineBytes);

  // The hardware address of the first up interface with an address matching `ip` (substring either way).
  static QString getMacAddressByIp(QString ip);
};

}  // namespace network
