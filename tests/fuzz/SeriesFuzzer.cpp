// libFuzzer target. One series file of the inlet and outlets (or the size-class file),
// picked by the first byte, on the way to the solver boundary files.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = PickFuzzFile(CFuzzCase::SeriesExtensions(), data, size);
  if (!file) return 0;
  CFuzzCase river;
  river.RunSeriesFile(file->name, file->bytes);
  return 0;
}
