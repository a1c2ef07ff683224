/*
 * Writes and reads the water-quality inputs as files of numbers known only by their position:
 * options, rates, initial concentrations, temperature, climate, suspended sediment, profiles and
 * dispersion. Scalars live in SWaterQualityParameters and curves in named series of a CDataSet;
 * the readers take the values in the order the writers put them. The options come first, because
 * writing or reading them derives the constituent roles, which decide whether a missing climate,
 * sediment or profile time curve makes a writer return Skipped. A file that ends early still reads
 * as Done.
 */
#include "formats/WaterQualityParameterFiles.h"

#include <array>
#include <string>
#include <vector>

#include "model/DataSet.h"

namespace {
// The order is the index into the role and level arrays and the column order of kConstituentRows,
// so a change here must be made in every row too.
enum Constituent { kNH3, kNO3, kPO4, kPHYTO, kCBOD, kDO, kON, kOP };
// Simulated constituents are counted by ReadWqOptionFile; given ones make the profile times needed
// in WriteWqProfileFile.
enum Role { kNotInRun = 0, kSimulated = 1, kGiven = 2 };
using Roles = ConstituentArray;
constexpr int kConstituents = SWaterQualityParameters::kConstituentCount;

// Role and level of the eight constituents in each cycle and choice, NH3 to OP.
struct ConstituentRow {
  int cycle;
  int choice;  // the DO level or the eutrophication option; 0: every other option
  Roles roles;
  Roles levels;
};

// The row {2, 0} must stay last, because RowOf falls back on back(). A new row goes before it and
// the array size must grow by exactly one: a size too large would leave a zeroed row at the end.
// As an example, cycle 1 with DO level 2 simulates NH3, CBOD and DO at levels 1, 1 and 2.
constexpr std::array<ConstituentRow, 11> kConstituentRows = {{
    {1, 1, {0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1, 0, 0}},
    {1, 2, {1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 2, 0, 0}},
    {1, 3, {1, 1, 0, 2, 1, 1, 1, 0}, {2, 1, 0, 0, 1, 3, 1, 0}},
    {1, 4, {1, 1, 2, 2, 1, 1, 1, 0}, {3, 2, 0, 0, 2, 4, 2, 0}},
    {2, 1, {2, 2, 2, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0}},
    {2, 2, {1, 1, 2, 1, 0, 0, 1, 0}, {4, 3, 2, 1, 0, 0, 3, 0}},
    {2, 3, {2, 2, 1, 1, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1}},
    {2, 4, {1, 1, 2, 2, 0, 2, 1, 0}, {3, 2, 0, 0, 0, 0, 2, 0}},
    {2, 5, {2, 2, 1, 2, 0, 0, 0, 1}, {0, 0, 2, 0, 0, 0, 0, 2}},
    {2, 6, {1, 1, 1, 1, 1, 1, 1, 1}, {3, 2, 2, 1, 2, 4, 2, 2}},
    {2, 0, {1, 1, 1, 1, 1, 1, 1, 1}, {5, 4, 3, 1, 3, 5, 4, 3}},
}};

// The row of the cycle and choice; null where the constituents stay as they are (a DO level
// outside 1 to 4, a cycle other than 1 and 2).
const ConstituentRow* RowOf(int cycle, int doLevel, int eutrophicationOption) {
  // Only one of the two options counts in a cycle: the DO level in cycle 1, the eutrophication
  // option otherwise.
  const int choice = cycle == 1 ? doLevel : eutrophicationOption;
  if (cycle != 1 && cycle != 2) return nullptr;
  for (const ConstituentRow& row : kConstituentRows)
    if (row.cycle == cycle && row.choice == choice) return &row;
  // Cycle 2 with option 9 matches no row and gets the last one, where all eight are simulated;
  // cycle 1 with DO level 5 gets null.
  return cycle == 2 ? &kConstituentRows.back() : nullptr;
}

const char* const kInitialConcentrations = "WQINICON";
const char* const kProfileTime = "WQPROFILETIME";
// The default growth curve: factor 1 every hour.
constexpr double kDefaultGrowthStep = 3600.0;

// Profiles are numbered from 0, so the first is WQPROFILE_0; reader and writer both take the names
// from here.
std::string ProfileName(int j) { return "WQPROFILE_" + std::to_string(j); }

// A pair of n values each (n > 0), the time series added first. Stops at the first value
// that fails; false then.
bool ReadCurvePair(CParameterReader& file, CDataSet& curves, const char* timeName,
                   const char* valueName, int n) {
  // No rows counts as success and leaves the old curves alone, so the caller goes on with what
  // follows the curve.
  if (n <= 0) return true;
  // The series are replaced before the first value is read, so a file that ends early leaves new,
  // partly filled curves rather than the old ones.
  const std::vector<CVariable*> pair = ReplaceSeries(curves, {timeName, valueName}, n);
  // Time and value alternate in the file: for n = 2, the numbers 0 1 3600 0.5 give the times 0 and
  // 3600 and the values 1 and 0.5.
  for (int i = 0; i < n; ++i)
    for (CVariable* series : pair) {
      double read = 0.0;
      if (!file.Read(read)) return false;
      series->SetValue(i, read);
    }
  return true;
}

// Both series of at least n values, or false (nothing written).
bool WriteCurvePair(CParameterWriter& file, const CDataSet& curves, const char* timeName,
                    const char* valueName, int n) {
  const CVariable* time = SeriesOfAtLeast(curves, timeName, n);
  const CVariable* value = SeriesOfAtLeast(curves, valueName, n);
  // Both series are tested before the first row goes out, so a caller that gets false can write
  // other rows in their place.
  if (!time || !value) return false;
  for (int i = 0; i < n; ++i) file.Line(time->GetValue(i), value->GetValue(i));
  return true;
}

// A positive count that the file cannot hold.
bool IsImplausibleOrdinates(int count, const CParameterReader& file) {
  // Zero and negative counts pass; ReadCurvePair then reads no rows.
  return count > 0 && IsImplausibleCount(count, file);
}
FileOutcome RefusedOrdinates(const std::string& path, int count, const char* what) {
  return RefusedParameterFile(path, "It declares " + std::to_string(count) + " " + what + ".");
}

// Done when the file was closed whole and what was left out is not needed.
FileOutcome WrittenUnless(CParameterWriter& file, bool complete, bool needed) {
  // Closing comes first, and its failure outranks Skipped. A Skipped file has therefore been
  // closed with the lines written before the gap.
  const FileOutcome closed = file.Close();
  if (!closed.Ok()) return closed;
  return complete || !needed ? FileOutcome::Done() : FileOutcome::Skipped();
}

// The pair files: the count line, `head` lines, then the rows of the pair.
template <typename Head>
FileOutcome WriteCurveFile(const std::string& path, int ordinates, const CDataSet& curves,
                           const char* timeName, const char* valueName, bool needed, Head head) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(ordinates);
  // What head writes between the count and the rows must match, value for value, what the readHead
  // of the matching reader takes.
  head(file);
  const bool rows = WriteCurvePair(file, curves, timeName, valueName, ordinates);
  return WrittenUnless(file, rows, needed);
}
}  // namespace

