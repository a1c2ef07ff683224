/*
 * Checks the attribute table of a shapefile without a window: cell texts, sorting, the selected
 * record, the plot series and the text export. The fixture writes small shapefiles into a
 * temporary folder, opens them and builds a CAttributesTableValues over them, with a graph that
 * may be null. Results come back by several ways: cells from the table, the selection also from
 * the shared settings, graph calls from a recording graph, dialogs and messages from the test
 * platform. File names for the platform must be queued before the export that asks for them.
 */
#include "gis/AttributesTableValues.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "RecordingGraph.h"
#include "SettingsScope.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ShapeFile.h"

namespace {

// The counties file is opened for every test here; the numbers file is open only in tests that
// call OpenNumbers first.
class AttributesTableValuesTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test starts on a file that
  // did not open.
  void SetUp() override {
    ASSERT_TRUE(WriteGisCounties(folder.File("counties")));
    ASSERT_EQ(file.Open(folder.File("counties")), 1);
  }

  // Three records with two numeric fields: A from 0 to 100, B from 5000 to 6000.
  void OpenNumbers() {
    // The tests read attributes, not geometry, so one shape serves for all three records; the
    // shapes must match the table rows in number.
    ShapeRecordFixture point{{}, {0}, {0}, {0}, {0}};
    ASSERT_TRUE(WriteShapeRecords(folder.File("n"), SHPT_POINT, {point, point, point}));
    // A runs 100, 0, 50, so a sort has to move rows, and sorting as numbers (0, 50, 100) gives
    // another order than sorting as text (0, 100, 50).
    ASSERT_TRUE(
        WriteDbfTable(folder.File("n"), "LDID/87",
                      {{"A", FTInteger, 6, 0}, {"B", FTDouble, 10, 1}, {"T", FTString, 8, 0}},
                      {{"100", "5000", "x"}, {"0", "6000", "y"}, {"50", "5500.5", "z"}}));
    ASSERT_EQ(numbers.Open(folder.File("n")), 1);
  }

  // Members are destroyed in reverse order, so the folder goes last, after the shapefiles that
  // were opened in it.
  CTempFolder folder;
  CSettingsScope settings;
  CTestPlatform platform;
  CShapeFile file, numbers;
  CRecordingGraph graph;
};

TEST_F(AttributesTableValuesTest, TheGridShowsEveryRecordWithItsNumbersUncut) {
  CAttributesTableValues table(&file, 0, "counties", &graph);
  EXPECT_EQ(table.Caption(), "Attributes Table: counties");
  const CCellGrid& cells = table.Cells();
  // Row 0 holds the headings and column 0 the record numbers, so two records with three fields
  // make 3 rows and 4 columns.
  ASSERT_EQ(cells.Rows(), 3);
  ASSERT_EQ(cells.Columns(), 4);
  EXPECT_EQ(cells.Text(0, 0), " Record # ");
  EXPECT_EQ(cells.Text(0, 1), "NAME");
  EXPECT_EQ(cells.Text(0, 3), "AREA_KM2");
  EXPECT_EQ(cells.Text(1, 0), "1");
  EXPECT_EQ(cells.Text(2, 0), "2");
  EXPECT_EQ(cells.Text(1, 1), "Zürich Süd");
  EXPECT_EQ(cells.Text(1, 2), "1001");
  EXPECT_EQ(cells.Text(1, 3), "1545.25");  // "N" with decimals: not cut to 1545
  EXPECT_EQ(cells.Text(2, 3), "37.5");
}

TEST_F(AttributesTableValuesTest, WholeNumbersAndFractionsKeepTheirDigits) {
  ShapeRecordFixture point{{}, {0}, {0}, {0}, {0}};
  ASSERT_TRUE(WriteShapeRecords(folder.File("big"), SHPT_POINT, {point}));
  // POP does not fit in 32 bits, EAST must keep its two decimals beside seven whole digits, and
  // LONG has more digits than a double can hold.
  ASSERT_TRUE(WriteDbfTable(folder.File("big"), "LDID/87",
                            {{"POP", FTInteger, 12, 0},
                             {"EAST", FTDouble, 12, 2},
                             {"EMPTY", FTInteger, 5, 0},
                             {"LONG", FTDouble, 24, 19}},
                            {{"5000000001", "5300123.45", "", "0.1234567890123456789"}}));
  CShapeFile big;
  ASSERT_EQ(big.Open(folder.File("big")), 1);
  CAttributesTableValues table(&big, 0, "big", nullptr);
  EXPECT_EQ(table.Cells().Text(1, 1), "5000000001");
  EXPECT_EQ(table.Cells().Text(1, 2), "5300123.45");
  EXPECT_EQ(table.Cells().Text(1, 4), "0.123456789012346");  // 15 significant digits
  // The export carries the same texts as the cells. The blank EMPTY value stays empty instead of
  // turning into 0, and its two tabs in a row keep LONG in its own column.
  EXPECT_EQ(table.ExportText(),
            "POP\tEAST\tEMPTY\tLONG\t\n5000000001\t5300123.45\t\t0.123456789012346\t\n");
}

