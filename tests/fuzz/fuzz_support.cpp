/*
 * Sets the fuzz process up and provides the shared input stream. initProcess runs once: it points
 * the sysroot variable at a new temporary directory, creates the core application, turns logging
 * off and registers the key. TFeedStream serves reads from its input under a mutex and closes on
 * the first read it can't satisfy or once writes pass the cap.
 */
#include "tests/fuzz/fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <vector>

#include "foundation/encryption.h"
#include "foundation/simple_log.h"

namespace fuzzsupport {

// A write past this many bytes means a target answers without end; the stream fails it like a full socket.
static constexpr qsizetype kMaxWrittenBytes = 64 << 20;

QByteArray keyBytes() {
  QByteArray key(32, Qt::Uninitialized);
  for (int i = 0; i < key.size(); ++i) key[i] = char(0x11 * (i % 15) + i);
  return key;
}

unsigned keyHandle() {
  // The lambda runs once per process, so every target and input shares one registered key handle.
  static const unsigned handle = [] {
    const QByteArray key = keyBytes();
    return TMyEncryption::addOpenSSLKey(std::vector<unsigned char>(key.begin(), key.end()));
  }();
  return handle;
}

void initProcess() {
  static QTemporaryDir* root = nullptr;
  if (root) return;
  root = new QTemporaryDir(QDir::tempPath() + "/kelvane-fuzz-XXXXXX");
  qputenv("KELVANE_SYSROOT", root->path().toUtf8());
  static int argc = 1;
  static char name[] = "kelvane-fuzz";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
  TSimpleLogBase::fEnable = false;
  keyHandle();
}

bool TFeedStream::readData(long long n, QByteArray& out) {
  std::lock_guard<std::mutex> lock(fMutex);
  // A zero, negative or overlong read closes the stream and consumes nothing, so the next read
  // fails too.
  if (!fConnected || n <= 0 || n > fInput.size() - fPos) {
    fConnected = false;
    return false;
  }
  out = fInput.mid(fPos, qsizetype(n));
  fPos += qsizetype(n);
  return true;
}

bool TFeedStream::writeData(QByteArray bytes) {
  std::lock_guard<std::mutex> lock(fMutex);
  if (!fConnected || bytes.isEmpty()) return false;
  fWritten += bytes.size();
  // Written bytes are only counted; past 64 MiB the stream closes and this write reports failure.
  if (fWritten > kMaxWrittenBytes) fConnected = false;
  return fConnected;
}

bool TFeedStream::connected() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fConnected;
}

qsizetype TFeedStream::remaining() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fInput.size() - fPos;
}

QByteArray TChunker::next() {
  if (done()) return {};
  // The length byte is consumed first: byte 3 asks for 4 bytes, and with 2 left the piece holds 2.
  const size_t want = size_t(fData[fPos++]) + 1;
  const size_t take = std::min(want, fSize - fPos);
  QByteArray piece(reinterpret_cast<const char*>(fData + fPos), qsizetype(take));
  fPos += take;
  return piece;
}

QByteArray TChunker::rest() {
  QByteArray piece(reinterpret_cast<const char*>(fData + fPos), qsizetype(fSize - fPos));
  fPos = fSize;
  return piece;
}

}  // namespace fuzzsupport
