/*
 * Turns the sediment and bank parameter groups into text files and back, with a writer and a
 * reader for each of four layouts. Values are found by place alone, so a writer and its reader
 * must change together. Optional blocks depend on options that stand earlier in the same file, and
 * a reader tests the values it has just read. The combined file is read into copies handed over at
 * the end, because a count can be refused halfway; the other readers fill the caller's group
 * directly. A file that ends early is not refused and keeps what was read.
 */
#include "formats/SedimentParameterFiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "io/TextFields.h"

namespace {
// The .bank header line is looked at in a read of this many characters.
constexpr std::size_t kBankHeaderLimit = 150;

// Asked by both the writer and the reader of .ns_pmt, which must agree on whether the line exists.
// The .sed_pmt functions do not ask it: there the adaptation option alone decides.
bool CarriesAdaptationLength(int transportOption) {
  return transportOption == 3 || transportOption == 4;
}
// Mode 3 passes this test and the one above, so such a file can hold both values, the length
// first.
bool CarriesAdaptationFactor(int transportOption) {
  return transportOption == 3 || transportOption == 5;
}

// A value out of range is replaced by the default, not moved to the nearest bound: 1.5 gives
// kDefaultPorosity, while 1.0 stays 1.0.
double ClampedPorosity(double porosity) {
  return std::fabs(porosity) > 1.0 ? CBedSample::kDefaultPorosity : porosity;
}

std::string Count(int count) { return std::to_string(count); }

// Runs before the output is opened, so that a refusal cannot cost the existing file. The sample
// count is checked first because the loop indexes the table with it, and the class count against
// the diameters because the writer later indexes those. A sample without values passes, as
// WriteSamplesBlock has a fill for it.
bool AreSamplesWritable(const SSizeClassParameters& sizeClasses, const SBedSampleTable& table) {
  const int classes = sizeClasses.numberOfSizeClasses;
  if (table.sampleCount < 0 || table.sampleCount > SBedSampleTable::kSampleTableSize) return false;
  if (classes > static_cast<int>(sizeClasses.sizeClassDiameters.size())) return false;
  for (int s = 0; s < table.sampleCount; ++s) {
    const CBedSample& sample = table.bedSamples[s];
    // Every sample in use gives one fraction per size class.
    if (sample.HasValues() && sample.GetClassCount() != classes) return false;
  }
  return true;
}

// The transport options of .sed_pmt, the optional blocks included.
void WriteTransportBlock(CParameterWriter& file, const SSedimentParameters& sediment) {
  // The sequence of keyword and value lines here is the one ReadSedimentOptions walks through. It
  // passes each keyword line unseen, so a block added or moved here has to be added or moved there
  // as well.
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
  // With the options 1 and 0 the length block follows and the factor block is left out. The reader
  // makes the same tests on the option line above, which is why that line has to come first.
  if (sediment.adaptationLengthOption == 1) {
    file.Keywords({"AdaptationLength"});
    file.Line(sediment.adaptationLength);
  }
  if (sediment.adaptationFactorOption == 1) {
    file.Keywords({"AdapatationFactor"});  // the solver's spelling
    file.Line(sediment.adaptationFactor);
  }
  if (sediment.sedimentTransportOption == kCohesiveTransportMode) {
    file.Keywords({"CohesiveSedimentSettings"});
    file.ValuesLine(sediment.cohesiveSettings);
  }
}

// The fractions of every sample in use (a line each), then their porosities. A sample
// without values stands for fractions of 1 and the usual porosity.
void WriteSamplesBlock(CParameterWriter& file, const SBedSampleTable& table, int classes) {
  // No keyword line stands before this count; the reader takes it directly after the minimum
  // thickness.
  file.Line(table.sampleCount);
  std::vector<double> fractions;
  for (int s = 0; s < table.sampleCount; ++s) {
    const CBedSample& sample = table.bedSamples[s];
    // Refilling with 1.0 for each sample keeps the previous sample's fractions out of this line.
    // The max stops a negative class count from turning into a huge size in the cast.
    fractions.assign(static_cast<std::size_t>(std::max(classes, 0)), 1.0);
    // For a sample without values the loop ends before its first step and the fill remains: with
    // three classes the line holds three ones.
    for (int c = 0; sample.HasValues() && c < classes; ++c) fractions[c] = sample.GetFraction(c);
    file.TrailingTabLine(fractions);
  }
  // A second pass, because the reader expects the fractions of all samples before the first
  // porosity.
  for (int s = 0; s < table.sampleCount; ++s) {
    const CBedSample& sample = table.bedSamples[s];
    file.Line(sample.HasValues() ? sample.GetPorosity() : CBedSample::kDefaultPorosity);
  }
}

// Lines 1 to 16 of .sed_pmt and the optional blocks; true when all were read.
bool ReadSedimentOptions(CParameterReader& file, SSedimentParameters& sediment) {
  // A false result keeps ReadSedimentParameterFile from trying the tables, since the position in
  // the file is then unknown to them. The fields filled before the stop are still handed over.
  file.PassKeywordLine();
  // Steps over the four fixed numbers 0, 0, 1, 0 that the writer puts under its first keyword
  // line.
  if (!file.SkipInts(4)) return false;
  file.PassKeywordLine();
  // The two skips match the fixed 0 after the specific gravity and the fixed 1 that closes the
  // line. Without them each later field would take its neighbour's value.
  if (!file.Read(sediment.specificGravity) || !file.SkipDoubles(1) ||
      !file.Read(sediment.timeStepFactor, sediment.timeAdjust, sediment.bedChangeLimit) ||
      !file.SkipDoubles(1))
    return false;
  file.PassKeywordLine();
  if (!file.Read(sediment.curvatureOption, sediment.averageWidth)) return false;
  // Each of the four options has a keyword line of its own, so the list must keep the order of
  // WriteTransportBlock.
  for (int* option : {&sediment.sedimentTransportOption, &sediment.transportEquation,
                      &sediment.roughnessCalculationMethod, &sediment.steadyOrUnsteady}) {
    file.PassKeywordLine();
    if (!file.Read(*option)) return false;
  }
  file.PassKeywordLine();
  if (!file.Read(sediment.adaptationLengthOption, sediment.adaptationFactorOption)) return false;
  // Tests the option from the file, not the one the caller came with. If the block were expected
  // wrongly, the next keyword line would be passed in its place and all later values would shift.
  if (sediment.adaptationLengthOption == 1) {
    file.PassKeywordLine();
    if (!file.Read(sediment.adaptationLength)) return false;
  }
  if (sediment.adaptationFactorOption == 1) {
    file.PassKeywordLine();
    if (!file.Read(sediment.adaptationFactor)) return false;
  }
  if (sediment.sedimentTransportOption == kCohesiveTransportMode) {
    file.PassKeywordLine();
    for (double& setting : sediment.cohesiveSettings)
      if (!file.Read(setting)) return false;
  }
  return true;
}

// The groups a .sed_pmt fills, read into copies first.
struct SedimentGroups {
  // These start as copies of the caller's groups, so a field the file does not reach keeps its
  // earlier value when the copies are moved back.
  SSedimentParameters sediment;
  SSizeClassParameters sizeClasses;
  SBedSampleTable samples;
};

// The size classes, bed layers, samples and the last line. Empty, or why the file is refused.
// `sampleCount` receives the sample count once it is taken.
std::string ReadSedimentTables(CParameterReader& file, SedimentGroups& groups,
                               std::optional<int>& sampleCount) {
  // There are two ways to stop. A failed read returns an empty string, and the caller keeps what
  // was read; a count that does not fit returns a message, and the caller drops all three copies.
  SSizeClassParameters& sizes = groups.sizeClasses;
  SBedSampleTable& table = groups.samples;
  file.PassKeywordLine();
  int classes = 0;
  if (!file.Read(classes)) return {};
  // Tested before SetSizeClassCount, so that the tables are not sized by a number the file cannot
  // back.
  if (IsImplausibleCount(classes, file)) return "It declares " + Count(classes) + " size classes.";
  sizes.SetSizeClassCount(classes);
  file.PassKeywordLine();
  for (int c = 0; c < classes; ++c) {
    // Goes through a local, so a diameter is set after a successful read and not otherwise.
    double diameter = 0.0;
    if (!file.Read(diameter)) return {};
    sizes.SetSizeClassDiameter(c, diameter);
  }
  file.PassKeywordLine();
  if (!file.Read(sizes.numberOfBedLayers, sizes.minThickness)) return {};

  int samplesInUse = 0;
  if (!file.Read(samplesInUse)) return {};
  // Must come before the loops below, which index the fixed table of samples with this count.
  if (samplesInUse < 0 || samplesInUse > SBedSampleTable::kSampleTableSize)
    return "It declares " + Count(samplesInUse) + " bed samples; the model holds at most " +
           Count(SBedSampleTable::kSampleTableSize) + ".";
  // Each sample brings its fractions and one porosity: 3 samples of 4 classes make 3 x 5 = 15
  // numbers. The ULL factors carry the product out in 64 bits, and the range check above has
  // already ruled out a negative sample count.
  if (IsImplausibleTable(1ULL * samplesInUse * (classes + 1ULL), file))
    return "It declares " + Count(samplesInUse) + " bed samples of " + Count(classes) +
           " size classes.";
  table.sampleCount = samplesInUse;
  // Reported after the last possible refusal but before the fractions are read, so a file that
  // ends among the fractions still gives its sample count.
  sampleCount = samplesInUse;
  // All samples get their size before the first value arrives, so those behind an early end also
  // have the new class count.
  for (int s = 0; s < samplesInUse; ++s) table.bedSamples[s].SetSizeClassCount(classes);
  for (int s = 0; s < samplesInUse; ++s)
    for (int c = 0; c < classes; ++c) {
      double fraction = 0.0;
      if (!file.Read(fraction)) return {};
      table.bedSamples[s].SetValue(c, fraction);
    }
  for (int s = 0; s < samplesInUse; ++s) {
    double porosity = 0.0;
    if (!file.Read(porosity)) return {};
    // The porosity is stored in the place after the last fraction: with 4 classes the fractions
    // take the indices 0 to 3 and the porosity index 4.
    table.bedSamples[s].SetValue(classes, ClampedPorosity(porosity));
  }
  // The result is not tested because nothing follows. A file without this line is accepted, and a
  // refusal is no longer possible here.
  file.Read(groups.sediment.schmidtNumber, groups.sediment.bedRockOption,
            groups.sediment.rockErosionCoefficient);
  return {};
}
}  // namespace

