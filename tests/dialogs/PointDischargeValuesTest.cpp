/*
 * Checks the values behind the point discharge dialog: how a segment's kind decides which time
 * series can be edited, and how the number of ordinates sets the length of those series. The
 * fixture owns the segment and a recording editor. A test prepares the segment's kind and series,
 * opens the values over it, and then looks at what reached the editor and what is left in the data
 * set. The values work on the segment itself, so the preparation has to come before the opening,
 * which takes over the kind and the count.
 */
#include "dialogs/PointDischargeValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSeriesEditor.h"
#include "SeriesValues.h"
#include "model/DataSet.h"
#include "model/NodeStringSegment.h"

namespace {

// Times in seconds, one hour apart from 0: Hours(3) is 0, 3600, 7200. A count of zero gives an
// empty list.
std::vector<double> Hours(int n) {
  std::vector<double> times;
  for (int i = 0; i < n; ++i) times.push_back(3600.0 * i);
  return times;
}

class PointDischargeValuesTest : public ::testing::Test {
 protected:
  CDataSet& Data() { return *discharge.dataSet; }
  CVariable* Series(const std::string& name) { return Data().PeekVariable(name); }
  // A missing series and one without values both give an empty list; a test that must tell them
  // apart looks at Series itself.
  std::vector<double> ValuesOf(const std::string& name) {
    const CVariable* series = Series(name);
    return series ? SeriesValues(*series) : std::vector<double>{};
  }
  // The id is the number of variables already there, so series get 0, 1, 2 in the order they are
  // added. The tests of the ids depend on that order.
  void AddSeries(const std::string& name, const std::vector<double>& values) {
    Data().AddSeriesVariable(name, Data().GetVariableCount(), static_cast<int>(values.size()));
    FillSeries(*Series(name), values);
  }
  // The dialog's values over the segment as it stands, opened.
  CPointDischargeValues Opened(int ordinates = 10) {
    CPointDischargeValues values(&discharge, ordinates);
    values.Open();
    return values;
  }

  CNodeStringSegment discharge;
  CRecordingSeriesEditor editor;
};

TEST_F(PointDischargeValuesTest, TheKindGivesTheTypeAndTheButtonsItEdits) {
  struct Case {
    int kind;
    int entry;
    bool discharge, chemical;
  };
  // The type is the kind with its sign turned, so -2 becomes type 2 and edits both series. Kind 1
  // becomes type -1, which has no entry in the list.
  const Case cases[] = {
      {0, 0, false, false},
      {-1, 1, true, false},
      {-2, 2, true, true},
      {-3, 3, false, true},
      // An inlet's kind is no type of discharge: no entry, nothing to edit.
      {1, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    discharge.kind = c.kind;
    const CPointDischargeValues values = Opened();
    EXPECT_EQ(values.Type(), -c.kind);
    EXPECT_EQ(values.TypeIndex(), c.entry);
    EXPECT_EQ(values.SeriesEnabled(PointDischargeSeries::kDischarge), c.discharge);
    EXPECT_EQ(values.SeriesEnabled(PointDischargeSeries::kChemical), c.chemical);
  }
  EXPECT_EQ(PointDischargeTypeNames()[2], std::string("Water with Chemical Injection"));
}

TEST_F(PointDischargeValuesTest, APickedTypeReachesTheKindAtOnce) {
  discharge.kind = -2;
  CPointDischargeValues values = Opened();
  values.ChooseType(0);
  EXPECT_EQ(discharge.kind, 0);
  EXPECT_EQ(values.Type(), 0);
  EXPECT_FALSE(values.SeriesEnabled(PointDischargeSeries::kDischarge));
  EXPECT_FALSE(values.SeriesEnabled(PointDischargeSeries::kChemical));
  values.ChooseType(3);
  EXPECT_EQ(discharge.kind, -3);
  // Entries run from 0 to 3. One outside them is ignored, and both the kind and the type stay as
  // the last valid choice left them.
  values.ChooseType(4);
  values.ChooseType(-1);
  EXPECT_EQ(discharge.kind, -3);
  EXPECT_EQ(values.Type(), 3);
}

TEST_F(PointDischargeValuesTest, OpeningTakesTheNumberOfOrdinatesFromTheTimeSeries) {
  EXPECT_EQ(Opened(7).Ordinates(), 7);
  AddSeries("POINT_DIS_TIME", Hours(4));
  // The four stored times win over the 7 passed in.
  EXPECT_EQ(Opened(7).Ordinates(), 4);
  EXPECT_EQ(Opened(7).OrdinatesText(), "4");
}

TEST_F(PointDischargeValuesTest, TheFirstDischargeProfileMakesBothSeriesOfZeros) {
  discharge.kind = -1;
  CPointDischargeValues values = Opened(5);
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kDischarge, editor));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  const TimeSeriesEdit& asked = editor.requests[0];
  EXPECT_EQ(asked.rows, 5);
  EXPECT_EQ(asked.columns, 2);
  EXPECT_EQ(asked.title, "Water Intake");
  EXPECT_FALSE(asked.field);
  EXPECT_EQ(asked.times, Series("POINT_DIS_TIME"));
  EXPECT_EQ(asked.values, Series("POINT_DIS_FLOW"));
  // Series made for the first time hold zeros, the times included; compare the hourly times that a
  // changed count gives to a series already there.
  EXPECT_EQ(editor.seenTimes, std::vector<double>(5, 0.0));
  EXPECT_EQ(editor.seenValues, std::vector<double>(5, 0.0));
  EXPECT_EQ(Series("POINT_DIS_TIME")->GetId(), 0);
  EXPECT_EQ(Series("POINT_DIS_FLOW")->GetId(), 1);
  // Only the shared times and the series asked for are made; the chemical series waits for its own
  // button.
  EXPECT_FALSE(Series("POINT_DIS_LOAD"));
}

