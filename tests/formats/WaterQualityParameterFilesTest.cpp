// The water-quality parameter files: options and constituent roles, constants with the
// growth curve, initial concentrations, the curve files and their results when curves are
// missing.

#include "formats/WaterQualityParameterFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ParameterSetFixture.h"

namespace {

// Adds nothing to ParameterSetTest; the derived name only gives these tests a suite of their own.
class WaterQualityParameterFiles : public ParameterSetTest {};

using Values = CVariable::Values;
using Roles = std::array<int, 8>;

// Puts a series into the store in place of one with the same name. The count is read after the
// removal, so in a store holding one variable the first new series is given 1 and the next 2.
void AddSeries(CDataSet& curves, const std::string& name, const Values& values) {
  curves.RemoveVariableByName(name);
  curves.AddSeriesVariable(name, curves.GetVariableCount(), static_cast<int>(values.size()));
  curves.GetVariable(name)->SetValues(values.data(), static_cast<int>(values.size()));
}

TEST_F(WaterQualityParameterFiles, FreshWaterQualityFiles) {
  // The missing temperature curve makes the result false but does not stop the writing: the files
  // checked below are there, .wq_temp among them with a count of 0.
  EXPECT_FALSE(set.WriteWaterQualityFiles());  // no temperature curve
  EXPECT_EQ(Read(".wq_opt"), "1\r\n1\t2\t1\r\n1\t1\t1\r\n0");
  EXPECT_EQ(Read(".wq_pmt"),
            "0\r\n0.8\t0.2075\t0.03\t2\t0.125\t0.02\t0.18\t0\t0.0001\r\n"
            "1.08\t1.08\t1.08\t1.068\t1.045\t1\t1.047\t1.045\t1.05\r\n"
            "2\t0.1\t0.025\t1\t0.001\t0.5\r\n0.5\t0.5\t0.5\t0.85\t0.5\t0.5\t0.5\r\n"
            "0.25\t0.025\t2.667\t50\r\n0\t0\t0\r\n1\t1.028\r\n");
  EXPECT_EQ(Read(".wq_dif"), "0\r\n1\r\n1\r\n0\r\n");
  EXPECT_EQ(Read(".wq_ini"), "0\r\n1\r\n0\r\n\r\n");
  EXPECT_EQ(Read(".wq_temp"), "0\r\n");
  EXPECT_EQ(Read(".wq_cli"), "0\r\n0\t0\t0\r\n0\t0\t0.25\t0\r\n");
  EXPECT_EQ(Read(".wq_profile"), "0\r\n0\r\n");
  EXPECT_EQ(Read(".wq_ss"), "0\r\n");
  // Derived when .wq_opt was written: DO cycle, Streeter-Phelps.
  EXPECT_EQ(set.wqConstituentRole, (Roles{0, 0, 0, 0, 1, 1, 0, 0}));
}

// The first line is the cycle, the first number of the second line the level, and the middle
// number of the third line the eutrophication option. So "2\n1 1 1\n1 4 1\n10" is cycle 2, level
// 1, option 4, with 10 flow frames.
TEST_F(WaterQualityParameterFiles, OptionsGiveTheConstituentRoles) {
  struct Case {
    const char* file;
    Roles roles;
    int simulated;
  };
  // The rows share one set and their order matters. Level 7 is unknown and leaves the roles alone,
  // so the last row expects what the row before it derived.
  const Case cases[] = {
      {"2\n1 1 1\n1 4 1\n10", {1, 1, 2, 2, 0, 2, 1, 0}, 3},
      {"2\n1 1 1\n1 9 1\n10", {1, 1, 1, 1, 1, 1, 1, 1}, 8},
      {"1\n3 1 1\n1 1 1\n10", {1, 1, 0, 2, 1, 1, 1, 0}, 5},
      {"1\n7 1 1\n1 1 1\n10", {1, 1, 0, 2, 1, 1, 1, 0}, 5},  // level 7: roles as they were
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Write(".wq_opt", c.file);
    set.ReadWqOptions();
    EXPECT_EQ(set.wqConstituentRole, c.roles);
    EXPECT_EQ(settings.wqConstituentCount, c.simulated);
    EXPECT_EQ(set.wqSodOption, 2);  // whatever the file says
    EXPECT_EQ(set.wqFlowFrameCount, 10);
  }
}

// Every row of the cycle table, written by the writer and read back by the reader of a fresh
// set: the roles and levels of NH3 to OP, and the number of simulated constituents.
TEST_F(WaterQualityParameterFiles, EachCycleAndChoiceGivesItsRolesAndLevels) {
  struct Case {
    int cycle, level, option;
    Roles roles, levels;
    int simulated;
  };
  // The simulated number is the count of roles equal to 1: {1, 1, 2, 2, 0, 2, 1, 0} gives 3. Roles
  // 0 and 2 do not count. A level does not imply role 1, as cycle 2 with option 2 gives the third
  // constituent level 2 while its role is 2.
  const Case cases[] = {
      {1, 1, 1, {0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1, 0, 0}, 2},
      {1, 2, 1, {1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 2, 0, 0}, 3},
      {1, 3, 1, {1, 1, 0, 2, 1, 1, 1, 0}, {2, 1, 0, 0, 1, 3, 1, 0}, 5},
      {1, 4, 1, {1, 1, 2, 2, 1, 1, 1, 0}, {3, 2, 0, 0, 2, 4, 2, 0}, 5},
      {2, 1, 1, {2, 2, 2, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0}, 1},
      {2, 1, 2, {1, 1, 2, 1, 0, 0, 1, 0}, {4, 3, 2, 1, 0, 0, 3, 0}, 4},
      {2, 1, 3, {2, 2, 1, 1, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1}, 3},
      {2, 1, 4, {1, 1, 2, 2, 0, 2, 1, 0}, {3, 2, 0, 0, 0, 0, 2, 0}, 3},
      {2, 1, 5, {2, 2, 1, 2, 0, 0, 0, 1}, {0, 0, 2, 0, 0, 0, 0, 2}, 2},
      {2, 1, 6, {1, 1, 1, 1, 1, 1, 1, 1}, {3, 2, 2, 1, 2, 4, 2, 2}, 8},
      {2, 1, 9, {1, 1, 1, 1, 1, 1, 1, 1}, {5, 4, 3, 1, 3, 5, 4, 3}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cycle << " " << c.level << " " << c.option);
    // Cycle 1 is stepped through by level with the option held at 1, cycle 2 by option with the
    // level held at 1.
    set.wqSimulationCycle = c.cycle;
    set.wqDoLevel = c.level;
    set.wqEutrophicationOption = c.option;
    ASSERT_EQ(set.WriteWqOptions(), 1);
    EXPECT_EQ(set.wqConstituentRole, c.roles);
    EXPECT_EQ(set.wqConstituentLevel, c.levels);

    // A new set has none of the writer's roles or levels in memory, so matching ones can only have
    // been derived from the options file.
    CModelParameterSet reader;
    reader.caseFolder = set.caseFolder;
    reader.caseName = set.caseName;
    // Cleared so that the count must come from this read. The third and fourth rows both expect 5,
    // and a value left over from the earlier one would otherwise pass.
    settings.wqConstituentCount = 0;
    reader.ReadWqOptions();
    EXPECT_EQ(reader.wqConstituentRole, c.roles);
    EXPECT_EQ(reader.wqConstituentLevel, c.levels);
    EXPECT_EQ(settings.wqConstituentCount, c.simulated);
  }
}

TEST_F(WaterQualityParameterFiles, AnUnknownCycleOrLevelKeepsRolesAndLevels) {
  // These start values match no row of the cycle table, so a derivation that wrote anything before
  // giving up would show.
  const Roles roles = {1, 2, 0, 1, 2, 0, 1, 2};
  const Roles levels = {5, 4, 3, 2, 1, 0, 1, 2};
  // Cycle 1 has levels 1 to 4, so 0 and 5 lie just outside on either side; 3 is not a cycle.
  for (const auto& [cycle, level] : {std::pair{1, 0}, std::pair{1, 5}, std::pair{3, 1}}) {
    SCOPED_TRACE(testing::Message() << cycle << " " << level);
    // Copied anew for each pair, so a change made by one failed derivation cannot hide in or spoil
    // the next.
    Roles keptRoles = roles, keptLevels = levels;
    EXPECT_FALSE(DeriveConstituents(cycle, level, 1, keptRoles, keptLevels));
    EXPECT_EQ(keptRoles, roles);
    EXPECT_EQ(keptLevels, levels);
  }
}

TEST_F(WaterQualityParameterFiles, GrowthCurveFromDefaultsOrFromTheStore) {
  // Three ordinates are asked for while the store has no growth curve. The writer then fills in
  // rows 3600 apart with the value 1, ahead of the closing constants line.
  set.wqGrowthOrdinates = 3;
  ASSERT_EQ(set.WriteWqParameters(), 1);
  const std::string rows = "0\t1\r\n3600\t1\r\n7200\t1\r\n1\t1.028\r\n";
  const std::string written = Read(".wq_pmt");
  // Compares only the end of the file, as the constants before the growth rows are covered by the
  // test of a fresh set.
  EXPECT_EQ(written.substr(written.size() - rows.size()), rows);

  // With both series of the pair in the store, the second write must take their values instead of
  // the default rows.
  AddSeries(*set.wqCurves, "WQPHYTOTIME", {0, 10, 20});
  AddSeries(*set.wqCurves, "WQPHYTO", {1.5, 2, 2.5});
  set.reaerationRate = 2;
  ASSERT_EQ(set.WriteWqParameters(), 1);

  CModelParameterSet read;
  Point(read);
  read.ReadWqParameters();
  EXPECT_EQ(read.wqGrowthOrdinates, 3);
  EXPECT_EQ(read.wqCurves->GetVariable("WQPHYTO")->GetValues(), (Values{1.5, 2, 2.5}));
  EXPECT_EQ(read.reaerationRate, 2);
  EXPECT_EQ(read.carbonChlorophyllRatio, 50);
}

TEST_F(WaterQualityParameterFiles, InitialConcentrations) {
  set.wqUsedConstituentCount = 3;
  // Index 2 is the third constituent, the last that a used count of 3 still writes; the row
  // becomes 0, 0, 7.5 although the store holds eight values.
  set.wqCurves->GetVariable("WQINICON")->SetValue(2, 7.5);
  ASSERT_EQ(set.WriteWqInitialConcentrations(), 1);
  EXPECT_EQ(Read(".wq_ini"), "3\r\n1\r\n0\r\n0\t0\t7.5\t\r\n");
  CModelParameterSet read;
  Point(read);
  read.ReadWqInitialConcentrations();
  EXPECT_EQ(read.wqCurves->GetVariable("WQINICON")->GetValue(2), 7.5);

  // Nine is one more than the store can supply. The writer returns 0, and the reader gives notice
  // and keeps the count of 3 from its earlier good read, with the series still eight long.
  set.wqUsedConstituentCount = 9;  // more than the eight constituents
  EXPECT_EQ(set.WriteWqInitialConcentrations(), 0);
  platform.ExpectNotice();
  Write(".wq_ini", "9\n1\n0\n1 2 3 4 5 6 7 8 9\n");
  read.ReadWqInitialConcentrations();
  EXPECT_EQ(read.wqUsedConstituentCount, 3);
  EXPECT_EQ(read.wqCurves->GetVariable("WQINICON")->GetCount(), 8);
}

TEST_F(WaterQualityParameterFiles, CurveFilesReplaceTheirPairOnlyForAPositiveCount) {
  AddSeries(*set.wqCurves, "WQTEMP", {20});
  // A count of 0 leaves the curve in the store as it was, so the single 20 survives. The next file
  // has a positive count and replaces the values and the times together.
  Write(".wq_temp", "0\n");
  set.ReadWqTemperature();
  EXPECT_EQ(set.wqCurves->GetVariable("WQTEMP")->GetValues(), (Values{20}));
  Write(".wq_temp", "5\n0 10\n1 11\n2 12\n3 13\n4 14\n");
  set.ReadWqTemperature();
  EXPECT_EQ(set.wqCurves->GetVariable("WQTEMP")->GetValues(), (Values{10, 11, 12, 13, 14}));
  EXPECT_EQ(set.wqCurves->GetVariable("WQTEMPTIME")->GetCount(), 5);
  ASSERT_EQ(set.WriteWqTemperature(), 1);
  EXPECT_EQ(Read(".wq_temp"), "5\r\n0\t10\r\n1\t11\r\n2\t12\r\n3\t13\r\n4\t14\r\n");

  // Two ordinates are declared, but the second row has only its time. The row is kept and its
  // missing value becomes 0, giving 100, 0 against the times 0, 86400.
  Write(".wq_cli", "2\n1 2 3\n4 5 6 7\n0 100\n86400\n");  // the last value is missing
  set.ReadWqClimate();
  EXPECT_EQ(set.wqClimateSpare, 7);
  EXPECT_EQ(set.wqCurves->GetVariable("WQCLI")->GetValues(), (Values{100, 0}));
  EXPECT_EQ(set.wqCurves->GetVariable("WQCLITIME")->GetValues(), (Values{0, 86400}));
}

TEST_F(WaterQualityParameterFiles, ProfilesReadTwiceKeepOneOfEachCurve) {
  // Two profiles of three ordinates, each row being a time and then one value per profile. Profile
  // names count from 0, so WQPROFILE_1 is the last column: 4, 5, 6.
  Write(".wq_profile", "2\n3\n0\t1\t4\t\n60\t2\t5\t\n120\t3\t6\t\n");
  set.ReadWqProfiles();
  set.ReadWqProfiles();
  EXPECT_EQ(set.wqCurves->GetVariableCount(), 4);  // WQINICON, the time and two profiles
  EXPECT_EQ(set.wqCurves->GetVariable("WQPROFILE_1")->GetValues(), (Values{4, 5, 6}));
  EXPECT_EQ(set.wqCurves->GetVariable("WQPROFILETIME")->GetValues(), (Values{0, 60, 120}));
  ASSERT_EQ(set.WriteWqProfiles(), 1);
  EXPECT_EQ(Read(".wq_profile"), "2\r\n3\r\n0\t1\t4\t\r\n60\t2\t5\t\r\n120\t3\t6\t\r\n");

  platform.ExpectNotice();
  // A negative number of ordinates is refused with a notice, and the 3 from the last good read
  // stays in place.
  Write(".wq_profile", "2\n-3\n");
  set.ReadWqProfiles();
  EXPECT_EQ(set.wqProfileOrdinates, 3);
}

TEST_F(WaterQualityParameterFiles, CurveFilesReadAgainGiveTheirPairTheSameIds) {
  // The fixed block of constants in .wq_pmt, which stands between the growth count and the growth
  // rows. The reader has to get through it before it reaches the curve.
  const std::string constants =
      "0.8 0.2 0.03 2 0.1 0.02 0.18 0 0.0001\n1.08 1.08 1.08 1.07 1.05 1 1.05 1.05 1.05\n"
      "2 0.1 0.03 1 0.001 0.5\n0.5 0.5 0.5 0.85 0.5 0.5 0.5\n0.25 0.03 2.7 50\n0 0 0\n";
  struct Case {
    const char* extension;
    std::string bytes;
    const char* time;
    const char* value;
    void (CModelParameterSet::*read)();
  };
  const Case cases[] = {
      {".wq_temp", "2\n0 10\n60 11\n", "WQTEMPTIME", "WQTEMP",
       &CModelParameterSet::ReadWqTemperature},
      {".wq_cli", "1\n1 2 3\n4 5 6 7\n0 100\n", "WQCLITIME", "WQCLI",
       &CModelParameterSet::ReadWqClimate},
      {".wq_ss", "1\n0 25\n", "WQSSTIME", "WQSS", &CModelParameterSet::ReadWqSuspendedSediment},
      {".wq_pmt", "1\n" + constants + "0 1.5\n1 1.028\n", "WQPHYTOTIME", "WQPHYTO",
       &CModelParameterSet::ReadWqParameters},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    // A new set for each file, so the store starts with one variable and the expected ids do not
    // depend on the rows before.
    CModelParameterSet read;
    Point(read);
    Write(c.extension, c.bytes);
    // The second pass finds the pair already in the store. Removing only the time series would
    // leave two variables behind, and an id taken from the count would then be 2 instead of 1.
    for (int pass = 1; pass <= 2; ++pass) {
      SCOPED_TRACE("read " + std::to_string(pass));
      (read.*c.read)();
      // "WQINICON" holds id 0; both series of the pair go before either is added again.
      EXPECT_EQ(read.wqCurves->GetVariable(c.time)->GetId(), 1);
      EXPECT_EQ(read.wqCurves->GetVariable(c.value)->GetId(), 2);
      EXPECT_EQ(read.wqCurves->GetVariableCount(), 3);
    }
  }
}

TEST_F(WaterQualityParameterFiles, ProfilesBeyondTheEightConstituentsAreRefusedAtOnce) {
  // A few bytes once made as many empty profiles, each added over the whole store.
  for (const int profiles : {9, 10000, 20000}) {
    SCOPED_TRACE(profiles);
    // Made afresh in each pass, so the single message expected below belongs to this file and is
    // not a running total.
    CTestPlatform messages;
    messages.ExpectNotice();
    Write(".wq_profile", std::to_string(profiles) + "\t0");
    set.ReadWqProfiles();
    // The refused count is not stored: it is still 0, and the store has only the variable it began
    // with.
    EXPECT_EQ(set.wqProfileCount, 0);
    EXPECT_EQ(set.wqCurves->GetVariableCount(), 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The parameter file " + set.FilePath(".wq_profile") +
                  " cannot be read:\nIt declares " + std::to_string(profiles) +
                  " profiles; the model knows 8 constituents.\n\nThe parameters in this file "
                  "won't be loaded!");
    EXPECT_EQ(messages.Messages()[0].caption, "QOVA_GUI-File Error");
  }
  // One profile for each constituent is the most a file holds.
  const std::string eight = "8\r\n1\r\n0\t1\t2\t3\t4\t5\t6\t7\t8\t\r\n";
  Write(".wq_profile", eight);
  set.ReadWqProfiles();
  EXPECT_EQ(set.wqProfileCount, 8);
  // The row is the time 0 and then the values 1 to 8, so the eighth profile, named from 0 as
  // WQPROFILE_7, holds 8.
  EXPECT_EQ(set.wqCurves->GetVariable("WQPROFILE_7")->GetValues(), (Values{8}));
  ASSERT_EQ(set.WriteWqProfiles(), 1);
  EXPECT_EQ(Read(".wq_profile"), eight);
}

TEST_F(WaterQualityParameterFiles, MissingCurvesFailOnlyWhereTheRolesNeedThem) {
  struct Case {
    int phytoRole;
    int climate, suspendedSediment, profiles;
  };
  // None of the curves exist here, so a 0 marks a file that the role requires. Role 0 needs none
  // of the three, role 2 needs the climate and the profiles, and role 1 needs the climate and the
  // suspended sediment.
  for (const Case& c : {Case{0, 1, 1, 1}, Case{2, 0, 1, 0}, Case{1, 0, 0, 1}}) {
    SCOPED_TRACE(c.phytoRole);
    // Only the fourth role varies; the rest are 0 so that they cannot ask for a curve themselves.
    set.wqConstituentRole = {0, 0, 0, c.phytoRole, 0, 0, 0, 0};
    EXPECT_EQ(set.WriteWqClimate(), c.climate);
    EXPECT_EQ(set.WriteWqSuspendedSediment(), c.suspendedSediment);
    EXPECT_EQ(set.WriteWqProfiles(), c.profiles);
  }
}

TEST_F(WaterQualityParameterFiles, WriteAllWithTheOtherModels) {
  // A result of 0 does not mean that nothing was written: the files listed below must exist with
  // some content even though curves are missing.
  EXPECT_EQ(set.WriteAll(1), 0);  // the fresh temperature and cohesive curves are missing
  for (const char* extension : {".wq_opt", ".wq_ss", ".ch_bed", ".cs_pmt", ".pmt3d"})
    EXPECT_FALSE(Read(extension).empty()) << extension;

  // The first call left its files in the original folder, so a second one is needed to show that
  // WriteAll(0) does not create them. The missing curves no longer count either, and the result is
  // 1.
  CTempFolder other;
  set.caseFolder = other.Path().string();
  EXPECT_EQ(set.WriteAll(0), 1);
  EXPECT_FALSE(std::filesystem::exists(other.File("run.wq_opt")));
  EXPECT_FALSE(std::filesystem::exists(other.File("run.ch_pmt")));
  EXPECT_FALSE(std::filesystem::exists(other.File("run.cs_pmt")));
}

}  // namespace
