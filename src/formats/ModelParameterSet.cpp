/*
 * Runs the reading and writing of a case's parameter files. A typical method builds a path with
 * FilePath, hands it to a file-family function together with this set, which stands in for the
 * parameter groups it inherits, and passes the outcome on: reads to Report or ReportAndMirror,
 * writes to Written. Some values are also copied into g_pGlobalSettings when it exists, and failed
 * writes collect in unwrittenFiles. caseFolder and caseName must be set before the first file
 * operation, and ReadAll's order matters because later files can replace values given by earlier
 * ones.
 */
#include "formats/ModelParameterSet.h"

#include <algorithm>

#include "formats/ChemicalParameterFiles.h"
#include "formats/CohesiveParameterFiles.h"
#include "formats/FlowParameterFiles.h"
#include "formats/ParameterFile.h"
#include "formats/WaterQualityParameterFiles.h"
#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

namespace {
// Shows the message a parameter file left, when it left one; true when the outcome is Done.
bool Report(const FileOutcome& outcome) {
  // The message is tested apart from the result, so an outcome that is Done can still show one.
  if (outcome.HasMessage()) ShowError(outcome.message, outcome.caption);
  return outcome.Ok();
}

// The global settings follow a value that the file gave.
template <typename Value>
void ReportAndMirror(const MirroredRead<Value>& read, Value CGlobalSettings::*mirror) {
  // Report's result is not used here: whether the global value changes depends only on `mirrored`
  // being set. With no global settings object the value stays in the set alone.
  Report(read.outcome);
  if (read.mirrored && g_pGlobalSettings) g_pGlobalSettings->*mirror = *read.mirrored;
}

SizeClassFileContent SizeClassContent(const SSizeClassParameters& sizes) {
  SizeClassFileContent content;
  // The count goes out as held, even when it is negative or larger than the number of diameters;
  // only the diameters are trimmed below.
  content.classCount = sizes.numberOfSizeClasses;
  // A negative count is raised to 0 before the conversion, since as a std::size_t it would turn
  // into a huge number.
  const std::size_t classes = static_cast<std::size_t>(std::max(sizes.numberOfSizeClasses, 0));
  // Keeps the copied range inside the vector: 5 classes with 3 diameters held copy 3, and 2
  // classes with 3 held copy 2.
  const std::size_t held = std::min(classes, sizes.sizeClassDiameters.size());
  content.diameters.assign(sizes.sizeClassDiameters.begin(),
                           sizes.sizeClassDiameters.begin() + static_cast<std::ptrdiff_t>(held));
  content.bedLayerCount = sizes.numberOfBedLayers;
  content.minThickness = sizes.minThickness;
  return content;
}

// A file of no classes changes nothing; diameters it does not give stay at the new value.
void TakeSizeClasses(const SizeClassFileContent& content, SSizeClassParameters& sizes) {
  if (content.classCount <= 0) return;
  // The count must be set before the diameters, because setting it renews them all. With a count
  // of 4 and 2 diameters in the file, classes 0 and 1 take the file's values and classes 2 and 3
  // keep 0.000001 m.
  sizes.SetSizeClassCount(content.classCount);
  for (std::size_t c = 0; c < content.diameters.size(); ++c)
    sizes.SetSizeClassDiameter(static_cast<int>(c), content.diameters[c]);
  // Both of these are optional in the content; one that is absent leaves the value already held.
  if (content.bedLayerCount) sizes.numberOfBedLayers = *content.bedLayerCount;
  if (content.minThickness) sizes.minThickness = *content.minThickness;
}
}  // namespace

// All three curve sets exist from the start. windCurves and wqCurves must stay non-null, as their
// file methods dereference them directly; only cohesiveCurves may be dropped, because
// CohesiveCurves makes it again.
CModelParameterSet::CModelParameterSet()
    : windCurves(std::make_unique<CDataSet>()),
      cohesiveCurves(std::make_unique<CDataSet>()),
      wqCurves(std::make_unique<CDataSet>()) {
  // The initial concentrations of the eight water-quality constituents.
  wqCurves->AddSeriesVariable("WQINICON", 0, kConstituentCount);
}

