// The Climate and Temperature page's values: each field to its own place, the roughness by
// scale, the two series buttons over the record's water-quality curves, and a stored length
// that its series can be written with.

#include "dialogs/pages/WqClimateTempValues.h"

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

// The recording editor is part of the fixture, and its requests pile up during a test, so the
// checks use requests.back() for the latest one.
class WqClimateTempValuesTest : public ::testing::Test {
 protected:
  WqClimateTempValuesTest()
      : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {}

  CDataSet& Curves() { return *record.wqCurves; }
  Values ValuesOf(const std::string& name) {
    return CRecordingSeriesEditor::ValuesOf(Curves().PeekVariable(name));
  }
  // Uses the current count as the id and creates the series at full length, because the values are
  // set by index afterwards.
  void AddSeries(const std::string& name, const Values& values) {
    Curves().AddSeriesVariable(name, Curves().GetVariableCount(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
      Curves().GetVariable(name)->SetValue(static_cast<int>(i), values[i]);
  }

  CSettingsScope settings;
  CScriptedPlatform platform;
  CModelParameterSet record;
  CWqClimateTempValues values;
  CRecordingSeriesEditor editor;
};

TEST_F(WqClimateTempValuesTest, EachFieldGoesToItsOwnPlace) {
  record.wqClimateOrdinates = 4;
  record.wqSaturatedLight = 300;
  record.wqLightAttenuation = 0.25;
  record.wqDaylightFraction = 0.5;
  record.wqWindDrag = 0.0013;
  record.wqWindSpeed = 3.5;
  record.wqTemperatureOrdinates = 6;
  record.wqRoughness = 0.35;
  // The series are as long as the stored counts, 4 and 6, so counts and curves agree when the page
  // loads them.
  AddSeries("WQCLITIME", {0, 0, 0, 0});
  AddSeries("WQCLI", {1, 2, 3, 4});
  AddSeries("WQTEMPTIME", Values(6, 0.0));
  AddSeries("WQTEMP", Values(6, 20.0));
  values.Load(record);
  // The seven texts leave out the roughness, which is picked from a list of scales and checked
  // separately below.
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, kWqClimateTempEditCount>{
                                    "4", "300", "0.25", "0.5", "0.0013", "3.5", "6"}));

  // A second record, so that the values found in it can only have come through Store.
  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.wqClimateOrdinates, 4);
  EXPECT_EQ(stored.wqSaturatedLight, 300);
  EXPECT_EQ(stored.wqLightAttenuation, 0.25);
  EXPECT_EQ(stored.wqDaylightFraction, 0.5);
  EXPECT_EQ(stored.wqWindDrag, 0.0013);
  EXPECT_EQ(stored.wqWindSpeed, 3.5);
  EXPECT_EQ(stored.wqTemperatureOrdinates, 6);
  EXPECT_EQ(stored.wqRoughness, 0.35);
}

TEST_F(WqClimateTempValuesTest, EachScaleStandsForOneRoughness) {
  struct Case {
    double roughness;
    int index;
  };
  // 0.3 is what the climate file gives back for the medium scale.
  const Case cases[] = {{0.25, 0}, {0.30, 1}, {0.3, 1}, {0.35, 2}, {0.4, 0}, {0.0, 0}};
  for (const Case& one : cases) {
    values.roughness = one.roughness;
    EXPECT_EQ(values.RoughnessIndex(), one.index) << one.roughness;
  }
  // A roughness no scale stands for is stored as it came unless a scale is picked.
  values.roughness = 0.4;
  // The list shows index 0 for 0.4, yet storing does not go through the index, so the record keeps
  // 0.4.
  values.Store(record);
  EXPECT_EQ(record.wqRoughness, 0.4);
  const Values picked = {0.25, 0.30, 0.35};
  for (int index = 0; index < 3; ++index) {
    values.SelectRoughness(index);
    EXPECT_EQ(values.roughness, picked[static_cast<std::size_t>(index)]);
  }
  // Index 3 is past the last scale and is ignored, leaving 0.35 from the last round of the loop.
  values.SelectRoughness(3);
  EXPECT_EQ(values.roughness, 0.35);
}

