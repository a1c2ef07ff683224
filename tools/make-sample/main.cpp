// Writes the sample reach into a folder: qova_make_sample <folder>. The sample in examples/ is
// made with it (see examples/README.md). With --size NIxNJ (qova_make_sample --size 1000x1000
// <folder>) it writes the same reach over a mesh of that size instead, with a run's final flow
// results, for measuring the program on a large case.

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "project/SampleReach.h"

namespace {

struct MeshSize {
  int ni = 0, nj = 0;
};

bool ParseWhole(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "NIxNJ", both whole numbers.
std::optional<MeshSize> ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  MeshSize size;
  if (cross == std::string_view::npos || !ParseWhole(text.substr(0, cross), size.ni) ||
      !ParseWhole(text.substr(cross + 1), size.nj))
    return std::nullopt;
  return size;
}

int Usage() {
  std::cerr << "usage: qova_make_sample [--size NIxNJ] <folder>\n"
               "  --size  the reach over a mesh of NI x NJ nodes (at least "
            << kMeanderSampleNI << "x" << kMeanderSampleNJ
            << ", at most 16 million nodes), with a run's final flow results\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<MeshSize> size;
  std::string folder;
  if (argc == 2) {
    folder = argv[1];
  } else if (argc == 4 && std::string_view(argv[1]) == "--size") {
    size = ParseSize(argv[2]);
    if (!size || !IsMeanderSampleSize(size->ni, size->nj)) return Usage();
    folder = argv[3];
  } else {
    return Usage();
  }
  const bool written =
      size ? WriteMeanderSampleWithResults(folder, size->ni, size->nj) : WriteMeanderSample(folder);
  if (!written) {
    std::cerr << "qova_make_sample: the sample could not be written into " << folder << "\n";
    return 1;
  }
  std::cout << "qova_make_sample: wrote " << kMeanderSampleName << " into " << folder << "\n";
  return 0;
}
