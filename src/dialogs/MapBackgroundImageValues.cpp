/*
 * Supplies the fixed list entries, built once on the first call; an entry's position is its
 * mapping index.
 */
#include "dialogs/MapBackgroundImageValues.h"

const std::array<const char*, CMapBackgroundImageValues::kEntryCount>&
CMapBackgroundImageValues::Entries() {
  static const std::array<const char*, kEntryCount> entries = {
      "No Mapping", "X0--->J0 and Y0--->IMax", "X0--->I0 and Y0--->J0", "X0--->JMax and Y0--->I0",
      "X0--->IMax and Y0--->JMax"};
  return entries;
}
