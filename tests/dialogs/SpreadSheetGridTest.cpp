// The time-series editor's sheet without its window: what it shows of a series, the length it
// takes from the last filled row, what a store, a Create and a plot do with the series and the
// graph, and where pasted rows go.

#include "dialogs/SpreadSheetGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingGraph.h"
#include "SeriesValues.h"
#include "model/Field.h"
#include "model/Variable.h"

namespace {

using Values = std::vector<double>;

// Checks a sheet of cells laid over a time series and its value columns, with no window behind it.
// FillGrid turns the series into cell text, and edits then change only that text.
// FollowLastFilledRow takes the length from the last row that holds text, and StoreSheet reads
// that many rows back into the series, so the tests call the first before the second or let
// UpdatePlot set the length. CreateSheet instead zeroes the series and shows the result. Row 0
// holds the headers and column 0 the row numbers, so value i of a series sits in row i + 1.
const Values kTimes5 = {0, 3600, 7200, 10800, 14400};
const Values kValues5 = {1.5, 2.25, 1e-05, 123456789, -0.5};

// A time series and a value series of the caller's, and a sheet over them.
struct SSheet {
  // The parameters hide the members of the same names, hence this->. The sheet is given the
  // addresses of both members, so they are declared before it and outlive it, and an SSheet must
  // stay where it was built. A negative rows means the length of times. The 2 counts the time and
  // value columns; the row numbers come on top of it.
  explicit SSheet(const Values& times = kTimes5, const Values& values = kValues5, int rows = -1) {
    FillSeries(this->times, times);
    FillSeries(this->values, values);
    sheet = std::make_unique<CSpreadSheetGrid>(rows < 0 ? static_cast<int>(times.size()) : rows, 2,
                                               "Discharge Hydrograph", nullptr, &this->times,
                                               &this->values);
    sheet->FillGrid();
  }
  CVariable times{"WINDTIME", 4};
  CVariable values{"WIND_U", 5};
  std::unique_ptr<CSpreadSheetGrid> sheet;
};

// Gives n times one hour apart, starting at 0; for n = 0 the series is empty.
Values Hours(int n) {
  Values times;
  for (int i = 0; i < n; ++i) times.push_back(3600.0 * i);
  return times;
}

}  // namespace

TEST(SpreadSheetGrid, ASeriesShowsInGeneralFormUnderTheHeadersWithRowNumbers) {
  SSheet s;
  const CSpreadSheetGrid& sheet = *s.sheet;
  EXPECT_EQ(sheet.Cells().Rows(), 2000);
  EXPECT_EQ(sheet.Cells().Columns(), 3);
  EXPECT_EQ(sheet.Text(0, 0), " Num ");
  EXPECT_EQ(sheet.Text(0, 1), "Time (sec) ");
  EXPECT_EQ(sheet.Text(0, 2), "   Value    ");
  const char* const times[] = {"0", "3600", "7200", "10800", "14400"};
  // Six significant digits, so 123456789 shows as 1.23457e+08. The tests below that store or plot
  // the sheet get this rounded number back.
  const char* const values[] = {"1.5", "2.25", "1e-05", "1.23457e+08", "-0.5"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(sheet.Text(r, 1), times[r - 1]);
    EXPECT_EQ(sheet.Text(r, 2), values[r - 1]);
  }
  // Starts at 1 because row 0 is the header. ASSERT ends the test at the first wrong row instead
  // of reporting up to 1999 of them.
  for (int r = 1; r < 2000; ++r) ASSERT_EQ(sheet.Text(r, 0), std::to_string(r));
  for (int r = 6; r < 2000; ++r) ASSERT_TRUE(sheet.Text(r, 1).empty() && sheet.Text(r, 2).empty());
  EXPECT_EQ(sheet.GetLastFilledRow(), 5);
  EXPECT_FALSE(sheet.Cells().IsFixed(1, 1));
  EXPECT_TRUE(sheet.Cells().IsFixed(0, 1) && sheet.Cells().IsFixed(1, 0));
}

TEST(SpreadSheetGrid, TheGridOffers1999DataRowsAtLeastAndExactlyNAbove) {
  // The row count includes the header: 1999 values just fit the minimum of 2000 rows, and 2000
  // values need 2001.
  const std::pair<int, int> rowsForLength[] = {{0, 2000}, {1999, 2000}, {2000, 2001}, {3000, 3001}};
  for (const auto& [length, rows] : rowsForLength) {
    SCOPED_TRACE(length);
    SSheet s(Hours(length), Values(static_cast<std::size_t>(length), 1.0));
    EXPECT_EQ(s.sheet->Cells().Rows(), rows);
    EXPECT_EQ(s.sheet->Text(rows - 1, 0), std::to_string(rows - 1));
  }
}

