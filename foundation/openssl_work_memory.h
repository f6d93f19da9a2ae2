#pragma once
// OpenSSL's allocations, routed through here so that a thread can keep one large work block between calls.
// OpenSSL's scrypt takes its 16 MiB work buffer with one allocation per hash and frees it before returning; a
// thread that hashes again and again (a password-checking thread) would fault all of it in afresh each time,
// which costs more than the hash. Inside a TKeep on such a thread, OpenSSL's first large allocation is served
// from the thread's kept block (made once, on huge pages where the system gives them) and its free only marks the
// block unused; the thread hands the block back with releaseThreadBlock() once it has been idle a while. Every
// other allocation goes straight to malloc, realloc and free.
#include <cstddef>

class TOpenSslWorkMemory {
 public:
  // Allocations at least this large are served from the kept block: scrypt's buffer (128 * r * N bytes and a
  // little more) is, OpenSSL's other allocations are far below it.
  static constexpr size_t kMinBlockBytes = size_t(1) << 20;

  // Routes OpenSSL's allocations through here. Only possible before OpenSSL's first allocation (the start of
  // main); false when that has passed, and the blocks are then never kept.
  static bool install();
  static bool installed();

  // While alive, the calling thread lends its kept block to OpenSSL's first allocation of at least
  // kMinBlockBytes (growing the block when the request is larger). A block still lent when it ends (a caller
  // that kept OpenSSL's memory) passes to its holder, to be freed by free() as any other.
  class TKeep {
   public:
    TKeep();
    ~TKeep();
    TKeep(const TKeep&) = delete;
    TKeep& operator=(const TKeep&) = delete;
  };

  // Frees the calling thread's kept block, if any. A thread that kept one calls this before it ends.
  static void releaseThreadBlock();
  // The calling thread's kept block, in bytes (0: none).
  static size_t threadBlockBytes();
  // All threads' kept blocks, in bytes.
  static size_t keptBytes();
};