bool DeriveConstituents(int cycle, int doLevel, int eutrophicationOption, ConstituentArray& roles,
                        ConstituentArray& levels) {
  const ConstituentRow* row = RowOf(cycle, doLevel, eutrophicationOption);
  if (!row) return false;
  // Both arrays are set together, and only when a row was found, so roles and levels always come
  // from the same row.
  roles = row->roles;
  levels = row->levels;
  return true;
}

void DeriveConstituentRoles(SWaterQualityParameters& wq) {
  // A false result is dropped: with an unlisted DO level or cycle the earlier roles and levels
  // stay in force.
  DeriveConstituents(wq.wqSimulationCycle, wq.wqDoLevel, wq.wqEutrophicationOption,
                     wq.wqConstituentRole, wq.wqConstituentLevel);
}

FileOutcome WriteWqOptionFile(const std::string& path, SWaterQualityParameters& wq) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(wq.wqSimulationCycle);
  file.Line(wq.wqDoLevel, wq.wqSodOption, wq.wqReaerationOption);
  file.Line(wq.wqKineticsModel, wq.wqEutrophicationOption, wq.wqDiffusiveFluxOption);
  file.LastLine(wq.wqFlowFrameCount);
  // The climate, suspended sediment and profile writers look at these roles, so they must run
  // after this or they judge by the roles of an earlier choice. When the file cannot be opened the
  // roles are not derived.
  DeriveConstituentRoles(wq);
  return file.Close();
}

