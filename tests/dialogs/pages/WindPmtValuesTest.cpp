/*
 * Checks the values behind the wind page: how they are loaded from a parameter record, shown and
 * read back as text, and stored again. The other half of the work is on the time and velocity
 * series in the record's wind curves, which are made, lengthened or reused when an editor is
 * opened or an unsteady wind is stored. The tests share a fixture whose record owns the curves,
 * while the values object holds only what the page shows, so most checks look at both sides after
 * a call. The last test follows the data one step further, into the written wind file.
 */
#include "dialogs/pages/WindPmtValues.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// A null series gives an empty vector, so comparing a series that was never made with expected
// values fails the check instead of crashing. A missing series and one of length 0 look alike
// here; tests that care compare the pointer or the count.
std::vector<double> ValuesOf(const CVariable* series) {
  if (!series) return {};
  return {series->GetValues().begin(), series->GetValues().end()};
}

// GoogleTest builds a new fixture for each test, so no series or typed value carries over. Members
// are constructed in the order declared, which puts the settings and the platform in place before
// the record and the values, and removes them after those two.
class WindPmtValuesTest : public ::testing::Test {
 protected:
  // Failures reported by the scripted platform are turned into failures of the running test.
  WindPmtValuesTest() : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {}

  // Follows the record's pointer on each call, so a test may replace the whole data set and the
  // helpers below work on the new one at once. A reference kept from before such a replacement
  // would dangle.
  CDataSet& Curves() { return *record.windCurves; }
  CVariable* Series(const std::string& name) { return Curves().PeekVariable(name); }
  // The series gets the current count as its id, so ids follow the order of adding. It is created
  // at its full length first, since the values are then set by index.
  void AddSeries(const std::string& name, const std::vector<double>& values) {
    Curves().AddSeriesVariable(name, Curves().GetVariableCount(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
      Curves().GetVariable(name)->SetValue(static_cast<int>(i), values[i]);
  }

  CSettingsScope settings;
  CScriptedPlatform platform;
  CModelParameterSet record;
  CWindPmtValues values;
};

const std::vector<double> kHours5 = {0, 3600, 7200, 10800, 14400};
const std::vector<double> kZeros5 = {0, 0, 0, 0, 0};

// Twelve(100) is 100, 101, up to 111: neither hourly times nor zeros, so kept values can be told
// from generated ones.
std::vector<double> Twelve(double first) {
  std::vector<double> series;
  for (int i = 0; i < 12; ++i) series.push_back(first + i);
  return series;
}

// Each field has a value of its own, so two fields swapped on the way in or out would show up.
TEST_F(WindPmtValuesTest, LoadAndStoreCarryEachWindFieldToItsOwnPlace) {
  record.windType = 1;
  record.windTimeOrdinates = 7;
  record.airDensity = 1.25;
  record.airEddyViscosity = 0.5;
  record.airVelocityU = 3.5;
  record.airVelocityV = -2.25;
  record.windDragCoefficient = 0.0015;
  record.windEddyViscosityParameter = 0.75;
  values.Load(record);
  const std::vector<std::pair<WindEdit, std::string>> shown = {
      {WindEdit::kDragCoefficient, "0.0015"}, {WindEdit::kAirDensity, "1.25"},
      {WindEdit::kAirEddyViscosity, "0.5"},   {WindEdit::kAirVelocityU, "3.5"},
      {WindEdit::kAirVelocityV, "-2.25"},     {WindEdit::kEddyViscosityParameter, "0.75"},
      {WindEdit::kTimeOrdinates, "7"},
  };
  for (const auto& [edit, text] : shown) {
    SCOPED_TRACE(WindEditOf(edit).label);
    EXPECT_EQ(values.Text(edit), text);
  }

  // Storing into a second record proves that the numbers come from the values object and were not
  // simply left over in the record they were loaded from.
  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.windType, 1);
  EXPECT_EQ(stored.windTimeOrdinates, 7);
  EXPECT_EQ(stored.airDensity, 1.25);
  EXPECT_EQ(stored.airEddyViscosity, 0.5);
  EXPECT_EQ(stored.airVelocityU, 3.5);
  EXPECT_EQ(stored.airVelocityV, -2.25);
  EXPECT_EQ(stored.windDragCoefficient, 0.0015);
  EXPECT_EQ(stored.windEddyViscosityParameter, 0.75);
  // A steady wind needs no series.
  EXPECT_EQ(stored.windCurves->GetVariableCount(), 0);
}

TEST_F(WindPmtValuesTest, ReadingTheEditsTakesAllOrNothing) {
  values.Load(record);
  // The texts are in the order of WindEdits(). Blanks around a number and exponents are accepted:
  // "-1e-3" is read as -0.001.
  const std::array<std::string, 7> good = {" 0.002 ", "1.3", "0.1", "4", "-1e-3", "2", " 24 "};
  struct Case {
    std::size_t at;
    std::string text;
    const char* message;
  };
  // A number followed by other characters is refused, and so is an empty text. Index 6 is the
  // number of ordinates, the one integer edit, so "2.5" is refused there although it is a valid
  // number.
  const std::vector<Case> refused = {
      {0, "12x", "Please enter a number."}, {3, "", "Please enter a number."},
      {5, "abc", "Please enter a number."}, {6, "2.5", "Please enter an integer."},
      {6, "x", "Please enter an integer."},
  };
  for (const Case& one : refused) {
    SCOPED_TRACE(WindEdits()[one.at].label + (" with \"" + one.text + "\""));
    std::array<std::string, 7> texts = good;
    texts[one.at] = one.text;
    // The copy is taken in each round, just before the call, so the checks below compare with the
    // state that this refused text met.
    CWindPmtValues before = values;
    const auto refusal = values.ReadEdits(texts);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->edit, WindEdits()[one.at].edit);
    EXPECT_EQ(refusal->failure.message, one.message);
    // Nothing was taken, not even the edits above the refused one.
    EXPECT_EQ(values.windDragCoefficient, before.windDragCoefficient);
    EXPECT_EQ(values.timeOrdinates, before.timeOrdinates);
  }

