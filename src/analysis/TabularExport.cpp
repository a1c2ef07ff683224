/*
 * Builds the column lists of the three data sets, resolves them against a mesh and its data, and
 * writes the result as a text table. A column list is plain description: a heading, a unit, and
 * the source its numbers come from. CTableValues turns such a list into array pointers once, so
 * that reading a cell is an index and needs no lookup by name. WriteTabularExport takes the
 * headings from the list and the numbers from a CTableValues, matching them by position, so both
 * must come from the same list in the same order.
 */
#include "analysis/TabularExport.h"

#include <algorithm>

#include "io/NumberFormat.h"
#include "io/ReplacementFile.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"

namespace {

STableColumn Column(std::string name, std::string unit, TableSource source,
                    std::string quantity = {}, int component = 0) {
  return {std::move(name), std::move(unit), source, std::move(quantity), component};
}

// The heading and the quantity looked up are separate strings: "Erodibility" in the grid reads the
// variable "Bed Erodibility". Changing a heading is harmless to the values, while changing the
// quantity changes what is looked up.
STableColumn Variable(std::string name, std::string unit, std::string variable) {
  return Column(std::move(name), std::move(unit), TableSource::kVariable, std::move(variable));
}

// name prefix + k + suffix for k = 1..count, each from component k of the field.
void AddComponents(std::vector<STableColumn>& columns, const std::string& prefix,
                   const std::string& suffix, const std::string& unit, const std::string& field,
                   int count) {
  // k counts from 1 in both the heading and the stored component. With count 2, prefix "Layer-"
  // and suffix "_Sample" this gives "Layer-1_Sample" and "Layer-2_Sample"; a count of 0 adds
  // nothing.
  for (int k = 1; k <= count; ++k)
    columns.push_back(
        Column(prefix + std::to_string(k) + suffix, unit, TableSource::kFieldComponent, field, k));
}

std::vector<STableColumn> InitialGrid(int layers) {
  std::vector<STableColumn> c{
      Column("X Coordinate", "(m)", TableSource::kWorldX),
      Column("Y Coordinate", "(m)", TableSource::kWorldY),
      Column("Flw Bed Elevation", "(m)", TableSource::kMeshZ),
      Variable("Water Surface", "(m)", "Initial Water Surface"),
      Variable("Bed Roughness", "", "Bed Roughness"),
      Variable("Erodibility", "", "Bed Erodibility"),
      Variable("Max Deposition Limit", "(m)", "Maximum Deposition Thickness"),
      Variable("Max Erosion Limit", "(m)", "Maximum Erosion Thickness"),
  };
  // All thicknesses come before all samples, not in pairs by layer. Three layers give 8 + 2 * 3 =
  // 14 columns.
  AddComponents(c, "Layer-", "_Thickness", "", "Layer Thickness", layers);
  AddComponents(c, "Layer-", "_Sample", "", "Layer Sample", layers);
  return c;
}

std::vector<STableColumn> InitialExport(int layers) {
  std::vector<STableColumn> c{
      Column("X_Coordinate_(m)", "", TableSource::kWorldX),
      Column("Y_Coordinate_(m)", "", TableSource::kWorldY),
      Column("Bed_Elevation_(m)", "", TableSource::kMeshZ),
      Variable("Water_Surface_(m)", "", "Initial Water Surface"),
      Variable("Bed_Roughness", "", "Bed Roughness"),
      Variable("Bed_Erodibility", "", "Bed Erodibility"),
      Variable("Max_Deposition_(m)", "", "Maximum Deposition Thickness"),
      Variable("Max_Erosion_(m)", "", "Maximum Erosion Thickness"),
  };
  AddComponents(c, "Layer-", "_Thickness", "", "Layer Thickness", layers);
  AddComponents(c, "Layer-", "_Sample", "", "Layer Sample", layers);
  return c;
}

// One flow column in both its forms, kept in one row so that grid and file list the same
// quantities in the same order.
struct FlowRow {
  const char* grid;
  const char* unit;
  const char* file;
  const char* variable;
};

constexpr FlowRow kFlowRows[] = {
    {"Water Surface", "(m)", "Water_Surface_(m)", "Water Surface"},
    {"U Velocity (x)", "(m/s)", "U_Velocity_(m/s)", "U Velocity (x)"},
    {"V Velocity (y)", "(m/s)", "V_Velocity_(m/s)", "V Velocity (y)"},
    {"Velocity Magnitude", "(m/s)", "Velocity_Magnitude_(m/s)", "Velocity Magnitude"},
    {"U Specific Discharge", "(m^2/s)", "U_Specific_Discharge_(m^2/s)", "U Specific Discharge"},
    {"V Specific Discharge", "(m^2/s)", "V_Specific_Discharge_(m^2/s)", "V Specific Discharge"},
    {"Total Specific Discharge", "(m^2/s)", "Total_Specific_Discharge_(m^2/s)",
     "Total Specific Discharge"},
    {"X Shear Stress", "(N/m^2)", "X_Shear_Stress_(N/m^2)", "X Shear Stress"},
    {"Y Shear Stress", "(N/m^2)", "Y_Shear_Stress_(N/m^2)", "Y Shear Stress"},
    {"Total Shear Stress", "(N/m^2)", "Total_Shear_Stress_(N/m^2)", "Total Shear Stress"},
    {"Eddy Viscosity", "(m^2/s)", "Eddy_Viscosity_(m^2/s)", "Eddy Viscosity"},
    {"Froude Number", "", "Froude_Number)", "Froude Number"},
};

std::vector<STableColumn> Flow(bool file) {
  std::vector<STableColumn> c{
      Column(file ? "X_Coordinate_(m)" : "X Coordinate", file ? "" : "(m)", TableSource::kWorldX),
      Column(file ? "Y_Coordinate_(m)" : "Y Coordinate", file ? "" : "(m)", TableSource::kWorldY),
      file ? Variable("Bed_Elevation_(m)", "", "Flw Bed Elevation")
           : Column("Flw Bed Elevation", "(m)", TableSource::kMeshZ),
  };
  // Three leading columns and the 12 rows make 15, whichever form is asked for. The file form
  // leaves the unit empty because its heading already carries it.
  for (const FlowRow& row : kFlowRows)
    c.push_back(Variable(file ? row.file : row.grid, file ? "" : row.unit, row.variable));
  return c;
}

std::vector<STableColumn> SedimentGrid(int classes) {
  std::vector<STableColumn> c{
      Column("X Coordinate", "(m)", TableSource::kWorldX),
      Column("Y Coordinate", "(m)", TableSource::kWorldY),
      Variable("Bed Elevation", "(m)", "Bed Elevation"),
      Variable("Bed Change", "(m)", "Bed Change"),
      Variable("D50 Distribution", "(m)", "D50 Distribution"),
      Variable("Suspendedload Concentration", "(kg/m^3)", "Suspended Load Concentration"),
      Variable("Bedload Transport Rate", "(kg/m/s)", "Bed Load Transport Rate"),
  };
  // Four blocks of one column per class follow the 7 fixed ones, so 3 classes give 7 + 4 * 3 = 19
  // columns.
  AddComponents(c, "Sus. Concentration Class-", "", "(kg/m^3)",
                "Suspended Load Fractional Concentration", classes);
  AddComponents(c, "Bed. Transport Rate Class-", "", "(kg/m/s)",
                "Bed Load Fractional Transport Rate", classes);
  AddComponents(c, "Ini. Bed Composition Class-", "", "", "Initial Bed Composition", classes);
  AddComponents(c, "Final Bed Composition Class-", "", "", "Final Bed Composition", classes);
  return c;
}

std::vector<STableColumn> SedimentExport(int classes) {
  std::vector<STableColumn> c{
      Column("X_Coordinate_(m)", "", TableSource::kWorldX),
      Column("Y_Coordinate_(m)", "", TableSource::kWorldY),
      Variable("Final_Bed_Elevation_(m)", "", "Bed Elevation"),
      Variable("Bed_Change_(m)", "", "Bed Change"),
      Variable("D50_Distribution (m)", "", "D50 Distribution"),
      Variable("Suspendedload_Concentration_(kg/m^3)", "", "Suspended Load Concentration"),
      Variable("Bedload_Transport_Rate_(kg/m/s)", "", "Bed Load Transport Rate"),
  };
  AddComponents(c, "Sus_Concentration_Class-", "", "", "Suspended Load Fractional Concentration",
                classes);
  AddComponents(c, "Bedload_Transport_Rate_Class-", "", "", "Bed Load Fractional Transport Rate",
                classes);
  AddComponents(c, "Ini_Bed_Composition_Class-", "", "", "Initial Bed Composition", classes);
  AddComponents(c, "Final_Bed_Composition_Class-", "", "", "Final Bed Composition", classes);
  return c;
}

}  // namespace

