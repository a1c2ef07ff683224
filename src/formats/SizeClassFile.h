#pragma once
// The size-class file (.sgp) of a case: the number of sediment size classes, the mean diameter
// of each class (m), then the number of bed layers and the minimum mixing-layer thickness. The
// parameter set reads and writes it with the sediment files; the solver boundary writer takes
// the diameters that head the sediment boundary files from it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

// The file is written for at most this many classes.
constexpr int kSizeClassFileLimit = 20;

struct SizeClassFileContent {
  int classCount = 0;             // as the file declares it
  std::vector<double> diameters;  // those the file gives, in class order; at most classCount
  // The last line, each value when the file gives it.
  std::optional<int> bedLayerCount;
  std::optional<double> minThickness;

  // False for a file cut short among its diameters. No count above 0, no diameter.
  bool HasEveryDiameter() const {
    return classCount <= 0 || diameters.size() == static_cast<std::size_t>(classCount);
  }
};

struct SizeClassFileLimits {
  // A larger class count refuses the file, with a message.
  int maxClasses = kSizeClassFileLimit;
};

// Missing when the file cannot be opened. Refused when its class count cannot be read or is
// negative (without a message), or is above the limit (with one). Done otherwise, also when
// the file ends early: the record then holds what came before. A count of 0 is the whole file.
FileRead<SizeClassFileContent> ReadSizeClassFile(const std::string& path,
                                                 SizeClassFileLimits limits);

// The count, one diameter a line, then the bed layers and the thickness (when the record holds
// both), CR LF line ends, six significant digits. Refused, leaving the file as it was, for
// more than kSizeClassFileLimit classes or fewer diameters than classes; Missing when the file
// cannot be created.
FileOutcome WriteSizeClassFile(const std::string& path, const SizeClassFileContent& content);
