/*
 * Takes a table of sediment boundary conditions through its life: the counts come from two edits,
 * the rows from New, Load or Import, and Save takes the cells of the grid handed to it, checks
 * them and writes them. The table is kept as one series per row, holding time, total and one
 * fraction per size class, and the grid shows those series under two heading rows. The size
 * classes come from the shared record, and the chosen file kind decides labels and extensions. The
 * test platform supplies file names and collects messages, so names must be queued and notices
 * announced before the call that needs them.
 */
#include "dialogs/pages/SedBCFileValues.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// The saved form: class count and row count, then one line per row with time, total and the
// fractions. Each value in a row is followed by a tab, the last one too, and lines end in CR LF.
const char* const kTwoClassTable =
    "2\t3\r\n0\t1\t0.5\t0.5\t\r\n10\t1\t0.5\t0.5\t\r\n20\t1\t0.5\t0.5\t\r\n";

class SedBCFileValuesTest : public ::testing::Test {
 protected:
  // The count is set first so that the record has a place for each diameter before it is filled.
  void SetClasses(const std::vector<double>& diameters) {
    record.SetSizeClassCount(static_cast<int>(diameters.size()));
    for (std::size_t k = 0; k < diameters.size(); ++k)
      record.SetSizeClassDiameter(static_cast<int>(k), diameters[k]);
  }
  // The page opened on the record, then New with that many rows.
  void OpenWithNewTable(int rows) {
    // Refresh takes the class count from the record, so it has to come before ClassCount is read
    // for the edit text. ReadEdits then sets the number of rows that New fills.
    values.Refresh(record);
    ASSERT_FALSE(values.ReadEdits({std::to_string(values.ClassCount()), std::to_string(rows)}));
    values.New(record);
  }
  // The texts of one table row (0-based), time first.
  std::vector<std::string> Row(int row, const CCellGrid& grid) const {
    // Column 0 holds the row number and is skipped. Two heading rows come first, so table row 0 is
    // grid row 2.
    std::vector<std::string> texts;
    for (int c = 1; c < grid.Columns(); ++c) texts.push_back(grid.Text(row + 2, c));
    return texts;
  }
  std::vector<std::string> Row(int row) const { return Row(row, values.Grid()); }
  // The cells as the user typed them into the shown grid.
  CCellGrid Typed(int row, const std::vector<std::string>& texts) const {
    // Works on a copy, so the page learns of the typed texts when the grid is passed to Save and
    // not before.
    CCellGrid cells = values.Grid();
    for (std::size_t i = 0; i < texts.size(); ++i)
      cells.SetText(row + 2, 1 + static_cast<int>(i), texts[i]);
    return cells;
  }
  std::vector<double> SeriesValues(int row) const {
    // The series id is the 0-based table row. A row without a series gives an empty vector, so
    // callers cannot tell it from a series without values.
    const CVariable* series = values.Rows().PeekVariableById(row);
    if (!series) return {};
    return {series->GetValues().begin(), series->GetValues().end()};
  }

  CTempFolder folder;
  CTestPlatform platform;
  CModelParameterSet record;
  CSedBCFileValues values;
};

TEST_F(SedBCFileValuesTest, StartsWithOneRowOfOneClassAndNoSeries) {
  EXPECT_EQ(values.RowCount(), 1);
  EXPECT_EQ(values.ClassCount(), 1);
  EXPECT_EQ(values.FileKind(), SedimentFileKind::kSuspendedLoad);
  EXPECT_EQ(values.Rows().GetVariableCount(), 0);
  EXPECT_EQ((values.EditTexts()), (std::array<std::string, 2>{"1", "1"}));
}