// An unknown data set number falls through to the initial conditions. Negative counts are held to
// 0, which leaves just the fixed columns.
std::vector<STableColumn> TableGridColumns(int dataSet, int layerCount, int classCount) {
  if (dataSet == kFlowResults) return Flow(false);
  if (dataSet == kSedimentResults) return SedimentGrid(std::max(classCount, 0));
  return InitialGrid(std::max(layerCount, 0));
}

std::vector<STableColumn> TableExportColumns(int dataSet, int layerCount, int classCount) {
  if (dataSet == kFlowResults) return Flow(true);
  if (dataSet == kSedimentResults) return SedimentExport(std::max(classCount, 0));
  return InitialExport(std::max(layerCount, 0));
}

// Keeps the mesh pointer and pointers into the variables' arrays without copying the numbers. Mesh
// and data must outlive this object, and it has to be built again after anything that reallocates
// those arrays.
CTableValues::CTableValues(const CMeshBlock* mesh, const CDataSet* data,
                           const SGeoreference& georeference,
                           const std::vector<STableColumn>& columns)
    : m_mesh(mesh), m_georeference(georeference) {
  // The node count stays 0 unless the mesh has positive sizes and enough nodes for them. Value and
  // IsDead test against that count before touching the mesh, so a null mesh is never dereferenced.
  if (mesh && mesh->ni > 0 && mesh->nj > 0 &&
      mesh->Nodes().size() >= static_cast<std::size_t>(mesh->ni) * mesh->nj)
    m_nodeCount = static_cast<std::size_t>(mesh->ni) * static_cast<std::size_t>(mesh->nj);
  for (const STableColumn& column : columns) {
    Resolved resolved{column.source, nullptr};
    const CVariable* variable = nullptr;
    if (data && column.source == TableSource::kVariable) {
      variable = data->PeekVariable(column.quantity);
    } else if (data && column.source == TableSource::kFieldComponent) {
      CField* field = data->PeekField(column.quantity);
      // Columns number components from 1, GetComponent from 0.
      variable = field ? field->GetComponent(column.component - 1) : nullptr;
    }
    // An array longer than the node count is accepted and its tail ignored; a shorter one leaves
    // the pointer null.
    if (variable && variable->GetValues().size() >= m_nodeCount)
      resolved.values = variable->GetValues().data();
    // Added even when nothing was found, so that index c here stays index c of the column list.
    m_columns.push_back(resolved);
  }
}

