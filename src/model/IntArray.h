#pragma once
// A small owned array of ints; a mesh cell is one of four node indices.

#include <vector>

class CIntArray {
 public:
  std::vector<int> elements;
  int count = 0;

  // Drops the old values: n zeros.
  void Resize(int n) {
    count = n > 0 ? n : 0;
    elements.assign(static_cast<std::size_t>(count), 0);
  }
  // An index outside the array is ignored.
  void SetAt(int i, int value) {
    if (i >= 0 && i < count) elements[static_cast<std::size_t>(i)] = value;
  }
  int GetAt(int i) const { return elements[static_cast<std::size_t>(i)]; }
};