TEST_F(SedBCFileValuesTest, NewTableOfTwoClassesIsSavedExactlyAsShown) {
  SetClasses({0.0001, 0.002});
  OpenWithNewTable(3);
  // New fills each row with a time of 10 times its index, a total of 1 and equal fractions, here 1
  // / 2 = 0.5. Such a table already passes the sum check in Save.
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0", "1", "0.5", "0.5"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"10", "1", "0.5", "0.5"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"20", "1", "0.5", "0.5"}));
  // The grid has more rows than the table; those past the row count stay blank and are not saved.
  EXPECT_EQ(Row(3), (std::vector<std::string>{"", "", "", ""}));
  const CVariable* second = values.Rows().PeekVariableById(1);
  ASSERT_NE(second, nullptr);
  // The name counts rows, not size classes: id 1 is the second row, and it would be "Class-2" in a
  // table of a single class too.
  EXPECT_EQ(second->GetName(), "Class-2");
  EXPECT_EQ(SeriesValues(1), (std::vector<double>{10, 1, 0.5, 0.5}));

  const std::string path = folder.File("inlet.sbc");
  // Save asks for the path itself, so the answer has to be waiting before the call.
  platform.QueueFileName(path);
  EXPECT_TRUE(values.Save(values.Grid()));
  EXPECT_EQ(CTempFolder::Read(path), kTwoClassTable);
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRecord& asked = platform.FileDialogs()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.request.title, "Save As SBC File");
  EXPECT_EQ(asked.request.filter, "Suspended Sediment Boundary Condition Files (*.sbc)|*.sbc||");
  EXPECT_EQ(asked.request.defaultName, "*.sbc");
  EXPECT_EQ(asked.request.defaultExtension, "sbc");
}

TEST_F(SedBCFileValuesTest, GridIsHeadedByTheClassesAndNumbersEveryRow) {
  SetClasses({0.0001, 0.002, 0.00005});
  values.Refresh(record);
  const CCellGrid& grid = values.Grid();
  // 1000 grid rows are the 2 headings and 998 table rows. The 6 columns are the row number, time,
  // total and 3 classes.
  EXPECT_EQ(grid.Rows(), 1000);
  EXPECT_EQ(grid.Columns(), 6);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.FixedColumns(), 1);
  const std::vector<std::string> names = {" No. ",        "   Time   ",   "Concentration",
                                          "Size Class-1", "Size Class-2", "Size Class-3"};
  // Diameters are shown in parentheses in their short form, so 0.00005 reads "(5e-05)".
  const std::vector<std::string> units = {"", "s", "kg/m^3", "(0.0001)", "(0.002)", "(5e-05)"};
  for (int c = 0; c < grid.Columns(); ++c) {
    EXPECT_EQ(grid.Text(0, c), names[static_cast<std::size_t>(c)]);
    EXPECT_EQ(grid.Text(1, c), units[static_cast<std::size_t>(c)]);
  }
  EXPECT_EQ(grid.Text(2, 0), "1");
  EXPECT_EQ(grid.Text(999, 0), "998");
  EXPECT_TRUE(values.RowCountEnabled());
}

TEST_F(SedBCFileValuesTest, EveryRowOfALongTableHasAGridRow) {
  SetClasses({0.001});
  struct Case {
    int rows;
    // The grid has at least 1000 rows and grows once the table needs more: 998 + 2 just fits,
    // while 999 + 2 gives 1001.
    int gridRows;
  } cases[] = {{998, 1000}, {999, 1001}, {1500, 1502}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    OpenWithNewTable(c.rows);
    EXPECT_EQ(values.Grid().Rows(), c.gridRows);
    const int last = c.rows - 1;
    // Times keep their step of 10 to the end, so the last of 998 rows is at 9970. With one class
    // the whole fraction is 1.
    EXPECT_EQ(Row(last), (std::vector<std::string>{std::to_string(10 * last), "1", "1"}));
    EXPECT_EQ(values.Grid().Text(c.gridRows - 1, 0), std::to_string(c.gridRows - 2));
  }
}

TEST_F(SedBCFileValuesTest, AnotherFileKindEmptiesTheTableAndRelabelsTheTotal) {
  SetClasses({0.0001, 0.002});
  OpenWithNewTable(3);
  EXPECT_FALSE(values.ChooseFileKind(0)) << "the kind already chosen keeps the table";
  EXPECT_EQ(values.Rows().GetVariableCount(), 3);

  // A new kind drops the series but keeps the row count, so the grid goes blank while the edit
  // still says 3. The class columns keep their headings.
  EXPECT_TRUE(values.ChooseFileKind(1));
  EXPECT_EQ(values.FileKind(), SedimentFileKind::kBedload);
  EXPECT_EQ(values.Rows().GetVariableCount(), 0);
  EXPECT_EQ(values.RowCount(), 3);
  EXPECT_EQ(values.Grid().Text(0, 2), "Transport Rate");
  EXPECT_EQ(values.Grid().Text(1, 2), "kg/m/s");
  EXPECT_EQ(values.Grid().Text(1, 3), "(0.0001)");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"", "", "", ""}));
  // An index outside the two kinds is refused and the current kind stays.
  EXPECT_FALSE(values.ChooseFileKind(2));
  EXPECT_FALSE(values.ChooseFileKind(-1));
  EXPECT_EQ(values.FileKind(), SedimentFileKind::kBedload);
}