  // The same object now takes the full set, so the earlier refusals left nothing behind that
  // blocks a later read.
  EXPECT_FALSE(values.ReadEdits(good).has_value());
  EXPECT_EQ(values.windDragCoefficient, 0.002);
  EXPECT_EQ(values.airDensity, 1.3);
  EXPECT_EQ(values.airEddyViscosity, 0.1);
  EXPECT_EQ(values.airVelocityU, 4.0);
  EXPECT_EQ(values.airVelocityV, -0.001);
  EXPECT_EQ(values.eddyViscosityParameter, 2.0);
  EXPECT_EQ(values.timeOrdinates, 24);
}

TEST_F(WindPmtValuesTest, OnlyTheListsEntriesChooseAWindType) {
  for (const int index : {0, 1, 2}) {
    values.ChooseWindType(index);
    EXPECT_EQ(values.windType, index);
    EXPECT_EQ(values.WindTypeIndex(), index);
    EXPECT_EQ(values.ControlsEnabled(), index != 0);
  }
  // Both indexes lie just outside 0 to 2 and are ignored, so the 2 chosen in the last round of the
  // loop stays.
  values.ChooseWindType(-1);
  values.ChooseWindType(3);
  EXPECT_EQ(values.windType, 2);
  // A type from a file that the list does not show still counts as a wind.
  values.windType = 3;
  // Index -1 stands for no entry in the list. The controls depend on the type being other than 0,
  // not on the index, so they stay enabled.
  EXPECT_EQ(values.WindTypeIndex(), -1);
  EXPECT_TRUE(values.ControlsEnabled());
}

// With no series present, the typed number sets the length: 5 ordinates give times i * 3600, the
// last being 4 * 3600 = 14400.
TEST_F(WindPmtValuesTest, TheUButtonMakesHourlyTimesAndZeroVelocities) {
  values.timeOrdinates = 5;
  const TimeSeriesEdit edit = values.PrepareSeries(record, WindSeries::kU);
  EXPECT_EQ(ValuesOf(Series("WINDTIME")), kHours5);
  EXPECT_EQ(ValuesOf(Series("WIND_U")), kZeros5);
  EXPECT_EQ(Series("WIND_V"), nullptr);
  // Each numbered by the set's count of series when it was made.
  EXPECT_EQ(Series("WINDTIME")->GetId(), 0);
  EXPECT_EQ(Series("WIND_U")->GetId(), 1);
  EXPECT_EQ(edit.rows, 5);
  EXPECT_EQ(edit.columns, 2);
  EXPECT_EQ(edit.title, "X Velocity (m/s)");
  EXPECT_EQ(edit.field, nullptr);
  // The pointers are those of the record's own series, so the editor works on the record directly
  // and there is nothing to copy back afterwards.
  EXPECT_EQ(edit.times, Series("WINDTIME"));
  EXPECT_EQ(edit.values, Series("WIND_U"));
  EXPECT_EQ(values.timeOrdinates, 5);

  // The V button then finds the times and adds its own series only.
  const TimeSeriesEdit v = values.PrepareSeries(record, WindSeries::kV);
  EXPECT_EQ(v.title, "Y Velocity (m/s)");
  EXPECT_EQ(v.times, Series("WINDTIME"));
  EXPECT_EQ(v.values, Series("WIND_V"));
  EXPECT_EQ(Series("WIND_V")->GetId(), 2);
  EXPECT_EQ(ValuesOf(Series("WIND_V")), kZeros5);
  EXPECT_EQ(Curves().GetVariableCount(), 3);
}

