// libFuzzer target. The water-quality results (.wq_mdw) of the case over its 5 x 4 mesh: loaded,
// and saved when they loaded.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunWaterQualityResultsFile(FuzzBytes(data, size));
  return 0;
}