double CTableValues::Value(int column, std::size_t node) const {
  if (column < 0 || column >= ColumnCount() || node >= m_nodeCount) return 0.0;
  const Resolved& resolved = m_columns[static_cast<std::size_t>(column)];
  switch (resolved.source) {
    case TableSource::kWorldX: {
      const CMeshNode& n = m_mesh->Nodes()[node];
      // Rotation first, then the shift to the origin. With cos 0, sin 1, x0 100 and y0 200, node
      // (3, 4) gets X = 0 - 4 + 100 = 96 and, in the case below, Y = 3 + 0 + 200 = 203.
      return n.x * m_georeference.cos - n.y * m_georeference.sin + m_georeference.x0;
    }
    case TableSource::kWorldY: {
      const CMeshNode& n = m_mesh->Nodes()[node];
      return n.x * m_georeference.sin + n.y * m_georeference.cos + m_georeference.y0;
    }
    case TableSource::kMeshZ:
      return m_mesh->Nodes()[node].z;
    case TableSource::kVariable:
    case TableSource::kFieldComponent:
      return resolved.values ? resolved.values[node] : 0.0;
  }
  return 0.0;
}

bool CTableValues::IsDead(std::size_t node) const {
  return node < m_nodeCount && m_mesh->Nodes()[node].code == m_mesh->deadCode;
}

// The row count comes from ni and nj, not from the values' own node count; rows beyond the latter
// are written as zeros.
bool WriteTabularExport(const std::string& path, int dataSet, int ni, int nj,
                        const std::vector<STableColumn>& columns, const CTableValues& values) {
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  CTextWriter& out = file.Writer();
  out.Text("Imax = ").Int(ni).Text("   Jmax = ").Int(nj).EndLine();
  // The flow set separates its items; the others end every item with a TAB.
  const bool separated = dataSet == kFlowResults;
  const std::size_t count = columns.size();
  for (std::size_t c = 0; c < count; ++c) {
    if (separated && c > 0) out.Tab();
    out.Text(columns[c].name);
    if (!separated) out.Tab();
  }
  out.EndLine();
  // Clamped before the conversion to an unsigned type, where a negative size would become a huge
  // row count.
  const std::size_t nodes = static_cast<std::size_t>(std::max(ni, 0)) * std::max(nj, 0);
  for (std::size_t n = 0; n < nodes; ++n) {
    for (std::size_t c = 0; c < count; ++c) {
      if (separated && c > 0) out.Tab();
      out.Scientific8(values.Value(static_cast<int>(c), n));
      if (!separated) out.Tab();
    }
    out.EndLine();
  }
  // The result is that of the commit, the step that puts the finished file in place; it must stay
  // after the last row.
  return file.Commit();
}
