#pragma once
// A small owned array of ints; a mesh cell is one of four node indices. Up to four values are
// kept inside the object, so a mesh's cell list costs no allocation per cell.

#include <array>
#include <memory>
#include <span>
#include <vector>

class CIntArray {
 public:
  CIntArray() = default;
  // The four corners of a cell.
  explicit CIntArray(const std::array<int, 4>& values) : count(4), m_inline(values) {}

  // Drops the old values: n zeros.
  void Resize(int n) {
    count = n > 0 ? n : 0;
    m_inline.fill(0);
    m_heap =
        count > kInlineCount ? std::make_unique<int[]>(static_cast<std::size_t>(count)) : nullptr;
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
  int* Data() { return count <= kInlineCount ? m_inline.data() : m_heap.get(); }
  const int* Data() const { return count <= kInlineCount ? m_inline.data() : m_heap.get(); }

  std::array<int, kInlineCount> m_inline{};
  std::unique_ptr<int[]> m_heap;
};
