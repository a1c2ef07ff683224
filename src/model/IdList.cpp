/*
 * Edits an ordered list of distinct integers, refreshing count from the vector after each change.
 */
#include "model/IdList.h"

#include <algorithm>

void CIdList::AddIfAbsent(int value) {
  if (std::find(values.begin(), values.end(), value) != values.end()) return;
  values.push_back(value);
  count = static_cast<int>(values.size());
}

void CIdList::RemoveValue(int value) {
  const auto last = std::find(values.rbegin(), values.rend(), value);
  if (last == values.rend()) return;
  // A reverse iterator's base() lies one past its element, so it is advanced first.
  values.erase(std::next(last).base());
  count = static_cast<int>(values.size());
}
