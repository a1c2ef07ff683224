// libFuzzer target. The cohesive history of the case over its 5 x 4 mesh, one bed layer: opened,
// every frame read in each range mode and one written.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunCohesiveHistoryFile(FuzzBytes(data, size));
  return 0;
}