// Built anew on each call, so a change of caseFolder or caseName redirects the next file
// operation. Folder "runs/a", name "a" and extension ".wind" give "runs/a/a.wind" before the
// conversion to a native path.
std::string CModelParameterSet::FilePath(const std::string& extension) const {
  return ToNativePath(caseFolder + "/" + caseName + extension);
}

int CModelParameterSet::Written(const FileOutcome& outcome, const char* extension) {
  // Separates a file that could not be written from one its writer declined to write: both return
  // 0, but only the first is listed. The search keeps a path from being listed twice, and a later
  // success does not take it off the list.
  if (outcome.WriteFailed()) {
    const std::string path = FilePath(extension);
    if (std::find(unwrittenFiles.begin(), unwrittenFiles.end(), path) == unwrittenFiles.end())
      unwrittenFiles.push_back(path);
  }
  return Report(outcome) ? 1 : 0;
}

// Readers use this because they need a set to fill. The writers pass the raw pointer instead, so
// saving does not create a set.
CDataSet& CModelParameterSet::CohesiveCurves() {
  if (!cohesiveCurves) cohesiveCurves = std::make_unique<CDataSet>();
  return *cohesiveCurves;
}

void CModelParameterSet::ReadAll() {
  ReadBedRoughnessParameters();
  ReadNumericalParameters();
  ReadSedimentTransportOptions();
  ReadPhysicalParameters();
  ReadSedimentGeneralParameters();
  ReadOutputOptions();
  ReadSizeClassFile();
  ReadWindParameters();
  ReadBankErosionParameters();
  Read3DParameters();
  // Both this file and .nm_pmt above can set the global critical depth. Being read later, .flw_pmt
  // prevails when both give one.
  ReadFlowParameters();
  ReadSedimentParameters();
  ReadWaterQualityFiles();
  ReadChemicalFiles();
  ReadCohesiveFiles();
}

int CModelParameterSet::WriteAll(int includeOtherModels) {
  // Results are gathered with &=, which still runs the call on its right when an earlier file has
  // failed; && would skip the remaining files. This relies on each writer returning exactly 0 or
  // 1.
  int written = 1;
  written &= WriteBedRoughnessParameters();
  written &= WriteNumericalParameters();
  written &= WriteSedimentTransportOptions();
  written &= WritePhysicalParameters();
  written &= WriteSedimentGeneralParameters();
  written &= WriteOutputOptions();
  const int sizeClasses = WriteSizeClassFile();
  // Above the limit the result is dropped, so a set with one class too many does not turn the
  // whole save into a failure.
  if (numberOfSizeClasses <= kSizeClassFileLimit) written &= sizeClasses;
  // A wind refusal has been told to the user already and leaves .wind as it was on purpose.
  const bool windCompatible = IsWindCompatibleWithTurbulence();
  const int wind = WriteWindParameters();
  // With a compatible pair a 0 means a real failure and counts; with a contradictory pair
  // `written` keeps its value.
  if (windCompatible) written &= wind;
  written &= WriteFlowParameters();
  // This call is also what writes .bank during WriteAll, and it writes .sgp, .ns_pmt and .sd_pmt
  // once more. When .sed_pmt itself fails, those companions are not reached, so .bank is then not
  // written.
  written &= WriteSedimentParameters();
  written &= Write3DParameters();
  // Only the value 1 adds the other models; any other number, not just 0, ends here.
  if (includeOtherModels != 1) return written;
  // Each group writes all its files even when one of them fails.
  const bool waterQuality = WriteWaterQualityFiles();
  const bool chemical = WriteChemicalFiles();
  const bool cohesive = WriteCohesiveFiles();
  // The three group results are already in variables, so the short circuit of && cannot skip a
  // group.
  return written && waterQuality && chemical && cohesive ? 1 : 0;
}

