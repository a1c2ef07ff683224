// The sediment parameter files: the combined .sed_pmt with keyword lines (which also holds the
// size classes and the bed samples), .sd_pmt, .ns_pmt, the size-class file .sgp and the bank
// erosion file .bank.

#include <cmath>
#include <string>

#include "io/TextFields.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "formats/ParameterFile.h"

namespace {
// The .bank header line is looked at in a read of this many characters.
constexpr std::size_t kBankHeaderLimit = 150;

bool CarriesAdaptationLength(int transportOption) {
  return transportOption == 3 || transportOption == 4;
}
bool CarriesAdaptationFactor(int transportOption) {
  return transportOption == 3 || transportOption == 5;
}

double ClampedPorosity(double porosity) {
  return std::fabs(porosity) > 1.0 ? CBedSample::kDefaultPorosity : porosity;
}

std::string Count(int count) { return std::to_string(count); }
}  // namespace

bool CModelParameterSet::AreSamplesWritable() const {
  if (sampleCount < 0 || sampleCount > kSampleTableSize) return false;
  if (numberOfSizeClasses > static_cast<int>(sizeClassDiameters.size())) return false;
  for (int s = 0; s < sampleCount; ++s) {
    const CBedSample& sample = bedSamples[s];
    // Every sample in use gives one fraction per size class.
    if (sample.HasValues() && sample.GetClassCount() != numberOfSizeClasses) return false;
  }
  return true;
}

namespace {
// The transport options of .sed_pmt, the optional blocks included.
void WriteTransportBlock(CParameterWriter& file, const SSedimentParameters& sediment) {
  file.Keywords({"SedimentTransportOption"});
  file.Line(sediment.sedimentTransportOption);
  file.Keywords({"TransportEquation"});
  file.Line(sediment.transportEquation);
  file.Keywords({"RoughnessCalculationMethod"});
  file.Line(sediment.roughnessCalculationMethod);
  file.Keywords({"SteadyOrUnsteady"});
  file.Line(sediment.steadyOrUnsteady);
  file.Keywords({"AdaptationLengthOption", "AdaptationFactorOption"});
  file.Line(sediment.adaptationLengthOption, sediment.adaptationFactorOption);
  if (sediment.adaptationLengthOption == 1) {
    file.Keywords({"AdaptationLength"});
    file.Line(sediment.adaptationLength);
  }
  if (sediment.adaptationFactorOption == 1) {
    file.Keywords({"AdapatationFactor"});
    file.Line(sediment.adaptationFactor);
  }
  if (sediment.sedimentTransportOption == CModelParameterSet::kCohesiveTransport) {
    file.Keywords({"CohesiveSedimentSettings"});
    file.ValuesLine(sediment.cohesiveSettings);
  }
}

// The fractions of every sample in use (a line each), then their porosities. A sample
// without values stands for fractions of 1 and the usual porosity.
void WriteSamplesBlock(CParameterWriter& file, const SBedSampleTable& table, int classes) {
  file.Line(table.sampleCount);
  std::vector<double> fractions;
  for (int s = 0; s < table.sampleCount; ++s) {
    const CBedSample& sample = table.bedSamples[s];
    fractions.assign(static_cast<std::size_t>(std::max(classes, 0)), 1.0);
    for (int c = 0; sample.HasValues() && c < classes; ++c) fractions[c] = sample.GetFraction(c);
    file.TrailingTabLine(fractions);
  }
  for (int s = 0; s < table.sampleCount; ++s) {
    const CBedSample& sample = table.bedSamples[s];
    file.Line(sample.HasValues() ? sample.GetPorosity() : CBedSample::kDefaultPorosity);
  }
}
}  // namespace

