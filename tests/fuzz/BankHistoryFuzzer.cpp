// libFuzzer target. The bank-erosion history (.geo_his) of the case over its 5 x 4 mesh: checked,
// opened, every frame read in each range mode, one written, and the whole exported as text.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunBankHistoryFile(FuzzBytes(data, size));
  return 0;
}
