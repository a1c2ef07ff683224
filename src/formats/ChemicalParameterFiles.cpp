// The chemical parameter files .ch_opt, .ch_dif, .ch_pmt, .ch_ini and .ch_bed (values only,
// no keyword lines), and the import of chemical properties from a text table.

#include <string>
#include <vector>

#include "io/TextFields.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "formats/ParameterFile.h"

namespace {
// The properties table gives its rates per day; the model takes them per second.
constexpr double kPerDayToPerSecond = 1.1574074074074073e-05;
constexpr double kPartitionFactor = 0.15;
constexpr std::size_t kPropertiesLineLimit = 500;
}  // namespace

void CModelParameterSet::ReadChemicalFiles() {
  ReadChemicalOptions();
  ReadChemicalDispersion();
  ReadChemicalParameters();
  ReadChemicalInitialConditions();
  ReadChemicalBedParameters();
}

bool CModelParameterSet::WriteChemicalFiles() {
  return AllWritten({WriteChemicalOptions(), WriteChemicalDispersion(),
                     WriteChemicalParameters(), WriteChemicalInitialConditions(),
                     WriteChemicalBedParameters()});
}

int CModelParameterSet::WriteChemicalOptions() {
  CParameterWriter file(FilePath(".ch_opt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  for (int value : {chemFateProcess, chemFlowField, chemHistoryInterval}) file.Line(value);
  return file.Close();
}

void CModelParameterSet::ReadChemicalOptions() {
  CParameterReader file(FilePath(".ch_opt"));
  if (file.IsOpen()) file.Read(chemFateProcess, chemFlowField, chemHistoryInterval);
}

int CModelParameterSet::WriteChemicalDispersion() {
  CParameterWriter file(FilePath(".ch_dif"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(chemDispersionMethod);
  for (double value : {chemDispersionRatio, chemSchmidtNumber, chemMinDispersion})
    file.Line(value);
  return file.Close();
}

void CModelParameterSet::ReadChemicalDispersion() {
  CParameterReader file(FilePath(".ch_dif"));
  if (file.IsOpen())
    file.Read(chemDispersionMethod, chemDispersionRatio, chemSchmidtNumber, chemMinDispersion);
}

int CModelParameterSet::WriteChemicalParameters() {
  CParameterWriter file(FilePath(".ch_pmt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  for (double value : {chemDecayRateWater, chemDecayRateSediment, chemSedimentationRate,
                       chemPartitionCoefficient, chemBedPorosity, chemVerticalDispersion,
                       chemGasTransferRate, chemMolecularWeight, chemHenryConstant,
                       chemSuspendedSediment})
    file.Line(value);
  return file.Close();
}

void CModelParameterSet::ReadChemicalParameters() {
  CParameterReader file(FilePath(".ch_pmt"));
  if (!file.IsOpen()) return;
  file.Read(chemDecayRateWater, chemDecayRateSediment, chemSedimentationRate,
            chemPartitionCoefficient, chemBedPorosity, chemVerticalDispersion,
            chemGasTransferRate, chemMolecularWeight, chemHenryConstant, chemSuspendedSediment);
}

int CModelParameterSet::WriteChemicalInitialConditions() {
  CParameterWriter file(FilePath(".ch_ini"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(chemWaterInitialType);
  file.Line(chemWaterConcentration);
  return file.Close();
}

void CModelParameterSet::ReadChemicalInitialConditions() {
  CParameterReader file(FilePath(".ch_ini"));
  if (file.IsOpen()) file.Read(chemWaterInitialType, chemWaterConcentration);
}

int CModelParameterSet::WriteChemicalBedParameters() {
  CParameterWriter file(FilePath(".ch_bed"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(chemBedInitialType, chemBedLayerCount);
  file.Line(chemBedLayerThickness);
  file.Line(chemBedConcentration);
  return file.Close();
}

void CModelParameterSet::ReadChemicalBedParameters() {
  CParameterReader file(FilePath(".ch_bed"));
  if (!file.IsOpen()) return;
  file.Read(chemBedInitialType, chemBedLayerCount, chemBedLayerThickness, chemBedConcentration);
  if (g_pGlobalSettings) g_pGlobalSettings->chemBedLayerCount = chemBedLayerCount;
}

void CModelParameterSet::ImportChemicalProperties(const std::string& path) {
  CParameterReader file(path);
  std::string header, properties;
  if (file.IsOpen() && file.ReadLine(header, kPropertiesLineLimit) &&
      file.ReadLine(properties, kPropertiesLineLimit)) {
    const std::vector<std::string_view> tokens = SplitFields(properties);
    double* const targets[] = {&chemDecayRateWater, &chemDecayRateSediment,
                               &chemPartitionCoefficient, &chemMolecularWeight,
                               &chemHenryConstant};
    const double factors[] = {kPerDayToPerSecond, kPerDayToPerSecond, kPartitionFactor, 1.0, 1.0};
    // Token 0 names the chemical.
    for (std::size_t t = 1; t < tokens.size() && t <= std::size(targets); ++t)
      *targets[t - 1] = ParseDouble(tokens[t]) * factors[t - 1];
  }
  WriteChemicalParameters();
}
