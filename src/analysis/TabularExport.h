#pragma once
// A data set of the case as a table, one row per mesh node: the columns of the three data sets
// ("Initial Conditions", "Flow Results", "Sediment Results") as the Tabular Data dialog shows
// them and as its export file writes them, where each column's values come from, and the
// export file itself.

#include <cstddef>
#include <string>
#include <vector>

class CDataSet;
class CMeshBlock;

enum TableDataSet { kInitialConditions = 0, kFlowResults = 1, kSedimentResults = 2 };

enum class TableSource {
  kWorldX,  // the node's model position through the georeference
  kWorldY,
  kMeshZ,           // the node's elevation in the mesh
  kVariable,        // the named variable
  kFieldComponent,  // component `component` (from 1) of the named field
};

struct STableColumn {
  std::string name;
  std::string unit;  // empty for none (the export has no units)
  TableSource source = TableSource::kVariable;
  std::string quantity;
  int component = 0;
};

// The value columns (the node-number column of the grid left out) with L bed layers and N
// size classes. The grid's and the file's sets name some columns apart and take the flow set's
// bed from different places: the mesh in the grid, "Flw Bed Elevation" in the file.
std::vector<STableColumn> TableGridColumns(int dataSet, int layerCount, int classCount);
std::vector<STableColumn> TableExportColumns(int dataSet, int layerCount, int classCount);

struct SGeoreference {
  double x0 = 0.0, y0 = 0.0, cos = 1.0, sin = 0.0;
};

// The columns looked up once in a case's mesh and data set. A variable or field component
// that is missing, or that does not hold a value per node, reads 0: nothing is read past it.
class CTableValues {
 public:
  CTableValues(const CMeshBlock* mesh, const CDataSet* data, const SGeoreference& georeference,
               const std::vector<STableColumn>& columns);

  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  std::size_t NodeCount() const { return m_nodeCount; }
  // Column c (from 0) at node n; 0 outside the table.
  double Value(int column, std::size_t node) const;
  // A dead node of the mesh.
  bool IsDead(std::size_t node) const;

 private:
  struct Resolved {
    TableSource source = TableSource::kVariable;
    const double* values = nullptr;  // null: reads 0
  };

  const CMeshBlock* m_mesh;
  SGeoreference m_georeference;
  std::size_t m_nodeCount = 0;
  std::vector<Resolved> m_columns;
};

// The export file: "Imax = NI   Jmax = NJ", the header of column names and one line per node
// in node order, every value in scientific form with 8 decimals. Initial conditions and
// sediment results end every name and value with a TAB, flow results separate them by TABs.
// The file is written beside `path` and moved over it once whole: false, with an older file
// left as it was, when it could not be written.
bool WriteTabularExport(const std::string& path, int dataSet, int ni, int nj,
                        const std::vector<STableColumn>& columns, const CTableValues& values);