// A series that already exists outranks the typed number: with 5 typed and 12 values found, the
// editor gets 12 rows and the page's number becomes 12. A missing partner is made at that length
// too.
TEST_F(WindPmtValuesTest, ExistingSeriesGiveTheNumberOfOrdinates) {
  struct Case {
    const char* name;
    bool times, u;
    int rows;
  };
  // What exists before the U button with 5 ordinates on the page: series of 12 values.
  const std::vector<Case> cases = {
      {"both", true, true, 12},
      {"the times alone", true, false, 12},
      {"the velocities alone", false, true, 12},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // A new data set for each case, or the series made in the round before would count as
    // existing.
    record.windCurves = std::make_unique<CDataSet>();
    if (one.times) AddSeries("WINDTIME", Twelve(100));
    if (one.u) AddSeries("WIND_U", Twelve(1));
    values.timeOrdinates = 5;
    const TimeSeriesEdit edit = values.PrepareSeries(record, WindSeries::kU);
    EXPECT_EQ(edit.rows, one.rows);
    EXPECT_EQ(values.timeOrdinates, one.rows);
    EXPECT_EQ(Series("WINDTIME")->GetCount(), one.rows);
    EXPECT_EQ(Series("WIND_U")->GetCount(), one.rows);
    // What existed keeps its values; what was made runs on to the twelfth ordinate.
    if (one.times) {
      EXPECT_EQ(ValuesOf(Series("WINDTIME")), Twelve(100));
    } else {
      EXPECT_EQ(Series("WINDTIME")->GetValue(11), 11 * 3600.0);
    }
    if (one.u) {
      EXPECT_EQ(ValuesOf(Series("WIND_U")), Twelve(1));
    } else {
      EXPECT_EQ(Series("WIND_U")->GetValue(11), 0.0);
    }
  }
}

// The row count follows the velocities, and the times are lengthened to match, so each row has a
// value in both columns.
TEST_F(WindPmtValuesTest, TheEditorNeverGetsMoreRowsThanASeriesHolds) {
  // The velocities are found longer than the times: the times run on, hour by hour.
  AddSeries("WINDTIME", {0, 600, 1200});
  AddSeries("WIND_V", Twelve(1));
  values.timeOrdinates = 3;
  const TimeSeriesEdit edit = values.PrepareSeries(record, WindSeries::kV);
  EXPECT_EQ(edit.rows, 12);
  ASSERT_EQ(Series("WINDTIME")->GetCount(), 12);
  EXPECT_EQ(Series("WINDTIME")->GetValue(2), 1200.0);
  // Added times are counted from the index, not from the spacing already there: after 0, 600 and
  // 1200 comes 3 * 3600 = 10800, not 1800.
  EXPECT_EQ(Series("WINDTIME")->GetValue(3), 3 * 3600.0);
  EXPECT_EQ(Series("WINDTIME")->GetValue(11), 11 * 3600.0);
  EXPECT_EQ(ValuesOf(Series("WIND_V")), Twelve(1));

  // Longer times than velocities: the velocities decide, the times keep their extra values.
  record.windCurves = std::make_unique<CDataSet>();
  AddSeries("WINDTIME", Twelve(0));
  AddSeries("WIND_U", {1, 2, 3, 4});
  EXPECT_EQ(values.PrepareSeries(record, WindSeries::kU).rows, 4);
  EXPECT_EQ(Series("WINDTIME")->GetCount(), 12);
}

// -4 is raised to 0 before a series is made. The series then exists with no values, and the page
// shows 0.
TEST_F(WindPmtValuesTest, ANegativeNumberOfOrdinatesMakesEmptySeries) {
  values.timeOrdinates = -4;
  const TimeSeriesEdit edit = values.PrepareSeries(record, WindSeries::kV);
  EXPECT_EQ(edit.rows, 0);
  EXPECT_EQ(values.timeOrdinates, 0);
  EXPECT_EQ(Series("WIND_V")->GetCount(), 0);
}

