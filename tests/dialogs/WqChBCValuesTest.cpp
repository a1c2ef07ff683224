/*
 * Checks how the water quality and chemical series of an inlet are listed, made, edited and
 * counted. The page gets a project and an inlet, and Open then looks in the project's two boundary
 * groups for companion strings, those with the inlet's index range. The time and load series live
 * in the data sets of these companions. An edit hands them to a recording editor that answers as
 * the test has scripted, and the resulting length goes back into the page's ordinate count and,
 * after OK, into the largest count kept by the project's boundary.
 */
#include "dialogs/WqChBCValues.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "SeriesValues.h"
#include "SettingsScope.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/NodeStringGroup.h"
#include "project/Project.h"

namespace {

// Times are in seconds, one hour apart, as the page fills a new series: the row with index 4 is at
// 4 * 3600 = 14400.
const std::vector<double> kHours5 = {0, 3600, 7200, 10800, 14400};
const std::vector<double> kZeros5 = {0, 0, 0, 0, 0};

// Ramp(4, 0) gives 0, 1, 2, 3. The values all differ, so a shifted, cut or refilled series shows
// up in a comparison.
std::vector<double> Ramp(int n, double first) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(first + i);
  return values;
}

class WqChBCValuesTest : public ::testing::Test {
 protected:
  // A failure reported by the scripted platform becomes a failure of the running test.
  WqChBCValuesTest() : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {
    project.Boundary().m_pWaterQualityGroup = &waterQuality;
    project.Boundary().m_pChemicalGroup = &chemical;
    // An inlet along I = 2 from J = 3 to J = 7: no coordinate equals another.
    inlet.kind = 1;
    inlet.SetIndexRange(2, 3, 2, 7);
    values.SetProject(&project);
    values.SetInlet(&inlet);
  }

  // Constituents count from 1 and the role array from 0, so constituent 8 is entry 7. Role 1 marks
  // it as simulated.
  void Simulate(std::initializer_list<int> constituents) {
    for (const int c : constituents)
      project.ModelParameters().wqConstituentRole[static_cast<std::size_t>(c - 1)] = 1;
  }

  // The group's string of the inlet's range, made when asked.
  CNodeStringSegment* Companion(CNodeStringGroup& group, bool make = false) {
    // Without make, a look-up leaves the group as it is, so a test can see whether the page itself
    // has added a string.
    if (CNodeStringSegment* found = group.GetSegment(2, 3, 2, 7)) return found;
    if (!make) return nullptr;
    CNodeStringSegment* added = group.AddSegment();
    added->SetIndexRange(2, 3, 2, 7);
    return added;
  }

  static void AddSeries(CNodeStringSegment& string, const std::string& name, int id,
                        const std::vector<double>& series) {
    string.dataSet->AddSeriesVariable(name, id, static_cast<int>(series.size()));
    FillSeries(*string.dataSet->PeekVariable(name), series);
  }

  // A missing string or series gives an empty vector, so the comparison fails instead of following
  // a null pointer.
  static std::vector<double> Series(CNodeStringSegment* string, const std::string& name) {
    const CVariable* series = string ? string->dataSet->PeekVariable(name) : nullptr;
    return series ? SeriesValues(*series) : std::vector<double>{};
  }

  // Returns a reference, so a test can also set the count that is there before an edit.
  int& WaterQualityBound(int c) {
    return project.Boundary().m_nWaterQualitySeriesBound[static_cast<std::size_t>(c - 1)];
  }

  CSettingsScope settings;
  CScriptedPlatform platform;
  CProject project;
  CNodeStringGroup waterQuality{"WQBNDSTRING", 1};
  CNodeStringGroup chemical{"CHBNDSTRING", 2};
  CNodeStringSegment inlet;
  CRecordingSeriesEditor editor;
  CWqChBCValues values;
};

// The list follows the constituent numbers and not the order of the calls: 8, 1, 4 becomes 1, 4,
// 8. A role of 2 keeps constituent 2 off the list.
TEST_F(WqChBCValuesTest, TheListHoldsOnlySimulatedConstituentsInTheModelsOrder) {
  Simulate({8, 1, 4});
  project.ModelParameters().wqConstituentRole[1] = 2;  // NO3 from a profile
  values.Open();
  EXPECT_EQ(values.ListedConstituents(), (std::vector<int>{1, 4, 8}));
  EXPECT_EQ(values.ListEntries(),
            (std::vector<std::string>{"Ammonia (NH3)", "Phytoplankton (PHYTO)",
                                      "Organic Phosphorus (OP)"}));
  EXPECT_TRUE(values.ListEnabled());
  EXPECT_EQ(values.SelectedEntry(), 0);
  EXPECT_EQ(values.SelectedConstituent(), 1);
  values.SelectEntry(2);
  EXPECT_EQ(values.SelectedConstituent(), 8);
  // The entries are 0 to 2, so 3 is out of range and the selection stays on constituent 8.
  values.SelectEntry(3);
  EXPECT_EQ(values.SelectedConstituent(), 8);
}

