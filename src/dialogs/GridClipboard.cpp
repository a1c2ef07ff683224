/*
 * Turns clipboard text into a table of fields, and a block of grid cells back into text. A paste
 * runs through three steps in order: SplitPastedText makes the table, PasteStart picks a cell
 * outside the headers, and PasteIntoCells writes from there. Nothing is kept between calls, and
 * both writing functions leave fixed cells alone.
 */
#include "dialogs/GridClipboard.h"

#include <algorithm>

namespace {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string Trimmed(std::string_view field) {
  while (!field.empty() && IsWhiteSpace(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsWhiteSpace(field.back())) field.remove_suffix(1);
  return std::string(field);
}

// Splits at each tab or comma and keeps empty fields, so "a,,b" gives "a", "" and "b", and an
// empty line gives one empty field.
std::vector<std::string> SplitFieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Runs one step past the last character so that the final field, which has no separator after
  // it, is pushed too.
  for (std::size_t at = 0; at <= line.size(); ++at) {
    if (at < line.size() && line[at] != '\t' && line[at] != ',') continue;
    fields.push_back(Trimmed(line.substr(start, at - start)));
    start = at + 1;
  }
  return fields;
}

}  // namespace

PastedTable SplitPastedText(std::string_view text) {
  PastedTable table;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    table.push_back(SplitFieldsOf(line));
    // Without this break the last line would loop forever: npos + 1 wraps to 0 and nothing would
    // be removed.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return table;
}

std::string CopiedText(const CCellGrid& cells, const CellRange& range) {
  std::string text;
  for (int r = range.top; r <= range.bottom; ++r) {
    if (r > range.top) text += "\r\n";
    for (int c = range.left; c <= range.right; ++c) {
      if (c > range.left) text += '\t';
      text += cells.Text(r, c);
    }
  }
  return text;
}

CellPosition PasteStart(const CCellGrid& cells, const CellRange& selection, CellPosition focus) {
  CellPosition start = focus;
  if (!selection.IsEmpty()) start = {selection.top, selection.left};
  if (!start.IsValid()) start = {cells.FixedRows(), cells.FixedColumns()};
  return {std::max(start.row, cells.FixedRows()), std::max(start.column, cells.FixedColumns())};
}

CellRange PasteIntoCells(CCellGrid& cells, CellPosition start, const PastedTable& table) {
  // Starts empty, with each far corner one before the start: a start at (2, 1) gives {2, 1, 1, 0},
  // and the first cell written there makes it {2, 1, 2, 1}.
  CellRange written{start.row, start.column, start.row - 1, start.column - 1};
  for (std::size_t line = 0; line < table.size(); ++line) {
    const int r = start.row + static_cast<int>(line);
    if (r >= cells.Rows()) break;
    for (std::size_t field = 0; field < table[line].size(); ++field) {
      const int c = start.column + static_cast<int>(field);
      if (c >= cells.Columns()) break;
      if (cells.IsFixed(r, c)) continue;
      cells.SetText(r, c, table[line][field]);
      written.bottom = std::max(written.bottom, r);
      written.right = std::max(written.right, c);
    }
  }
  return written;
}

void ClearCells(CCellGrid& cells, const CellRange& range) {
  for (int r = range.top; r <= range.bottom; ++r)
    for (int c = range.left; c <= range.right; ++c)
      if (!cells.IsFixed(r, c)) cells.SetText(r, c, std::string());
}
