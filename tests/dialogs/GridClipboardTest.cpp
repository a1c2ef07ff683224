// The clipboard form every grid shares: pasted text split as a spreadsheet writes it (CR LF
// rows, a final line end, tabs and commas between fields), where a paste starts, and what a
// paste and a copy make of the cells.

#include "dialogs/GridClipboard.h"

#include <gtest/gtest.h>

namespace {

// One header row and one header column, each holding a text, so a test can see that clearing
// leaves the headers alone.
CCellGrid HeadedGrid(int rows, int columns) {
  CCellGrid cells(rows, columns, 1, 1);
  cells.SetText(0, 1, "Time");
  cells.SetText(1, 0, "1");
  return cells;
}

}  // namespace

TEST(GridClipboard, PastedTextSplitsIntoLinesAndFieldsAsASpreadsheetWritesIt) {
  struct Case {
    const char* name;
    std::string text;
    PastedTable table;
  };
  // Fields split at tabs and commas alike, so 2,5 becomes the two fields 2 and 5. A tab at the end
  // of a line leaves an empty last field.
  const Case cases[] = {
      {"nothing", "", {}},
      {"one field", "7", {{"7"}}},
      {"the last line end is no line", "7\n", {{"7"}}},
      {"CR LF rows keep no CR", "0\t1.5\r\n3600\t2.5\r\n", {{"0", "1.5"}, {"3600", "2.5"}}},
      {"an empty line in between is a line", "1\n\n2", {{"1"}, {""}, {"2"}}},
      {"a decimal comma splits", "3600\t2,5", {{"3600", "2", "5"}}},
      {"fields are trimmed", "  4 \t 5\t", {{"4", "5", ""}}},
      {"a lone CR stays inside its line", "1\r2\n", {{"1\r2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitPastedText(c.text), c.table);
  }
}

TEST(GridClipboard, APasteStartsAtTheSelectionThenTheFocusThenUnderTheHeaders) {
  const CCellGrid cells = HeadedGrid(5, 3);
  struct Case {
    const char* name;
    CellRange selection;
    CellPosition focus;
    int row, column;
  };
  // A start inside the headers moves only as far as needed: (0,2) becomes (1,2) and (3,0) becomes
  // (3,1).
  const Case cases[] = {
      {"selection first", {3, 2, 4, 2}, {1, 1}, 3, 2},
      {"focus without a selection", {}, {2, 1}, 2, 1},
      {"neither", {}, {}, 1, 1},
      {"a header moves on to the first editable cell", {}, {0, 2}, 1, 2},
      {"a row number too", {}, {3, 0}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellPosition start = PasteStart(cells, c.selection, c.focus);
    EXPECT_EQ(start.row, c.row);
    EXPECT_EQ(start.column, c.column);
  }
}

TEST(GridClipboard, APasteWritesInsideTheGridAndACopyGivesTabsAndCrLf) {
  CCellGrid cells = HeadedGrid(4, 3);
  // The grid has 4 rows and 3 columns, so from (2,1) only rows 2 to 3 and columns 1 to 2 fit. The
  // field 12 and the third line fall outside and are dropped.
  const CellRange written =
      PasteIntoCells(cells, {2, 1}, {{"10", "11", "12"}, {"20"}, {"30", "31"}});
  EXPECT_EQ(written, (CellRange{2, 1, 3, 2}));
  EXPECT_EQ(cells.Text(2, 1), "10");
  EXPECT_EQ(cells.Text(2, 2), "11");
  EXPECT_EQ(cells.Text(3, 1), "20");
  EXPECT_EQ(cells.Text(3, 2), "");
  // A copy includes the headers, and no line end follows its last row.
  EXPECT_EQ(CopiedText(cells, {0, 0, 2, 2}), "\tTime\t\r\n1\t\t\r\n\t10\t11");

  ClearCells(cells, {0, 0, 3, 2});
  EXPECT_EQ(cells.Text(0, 1), "Time");
  EXPECT_EQ(cells.Text(1, 0), "1");
  EXPECT_EQ(cells.Text(2, 1), "");
  // Row 4 is past the last row, 3, so nothing is written and the range is empty.
  EXPECT_TRUE(PasteIntoCells(cells, {4, 1}, {{"x"}}).IsEmpty());
}
