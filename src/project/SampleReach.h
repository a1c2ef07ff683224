#pragma once
// The sample reach that comes with the program: a meandering channel of two bends in map
// coordinates, with a thalweg along the outer banks, point bars on the inner banks and a dead
// island in the crossing between the bends, an inlet with a discharge hydrograph and an outlet
// with a stage hydrograph. It is built in memory and written through the model-file writers,
// so that it is always a case the program itself could have written; nothing in it depends on
// the clock or on chance, so it comes out the same byte for byte each time.
//
// The same reach comes in larger sizes too, for measuring the program on cases of the size
// users open: the mesh NI x NJ nodes, with a run's final flow results beside its case.

#include <string>

// The sizes of the sample's mesh: NI nodes along the channel, NJ across it.
inline constexpr int kMeanderSampleNI = 80;
inline constexpr int kMeanderSampleNJ = 15;
// The project name; the project is <folder>/meander.geo with its case <folder>/meander_Case-1.
inline constexpr const char* kMeanderSampleName = "meander";
// The final flow results of the larger sizes' first run, in the case folder.
inline constexpr const char* kMeanderSampleRunResults = "meander_Run-1(0).flw";

// Writes the project's geometry into folder (which is created when missing) and the first case
// beside it: geometry, node strings, the inlet's ".dhg", the outlet's ".shg", the flow
// parameter files and the solver's boundary files. False when a file could not be written.
bool WriteMeanderSample(const std::string& folder);

// The mesh sizes a larger sample may take: at least the committed sample's in each direction,
// and at most 16 million nodes.
bool IsMeanderSampleSize(int ni, int nj);

// The reach with ni x nj nodes: what WriteMeanderSample writes, over a mesh of that size, and
// the final flow results of a run of the case that reached a steady flow, so that opening the
// project shows them. At 80 x 15 the files besides the results are the committed sample's. The
// reach keeps the sample's 10 m between the nodes along the channel and 4 m across it; a wider
// channel bends more gently, so that its inner bank never folds over. False for a size
// IsMeanderSampleSize refuses or when a file could not be written.
bool WriteMeanderSampleWithResults(const std::string& folder, int ni, int nj);
