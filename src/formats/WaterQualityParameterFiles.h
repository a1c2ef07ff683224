#pragma once
// The water-quality parameter files of a case: .wq_opt (options), .wq_pmt (kinetic constants
// and the phytoplankton growth curve), .wq_ini (initial concentrations), .wq_temp, .wq_cli and
// .wq_ss (temperature, climate and suspended-sediment curves), .wq_profile (time profiles of
// the given constituents) and .wq_dif (dispersion); values only, no keyword lines. A curve is a
// pair of series of the water-quality curves, the times and the values. Each reader changes
// only the fields its file gives.

#include <array>
#include <string>

#include "formats/FileOutcome.h"
#include "formats/ParameterFile.h"
#include "model/ParameterGroups.h"

class CDataSet;

using ConstituentArray = std::array<int, SWaterQualityParameters::kConstituentCount>;

// The role (0 not in the run, 1 simulated, 2 given by a profile) and kinetics level of each of
// the eight constituents, NH3 to OP, for a simulation cycle (1 DO, 2 eutrophication) and its
// DO level or eutrophication option; every eutrophication option outside 1 to 6 runs all eight
// at their highest levels. False, and both arrays as they were, for a DO level outside 1 to 4
// or a cycle other than 1 and 2. The options page, and the option file's reader and writer,
// all derive through this one table.
bool DeriveConstituents(int cycle, int doLevel, int eutrophicationOption, ConstituentArray& roles,
                        ConstituentArray& levels);
// The set's roles and levels from its cycle, level and option.
void DeriveConstituentRoles(SWaterQualityParameters& wq);

// Derives the roles once written. The reader sets the oxygen demand of the bed to "Specified
// By User", derives the roles and gives the number of simulated constituents for the global
// settings.
FileOutcome WriteWqOptionFile(const std::string& path, SWaterQualityParameters& wq);
MirroredRead<int> ReadWqOptionFile(const std::string& path, SWaterQualityParameters& wq);

// A growth curve missing from the curves is written as factor 1 every hour.
FileOutcome WriteWqParameterFile(const std::string& path, const SWaterQualityParameters& wq,
                                 const CDataSet& curves);
FileOutcome ReadWqParameterFile(const std::string& path, SWaterQualityParameters& wq,
                                CDataSet& curves);

// Refused when "WQINICON" is missing (after the three count lines) or the used count is above
// the eight constituents (nothing written). The reader refuses such a count, with a message.
FileOutcome WriteWqInitialConcentrationFile(const std::string& path,
                                            const SWaterQualityParameters& wq,
                                            const CDataSet& curves);
FileOutcome ReadWqInitialConcentrationFile(const std::string& path, SWaterQualityParameters& wq,
                                           CDataSet& curves);

// The curve files: a positive count replaces the pair, ids counted as the curves fill. Refused,
// with its message and nothing changed, for more ordinates than the file can hold. A writer
// whose pair is missing stops after its head and is Refused where the roles need the curve:
// always for the temperature, when phytoplankton takes part for the climate, when it is
// simulated for the suspended sediment.
FileOutcome WriteWqTemperatureFile(const std::string& path, const SWaterQualityParameters& wq,
                                   const CDataSet& curves);
FileOutcome ReadWqTemperatureFile(const std::string& path, SWaterQualityParameters& wq,
                                  CDataSet& curves);
FileOutcome WriteWqClimateFile(const std::string& path, const SWaterQualityParameters& wq,
                               const CDataSet& curves);
FileOutcome ReadWqClimateFile(const std::string& path, SWaterQualityParameters& wq,
                              CDataSet& curves);
FileOutcome WriteWqSuspendedSedimentFile(const std::string& path, const SWaterQualityParameters& wq,
                                         const CDataSet& curves);
FileOutcome ReadWqSuspendedSedimentFile(const std::string& path, SWaterQualityParameters& wq,
                                        CDataSet& curves);

// One profile per given constituent, "WQPROFILE_0" on, sharing the times "WQPROFILETIME". The
// reader refuses, with its message and nothing changed, more profiles than there are
// constituents, a negative ordinate count while there are profiles, and a table beyond the
// file. The writer without the times is Refused only when a constituent is given.
FileOutcome WriteWqProfileFile(const std::string& path, const SWaterQualityParameters& wq,
                               const CDataSet& curves);
FileOutcome ReadWqProfileFile(const std::string& path, SWaterQualityParameters& wq,
                              CDataSet& curves);

FileOutcome WriteWqDispersionFile(const std::string& path, const SWaterQualityParameters& wq);
FileOutcome ReadWqDispersionFile(const std::string& path, SWaterQualityParameters& wq);
