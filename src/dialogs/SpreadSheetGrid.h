#pragma once
// The sheet of the time-series editor: a time series and a value series of the caller's data
// set (or a field of several value columns over one time column) shown as texts of a grid, and
// written back only when the user keeps the sheet. Row 0 holds the headers and column 0 the row
// numbers; data row r is series index r - 1, column 1 the time, column 2 the value (with a field,
// column c component c - 2). The grid always offers at least 1999 data rows.
//
// The number of ordinates N is the editor's own: Create sets the series up anew with N zeros,
// and every plot and every store first takes the last filled row as N.

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/DataExchange.h"
#include "dialogs/GridClipboard.h"
#include "dialogs/pages/CellGrid.h"

class CField;
class CVariable;
class IGraph2D;

constexpr const char* kSpreadSheetCaption = "Spread Sheet";
constexpr const char* kSpreadSheetQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kCreateSheetQuestion =
    "Creating new sheet will wash out the old sheet data. \nDo you want to create a new sheet?";
constexpr const char* kSaveSheetQuestion = "Do you want to save the sheet data?";

class CSpreadSheetGrid {
 public:
  static constexpr int kMaxOrdinates = 100000;
  static constexpr int kLeastGridRows = 2000;
  // The colour of the plotted series, blue, as a Windows colour value.
  static constexpr unsigned kSeriesColour = 0xFF0000;

  // rows: N; columns: C, the data columns with the time column. The series are the caller's.
  CSpreadSheetGrid(int rows, int columns, std::string title, CField* field, CVariable* times,
                   CVariable* values);

  const std::string& Title() const { return m_title; }
  int DataColumns() const { return m_columns; }
  int GetOrdinates() const { return m_ordinates; }
  void SetOrdinates(int n) { m_ordinates = n; }
  // The edit's text as N: an integer from 0 to 100000, else the refusal and N unchanged.
  std::optional<ExchangeFailure> ReadOrdinates(const std::string& text);

  const CCellGrid& Cells() const { return m_cells; }
  const std::string& Text(int row, int column) const { return m_cells.Text(row, column); }
  // Only cells the user may edit (not the headers, not outside the grid); false otherwise.
  bool SetCellText(int row, int column, std::string text);
  static std::string HeaderText(int column);

  // The grid anew: max(N + 1, 2000) rows, C + 1 columns, the headers, the row numbers and the
  // series' first N values in "%g" ("0" past the end of a series, or without one).
  void FillGrid();
  // The largest row with a non-empty data cell (blanks count); 0 for none.
  int GetLastFilledRow() const;
  // N becomes the last filled row; true when that changed it.
  bool FollowLastFilledRow();
  // Create: the series set up again as N zeros (names and ids kept), then the grid filled.
  void CreateSheet();
  // Plots the sheet's rows 1 to the last filled row (which becomes N): an empty time cell
  // stands for (r - 1) x 10 s, an empty value for 0.
  void UpdatePlot(IGraph2D& graph);
  // Keeps the sheet: the cells of rows 1 to N into the series (an empty or non-numeric cell 0),
  // which are first set up again as N zeros when the time series' length is not N.
  void StoreSheet();

  std::string CopyText(const CellRange& range) const;
  // The rows the grid will have for a paste of `lines` lines from row `row` on: enough for every
  // line, up to 100000 data rows, and never fewer than it has.
  int RowsForPaste(int row, int lines) const;
  // Pastes the clipboard's text from `start` on (see PasteStart), adding the rows it needs;
  // fields beyond the data columns are dropped. Returns the cells written.
  CellRange Paste(CellPosition start, const PastedTable& table);
  void Clear(const CellRange& range) { ClearCells(m_cells, range); }

 private:
  void SetUpSeries();
  void AddRows(int rows);
  // The series shown in data column c (1 the times), null when there is none.
  const CVariable* SeriesOfColumn(int column) const;
  CVariable* SeriesOfColumn(int column);

  int m_ordinates;
  int m_columns;
  std::string m_title;
  CField* m_field;
  CVariable* m_times;
  CVariable* m_values;
  CCellGrid m_cells;
};
