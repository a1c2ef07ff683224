#pragma once
// Filling a large value array for the first time costs one page fault per memory page; on a
// 1000 x 1000 mesh that is most of the load. Arrays of several megabytes are therefore asked
// to be backed by huge pages where the system allows it.

#include <cstddef>
#include <vector>

// Tells the system that [data, data + bytes) will be filled soon and may use huge pages.
void AdviseLargeArray(void* data, std::size_t bytes);

// v becomes n copies of value, with room reserved (and advised) before the first write.
template <typename T>
void AssignLargeArray(std::vector<T>& v, std::size_t n, const T& value) {
  if (n * sizeof(T) >= (std::size_t{4} << 20) && v.capacity() < n) {
    std::vector<T>().swap(v);
    v.reserve(n);
    AdviseLargeArray(v.data(), n * sizeof(T));
  }
  v.assign(n, value);
}