int CModelParameterSet::WriteSedimentParameters() {
  if (!AreSamplesWritable()) return 0;
  CParameterWriter file(FilePath(".sed_pmt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Keywords({"Other", "Other", "Other", "Other"});
  file.Line(0, 0, 1, 0);
  file.Keywords({"SpecificGravity", "Other", "TimeStepFactor", "TimeAsjust", "BedChangeLimit",
                 "Other"});
  file.Line(specificGravity, 0, timeStepFactor, timeAdjust, bedChangeLimit, 1);
  file.Keywords({"CurvatureOption", "AverageWidth"});
  file.Line(curvatureOption, averageWidth);
  WriteTransportBlock(file, *this);
  file.Keywords({"NumberofSizeClasses"});
  file.Line(numberOfSizeClasses);
  file.Keywords({"SizeGroup"});
  for (int c = 0; c < numberOfSizeClasses; ++c) file.Line(sizeClassDiameters[c]);
  file.Keywords({"NumberofBedLayers", "MinThickness"});
  file.Line(numberOfBedLayers, minThickness);
  WriteSamplesBlock(file, *this, numberOfSizeClasses);
  file.Line(schmidtNumber, bedRockOption, rockErosionCoefficient);
  if (!file.Close()) return 0;

  int written = 1;
  const int sizeClasses = WriteSizeClassFile();
  if (numberOfSizeClasses <= kSizeClassFileLimit) written &= sizeClasses;
  written &= WriteBankErosionParameters();
  written &= WriteSedimentTransportOptions();
  written &= WriteSedimentGeneralParameters();
  return written;
}

void CModelParameterSet::ReadSedimentParameters() {
  CParameterReader file(FilePath(".sed_pmt"));
  if (!file.IsOpen()) return;
  // A count that does not fit leaves the set as it was before the file.
  const SSedimentParameters sediment = *this;
  const SSizeClassParameters sizeClasses = *this;
  const SBedSampleTable samples = *this;
  const std::string refusal = ReadSedimentValues(file);
  if (refusal.empty()) return;
  static_cast<SSedimentParameters&>(*this) = sediment;
  static_cast<SSizeClassParameters&>(*this) = sizeClasses;
  static_cast<SBedSampleTable&>(*this) = samples;
  ReportRefusedParameterFile(FilePath(".sed_pmt"), refusal);
}

std::string CModelParameterSet::ReadSedimentValues(CParameterReader& file) {
  return ReadSedimentOptions(file) ? ReadSedimentTables(file) : std::string();
}

bool CModelParameterSet::ReadSedimentOptions(CParameterReader& file) {
  file.PassKeywordLine();
  if (!file.SkipInts(4)) return false;
  file.PassKeywordLine();
  if (!file.Read(specificGravity) || !file.SkipDoubles(1) ||
      !file.Read(timeStepFactor, timeAdjust, bedChangeLimit) || !file.SkipDoubles(1))
    return false;
  file.PassKeywordLine();
  if (!file.Read(curvatureOption, averageWidth)) return false;
  for (int* option : {&sedimentTransportOption, &transportEquation, &roughnessCalculationMethod,
                      &steadyOrUnsteady}) {
    file.PassKeywordLine();
    if (!file.Read(*option)) return false;
  }
  file.PassKeywordLine();
  if (!file.Read(adaptationLengthOption, adaptationFactorOption)) return false;
  if (adaptationLengthOption == 1) {
    file.PassKeywordLine();
    if (!file.Read(adaptationLength)) return false;
  }
  if (adaptationFactorOption == 1) {
    file.PassKeywordLine();
    if (!file.Read(adaptationFactor)) return false;
  }
  if (sedimentTransportOption == kCohesiveTransport) {
    file.PassKeywordLine();
    for (double& setting : cohesiveSettings)
      if (!file.Read(setting)) return false;
  }
  return true;
}

// The size classes, bed layers, samples and the last line. Empty, or why the file is refused.
std::string CModelParameterSet::ReadSedimentTables(CParameterReader& file) {
  file.PassKeywordLine();
  int classes = 0;
  if (!file.Read(classes)) return {};
  if (IsImplausibleCount(classes, file)) return "It declares " + Count(classes) + " size classes.";
  SetSizeClassCount(classes);
  file.PassKeywordLine();
  for (int c = 0; c < classes; ++c) {
    double diameter = 0.0;
    if (!file.Read(diameter)) return {};
    SetSizeClassDiameter(c, diameter);
  }
  file.PassKeywordLine();
  if (!file.Read(numberOfBedLayers, minThickness)) return {};

  int samplesInUse = 0;
  if (!file.Read(samplesInUse)) return {};
  if (samplesInUse < 0 || samplesInUse > kSampleTableSize)
    return "It declares " + Count(samplesInUse) + " bed samples; the model holds at most " +
           Count(kSampleTableSize) + ".";
  if (IsImplausibleTable(1ULL * samplesInUse * (classes + 1ULL), file))
    return "It declares " + Count(samplesInUse) + " bed samples of " + Count(classes) +
           " size classes.";
  sampleCount = samplesInUse;
  if (g_pGlobalSettings) g_pGlobalSettings->bedSampleCount = sampleCount;
  for (int s = 0; s < sampleCount; ++s) bedSamples[s].SetSizeClassCount(classes);
  for (int s = 0; s < sampleCount; ++s)
    for (int c = 0; c < classes; ++c) {
      double fraction = 0.0;
      if (!file.Read(fraction)) return {};
      bedSamples[s].SetValue(c, fraction);
    }
  for (int s = 0; s < sampleCount; ++s) {
    double porosity = 0.0;
    if (!file.Read(porosity)) return {};
    bedSamples[s].SetValue(classes, ClampedPorosity(porosity));
  }
  file.Read(schmidtNumber, bedRockOption, rockErosionCoefficient);
  return {};
}

int CModelParameterSet::WriteSedimentGeneralParameters() {
  CParameterWriter file(FilePath(".sd_pmt"), NumberForm::Fixed8);
  if (!file.IsOpen()) return 0;
  file.Line(0, 0, 1, 0);
  file.Line(specificGravity, 0, timeStepFactor, timeAdjust, bedChangeLimit, 1);
  file.Line(curvatureOption, averageWidth);
  file.Line(schmidtNumber);
  file.Line(bedRockOption);
  file.Line(rockErosionCoefficient);
  file.Line(extraSedimentValue);
  return file.Close();
}

void CModelParameterSet::ReadSedimentGeneralParameters() {
  CParameterReader file(FilePath(".sd_pmt"));
  if (!file.IsOpen()) return;
  // The literal values between doubles are taken as doubles, whatever their spelling.
  file.SkipInts(4) && file.Read(specificGravity) && file.SkipDoubles(1) &&
      file.Read(timeStepFactor, timeAdjust, bedChangeLimit) && file.SkipDoubles(1) &&
      file.Read(curvatureOption, averageWidth, schmidtNumber, bedRockOption,
                rockErosionCoefficient, extraSedimentValue);
}

int CModelParameterSet::WriteSedimentTransportOptions() {
  CParameterWriter file(FilePath(".ns_pmt"), NumberForm::Fixed8);
  if (!file.IsOpen()) return 0;
  file.Line(sedimentTransportOption);
  file.Line(transportEquation);
  file.Line(roughnessCalculationMethod);
  file.Line(steadyOrUnsteady);
  file.Line(adaptationLengthOption, adaptationFactorOption);
  if (adaptationLengthOption == 1 && CarriesAdaptationLength(sedimentTransportOption))
    file.Line(adaptationLength);
  if (adaptationFactorOption == 1 && CarriesAdaptationFactor(sedimentTransportOption))
    file.Line(adaptationFactor);
  if (sedimentTransportOption == kCohesiveTransport) file.ValuesLine(cohesiveSettings);
  return file.Close();
}

void CModelParameterSet::ReadSedimentTransportOptions() {
  CParameterReader file(FilePath(".ns_pmt"));
  if (!file.IsOpen()) return;
  if (!file.Read(sedimentTransportOption, transportEquation, roughnessCalculationMethod,
                 steadyOrUnsteady, adaptationLengthOption, adaptationFactorOption))
    return;
  if (adaptationLengthOption == 1 && CarriesAdaptationLength(sedimentTransportOption) &&
      !file.Read(adaptationLength))
    return;
  if (adaptationFactorOption == 1 && CarriesAdaptationFactor(sedimentTransportOption) &&
      !file.Read(adaptationFactor))
    return;
  if (sedimentTransportOption == kCohesiveTransport)
    for (double& setting : cohesiveSettings)
      if (!file.Read(setting)) return;
}

int CModelParameterSet::WriteSizeClassFile() {
  if (numberOfSizeClasses > kSizeClassFileLimit) return 0;
  if (numberOfSizeClasses > static_cast<int>(sizeClassDiameters.size())) return 0;
  CParameterWriter file(FilePath(".sgp"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(numberOfSizeClasses);
  for (int c = 0; c < numberOfSizeClasses; ++c) file.Line(sizeClassDiameters[c]);
  file.Line(numberOfBedLayers, minThickness);
  return file.Close();
}

void CModelParameterSet::ReadSizeClassFile() {
  CParameterReader file(FilePath(".sgp"));
  int classes = 0;
  if (!file.IsOpen() || !file.Read(classes) || classes <= 0) return;
  if (classes > kSizeClassFileLimit) {
    ReportRefusedParameterFile(FilePath(".sgp"),
                               "It declares " + Count(classes) +
                                   " size classes; the file holds at most " +
                                   Count(kSizeClassFileLimit) + ".");
    return;
  }
  if (g_pGlobalSettings) g_pGlobalSettings->sizeClassCount = classes;
  SetSizeClassCount(classes);
  for (int c = 0; c < classes; ++c) {
    double diameter = 0.0;
    if (!file.Read(diameter)) return;
    SetSizeClassDiameter(c, diameter);
  }
  file.Read(numberOfBedLayers, minThickness);
}

int CModelParameterSet::WriteBankErosionParameters() {
  if (bankCount < 0 || bankCount > kBankTableSize) return 0;
  CParameterWriter file(FilePath(".bank"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(bankCount, bankOption);
  for (int b = 0; b < bankCount; ++b) file.Line(bankLocation[b], bankHeight[b], bankSlope[b]);
  for (double value : {criticalShearStress, materialSpecificWeight, frictionAngle, crackDepth,
                       safetyFactor, materialCohesion, materialD50, bankTimeStep})
    file.Line(value);
  file.Line(bankHistoryInterval);
  return file.Close();
}

void CModelParameterSet::ReadBankErosionParameters() {
  const std::string path = FilePath(".bank");
  std::string header;
  {
    CParameterReader first(path);
    if (!first.IsOpen()) return;
    first.ReadLine(header, kBankHeaderLimit);
  }
  // The older layout holds the bank count alone on its first line.
  const bool olderLayout = CountFields(header) == 1;
  CParameterReader file(path);
  int banks = 0;
  if (!file.Read(banks)) return;
  if (banks < 0 || banks > kBankTableSize) {
    ReportRefusedParameterFile(path, "It declares " + Count(banks) +
                                         " banks; the model holds at most " +
                                         Count(kBankTableSize) + ".");
    return;
  }
  bankCount = banks;
  if (!olderLayout && !file.Read(bankOption)) return;
  for (int b = 0; b < bankCount; ++b)
    if (!file.Read(bankLocation[b], bankHeight[b], bankSlope[b])) return;
  file.Read(criticalShearStress, materialSpecificWeight, frictionAngle, crackDepth, safetyFactor,
            materialCohesion, materialD50, bankTimeStep, bankHistoryInterval);
}
