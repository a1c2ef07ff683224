#pragma once
// What the Tabular Data dialog shows and does, without a window: one row per node of the case's
// main mesh under two header rows (names, units), a first column numbering the nodes, and a
// column per quantity of the chosen data set; the choice of data set with its refusal while
// its results are not loaded; the export of the whole data set; the row a click marks.
// Cell texts are made only when asked for, so a mesh of any size costs nothing per cell.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "analysis/TabularExport.h"

class CCaseData;
class CDataSet;
class CMeshBlock;

class CTabularDataGrid {
 public:
  static constexpr int kFixedRows = 2;
  static constexpr int kFixedColumns = 1;
  static constexpr const char* kCaption = "QOVA_GUI-Table Error";

  // The mesh block and data set of `caseData` named with the project base path; the table is
  // empty while there is no such mesh.
  explicit CTabularDataGrid(CCaseData* caseData);
  ~CTabularDataGrid();

  // The combo's entries, by data-set number.
  static const std::vector<std::string>& DataSetNames();

  bool HasMesh() const { return m_mesh != nullptr; }
  int NI() const { return m_ni; }
  int NJ() const { return m_nj; }
  int CurrentDataSet() const { return m_dataSet; }

  // NI x NJ + 2 rows; the node-number column and the data set's columns.
  int RowCount() const;
  int ColumnCount() const;
  // The text of cell (row, column): names and units in rows 0 and 1, the node number in column
  // 0, the value in "%g" form elsewhere ("0" for a dead node); empty outside the table.
  std::string CellText(int row, int column) const;
  bool IsDataCell(int row, int column) const;

  // Takes data set `index` when its results are loaded and sets the table up anew; otherwise
  // tells the user and keeps the data set shown. True when the table changed.
  bool ChooseDataSet(int index);

  // The export file of the current data set; false after telling the user when it could not
  // be written (an older file at `path` stays whole).
  bool Export(const std::string& path) const;
  // What the export's save dialog asks with.
  static std::string ExportTitle() { return "Export Data to a File"; }
  static std::string ExportFilter() { return "All Files (*.txt)|*.txt||"; }

  // A click on grid row `row`: the row goes into the settings for the view to mark its node.
  void SelectRow(int row) const;

 private:
  void SetUp();
  int LayerCount() const;
  int ClassCount() const;

  CCaseData* m_caseData;
  CMeshBlock* m_mesh = nullptr;
  CDataSet* m_data = nullptr;
  int m_ni = 0, m_nj = 0;
  int m_dataSet = kInitialConditions;
  std::vector<STableColumn> m_columns;
  std::unique_ptr<CTableValues> m_values;
};
