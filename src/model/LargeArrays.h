#pragma once
// The node and value arrays of a large mesh. First touching new memory costs a page fault per
// memory page, and on a virtual machine a small-page fault is dear: on a 1000 x 1000 mesh it
// was most of the load. A block of several megabytes is therefore mapped on its own, aligned
// to and rounded up to whole huge pages, and asked to be backed by them where the system
// allows it. A freed block goes straight back to the system, so a closed project holds no
// memory. Smaller blocks come from the usual heap.

#include <cstddef>
#include <new>
#include <vector>

// At least `bytes` of memory aligned to a huge page; std::bad_alloc when the system has none.
void* AllocateLargeBlock(std::size_t bytes);
// Gives the block of AllocateLargeBlock with the same `bytes` back to the system.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;
// The size from which a block is mapped on its own.
constexpr std::size_t kLargeBlockBytes = std::size_t{4} << 20;

template <typename T>
class CLargeArrayAllocator {
 public:
  using value_type = T;

  CLargeArrayAllocator() = default;
  template <typename U>
  CLargeArrayAllocator(const CLargeArrayAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLargeBlockBytes) return std::allocator<T>().allocate(n);
    return static_cast<T*>(AllocateLargeBlock(bytes));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < kLargeBlockBytes) return std::allocator<T>().deallocate(p, n);
    FreeLargeBlock(p, n * sizeof(T));
  }

  template <typename U>
  bool operator==(const CLargeArrayAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T>
using LargeVector = std::vector<T, CLargeArrayAllocator<T>>;

// Has the system back `bytes` from `block` with writable memory now, without changing what it
// holds. Another thread may write the memory meanwhile: a loader fills one array while this
// maps the next, and the dear first touch of new memory is no longer on its way. Does nothing
// where the system cannot.
void PrefaultMemory(void* block, std::size_t bytes) noexcept;

// An empty array with room for n values whose memory is already mapped.
template <typename T>
LargeVector<T> PrefaultedArray(std::size_t n) {
  LargeVector<T> values;
  values.reserve(n);
  PrefaultMemory(values.data(), values.capacity() * sizeof(T));
  return values;
}
