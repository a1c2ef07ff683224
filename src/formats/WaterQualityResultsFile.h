#pragma once
// The water-quality results file (.wq_mdw): the results time on line 1, then one line per
// active node in mesh order (J outer, I inner) with the eight constituents NH3, NO3, PO4,
// PHYTO, CBOD, DO, ON and OP, each followed by a TAB. Written in general notation with six
// significant digits and CR LF; read as whitespace-separated numbers. Dead nodes have no line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

class IReadProgress;

inline constexpr int kWaterQualityConstituents = 8;

struct WaterQualityResultsContent {
  double time = 0.0;
  // Eight per active node, node after node.
  std::vector<double> values;
};

// "Fail to load water quality results file !" under "QOVA_GUI-File Error".
FileOutcome WaterQualityResultsNotLoaded();

// Whole, before anything in memory changes: Missing when the file cannot be opened, refused
// (with the message above) when it cannot hold the active nodes' numbers, a number is
// malformed or the file ends early. progress, when given, steps once per mesh row of the
// rows the active nodes (linear indices, ni a row) lie on.
FileRead<WaterQualityResultsContent> ReadWaterQualityResultsFile(
    const std::string& path, const std::vector<std::uint32_t>& activeNodes, int ni,
    IReadProgress* progress = nullptr);

// Replaces the file, written beside it and renamed over it: Missing when it cannot be made,
// refused when a write fails (the old file kept). The content holds eight values per node.
FileOutcome WriteWaterQualityResultsFile(const std::string& path,
                                         const WaterQualityResultsContent& content);