TEST_F(SedBCFileValuesTest, LoadReadsTheCasesOwnFileOfTheChosenKind) {
  SetClasses({0.0001, 0.002});
  // Load asks for no file. It builds the path from the record's case folder and case name and the
  // extension of the chosen kind.
  record.caseFolder = folder.Path().string();
  record.caseName = "river";
  OpenWithNewTable(3);
  const CCellGrid before = values.Grid();

  // No file of that name: the table stays, nothing is said (the platform fails on a message).
  EXPECT_TRUE(values.Load(record));
  EXPECT_EQ(values.Grid(), before);
  EXPECT_EQ(values.RowCount(), 3);
  EXPECT_TRUE(platform.FileDialogs().empty());

  // Both files exist with different row counts, so the 2 rows found below must come from the .bbc
  // file. They use spaces and bare line feeds, which the reader accepts although Save writes tabs
  // and CR LF.
  folder.Write("river.sbc", "2 1\n0 4 0.3 0.7\n");
  folder.Write("river.bbc", "2 2\n0 0.1 0.2 0.8\n3600 0.2 0.4 0.6\n");
  // The kind has to be chosen before Load, since it picks the extension; this also empties the old
  // table.
  values.ChooseFileKind(1);
  EXPECT_TRUE(values.Load(record));
  EXPECT_EQ(values.RowCount(), 2);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"3600", "0.2", "0.4", "0.6"}));
  EXPECT_EQ(SeriesValues(0), (std::vector<double>{0, 0.1, 0.2, 0.8}));
  EXPECT_EQ(values.Rows().PeekVariableById(1)->GetName(), "Class-2");
  EXPECT_EQ((values.EditTexts()), (std::array<std::string, 2>{"2", "2"}));
}

TEST_F(SedBCFileValuesTest, ImportAsksForAFileOfTheChosenKind) {
  SetClasses({0.0001, 0.002});
  OpenWithNewTable(3);
  values.ChooseFileKind(1);
  // Write returns the path of the new file, which becomes the answer to the open dialog.
  platform.QueueFileName(folder.Write("upstream.bbc", "2\t1\r\n5\t0.25\t0.5\t0.5\t\r\n"));
  EXPECT_TRUE(values.Import(record));
  EXPECT_EQ(values.RowCount(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"5", "0.25", "0.5", "0.5"}));
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRequest& asked = platform.FileDialogs()[0].request;
  EXPECT_FALSE(platform.FileDialogs()[0].save);
  EXPECT_EQ(asked.title, "Open a BBC file");
  EXPECT_EQ(asked.filter, "Bedload Sediment Boundary Condition Files (*.bbc)|*.bbc||");
  EXPECT_EQ(asked.defaultExtension, "bbc");

  // Cancelled, a missing file, counts the file cannot hold: the table stays, nothing is said.
  const CCellGrid before = values.Grid();
  platform.QueueFileName(std::nullopt);
  // True here does not mean that a table came in: a cancelled dialog and an unreadable file also
  // return true. In these tests false goes with a message to the user.
  EXPECT_TRUE(values.Import(record));
  platform.QueueFileName(folder.File("gone.bbc"));
  EXPECT_TRUE(values.Import(record));
  // The row count is the largest signed 32-bit integer, but one row follows. The file has to be
  // turned down before the table is touched.
  platform.QueueFileName(folder.Write("huge.bbc", "2 2147483647\n0 1 0.5 0.5\n"));
  EXPECT_TRUE(values.Import(record));
  EXPECT_EQ(values.Grid(), before);
  EXPECT_EQ(values.RowCount(), 1);
}

