// The Constants page's logic: every row edits its own constant of the record, a group's values
// are taken before another group is shown, the fixed oxygen/carbon ratio passes through, the
// exchange takes what it read before a refusal, and the growth profile is made, opened and
// kept whole in the parameter file.

#include "dialogs/pages/WqConstantValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"

namespace {

using Values = std::vector<double>;

// Slot 0 is the number of ordinates and row r of the table goes to slot r + 1. Rows not given stay
// empty strings. There is no bounds check, so the caller must not pass more rows than the array
// has slots after the first.
std::array<std::string, kWqConstantEditCount> TextsOf(const std::string& ordinates,
                                                      const std::vector<std::string>& rows) {
  std::array<std::string, kWqConstantEditCount> texts;
  texts[0] = ordinates;
  for (std::size_t row = 0; row < rows.size(); ++row) texts[row + 1] = rows[row];
  return texts;
}

// Takes the curves as a parameter because these tests have no fixture and each builds its own
// record. The id is the count before adding, and the length must be set before values are stored
// by index.
void AddSeries(CDataSet& curves, const std::string& name, const Values& values) {
  curves.AddSeriesVariable(name, curves.GetVariableCount(), static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i)
    curves.GetVariable(name)->SetValue(static_cast<int>(i), values[i]);
}

Values SeriesOf(const CModelParameterSet& record, const std::string& name) {
  return CRecordingSeriesEditor::ValuesOf(record.wqCurves->PeekVariable(name));
}

}  // namespace

// The rows name their constants by pointer to member, so finding none twice in the list proves
// that no two rows edit the same constant. The index c must mean the same constant in the table
// and in values.constants, and the default text must parse to exactly the set's default.
TEST(WqConstantValuesTest, EveryRowEditsADifferentConstantAndItsDefaultIsTheSetsDefault) {
  const CModelParameterSet fresh;
  const CWqConstantValues values;
  std::vector<double SWaterQualityParameters::*> edited;
  for (std::size_t c = 0; c < WqConstantRows().size(); ++c) {
    const WqConstantRow& row = WqConstantRows()[c];
    SCOPED_TRACE(row.text);
    EXPECT_EQ(std::count(edited.begin(), edited.end(), row.constant), 0);
    edited.push_back(row.constant);
    EXPECT_EQ(values.constants[c], fresh.*row.constant);
    EXPECT_EQ(values.constants[c], std::stod(row.defaultText));
  }
  // 40 is also the sum of the group sizes checked in the next test: 4 + 3 + 1 + 9 + 4 + 4 + 4 + 4
  // + 4 + 3.
  EXPECT_EQ(edited.size(), std::size_t{40});
}

TEST(WqConstantValuesTest, GroupsHoldTheirRowsAsSpeltInOrder) {
  const auto& groups = WqConstantGroups();
  std::vector<std::string> names;
  std::vector<std::size_t> sizes;
  for (const WqConstantGroup& group : groups) {
    names.push_back(group.name);
    sizes.push_back(group.rows.size());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Ammonia", "Nitrate", "Phosphate", "Phytoplankton",
                                             "CBOD", "DO", "Organic N", "Organic P", "Ratios",
                                             "Settling Velocity"}));
  EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 3, 1, 9, 4, 4, 4, 4, 4, 3}));
  // The texts are compared letter by letter, so any change to a label has to be made here as well.
  EXPECT_STREQ(groups[0].rows[3].text, "NBOD Dissolved Fraction)");
  EXPECT_STREQ(groups[8].rows[0].text, "Nitrogen/Crabon Ratio");
  EXPECT_EQ(groups[2].rows[0].constant, &SWaterQualityParameters::dissolvedInorganicPFraction);
  EXPECT_EQ(groups[7].rows[3].constant, &SWaterQualityParameters::dissolvedOpFraction);
  // Two rows in different groups show the same text but edit different constants, so a row has to
  // be identified by its constant or position and not by its text.
  EXPECT_STREQ(groups[7].rows[3].text, groups[2].rows[0].text);
  EXPECT_STREQ(groups[3].rows[8].text,
               "Half Saturation Constant for Phytoplankton Limitation of Phophorus Cycle (mg C/l)");
  EXPECT_STREQ(groups[9].rows[2].minimumText, "0.0");
  EXPECT_STREQ(groups[0].rows[0].minimumText, "0.006");
}

TEST(WqConstantValuesTest, AGroupShowsItsConstantsAndZerosAndOnlyItsRowsCanBeEdited) {
  CModelParameterSet record;
  record.denitrificationRate = 0.05;
  CWqConstantValues values;
  values.Load(record);
  values.FillConstantTable(1);
  EXPECT_EQ(values.shownGroup, 1);
  // The table has nine rows whatever the group. Group 1 fills three of them and the rest are set
  // to 0, so nothing of a larger group shown earlier remains.
  EXPECT_EQ(values.rowValues, (std::array<double, 9>{0.05, 1.045, 0.1, 0, 0, 0, 0, 0, 0}));
  for (int row = 0; row < 9; ++row) EXPECT_EQ(values.IsRowEditable(row), row < 3) << row;
  values.FillConstantTable(8);
  // The group at index 8 has four rows, but row 2 is the fixed oxygen/carbon ratio and cannot be
  // edited.
  for (int row = 0; row < 9; ++row) EXPECT_EQ(values.IsRowEditable(row), row < 4 && row != 2);
  // The largest group, with nine rows, fills the table completely.
  values.FillConstantTable(3);
  for (int row = 0; row < 9; ++row) EXPECT_TRUE(values.IsRowEditable(row));
  // No such group: nothing changes.
  values.FillConstantTable(10);
  values.FillConstantTable(-1);
  EXPECT_EQ(values.shownGroup, 3);
}