TEST_F(PointDischargeValuesTest, ANewCountSetsTheSharedTimesUpAgainButNotTheOtherSeries) {
  discharge.kind = -2;
  AddSeries("POINT_DIS_TIME", {0, 60, 120, 180, 240});
  AddSeries("POINT_DIS_FLOW", {1, 2, 3, 4, 5});
  AddSeries("POINT_DIS_LOAD", {9, 9, 9, 9, 9});
  CPointDischargeValues values = Opened();
  ASSERT_EQ(values.Ordinates(), 5);
  // False means that the text was taken. The count is now 8 while all three series still hold 5
  // values, and that mismatch makes the next edit set up the times and the edited series again.
  ASSERT_FALSE(values.ReadOrdinates("8"));
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kChemical, editor));
  EXPECT_EQ(editor.requests[0].rows, 8);
  // The old one-minute times are not stretched: the eight rows start over as 0, 3600 and so on up
  // to 25200.
  EXPECT_EQ(editor.seenTimes, Hours(8));
  EXPECT_EQ(editor.seenValues, std::vector<double>(8, 0.0));
  // The discharge series keeps its five values, although the times it shares now have eight rows.
  // It was not the one being edited.
  EXPECT_EQ(ValuesOf("POINT_DIS_FLOW"), (std::vector<double>{1, 2, 3, 4, 5}));
  // Ids stay where they were.
  EXPECT_EQ(Series("POINT_DIS_TIME")->GetId(), 0);
  EXPECT_EQ(Series("POINT_DIS_LOAD")->GetId(), 2);
}

TEST_F(PointDischargeValuesTest, SeriesOfTheCountReachTheEditorAsTheyAre) {
  discharge.kind = -3;
  AddSeries("POINT_DIS_TIME", {0, 90, 400});
  AddSeries("POINT_DIS_LOAD", {0.5, 2, 1});
  CPointDischargeValues values = Opened();
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kChemical, editor));
  // The three rows match the count taken on opening, so nothing is set up again and even uneven
  // times survive.
  EXPECT_EQ(editor.seenTimes, (std::vector<double>{0, 90, 400}));
  EXPECT_EQ(editor.seenValues, (std::vector<double>{0.5, 2, 1}));
}