MirroredRead<int> ReadWqOptionFile(const std::string& path, SWaterQualityParameters& wq) {
  CParameterReader file(path);
  if (!file.IsOpen()) return {FileOutcome::Missing(), {}};
  // The result of Read is not looked at: a short file still gives Done, and the roles are derived
  // from whatever the fields then hold.
  file.Read(wq.wqSimulationCycle, wq.wqDoLevel, wq.wqSodOption, wq.wqReaerationOption,
            wq.wqKineticsModel, wq.wqEutrophicationOption, wq.wqDiffusiveFluxOption,
            wq.wqFlowFrameCount);
  // The oxygen demand of the bed is always given by the user.
  wq.wqSodOption = 2;
  DeriveConstituentRoles(wq);
  // Given constituents are left out of the count. Cycle 1 with DO level 3 yields 5: NH3, NO3,
  // CBOD, DO and ON, but not PHYTO, whose role is 2.
  int simulated = 0;
  for (int role : wq.wqConstituentRole) simulated += role == kSimulated;
  return {FileOutcome::Done(), simulated};
}

FileOutcome WriteWqParameterFile(const std::string& path, const SWaterQualityParameters& wq,
                                 const CDataSet& curves) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The count stands ahead of the rates although the curve follows them, so the reader can check
  // it before it takes anything else.
  file.Line(wq.wqGrowthOrdinates);
  // The values carry no names in the file: adding, dropping or moving one here needs the same
  // change in ReadWqParameterFile.
  file.Line(wq.nitrificationRate, wq.onMineralizationRate, wq.opMineralizationRate,
            wq.phytoMaxGrowthRate, wq.phytoRespirationRate, wq.phytoDeathRate, wq.deoxygenationRate,
            wq.denitrificationRate, wq.sedimentOxygenDemand);
  file.Line(wq.nitrificationTempCoeff, wq.onMineralizationTempCoeff, wq.opMineralizationTempCoeff,
            wq.phytoGrowthTempCoeff, wq.phytoRespirationTempCoeff, wq.phytoDeathTempCoeff,
            wq.deoxygenationTempCoeff, wq.denitrificationTempCoeff, wq.bedActivityTempCoeff);
  file.Line(wq.nitrificationOxygenHalfSat, wq.denitrificationOxygenHalfSat, wq.phytoNitrogenHalfSat,
            wq.phytoPhosphorusCycleHalfSat, wq.phytoPhosphorusHalfSat, wq.cbodOxygenHalfSat);
  file.Line(wq.deadPhytoNToOn, wq.deadPhytoPToOp, wq.nbodDissolvedFraction,
            wq.dissolvedInorganicPFraction, wq.dissolvedCbodFraction, wq.dissolvedOnFraction,
            wq.dissolvedOpFraction);
  file.Line(wq.nitrogenCarbonRatio, wq.phosphorusCarbonRatio, wq.oxygenCarbonRatio,
            wq.carbonChlorophyllRatio);
  file.Line(wq.cbodSettlingVelocity, wq.phytoSettlingVelocity, wq.po4SettlingVelocity);
  // The default rows keep the number of rows the first line declares; without them the reader
  // would take the reaeration values for the curve. Three ordinates give the times 0, 3600 and
  // 7200, each with factor 1.
  if (!WriteCurvePair(file, curves, "WQPHYTOTIME", "WQPHYTO", wq.wqGrowthOrdinates))
    for (int i = 0; i < wq.wqGrowthOrdinates; ++i) file.Line(i * kDefaultGrowthStep, 1.0);
  file.Line(wq.reaerationRate, wq.reaerationTempCoeff);
  return file.Close();
}

