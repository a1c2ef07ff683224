#pragma once
// The 2D sediment results file (.sdm final, .mds intermediate), in CR LF lines with TABs
// between the fields:
//   the time
//   the transport mode           which loads section C holds
//   the minimum layer thickness TAB L TAB C
//   section A, per wet node      per layer l: n, j, i, l, the layer's thickness; then a class
//                                line: the final bed composition for l = 1, zeros below
//   section B, per wet node      n, j, i, D50, the bed change; then a class line of zeros
//   section C, per wet node      the bed load, then the suspended load, each present
//                                by the transport mode: n, j, i, the rate; the class fractions;
//                                n, j, i, the thickness of layer 1; a class line of zeros
// n is the 1-based node index, j and i the 1-based grid indices; every class value is followed
// by a TAB. Reals in fixed notation with 8 decimals. Dead nodes have no lines: the reader
// follows the mesh's pattern of wet nodes and passes over the numbers kept for the eye.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

struct SedimentResultsHeader {
  double time = 0.0;
  int transportMode = 0;
  double minThickness = 0.0;
  int layers = 0;
  int classes = 0;
};

// The loads section C holds: 1 and 4 bed load only, 2, 5 and 6 suspended load only, any
// other mode both, bed load first.
bool CarriesBedLoad(int transportMode);
bool CarriesSuspendedLoad(int transportMode);

struct SedimentResultsContent {
  SedimentResultsHeader header;
  // The loads section C holds. The reader takes them from the header's mode; the writer is
  // told, as the settings' mode decides them.
  bool bedLoad = true;
  bool suspendedLoad = true;
  // The node index j x NI + i of each wet node, in node order.
  std::vector<int> nodes;
  // Per wet node: L layer thicknesses (written only: the reader passes over them), C final
  // fractions, D50 and bed change, and of each load present its rate and C fractions.
  // The vectors of an absent load stay empty.
  std::vector<double> layerThickness;
  std::vector<double> finalFractions;
  std::vector<double> d50;
  std::vector<double> bedChange;
  std::vector<double> bedLoadRate;
  std::vector<double> bedLoadFractions;
  std::vector<double> suspendedRate;
  std::vector<double> suspendedFractions;
};

struct SedimentResultsLimits {
  int ni = 0, nj = 0;
  std::span<const std::uint8_t> wet;  // per node j x NI + i: whether the file describes it
  int classes = 0;                    // the class count the file must state; 0 takes any
};

// "Fail to load sediment history file !": what a results file that cannot be taken gives.
FileOutcome SedimentResultsNotLoaded();

// Whole, before anything in memory changes. Missing when the file cannot be opened; refused
// when its header states fewer than one layer or class, other classes than the limits ask,
// more than the file can hold (the wet nodes times their shortest lines against its size), or
// when a number is malformed or the file ends early. Both carry the message above with
// "QOVA_GUI-File Error".
FileRead<SedimentResultsContent> ReadSedimentResultsFile(const std::string& path,
                                                         SedimentResultsLimits limits);

// Replaces the file with the content over a mesh of ni nodes a row. Missing when it cannot be
// created, refused when a write fails; neither has a message.
FileOutcome WriteSedimentResultsFile(const std::string& path, int ni,
                                     const SedimentResultsContent& content);

// Sets the time of an existing file to zero. The solver's header time fills at least the first
// 22 characters of line 1, and only those are overwritten, in place; a shorter first line (the
// writer's own) is replaced by "0.00000000" through a replacement file, every later byte kept.
// Missing (nothing created) when there is no file, refused when a write fails.
FileOutcome ResetSedimentResultsTime(const std::string& path);