// Lays out options, size classes, bed layers, samples and the closing line in the order the reader
// takes them. Skipped means that the check failed before anything was opened.
FileOutcome WriteSedimentParameterFile(const std::string& path, const SSedimentParameters& sediment,
                                       const SSizeClassParameters& sizeClasses,
                                       const SBedSampleTable& samples) {
  if (!AreSamplesWritable(sizeClasses, samples)) return FileOutcome::Skipped();
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Keywords({"Other", "Other", "Other", "Other"});
  // Fixed values that belong to no field; the reader counts past them, so their number matters to
  // it.
  file.Line(0, 0, 1, 0);
  file.Keywords(
      {"SpecificGravity", "Other", "TimeStepFactor", "TimeAsjust", "BedChangeLimit", "Other"});
  file.Line(sediment.specificGravity, 0, sediment.timeStepFactor, sediment.timeAdjust,
            sediment.bedChangeLimit, 1);
  file.Keywords({"CurvatureOption", "AverageWidth"});
  file.Line(sediment.curvatureOption, sediment.averageWidth);
  WriteTransportBlock(file, sediment);
  const int classes = sizeClasses.numberOfSizeClasses;
  file.Keywords({"NumberofSizeClasses"});
  file.Line(classes);
  file.Keywords({"SizeGroup"});
  // All diameters stand under a single keyword line, one to a line. AreSamplesWritable has made
  // sure that the vector holds at least this many.
  for (int c = 0; c < classes; ++c) file.Line(sizeClasses.sizeClassDiameters[c]);
  file.Keywords({"NumberofBedLayers", "MinThickness"});
  file.Line(sizeClasses.numberOfBedLayers, sizeClasses.minThickness);
  WriteSamplesBlock(file, samples, classes);
  file.Line(sediment.schmidtNumber, sediment.bedRockOption, sediment.rockErosionCoefficient);
  return file.Close();
}