TEST_F(WqClimateTempValuesTest, TheButtonsOpenTheirOwnCurves) {
  struct Case {
    WqClimateSeries series;
    const char* times;
    const char* curve;
    const char* title;
  };
  const Case cases[] = {
      {WqClimateSeries::kClimate, "WQCLITIME", "WQCLI", "Daily Light Intensity"},
      {WqClimateSeries::kTemperature, "WQTEMPTIME", "WQTEMP", "Temperature (degree)"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.title);
    // OrdinatesOf returns a reference to the count that belongs to the series asked for, so this
    // line types 3 for the climate in one round and for the temperature in the next.
    values.OrdinatesOf(one.series) = 3;
    EXPECT_TRUE(values.EditSeries(record, one.series, editor));
    const TimeSeriesEdit& asked = editor.requests.back();
    EXPECT_EQ(asked.title, one.title);
    EXPECT_EQ(asked.rows, 3);
    // Comparing pointers shows that the editor is handed the record's own series and not copies.
    EXPECT_EQ(asked.times, Curves().PeekVariable(one.times));
    EXPECT_EQ(asked.values, Curves().PeekVariable(one.curve));
    // Made times are all 0: the light and temperature series are daily.
    EXPECT_EQ(ValuesOf(one.times), (Values{0, 0, 0}));
    EXPECT_EQ(ValuesOf(one.curve), (Values{0, 0, 0}));
  }
}

// Load finds no series and sets the count to 0. The cancelled edit comes first: the editor offers
// 2 rows, but neither the series nor the count takes them. The same answer with OK then makes the
// count 2.
TEST_F(WqClimateTempValuesTest, ANewCaseOpensAnEmptyEditorAndOnlyOkTakesItsRows) {
  values.Load(record);
  EXPECT_EQ(values.climateOrdinates, 0);
  editor.answerRows = 2;
  editor.accept = false;
  EXPECT_FALSE(values.EditSeries(record, WqClimateSeries::kClimate, editor));
  EXPECT_EQ(editor.requests.back().rows, 0);
  EXPECT_EQ(ValuesOf("WQCLI"), Values{});
  EXPECT_EQ(values.climateOrdinates, 0);
  editor.accept = true;
  EXPECT_TRUE(values.EditSeries(record, WqClimateSeries::kClimate, editor));
  EXPECT_EQ(values.climateOrdinates, 2);
}

// 2 is typed but the series hold 5 values, so the editor opens with 5 rows and the page's count
// follows. No value is cut off to fit the typed number.
TEST_F(WqClimateTempValuesTest, AnExistingSeriesLengthReplacesTheTypedOne) {
  AddSeries("WQTEMPTIME", {0, 86400, 172800, 259200, 345600});
  AddSeries("WQTEMP", {10, 11, 12, 13, 14});
  values.temperatureOrdinates = 2;
  values.EditSeries(record, WqClimateSeries::kTemperature, editor);
  EXPECT_EQ(editor.requests.back().rows, 5);
  EXPECT_EQ(editor.seenValues, (Values{10, 11, 12, 13, 14}));
  EXPECT_EQ(values.temperatureOrdinates, 5);
}

// Each count must have a series at least as long by the time the file is written, so Store
// lengthens the two temperature series from 2 to 3.
TEST_F(WqClimateTempValuesTest, AStoredLengthLongerThanItsSeriesIsWrittenWithEveryRow) {
  CTempFolder folder;
  record.caseFolder = folder.Path().string();
  record.caseName = "river";
  AddSeries("WQTEMPTIME", {0, 3600});
  AddSeries("WQTEMP", {12, 14});
  values.Load(record);
  // Set after Load, which fills in the counts itself and would overwrite them.
  values.temperatureOrdinates = 3;
  values.climateOrdinates = 0;
  values.Store(record);
  EXPECT_EQ(record.WriteWqTemperature(), 1);
  // The first line is the count, then one row of time and temperature each. The added third row is
  // 0 and 0: times added on this page are not hourly, so it does not read 7200.
  EXPECT_EQ(CTempFolder::Read(folder.File("river.wq_temp")), "3\r\n0\t12\r\n3600\t14\r\n0\t0\r\n");
  // A length of 0 makes no series.
  EXPECT_EQ(Curves().PeekVariable("WQCLITIME"), nullptr);
  EXPECT_EQ(Curves().PeekVariable("WQCLI"), nullptr);
}

TEST_F(WqClimateTempValuesTest, ReadingTheEditsTakesAllOrNothing) {
  std::array<std::string, kWqClimateTempEditCount> texts = {"4", "1", "2", "3", "4", "5", "6"};
  // The bad text is in the last edit. The six good ones before it must not be taken either, which
  // shows that all are checked before any is kept.
  texts[kWqTemperatureOrdinatesEdit] = "6.5";
  const auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->edit, kWqTemperatureOrdinatesEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
  // 10 and 0.0 are what a new values object holds, as nothing was loaded in this test.
  EXPECT_EQ(values.climateOrdinates, 10);
  EXPECT_EQ(values.saturatedLight, 0.0);
  texts[kWqTemperatureOrdinatesEdit] = "6";
  EXPECT_FALSE(values.ReadEdits(texts).has_value());
  // Whole numbers are shown without decimals, so the texts come back exactly as typed.
  EXPECT_EQ(values.EditTexts(), texts);
}

}  // namespace
