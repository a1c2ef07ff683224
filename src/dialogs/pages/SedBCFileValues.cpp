/*
 * Keeps the table of a sediment boundary-condition file, suspended load or bedload, as one series
 * per row: time, total, then one fraction per size class. New, Load and Import fill the series,
 * and FillGrid rebuilds the display grid from them and the two counts. Save goes the other way,
 * taking cell texts from a grid its caller passes, checking them and writing the file. Class count
 * and diameters come from the parameter record, and a file with another class count is refused.
 * Changing the file kind drops the series.
 */
#include "dialogs/pages/SedBCFileValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "formats/ModelParameterSet.h"
#include "formats/SedimentTableFile.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/DataSet.h"
#include "model/Variable.h"
#include "platform/Platform.h"

namespace {

// Column 0 holds the row number, so value v of a row's series stands in column kTimeColumn + v.
// Fraction k is value 2 + k and stands in column 3 + k; these constants and the literal 2 in the
// loops must change together.
constexpr int kTimeColumn = 1;
constexpr int kTotalColumn = 2;
constexpr int kFirstFractionColumn = 3;
// A row's fractions may miss 1 by less than this.
constexpr double kFractionSumTolerance = 0.001;
constexpr double kNewTimeStep = 10.0;
constexpr double kNewTotal = 1.0;

// Takes no more diameters than the record holds, so the result can be shorter than
// RecordClassCount: 5 classes with room for 3 diameters give 3 here and 5 there. FillGrid allows
// for the difference.
std::vector<double> RecordDiameters(const CModelParameterSet& record) {
  const std::size_t count = static_cast<std::size_t>(std::clamp(
      record.numberOfSizeClasses, 0, static_cast<int>(record.sizeClassDiameters.size())));
  return {record.sizeClassDiameters.begin(),
          record.sizeClassDiameters.begin() + static_cast<std::ptrdiff_t>(count)};
}

int RecordClassCount(const CModelParameterSet& record) {
  return std::max(record.numberOfSizeClasses, 0);
}

// The number is the table row's, counted from 1, although the text says "Class-".
std::string RowSeriesName(int row) { return "Class-" + std::to_string(row); }

void Warn(const std::string& text, const char* caption = kSedBCErrorCaption) {
  ShowMessage(text, caption, MessageButtons::Ok, MessageIcon::Exclamation);
}

FileDialogRequest FileRequest(const SedimentFileKindInfo& kind, bool save) {
  FileDialogRequest request;
  request.title = save ? kind.saveTitle : kind.openTitle;
  request.filter = kind.filter;
  // Skips the leading dot, so ".sbc" is passed as "sbc". Every extension in the kinds table must
  // therefore begin with one.
  request.defaultExtension = kind.extension + 1;
  if (save) request.defaultName = kind.defaultName;
  return request;
}

}  // namespace

const SedimentFileKindInfo& SedimentFileKindOf(SedimentFileKind kind) {
  static const std::array<SedimentFileKindInfo, 2> kinds = {{
      {"Suspended Sediment Boundary Condition File (.sbc)", ".sbc", "Open a SBC file",
       "Save As SBC File", "Suspended Sediment Boundary Condition Files (*.sbc)|*.sbc||", "*.sbc",
       "Concentration", "kg/m^3"},
      {"BedLoad Boundary Condition File (.bbc)", ".bbc", "Open a BBC file", "Save As BBC File",
       "Bedload Sediment Boundary Condition Files (*.bbc)|*.bbc||", "*.bbc", "Transport Rate",
       "kg/m/s"},
  }};
  return kinds[kind == SedimentFileKind::kBedload ? 1 : 0];
}

// The list order has to match the values of SedimentFileKind, as ChooseFileKind casts the chosen
// index straight to a kind.
std::vector<std::string> SedimentFileKindEntries() {
  return {SedimentFileKindOf(SedimentFileKind::kSuspendedLoad).listEntry,
          SedimentFileKindOf(SedimentFileKind::kBedload).listEntry};
}

const std::array<EditInfo<SedBCEdit>, kSedBCEditCount>& SedBCEdits() {
  static const std::array<EditInfo<SedBCEdit>, kSedBCEditCount> edits = {{
      {kSedBCClassCountEdit, 1099, "Number of Size Classes", false},
      {kSedBCRowCountEdit, 1100, "Number of Data Sets"},
  }};
  return edits;
}

std::string SedBCFractionSumMessage(int row) {
  return "The sum of the fractions of " + std::to_string(row) + " should be 1.";
}

CSedBCFileValues::CSedBCFileValues() : m_rowSeries(std::make_unique<CDataSet>()) {}

CSedBCFileValues::~CSedBCFileValues() = default;

