// Writes the sample reach into a folder: qova_make_sample <folder>. The sample in examples/ is
// made with it (see examples/README.md).

#include <iostream>
#include <string>

#include "project/SampleReach.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qova_make_sample <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  if (!WriteMeanderSample(folder)) {
    std::cerr << "qova_make_sample: the sample could not be written into " << folder << "\n";
    return 1;
  }
  std::cout << "qova_make_sample: wrote " << kMeanderSampleName << " into " << folder << "\n";
  return 0;
}
