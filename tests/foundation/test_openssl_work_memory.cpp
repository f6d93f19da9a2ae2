// OpenSSL's large allocations on a thread inside TOpenSslWorkMemory::TKeep come from one kept block, which stays
// the thread's across calls until it is released; everything else goes to malloc as before, and a block OpenSSL
// still holds when the scope ends passes to its holder.
#include <gtest/gtest.h>

#include <openssl/crypto.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/hash_utils.h"
#include "foundation/openssl_work_memory.h"

namespace {

// Before OpenSSL's first allocation, as the host's main does it.
const bool gInstalled = TOpenSslWorkMemory::install();

constexpr size_t kLarge = 2 * TOpenSslWorkMemory::kMinBlockBytes;

class OpenSslWorkMemory : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gInstalled); }
  void TearDown() override { TOpenSslWorkMemory::releaseThreadBlock(); }
};

}  // namespace

TEST_F(OpenSslWorkMemory, ALargeAllocationInsideTheScopeReusesTheThreadsBlock) {
  void* first = nullptr;
  {
    TOpenSslWorkMemory::TKeep keep;
    first = OPENSSL_malloc(kLarge);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, kLarge);
    OPENSSL_free(first);
  }
  EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), kLarge);
  EXPECT_EQ(TOpenSslWorkMemory::keptBytes(), kLarge);
  {
    TOpenSslWorkMemory::TKeep keep;
    // A smaller large request and then the same size again: the same block each time.
    void* smaller = OPENSSL_malloc(kLarge / 2 + 1);
    EXPECT_EQ(smaller, first);
    OPENSSL_clear_free(smaller, kLarge / 2 + 1);
    void* again = OPENSSL_malloc(kLarge);
    EXPECT_EQ(again, first);
    OPENSSL_free(again);
  }
  EXPECT_EQ(TOpenSslWorkMemory::keptBytes(), kLarge);
  TOpenSslWorkMemory::releaseThreadBlock();
  EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), 0u);
  EXPECT_EQ(TOpenSslWorkMemory::keptBytes(), 0u);
}

TEST_F(OpenSslWorkMemory, OnlyTheFirstLargeAllocationInsideTheScopeIsServedFromTheBlock) {
  struct TCase {
    const char* name;
    bool inScope;
    size_t bytes;
    bool kept;
  };
  const TCase cases[] = {
      {"large, outside the scope", false, kLarge, false},
      {"small, inside the scope", true, TOpenSslWorkMemory::kMinBlockBytes - 1, false},
      {"large, inside the scope", true, kLarge, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TOpenSslWorkMemory::releaseThreadBlock();
    {
      std::unique_ptr<TOpenSslWorkMemory::TKeep> keep;
      if (c.inScope) keep = std::make_unique<TOpenSslWorkMemory::TKeep>();
      void* p = OPENSSL_malloc(c.bytes);
      ASSERT_NE(p, nullptr);
      OPENSSL_free(p);
    }
    EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), c.kept ? c.bytes : 0u);
  }
  // Two large allocations at once: the second is malloc's own, and freeing both leaves one block.
  TOpenSslWorkMemory::TKeep keep;
  void* a = OPENSSL_malloc(kLarge);
  void* b = OPENSSL_malloc(kLarge);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  OPENSSL_free(b);
  OPENSSL_free(a);
  EXPECT_EQ(TOpenSslWorkMemory::keptBytes(), kLarge);
}

TEST_F(OpenSslWorkMemory, ABlockStillHeldWhenTheScopeEndsPassesToItsHolder) {
  // Held past the scope, then freed (on another thread too): malloc's memory, no longer the thread's block.
  for (const bool otherThread : {false, true}) {
    SCOPED_TRACE(otherThread);
    void* held = nullptr;
    {
      TOpenSslWorkMemory::TKeep keep;
      held = OPENSSL_malloc(kLarge);
      ASSERT_NE(held, nullptr);
    }
    EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), 0u);
    EXPECT_EQ(TOpenSslWorkMemory::keptBytes(), 0u);
    if (otherThread) {
      std::thread([held] { OPENSSL_free(held); }).join();
    } else {
      OPENSSL_free(held);
    }
  }
  // Grown by realloc while lent: the caller's memory from then on.
  TOpenSslWorkMemory::TKeep keep;
  void* block = OPENSSL_malloc(kLarge);
  ASSERT_NE(block, nullptr);
  std::memset(block, 7, kLarge);
  auto* grown = static_cast<unsigned char*>(OPENSSL_realloc(block, 2 * kLarge));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown[kLarge - 1], 7);
  EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), 0u);
  OPENSSL_free(grown);
}

TEST_F(OpenSslWorkMemory, ScryptTakesItsWorkBufferFromTheBlockAndHashesAsWithout) {
  QByteArray plain;
  ASSERT_TRUE(TSCrypt::scrypt(QStringLiteral("secret"), plain));
  EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), 0u);
  for (int i = 0; i < 2; ++i) {
    TOpenSslWorkMemory::TKeep keep;
    QByteArray kept;
    ASSERT_TRUE(TSCrypt::scrypt(QStringLiteral("secret"), kept));
    EXPECT_EQ(kept, plain);
    // 128 * r * N bytes and a little more for the stored hash's parameters.
    EXPECT_GE(TOpenSslWorkMemory::threadBlockBytes(), size_t(128) * 8 * 16384);
  }
  EXPECT_EQ(TOpenSslWorkMemory::keptBytes(), TOpenSslWorkMemory::threadBlockBytes());
}

namespace {

// The VmFlags line of the mapping of /proc/self/smaps that holds address; empty when none does.
std::string vmFlagsAt(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    uintptr_t start = 0;
    uintptr_t end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= at && at < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line;
    }
  }
  return {};
}

}  // namespace

TEST_F(OpenSslWorkMemory, TheBlockStartsOnAHugePageAndAsksForHugePages) {
  if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) GTEST_SKIP() << "no huge pages here";
  // The size scrypt asks for: a little over 16 MiB.
  constexpr size_t kBytes = (size_t(16) << 20) + 4096;
  constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
  TOpenSslWorkMemory::TKeep keep;
  void* block = OPENSSL_malloc(kBytes);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kHugePage, 0u);
  // "hg": the mapping carries the huge page advice (whether the kernel had huge pages free to give is its own
  // matter, so that is not asserted).
  const std::string flags = vmFlagsAt(block);
  EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
  std::memset(block, 1, kBytes);
  OPENSSL_free(block);
  EXPECT_EQ(TOpenSslWorkMemory::threadBlockBytes(), kBytes);
}
