// libFuzzer target. The chemical history (.ch_his) of the case over its 5 x 4 mesh, two bed layers:
// opened, every frame read in each range mode, one written, and the whole exported as text.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunChemicalHistoryFile(FuzzBytes(data, size));
  return 0;
}
