// libFuzzer target. One boundary series file of the inlets, picked by the first byte.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = PickFuzzFile(CFuzzCase::BoundarySeriesExtensions(), data, size);
  if (!file) return 0;
  CFuzzCase river;
  river.RunBoundarySeriesFile(file->name, file->bytes);
  return 0;
}
