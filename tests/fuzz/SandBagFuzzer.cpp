// libFuzzer target. The sand-bag file, with a block deleted before it is saved.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunSandBagFile(FuzzBytes(data, size));
  return 0;
}