// Reads the options, then the tables if the options were complete, and replaces the caller's
// groups in one go at the end. The sample count is handed back through `mirrored`, which stays
// empty when the file did not get that far.
MirroredRead<int> ReadSedimentParameterFile(const std::string& path, SSedimentParameters& sediment,
                                            SSizeClassParameters& sizeClasses,
                                            SBedSampleTable& samples) {
  CParameterReader file(path);
  if (!file.IsOpen()) return {FileOutcome::Missing(), {}};
  // A count that does not fit leaves the groups as they were before the file.
  SedimentGroups staged{sediment, sizeClasses, samples};
  MirroredRead<int> read;
  if (ReadSedimentOptions(file, staged.sediment)) {
    const std::string refusal = ReadSedimentTables(file, staged, read.mirrored);
    // Leaves before the moves below, which is what keeps the caller's groups unchanged on a
    // refusal.
    if (!refusal.empty()) return {RefusedParameterFile(path, refusal), {}};
  }
  // Reached after an early end too: the fields read so far are taken over along with the copied
  // old values of the rest.
  sediment = std::move(staged.sediment);
  sizeClasses = std::move(staged.sizeClasses);
  samples = std::move(staged.samples);
  return read;
}

// Holds the first values of .sed_pmt and its closing line without keywords, in the Fixed8 form,
// and ends with extraSedimentValue, which .sed_pmt does not carry.
FileOutcome WriteSedimentGeneralFile(const std::string& path, const SSedimentParameters& sediment) {
  CParameterWriter file(path, NumberForm::Fixed8);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(0, 0, 1, 0);
  file.Line(sediment.specificGravity, 0, sediment.timeStepFactor, sediment.timeAdjust,
            sediment.bedChangeLimit, 1);
  file.Line(sediment.curvatureOption, sediment.averageWidth);
  file.Line(sediment.schmidtNumber);
  file.Line(sediment.bedRockOption);
  file.Line(sediment.rockErosionCoefficient);
  file.Line(sediment.extraSedimentValue);
  return file.Close();
}

