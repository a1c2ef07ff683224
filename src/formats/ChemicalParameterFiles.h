#pragma once
// The chemical parameter files of a case: .ch_opt (options), .ch_dif (dispersion), .ch_pmt (the
// chemical constants), .ch_ini (initial condition in the water) and .ch_bed (bed layers); values
// only, no keyword lines. Each reader changes only the fields its file gives. Also the import of
// chemical properties from a text table.

#include <string>

#include "formats/FileOutcome.h"
#include "formats/ParameterFile.h"
#include "model/ParameterGroups.h"

FileOutcome WriteChemicalOptionFile(const std::string& path, const SChemicalParameters& chemical);
FileOutcome ReadChemicalOptionFile(const std::string& path, SChemicalParameters& chemical);

FileOutcome WriteChemicalDispersionFile(const std::string& path,
                                        const SChemicalParameters& chemical);
FileOutcome ReadChemicalDispersionFile(const std::string& path, SChemicalParameters& chemical);

FileOutcome WriteChemicalParameterFile(const std::string& path,
                                       const SChemicalParameters& chemical);
FileOutcome ReadChemicalParameterFile(const std::string& path, SChemicalParameters& chemical);

FileOutcome WriteChemicalInitialConditionFile(const std::string& path,
                                              const SChemicalParameters& chemical);
FileOutcome ReadChemicalInitialConditionFile(const std::string& path,
                                             SChemicalParameters& chemical);

// Whenever the file opens, the global settings follow the bed layer count the group then holds.
FileOutcome WriteChemicalBedFile(const std::string& path, const SChemicalParameters& chemical);
MirroredRead<int> ReadChemicalBedFile(const std::string& path, SChemicalParameters& chemical);

// Five constants from the second line of a chemical properties table (the first token names the
// chemical; then the decay rates in water and sediment per day, the partition coefficient, the
// molecular weight and Henry's constant). A missing token keeps its field. Missing when the
// table cannot be opened.
FileOutcome ReadChemicalPropertyTable(const std::string& path, SChemicalParameters& chemical);