TEST(AttributesTableText, FractionsAreWrittenAsWithFifteenSignificantDigits) {
  // These values sit around the points where %.15g changes its form: 0.0001 stays plain but
  // 0.00001 becomes 1e-05, 1e15 takes an exponent, 0.1 + 0.2 rounds to 0.3, and -0.0 keeps its
  // sign.
  const double values[] = {1545.25,    0.0001,  0.00001, 1e6,        1e15,
                           1e14 + 0.5, -2.5e-7, 123.0,   5300123.45, 0.1 + 0.2,
                           1.0 / 3.0,  -0.0,    6.02e23, 100.125,    99999999999999.9};
  for (double value : values) {
    char expected[48];
    std::snprintf(expected, sizeof expected, "%.15g", value);
    EXPECT_EQ(FractionText(value), expected) << expected;
  }
}

TEST_F(AttributesTableValuesTest, AfterASortTheClickedRowSelectsTheRecordItShows) {
  OpenNumbers();
  CAttributesTableValues table(&numbers, 0, "n", nullptr);
  table.SortByColumn(1, true);  // A: 0, 50, 100 are records 2, 3, 1
  EXPECT_EQ(table.Cells().Text(1, 0), "2");
  EXPECT_EQ(table.Cells().Text(3, 0), "1");
  EXPECT_EQ(table.Cells().Text(3, 1), "100");
  // Grid row 1 is the first row below the headings and now shows record 2. The click has to go
  // through the sorted order; taking the row number itself would select record 1.
  table.OnGridNotify(1);
  EXPECT_EQ(table.SelectedRecord(), 2);
  EXPECT_EQ(settings->selectedShape, 2);
  table.SortByColumn(3, false);  // text, descending: z, y, x
  EXPECT_EQ(table.Cells().Text(1, 3), "z");
  table.OnGridNotify(1);
  EXPECT_EQ(settings->selectedShape, 3);
  // Sorting by record number brings back the file order, with record 1 and its A of 100 on top.
  // The sort leaves the selection at 3, as the last check shows.
  table.SortByColumn(0, true);
  EXPECT_EQ(table.Cells().Text(1, 1), "100");
  table.OnGridNotify(0);  // the header row selects nothing
  EXPECT_EQ(settings->selectedShape, 3);
}

