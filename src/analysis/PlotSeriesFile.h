#pragma once
// The time series of a boundary string as the XY plot draws it: a .dhg (time, discharge), a
// .shg (time, water level) or a .rcv (discharge, water level). The first line holds the count,
// then each of that many lines gives its first two numbers; a third number of a .dhg line is
// skipped.

#include <string>

#include "analysis/SectionProfile.h"

// Empty when the file cannot be opened, its count cannot be read or is not above 0, or it holds
// fewer lines of two numbers than its count says: the plot then shows an empty series.
SectionPoints ReadPlotSeriesFile(const std::string& path);
