#pragma once
// What every fuzz target shares: a byte stream over the input, one fixed session key, and a process set up as a
// host process is (its own temporary sysroot, a core application, logs off so a run measures parsing).
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "transport/io_handler.h"

namespace fuzzsupport {

// The bytes of the session key the targets and their seeds share (AES-256).
QByteArray keyBytes();
// The key registered with the host's key table; the same handle for the whole run.
unsigned keyHandle();

// Sets the process up once; call from LLVMFuzzerInitialize.
void initProcess();

// A blocking stream that hands out the input and then ends, as a peer that hangs up after its last byte. Once a
// read runs past the end the stream reports itself closed, so every reading loop ends.
class TFeedStream : public network::TIOHandlerQt {
 public:
  explicit TFeedStream(QByteArray input) : fInput(std::move(input)) {}
  bool readData(long long n, QByteArray& out) override;
  bool writeData(QByteArray bytes) override;
  bool connected() override;
  // A closed stream is "readable" as a socket at its end is: the next read fails at once.
  bool checkForDataOnSource(int ms) override { return true; }
  QString peerIp() override { return QStringLiteral("fuzz"); }
  qsizetype remaining();

 private:
  std::mutex fMutex;
  QByteArray fInput;
  qsizetype fPos = 0;
  bool fConnected = true;
  qsizetype fWritten = 0;
};

// Splits the input into pieces by a leading length byte each, for targets that feed a parser in chunks.
class TChunker {
 public:
  TChunker(const uint8_t* data, size_t size) : fData(data), fSize(size) {}
  bool done() const { return fPos >= fSize; }
  // The next piece: 1..256 bytes as the length byte says, cut at the end of the input.
  QByteArray next();
  // Everything not yet taken.
  QByteArray rest();

 private:
  const uint8_t* fData;
  size_t fSize;
  size_t fPos = 0;
};

}  // namespace fuzzsupport
