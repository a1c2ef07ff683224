// libFuzzer target. The cohesive results (.cs_mdw) and, after a NUL byte, the bed ids (.id_bed) of
// the case over its 5 x 4 mesh, one bed layer: loaded, and saved when they loaded.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  const auto files = SplitFuzzInput(data, size, 2);
  river.RunCohesiveResultsFiles(files[0], files[1]);
  return 0;
}