// The reads form one chain of && in file order, so the first failure stops those behind it and
// their fields keep their values. No count is read, so nothing here can be refused.
FileOutcome ReadSedimentGeneralFile(const std::string& path, SSedimentParameters& sediment) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The literal values between doubles are taken as doubles, whatever their spelling.
  file.SkipInts(4) && file.Read(sediment.specificGravity) && file.SkipDoubles(1) &&
      file.Read(sediment.timeStepFactor, sediment.timeAdjust, sediment.bedChangeLimit) &&
      file.SkipDoubles(1) &&
      file.Read(sediment.curvatureOption, sediment.averageWidth, sediment.schmidtNumber,
                sediment.bedRockOption, sediment.rockErosionCoefficient,
                sediment.extraSedimentValue);
  return FileOutcome::Done();
}

FileOutcome WriteSedimentTransportFile(const std::string& path,
                                       const SSedimentParameters& sediment) {
  CParameterWriter file(path, NumberForm::Fixed8);
  if (!file.IsOpen()) return FileOutcome::Missing();
  const int mode = sediment.sedimentTransportOption;
  file.Line(mode);
  file.Line(sediment.transportEquation);
  file.Line(sediment.roughnessCalculationMethod);
  file.Line(sediment.steadyOrUnsteady);
  file.Line(sediment.adaptationLengthOption, sediment.adaptationFactorOption);
  // Needs both the option and a fitting mode. In mode 5 with both options at 1 this line is left
  // out and the factor is written; in mode 3 both are.
  if (sediment.adaptationLengthOption == 1 && CarriesAdaptationLength(mode))
    file.Line(sediment.adaptationLength);
  if (sediment.adaptationFactorOption == 1 && CarriesAdaptationFactor(mode))
    file.Line(sediment.adaptationFactor);
  if (mode == kCohesiveTransportMode) file.ValuesLine(sediment.cohesiveSettings);
  return file.Close();
}

