#pragma once
// The cells of a parameter page's grid as texts, row by row: the page's plain class fills and
// reads them, the grid control only shows them. Rows and columns below the fixed counts are the
// headers, which the user cannot edit.

#include <cstddef>
#include <string>
#include <vector>

class CCellGrid {
 public:
  CCellGrid() = default;
  CCellGrid(int rows, int columns, int fixedRows = 0, int fixedColumns = 0) {
    Resize(rows, columns);
    m_fixedRows = fixedRows;
    m_fixedColumns = fixedColumns;
  }

  int Rows() const { return m_rows; }
  int Columns() const { return m_columns; }
  int FixedRows() const { return m_fixedRows; }
  int FixedColumns() const { return m_fixedColumns; }
  void SetFixed(int rows, int columns) {
    m_fixedRows = rows;
    m_fixedColumns = columns;
  }
  bool IsFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }

  // Cells that stay inside keep their texts; new ones are empty.
  void Resize(int rows, int columns) {
    rows = rows < 0 ? 0 : rows;
    columns = columns < 0 ? 0 : columns;
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * columns);
    for (int r = 0; r < rows && r < m_rows; ++r)
      for (int c = 0; c < columns && c < m_columns; ++c)
        cells[Index(r, c, columns)] = m_cells[Index(r, c, m_columns)];
    m_cells.swap(cells);
    m_rows = rows;
    m_columns = columns;
  }

  // Outside the grid: empty, and nothing is kept.
  const std::string& Text(int row, int column) const {
    static const std::string none;
    return Inside(row, column) ? m_cells[Index(row, column, m_columns)] : none;
  }
  void SetText(int row, int column, std::string text) {
    if (Inside(row, column)) m_cells[Index(row, column, m_columns)] = std::move(text);
  }

  bool operator==(const CCellGrid& other) const = default;

 private:
  bool Inside(int row, int column) const {
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
  }
  static std::size_t Index(int row, int column, int columns) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
  }

  int m_rows = 0, m_columns = 0;
  int m_fixedRows = 0, m_fixedColumns = 0;
  std::vector<std::string> m_cells;
};