TEST(SpreadSheetGrid, ASeriesShorterThanTheRowsShowsZeroPastItsEnd) {
  // Three rows over a value series of one entry: row 1 shows the 7, while rows 2 and 3 lie past
  // the end of the values but still have times.
  SSheet s({0, 10, 20}, {7}, 3);
  EXPECT_EQ(s.sheet->Text(1, 2), "7");
  EXPECT_EQ(s.sheet->Text(3, 1), "20");
  EXPECT_EQ(s.sheet->Text(3, 2), "0");

  CVariable times("T", 0);
  FillSeries(times, {5, 6});
  // With neither a field nor a value series, the value column still shows 0 in the rows the length
  // covers.
  CSpreadSheetGrid withoutValues(2, 2, "Rating Curve", nullptr, &times, nullptr);
  withoutValues.FillGrid();
  EXPECT_EQ(withoutValues.Text(2, 1), "6");
  EXPECT_EQ(withoutValues.Text(2, 2), "0");
}

TEST(SpreadSheetGrid, KeepingTheSheetTakesTheLastFilledRowAsTheLength) {
  SSheet s;
  // Row 6 stays empty between the five values and this cell. The length is the row number of the
  // last filled row, not a count of filled rows, so it becomes 7 and the gap is stored as zeros.
  ASSERT_TRUE(s.sheet->SetCellText(7, 2, "8"));
  EXPECT_TRUE(s.sheet->FollowLastFilledRow());
  EXPECT_EQ(s.sheet->GetOrdinates(), 7);
  s.sheet->StoreSheet();
  // Six significant digits are what the cell showed, and what is kept.
  EXPECT_EQ(SeriesValues(s.times), (Values{0, 3600, 7200, 10800, 14400, 0, 0}));
  EXPECT_EQ(SeriesValues(s.values), (Values{1.5, 2.25, 1e-05, 123457000, -0.5, 0, 8}));
  EXPECT_EQ(s.times.GetName(), "WINDTIME");
  EXPECT_EQ(s.values.GetId(), 5);

  // Emptied last rows shorten the series.
  for (int r = 4; r <= 7; ++r)
    for (int c = 1; c <= 2; ++c) s.sheet->SetCellText(r, c, "");
  // Rows 4 to 7 are now empty, so the length drops to 3. StoreSheet works with the length set
  // here; without this call it would still be 7.
  s.sheet->FollowLastFilledRow();
  s.sheet->StoreSheet();
  EXPECT_EQ(SeriesValues(s.times), (Values{0, 3600, 7200}));
  EXPECT_EQ(SeriesValues(s.values), (Values{1.5, 2.25, 1e-05}));
}

