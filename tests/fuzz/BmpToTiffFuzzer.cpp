// libFuzzer target. A bitmap of the case converted into a TIFF.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunBmpToTiff(FuzzBytes(data, size));
  return 0;
}
