#pragma once
// The cohesive results file (.cs_mdw) and the cohesive bed ids file (.id_bed), in CR LF lines.
//
// .cs_mdw: the time TAB C (the class count); then per active node in mesh order (J outer,
// I inner): n TAB the total concentration; the C fractional concentrations, each followed by a
// TAB; n alone; C lines of 0; and per cohesive bed layer (L, which the file does not state)
// n TAB thickness TAB dry density TAB bed shear strength, then the layer's C class fractions
// each followed by a TAB. n is the node's 0-based index. Read as whitespace-separated numbers,
// the integers and the C values after the second n passed over; written in general notation
// with six significant digits.
//
// .id_bed: per active node its cohesive sample id TAB its cohesive id, both integers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

struct CohesiveResultsContent {
  double time = 0.0;
  int classes = 0;  // C
  int layers = 0;   // L
  // Per active node, node after node.
  std::vector<double> total;           // one a node
  std::vector<double> fractions;       // C a node
  std::vector<double> thickness;       // L a node
  std::vector<double> dryDensity;      // L a node
  std::vector<double> shearStrength;   // L a node
  std::vector<double> layerFractions;  // L x C a node, layer after layer
};

struct CohesiveBedIds {
  std::vector<double> sample, cohesive;  // one a node
};

// "Fail to load cohesive results file !" under "QOVA_GUI-File Error".
FileOutcome CohesiveResultsNotLoaded();

// Whole, before anything in memory changes: Missing (no message) when it cannot be opened;
// refused with the message above for a negative C, counts beyond the file's size, a
// malformed number or an early end.
FileRead<CohesiveResultsContent> ReadCohesiveResultsFile(const std::string& path,
                                                         std::size_t activeNodes, int layers);
// The active nodes' linear indices are the n written.
FileOutcome WriteCohesiveResultsFile(const std::string& path, const CohesiveResultsContent& content,
                                     const std::vector<std::uint32_t>& activeNodes);

// Missing (no message) when it cannot be opened; refused with the message above when it does
// not hold two numbers a node.
FileRead<CohesiveBedIds> ReadCohesiveBedIdsFile(const std::string& path, std::size_t activeNodes);
// The ids truncated toward zero. Missing when it cannot be made, refused when a write fails.
FileOutcome WriteCohesiveBedIdsFile(const std::string& path, const CohesiveBedIds& ids);
