#include "foundation/openssl_work_memory.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Trivially destructible on purpose: OpenSSL frees per-thread state while a thread ends, after any destructor
// of a thread_local object could have run.
struct TThreadBlock {
  void* block = nullptr;
  size_t bytes = 0;
  bool lent = false;     // OpenSSL holds the block now
  int keeping = 0;       // open TKeep scopes on this thread
};

thread_local TThreadBlock tBlock;
std::atomic<size_t> gKeptBytes{0};
std::atomic<bool> gInstalled{false};

// Linux's huge page size on x86-64 and arm64 (the kernel's transparent huge pages come in this size only).
constexpr size_t kHugePageBytes = size_t(2) << 20;

// A kept block starts on a huge page and asks for huge pages. scrypt reads its buffer in random order, so with
// small pages every context switch costs it most of its address translations: in a burst of logons, beside the
// connections' threads, a check took a fifth more CPU than the same checks alone. The advice may be refused
// (huge pages off or none free); the block then simply has small pages. Memory from posix_memalign goes back
// with free(), like the rest.
void* allocateBlock(size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  void* block = nullptr;
  if (posix_memalign(&block, kHugePageBytes, bytes) != 0) return nullptr;
  const size_t whole = bytes / kHugePageBytes * kHugePageBytes;
  if (whole > 0) madvise(block, whole, MADV_HUGEPAGE);
  return block;
#else
  return std::malloc(bytes);
#endif
}

void forgetBlock(TThreadBlock& t) {
  gKeptBytes -= t.bytes;
  t.block = nullptr;
  t.bytes = 0;
  t.lent = false;
}

void* allocate(size_t bytes, const char*, int) {
  TThreadBlock& t = tBlock;
  if (t.keeping == 0 || t.lent || bytes < TOpenSslWorkMemory::kMinBlockBytes) return std::malloc(bytes);
  if (t.bytes < bytes) {
    // Larger than the kept block (or none yet): a new one of this size.
    std::free(t.block);
    forgetBlock(t);
    t.block = allocateBlock(bytes);
    if (!t.block) return nullptr;
    t.bytes = bytes;
    gKeptBytes += bytes;
  }
  t.lent = true;
  return t.block;
}

void release(void* memory, const char*, int) {
  TThreadBlock& t = tBlock;
  if (memory && memory == t.block) {
    t.lent = false;
    return;
  }
  std::free(memory);
}

void* reallocate(void* memory, size_t bytes, const char* file, int line) {
  if (!memory) return allocate(bytes, file, line);
  if (bytes == 0) {
    release(memory, file, line);
    return nullptr;
  }
  TThreadBlock& t = tBlock;
  if (memory == t.block) {
    // Never done by scrypt; the block then simply passes to the caller as malloc's memory.
    forgetBlock(t);
  }
  return std::realloc(memory, bytes);
}

}  // namespace

bool TOpenSslWorkMemory::install() {
  if (gInstalled.load()) return true;
  if (CRYPTO_set_mem_functions(&allocate, &reallocate, &release) != 1) return false;
  gInstalled = true;
  return true;
}

bool TOpenSslWorkMemory::installed() { return gInstalled.load(); }

TOpenSslWorkMemory::TKeep::TKeep() { ++tBlock.keeping; }

TOpenSslWorkMemory::TKeep::~TKeep() {
  TThreadBlock& t = tBlock;
  if (--t.keeping == 0 && t.lent) forgetBlock(t);
}

void TOpenSslWorkMemory::releaseThreadBlock() {
  TThreadBlock& t = tBlock;
  if (t.lent) {
    forgetBlock(t);
    return;
  }
  std::free(t.block);
  forgetBlock(t);
}

size_t TOpenSslWorkMemory::threadBlockBytes() { return tBlock.bytes; }

size_t TOpenSslWorkMemory::keptBytes() { return gKeptBytes.load(); }
