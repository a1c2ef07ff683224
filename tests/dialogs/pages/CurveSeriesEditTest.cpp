// The series buttons' one routine: a curve made where it is missing, an existing curve's length
// taking the place of the number typed, and the two series kept the same length for the editor.

#include "dialogs/pages/CurveSeriesEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSeriesEditor.h"
#include "model/DataSet.h"

namespace {

using Values = std::vector<double>;

const CurveSeries kHourly = {"TIME", "VALUE", 3600.0, "Growth"};
const CurveSeries kUntimed = {"TIME", "VALUE", 0.0, "Light"};

void AddSeries(CDataSet& curves, const std::string& name, const Values& values) {
  curves.AddSeriesVariable(name, curves.GetVariableCount(), static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i)
    curves.GetVariable(name)->SetValue(static_cast<int>(i), values[i]);
}

Values ValuesOf(CDataSet& curves, const std::string& name) {
  return CRecordingSeriesEditor::ValuesOf(curves.PeekVariable(name));
}

TEST(CurveSeriesEdit, AMissingCurveIsMadeOfTheNumberTypedNumberedByTheStore) {
  for (const CurveSeries& curve : {kHourly, kUntimed}) {
    SCOPED_TRACE(curve.title);
    CDataSet curves;
    AddSeries(curves, "OTHER", {1});
    int n = 3;
    const TimeSeriesEdit edit = PrepareCurveSeries(curves, curve, n);
    EXPECT_EQ(n, 3);
    const Values times = curve.timeStep > 0 ? Values{0, 3600, 7200} : Values{0, 0, 0};
    EXPECT_EQ(ValuesOf(curves, "TIME"), times);
    EXPECT_EQ(ValuesOf(curves, "VALUE"), (Values{0, 0, 0}));
    EXPECT_EQ(curves.PeekVariable("TIME")->GetId(), 1);
    EXPECT_EQ(curves.PeekVariable("VALUE")->GetId(), 2);
    EXPECT_EQ(edit.rows, 3);
    EXPECT_EQ(edit.columns, 2);
    EXPECT_EQ(edit.title, curve.title);
    EXPECT_EQ(edit.field, nullptr);
    EXPECT_EQ(edit.times, curves.PeekVariable("TIME"));
    EXPECT_EQ(edit.values, curves.PeekVariable("VALUE"));
  }
}

TEST(CurveSeriesEdit, AnExistingCurveGivesItsLengthAndTheShorterSeriesIsLengthened) {
  struct Case {
    const char* name;
    Values times, values;
    int typed, rows;
    Values timesAfter, valuesAfter;
  };
  const Case cases[] = {
      {"equal", {0, 10}, {5, 6}, 7, 2, {0, 10}, {5, 6}},
      {"values longer", {0, 10}, {5, 6, 7}, 1, 3, {0, 10, 7200}, {5, 6, 7}},
      // The values' length decides last: the editor shows one row of the longer times.
      {"times longer", {0, 10, 20}, {5}, 4, 1, {0, 10, 20}, {5}},
      {"times only", {0, 10, 20}, {}, 1, 3, {0, 10, 20}, {0, 0, 0}},
      {"negative typed, none there", {}, {}, -4, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataSet curves;
    if (!c.times.empty()) AddSeries(curves, "TIME", c.times);
    if (!c.values.empty()) AddSeries(curves, "VALUE", c.values);
    int n = c.typed;
    EXPECT_EQ(PrepareCurveSeries(curves, kHourly, n).rows, c.rows);
    EXPECT_EQ(n, c.rows);
    EXPECT_EQ(ValuesOf(curves, "TIME"), c.timesAfter);
    EXPECT_EQ(ValuesOf(curves, "VALUE"), c.valuesAfter);
  }
}

TEST(CurveSeriesEdit, OkTakesTheLengthTheEditorLeavesAndCancelKeepsThePreparedOne) {
  CDataSet curves;
  CRecordingSeriesEditor editor;
  editor.answerRows = 5;
  int n = 2;
  EXPECT_TRUE(EditCurveSeries(curves, kHourly, n, editor));
  EXPECT_EQ(n, 5);
  ASSERT_EQ(editor.requests.size(), 1u);
  EXPECT_EQ(editor.seenTimes, (Values{0, 3600}));

  editor.accept = false;
  n = 9;
  EXPECT_FALSE(EditCurveSeries(curves, kHourly, n, editor));
  EXPECT_EQ(n, 5);  // the curve's own length, shown by the preparation

  // OK without keeping the sheet: the editor counts its filled rows, the series stay 5 long.
  editor.accept = true;
  editor.keep = false;
  editor.answerRows = 7;
  EXPECT_TRUE(EditCurveSeries(curves, kHourly, n, editor));
  EXPECT_EQ(n, 5);
}

}  // namespace
