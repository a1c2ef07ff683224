/*
 * Writes and reads a case's flow parameters, either as one combined file with keyword lines or as
 * separate files of bare values. Values are known by position alone, so each reader repeats its
 * writer's order and skips the places where the writer puts fixed numbers. The readers store
 * straight into the caller's structures and stop at the first value they cannot read; fields not
 * reached keep what they held. The two readers of files with the critical depth also hand it back,
 * but only once the line holding it has been read in full.
 */
#include "formats/FlowParameterFiles.h"

namespace {
// Written after the kinematic viscosity; no reader keeps them.
constexpr double kOtherConstant1 = 32.207;
constexpr double kOtherConstant2 = 0.0000107645;

// Makes the .weir and .vege files for WriteNumericalParameterFile.
FileOutcome WriteSingleZero(const std::string& path) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(0);
  return file.Close();
}

// Lines 1 to 4 of .flw_pmt; true when all were read.
bool ReadFlowConstants(CParameterReader& file, SFlowParameters& flow) {
  // The keyword line is passed over without comparing its words, so changing a keyword does not
  // affect this reader, but moving a value does.
  file.PassKeywordLine();
  // The two doubles skipped are the constants written after the viscosity. If this line fails, the
  // critical depth on the next value line is not reached.
  if (!file.Read(flow.coriolis, flow.gravity, flow.vonKarman, flow.viscosity) ||
      !file.SkipDoubles(2))
    return false;
  file.PassKeywordLine();
  // The result decides whether the caller gets a depth. On failure here the constants of the line
  // above have already been stored.
  return file.Read(flow.simulationTime, flow.timeStep, flow.wallCoefficient,
                   flow.viscosityCoefficient, flow.criticalDepth);
}

// Returns nothing, since a file that ends among the options still counts as read. Each return
// leaves the later options, and the roughness values after them, as the caller had them.
void ReadFlowOptions(CParameterReader& file, SFlowParameters& flow,
                     SBedRoughnessParameters& roughness) {
  file.PassKeywordLine();
  // The skipped integer is the fixed 0 between the two options.
  if (!file.Read(flow.roughnessOption) || !file.SkipInts(1) || !file.Read(flow.iterationMethod))
    return;
  file.PassKeywordLine();
  // Steps over the fixed 1 and 0 at the start of the line.
  if (!file.SkipInts(2) ||
      !file.Read(flow.intermediateOutput, flow.screenOutput, flow.monitorOutput))
    return;
  file.PassKeywordLine();
  // The places are history, 0, 0, turbulence, 0, quasi-steady, so two integers are skipped and
  // then one.
  if (!file.Read(flow.historyOutput) || !file.SkipInts(2) || !file.Read(flow.turbulenceOption) ||
      !file.SkipInts(1) || !file.Read(flow.quasiSteadyOption))
    return;
  file.PassKeywordLine();
  if (!file.Read(roughness.bedRoughnessOption)) return;
  file.PassKeywordLine();
  if (!file.Read(roughness.d16, roughness.d50, roughness.d90)) return;
  file.PassKeywordLine();
  file.Read(roughness.calibrationFactor);
}
}  // namespace

// Seven pairs of a keyword line and a value line. A change of order or count here needs the same
// change in ReadFlowConstants or ReadFlowOptions.
FileOutcome WriteFlowParameterFile(const std::string& path, const SFlowParameters& flow,
                                   const SBedRoughnessParameters& roughness) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Keywords({"Coriolis", "Gravity", "vonKarman", "Viscoity", "Other", "Other"});
  file.Line(flow.coriolis, flow.gravity, flow.vonKarman, flow.viscosity, kOtherConstant1,
            kOtherConstant2);
  file.Keywords(
      {"SimulationTime", "TimeStep", "WallCoefficient", "ViscosityCoefficient", "CriticalDepth"});
  file.Line(flow.simulationTime, flow.timeStep, flow.wallCoefficient, flow.viscosityCoefficient,
            flow.criticalDepth);
  file.Keywords({"RoughnessOption", "Other", "IterationMethod"});
  // The places named Other get fixed numbers, not values kept from a file read earlier, so reading
  // and rewriting a file resets them.
  file.Line(flow.roughnessOption, 0, flow.iterationMethod);
  file.Keywords({"Other", "Other", "IntermediateOutput", "ScreenOutput", "MonitorOutput"});
  file.Line(1, 0, flow.intermediateOutput, flow.screenOutput, flow.monitorOutput);
  file.Keywords(
      {"HistoryOutput", "Other", "Other", "TurbulenceOption", "Other", "QuasiSteadyOption"});
  file.Line(flow.historyOutput, 0, 0, flow.turbulenceOption, 0, flow.quasiSteadyOption);
  file.Keywords({"BedRoughnessOption"});
  file.Line(roughness.bedRoughnessOption);
  file.Keywords({"D16", "D50", "D90"});
  file.Line(roughness.d16, roughness.d50, roughness.d90);
  file.Keywords({"CalibrationFactor"});
  file.Line(roughness.calibrationFactor);
  return file.Close();
}