// With no constituent selected the edit is refused before a companion string is made, so the group
// stays empty. The chemical series does not depend on the list and is offered with the default of
// 10 rows.
TEST_F(WqChBCValuesTest, WithoutASimulatedConstituentOnlyTheChemicalCanBeEdited) {
  values.Open();
  EXPECT_TRUE(values.ListEntries().empty());
  EXPECT_FALSE(values.ListEnabled());
  EXPECT_FALSE(values.WaterQualitySeriesEnabled());
  EXPECT_EQ(values.SelectedConstituent(), 0);
  EXPECT_FALSE(values.EditWaterQualitySeries(editor));
  EXPECT_EQ(waterQuality.GetSegmentCount(), 0);

  EXPECT_TRUE(values.ChemicalSeriesEnabled());
  EXPECT_TRUE(values.EditChemicalSeries(editor));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].title, "Chemical (mg/l)");
  EXPECT_EQ(editor.requests[0].rows, 10);
}

// Ranges are compared end by end in order, so the swapped string does not count and a second one
// is added. Another page on the same inlet finds that one and adds no third.
TEST_F(WqChBCValuesTest, OpeningGivesTheInletItsChemicalCompanionOnce) {
  // A string of another range is no companion: J1 and J2 swapped.
  chemical.AddSegment()->SetIndexRange(2, 7, 2, 3);
  values.Open();
  ASSERT_EQ(chemical.GetSegmentCount(), 2);
  CNodeStringSegment* companion = Companion(chemical);
  ASSERT_TRUE(companion);
  // Opening makes the bare string without any series, which is why the count stays at its default
  // of 10.
  EXPECT_EQ(companion->dataSet->GetVariableCount(), 0);
  EXPECT_EQ(values.chemicalOrdinates, 10);
  EXPECT_EQ(waterQuality.GetSegmentCount(), 0);

  CWqChBCValues again;
  again.SetProject(&project);
  again.SetInlet(&inlet);
  again.Open();
  EXPECT_EQ(chemical.GetSegmentCount(), 2);
}

TEST_F(WqChBCValuesTest, OpeningShowsTheLengthOfTheChemicalSeries) {
  AddSeries(*Companion(chemical, true), "CH_HYD_TIME", 0, Ramp(7, 0));
  values.Open();
  EXPECT_EQ(chemical.GetSegmentCount(), 1);
  EXPECT_EQ(values.chemicalOrdinates, 7);
  EXPECT_EQ(values.Text(WqChBCEdit::kChemicalOrdinates), "7");
}

// The list depends on the simulated constituents alone, but each edit needs its group as well.
// Without the groups both edits return false before the editor is asked.
TEST_F(WqChBCValuesTest, WithoutTheCasesGroupsNothingIsMadeOrEdited) {
  Simulate({1});
  project.Boundary().m_pWaterQualityGroup = nullptr;
  project.Boundary().m_pChemicalGroup = nullptr;
  values.Open();
  EXPECT_TRUE(values.ListEnabled());
  EXPECT_FALSE(values.WaterQualitySeriesEnabled());
  EXPECT_FALSE(values.ChemicalSeriesEnabled());
  EXPECT_FALSE(values.EditWaterQualitySeries(editor));
  EXPECT_FALSE(values.EditChemicalSeries(editor));
  EXPECT_TRUE(editor.requests.empty());
}

// The series names carry the constituent's number. Open selects the first entry, constituent 2
// with 4 values, and the second entry is constituent 5 with 6.
TEST_F(WqChBCValuesTest, PickingAConstituentShowsTheLengthOfItsSeries) {
  Simulate({2, 5});
  CNodeStringSegment* companion = Companion(waterQuality, true);
  AddSeries(*companion, "WQ_2_TIME", 2, Ramp(4, 0));
  AddSeries(*companion, "WQ_5_TIME", 8, Ramp(6, 0));
  values.Open();
  EXPECT_EQ(values.waterQualityOrdinates, 4);
  values.SelectEntry(1);
  EXPECT_EQ(values.waterQualityOrdinates, 6);
  EXPECT_EQ(values.Text(WqChBCEdit::kWaterQualityOrdinates), "6");
}