FileOutcome ReadSedimentTransportFile(const std::string& path, SSedimentParameters& sediment) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // All six options are read before any is tested, because they decide which of the lines below
  // exist.
  if (!file.Read(sediment.sedimentTransportOption, sediment.transportEquation,
                 sediment.roughnessCalculationMethod, sediment.steadyOrUnsteady,
                 sediment.adaptationLengthOption, sediment.adaptationFactorOption))
    return FileOutcome::Done();
  const int mode = sediment.sedimentTransportOption;
  if (sediment.adaptationLengthOption == 1 && CarriesAdaptationLength(mode) &&
      !file.Read(sediment.adaptationLength))
    return FileOutcome::Done();
  if (sediment.adaptationFactorOption == 1 && CarriesAdaptationFactor(mode) &&
      !file.Read(sediment.adaptationFactor))
    return FileOutcome::Done();
  // A break is enough on failure: the settings are the last thing in the file, and those already
  // read stay.
  if (mode == kCohesiveTransportMode)
    for (double& setting : sediment.cohesiveSettings)
      if (!file.Read(setting)) break;
  return FileOutcome::Done();
}

FileOutcome WriteBankErosionFile(const std::string& path, const SBankErosionParameters& banks) {
  // The count is the bound of the loop over the bank tables, so it is checked first, and before
  // opening so that a skipped call leaves the file alone.
  if (banks.bankCount < 0 || banks.bankCount > SBankErosionParameters::kBankTableSize)
    return FileOutcome::Skipped();
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(banks.bankCount, banks.bankOption);
  for (int b = 0; b < banks.bankCount; ++b)
    file.Line(banks.bankLocation[b], banks.bankHeight[b], banks.bankSlope[b]);
  // One value to a line, in the order of the last Read in ReadBankErosionFile, which tells them
  // apart by position.
  for (double value : {banks.criticalShearStress, banks.materialSpecificWeight, banks.frictionAngle,
                       banks.crackDepth, banks.safetyFactor, banks.materialCohesion,
                       banks.materialD50, banks.bankTimeStep})
    file.Line(value);
  file.Line(banks.bankHistoryInterval);
  return file.Close();
}

FileOutcome ReadBankErosionFile(const std::string& path, SBankErosionParameters& banks) {
  std::string header;
  {
    // The first line is looked at with a reader of its own, closed at the end of this block. The
    // second reader below starts again from the top, so the count is still there to be read.
    CParameterReader first(path);
    if (!first.IsOpen()) return FileOutcome::Missing();
    first.ReadLine(header, kBankHeaderLimit);
  }
  // The older layout holds the bank count alone on its first line.
  const bool olderLayout = CountFields(header) == 1;
  CParameterReader file(path);
  int count = 0;
  if (!file.Read(count)) return FileOutcome::Done();
  // Comes before the first assignment to `banks`, so a refused file changes nothing.
  if (count < 0 || count > SBankErosionParameters::kBankTableSize)
    return RefusedParameterFile(path, "It declares " + Count(count) +
                                          " banks; the model holds at most " +
                                          Count(SBankErosionParameters::kBankTableSize) + ".");
  banks.bankCount = count;
  // A first line "3 1" gives three banks and option 1; a first line "3" gives three banks and
  // leaves the option as it was. Reading an option from the older layout would swallow the first
  // bank's location and shift everything after it.
  if (!olderLayout && !file.Read(banks.bankOption)) return FileOutcome::Done();
  for (int b = 0; b < count; ++b)
    if (!file.Read(banks.bankLocation[b], banks.bankHeight[b], banks.bankSlope[b]))
      return FileOutcome::Done();
  file.Read(banks.criticalShearStress, banks.materialSpecificWeight, banks.frictionAngle,
            banks.crackDepth, banks.safetyFactor, banks.materialCohesion, banks.materialD50,
            banks.bankTimeStep, banks.bankHistoryInterval);
  return FileOutcome::Done();
}