// Flow files

int CModelParameterSet::WriteFlowParameters() {
  // The set is passed once for each parameter group the file draws on; both arguments are the same
  // object.
  const int written =
      Written(WriteFlowParameterFile(FilePath(".flw_pmt"), *this, *this), ".flw_pmt");
  // The global value follows only after a successful write, so a failed save leaves it as it was.
  if (written && g_pGlobalSettings) g_pGlobalSettings->criticalDepth = criticalDepth;
  return written;
}
void CModelParameterSet::ReadFlowParameters() {
  ReportAndMirror(ReadFlowParameterFile(FilePath(".flw_pmt"), *this, *this),
                  &CGlobalSettings::criticalDepth);
}
int CModelParameterSet::WritePhysicalParameters() {
  return Written(WritePhysicalParameterFile(FilePath(".ph_pmt"), *this), ".ph_pmt");
}
void CModelParameterSet::ReadPhysicalParameters() {
  Report(ReadPhysicalParameterFile(FilePath(".ph_pmt"), *this));
}
int CModelParameterSet::WriteNumericalParameters() {
  // One call covers three files but gives one outcome, so a failure reported for .weir or .vege is
  // listed in unwrittenFiles under the .nm_pmt path.
  return Written(
      WriteNumericalParameterFile(FilePath(".nm_pmt"), FilePath(".weir"), FilePath(".vege"), *this),
      ".nm_pmt");
}
void CModelParameterSet::ReadNumericalParameters() {
  ReportAndMirror(ReadNumericalParameterFile(FilePath(".nm_pmt"), *this),
                  &CGlobalSettings::criticalDepth);
}
int CModelParameterSet::WriteOutputOptions() {
  return Written(WriteOutputOptionFile(FilePath(".sm_pmt"), *this), ".sm_pmt");
}
void CModelParameterSet::ReadOutputOptions() {
  Report(ReadOutputOptionFile(FilePath(".sm_pmt"), *this));
}
int CModelParameterSet::WriteBedRoughnessParameters() {
  return Written(WriteBedRoughnessFile(FilePath(".b90"), *this), ".b90");
}
void CModelParameterSet::ReadBedRoughnessParameters() {
  Report(ReadBedRoughnessFile(FilePath(".b90"), *this));
}

// Sediment files

