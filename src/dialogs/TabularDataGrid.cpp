/*
 * Presents the nodes of the case's main mesh as a table whose cell texts are computed on request.
 * The constructor looks up mesh and data set once, and SetUp pairs the chosen data set's columns
 * with a value reader that CellText asks. ChooseDataSet switches the set and runs SetUp again,
 * while Export builds a separate pair for the file. Layer count, class count and georeference are
 * read from the global settings at each of these points.
 */
#include "dialogs/TabularDataGrid.h"

#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"

namespace {

SGeoreference SettingsGeoreference() {
  const CGlobalSettings* settings = g_pGlobalSettings;
  if (!settings) return {};
  return {settings->geoX0, settings->geoY0, settings->geoCos, settings->geoSin};
}

}  // namespace

CTabularDataGrid::CTabularDataGrid(CCaseData* caseData) : m_caseData(caseData) {
  // Both the case and the settings are needed for the lookup; otherwise the mesh stays null and
  // the table has no rows or columns.
  if (m_caseData && g_pGlobalSettings) {
    const std::string& base = g_pGlobalSettings->projectBasePath;
    m_mesh = m_caseData->GetMeshBlock(base);
    m_data = m_caseData->GetDataSet(base);
  }
  if (m_mesh) {
    m_ni = std::max(m_mesh->ni, 0);
    m_nj = std::max(m_mesh->nj, 0);
  }
  SetUp();
}

CTabularDataGrid::~CTabularDataGrid() = default;

const std::vector<std::string>& CTabularDataGrid::DataSetNames() {
  static const std::vector<std::string> names{"Initial Conditions", "Flow Results",
                                              "Sediment Results"};
  return names;
}

int CTabularDataGrid::LayerCount() const {
  return g_pGlobalSettings ? g_pGlobalSettings->bedLayerCount : 0;
}

int CTabularDataGrid::ClassCount() const {
  return g_pGlobalSettings ? g_pGlobalSettings->sizeClassCount : 0;
}

void CTabularDataGrid::SetUp() {
  // Columns and reader are replaced together, the columns first, because CellText uses one index,
  // column - 1, for both.
  m_columns = TableGridColumns(m_dataSet, LayerCount(), ClassCount());
  m_values = std::make_unique<CTableValues>(m_mesh, m_data, SettingsGeoreference(), m_columns);
}

// A mesh of 10 x 5 nodes gives 52 rows.
int CTabularDataGrid::RowCount() const { return m_mesh ? m_ni * m_nj + kFixedRows : 0; }

int CTabularDataGrid::ColumnCount() const {
  return m_mesh ? static_cast<int>(m_columns.size()) + kFixedColumns : 0;
}

bool CTabularDataGrid::IsDataCell(int row, int column) const {
  return row >= kFixedRows && column >= kFixedColumns && row < RowCount() && column < ColumnCount();
}

std::string CTabularDataGrid::CellText(int row, int column) const {
  if (row < 0 || column < 0 || row >= RowCount() || column >= ColumnCount()) return {};
  if (column == 0) {
    if (row == 0) return "Name";
    if (row == 1) return "Unit";
    return std::to_string(row - 1);
  }
  const STableColumn& shown = m_columns[static_cast<std::size_t>(column - 1)];
  if (row == 0) return shown.name;
  if (row == 1) return shown.unit;
  // Grid row 2 is node index 0, shown as number 1 in the first column.
  const auto node = static_cast<std::size_t>(row - kFixedRows);
  if (m_values->IsDead(node)) return "0";
  return FormatGeneral(m_values->Value(column - 1, node));
}

bool CTabularDataGrid::ChooseDataSet(int index) {
  const CGlobalSettings* settings = g_pGlobalSettings;
  if (index == kFlowResults && (!settings || settings->flowResultStage == 0)) {
    ShowMessage("Flow results are not available !", kCaption);
    return false;
  }
  if (index == kSedimentResults && (!settings || settings->sedimentResultStage == 0)) {
    ShowMessage("Sediment results are not available !", kCaption);
    return false;
  }
  // Other numbers are refused without a message, before m_dataSet changes. The initial conditions
  // pass even when there are no settings.
  if (index < kInitialConditions || index > kSedimentResults) return false;
  m_dataSet = index;
  SetUp();
  return true;
}

bool CTabularDataGrid::Export(const std::string& path) const {
  CWaitCursor wait;
  // The file has its own column list, so it needs a reader built on that list; the grid's
  // m_columns and m_values stay as they are.
  const std::vector<STableColumn> columns =
      TableExportColumns(m_dataSet, LayerCount(), ClassCount());
  const CTableValues values(m_mesh, m_data, SettingsGeoreference(), columns);
  if (WriteTabularExport(path, m_dataSet, m_ni, m_nj, columns, values)) return true;
  ShowMessage(path + " could not be written.", "QOVA_GUI-File Save Error");
  return false;
}

void CTabularDataGrid::SelectRow(int row) const {
  // The row is stored as the grid counts it, header rows included, so the node index is the stored
  // row minus 2.
  if (g_pGlobalSettings) g_pGlobalSettings->tableRow = row;
}