// ReadEdits only puts the texts into rowValues. They reach the constants when another group is
// shown or on Store, so values must be read before the group changes.
TEST(WqConstantValuesTest, ValuesTypedForAGroupAreTakenWhenAnotherIsShownAndOnStore) {
  CModelParameterSet record;
  CWqConstantValues values;
  values.Load(record);
  values.FillConstantTable(0);
  ASSERT_FALSE(values.ReadEdits(TextsOf("10", {"0.5", "1.07", "1.5", "0.25"})));
  values.FillConstantTable(9);
  ASSERT_FALSE(values.ReadEdits(TextsOf("10", {"0.1", "0.2", "0.3"})));
  values.FillConstantTable(0);
  // Going back to group 0 shows what was typed, and the rows past its four are 0 again instead of
  // holding the values of group 9.
  EXPECT_EQ(values.rowValues, (std::array<double, 9>{0.5, 1.07, 1.5, 0.25, 0, 0, 0, 0, 0}));
  values.FillConstantTable(9);
  // No other group is shown after this read, so Store itself has to take these rows. The third
  // value changes from 0.3 to 0.35 to prove that it does.
  ASSERT_FALSE(values.ReadEdits(TextsOf("7", {"0.1", "0.2", "0.35"})));
  values.Store(record);
  EXPECT_EQ(record.nitrificationRate, 0.5);
  EXPECT_EQ(record.nitrificationTempCoeff, 1.07);
  EXPECT_EQ(record.nitrificationOxygenHalfSat, 1.5);
  EXPECT_EQ(record.nbodDissolvedFraction, 0.25);
  EXPECT_EQ(record.po4SettlingVelocity, 0.1);
  EXPECT_EQ(record.phytoSettlingVelocity, 0.2);
  EXPECT_EQ(record.cbodSettlingVelocity, 0.35);
  EXPECT_EQ(record.wqGrowthOrdinates, 7);
  // A constant in a group that was never shown keeps its loaded value.
  EXPECT_EQ(record.denitrificationRate, 0.0);
}

TEST(WqConstantValuesTest, TheFixedRatioPassesThroughWhateverItsEditHolds) {
  CModelParameterSet record;
  record.oxygenCarbonRatio = 2.0 / 3.0;  // no text of 15 digits gives it back exactly
  CWqConstantValues values;
  values.Load(record);
  values.FillConstantTable(kRatiosGroup);
  // "junk" sits in the row of the fixed ratio. That text is not parsed, so the read is not refused
  // and the rows around it are taken.
  ASSERT_FALSE(values.ReadEdits(TextsOf("10", {"0.3", "0.03", "junk", "40"})));
  values.Store(record);
  // Exact equality holds only because the ratio is carried as a double and never goes through its
  // text.
  EXPECT_EQ(record.oxygenCarbonRatio, 2.0 / 3.0);
  EXPECT_EQ(record.nitrogenCarbonRatio, 0.3);
  EXPECT_EQ(record.carbonChlorophyllRatio, 40.0);
}

// Unlike the all-or-nothing read of the wind page, this one keeps each value as it goes and stops
// at the first bad text.
TEST(WqConstantValuesTest, TheExchangeTakesTheValuesBeforeARefusalAndNoneAfter) {
  CModelParameterSet record;
  CWqConstantValues values;
  values.Load(record);
  values.FillConstantTable(0);
  const auto refusal = values.ReadEdits(TextsOf("12", {"0.7", "x", "1.9", "0.4"}));
  ASSERT_TRUE(refusal);
  // The refused text is in row 1 of the table, which is edit 2 because the ordinates come first.
  EXPECT_EQ(refusal->edit, 2);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.ordinates, 12);
  EXPECT_EQ(values.rowValues[0], 0.7);
  // Still the value loaded for this row: the typed 1.9 comes after the refusal and was not read.
  EXPECT_EQ(values.rowValues[2], 2.0);
  // The ordinates are read first, so refusing "1.5" stops before any row. The 0.6 is not taken and
  // the 0.7 from the earlier read stays.
  const auto ordinates = values.ReadEdits(TextsOf("1.5", {"0.6", "1", "1", "1"}));
  ASSERT_TRUE(ordinates);
  EXPECT_EQ(ordinates->edit, kOrdinatesEditIndex);
  EXPECT_EQ(ordinates->failure.message, "Please enter an integer.");
  EXPECT_EQ(values.rowValues[0], 0.7);
}

