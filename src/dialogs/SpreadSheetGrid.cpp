/*
 * Moves a time series and its values between the caller's series, a grid of texts and a plot.
 * FillGrid formats the series into cells; typing, pasting and clearing touch only the cells;
 * UpdatePlot and StoreSheet parse the cells back into numbers. The count m_ordinates ties these
 * steps together, as it sets how many rows are filled, plotted and stored. StoreSheet takes the
 * count as it stands, so FollowLastFilledRow has to run first when rows were added or emptied.
 * CreateSheet is the exception that changes the series at once.
 */
#include "dialogs/SpreadSheetGrid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dialogs/Graph2D.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/Field.h"
#include "model/Variable.h"

namespace {

// Rows without a time are plotted this far apart.
constexpr double kUntimedRowSpacing = 10.0;

bool HasText(const std::string& text) { return !text.empty(); }

}  // namespace

CSpreadSheetGrid::CSpreadSheetGrid(int rows, int columns, std::string title, CField* field,
                                   CVariable* times, CVariable* values)
    : m_ordinates(rows),
      m_columns(columns),
      m_title(std::move(title)),
      m_field(field),
      m_times(times),
      m_values(values) {}

std::optional<ExchangeFailure> CSpreadSheetGrid::ReadOrdinates(const std::string& text) {
  int n = 0;
  // The number is read into a local, so both refusals return before m_ordinates is touched.
  if (auto failure = ReadInteger(text, n)) return failure;
  if (auto failure = CheckIntegerRange(n, 0, kMaxOrdinates)) return failure;
  m_ordinates = n;
  return std::nullopt;
}

bool CSpreadSheetGrid::SetCellText(int row, int column, std::string text) {
  if (row < 1 || row >= m_cells.Rows() || column < 1 || column >= m_cells.Columns()) return false;
  m_cells.SetText(row, column, std::move(text));
  return true;
}

std::string CSpreadSheetGrid::HeaderText(int column) {
  switch (column) {
    case 0:
      return " Num ";
    case 1:
      return "Time (sec) ";
    case 2:
      return "   Value    ";
    default:
      return "Value " + std::to_string(column);
  }
}

const CVariable* CSpreadSheetGrid::SeriesOfColumn(int column) const {
  if (column == 1) return m_times;
  // Column 1 is taken by the times, so column 2 shows component 0 and column 4 component 2. When
  // there is a field, m_values is not consulted.
  if (m_field) return m_field->GetComponent(column - 2);
  return column == 2 ? m_values : nullptr;
}

CVariable* CSpreadSheetGrid::SeriesOfColumn(int column) {
  // std::as_const selects the const overload, which holds the lookup; without it the call would
  // resolve to this function again and never end.
  return const_cast<CVariable*>(std::as_const(*this).SeriesOfColumn(column));
}

void CSpreadSheetGrid::FillGrid() {
  // The extra row is the header row: 1500 ordinates give max(1501, 2000) = 2000 rows, 5000 give
  // 5001. The new grid replaces the old one, so texts not yet stored are lost.
  const int rows = std::max(m_ordinates + 1, kLeastGridRows);
  m_cells = CCellGrid(rows, m_columns + 1, 1, 1);
  for (int c = 0; c < m_cells.Columns(); ++c) m_cells.SetText(0, c, HeaderText(c));
  for (int r = 1; r < rows; ++r) m_cells.SetText(r, 0, std::to_string(r));
  for (int c = 1; c <= m_columns; ++c) {
    // Without a field the columns past the value stay empty.
    if (!m_field && c > 2) continue;
    const CVariable* series = SeriesOfColumn(c);
    for (int r = 1; r <= m_ordinates; ++r)
      m_cells.SetText(r, c, FormatGeneral(SeriesValue(series, r - 1)));
  }
}

int CSpreadSheetGrid::GetLastFilledRow() const {
  // The largest counting row is the first one found from the bottom.
  for (int r = m_cells.Rows() - 1; r >= 1; --r)
    for (int c = 1; c < m_cells.Columns(); ++c)
      if (HasText(m_cells.Text(r, c))) return r;
  return 0;
}

bool CSpreadSheetGrid::FollowLastFilledRow() {
  const int n = GetLastFilledRow();
  if (n == m_ordinates) return false;
  m_ordinates = n;
  return true;
}

