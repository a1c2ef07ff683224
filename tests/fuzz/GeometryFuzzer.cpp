// libFuzzer target. The geometry file and, after a NUL byte, the vertical layer file beside it.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto files = SplitFuzzInput(data, size, 2);
  CFuzzCase river;
  river.RunGeometryFiles(files[0].value_or(""), files[1]);
  return 0;
}