int CModelParameterSet::WriteSedimentParameters() {
  // The main file goes first, and when it is not written the companions are left untouched. Once
  // it is written, all four companions are tried even if one of them fails.
  if (!Written(WriteSedimentParameterFile(FilePath(".sed_pmt"), *this, *this, *this), ".sed_pmt"))
    return 0;
  // The companion files follow from the same set; a size-class file left alone for having
  // too many classes is no failure.
  int written = 1;
  const int sizeClasses = WriteSizeClassFile();
  if (numberOfSizeClasses <= kSizeClassFileLimit) written &= sizeClasses;
  written &= WriteBankErosionParameters();
  written &= WriteSedimentTransportOptions();
  written &= WriteSedimentGeneralParameters();
  return written;
}
void CModelParameterSet::ReadSedimentParameters() {
  // The global bed sample count follows when the file gives one.
  ReportAndMirror(ReadSedimentParameterFile(FilePath(".sed_pmt"), *this, *this, *this),
                  &CGlobalSettings::bedSampleCount);
}
int CModelParameterSet::WriteSedimentGeneralParameters() {
  return Written(WriteSedimentGeneralFile(FilePath(".sd_pmt"), *this), ".sd_pmt");
}
void CModelParameterSet::ReadSedimentGeneralParameters() {
  Report(ReadSedimentGeneralFile(FilePath(".sd_pmt"), *this));
}
int CModelParameterSet::WriteSedimentTransportOptions() {
  return Written(WriteSedimentTransportFile(FilePath(".ns_pmt"), *this), ".ns_pmt");
}
void CModelParameterSet::ReadSedimentTransportOptions() {
  Report(ReadSedimentTransportFile(FilePath(".ns_pmt"), *this));
}
int CModelParameterSet::WriteSizeClassFile() {
  // The leading :: is needed: inside the class the plain name finds this method, which takes no
  // arguments, and hides the free function.
  return Written(::WriteSizeClassFile(FilePath(".sgp"), SizeClassContent(*this)), ".sgp");
}
void CModelParameterSet::ReadSizeClassFile() {
  const FileRead<SizeClassFileContent> read = ::ReadSizeClassFile(FilePath(".sgp"), {});
  // A refused or missing file, or one with no classes, changes neither the global count nor the
  // set. The test must come before the next line, which would otherwise store a count the set does
  // not take.
  if (!Report(read.outcome) || read.record.classCount <= 0) return;
  if (g_pGlobalSettings) g_pGlobalSettings->sizeClassCount = read.record.classCount;
  TakeSizeClasses(read.record, *this);
}
int CModelParameterSet::WriteBankErosionParameters() {
  return Written(WriteBankErosionFile(FilePath(".bank"), *this), ".bank");
}
void CModelParameterSet::ReadBankErosionParameters() {
  Report(ReadBankErosionFile(FilePath(".bank"), *this));
}

// The base name must be spelled out in both of these methods; without it each would call itself
// without end.
void CModelParameterSet::SetSizeClassCount(int n) { SSizeClassParameters::SetSizeClassCount(n); }
void CModelParameterSet::SetSizeClassDiameter(int index, double diameter) {
  SSizeClassParameters::SetSizeClassDiameter(index, diameter);
}

// 3D and wind files

int CModelParameterSet::Write3DParameters() {
  return Written(WriteThreeDParameterFile(FilePath(".pmt3d"), *this), ".pmt3d");
}
void CModelParameterSet::Read3DParameters() {
  Report(ReadThreeDParameterFile(FilePath(".pmt3d"), *this));
}
int CModelParameterSet::WriteWindParameters() {
  // The writer is given the turbulence option so that it can refuse a contradicting wind type. The
  // read below is not given it, so a contradiction in a loaded case is left for the write or
  // IsWindCompatibleWithTurbulence to find.
  return Written(WriteWindParameterFile(FilePath(".wind"), *this, turbulenceOption, *windCurves),
                 ".wind");
}
void CModelParameterSet::ReadWindParameters() {
  Report(ReadWindParameterFile(FilePath(".wind"), *this, *windCurves));
}
bool CModelParameterSet::IsWindCompatibleWithTurbulence() const {
  return ::IsWindCompatibleWithTurbulence(*this, turbulenceOption);
}

// Cohesive-sediment files