// The count stored in the record is not used: with 4 stored and no profile the page shows 10, and
// with a time series of three values it shows 3.
TEST(WqConstantValuesTest, TheOrdinatesAreAnExistingProfilesLengthOrTen) {
  CModelParameterSet record;
  record.wqGrowthOrdinates = 4;
  CWqConstantValues values;
  values.Load(record);
  EXPECT_EQ(values.ordinates, 10);
  AddSeries(*record.wqCurves, kGrowthTimeSeries, {0, 60, 120});
  values.Load(record);
  EXPECT_EQ(values.ordinates, 3);
}

// Three edits in a row on one record: the first makes the profile with 10 hourly times and zero
// factors, the second opens it at its own length, and the third is cancelled.
TEST(WqConstantValuesTest, TheProfileIsMadeHourlyOrOpenedAtItsLengthAndOkTakesTheRows) {
  CModelParameterSet record;
  CWqConstantValues values;
  CRecordingSeriesEditor editor;
  values.Load(record);
  values.ordinates = 10;
  EXPECT_TRUE(values.EditProfile(record, editor));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  const TimeSeriesEdit& asked = editor.requests.front();
  EXPECT_EQ(asked.rows, 10);
  EXPECT_EQ(asked.columns, 2);
  EXPECT_EQ(asked.title, "Growth Factor Of PHYTO");
  EXPECT_EQ(asked.field, nullptr);
  EXPECT_EQ(asked.times, record.wqCurves->PeekVariable("WQPHYTOTIME"));
  EXPECT_EQ(asked.values, record.wqCurves->PeekVariable("WQPHYTO"));
  Values hours;
  for (int i = 0; i < 10; ++i) hours.push_back(i * 3600.0);
  EXPECT_EQ(editor.seenTimes, hours);
  EXPECT_EQ(editor.seenValues, Values(10, 0.0));

  // The profile now exists: its length replaces the number typed; OK takes the editor's rows.
  values.ordinates = 4;
  editor.answerRows = 6;
  EXPECT_TRUE(values.EditProfile(record, editor));
  // The editor is opened with the 10 values that exist, not the 4 typed. Its answer of 6 rows then
  // becomes the number on the page.
  EXPECT_EQ(editor.requests.back().rows, 10);
  EXPECT_EQ(values.ordinates, 6);

  // Cancel leaves the number as typed.
  values.ordinates = 2;
  editor.accept = false;
  // The editor opens with 6 rows, yet the typed 2 survives the cancel. The wind page differs here:
  // it shows the length of the series even after a cancel.
  EXPECT_FALSE(values.EditProfile(record, editor));
  EXPECT_EQ(editor.requests.back().rows, 6);
  EXPECT_EQ(values.ordinates, 2);
}

TEST(WqConstantValuesTest, AStoredLongerProfileKeepsTheUsersFactorsInTheParameterFile) {
  CSettingsScope settings;
  CScriptedPlatform platform([](const std::string& failure) { ADD_FAILURE() << failure; });
  CTempFolder folder;
  CModelParameterSet record;
  record.caseFolder = folder.Path().string();
  record.caseName = "reach";
  AddSeries(*record.wqCurves, kGrowthTimeSeries, {0, 3600});
  AddSeries(*record.wqCurves, kGrowthFactorSeries, {0.5, 0.75});
  CWqConstantValues values;
  values.Load(record);
  values.FillConstantTable(0);
  // Set after Load, which takes the length 2 from the existing profile. One more ordinate than the
  // profile has makes Store add a row.
  values.ordinates = 3;
  values.Store(record);
  // The added time is its index times 3600, here 2 * 3600 = 7200, and the added factor is 0. The
  // factors already there are kept.
  EXPECT_EQ(SeriesOf(record, kGrowthTimeSeries), (Values{0, 3600, 7200}));
  EXPECT_EQ(SeriesOf(record, kGrowthFactorSeries), (Values{0.5, 0.75, 0}));
  ASSERT_EQ(record.WriteWqParameters(), 1);
  const std::string file = CTempFolder::Read(folder.File("reach.wq_pmt"));
  // Searches for the three rows together, as the rest of the file is not checked here. The file's
  // text is printed if they are not found.
  EXPECT_NE(file.find("0\t0.5\r\n3600\t0.75\r\n7200\t0\r\n"), std::string::npos) << file;

  // A profile never made is left to the file's own default; fewer ordinates cut nothing.
  CModelParameterSet fresh;
  // The values object is reused, and loading the fresh record sets it up anew. Store lengthens a
  // profile that exists but does not make one, so the curves stay without it.
  values.Load(fresh);
  values.Store(fresh);
  EXPECT_EQ(fresh.wqCurves->PeekVariable(kGrowthTimeSeries), nullptr);
  values.Load(record);
  // 1 is less than the three values present: the series keeps all three and only the count in the
  // record becomes 1.
  values.ordinates = 1;
  values.Store(record);
  EXPECT_EQ(SeriesOf(record, kGrowthFactorSeries).size(), std::size_t{3});
  EXPECT_EQ(record.wqGrowthOrdinates, 1);
}