TEST(SpreadSheetGrid, CellsAreReadLikeTheCLibraryAndBlanksCountAsFilled) {
  struct Case {
    const char* text;
    double value;
  };
  // Reading stops at the first character that cannot belong to a number, so "12abc" gives 12, and
  // text that starts with none gives 0. Three blanks are text too: they read as 0 yet make row 3
  // the last filled row.
  const Case cases[] = {{"12abc", 12}, {"abc", 0}, {"   ", 0}, {"-2.5e3", -2500}, {" 4", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SSheet s({0}, {1});
    s.sheet->SetCellText(3, 2, c.text);
    s.sheet->FollowLastFilledRow();
    EXPECT_EQ(s.sheet->GetOrdinates(), 3);
    s.sheet->StoreSheet();
    // The gap of row 2 is kept as zeros.
    EXPECT_EQ(SeriesValues(s.values), (Values{1, 0, c.value}));
    EXPECT_EQ(SeriesValues(s.times), (Values{0, 0, 0}));
  }
}

TEST(SpreadSheetGrid, AnUnchangedLengthIsOverwrittenInPlaceAndItsRangesOnlyWiden) {
  SSheet s;
  // Row 4 held 123456789, the largest value. The length stays 5, so the series keeps its old
  // maximum although no entry reaches it any more.
  s.sheet->SetCellText(4, 2, "3");
  s.sheet->FollowLastFilledRow();
  s.sheet->StoreSheet();
  EXPECT_EQ(SeriesValues(s.values), (Values{1.5, 2.25, 1e-05, 3, -0.5}));
  EXPECT_EQ(s.values.GetValueMax(), 123456789);

  // A new length sets the series up again: their ranges start afresh.
  s.sheet->SetCellText(6, 2, "2");
  s.sheet->FollowLastFilledRow();
  s.sheet->StoreSheet();
  EXPECT_EQ(s.values.GetValueMax(), 3);
}

TEST(SpreadSheetGrid, CreateMakesNZerosOfTheSameSeriesAndTheSheetShowsThem) {
  SSheet s;
  s.sheet->SetCellText(2, 2, "99");
  // A false result means that the text was accepted; the 3 is now the length CreateSheet uses.
  ASSERT_FALSE(s.sheet->ReadOrdinates("3"));
  s.sheet->CreateSheet();
  EXPECT_EQ(SeriesValues(s.times), (Values{0, 0, 0}));
  EXPECT_EQ(SeriesValues(s.values), (Values{0, 0, 0}));
  EXPECT_EQ(s.times.GetName(), "WINDTIME");
  EXPECT_EQ(s.times.GetId(), 4);
  // The typed 99 is gone, because CreateSheet shows the new series again instead of keeping cell
  // text. Row 4, past the new length, is emptied of its 10800.
  EXPECT_EQ(s.sheet->Text(2, 2), "0");
  EXPECT_EQ(s.sheet->Text(3, 1), "0");
  EXPECT_EQ(s.sheet->Text(4, 1), "");
}

TEST(SpreadSheetGrid, TheNumberOfOrdinatesTakesIntegersFrom0To100000) {
  struct Case {
    const char* text;
    const char* refusal;  // null: taken
  };
  const Case cases[] = {
      {"0", nullptr},
      {" 100000 ", nullptr},
      {"-5", "Please enter an integer between 0 and 100000."},
      {"100001", "Please enter an integer between 0 and 100000."},
      {"12.5", "Please enter an integer."},
      {"", "Please enter an integer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SSheet s;
    const auto failure = s.sheet->ReadOrdinates(c.text);
    if (c.refusal) {
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->message, c.refusal);
      // A refused text leaves the old length, the five rows of the default sheet.
      EXPECT_EQ(s.sheet->GetOrdinates(), 5);
    } else {
      EXPECT_FALSE(failure);
      // std::stoi skips leading blanks and stops at trailing ones, so it also gives the expected
      // 100000 for the padded case.
      EXPECT_EQ(s.sheet->GetOrdinates(), std::stoi(c.text));
    }
  }
}

TEST(SpreadSheetGrid, APlotHandsTheGraphTheFilledRowsThenItsTitlesColourAndSwitches) {
  SSheet s;
  s.sheet->SetCellText(7, 2, "8");
  CRecordingGraph graph;
  // No FollowLastFilledRow is needed before this call: plotting sets the length itself, here from
  // 5 to 7.
  s.sheet->UpdatePlot(graph);
  EXPECT_EQ(s.sheet->GetOrdinates(), 7);
  // The order matters as well as the content, since the recorded calls are compared as one list.
  // The 7 in AddSeries is the number of points.
  const std::vector<std::string> calls = {
      "ClearGraph",
      "AddSeries(Value, 0, 7)",
      "SetGraphTitle(XY Plot)",
      "SetXAxisTitle(Time (sec))",
      "SetYAxisTitle(Discharge Hydrograph)",
      "InvokeMethod15()",
      "InvokeMethod22(0, 0)",
      "SetSeriesColor(0, " + std::to_string(0xFF0000) + ")",
      "InvokeMethod55(1)",
      "InvokeMethod56(1)",
      "InvokeMethod57(1)",
      "InvokeMethod58(1)",
      "InvokeMethod59(1)",
      "InvokeMethod60(1)",
      "InvokeMethod61(2)",
      "RefreshGraph",
  };
  EXPECT_EQ(graph.calls, calls);
  ASSERT_EQ(graph.Series().size(), 1u);
  // Rows without a time stand 10 s apart by their row; an empty value is 0.
  EXPECT_EQ(graph.Series()[0].x, (Values{0, 3600, 7200, 10800, 14400, 50, 60}));
  EXPECT_EQ(graph.Series()[0].y, (Values{1.5, 2.25, 1e-05, 123457000, -0.5, 0, 8}));
  // The plot reads the sheet, never the series.
  EXPECT_EQ(SeriesValues(s.values), kValues5);

  SSheet empty({}, {});
  CRecordingGraph emptyGraph;
  // The length set by hand does not survive the plot: no row is filled, so it falls back to 0, and
  // a series without points is still added.
  empty.sheet->SetOrdinates(40);
  empty.sheet->UpdatePlot(emptyGraph);
  EXPECT_EQ(empty.sheet->GetOrdinates(), 0);
  EXPECT_EQ(emptyGraph.calls.at(1), "AddSeries(Value, 0, 0)");
}

TEST(SpreadSheetGrid, PastedRowsFillFromTheStartAndTheGridGrowsToHoldThem) {
  SSheet s;
  // The text holds two rows of tab-separated cells. The range returned runs from the first row and
  // column to the last ones written, here rows 1 to 2 and columns 1 to 2.
  const CellRange written = s.sheet->Paste({1, 1}, SplitPastedText("0\t1.5\n3600\t2,5"));
  EXPECT_EQ(written, (CellRange{1, 1, 2, 2}));
  EXPECT_EQ(s.sheet->Text(2, 1), "3600");
  EXPECT_EQ(s.sheet->Text(2, 2), "2");
  EXPECT_EQ(s.sheet->Cells().Columns(), 3);
  EXPECT_EQ(s.sheet->Text(3, 1), "7200");

  // A spreadsheet's copy ends its last row with CR LF: no cell below is emptied.
  s.sheet->Paste({1, 1}, SplitPastedText("5\t6\r\n7\t8\r\n"));
  EXPECT_EQ(s.sheet->Text(2, 2), "8");
  EXPECT_EQ(s.sheet->Text(3, 1), "7200");
  EXPECT_EQ(s.sheet->CopyText({1, 1, 2, 2}), "5\t6\r\n7\t8");

  std::string hydrograph;
  for (int i = 0; i < 2500; ++i)
    hydrograph += std::to_string(60 * i) + "\t" + std::to_string(i % 7) + "\r\n";
  // The target is the corner of the two header strips, yet the data starts at cell (1, 1). Text
  // line i therefore lands in row i + 1, and 2500 lines need 2501 rows.
  s.sheet->Paste({0, 0}, SplitPastedText(hydrograph));
  EXPECT_EQ(s.sheet->Cells().Rows(), 2501);
  EXPECT_EQ(s.sheet->Text(2500, 0), "2500");
  s.sheet->FollowLastFilledRow();
  s.sheet->StoreSheet();
  ASSERT_EQ(s.times.GetValues().size(), 2500u);
  EXPECT_EQ(s.times.GetValue(2499), 60.0 * 2499);
  EXPECT_EQ(s.values.GetValue(2499), 2499 % 7);
}

TEST(SpreadSheetGrid, APasteGrowsTheGridTo100000DataRowsAtMost) {
  SSheet s;
  // 20 rows from row 99990 would run past the limit, so the answer stops at 100000 data rows plus
  // the header. From row 10 they end well within the 2000 rows already there.
  EXPECT_EQ(s.sheet->RowsForPaste(99990, 20), 100001);
  EXPECT_EQ(s.sheet->RowsForPaste(10, 20), 2000);
  // The first two lines fill rows 99999 and 100000; the third has no row left and is dropped.
  s.sheet->Paste({99999, 1}, SplitPastedText("1\n2\n3\n"));
  EXPECT_EQ(s.sheet->Cells().Rows(), 100001);
  EXPECT_EQ(s.sheet->Text(100000, 1), "2");
}

TEST(SpreadSheetGrid, AFieldShowsAndKeepsOneColumnPerComponent) {
  CVariable times("T", 0);
  FillSeries(times, {0, 60});
  CField field("Loads", 7);
  field.SetUpSeries("Loads", 7, 2, 2);
  field.GetComponent(0)->SetValue(0, 1.0);
  field.GetComponent(1)->SetValue(1, 4.0);
  // Three columns are the time and two components, and the row numbers make a fourth. Component k
  // shows in column k + 2, so value 1 of component 1 appears at (2, 3).
  CSpreadSheetGrid sheet(2, 3, "Loads", &field, &times, nullptr);
  sheet.FillGrid();
  EXPECT_EQ(sheet.Cells().Columns(), 4);
  EXPECT_EQ(sheet.Text(0, 3), "Value 3");
  EXPECT_EQ(sheet.Text(1, 2), "1");
  EXPECT_EQ(sheet.Text(2, 3), "4");

  sheet.SetCellText(3, 3, "9");
  CRecordingGraph graph;
  // This also raises the length to 3 for the cell just typed, and StoreSheet below relies on that.
  // Moving the plot after the store would leave the third row out.
  sheet.UpdatePlot(graph);
  ASSERT_EQ(graph.Series().size(), 2u);
  EXPECT_EQ(graph.Series()[0].name, "Value_0");
  EXPECT_EQ(graph.Series()[1].name, "Value_1");
  // The components are told apart by name; the second one also carries number 0.
  EXPECT_EQ(graph.Series()[1].number, 0);
  EXPECT_EQ(graph.Series()[1].y, (Values{0, 4, 9}));

  sheet.StoreSheet();
  EXPECT_EQ(field.GetComponentCount(), 2);
  EXPECT_EQ(field.GetName(), "Loads");
  EXPECT_EQ(SeriesValues(*field.GetComponent(1)), (Values{0, 4, 9}));
  EXPECT_EQ(SeriesValues(times), (Values{0, 60, 0}));
}
