// The flow parameter files: the combined .flw_pmt with keyword lines, and its components
// .ph_pmt, .nm_pmt (with .weir and .vege), .sm_pmt and .b90.

#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "formats/ParameterFile.h"

namespace {
// Written after the kinematic viscosity; no reader keeps them.
constexpr double kOtherConstant1 = 32.207;
constexpr double kOtherConstant2 = 0.0000107645;

void MirrorCriticalDepth(double criticalDepth) {
  if (g_pGlobalSettings) g_pGlobalSettings->criticalDepth = criticalDepth;
}

int WriteSingleZero(const std::string& path) {
  CParameterWriter file(path, NumberForm::General);
  file.Line(0);
  return file.Close();
}
}  // namespace

int CModelParameterSet::WriteFlowParameters() {
  CParameterWriter file(FilePath(".flw_pmt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Keywords({"Coriolis", "Gravity", "vonKarman", "Viscoity", "Other", "Other"});
  file.Line(coriolis, gravity, vonKarman, viscosity, kOtherConstant1, kOtherConstant2);
  file.Keywords(
      {"SimulationTime", "TimeStep", "WallCoefficient", "ViscosityCoefficient", "CriticalDepth"});
  file.Line(simulationTime, timeStep, wallCoefficient, viscosityCoefficient, criticalDepth);
  file.Keywords({"RoughnessOption", "Other", "IterationMethod"});
  file.Line(roughnessOption, 0, iterationMethod);
  file.Keywords({"Other", "Other", "IntermediateOutput", "ScreenOutput", "MonitorOutput"});
  file.Line(1, 0, intermediateOutput, screenOutput, monitorOutput);
  file.Keywords(
      {"HistoryOutput", "Other", "Other", "TurbulenceOption", "Other", "QuasiSteadyOption"});
  file.Line(historyOutput, 0, 0, turbulenceOption, 0, quasiSteadyOption);
  file.Keywords({"BedRoughnessOption"});
  file.Line(bedRoughnessOption);
  file.Keywords({"D16", "D50", "D90"});
  file.Line(d16, d50, d90);
  file.Keywords({"CalibrationFactor"});
  file.Line(calibrationFactor);
  if (!file.Close()) return 0;
  MirrorCriticalDepth(criticalDepth);
  return 1;
}

void CModelParameterSet::ReadFlowParameters() {
  CParameterReader file(FilePath(".flw_pmt"));
  if (!file.IsOpen()) return;
  // The global dry depth follows only a depth that the file gave.
  if (!ReadFlowConstants(file)) return;
  MirrorCriticalDepth(criticalDepth);
  ReadFlowOptions(file);
}

bool CModelParameterSet::ReadFlowConstants(CParameterReader& file) {
  file.PassKeywordLine();
  if (!file.Read(coriolis, gravity, vonKarman, viscosity) || !file.SkipDoubles(2)) return false;
  file.PassKeywordLine();
  return file.Read(simulationTime, timeStep, wallCoefficient, viscosityCoefficient,
                   criticalDepth);
}

void CModelParameterSet::ReadFlowOptions(CParameterReader& file) {
  file.PassKeywordLine();
  if (!file.Read(roughnessOption) || !file.SkipInts(1) || !file.Read(iterationMethod)) return;
  file.PassKeywordLine();
  if (!file.SkipInts(2) || !file.Read(intermediateOutput, screenOutput, monitorOutput)) return;
  file.PassKeywordLine();
  if (!file.Read(historyOutput) || !file.SkipInts(2) || !file.Read(turbulenceOption) ||
      !file.SkipInts(1) || !file.Read(quasiSteadyOption))
    return;
  file.PassKeywordLine();
  if (!file.Read(bedRoughnessOption)) return;
  file.PassKeywordLine();
  if (!file.Read(d16, d50, d90)) return;
  file.PassKeywordLine();
  file.Read(calibrationFactor);
}

int CModelParameterSet::WritePhysicalParameters() {
  CParameterWriter file(FilePath(".ph_pmt"), NumberForm::Fixed8);
  if (!file.IsOpen()) return 0;
  file.Line(coriolis, gravity, vonKarman, viscosity, kOtherConstant1, kOtherConstant2);
  return file.Close();
}

void CModelParameterSet::ReadPhysicalParameters() {
  CParameterReader file(FilePath(".ph_pmt"));
  if (file.IsOpen()) file.Read(coriolis, gravity, vonKarman, viscosity);
}

int CModelParameterSet::WriteNumericalParameters() {
  CParameterWriter file(FilePath(".nm_pmt"), NumberForm::Fixed8);
  if (!file.IsOpen()) return 0;
  file.Line(simulationTime, timeStep, wallCoefficient, viscosityCoefficient, criticalDepth);
  file.Line(roughnessOption, 0, iterationMethod);
  if (!file.Close()) return 0;
  const int weir = WriteSingleZero(FilePath(".weir"));
  const int vegetation = WriteSingleZero(FilePath(".vege"));
  return weir & vegetation;
}

void CModelParameterSet::ReadNumericalParameters() {
  CParameterReader file(FilePath(".nm_pmt"));
  if (!file.IsOpen()) return;
  if (!file.Read(simulationTime, timeStep, wallCoefficient, viscosityCoefficient, criticalDepth))
    return;
  MirrorCriticalDepth(criticalDepth);
  if (file.Read(roughnessOption) && file.SkipInts(1)) file.Read(iterationMethod);
}

int CModelParameterSet::WriteOutputOptions() {
  CParameterWriter file(FilePath(".sm_pmt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(1, 0, intermediateOutput, screenOutput, monitorOutput);
  file.Line(historyOutput, 0, 0, turbulenceOption, 0, quasiSteadyOption);
  return file.Close();
}

void CModelParameterSet::ReadOutputOptions() {
  CParameterReader file(FilePath(".sm_pmt"));
  if (!file.IsOpen()) return;
  if (!file.SkipInts(2) || !file.Read(intermediateOutput, screenOutput, monitorOutput)) return;
  if (file.Read(historyOutput) && file.SkipInts(2) && file.Read(turbulenceOption) &&
      file.SkipInts(1))
    file.Read(quasiSteadyOption);
}

int CModelParameterSet::WriteBedRoughnessParameters() {
  CParameterWriter file(FilePath(".b90"), NumberForm::Fixed8);
  if (!file.IsOpen()) return 0;
  file.Line(bedRoughnessOption);
  file.Line(d16, d50, d90);
  file.Line(calibrationFactor);
  file.Line(0);
  return file.Close();
}

void CModelParameterSet::ReadBedRoughnessParameters() {
  CParameterReader file(FilePath(".b90"));
  if (file.IsOpen()) file.Read(bedRoughnessOption, d16, d50, d90, calibrationFactor);
}
