// libFuzzer target. One terrain file (scatter points, cross sections, elevation grid),
// picked by the first byte.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = PickFuzzFile(CFuzzCase::TerrainExtensions(), data, size);
  if (!file) return 0;
  CFuzzCase river;
  river.RunTerrainFile(file->name, file->bytes);
  return 0;
}
