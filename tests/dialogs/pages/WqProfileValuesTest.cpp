// The Profiles page's values: the list of the constituents given by a profile and the profile
// each entry opens, the length a pick gives, and a store that the profile file can be written
// from: as many profiles as the record gives now, every one of them as long as announced.

#include "dialogs/pages/WqProfileValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"

namespace {

using Values = std::vector<double>;
using Roles = std::array<int, kWqConstituentCount>;

// Eutrophication option 1: NH3, NO3 and PO4 given, phytoplankton simulated.
const Roles kPhytoplanktonOnly = {2, 2, 2, 1, 0, 0, 0, 0};
// DO levels 1 and 2 give nothing by a profile.
const Roles kStreeterPhelps = {0, 0, 0, 0, 1, 1, 0, 0};
const Roles kModifiedStreeterPhelps = {1, 0, 0, 0, 1, 1, 0, 0};
// DO level 4: PO4 and phytoplankton given.
const Roles kNonlinearDoBalance = {1, 1, 2, 2, 1, 1, 1, 0};

class WqProfileValuesTest : public ::testing::Test {
 protected:
  WqProfileValuesTest() : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {}

  CDataSet& Curves() { return *record.wqCurves; }
  CVariable* Series(const std::string& name) { return Curves().PeekVariable(name); }
  Values ValuesOf(const std::string& name) {
    return CRecordingSeriesEditor::ValuesOf(Series(name));
  }
  void AddSeries(const std::string& name, const Values& values) {
    Curves().AddSeriesVariable(name, Curves().GetVariableCount(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
      Curves().GetVariable(name)->SetValue(static_cast<int>(i), values[i]);
  }

  CSettingsScope settings;
  CScriptedPlatform platform;
  CModelParameterSet record;
  CWqProfileValues values;
  CRecordingSeriesEditor editor;
};

TEST_F(WqProfileValuesTest, TheListHoldsTheGivenConstituentsAndEachOpensItsPlacesProfile) {
  record.wqConstituentRole = kPhytoplanktonOnly;
  record.wqProfileOrdinates = 3;
  values.Load(record);
  ASSERT_EQ(values.variables.size(), std::size_t{3});
  const std::vector<std::string> texts = {"Ammonia (NH3)", "Nitrate (NO3)", "Phosphate (PO4)"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(values.EntryText(k), texts[static_cast<std::size_t>(k)]);
  EXPECT_EQ(values.selected, 0);
  EXPECT_TRUE(values.VariablesEnabled());

  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(texts[static_cast<std::size_t>(k)]);
    values.selected = k;
    EXPECT_TRUE(values.EditSeries(record, WqProfileSeries::kVariable, editor));
    const TimeSeriesEdit& asked = editor.requests.back();
    EXPECT_EQ(asked.title, texts[static_cast<std::size_t>(k)]);
    EXPECT_EQ(asked.rows, 3);
    EXPECT_EQ(asked.times, Series("WQPROFILETIME"));
    EXPECT_EQ(asked.values, Series("WQPROFILE_" + std::to_string(k)));
    EXPECT_EQ(ValuesOf("WQPROFILE_" + std::to_string(k)), (Values{0, 0, 0}));
  }
  // One hour apart, shared by every profile.
  EXPECT_EQ(ValuesOf("WQPROFILETIME"), (Values{0, 3600, 7200}));
}

TEST_F(WqProfileValuesTest, WithoutGivenConstituentsOnlyTheSedimentButtonOpens) {
  for (const Roles& roles : {kStreeterPhelps, kModifiedStreeterPhelps}) {
    record.wqConstituentRole = roles;
    record.wqSuspendedSedimentOrdinates = 2;
    values.Load(record);
    EXPECT_FALSE(values.VariablesEnabled());
    EXPECT_EQ(values.selected, -1);
    EXPECT_FALSE(values.EditSeries(record, WqProfileSeries::kVariable, editor));
    EXPECT_TRUE(editor.requests.empty());
    EXPECT_EQ(Series("WQPROFILETIME"), nullptr);
  }
  EXPECT_TRUE(values.EditSeries(record, WqProfileSeries::kSuspendedSediment, editor));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests.back().title, "Suspended Sediment (mg/l)");
  EXPECT_EQ(editor.requests.back().values, Series("WQSS"));
  EXPECT_EQ(ValuesOf("WQSSTIME"), (Values{0, 3600}));
}

TEST_F(WqProfileValuesTest, APickTakesTheSharedTimesLengthOrTenForNone) {
  struct Case {
    const char* name;
    int times;  // -1: no "WQPROFILETIME"
    int typed, length;
  };
  const Case cases[] = {
      {"no times, length 0", -1, 0, 10}, {"no times, length -3", -1, -3, 10},
      {"no times, length 4", -1, 4, 4},  {"times of 6", 6, 2, 6},
      {"empty times", 0, 7, 10},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    record.wqCurves = std::make_unique<CDataSet>();
    if (one.times >= 0) AddSeries("WQPROFILETIME", Values(static_cast<std::size_t>(one.times)));
    record.wqConstituentRole = kPhytoplanktonOnly;
    values.Load(record);
    values.profileOrdinates = one.typed;
    values.SelectVariable(record, 2);
    EXPECT_EQ(values.selected, 2);
    EXPECT_EQ(values.profileOrdinates, one.length);
  }
}

TEST_F(WqProfileValuesTest, TheNumberOfProfilesStoredIsTheRecordsGivenConstituentsNow) {
  record.wqConstituentRole = kPhytoplanktonOnly;
  values.Load(record);
  values.profileOrdinates = 0;
  values.suspendedSedimentOrdinates = 7;
  // The options page stored DO level 4 in the same sheet; the list still holds three entries.
  record.wqConstituentRole = kNonlinearDoBalance;
  values.Store(record);
  EXPECT_EQ(record.wqProfileCount, 2);
  EXPECT_EQ(record.wqProfileOrdinates, 0);
  EXPECT_EQ(record.wqSuspendedSedimentOrdinates, 7);
  record.wqConstituentRole = kStreeterPhelps;
  values.Store(record);
  EXPECT_EQ(record.wqProfileCount, 0);
}

TEST_F(WqProfileValuesTest, OneProfileEditedOfThreeIsWrittenWithTheOthersAsZeros) {
  CTempFolder folder;
  record.caseFolder = folder.Path().string();
  record.caseName = "river";
  record.wqConstituentRole = kPhytoplanktonOnly;
  record.wqProfileOrdinates = 2;
  values.Load(record);
  values.selected = 1;
  values.EditSeries(record, WqProfileSeries::kVariable, editor);
  Curves().GetVariable("WQPROFILE_1")->SetValue(0, 5);
  Curves().GetVariable("WQPROFILE_1")->SetValue(1, 6);
  values.Store(record);
  EXPECT_EQ(record.WriteWqProfiles(), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.wq_profile")),
            "3\r\n2\r\n0\t0\t5\t0\t\r\n3600\t0\t6\t0\t\r\n");
}

TEST_F(WqProfileValuesTest, ReadingTheEditsTakesAllOrNothing) {
  const auto refusal = values.ReadEdits({"5", "2.5"});
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->edit, kWqSedimentOrdinatesEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
  EXPECT_EQ(values.profileOrdinates, 10);
  EXPECT_FALSE(values.ReadEdits({"5", " 3 "}).has_value());
  EXPECT_EQ(values.profileOrdinates, 5);
  EXPECT_EQ(values.suspendedSedimentOrdinates, 3);
}

}  // namespace