// Each text must be an integer from 0 to its maximum. The counts are taken together after both
// pass, and the first failure in edit order is returned. Neither the series nor the grid is
// touched, so the display follows only when something calls FillGrid.
std::optional<EditRefusal<SedBCEdit>> CSedBCFileValues::ReadEdits(
    const std::array<std::string, kSedBCEditCount>& texts) {
  // Indexed by SedBCEdit like the texts, so the order must follow that enumeration.
  const std::array<int, kSedBCEditCount> maxima = {kSedBCMaximumClasses, kSedBCMaximumRows};
  std::array<int, kSedBCEditCount> read{};
  for (int edit = 0; edit < kSedBCEditCount; ++edit) {
    const auto at = static_cast<std::size_t>(edit);
    std::optional<ExchangeFailure> failure = ReadInteger(texts[at], read[at]);
    if (!failure) failure = CheckIntegerRange(read[at], 0, maxima[at]);
    if (failure) return EditRefusal<SedBCEdit>{static_cast<SedBCEdit>(edit), *failure};
  }
  m_classes = read[kSedBCClassCountEdit];
  m_rows = read[kSedBCRowCountEdit];
  return std::nullopt;
}

std::array<std::string, kSedBCEditCount> CSedBCFileValues::EditTexts() const {
  return {EditText(m_classes), EditText(m_rows)};
}

// Takes over the record's classes but keeps the row series, whose lengths may then no longer fit;
// FillGrid shows what fits, and Save sets such a series up again.
void CSedBCFileValues::Refresh(const CModelParameterSet& record) {
  m_classes = RecordClassCount(record);
  m_diameters = RecordDiameters(record);
  if (m_classes == 0) Warn(kSedBCNoClassesMessage);
  FillGrid();
}

// Replaces the rows by m_rows default ones, using the record's class count. Three rows and four
// classes give times 0, 10 and 20, a total of 1 in each row and four fractions of 0.25, which pass
// the sum check in Save.
void CSedBCFileValues::New(const CModelParameterSet& record) {
  if (m_classes == 0) Warn(kSedBCNoClassesMessage);
  m_classes = RecordClassCount(record);
  m_diameters = RecordDiameters(record);
  // The old series go first because the new rows use the same ids, starting again at 0.
  m_rowSeries->Clear();
  const int length = m_classes + 2;
  for (int r = 0; r < m_rows; ++r) {
    CVariable* series = AddRow(r, length);
    series->SetValue(0, kNewTimeStep * r);
    series->SetValue(1, kNewTotal);
    // With no classes the loop body does not run, so the division never meets a zero.
    for (int k = 0; k < m_classes; ++k) series->SetValue(2 + k, 1.0 / m_classes);
  }
  FillGrid();
}

// False means nothing changed: the index is out of range or already chosen. A real change drops
// the series, whose totals have another meaning and unit in the other kind, but keeps the row
// count.
bool CSedBCFileValues::ChooseFileKind(int index) {
  if (index < 0 || index > static_cast<int>(SedimentFileKind::kBedload) || index == FileKindIndex())
    return false;
  m_kind = static_cast<SedimentFileKind>(index);
  m_rowSeries->Clear();
  FillGrid();
  return true;
}

// A cancelled dialog only redraws the grid and counts as success; false comes from a file whose
// classes were refused.
bool CSedBCFileValues::Import(const CModelParameterSet& record) {
  const std::optional<std::string> path =
      AskOpenFileName(FileRequest(SedimentFileKindOf(m_kind), false));
  if (!path) {
    FillGrid();
    return true;
  }
  return ReadTable(*path, record);
}

bool CSedBCFileValues::Load(const CModelParameterSet& record) {
  // A record not yet pointed at its case has no file of its own.
  if (record.caseFolder.empty() || record.caseName.empty()) {
    FillGrid();
    return true;
  }
  return ReadTable(record.FilePath(SedimentFileKindOf(m_kind).extension), record);
}

// False means the file was read but its classes were refused, after a warning. A file that cannot
// be read gives true and a grid redrawn from the present values, so true does not prove that a
// table was loaded.
bool CSedBCFileValues::ReadTable(const std::string& path, const CModelParameterSet& record) {
  const FileRead<SedimentTable> read = ReadSedimentTable(path);
  if (!read.Ok()) {
    FillGrid();
    return true;
  }
  // A file of other classes leaves the table and both counts as they were.
  const SedimentTable& table = read.record;
  if (table.classes == 0) {
    Warn(kSedBCNoClassesMessage);
    return false;
  }
  // Checked before any member is assigned, because the fractions have meaning only for the
  // record's own size classes.
  if (table.classes != RecordClassCount(record)) {
    Warn(kSedBCClassMismatchMessage);
    return false;
  }
  m_classes = table.classes;
  m_rows = table.rows;
  m_diameters = RecordDiameters(record);
  m_rowSeries->Clear();
  const int length = m_classes + 2;
  for (int r = 0; r < m_rows; ++r) {
    CVariable* series = AddRow(r, length);
    for (int v = 0; v < length; ++v)
      series->SetValue(v,
                       table.values[static_cast<std::size_t>(r) * static_cast<std::size_t>(length) +
                                    static_cast<std::size_t>(v)]);
  }
  FillGrid();
  return true;
}