// Selecting a constituent just looks for a series. With none there, the count stays at 5 and no
// companion is made; that is left to the edit.
TEST_F(WqChBCValuesTest, AConstituentWithoutSeriesKeepsTheCountAndMakesNoString) {
  Simulate({3});
  values.Open();
  values.waterQualityOrdinates = 5;
  values.SelectEntry(0);
  EXPECT_EQ(values.waterQualityOrdinates, 5);
  EXPECT_EQ(waterQuality.GetSegmentCount(), 0);
}

// The ids of the pair follow from the constituent: 2 * (3 - 1) = 4 for the times and 5 for the
// load. The typed count of 5 sets the length of both new series.
TEST_F(WqChBCValuesTest, TheConstituentButtonMakesItsCompanionAndNumberedHourlySeries) {
  Simulate({1, 3});
  values.Open();
  values.SelectEntry(1);
  // ReadEdits returns a refusal, so a false result means that the counts were accepted.
  ASSERT_FALSE(values.ReadEdits({"5", "10"}));
  ASSERT_TRUE(values.EditWaterQualitySeries(editor));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  const TimeSeriesEdit& asked = editor.requests[0];
  EXPECT_EQ(asked.rows, 5);
  EXPECT_EQ(asked.columns, 2);
  EXPECT_EQ(asked.title, "Phosphate (PO4)");
  EXPECT_FALSE(asked.field);
  EXPECT_EQ(editor.seenTimes, kHours5);
  EXPECT_EQ(editor.seenValues, kZeros5);

  CNodeStringSegment* companion = Companion(waterQuality);
  ASSERT_TRUE(companion);
  // The editor is handed the companion's own variables, so what it changes is changed in the
  // project's series directly.
  EXPECT_EQ(asked.times, companion->dataSet->PeekVariable("WQ_3_TIME"));
  EXPECT_EQ(asked.values, companion->dataSet->PeekVariable("WQ_3_LOAD"));
  EXPECT_EQ(asked.times->GetId(), 4);
  EXPECT_EQ(asked.values->GetId(), 5);
  EXPECT_EQ(WaterQualityBound(3), 5);
}

// The ids go on from the number of series present. "CH_NOTES" is one, so the times get 1 and the
// load 2, unlike the water quality series, whose ids depend on the constituent.
TEST_F(WqChBCValuesTest, ChemicalSeriesAreNumberedByTheSeriesTheirStringHolds) {
  CNodeStringSegment* companion = Companion(chemical, true);
  AddSeries(*companion, "CH_NOTES", 0, Ramp(2, 0));
  values.Open();
  ASSERT_FALSE(values.ReadEdits({"10", "3"}));
  ASSERT_TRUE(values.EditChemicalSeries(editor));
  EXPECT_EQ(companion->dataSet->PeekVariable("CH_HYD_TIME")->GetId(), 1);
  EXPECT_EQ(companion->dataSet->PeekVariable("CH_HYD_LOAD")->GetId(), 2);
  EXPECT_EQ(editor.seenTimes, (std::vector<double>{0, 3600, 7200}));
  EXPECT_EQ(project.Boundary().m_nChemicalSeriesBound, 3);
}

// The length of the existing series, 12, replaces the typed 5 both in the request and on the page.
// That happens even when the editor is cancelled, while the project's largest count stays at 0.
TEST_F(WqChBCValuesTest, ExistingSeriesGiveTheirLengthOverTheTypedCount) {
  Simulate({6});
  CNodeStringSegment* companion = Companion(waterQuality, true);
  AddSeries(*companion, "WQ_6_TIME", 10, Ramp(12, 100));
  AddSeries(*companion, "WQ_6_LOAD", 11, Ramp(12, 1));
  values.Open();
  ASSERT_FALSE(values.ReadEdits({"5", "10"}));
  editor.accept = false;
  EXPECT_FALSE(values.EditWaterQualitySeries(editor));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].rows, 12);
  EXPECT_EQ(editor.seenTimes, Ramp(12, 100));
  EXPECT_EQ(editor.seenValues, Ramp(12, 1));
  EXPECT_EQ(values.waterQualityOrdinates, 12);
  // Cancel raises nothing.
  EXPECT_EQ(WaterQualityBound(6), 0);
}