TEST_F(SedBCFileValuesTest, AFileOfOtherClassesIsRefusedAndChangesNothing) {
  SetClasses({0.0001, 0.002});
  OpenWithNewTable(3);
  const CCellGrid before = values.Grid();
  struct Case {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"3 1\n0 1 0.2 0.3 0.5\n", "Number of size classes is not compatiable !"},
      {"0 4\n0 1\n10 1\n20 1\n30 1\n", "Please define size classes first !"},
  };
  // The messages add up over the loop, so the case index is also the index of the message it
  // caused.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].message);
    platform.QueueFileName(folder.Write("other.sbc", cases[i].bytes));
    platform.ExpectNotice();
    EXPECT_FALSE(values.Import(record));
    ExpectMessage(platform, i, cases[i].message, "QOVA_GUI-Error");
    EXPECT_EQ(values.Grid(), before);
    // The edits still show 2 classes and 3 rows, so the counts of the refused file were not taken
    // either.
    EXPECT_EQ((values.EditTexts()), (std::array<std::string, 2>{"2", "3"}));
    EXPECT_EQ(values.Rows().GetVariableCount(), 3);
  }
}

TEST_F(SedBCFileValuesTest, EveryRowWhoseFractionsMissOneIsNamedAndNothingIsWritten) {
  SetClasses({0.0001, 0.002});
  OpenWithNewTable(3);
  // The old content shows whether the file was opened for writing too early: it must survive a
  // save that fails the check.
  const std::string path = folder.Write("out.bbc", "kept");
  CCellGrid cells = Typed(1, {"10", "1", "0.5", "0.4"});
  // Grid row 4 is table row 3 and column 4 its second fraction. Text that is no number counts as
  // 0, so the sum is 0.5, while the row before it reaches 0.9.
  cells.SetText(4, 4, "x");  // row 3: 0.5 + 0
  platform.QueueFileName(path);
  // One notice is needed for each bad row, because the check goes on after the first.
  platform.ExpectNotice();
  platform.ExpectNotice();
  EXPECT_FALSE(values.Save(cells));
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 0, "The sum of the fractions of 2 should be 1.", "QOVA_GUI-Error");
  ExpectMessage(platform, 1, "The sum of the fractions of 3 should be 1.", "QOVA_GUI-Error");
  EXPECT_EQ(CTempFolder::Read(path), "kept");
  EXPECT_EQ(SeriesValues(1), (std::vector<double>{10, 1, 0.5, 0.4})) << "the cells were taken";

  // Within 0.001 of 1 passes; a cell's text is written as it stands and counts by its number.
  cells = Typed(1, {"1e1", "1", "0.5", "0.4995"});
  cells.SetText(4, 4, "0.5 kg");
  platform.QueueFileName(path);
  EXPECT_TRUE(values.Save(cells));
  EXPECT_EQ(CTempFolder::Read(path),
            "2\t3\r\n0\t1\t0.5\t0.5\t\r\n1e1\t1\t0.5\t0.4995\t\r\n20\t1\t0.5\t0.5 kg\t\r\n");
  EXPECT_EQ(SeriesValues(2), (std::vector<double>{20, 1, 0.5, 0.5}));
}

TEST_F(SedBCFileValuesTest, RowsTypedWhereTheTableHadNoneAreCheckedToo) {
  SetClasses({0.001});
  OpenWithNewTable(2);
  values.ChooseFileKind(1);
  // Choosing the other kind removed the series but left the row count at 2. Only the first row is
  // typed, so the blank second row has a sum of 0 and is refused.
  CCellGrid cells = Typed(0, {"0", "2", "1"});
  const std::string path = folder.File("typed.bbc");
  platform.QueueFileName(path);
  platform.ExpectNotice();
  EXPECT_FALSE(values.Save(cells));
  ExpectMessage(platform, 0, "The sum of the fractions of 2 should be 1.", "QOVA_GUI-Error");
  EXPECT_FALSE(std::filesystem::exists(path));

  // Grid row 3 is table row 2. Once it is filled, Save builds the series for both rows from the
  // cells.
  cells.SetText(3, 1, "60");
  cells.SetText(3, 2, "3");
  cells.SetText(3, 3, "1");
  platform.QueueFileName(path);
  EXPECT_TRUE(values.Save(cells));
  EXPECT_EQ(CTempFolder::Read(path), "1\t2\r\n0\t2\t1\t\r\n60\t3\t1\t\r\n");
  EXPECT_EQ(SeriesValues(1), (std::vector<double>{60, 3, 1}));
  EXPECT_EQ(values.Rows().PeekVariableById(1)->GetName(), "Class-2");
}