TEST_F(AttributesTableValuesTest, RangesGrowAcrossChoicesAndSeriesCycleThePalette) {
  OpenNumbers();
  CAttributesTableValues table(&numbers, 0, "n", &graph);
  ASSERT_TRUE(table.CanPlot());
  table.OnInitPlot();
  // The x list starts with the record number, so a field's index there is one higher than in the y
  // list: A is 1 for x and 0 for y.
  EXPECT_EQ(table.XChoices(), (std::vector<std::string>{"RECORD NO.", "A", "B", "T"}));
  EXPECT_EQ(table.YChoices(), (std::vector<std::string>{"A", "B", "T"}));
  table.OnXValuesChanged(1);
  EXPECT_EQ(table.XRange(), std::make_pair(0.0, 100.0));
  // B runs from 5000 to 6000, but a new choice widens the range and does not replace it, so the
  // low end 0 stays from A.
  table.OnXValuesChanged(2);
  EXPECT_EQ(table.XRange(), std::make_pair(0.0, 6000.0));
  EXPECT_FALSE(table.BothChosen());
  table.OnYValuesChanged(2);  // text: record numbers
  EXPECT_EQ(table.YRange(), std::make_pair(1.0, 3.0));
  EXPECT_TRUE(table.BothChosen());
  // Going back to A widens y from 1..3 to 0..100. The record numbers 1..3 on x lie inside 0..6000,
  // so that range does not change.
  table.OnYValuesChanged(0);
  table.OnXValuesChanged(0);
  // Dropping the earlier calls leaves exactly what one OnAddSeries sends to the graph, in order.
  graph.calls.clear();
  table.OnAddSeries();
  EXPECT_EQ(graph.calls,
            (std::vector<std::string>{"AddSeries(A, 0, 3)", "InvokeMethod22(0, 0)",
                                      "InvokeMethod4(0, 100)", "InvokeMethod14(0, 100)",
                                      "InvokeMethod3(0, 6000)", "SetSeriesColor(0, 16711680)",
                                      "InvokeMethod55(1)", "InvokeMethod58(0)", "RefreshGraph"}));
  ASSERT_EQ(graph.Series().size(), 1u);
  EXPECT_EQ(graph.Series()[0].x, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(graph.Series()[0].y, (std::vector<double>{100, 0, 50}));
  for (int i = 1; i < 15; ++i) table.OnAddSeries();
  // Adding a series makes nine calls with the colour fourth from the end, so the colour of the
  // series before it is at 4 + 9 = 13 from the end. Series 14 gets the colour of series 0 again,
  // while 13 still has another.
  EXPECT_EQ(graph.calls[graph.calls.size() - 4], "SetSeriesColor(14, 16711680)");
  EXPECT_EQ(graph.calls[graph.calls.size() - 13], "SetSeriesColor(13, 12171705)");
  // After deleting, the next series is added with the same call as the very first, but the widened
  // axis ranges stay.
  table.OnDeleteAll();
  table.OnAddSeries();
  EXPECT_EQ(graph.calls[graph.calls.size() - 9], "AddSeries(A, 0, 3)");
  EXPECT_EQ(table.XRange(), std::make_pair(0.0, 6000.0));  // kept
}

TEST_F(AttributesTableValuesTest, PlottingNeedsTwoFieldsAndTwoRecords) {
  ShapeRecordFixture point{{}, {0}, {0}, {0}, {0}};
  ASSERT_TRUE(WriteSimpleLayer(folder.File("one"), SHPT_POINT, {point, point, point}));
  CShapeFile one;
  ASSERT_EQ(one.Open(folder.File("one")), 1);
  // This layer has three records, more than the two counties that can be plotted below, so it is
  // the fields that rule out a plot here.
  CAttributesTableValues table(&one, 0, "one", &graph);
  EXPECT_FALSE(table.CanPlot());
  EXPECT_EQ(table.Cells().Rows(), 4);
  EXPECT_EQ(table.Cells().Text(3, 0), "3");
  EXPECT_EQ(table.Cells().Text(3, 1), "3");
  table.OnInitPlot();
  EXPECT_TRUE(graph.calls.empty());
  CAttributesTableValues counties(&file, 0, "counties", &graph);
  EXPECT_TRUE(counties.CanPlot());
  EXPECT_EQ(counties.PlotButtonText(), "Plot >>");
  EXPECT_TRUE(counties.OnPlotToggle());
  EXPECT_EQ(counties.PlotButtonText(), "Close Plot <<");
}

TEST_F(AttributesTableValuesTest, TheExportWritesTheTableOrReportsTheFile) {
  CAttributesTableValues table(&file, 0, "counties", &graph);
  const std::string path = folder.File("out.txt");
  platform.QueueFileName(path);
  table.OnExport();
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRequest& request = platform.FileDialogs()[0].request;
  EXPECT_EQ(request.title, "Export as Text File");
  EXPECT_EQ(request.filter, "Text Files (*.txt)|*.txt||");
  EXPECT_EQ(request.defaultExtension, "TXT");
  EXPECT_EQ(request.defaultName, "*.txt");
  // The record-number column is left out, and a tab follows each value, the last of a line
  // included.
  EXPECT_EQ(CTempFolder::Read(path),
            "NAME\tFIPS\tAREA_KM2\t\nZürich Süd\t1001\t1545.25\t\nBasel Nord\t1002\t37.5\t\n");

  // The folder "missing" does not exist, so the file cannot be created and the message has to name
  // the full path.
  const std::string nowhere = folder.File("missing/out.txt");
  platform.QueueFileName(nowhere);
  platform.ExpectNotice();
  table.OnExport();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, nowhere + " could not be written.");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Save Error");
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
}

}  // namespace