// With a load of 8 values and no times, the new time series is made 8 long and not the typed 5, so
// that the two match. It ends at 7 * 3600 = 25200, and the load keeps its values.
TEST_F(WqChBCValuesTest, AMadeTimeSeriesReachesTheLengthOfAnOlderLoad) {
  CNodeStringSegment* companion = Companion(chemical, true);
  AddSeries(*companion, "CH_HYD_LOAD", 0, Ramp(8, 1));
  values.Open();
  ASSERT_FALSE(values.ReadEdits({"10", "5"}));
  ASSERT_TRUE(values.EditChemicalSeries(editor));
  EXPECT_EQ(editor.requests[0].rows, 8);
  EXPECT_EQ(editor.seenTimes,
            (std::vector<double>{0, 3600, 7200, 10800, 14400, 18000, 21600, 25200}));
  EXPECT_EQ(editor.seenValues, Ramp(8, 1));
}

// The project keeps the larger of the old count and the new length: 4 becomes 12, and 20 stays 20.
// Constituent 4 is edited, so the count of constituent 1 stays 0.
TEST_F(WqChBCValuesTest, EditingRaisesTheLargestCountButNeverLowersIt) {
  struct Case {
    int before, expected;
  };
  for (const Case& c : {Case{4, 12}, Case{12, 12}, Case{20, 20}}) {
    SCOPED_TRACE(c.before);
    WaterQualityBound(4) = c.before;
    project.Boundary().m_nChemicalSeriesBound = c.before;
    Simulate({4});
    CWqChBCValues page;
    page.SetProject(&project);
    page.SetInlet(&inlet);
    page.Open();
    // The editor changes the length from the requested 10 rows to 12, and the page has to take
    // over the new one.
    editor.answerRows = 12;
    ASSERT_TRUE(page.EditWaterQualitySeries(editor));
    ASSERT_TRUE(page.EditChemicalSeries(editor));
    EXPECT_EQ(page.waterQualityOrdinates, 12);
    EXPECT_EQ(page.chemicalOrdinates, 12);
    EXPECT_EQ(Series(Companion(waterQuality), "WQ_4_TIME").size(), std::size_t{12});
    EXPECT_EQ(WaterQualityBound(4), c.expected);
    EXPECT_EQ(project.Boundary().m_nChemicalSeriesBound, c.expected);
    EXPECT_EQ(WaterQualityBound(1), 0);
    // Back to the ten ordinates of a fresh page.
    for (CNodeStringGroup* group : {&waterQuality, &chemical}) Companion(*group)->ResetDataSet();
  }
}

// The editor is accepted with an answer of 3 rows but leaves the series alone. The count is
// therefore taken from the series after the edit, which still holds 5, and not from the answer.
TEST_F(WqChBCValuesTest, OkWithoutKeepingTakesTheLengthTheSeriesKept) {
  Simulate({1});
  CNodeStringSegment* companion = Companion(waterQuality, true);
  AddSeries(*companion, "WQ_1_TIME", 0, Ramp(5, 0));
  AddSeries(*companion, "WQ_1_LOAD", 1, Ramp(5, 1));
  values.Open();
  editor.keep = false;
  editor.answerRows = 3;
  ASSERT_TRUE(values.EditWaterQualitySeries(editor));
  EXPECT_EQ(values.waterQualityOrdinates, 5);
  EXPECT_EQ(WaterQualityBound(1), 5);
  EXPECT_EQ(Series(companion, "WQ_1_LOAD"), Ramp(5, 1));
}

// Both texts are checked before either is stored: with "7" and "seven" the first is valid, yet its
// count stays at 10.
TEST_F(WqChBCValuesTest, ReadRefusesCountsTheEditorCannotTake) {
  struct Case {
    std::array<std::string, 2> texts;
    WqChBCEdit refused;
    std::string message;
  };
  const Case cases[] = {
      {{"-5", "10"},
       WqChBCEdit::kWaterQualityOrdinates,
       "Please enter an integer between 0 and 100000."},
      {{"10", "100001"},
       WqChBCEdit::kChemicalOrdinates,
       "Please enter an integer between 0 and 100000."},
      {{"7", "seven"}, WqChBCEdit::kChemicalOrdinates, "Please enter an integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0] + " " + c.texts[1]);
    const auto refusal = values.ReadEdits(c.texts);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, c.refused);
    EXPECT_EQ(refusal->failure.message, c.message);
    EXPECT_EQ(values.waterQualityOrdinates, 10);
    EXPECT_EQ(values.chemicalOrdinates, 10);
  }
  // Blanks around a number are accepted, and both limits, 0 and 100000, belong to the allowed
  // range.
  EXPECT_FALSE(values.ReadEdits({" 0 ", "100000"}));
  EXPECT_EQ(values.waterQualityOrdinates, 0);
  EXPECT_EQ(values.chemicalOrdinates, 100000);
}

}  // namespace
