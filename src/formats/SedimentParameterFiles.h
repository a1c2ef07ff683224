#pragma once
// The sediment parameter files of a case: the combined .sed_pmt, in which keyword lines and
// value lines take turns and which also holds the size classes, the bed layers and the bed
// samples; .sd_pmt (general sediment values), .ns_pmt (transport options) and .bank (bank
// erosion). The size-class file .sgp has its own home (SizeClassFile.h). Each reader changes
// only the fields its file gives.

#include <string>

#include "formats/FileOutcome.h"
#include "formats/ParameterFile.h"
#include "model/ParameterGroups.h"

// The transport mode whose seven cohesive settings the files carry.
constexpr int kCohesiveTransportMode = 6;

// Refused, leaving the file as it was, when a sample in use holds another number of fractions
// than there are size classes, or the sample count is outside the table.
FileOutcome WriteSedimentParameterFile(const std::string& path, const SSedimentParameters& sediment,
                                       const SSizeClassParameters& sizeClasses,
                                       const SBedSampleTable& samples);
// Refused, with its message and nothing changed, for a class or sample count that does not
// fit; otherwise gives the sample count for the global settings once the file held it.
MirroredRead<int> ReadSedimentParameterFile(const std::string& path, SSedimentParameters& sediment,
                                            SSizeClassParameters& sizeClasses,
                                            SBedSampleTable& samples);

FileOutcome WriteSedimentGeneralFile(const std::string& path, const SSedimentParameters& sediment);
FileOutcome ReadSedimentGeneralFile(const std::string& path, SSedimentParameters& sediment);

// The adaptation length only for the modes with bed load (3, 4), the adaptation factor only
// for those with suspended load (3, 5).
FileOutcome WriteSedimentTransportFile(const std::string& path,
                                       const SSedimentParameters& sediment);
FileOutcome ReadSedimentTransportFile(const std::string& path, SSedimentParameters& sediment);

// Refused for a bank count outside the table: on writing without a message, on reading with
// one. The reader takes a first line holding one item as the older layout, without the option.
FileOutcome WriteBankErosionFile(const std::string& path, const SBankErosionParameters& banks);
FileOutcome ReadBankErosionFile(const std::string& path, SBankErosionParameters& banks);