void CModelParameterSet::ReadCohesiveFiles() {
  ReadCohesiveSizeGroups();  // first: the samples are laid out by its class count
  ReadCohesiveBedSamples();
  ReadCohesiveConsolidation();
  ReadCohesiveParameters();
}
bool CModelParameterSet::WriteCohesiveFiles() {
  // The braces evaluate every writer, from left to right, before AllWritten is entered, so one
  // failure does not keep the later files from being written. The chemical and water-quality
  // groups rely on the same rule.
  return AllWritten({WriteCohesiveSizeGroups(), WriteCohesiveBedSamples(),
                     WriteCohesiveConsolidation(), WriteCohesiveParameters()});
}
void CModelParameterSet::ReadCohesiveSizeGroups() {
  Report(ReadCohesiveSizeGroupFile(FilePath(".cs_sgp"), *this, CohesiveCurves()));
}
int CModelParameterSet::WriteCohesiveSizeGroups() {
  // The pointer is null when the curves have been dropped, and it is passed on that way; the same
  // holds for the bed samples.
  return Written(WriteCohesiveSizeGroupFile(FilePath(".cs_sgp"), *this, cohesiveCurves.get()),
                 ".cs_sgp");
}
void CModelParameterSet::ReadCohesiveBedSamples() {
  // Also brings the global cohesive bed layer count into step when the file gives one.
  ReportAndMirror(ReadCohesiveBedSampleFile(FilePath(".cs_sample"), *this, CohesiveCurves()),
                  &CGlobalSettings::cohesiveBedLayerCount);
}
int CModelParameterSet::WriteCohesiveBedSamples() {
  return Written(WriteCohesiveBedSampleFile(FilePath(".cs_sample"), *this, cohesiveCurves.get()),
                 ".cs_sample");
}
void CModelParameterSet::ReadCohesiveConsolidation() {
  Report(ReadCohesiveConsolidationFile(FilePath(".cs_consld"), *this));
}
int CModelParameterSet::WriteCohesiveConsolidation() {
  return Written(WriteCohesiveConsolidationFile(FilePath(".cs_consld"), *this), ".cs_consld");
}
void CModelParameterSet::ReadCohesiveParameters() {
  Report(ReadCohesiveParameterFile(FilePath(".cs_pmt"), *this));
}
int CModelParameterSet::WriteCohesiveParameters() {
  return Written(WriteCohesiveParameterFile(FilePath(".cs_pmt"), *this), ".cs_pmt");
}

// Chemical files

void CModelParameterSet::ReadChemicalFiles() {
  ReadChemicalOptions();
  ReadChemicalDispersion();
  ReadChemicalParameters();
  ReadChemicalInitialConditions();
  ReadChemicalBedParameters();
}
bool CModelParameterSet::WriteChemicalFiles() {
  return AllWritten({WriteChemicalOptions(), WriteChemicalDispersion(), WriteChemicalParameters(),
                     WriteChemicalInitialConditions(), WriteChemicalBedParameters()});
}
void CModelParameterSet::ReadChemicalOptions() {
  Report(ReadChemicalOptionFile(FilePath(".ch_opt"), *this));
}
int CModelParameterSet::WriteChemicalOptions() {
  return Written(WriteChemicalOptionFile(FilePath(".ch_opt"), *this), ".ch_opt");
}
void CModelParameterSet::ReadChemicalDispersion() {
  Report(ReadChemicalDispersionFile(FilePath(".ch_dif"), *this));
}
int CModelParameterSet::WriteChemicalDispersion() {
  return Written(WriteChemicalDispersionFile(FilePath(".ch_dif"), *this), ".ch_dif");
}
void CModelParameterSet::ReadChemicalParameters() {
  Report(ReadChemicalParameterFile(FilePath(".ch_pmt"), *this));
}
int CModelParameterSet::WriteChemicalParameters() {
  return Written(WriteChemicalParameterFile(FilePath(".ch_pmt"), *this), ".ch_pmt");
}
void CModelParameterSet::ReadChemicalInitialConditions() {
  Report(ReadChemicalInitialConditionFile(FilePath(".ch_ini"), *this));
}
int CModelParameterSet::WriteChemicalInitialConditions() {
  return Written(WriteChemicalInitialConditionFile(FilePath(".ch_ini"), *this), ".ch_ini");
}
void CModelParameterSet::ReadChemicalBedParameters() {
  // The bed layer count of the chemical model is mirrored here, separately from the cohesive one.
  ReportAndMirror(ReadChemicalBedFile(FilePath(".ch_bed"), *this),
                  &CGlobalSettings::chemBedLayerCount);
}
int CModelParameterSet::WriteChemicalBedParameters() {
  return Written(WriteChemicalBedFile(FilePath(".ch_bed"), *this), ".ch_bed");
}
void CModelParameterSet::ImportChemicalProperties(const std::string& path) {
  // The result is ignored on purpose, and the method returns nothing. A failure of the write that
  // follows still shows in unwrittenFiles.
  Report(ReadChemicalPropertyTable(path, *this));
  WriteChemicalParameters();  // from the values now held, whether or not the table was read
}

