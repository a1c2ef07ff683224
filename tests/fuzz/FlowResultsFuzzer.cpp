// libFuzzer target. The flow results file of the case, over its 5 x 4 mesh, saved again and
// reset when it loads.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunFlowResultsFile(FuzzBytes(data, size));
  return 0;
}