TEST_F(PointDischargeValuesTest, EachSeriesHasTheTitleOfWhatItCarries) {
  struct Case {
    int kind;
    PointDischargeSeries series;
    std::string title;
  };
  // The title depends on both the type and the series: the chemical is a concentration when it
  // comes with water (type 2) and a rate when it comes alone (type 3).
  const Case cases[] = {
      {-1, PointDischargeSeries::kDischarge, "Water Intake"},
      {-2, PointDischargeSeries::kDischarge, "Water Intake"},
      {-2, PointDischargeSeries::kChemical, "Chemical (mg/l)"},
      {-3, PointDischargeSeries::kChemical, "Chemical Rate (g/s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " " + std::to_string(c.kind));
    discharge.kind = c.kind;
    CPointDischargeValues values = Opened(2);
    // The editor serves every row of the table, so its record is emptied to keep requests[0] the
    // one of this row.
    editor.requests.clear();
    ASSERT_TRUE(values.EditSeries(c.series, editor));
    ASSERT_EQ(editor.requests.size(), std::size_t{1});
    EXPECT_EQ(editor.requests[0].title, c.title);
  }
}

TEST_F(PointDischargeValuesTest, ASeriesTheTypeDoesNotEditIsNeitherMadeNorOpened) {
  discharge.kind = -3;
  CPointDischargeValues values = Opened(5);
  EXPECT_FALSE(values.PrepareSeries(PointDischargeSeries::kDischarge));
  EXPECT_FALSE(values.EditSeries(PointDischargeSeries::kDischarge, editor));
  EXPECT_TRUE(editor.requests.empty());
  // The refusal comes before any series is created, so the data set stays empty.
  EXPECT_EQ(Data().GetVariableCount(), 0);

  // Without a segment there is no kind to change: the type stays 0 even after an entry is chosen,
  // and no series opens.
  CPointDischargeValues none(nullptr, 5);
  none.Open();
  none.ChooseType(1);
  EXPECT_EQ(none.Type(), 0);
  EXPECT_FALSE(none.EditSeries(PointDischargeSeries::kDischarge, editor));
}

TEST_F(PointDischargeValuesTest, TheCountAfterOkIsTheLengthTheSeriesKept) {
  discharge.kind = -1;
  AddSeries("POINT_DIS_TIME", Hours(5));
  AddSeries("POINT_DIS_FLOW", {1, 2, 3, 4, 5});
  CPointDischargeValues values = Opened();
  // OK, then No to keeping the sheet: the editor counts the filled rows, the series stay.
  editor.keep = false;
  editor.answerRows = 2;
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kDischarge, editor));
  // The editor answered 2 rows, but the count follows the length of the series, which is still 5.
  // Had it become 2, the next edit would have found a mismatch and wiped the values.
  EXPECT_EQ(values.Ordinates(), 5);
  // So the next button finds the series as they were.
  editor.keep = true;
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kDischarge, editor));
  EXPECT_EQ(editor.seenValues, (std::vector<double>{1, 2, 3, 4, 5}));

  // With the sheet kept, the series take on the seven rows and the count follows them.
  editor.answerRows = 7;
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kDischarge, editor));
  EXPECT_EQ(values.Ordinates(), 7);
}

TEST_F(PointDischargeValuesTest, TheCountIsAnIntegerTheEditorCanTake) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The first two lie just outside the range and the third is the largest 32-bit integer, which is
  // still reported as out of range. A fraction and an empty text are no integers at all and get
  // the shorter message.
  const Case refused[] = {
      {"-5", "Please enter an integer between 0 and 100000."},
      {"100001", "Please enter an integer between 0 and 100000."},
      {"2147483647", "Please enter an integer between 0 and 100000."},
      {"5.5", "Please enter an integer."},
      {"", "Please enter an integer."},
  };
  discharge.kind = -1;
  CPointDischargeValues values = Opened(6);
  for (const Case& c : refused) {
    SCOPED_TRACE(c.text);
    const auto failure = values.ReadOrdinates(c.text);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, c.message);
    EXPECT_EQ(values.Ordinates(), 6);
  }
  EXPECT_FALSE(values.ReadOrdinates("100000"));
  EXPECT_EQ(values.Ordinates(), 100000);
  // A leading blank is accepted, and so is zero, which still opens the editor, with no rows.
  EXPECT_FALSE(values.ReadOrdinates(" 0"));
  ASSERT_TRUE(values.EditSeries(PointDischargeSeries::kDischarge, editor));
  EXPECT_EQ(editor.requests[0].rows, 0);
  EXPECT_EQ(values.Ordinates(), 0);
}

}  // namespace