// Water-quality files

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
  // The list order is the order of writing, so .wq_opt is written last although it is read first.
  return AllWritten({WriteWqParameters(), WriteWqInitialConcentrations(), WriteWqTemperature(),
                     WriteWqClimate(), WriteWqProfiles(), WriteWqDispersion(),
                     WriteWqSuspendedSediment(), WriteWqOptions()});
}
void CModelParameterSet::ReadWqOptions() {
  // The global constituent count follows this file when it gives one.
  ReportAndMirror(ReadWqOptionFile(FilePath(".wq_opt"), *this),
                  &CGlobalSettings::wqConstituentCount);
}
int CModelParameterSet::WriteWqOptions() {
  return Written(WriteWqOptionFile(FilePath(".wq_opt"), *this), ".wq_opt");
}
void CModelParameterSet::ReadWqParameters() {
  // wqCurves is shared by the parameter, initial concentration, temperature, climate, profile and
  // suspended sediment files. The option and dispersion files work on the parameter groups alone.
  Report(ReadWqParameterFile(FilePath(".wq_pmt"), *this, *wqCurves));
}
int CModelParameterSet::WriteWqParameters() {
  return Written(WriteWqParameterFile(FilePath(".wq_pmt"), *this, *wqCurves), ".wq_pmt");
}
void CModelParameterSet::ReadWqInitialConcentrations() {
  Report(ReadWqInitialConcentrationFile(FilePath(".wq_ini"), *this, *wqCurves));
}
int CModelParameterSet::WriteWqInitialConcentrations() {
  return Written(WriteWqInitialConcentrationFile(FilePath(".wq_ini"), *this, *wqCurves), ".wq_ini");
}
void CModelParameterSet::ReadWqTemperature() {
  Report(ReadWqTemperatureFile(FilePath(".wq_temp"), *this, *wqCurves));
}
int CModelParameterSet::WriteWqTemperature() {
  return Written(WriteWqTemperatureFile(FilePath(".wq_temp"), *this, *wqCurves), ".wq_temp");
}
void CModelParameterSet::ReadWqClimate() {
  Report(ReadWqClimateFile(FilePath(".wq_cli"), *this, *wqCurves));
}
int CModelParameterSet::WriteWqClimate() {
  return Written(WriteWqClimateFile(FilePath(".wq_cli"), *this, *wqCurves), ".wq_cli");
}
void CModelParameterSet::ReadWqProfiles() {
  Report(ReadWqProfileFile(FilePath(".wq_profile"), *this, *wqCurves));
}
int CModelParameterSet::WriteWqProfiles() {
  return Written(WriteWqProfileFile(FilePath(".wq_profile"), *this, *wqCurves), ".wq_profile");
}
void CModelParameterSet::ReadWqDispersion() {
  Report(ReadWqDispersionFile(FilePath(".wq_dif"), *this));
}
int CModelParameterSet::WriteWqDispersion() {
  return Written(WriteWqDispersionFile(FilePath(".wq_dif"), *this), ".wq_dif");
}
void CModelParameterSet::ReadWqSuspendedSediment() {
  Report(ReadWqSuspendedSedimentFile(FilePath(".wq_ss"), *this, *wqCurves));
}
int CModelParameterSet::WriteWqSuspendedSediment() {
  return Written(WriteWqSuspendedSedimentFile(FilePath(".wq_ss"), *this, *wqCurves), ".wq_ss");
}
// Works from the values held at the time of the call, so roles need deriving again after the
// simulation cycle, a level or an option changes.
void CModelParameterSet::DeriveConstituentRoles() { ::DeriveConstituentRoles(*this); }
