#pragma once
// What the Boundary Condition File page of the sediment sheet edits: a table of the sediment
// entering or leaving the river, one row per time step with the time, the total (suspended
// concentration or bedload transport rate) and the fraction of every size class of the case.
// The rows live as series of the page's own data set; the grid is their texts. The table
// reaches a .sbc or .bbc file only through Save..., never through the sheet's stores.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/pages/CellGrid.h"

class CDataSet;
class CModelParameterSet;
class CVariable;

constexpr int kSedBCGridId = 1339;
constexpr int kSedBCNewId = 4;
constexpr int kSedBCImportId = 5;
constexpr int kSedBCSaveId = 6;
constexpr int kSedBCLoadId = 7;
constexpr int kSedBCKindListId = 1098;
constexpr const char* kSedBCNewLabel = "New";
constexpr const char* kSedBCLoadLabel = "Load";
constexpr const char* kSedBCImportLabel = "Import...";
constexpr const char* kSedBCSaveLabel = "Save...";
constexpr const char* kSedBCErrorCaption = "QOVA_GUI-Error";
constexpr const char* kSedBCNoClassesMessage = "Please define size classes first !";
constexpr const char* kSedBCClassMismatchMessage = "Number of size classes is not compatiable !";
constexpr const char* kSedBCSaveErrorCaption = "QOVA_GUI-File Save Error";

// The grid's header rows and the row-number column.
constexpr int kSedBCFixedRows = 2;
constexpr int kSedBCFixedColumns = 1;
// Rows the grid offers however short the table is.
constexpr int kSedBCMinimumRows = 1000;
constexpr int kSedBCMaximumClasses = 20;
constexpr int kSedBCMaximumRows = 10000;

// The two kinds of file, in the order of the page's list.
enum class SedimentFileKind { kSuspendedLoad = 0, kBedload = 1 };

struct SedimentFileKindInfo {
  const char* listEntry;
  const char* extension;  // with its dot
  const char* openTitle;
  const char* saveTitle;
  const char* filter;
  const char* defaultName;
  const char* totalHeader;  // the column of the total
  const char* totalUnit;
};
const SedimentFileKindInfo& SedimentFileKindOf(SedimentFileKind kind);
std::vector<std::string> SedimentFileKindEntries();

// The two edits, top to bottom. The size-class page owns the class count: it is only shown here.
enum SedBCEdit { kSedBCClassCountEdit, kSedBCRowCountEdit };
constexpr int kSedBCEditCount = 2;
const std::array<EditInfo<SedBCEdit>, kSedBCEditCount>& SedBCEdits();

// "The sum of the fractions of <row> should be 1."
std::string SedBCFractionSumMessage(int row);

class CSedBCFileValues {
 public:
  CSedBCFileValues();
  ~CSedBCFileValues();
  CSedBCFileValues(const CSedBCFileValues&) = delete;
  CSedBCFileValues& operator=(const CSedBCFileValues&) = delete;

  int ClassCount() const { return m_classes; }
  int RowCount() const { return m_rows; }
  SedimentFileKind FileKind() const { return m_kind; }
  int FileKindIndex() const { return static_cast<int>(m_kind); }
  // The number of data sets can be changed only while the case has size classes.
  bool RowCountEnabled() const { return m_classes != 0; }
  const CCellGrid& Grid() const { return m_grid; }
  // The row series: "Class-1" (id 0) ... one per time step, each of NS + 2 values.
  const CDataSet& Rows() const { return *m_rowSeries; }

  std::optional<EditRefusal<SedBCEdit>> ReadEdits(
      const std::array<std::string, kSedBCEditCount>& texts);
  std::array<std::string, kSedBCEditCount> EditTexts() const;

  // Opening and refreshing the page: the record's size classes head the grid, the rows stay.
  // Without classes the user is told so.
  void Refresh(const CModelParameterSet& record);
  // A new table of NT rows ten seconds apart, total 1 and equal fractions; the former table
  // goes without asking. The counts are those the edits gave.
  void New(const CModelParameterSet& record);
  // Another kind of file: the table is emptied and relabelled. An index outside the list, or
  // the kind already chosen, changes nothing (false).
  bool ChooseFileKind(int index);
  // Import... and Load: a file of the chosen kind replaces the table when it holds the record's
  // classes; otherwise the user is told, nothing changes and the grid is not filled anew (false).
  // A dialog cancelled, a file that cannot be opened or whose counts it cannot hold only fills
  // the grid again from the table. True when the grid was filled.
  bool Import(const CModelParameterSet& record);
  bool Load(const CModelParameterSet& record);
  // Save...: the cells as the user left them. Every row of the table needs fractions that sum
  // to 1 (one message per failing row, then nothing is written); the numbers reach the row
  // series, the texts the chosen file as they stand. True when a file was written.
  bool Save(const CCellGrid& cells);

 private:
  bool ReadTable(const std::string& path, const CModelParameterSet& record);
  void FillGrid();
  // Row 0 is "Class-1" with id 0.
  CVariable* RowSeries(int row);
  CVariable* AddRow(int row, int length);

  int m_rows = 1;
  int m_classes = 1;
  SedimentFileKind m_kind = SedimentFileKind::kSuspendedLoad;
  std::vector<double> m_diameters;
  std::unique_ptr<CDataSet> m_rowSeries;
  CCellGrid m_grid;
};
