#pragma once
// A list of distinct int values in the order they were added (the numbers of the 3D working
// planes the user has added).

#include <vector>

class CIdList {
 public:
  // Appends the value unless it is already present.
  void AddIfAbsent(int value);
  // Removes the last occurrence of the value; nothing when it is absent.
  void RemoveValue(int value);

  int count = 0;
  std::vector<int> values;
};
