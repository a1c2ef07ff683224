// libFuzzer target. The chemical results (.ch_mdw) of the case over its 5 x 4 mesh, two bed layers:
// loaded, and saved when they loaded.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunChemicalResultsFile(FuzzBytes(data, size));
  return 0;
}
