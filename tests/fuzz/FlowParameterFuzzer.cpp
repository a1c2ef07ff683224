// libFuzzer target. One flow parameter file, picked by the first byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> extensions =
      CFuzzCase::ParameterExtensions(ParameterFamily::Flow);
  const auto file = PickFuzzFile(extensions, data, size);
  if (!file) return 0;
  CFuzzCase river;
  river.RunParameterFile(file->name, file->bytes);
  return 0;
}