void CSpreadSheetGrid::SetUpSeries() {
  if (m_times) m_times->SetUpSeries(m_times->GetName(), m_times->GetId(), m_ordinates);
  // m_columns includes the time column, so the field gets one component fewer. A field takes
  // precedence over m_values, as in SeriesOfColumn.
  if (m_field)
    m_field->SetUpSeries(m_field->GetName(), m_field->GetId(), m_columns - 1, m_ordinates);
  else if (m_values)
    m_values->SetUpSeries(m_values->GetName(), m_values->GetId(), m_ordinates);
}

void CSpreadSheetGrid::CreateSheet() {
  // The series come first because FillGrid reads them; in the other order the grid would still
  // show the old values.
  SetUpSeries();
  FillGrid();
}

void CSpreadSheetGrid::UpdatePlot(IGraph2D& graph) {
  // Plotting therefore changes the count that a later StoreSheet uses.
  FollowLastFilledRow();
  const int n = m_ordinates;
  const int valueColumns = m_field ? m_columns - 1 : 1;
  std::vector<double> times(static_cast<std::size_t>(n));
  // The lower bound of 0 keeps a field with no data columns from asking for a negative size.
  // Without a field there is one value column, so values.front() below exists.
  std::vector<std::vector<double>> values(static_cast<std::size_t>(std::max(valueColumns, 0)),
                                          std::vector<double>(static_cast<std::size_t>(n)));
  for (int r = 1; r <= n; ++r) {
    const auto at = static_cast<std::size_t>(r - 1);
    const std::string& time = m_cells.Text(r, 1);
    // Only a truly empty time cell gets the spacing: row 1 becomes 0 and row 4 becomes 30. A cell
    // of blanks goes to ParseDouble.
    times[at] = time.empty() ? (r - 1) * kUntimedRowSpacing : ParseDouble(time);
    for (std::size_t k = 0; k < values.size(); ++k)
      values[k][at] = ParseDouble(m_cells.Text(r, 2 + static_cast<int>(k)));
  }

  graph.ClearGraph();
  if (!m_field) {
    graph.AddSeries("Value", 0, n, times.data(), values.front().data());
  } else {
    // Every component goes to series 0, each in place of the one before.
    for (std::size_t k = 0; k < values.size(); ++k)
      graph.AddSeries("Value_" + std::to_string(k), 0, n, times.data(), values[k].data());
  }
  graph.SetGraphTitle("XY Plot");
  graph.SetXAxisTitle("Time (sec)");
  graph.SetYAxisTitle(m_title);
  graph.InvokeMethod15("");
  graph.InvokeMethod22(0, 0);
  graph.SetSeriesColor(0, kSeriesColour);
  graph.InvokeMethod55(1);
  graph.InvokeMethod56(1);
  graph.InvokeMethod57(1);
  graph.InvokeMethod58(1);
  graph.InvokeMethod59(1);
  graph.InvokeMethod60(1);
  graph.InvokeMethod61(2);
  graph.RefreshGraph();
}

void CSpreadSheetGrid::StoreSheet() {
  // The length of the time series decides for all series: when it differs, they are all set up
  // again before SetValue writes the indices 0 to m_ordinates - 1.
  if (SeriesLength(m_times) != m_ordinates) SetUpSeries();
  for (int c = 1; c <= m_columns; ++c) {
    CVariable* series = SeriesOfColumn(c);
    if (!series) continue;
    for (int r = 1; r <= m_ordinates; ++r) series->SetValue(r - 1, ParseDouble(m_cells.Text(r, c)));
  }
}

std::string CSpreadSheetGrid::CopyText(const CellRange& range) const {
  return CopiedText(m_cells, range);
}

int CSpreadSheetGrid::RowsForPaste(int row, int lines) const {
  // Row 0 counts as well, so 3 lines pasted at row 1999 fill rows 1999 to 2001 and need 2002 rows.
  // The cap is the header plus kMaxOrdinates data rows.
  const int needed = std::min(row + lines, kMaxOrdinates + 1);
  return std::max(m_cells.Rows(), needed);
}

void CSpreadSheetGrid::AddRows(int rows) {
  const int first = m_cells.Rows();
  if (rows <= first) return;
  m_cells.Resize(rows, m_cells.Columns());
  for (int r = first; r < rows; ++r) m_cells.SetText(r, 0, std::to_string(r));
}

CellRange CSpreadSheetGrid::Paste(CellPosition start, const PastedTable& table) {
  // The start is settled first because the number of rows needed depends on it, and the rows are
  // added before the write so that the pasted lines find their cells.
  start = PasteStart(m_cells, CellRange{}, start);
  AddRows(RowsForPaste(start.row, static_cast<int>(table.size())));
  return PasteIntoCells(m_cells, start, table);
}