FileOutcome ReadWqParameterFile(const std::string& path, SWaterQualityParameters& wq,
                                CDataSet& curves) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Read into a local first, so a refused count leaves both the parameters and the growth curve
  // untouched.
  int ordinates = 0;
  if (!file.Read(ordinates)) return FileOutcome::Done();
  if (IsImplausibleOrdinates(ordinates, file))
    return RefusedOrdinates(path, ordinates, "growth curve ordinates");
  wq.wqGrowthOrdinates = ordinates;
  // The groups are read in file order and the first failure ends the reading. Fields of earlier
  // groups keep their new values, and the growth curve is not replaced.
  if (!file.Read(wq.nitrificationRate, wq.onMineralizationRate, wq.opMineralizationRate,
                 wq.phytoMaxGrowthRate, wq.phytoRespirationRate, wq.phytoDeathRate,
                 wq.deoxygenationRate, wq.denitrificationRate, wq.sedimentOxygenDemand) ||
      !file.Read(wq.nitrificationTempCoeff, wq.onMineralizationTempCoeff,
                 wq.opMineralizationTempCoeff, wq.phytoGrowthTempCoeff,
                 wq.phytoRespirationTempCoeff, wq.phytoDeathTempCoeff, wq.deoxygenationTempCoeff,
                 wq.denitrificationTempCoeff, wq.bedActivityTempCoeff) ||
      !file.Read(wq.nitrificationOxygenHalfSat, wq.denitrificationOxygenHalfSat,
                 wq.phytoNitrogenHalfSat, wq.phytoPhosphorusCycleHalfSat, wq.phytoPhosphorusHalfSat,
                 wq.cbodOxygenHalfSat) ||
      !file.Read(wq.deadPhytoNToOn, wq.deadPhytoPToOp, wq.nbodDissolvedFraction,
                 wq.dissolvedInorganicPFraction, wq.dissolvedCbodFraction, wq.dissolvedOnFraction,
                 wq.dissolvedOpFraction) ||
      !file.Read(wq.nitrogenCarbonRatio, wq.phosphorusCarbonRatio, wq.oxygenCarbonRatio,
                 wq.carbonChlorophyllRatio) ||
      !file.Read(wq.cbodSettlingVelocity, wq.phytoSettlingVelocity, wq.po4SettlingVelocity))
    return FileOutcome::Done();
  // The reaeration pair lies behind the curve, so it can be read only when every row was there.
  if (ReadCurvePair(file, curves, "WQPHYTOTIME", "WQPHYTO", ordinates))
    file.Read(wq.reaerationRate, wq.reaerationTempCoeff);
  return FileOutcome::Done();
}

FileOutcome WriteWqInitialConcentrationFile(const std::string& path,
                                            const SWaterQualityParameters& wq,
                                            const CDataSet& curves) {
  const int used = wq.wqUsedConstituentCount;
  // The series holds one value per constituent: a larger count cannot be written.
  if (used > kConstituents) return FileOutcome::Skipped();
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(used);
  file.Line(wq.wqInitialDistribution);
  file.Line(wq.wqStartDay);
  // The series is looked up before the distribution is considered, so a missing one leads to
  // Skipped whatever the distribution is.
  const CVariable* initial = SeriesOfAtLeast(curves, kInitialConcentrations, used);
  if (!initial) return WrittenUnless(file, false, true);
  // Only distribution 1 puts values into this file, one per used constituent on a single line; the
  // reader applies the same condition.
  if (wq.wqInitialDistribution == 1) {
    std::vector<double> values;
    for (int c = 0; c < used; ++c) values.push_back(initial->GetValue(c));
    file.TrailingTabLine(values);
  }
  return file.Close();
}

FileOutcome ReadWqInitialConcentrationFile(const std::string& path, SWaterQualityParameters& wq,
                                           CDataSet& curves) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  int used = 0;
  if (!file.Read(used)) return FileOutcome::Done();
  if (used > kConstituents)
    return RefusedParameterFile(path, "It declares " + std::to_string(used) +
                                          " constituents; the model knows " +
                                          std::to_string(kConstituents) + ".");
  // Stored only once it is known to be at most 8; zero or a negative count is stored too and ends
  // the reading below.
  wq.wqUsedConstituentCount = used;
  if (!file.Read(wq.wqInitialDistribution, wq.wqStartDay)) return FileOutcome::Done();
  if (wq.wqInitialDistribution != 1 || used <= 0) return FileOutcome::Done();
  // The series is filled in place, not replaced as the curves are. When the data set has none, the
  // values are read and dropped.
  CVariable* initial = curves.GetVariable(kInitialConcentrations);
  for (int c = 0; c < used; ++c) {
    double value = 0.0;
    // Values read before the end of the file stay in the series, and the outcome is still Done.
    if (!file.Read(value)) break;
    if (initial) initial->SetValue(c, value);
  }
  return FileOutcome::Done();
}

