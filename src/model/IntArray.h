#pragma once
// A small owned array of ints; a mesh cell is one of four node indices. Up to four values are
// kept inside the object, so a mesh's cell list costs no allocation per cell, and the object is
// no larger than its count and those four: a longer array keeps the address of its heap values
// where the four would be.

#include <array>
#include <cstring>
#include <span>
#include <vector>

class CIntArray {
 public:
  CIntArray() = default;
  // The four corners of a cell.
  explicit CIntArray(const std::array<int, 4>& values) : count(4), m_inline(values) {}
  ~CIntArray() { delete[] Heap(); }
  CIntArray(const CIntArray&) = delete;
  CIntArray& operator=(const CIntArray&) = delete;
  CIntArray(CIntArray&& other) noexcept : count(other.count), m_inline(other.m_inline) {
    other.count = 0;
  }
  CIntArray& operator=(CIntArray&& other) noexcept {
    if (this == &other) return *this;
    delete[] Heap();
    count = other.count;
    m_inline = other.m_inline;
    other.count = 0;
    return *this;
  }

  // Drops the old values: n zeros.
  void Resize(int n) {
    delete[] Heap();
    count = n > 0 ? n : 0;
    m_inline.fill(0);
    if (count > kInlineCount) {
      int* heap = new int[static_cast<std::size_t>(count)]();
      std::memcpy(m_inline.data(), &heap, sizeof heap);
    }
  }
  // An index outside the array is ignored.
  void SetAt(int i, int value) {
    if (i >= 0 && i < count) Data()[i] = value;
  }
  int GetAt(int i) const { return Data()[i]; }
  std::span<const int> Values() const { return {Data(), static_cast<std::size_t>(count)}; }
  std::vector<int> ToVector() const { return {Values().begin(), Values().end()}; }

  int count = 0;  // read only: Resize sets it

 private:
  static constexpr int kInlineCount = 4;
  static_assert(sizeof(int*) <= kInlineCount * sizeof(int));
  int* Heap() const {
    if (count <= kInlineCount) return nullptr;
    int* heap = nullptr;
    std::memcpy(&heap, m_inline.data(), sizeof heap);
    return heap;
  }
  int* Data() { return count <= kInlineCount ? m_inline.data() : Heap(); }
  const int* Data() const { return count <= kInlineCount ? m_inline.data() : Heap(); }

  std::array<int, kInlineCount> m_inline{};
};

// A mesh's cell list holds one per cell.
static_assert(sizeof(CIntArray) == 5 * sizeof(int));