// The recording editor stands in for the dialog: it notes what it was given, writes firstValue,
// and answers with accept and answerRows.
TEST_F(WindPmtValuesTest, TheEditorsAnswerDecidesTheNumberOfOrdinates) {
  CRecordingSeriesEditor editor;
  editor.firstValue = 4.5;
  values.timeOrdinates = 5;
  EXPECT_TRUE(values.EditSeries(record, WindSeries::kU, editor));
  ASSERT_EQ(editor.requests.size(), 1u);
  EXPECT_EQ(editor.seenTimes, kHours5);
  EXPECT_EQ(editor.seenValues, kZeros5);
  EXPECT_EQ(Series("WIND_U")->GetValue(0), 4.5);  // edited in place
  EXPECT_EQ(values.timeOrdinates, 5);

  // The editor grew the series to 8 rows: their length is the count.
  editor.answerRows = 8;
  EXPECT_TRUE(values.EditSeries(record, WindSeries::kV, editor));
  EXPECT_EQ(values.timeOrdinates, 8);

  // Cancel: the series are as they were, and so is their length (the U curve's, 5).
  editor.accept = false;
  editor.answerRows = 3;
  values.timeOrdinates = 2;
  EXPECT_FALSE(values.EditSeries(record, WindSeries::kU, editor));
  // Editing V to 8 rows left U at 5. That length wins over the typed 2 and over the 3 rows of the
  // cancelled editor.
  EXPECT_EQ(editor.requests.back().rows, 5);
  EXPECT_EQ(values.timeOrdinates, 5);
}

// With 4 ordinates, the two times gain 2 * 3600 and 3 * 3600, the missing V series is made as four
// zeros, and the U series keeps all six values, since storing lengthens but does not cut.
TEST_F(WindPmtValuesTest, StoringAnUnsteadyWindLengthensMissingAndShortSeries) {
  AddSeries("WINDTIME", {0, 60});
  AddSeries("WIND_U", {1, 2, 3, 4, 5, 6});
  values.windType = kWindTypeUnsteady;
  values.timeOrdinates = 4;
  values.Store(record);
  EXPECT_EQ(ValuesOf(Series("WINDTIME")), (std::vector<double>{0, 60, 7200, 10800}));
  EXPECT_EQ(ValuesOf(Series("WIND_U")), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ValuesOf(Series("WIND_V")), (std::vector<double>{0, 0, 0, 0}));
  // The series' maximum has to follow the added times, not just the values themselves.
  EXPECT_EQ(Series("WINDTIME")->GetValueMax(), 10800);

  // No wind and a steady wind leave the series alone.
  for (const int type : {kWindTypeNone, kWindTypeSteady}) {
    SCOPED_TRACE(type);
    values.windType = type;
    // 9 is more than the 4 values present, so a store that touched the series for these types
    // would change their counts.
    values.timeOrdinates = 9;
    values.Store(record);
    EXPECT_EQ(Series("WINDTIME")->GetCount(), 4);
    EXPECT_EQ(Series("WIND_V")->GetCount(), 4);
  }
}

TEST_F(WindPmtValuesTest, AStoredUnsteadyWindWithoutSeriesIsWrittenToTheWindFile) {
  CTempFolder folder;
  record.caseFolder = folder.Path().string();
  record.caseName = "river";
  record.turbulenceOption = CModelParameterSet::kWindDrivenTurbulence;
  values.Load(record);
  values.windType = kWindTypeUnsteady;
  values.timeOrdinates = 3;
  // Storing makes all three series, three rows each, which the writer below then puts into the
  // file.
  values.Store(record);
  ASSERT_EQ(record.WriteWindParameters(), 1);
  std::istringstream file(CTempFolder::Read(folder.File("river.wind")));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // The lines end in "\r\n" and getline splits only at "\n", so the carriage return is removed
    // before comparing.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // Must be an assertion that ends the test: with fewer than four lines, lines.end() - 4 below
  // would point before the start.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "2");
  // The file ends with the number of ordinates followed by one row per ordinate: time, U and V,
  // separated by tabs.
  const std::vector<std::string> rows(lines.end() - 4, lines.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"3", "0\t0\t0", "3600\t0\t0", "7200\t0\t0"}));
  EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