namespace {

// A curve file: its ordinate count, what the file holds before the rows (readHead, false when
// it stops the reading), then the rows of the curve pair.
template <typename ReadHead>
FileOutcome ReadCurveFile(const std::string& path, int& ordinatesRead, CDataSet& curves,
                          const char* timeName, const char* name, const char* what,
                          ReadHead readHead) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  int ordinates = 0;
  if (!file.Read(ordinates)) return FileOutcome::Done();
  if (IsImplausibleOrdinates(ordinates, file)) return RefusedOrdinates(path, ordinates, what);
  // Set only after the count has passed, so a refusal changes neither the parameters nor the
  // curves.
  ordinatesRead = ordinates;
  // When the head is cut short the rows are not tried, and the old curve stays beside the new
  // count.
  if (readHead(file)) ReadCurvePair(file, curves, timeName, name, ordinates);
  return FileOutcome::Done();
}

bool NothingBeforeTheRows(CParameterReader&) { return true; }

}  // namespace

FileOutcome WriteWqTemperatureFile(const std::string& path, const SWaterQualityParameters& wq,
                                   const CDataSet& curves) {
  // The temperature curve is needed whatever the roles are, so a missing one always keeps the
  // outcome from being Done.
  return WriteCurveFile(path, wq.wqTemperatureOrdinates, curves, "WQTEMPTIME", "WQTEMP", true,
                        [](CParameterWriter&) {});
}

FileOutcome ReadWqTemperatureFile(const std::string& path, SWaterQualityParameters& wq,
                                  CDataSet& curves) {
  return ReadCurveFile(path, wq.wqTemperatureOrdinates, curves, "WQTEMPTIME", "WQTEMP",
                       "temperature ordinates", NothingBeforeTheRows);
}

FileOutcome WriteWqClimateFile(const std::string& path, const SWaterQualityParameters& wq,
                               const CDataSet& curves) {
  // The light curve matters only when phytoplankton takes part.
  const bool needed = wq.wqConstituentRole[kPHYTO] != kNotInRun;
  // Given phytoplankton counts here as well as simulated, unlike in the suspended sediment file.
  return WriteCurveFile(
      path, wq.wqClimateOrdinates, curves, "WQCLITIME", "WQCLI", needed,
      [&wq](CParameterWriter& file) {
        // The reader takes these seven values in one call, so their order across both lines must
        // stay the same there.
        file.Line(wq.wqSaturatedLight, wq.wqDaylightFraction, wq.wqLightAttenuation);
        file.Line(wq.wqWindDrag, wq.wqWindSpeed, wq.wqRoughness, wq.wqClimateSpare);
      });
}

FileOutcome ReadWqClimateFile(const std::string& path, SWaterQualityParameters& wq,
                              CDataSet& curves) {
  return ReadCurveFile(path, wq.wqClimateOrdinates, curves, "WQCLITIME", "WQCLI",
                       "climate ordinates", [&wq](CParameterReader& file) {
                         // False when one of the seven is missing, which keeps ReadCurveFile from
                         // replacing the light curve.
                         return file.Read(wq.wqSaturatedLight, wq.wqDaylightFraction,
                                          wq.wqLightAttenuation, wq.wqWindDrag, wq.wqWindSpeed,
                                          wq.wqRoughness, wq.wqClimateSpare);
                       });
}

FileOutcome WriteWqSuspendedSedimentFile(const std::string& path, const SWaterQualityParameters& wq,
                                         const CDataSet& curves) {
  // Only simulated phytoplankton sees the suspended sediment.
  const bool needed = wq.wqConstituentRole[kPHYTO] == kSimulated;
  // With cycle 1 and DO level 3 phytoplankton is given, not simulated: a missing curve here still
  // ends as Done, while a missing light curve ends as Skipped.
  return WriteCurveFile(path, wq.wqSuspendedSedimentOrdinates, curves, "WQSSTIME", "WQSS", needed,
                        [](CParameterWriter&) {});
}

FileOutcome ReadWqSuspendedSedimentFile(const std::string& path, SWaterQualityParameters& wq,
                                        CDataSet& curves) {
  return ReadCurveFile(path, wq.wqSuspendedSedimentOrdinates, curves, "WQSSTIME", "WQSS",
                       "suspended sediment ordinates", NothingBeforeTheRows);
}

