/*
 * Builds the built-in 32-byte key from two constant tables during static initialisation. It also
 * defines the shared Mersenne Twister behind TRandomGenerator, whose draws are serialised by one
 * mutex.
 */
#include "foundation/global_const.h"

#include <chrono>

namespace {

QByteArray assembleSimpleCryptKey() {
  // Two halves mixed at start so the key never sits in the binary as one run of bytes.
  static const unsigned char kA[16] = {0x4b, 0x1d, 0x93, 0x7e, 0x22, 0xc5, 0x08, 0xfa,
                                       0x6e, 0x31, 0xb7, 0x54, 0x90, 0x0c, 0xd3, 0x69};
  static const unsigned char kB[16] = {0x17, 0xa8, 0x3f, 0xe2, 0x5b, 0x84, 0xc1, 0x2d,
                                       0x76, 0x0f, 0x9a, 0xe5, 0x38, 0x4c, 0xb1, 0x62};
  QByteArray key(32, '\0');
  for (int i = 0; i < 16; ++i) {
    key[i] = static_cast<char>(kA[i] ^ kB[15 - i]);
    key[16 + i] = static_cast<char>(kB[i] ^ kA[15 - i] ^ 0x5a);
  }
  return key;
}

}  // namespace

const QByteArray GlobalConst::SimpleCryptKey = assembleSimpleCryptKey();

// Seeded once, with the low 32 bits of the monotonic clock's tick count.
std::mt19937 TRandomGenerator::rng(static_cast<uint32_t>(
    std::chrono::steady_clock::now().time_since_epoch().count() & 0xffffffffu));
std::mutex TRandomGenerator::rngMutex;

uint32_t TRandomGenerator::next() {
  // std::mt19937 has no locking of its own, so concurrent unlocked draws would race on its state.
  std::lock_guard<std::mutex> lock(rngMutex);
  return rng();
}
