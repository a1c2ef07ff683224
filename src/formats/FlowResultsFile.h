#pragma once
// The 2D flow results file (.flw final, .mdw intermediate), in CR LF lines with TABs between
// the fields:
//   T TAB T2 TAB K               the results time, a second time, a header integer
//   per wet node, in node order  n, n, j + 1, i + 1 (n = j x NI + i + 1); then U, V, E; then
//                                WS, ZB, TX, TY and a fifth value written as 0
// Reals in fixed notation with 8 decimals, integers in decimal. Dead nodes have no lines: the
// reader follows the mesh's pattern of wet nodes and never interprets the index line, so a
// file whose indices disagree with the mesh still reads by position. The solver heads its
// files with T and T2 in two fields of 26 characters each instead.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "formats/FileOutcome.h"
#include "model/LargeArrays.h"

struct FlowResultsHeader {
  double time = 0.0;        // T
  double secondTime = 0.0;  // T2
  int headerInteger = 0;    // K
};

// One value per node, j x NI + i; a dead node's values are 0.
struct FlowResultsContent {
  FlowResultsHeader header;
  LargeVector<double> u, v, eddyViscosity, waterSurface, bedElevation, shearX, shearY;
};

// What the writer takes: one value per node of each, at least NI x NJ of them.
struct FlowResultsColumns {
  std::span<const double> u, v, eddyViscosity, waterSurface, bedElevation, shearX, shearY;
};

struct FlowResultsMesh {
  int ni = 0, nj = 0;
  std::span<const std::uint8_t> wet;  // per node j x NI + i: whether the file holds its lines
  std::function<void()> rowDone;      // after each row of J, when set
};

// "Fail to load flow results file !" with "QOVA_GUI-File Error": what a flow results file that
// cannot be taken gives, also when there is no mesh to take it for.
FileOutcome FlowResultsNotLoaded();

// Whole, before anything in memory changes. Missing when the file cannot be opened; refused
// when it cannot hold the wet nodes' lines at all (checked on its size first), ends early, or
// holds something that is not a number where one belongs. Both carry the refusal's message.
FileRead<FlowResultsContent> ReadFlowResultsFile(const std::string& path,
                                                 const FlowResultsMesh& mesh);

// Replaces the file with the wet nodes' values. Missing when it cannot be created, refused
// when the columns are shorter than the mesh or a write fails; the old file stays either way.
FileOutcome WriteFlowResultsFile(const std::string& path, const FlowResultsHeader& header,
                                 const FlowResultsColumns& columns, const FlowResultsMesh& mesh);

// Sets both header times of an existing file to zero, for a run that restarts from time 0 on
// these results. The solver's header is overwritten in its 52 bytes alone; any other header
// line is rewritten in the writer's form with K as it stood, every later byte kept. Missing
// (nothing created) when there is no file; refused when the first line holds no three values
// or the file cannot be written.
FileOutcome ResetFlowResultsTimes(const std::string& path);
