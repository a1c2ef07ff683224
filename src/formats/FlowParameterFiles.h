#pragma once
// The flow parameter files of a case: the combined .flw_pmt, in which a line of keywords comes
// before each value line, and its components without keywords: .ph_pmt (physical constants),
// .nm_pmt (numerical parameters, written with .weir and .vege), .sm_pmt (output intervals and
// model switches) and .b90 (bed roughness). Each reader changes only the fields its file gives.

#include <string>

#include "formats/FileOutcome.h"
#include "formats/ParameterFile.h"
#include "model/ParameterGroups.h"

// The readers of .flw_pmt and .nm_pmt give the dry depth for the global settings when the file
// held it.
FileOutcome WriteFlowParameterFile(const std::string& path, const SFlowParameters& flow,
                                   const SBedRoughnessParameters& roughness);
MirroredRead<double> ReadFlowParameterFile(const std::string& path, SFlowParameters& flow,
                                           SBedRoughnessParameters& roughness);

FileOutcome WritePhysicalParameterFile(const std::string& path, const SFlowParameters& flow);
FileOutcome ReadPhysicalParameterFile(const std::string& path, SFlowParameters& flow);

// .nm_pmt, then .weir and .vege (a single 0 each) once it is written; Done when all three are.
FileOutcome WriteNumericalParameterFile(const std::string& path, const std::string& weirPath,
                                        const std::string& vegetationPath,
                                        const SFlowParameters& flow);
MirroredRead<double> ReadNumericalParameterFile(const std::string& path, SFlowParameters& flow);

FileOutcome WriteOutputOptionFile(const std::string& path, const SFlowParameters& flow);
FileOutcome ReadOutputOptionFile(const std::string& path, SFlowParameters& flow);

FileOutcome WriteBedRoughnessFile(const std::string& path,
                                  const SBedRoughnessParameters& roughness);
FileOutcome ReadBedRoughnessFile(const std::string& path, SBedRoughnessParameters& roughness);