TEST_F(SedBCFileValuesTest, CancelledOrUnwritableSaveLeavesEveryFileAlone) {
  SetClasses({0.001});
  OpenWithNewTable(1);
  platform.QueueFileName(std::nullopt);
  EXPECT_FALSE(values.Save(values.Grid()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  // A folder with the chosen name cannot be opened as a file, which forces the write to fail. The
  // message below has index 0, so the cancelled save before it said nothing.
  std::filesystem::create_directory(folder.File("taken.sbc"));
  platform.QueueFileName(folder.File("taken.sbc"));
  platform.ExpectNotice();
  EXPECT_FALSE(values.Save(values.Grid()));
  ExpectMessage(platform, 0,
                "The \".sbc\" file may be write protected or used by other application.",
                "QOVA_GUI-File Save Error");
}

TEST_F(SedBCFileValuesTest, WithoutClassesTheUserIsToldAtOpeningAndAtNew) {
  platform.ExpectNotice();
  values.Refresh(record);
  ExpectMessage(platform, 0, "Please define size classes first !", "QOVA_GUI-Error");
  EXPECT_EQ(values.ClassCount(), 0);
  EXPECT_FALSE(values.RowCountEnabled());
  // Without classes there are just the row number, time and total columns.
  EXPECT_EQ(values.Grid().Columns(), 3);

  platform.ExpectNotice();
  // New reports the missing classes but still makes the table, here the single starting row with
  // time and total and no fractions.
  values.New(record);
  ExpectMessage(platform, 1, "Please define size classes first !", "QOVA_GUI-Error");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(SeriesValues(0), (std::vector<double>{0, 1}));

  // Classes applied since: the refresh heads the grid with them, the rows stay as they were.
  SetClasses({0.0002, 0.004});
  values.Refresh(record);
  EXPECT_TRUE(values.RowCountEnabled());
  EXPECT_EQ(values.Grid().Text(1, 4), "(0.004)");
  // The row's series still has two values, so the cells under the new class columns are blank
  // until something is typed or New is called.
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0", "1", "", ""}));
  EXPECT_EQ(platform.Messages().size(), 2u);
}

TEST_F(SedBCFileValuesTest, EditsTakeCountsInTheirRangesOnly) {
  struct Case {
    const char* classes;
    const char* rows;
    std::optional<SedBCEdit> refused;
    const char* message;
  } cases[] = {
      {"2", "10000", std::nullopt, ""},
      {"2", "10001", kSedBCRowCountEdit, "Please enter an integer between 0 and 10000."},
      {"2", "-1", kSedBCRowCountEdit, "Please enter an integer between 0 and 10000."},
      {"2", "3.5", kSedBCRowCountEdit, "Please enter an integer."},
      {"21", "3", kSedBCClassCountEdit, "Please enter an integer between 0 and 20."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.classes) + " " + c.rows);
    // A fresh object for each case, so that a row count of 1 after a refusal can only be the
    // starting value.
    CSedBCFileValues page;
    const std::optional<EditRefusal<SedBCEdit>> refusal = page.ReadEdits({c.classes, c.rows});
    ASSERT_EQ(refusal.has_value(), c.refused.has_value());
    if (!refusal) {
      EXPECT_EQ(page.RowCount(), 10000);
      continue;
    }
    // Reading c.refused is allowed here: the assertion above requires both optionals to agree, and
    // the branch for no refusal has already continued.
    EXPECT_EQ(refusal->edit, *c.refused);
    EXPECT_EQ(refusal->failure.message, c.message);
    EXPECT_EQ(page.RowCount(), 1) << "a refusal takes neither count";
  }
}

}  // namespace
