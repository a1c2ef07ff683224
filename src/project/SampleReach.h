#pragma once
// The sample reach that comes with the program: a meandering channel of two bends in map
// coordinates, with a thalweg along the outer banks, point bars on the inner banks and a dead
// island in the crossing between the bends, an inlet with a discharge hydrograph and an outlet
// with a stage hydrograph. It is built in memory and written through the model-file writers,
// so that it is always a case the program itself could have written; nothing in it depends on
// the clock or on chance, so it comes out the same byte for byte each time.

#include <string>

// The sizes of the sample's mesh: NI nodes along the channel, NJ across it.
inline constexpr int kMeanderSampleNI = 80;
inline constexpr int kMeanderSampleNJ = 15;
// The project name; the project is <folder>/meander.geo with its case <folder>/meander_Case-1.
inline constexpr const char* kMeanderSampleName = "meander";

// Writes the project's geometry into folder (which is created when missing) and the first case
// beside it: geometry, node strings, the inlet's ".dhg", the outlet's ".shg", the flow
// parameter files and the solver's boundary files. False when a file could not be written.
bool WriteMeanderSample(const std::string& folder);
