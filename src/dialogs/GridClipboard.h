#pragma once
// The clipboard text of every grid of the program, in the form spreadsheets exchange: copied
// cells are separated by tabs and rows by CR LF; pasted text is split into lines, each line into
// fields at tabs and commas, and written from one cell on into the cells the user may edit.

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/pages/CellGrid.h"

// A block of cells, both corners included; empty when bottom < top or right < left.
struct CellRange {
  int top = 0, left = 0, bottom = -1, right = -1;
  bool IsEmpty() const { return bottom < top || right < left; }
  // Grows to hold the cell; an empty range becomes the cell.
  void Include(int row, int column) {
    if (IsEmpty()) {
      *this = {row, column, row, column};
      return;
    }
    top = row < top ? row : top;
    left = column < left ? column : left;
    bottom = row > bottom ? row : bottom;
    right = column > right ? column : right;
  }
  bool operator==(const CellRange&) const = default;
};

struct CellPosition {
  int row = -1, column = -1;
  bool IsValid() const { return row >= 0 && column >= 0; }
};

using PastedTable = std::vector<std::vector<std::string>>;

// Lines end at each LF, a CR before it dropped, and the empty text after the last line end is
// no line (a spreadsheet ends every row with CR LF); fields are trimmed of white space. "2,5"
// gives the two fields "2" and "5".
PastedTable SplitPastedText(std::string_view text);

// The range's cells, tabs between cells and CR LF between rows (none after the last).
std::string CopiedText(const CCellGrid& cells, const CellRange& range);

// Where a paste starts: the top-left cell of the selection, else the focus cell, else the first
// cell under the headers; a start on a header moves on to the first cell the user may edit.
CellPosition PasteStart(const CCellGrid& cells, const CellRange& selection, CellPosition focus);

// The table written into the cells from `start` on; what falls outside the grid is dropped.
// Returns the cells written, empty when none.
CellRange PasteIntoCells(CCellGrid& cells, CellPosition start, const PastedTable& table);

// Empties the range's cells the user may edit.
void ClearCells(CCellGrid& cells, const CellRange& range);
