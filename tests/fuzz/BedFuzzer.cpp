// libFuzzer target. The bed properties file of the case, over its 5 x 4 mesh.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunBedFile(FuzzBytes(data, size));
  return 0;
}