// The id of a series is its row counted from 0. The result can be null, as for a row added by
// raising the count, and Save tests for that.
CVariable* CSedBCFileValues::RowSeries(int row) { return m_rowSeries->PeekVariableById(row); }

// The id counts from 0 but the name from 1, so row 0 is "Class-1". The caller makes sure that the
// id is free, by clearing the set or by finding no series for the row.
CVariable* CSedBCFileValues::AddRow(int row, int length) {
  m_rowSeries->AddSeriesVariable(RowSeriesName(row + 1), row, length);
  return RowSeries(row);
}

// Builds a new grid each time, so text typed into the old one and not saved into the series is
// lost. Four classes give 7 columns: number, time, total and four fractions. The row count never
// falls below kSedBCMinimumRows.
void CSedBCFileValues::FillGrid() {
  const SedimentFileKindInfo& kind = SedimentFileKindOf(m_kind);
  const int columns = m_classes + kFirstFractionColumn;
  const int rows = std::max(kSedBCMinimumRows, m_rows + kSedBCFixedRows);
  m_grid = CCellGrid(rows, columns, kSedBCFixedRows, kSedBCFixedColumns);
  m_grid.SetText(0, 0, " No. ");
  m_grid.SetText(0, kTimeColumn, "   Time   ");
  m_grid.SetText(0, kTotalColumn, kind.totalHeader);
  m_grid.SetText(1, kTimeColumn, "s");
  m_grid.SetText(1, kTotalColumn, kind.totalUnit);
  for (int k = 0; k < m_classes; ++k) {
    m_grid.SetText(0, kFirstFractionColumn + k, "Size Class-" + std::to_string(k + 1));
    // A class beyond the known diameters keeps its heading but gets no size below it.
    if (static_cast<std::size_t>(k) < m_diameters.size())
      m_grid.SetText(1, kFirstFractionColumn + k,
                     "(" + FormatGeneral(m_diameters[static_cast<std::size_t>(k)]) + ")");
  }
  // Numbers run to the grid's end, also past m_rows where the minimum height adds empty rows.
  for (int r = kSedBCFixedRows; r < rows; ++r)
    m_grid.SetText(r, 0, std::to_string(r - kSedBCFixedRows + 1));
  // A row made for other classes shows the values it has.
  for (int r = 0; r < m_rows; ++r) {
    const CVariable* series = RowSeries(r);
    // A series of 5 values under 2 classes shows its first 4; a shorter one leaves the remaining
    // cells empty.
    const int shown = std::min(SeriesLength(series), m_classes + 2);
    for (int v = 0; v < shown; ++v)
      m_grid.SetText(kSedBCFixedRows + r, kTimeColumn + v, FormatGeneral(series->GetValue(v)));
  }
}

// Asks for the path first, so cancelling changes nothing. After that the series take the cells'
// values even if the fraction check then refuses the file, which keeps what was typed for the next
// FillGrid. True means that the file was written.
bool CSedBCFileValues::Save(const CCellGrid& cells) {
  const std::optional<std::string> path =
      AskSaveFileName(FileRequest(SedimentFileKindOf(m_kind), true));
  if (!path) return false;
  const int length = m_classes + 2;
  // The file gets the texts as typed, while the series get the parsed numbers, so formatting does
  // not alter what is written.
  std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(m_rows));
  std::vector<int> failing;
  // Every row the file will hold is checked, also one typed where the table had none.
  for (int r = 0; r < m_rows; ++r) {
    CVariable* series = RowSeries(r);
    if (!series) {
      series = AddRow(r, length);
    } else if (SeriesLength(series) != length) {
      // Copied out before the series is set up again under the same name and id, with the length
      // the present classes need.
      const std::string name = series->GetName();
      series->SetUpSeries(name, r, length);
    }
    std::vector<std::string>& row = texts[static_cast<std::size_t>(r)];
    double sum = 0.0;
    for (int v = 0; v < length; ++v) {
      row.push_back(cells.Text(kSedBCFixedRows + r, kTimeColumn + v));
      const double value = ParseDouble(row.back());
      series->SetValue(v, value);
      // Values 0 and 1 are time and total, so the sum starts at the first fraction.
      if (v >= 2) sum += value;
    }
    // Written as a negation so that a sum that is not a number fails too. Three fractions of
    // 0.3333 miss 1 by 0.0001 and pass; three of 0.33 miss it by 0.01 and fail. With no classes
    // the sum is 0, so each row fails.
    if (!(std::fabs(sum - 1.0) < kFractionSumTolerance)) failing.push_back(r + 1);
  }
  // Reported after the whole table was checked, one message per failing row, and before anything
  // is written to the chosen path.
  for (const int row : failing) Warn(SedBCFractionSumMessage(row));
  if (!failing.empty()) return false;
  const FileOutcome written = WriteSedimentTable(*path, m_classes, texts);
  if (written.WriteFailed()) {
    Warn(std::string("The \"") + SedimentFileKindOf(m_kind).extension +
             "\" file may be write protected or used by other application.",
         kSedBCSaveErrorCaption);
    return false;
  }
  return written.Ok();
}
