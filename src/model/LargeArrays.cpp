#include "model/LargeArrays.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <vector>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Freed blocks kept for the next arrays of the same size: reloading a mesh then takes memory
// that is already mapped instead of fresh pages the system has to clear first. What is kept
// is marked as free to take back, so it costs memory only while nothing else needs it.
constexpr std::size_t kKeptBytes = std::size_t{512} << 20;

constexpr std::size_t RoundUpToHugePages(std::size_t bytes) {
  return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

struct SKeptBlock {
  void* block;
  std::size_t length;
};

class CKeptBlocks {
 public:
  void* Take(std::size_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The block freed last first: its pages are the likeliest still to be there.
    const auto found = std::find_if(m_blocks.rbegin(), m_blocks.rend(),
                                    [&](const SKeptBlock& kept) { return kept.length == length; });
    if (found == m_blocks.rend()) return nullptr;
    void* block = found->block;
    m_bytes -= length;
    m_blocks.erase(std::next(found).base());
    return block;
  }
  bool Keep(void* block, std::size_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (length > kKeptBytes) return false;
    // The blocks kept longest make room: the newest are the likeliest to be asked for again.
    while (m_bytes + length > kKeptBytes) {
      munmap(m_blocks.front().block, m_blocks.front().length);
      m_bytes -= m_blocks.front().length;
      m_blocks.erase(m_blocks.begin());
    }
#ifdef MADV_FREE
    madvise(block, length, MADV_FREE);
#endif
    m_blocks.push_back({block, length});
    m_bytes += length;
    return true;
  }

 private:
  std::mutex m_mutex;
  std::vector<SKeptBlock> m_blocks;
  std::size_t m_bytes = 0;
};

CKeptBlocks& KeptBlocks() {
  static CKeptBlocks* kept = new CKeptBlocks;  // never destroyed: arrays may outlive statics
  return *kept;
}

void* MapAligned(std::size_t length) {
  // One huge page more than needed, so that an aligned block fits; the ends are given back.
  void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto begin = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (begin + kHugePage - 1) & ~std::uintptr_t{kHugePage - 1};
  if (aligned > begin) munmap(raw, aligned - begin);
  const std::uintptr_t tail = begin + length + kHugePage - (aligned + length);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
  void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(block, length, MADV_HUGEPAGE);  // a refusal just leaves ordinary pages
#endif
  return block;
}

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(-1) - 2 * kHugePage) throw std::bad_alloc();
  const std::size_t length = RoundUpToHugePages(bytes);
  if (void* kept = KeptBlocks().Take(length)) return kept;
  return MapAligned(length);
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  const std::size_t length = RoundUpToHugePages(bytes);
  if (!KeptBlocks().Keep(block, length)) munmap(block, length);
}
