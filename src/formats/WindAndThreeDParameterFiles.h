#pragma once
// The 3D flow parameter file .pmt3d and the wind file .wind of a case: the steady wind values,
// or the unsteady series "WINDTIME", "WIND_U" and "WIND_V" of the wind curves. Neither file has
// keyword lines. Each reader changes only the fields its file gives.

#include <string>

#include "formats/FileOutcome.h"
#include "model/ParameterGroups.h"

class CDataSet;

// The flow turbulence option for wind-driven flow.
constexpr int kWindDrivenTurbulenceOption = 3;

FileOutcome WriteThreeDParameterFile(const std::string& path, const SThreeDParameters& threeD);
FileOutcome ReadThreeDParameterFile(const std::string& path, SThreeDParameters& threeD);

// False when the wind type and the flow turbulence option contradict each other: no wind with
// the wind-driven option, or wind without it.
bool IsWindCompatibleWithTurbulence(const SWindParameters& wind, int turbulenceOption);

// Refused, with its message and the file left as it was, for a wind type that contradicts the
// turbulence option, and without a message for an unsteady wind whose series are missing or
// shorter than its ordinates.
FileOutcome WriteWindParameterFile(const std::string& path, const SWindParameters& wind,
                                   int turbulenceOption, const CDataSet& windCurves);
// An unsteady wind with ordinates replaces the three series, ids counted as the curves fill.
// Refused, with its message and nothing changed, for more ordinates than the file can hold.
FileOutcome ReadWindParameterFile(const std::string& path, SWindParameters& wind,
                                  CDataSet& windCurves);