FileOutcome WriteWqProfileFile(const std::string& path, const SWaterQualityParameters& wq,
                               const CDataSet& curves) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  const int profiles = wq.wqProfileCount, ordinates = wq.wqProfileOrdinates;
  file.Line(profiles);
  file.Line(ordinates);
  const CVariable* time = SeriesOfAtLeast(curves, kProfileTime, ordinates);
  // Without the times no row can be written. That matters only when some constituent is given;
  // otherwise the two count lines are enough for Done.
  if (!time) {
    bool anyGiven = false;
    for (int role : wq.wqConstituentRole) anyGiven |= role == kGiven;
    return WrittenUnless(file, false, anyGiven);
  }
  // All profile curves are gathered before the first row, so a missing one leaves a file with no
  // rows rather than a table that breaks off. It leads to Skipped whatever the roles are.
  std::vector<const CVariable*> profileCurves;
  for (int j = 0; j < profiles; ++j) {
    profileCurves.push_back(SeriesOfAtLeast(curves, ProfileName(j), ordinates));
    if (!profileCurves.back()) return WrittenUnless(file, false, true);
  }
  std::vector<double> row;
  for (int r = 0; r < ordinates; ++r) {
    // Each row starts afresh with its time, then one value per profile: two profiles make three
    // numbers a row.
    row.assign(1, time->GetValue(r));
    for (const CVariable* curve : profileCurves) row.push_back(curve->GetValue(r));
    file.TrailingTabLine(row);
  }
  return file.Close();
}

FileOutcome ReadWqProfileFile(const std::string& path, SWaterQualityParameters& wq,
                              CDataSet& curves) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  int profiles = 0, ordinates = 0;
  if (!file.Read(profiles)) return FileOutcome::Done();
  // Each profile belongs to a given constituent.
  if (profiles > kConstituents)
    return RefusedParameterFile(path, "It declares " + std::to_string(profiles) +
                                          " profiles; the model knows " +
                                          std::to_string(kConstituents) + " constituents.");
  if (profiles > 0 && !file.Read(ordinates)) {
    // The profile count is kept even though the length is missing; the old length and curves stay.
    wq.wqProfileCount = profiles;
    return FileOutcome::Done();
  }
  // A profile table beyond the file (or of a negative length) is not one.
  if (profiles > 0 && (IsImplausibleCount(ordinates, file) ||
                       IsImplausibleTable(1ULL * profiles * ordinates, file)))
    return RefusedParameterFile(path, "It declares " + std::to_string(profiles) + " profiles of " +
                                          std::to_string(ordinates) + " ordinates.");
  // Stored only after the table has passed the size check. That product is taken in 64 bits,
  // because 8 profiles of 300,000,000 ordinates make 2,400,000,000 values, more than an int holds.
  wq.wqProfileCount = profiles;
  if (profiles <= 0) {
    // With no profiles just the length is taken. Rows of times that the writer may have put after
    // it stay unread, and the curves are not replaced.
    file.Read(wq.wqProfileOrdinates);
    return FileOutcome::Done();
  }
  wq.wqProfileOrdinates = ordinates;
  // The times are replaced first, then every profile: the ids follow that order.
  CVariable* time = ReplaceSeries(curves, {kProfileTime}, ordinates).front();
  std::vector<std::string> names;
  for (int j = 0; j < profiles; ++j) names.push_back(ProfileName(j));
  const std::vector<CVariable*> profileCurves = ReplaceSeries(curves, names, ordinates);
  // The loops follow the file row by row, a time and then one value per profile. An early end
  // keeps what was set so far in the series already replaced.
  for (int r = 0; r < ordinates; ++r) {
    double value = 0.0;
    if (!file.Read(value)) return FileOutcome::Done();
    time->SetValue(r, value);
    for (CVariable* curve : profileCurves) {
      if (!file.Read(value)) return FileOutcome::Done();
      curve->SetValue(r, value);
    }
  }
  return FileOutcome::Done();
}

FileOutcome WriteWqDispersionFile(const std::string& path, const SWaterQualityParameters& wq) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(wq.wqDispersionMethod);
  // One value per line, in the order ReadWqDispersionFile takes them after the method.
  for (double value : {wq.wqDispersionRatio, wq.wqSchmidtNumber, wq.wqMinDispersion})
    file.Line(value);
  return file.Close();
}

FileOutcome ReadWqDispersionFile(const std::string& path, SWaterQualityParameters& wq) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The result is not looked at, so a file that breaks off is also reported as Done.
  file.Read(wq.wqDispersionMethod, wq.wqDispersionRatio, wq.wqSchmidtNumber, wq.wqMinDispersion);
  return FileOutcome::Done();
}
