// libFuzzer target. The monitor-point file of the 5 x 4 mesh.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunMonitorPointFile(FuzzBytes(data, size));
  return 0;
}
