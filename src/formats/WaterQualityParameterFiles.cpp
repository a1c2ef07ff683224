// The water-quality parameter files .wq_opt, .wq_pmt, .wq_ini, .wq_temp, .wq_cli,
// .wq_profile, .wq_dif and .wq_ss (values only, no keyword lines). Curves are pairs of series
// in wqCurves, the times and the values.

#include <string>
#include <vector>

#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "formats/ParameterFile.h"

namespace {
enum Constituent { kNH3, kNO3, kPO4, kPHYTO, kCBOD, kDO, kON, kOP };
enum Role { kNotInRun = 0, kSimulated = 1, kGiven = 2 };
using Roles = std::array<int, 8>;

// DO cycle by implementation level 1 to 4.
const Roles kDoCycleRoles[] = {
    {0, 0, 0, 0, 1, 1, 0, 0},
    {1, 0, 0, 0, 1, 1, 0, 0},
    {1, 1, 0, 2, 1, 1, 1, 0},
    {1, 1, 2, 2, 1, 1, 1, 0},
};
// Eutrophication cycle by option 1 to 5, then every other option.
const Roles kEutrophicationRoles[] = {
    {2, 2, 2, 1, 0, 0, 0, 0}, {1, 1, 2, 1, 0, 0, 1, 0}, {2, 2, 1, 1, 0, 0, 0, 1},
    {1, 1, 2, 2, 0, 2, 1, 0}, {2, 2, 1, 2, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
};

const char* const kInitialConcentrations = "WQINICON";
const char* const kProfileTime = "WQPROFILETIME";
// The default growth curve: factor 1 every hour.
constexpr double kDefaultGrowthStep = 3600.0;

std::string ProfileName(int j) { return "WQPROFILE_" + std::to_string(j); }

// A pair of n values each (n > 0), the time series added first. Stops at the first value
// that fails; false then.
bool ReadCurvePair(CParameterReader& file, CDataSet& curves, const char* timeName,
                   const char* valueName, int n) {
  if (n <= 0) return true;
  CVariable* time = ReplaceSeries(curves, timeName, n);
  CVariable* value = ReplaceSeries(curves, valueName, n);
  for (int i = 0; i < n; ++i)
    for (CVariable* series : {time, value}) {
      double read = 0.0;
      if (!file.Read(read)) return false;
      series->SetValue(i, read);
    }
  return true;
}

// Both series of at least n values, or false (nothing written).
bool WriteCurvePair(CParameterWriter& file, CDataSet& curves, const char* timeName,
                    const char* valueName, int n) {
  const CVariable* time = SeriesOfAtLeast(curves, timeName, n);
  const CVariable* value = SeriesOfAtLeast(curves, valueName, n);
  if (!time || !value) return false;
  for (int i = 0; i < n; ++i) file.Line(time->GetValue(i), value->GetValue(i));
  return true;
}

// A count that a file cannot hold: refused with a message before anything changes.
bool RefuseImplausible(const CParameterReader& file, int count, const std::string& path,
                       const char* what) {
  if (count <= 0 || !IsImplausibleCount(count, file)) return false;
  ReportRefusedParameterFile(path, "It declares " + std::to_string(count) + " " + what + ".");
  return true;
}
}  // namespace

void CModelParameterSet::ReadWaterQualityFiles() {
  ReadWqOptions();
  ReadWqParameters();
  ReadWqInitialConcentrations();
  ReadWqTemperature();
  ReadWqClimate();
  ReadWqProfiles();
  ReadWqDispersion();
  ReadWqSuspendedSediment();
}

bool CModelParameterSet::WriteWaterQualityFiles() {
  return AllWritten({WriteWqParameters(), WriteWqInitialConcentrations(), WriteWqTemperature(),
                     WriteWqClimate(), WriteWqProfiles(), WriteWqDispersion(),
                     WriteWqSuspendedSediment(), WriteWqOptions()});
}

void CModelParameterSet::DeriveConstituentRoles() {
  if (wqSimulationCycle == 1 && wqDoLevel >= 1 && wqDoLevel <= 4) {
    wqConstituentRole = kDoCycleRoles[wqDoLevel - 1];
  } else if (wqSimulationCycle == 2) {
    const int option = wqEutrophicationOption;
    wqConstituentRole = kEutrophicationRoles[option >= 1 && option <= 5 ? option - 1 : 5];
  }
}

int CModelParameterSet::WriteWqOptions() {
  CParameterWriter file(FilePath(".wq_opt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqSimulationCycle);
  file.Line(wqDoLevel, wqSodOption, wqReaerationOption);
  file.Line(wqKineticsModel, wqEutrophicationOption, wqDiffusiveFluxOption);
  file.LastLine(wqFlowFrameCount);
  DeriveConstituentRoles();
  return file.Close();
}

void CModelParameterSet::ReadWqOptions() {
  CParameterReader file(FilePath(".wq_opt"));
  if (!file.IsOpen()) return;
  file.Read(wqSimulationCycle, wqDoLevel, wqSodOption, wqReaerationOption, wqKineticsModel,
            wqEutrophicationOption, wqDiffusiveFluxOption, wqFlowFrameCount);
  // The oxygen demand of the bed is always given by the user.
  wqSodOption = 2;
  DeriveConstituentRoles();
  int simulated = 0;
  for (int role : wqConstituentRole) simulated += role == kSimulated;
  if (g_pGlobalSettings) g_pGlobalSettings->wqConstituentCount = simulated;
}

int CModelParameterSet::WriteWqParameters() {
  CParameterWriter file(FilePath(".wq_pmt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqGrowthOrdinates);
  file.Line(nitrificationRate, onMineralizationRate, opMineralizationRate, phytoMaxGrowthRate,
            phytoRespirationRate, phytoDeathRate, deoxygenationRate, denitrificationRate,
            sedimentOxygenDemand);
  file.Line(nitrificationTempCoeff, onMineralizationTempCoeff, opMineralizationTempCoeff,
            phytoGrowthTempCoeff, phytoRespirationTempCoeff, phytoDeathTempCoeff,
            deoxygenationTempCoeff, denitrificationTempCoeff, bedActivityTempCoeff);
  file.Line(nitrificationOxygenHalfSat, denitrificationOxygenHalfSat, phytoNitrogenHalfSat,
            phytoPhosphorusCycleHalfSat, phytoPhosphorusHalfSat, cbodOxygenHalfSat);
  file.Line(deadPhytoNToOn, deadPhytoPToOp, nbodDissolvedFraction, dissolvedInorganicPFraction,
            dissolvedCbodFraction, dissolvedOnFraction, dissolvedOpFraction);
  file.Line(nitrogenCarbonRatio, phosphorusCarbonRatio, oxygenCarbonRatio,
            carbonChlorophyllRatio);
  file.Line(cbodSettlingVelocity, phytoSettlingVelocity, po4SettlingVelocity);
  if (!WriteCurvePair(file, *wqCurves, "WQPHYTOTIME", "WQPHYTO", wqGrowthOrdinates))
    for (int i = 0; i < wqGrowthOrdinates; ++i) file.Line(i * kDefaultGrowthStep, 1.0);
  file.Line(reaerationRate, reaerationTempCoeff);
  return file.Close();
}

void CModelParameterSet::ReadWqParameters() {
  CParameterReader file(FilePath(".wq_pmt"));
  int ordinates = 0;
  if (!file.IsOpen() || !file.Read(ordinates)) return;
  if (RefuseImplausible(file, ordinates, FilePath(".wq_pmt"), "growth curve ordinates")) return;
  wqGrowthOrdinates = ordinates;
  if (!file.Read(nitrificationRate, onMineralizationRate, opMineralizationRate,
                 phytoMaxGrowthRate, phytoRespirationRate, phytoDeathRate, deoxygenationRate,
                 denitrificationRate, sedimentOxygenDemand) ||
      !file.Read(nitrificationTempCoeff, onMineralizationTempCoeff, opMineralizationTempCoeff,
                 phytoGrowthTempCoeff, phytoRespirationTempCoeff, phytoDeathTempCoeff,
                 deoxygenationTempCoeff, denitrificationTempCoeff, bedActivityTempCoeff) ||
      !file.Read(nitrificationOxygenHalfSat, denitrificationOxygenHalfSat, phytoNitrogenHalfSat,
                 phytoPhosphorusCycleHalfSat, phytoPhosphorusHalfSat, cbodOxygenHalfSat) ||
      !file.Read(deadPhytoNToOn, deadPhytoPToOp, nbodDissolvedFraction,
                 dissolvedInorganicPFraction, dissolvedCbodFraction, dissolvedOnFraction,
                 dissolvedOpFraction) ||
      !file.Read(nitrogenCarbonRatio, phosphorusCarbonRatio, oxygenCarbonRatio,
                 carbonChlorophyllRatio) ||
      !file.Read(cbodSettlingVelocity, phytoSettlingVelocity, po4SettlingVelocity))
    return;
  if (ReadCurvePair(file, *wqCurves, "WQPHYTOTIME", "WQPHYTO", ordinates))
    file.Read(reaerationRate, reaerationTempCoeff);
}

int CModelParameterSet::WriteWqInitialConcentrations() {
  // The series holds one value per constituent: a larger count cannot be written.
  if (wqUsedConstituentCount > kConstituentCount) return 0;
  CParameterWriter file(FilePath(".wq_ini"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqUsedConstituentCount);
  file.Line(wqInitialDistribution);
  file.Line(wqStartDay);
  const CVariable* initial =
      SeriesOfAtLeast(*wqCurves, kInitialConcentrations, wqUsedConstituentCount);
  if (!initial) {
    file.Close();
    return 0;
  }
  if (wqInitialDistribution == 1) {
    std::vector<double> values;
    for (int c = 0; c < wqUsedConstituentCount; ++c) values.push_back(initial->GetValue(c));
    file.TrailingTabLine(values);
  }
  return file.Close();
}

void CModelParameterSet::ReadWqInitialConcentrations() {
  const std::string path = FilePath(".wq_ini");
  CParameterReader file(path);
  int used = 0;
  if (!file.IsOpen() || !file.Read(used)) return;
  if (used > kConstituentCount) {
    ReportRefusedParameterFile(path, "It declares " + std::to_string(used) +
                                         " constituents; the model knows " +
                                         std::to_string(kConstituentCount) + ".");
    return;
  }
  wqUsedConstituentCount = used;
  if (!file.Read(wqInitialDistribution, wqStartDay)) return;
  if (wqInitialDistribution != 1 || used <= 0) return;
  CVariable* initial = wqCurves->GetVariable(kInitialConcentrations);
  for (int c = 0; c < used; ++c) {
    double value = 0.0;
    if (!file.Read(value)) return;
    if (initial) initial->SetValue(c, value);
  }
}

int CModelParameterSet::WriteWqTemperature() {
  CParameterWriter file(FilePath(".wq_temp"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqTemperatureOrdinates);
  const bool rows =
      WriteCurvePair(file, *wqCurves, "WQTEMPTIME", "WQTEMP", wqTemperatureOrdinates);
  return file.Close() && rows ? 1 : 0;
}

void CModelParameterSet::ReadWqTemperature() {
  CParameterReader file(FilePath(".wq_temp"));
  int ordinates = 0;
  if (!file.IsOpen() || !file.Read(ordinates)) return;
  if (RefuseImplausible(file, ordinates, FilePath(".wq_temp"), "temperature ordinates")) return;
  wqTemperatureOrdinates = ordinates;
  ReadCurvePair(file, *wqCurves, "WQTEMPTIME", "WQTEMP", ordinates);
}

int CModelParameterSet::WriteWqClimate() {
  CParameterWriter file(FilePath(".wq_cli"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqClimateOrdinates);
  file.Line(wqSaturatedLight, wqDaylightFraction, wqLightAttenuation);
  file.Line(wqWindDrag, wqWindSpeed, wqRoughness, wqClimateSpare);
  const bool rows = WriteCurvePair(file, *wqCurves, "WQCLITIME", "WQCLI", wqClimateOrdinates);
  // The light curve matters only when phytoplankton takes part.
  const bool needed = wqConstituentRole[kPHYTO] != kNotInRun;
  return file.Close() && (rows || !needed) ? 1 : 0;
}

void CModelParameterSet::ReadWqClimate() {
  CParameterReader file(FilePath(".wq_cli"));
  int ordinates = 0;
  if (!file.IsOpen() || !file.Read(ordinates)) return;
  if (RefuseImplausible(file, ordinates, FilePath(".wq_cli"), "climate ordinates")) return;
  wqClimateOrdinates = ordinates;
  if (file.Read(wqSaturatedLight, wqDaylightFraction, wqLightAttenuation, wqWindDrag,
                wqWindSpeed, wqRoughness, wqClimateSpare))
    ReadCurvePair(file, *wqCurves, "WQCLITIME", "WQCLI", ordinates);
}

int CModelParameterSet::WriteWqProfiles() {
  CParameterWriter file(FilePath(".wq_profile"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  const int profiles = wqProfileCount, ordinates = wqProfileOrdinates;
  file.Line(profiles);
  file.Line(ordinates);
  const CVariable* time = SeriesOfAtLeast(*wqCurves, kProfileTime, ordinates);
  if (!time) {
    bool anyGiven = false;
    for (int role : wqConstituentRole) anyGiven |= role == kGiven;
    return file.Close() && !anyGiven ? 1 : 0;
  }
  std::vector<const CVariable*> curves;
  for (int j = 0; j < profiles; ++j) {
    curves.push_back(SeriesOfAtLeast(*wqCurves, ProfileName(j), ordinates));
    if (!curves.back()) {
      file.Close();
      return 0;
    }
  }
  std::vector<double> row;
  for (int r = 0; r < ordinates; ++r) {
    row.assign(1, time->GetValue(r));
    for (const CVariable* curve : curves) row.push_back(curve->GetValue(r));
    file.TrailingTabLine(row);
  }
  return file.Close();
}

void CModelParameterSet::ReadWqProfiles() {
  const std::string path = FilePath(".wq_profile");
  CParameterReader file(path);
  int profiles = 0, ordinates = 0;
  if (!file.IsOpen() || !file.Read(profiles)) return;
  if (profiles > 0 && !file.Read(ordinates)) {
    wqProfileCount = profiles;
    return;
  }
  // A profile table beyond the file (or of a negative length) is not one.
  if (profiles > 0 && (IsImplausibleCount(ordinates, file) ||
                       IsImplausibleTable(1ULL * profiles * ordinates, file) ||
                       IsImplausibleCount(profiles, file))) {
    ReportRefusedParameterFile(path, "It declares " + std::to_string(profiles) +
                                         " profiles of " + std::to_string(ordinates) +
                                         " ordinates.");
    return;
  }
  wqProfileCount = profiles;
  if (profiles <= 0) {
    file.Read(wqProfileOrdinates);
    return;
  }
  wqProfileOrdinates = ordinates;
  CVariable* time = ReplaceSeries(*wqCurves, kProfileTime, ordinates);
  for (int j = 0; j < profiles; ++j) wqCurves->RemoveVariableByName(ProfileName(j));
  for (int j = 0; j < profiles; ++j)
    wqCurves->AddSeriesVariable(ProfileName(j), wqCurves->GetVariableCount(), ordinates);
  std::vector<CVariable*> curves;
  for (int j = 0; j < profiles; ++j) curves.push_back(wqCurves->GetVariable(ProfileName(j)));
  for (int r = 0; r < ordinates; ++r) {
    double value = 0.0;
    if (!file.Read(value)) return;
    time->SetValue(r, value);
    for (CVariable* curve : curves) {
      if (!file.Read(value)) return;
      curve->SetValue(r, value);
    }
  }
}

int CModelParameterSet::WriteWqDispersion() {
  CParameterWriter file(FilePath(".wq_dif"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqDispersionMethod);
  for (double value : {wqDispersionRatio, wqSchmidtNumber, wqMinDispersion}) file.Line(value);
  return file.Close();
}

void CModelParameterSet::ReadWqDispersion() {
  CParameterReader file(FilePath(".wq_dif"));
  if (file.IsOpen())
    file.Read(wqDispersionMethod, wqDispersionRatio, wqSchmidtNumber, wqMinDispersion);
}

int CModelParameterSet::WriteWqSuspendedSediment() {
  CParameterWriter file(FilePath(".wq_ss"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(wqSuspendedSedimentOrdinates);
  const bool rows =
      WriteCurvePair(file, *wqCurves, "WQSSTIME", "WQSS", wqSuspendedSedimentOrdinates);
  // Only simulated phytoplankton sees the suspended sediment.
  const bool needed = wqConstituentRole[kPHYTO] == kSimulated;
  return file.Close() && (rows || !needed) ? 1 : 0;
}

void CModelParameterSet::ReadWqSuspendedSediment() {
  CParameterReader file(FilePath(".wq_ss"));
  int ordinates = 0;
  if (!file.IsOpen() || !file.Read(ordinates)) return;
  if (RefuseImplausible(file, ordinates, FilePath(".wq_ss"), "suspended sediment ordinates"))
    return;
  wqSuspendedSedimentOrdinates = ordinates;
  ReadCurvePair(file, *wqCurves, "WQSSTIME", "WQSS", ordinates);
}