MirroredRead<double> ReadFlowParameterFile(const std::string& path, SFlowParameters& flow,
                                           SBedRoughnessParameters& roughness) {
  CParameterReader file(path);
  if (!file.IsOpen()) return {FileOutcome::Missing(), {}};
  // The global dry depth follows only a depth that the file gave.
  if (!ReadFlowConstants(file, flow)) return {};
  ReadFlowOptions(file, flow, roughness);
  // Done even when ReadFlowOptions stopped early, because the depth was already complete by then.
  return {FileOutcome::Done(), flow.criticalDepth};
}

FileOutcome WritePhysicalParameterFile(const std::string& path, const SFlowParameters& flow) {
  CParameterWriter file(path, NumberForm::Fixed8);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The same six values as the first value line of the combined file, without keywords.
  file.Line(flow.coriolis, flow.gravity, flow.vonKarman, flow.viscosity, kOtherConstant1,
            kOtherConstant2);
  return file.Close();
}

FileOutcome ReadPhysicalParameterFile(const std::string& path, SFlowParameters& flow) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Stops after the viscosity, so the two constants behind it need no skipping. The result of Read
  // is not used: a short file is still Done.
  file.Read(flow.coriolis, flow.gravity, flow.vonKarman, flow.viscosity);
  return FileOutcome::Done();
}

FileOutcome WriteNumericalParameterFile(const std::string& path, const std::string& weirPath,
                                        const std::string& vegetationPath,
                                        const SFlowParameters& flow) {
  CParameterWriter file(path, NumberForm::Fixed8);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(flow.simulationTime, flow.timeStep, flow.wallCoefficient, flow.viscosityCoefficient,
            flow.criticalDepth);
  file.Line(flow.roughnessOption, 0, flow.iterationMethod);
  // The .weir and .vege files are left alone unless this file was closed successfully.
  if (!file.Close().Ok()) return FileOutcome::Refused();
  // Both files are tried before the results are combined, so a failure with .weir does not keep
  // .vege from being written. Either failure gives Refused, even where WriteSingleZero reported
  // Missing.
  const bool weir = WriteSingleZero(weirPath).Ok();
  const bool vegetation = WriteSingleZero(vegetationPath).Ok();
  return weir && vegetation ? FileOutcome::Done() : FileOutcome::Refused();
}

MirroredRead<double> ReadNumericalParameterFile(const std::string& path, SFlowParameters& flow) {
  CParameterReader file(path);
  if (!file.IsOpen()) return {FileOutcome::Missing(), {}};
  // These five values are required; without them no depth is handed back.
  if (!file.Read(flow.simulationTime, flow.timeStep, flow.wallCoefficient,
                 flow.viscosityCoefficient, flow.criticalDepth))
    return {};
  // The options are optional: when they are missing the outcome is still Done and the depth is
  // still returned.
  if (file.Read(flow.roughnessOption) && file.SkipInts(1)) file.Read(flow.iterationMethod);
  return {FileOutcome::Done(), flow.criticalDepth};
}

FileOutcome WriteOutputOptionFile(const std::string& path, const SFlowParameters& flow) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Both lines have the same places as the output lines of the combined file, fixed numbers
  // included.
  file.Line(1, 0, flow.intermediateOutput, flow.screenOutput, flow.monitorOutput);
  file.Line(flow.historyOutput, 0, 0, flow.turbulenceOption, 0, flow.quasiSteadyOption);
  return file.Close();
}

FileOutcome ReadOutputOptionFile(const std::string& path, SFlowParameters& flow) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The chain carries on from the first line into the second and ends at the first failure, so the
  // skips must match the fixed numbers WriteOutputOptionFile puts there.
  if (file.SkipInts(2) &&
      file.Read(flow.intermediateOutput, flow.screenOutput, flow.monitorOutput) &&
      file.Read(flow.historyOutput) && file.SkipInts(2) && file.Read(flow.turbulenceOption) &&
      file.SkipInts(1))
    file.Read(flow.quasiSteadyOption);
  return FileOutcome::Done();
}

FileOutcome WriteBedRoughnessFile(const std::string& path,
                                  const SBedRoughnessParameters& roughness) {
  CParameterWriter file(path, NumberForm::Fixed8);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(roughness.bedRoughnessOption);
  file.Line(roughness.d16, roughness.d50, roughness.d90);
  file.Line(roughness.calibrationFactor);
  // A closing 0 that ReadBedRoughnessFile does not read.
  file.Line(0);
  return file.Close();
}

FileOutcome ReadBedRoughnessFile(const std::string& path, SBedRoughnessParameters& roughness) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // One call takes the five values that the writer spreads over three lines.
  file.Read(roughness.bedRoughnessOption, roughness.d16, roughness.d50, roughness.d90,
            roughness.calibrationFactor);
  return FileOutcome::Done();
}
