// libFuzzer target. The node-string file: imported into the case, then read over the case
// mesh, saved and turned into the solver boundary files.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunNodeStringImport(FuzzBytes(data, size));
  river.RunNodeStringFile(FuzzBytes(data, size));
  return 0;
}
