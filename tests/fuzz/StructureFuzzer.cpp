// libFuzzer target. The structure files .ldk, .levee and .pdis, separated by NUL bytes.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto files = SplitFuzzInput(data, size, 3);
  CFuzzCase river;
  river.RunStructureFiles(files[0], files[1], files[2]);
  return 0;
}
