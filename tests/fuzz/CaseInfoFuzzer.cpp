// libFuzzer target. The case information file.

#include <cstddef>
#include <cstdint>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzCase river;
  river.RunCaseInfoFile(FuzzBytes(data, size));
  return 0;
}
