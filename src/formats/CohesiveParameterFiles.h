#pragma once
// The cohesive-sediment parameter files of a case: size groups .cs_sgp (the series "CS_SGP" of
// the cohesive curves), bed samples .cs_sample (series and fields of the cohesive curves, laid
// out by the size-group count of .cs_sgp, which the file does not hold), consolidation
// .cs_consld and floc parameters .cs_pmt. No keyword lines. Each reader changes only the fields
// its file gives.

#include <string>

#include "formats/FileOutcome.h"
#include "formats/ParameterFile.h"
#include "model/ParameterGroups.h"

class CDataSet;

// The writers of the curve files write their count lines and then stop, Refused, when the
// curves (null for none) lack a series or field of the size they need.
FileOutcome WriteCohesiveSizeGroupFile(const std::string& path, const SCohesiveParameters& cohesive,
                                       const CDataSet* curves);
// A positive count replaces "CS_SGP". Refused, with its message and nothing changed, for a
// negative count or more groups than the file can hold.
FileOutcome ReadCohesiveSizeGroupFile(const std::string& path, SCohesiveParameters& cohesive,
                                      CDataSet& curves);

FileOutcome WriteCohesiveBedSampleFile(const std::string& path, const SCohesiveParameters& cohesive,
                                       const CDataSet* curves);
// Samples replace the sample series and fields, ids counted as the curves fill. Refused, with
// its message and nothing changed, for counts the file cannot hold; otherwise gives the layer
// count for the global settings.
MirroredRead<int> ReadCohesiveBedSampleFile(const std::string& path, SCohesiveParameters& cohesive,
                                            CDataSet& curves);

FileOutcome WriteCohesiveConsolidationFile(const std::string& path,
                                           const SCohesiveParameters& cohesive);
FileOutcome ReadCohesiveConsolidationFile(const std::string& path, SCohesiveParameters& cohesive);

// .cs_pmt: the floc parameters.
FileOutcome WriteCohesiveParameterFile(const std::string& path,
                                       const SCohesiveParameters& cohesive);
FileOutcome ReadCohesiveParameterFile(const std::string& path, SCohesiveParameters& cohesive);
