/*
 * Inserts, deletes and restores grid lines by loading the mesh's locate result with a chosen cell
 * or line and then calling the operations that work from it. To undo a deletion, the nodes and
 * values of the line are taken first, while it still exists; later the mesh and the data set each
 * get a copied line, which is overwritten with what was kept. Both restorations choose their cell
 * through the same helper, so mesh and values stay in step. The sizes given when values are taken
 * include the line, and those given when they are put back do not.
 */
#include "view/GridLineChange.h"

#include <cstddef>

#include "model/DataSet.h"
#include "model/MeshBlock.h"

namespace GridLineChange {

namespace {

bool IsI(MeshDirection line) { return line == MeshDirection::I; }

int Across(int ni, int nj, MeshDirection line) { return IsI(line) ? nj : ni; }

// Where the slot of line `index` at position p along it and layer k lies in an array of
// ni x nj x nk values.
std::size_t Slot(int ni, int nj, MeshDirection line, int index, int p, int k) {
  const int i = IsI(line) ? index : p;
  const int j = IsI(line) ? p : index;
  return static_cast<std::size_t>(k) * ni * nj + static_cast<std::size_t>(j) * ni + i;
}

// Putting line `index` back goes through an insertion at fraction 0 behind the cell before it
// (or behind the first cell), whose new line is an exact copy of the line it was made from.
// Where the line was the last one, that copy lands before the old last line, which then moves
// back one place: `shiftLast` says so.
int ReinsertCell(int index, int lines, bool& shiftLast) {
  // Here `lines` counts the lines left after the deletion. With 5 left, index 2 gives cell 1 and
  // the copy lands at 2. Index 5 gives cell 3: the copy lands at 4, the old last line moves to 5
  // and must go back to 4.
  shiftLast = index == lines;
  if (index == 0) return 0;
  return shiftLast ? lines - 2 : index - 1;
}

bool IsNodeVariable(const CVariable& variable, int ni, int nj) {
  // The count must fill every layer exactly, or Slot could point past the values. The product is
  // taken in long long so that large meshes do not overflow int.
  return variable.GetNK() >= 1 && variable.GetNI() == ni && variable.GetNJ() == nj &&
         static_cast<long long>(variable.GetCount()) ==
             static_cast<long long>(ni) * nj * variable.GetNK();
}

// The values come out layer by layer, and along the line within a layer; WriteVariableLine reads
// them back in the same order. The index must already be a line of the variable.
std::vector<double> VariableLine(const CVariable& variable, MeshDirection line, int index) {
  const int ni = variable.GetNI(), nj = variable.GetNJ(), nk = variable.GetNK();
  const int across = Across(ni, nj, line);
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(across) * nk);
  const auto& all = variable.GetValues();
  for (int k = 0; k < nk; ++k)
    for (int p = 0; p < across; ++p) values.push_back(all[Slot(ni, nj, line, index, p, k)]);
  return values;
}

void WriteVariableLine(CVariable& variable, MeshDirection line, int index, bool shiftLast,
                       const std::vector<double>& values) {
  const int ni = variable.GetNI(), nj = variable.GetNJ(), nk = variable.GetNK();
  const int across = Across(ni, nj, line);
  // A list of another length cannot be matched to the slots, so the variable keeps the inserted
  // copy.
  if (values.size() != static_cast<std::size_t>(across) * nk) return;
  std::size_t at = 0;
  for (int k = 0; k < nk; ++k)
    for (int p = 0; p < across; ++p) {
      const std::size_t slot = Slot(ni, nj, line, index, p, k);
      // The old last line has to be moved back before its slot is overwritten below, or its values
      // would be lost.
      if (shiftLast)
        variable.WriteValueInPlace(static_cast<int>(Slot(ni, nj, line, index - 1, p, k)),
                                   variable.GetValue(static_cast<int>(slot)));
      variable.WriteValueInPlace(static_cast<int>(slot), values[at++]);
    }
}

}  // namespace

int LineCount(const CMeshBlock& mesh, MeshDirection line) { return IsI(line) ? mesh.ni : mesh.nj; }

bool InsertMeshLine(CMeshBlock& mesh, MeshDirection line, int cell, double t) {
  // N lines enclose N - 1 cells, so with 5 lines the last cell is 3.
  if (cell < 0 || cell > LineCount(mesh, line) - 2) return false;
  mesh.SetLocateResult(mesh.nearestI, mesh.nearestJ, mesh.nearestIndex, 0, cell, cell, t, t);
  return IsI(line) ? mesh.InsertILineAtPoint(0.0, 0.0) == 1
                   : mesh.InsertJLineAtPoint(0.0, 0.0) == 1;
}

bool DeleteMeshLine(CMeshBlock& mesh, MeshDirection line, int index) {
  if (index < 0 || index >= LineCount(mesh, line)) return false;
  // Deletion goes by the nearest line, so only those two indices change and the located cell and
  // fractions are kept.
  mesh.SetLocateResult(index, index, mesh.nearestIndex, mesh.locatedCell, mesh.cellI, mesh.cellJ,
                       mesh.xi, mesh.eta);
  return IsI(line) ? mesh.DeleteLocatedILine(0.0, 0.0) == 1
                   : mesh.DeleteLocatedJLine(0.0, 0.0) == 1;
}

std::vector<CMeshNode> LineNodes(const CMeshBlock& mesh, MeshDirection line, int index) {
  std::vector<CMeshNode> nodes;
  if (index < 0 || index >= LineCount(mesh, line) || mesh.LayerNodeCount() == 0) return nodes;
  const int across = Across(mesh.ni, mesh.nj, line);
  nodes.reserve(static_cast<std::size_t>(across));
  for (int p = 0; p < across; ++p)
    nodes.push_back(IsI(line) ? mesh.Node(index, p) : mesh.Node(p, index));
  return nodes;
}

bool ReinsertMeshLine(CMeshBlock& mesh, MeshDirection line, int index,
                      const std::vector<CMeshNode>& nodes) {
  const int lines = LineCount(mesh, line);
  // An index equal to the line count is allowed, as it puts back a former last line. At least two
  // lines are needed, because the insertion needs a cell. The node count is checked before the
  // mesh is altered.
  if (index < 0 || index > lines || lines < 2 ||
      nodes.size() != static_cast<std::size_t>(Across(mesh.ni, mesh.nj, line)))
    return false;
  bool shiftLast = false;
  const int cell = ReinsertCell(index, lines, shiftLast);
  if (!InsertMeshLine(mesh, line, cell, 0.0)) return false;
  // Node access is taken after the insertion, when `index` is a line of the mesh even if it is the
  // last.
  CMeshNodeEdit edit = mesh.EditNodes();
  for (std::size_t p = 0; p < nodes.size(); ++p) {
    const int along = static_cast<int>(p);
    auto at = [&](int l) -> CMeshNode& {
      return IsI(line) ? edit.Node(l, along) : edit.Node(along, l);
    };
    if (shiftLast) at(index - 1) = at(index);
    at(index) = nodes[p];
  }
  return true;
}

std::vector<CLineValues> LineValues(const CDataSet& dataSet, MeshDirection line, int index, int ni,
                                    int nj) {
  std::vector<CLineValues> lines;
  // Component -1 marks a plain variable; fields below store the component number, which tells
  // ReinsertValues where to look the name up.
  for (const auto& variable : dataSet.Variables())
    if (IsNodeVariable(*variable, ni, nj))
      lines.push_back({variable->GetName(), -1, VariableLine(*variable, line, index)});
  for (const auto& field : dataSet.Fields())
    for (int c = 0; c < field->GetComponentCount(); ++c) {
      const CVariable* component = field->GetComponent(c);
      if (component && IsNodeVariable(*component, ni, nj))
        lines.push_back({field->GetName(), c, VariableLine(*component, line, index)});
    }
  return lines;
}

void ReinsertValues(CDataSet& dataSet, MeshDirection line, int index, int ni, int nj,
                    const std::vector<CLineValues>& values) {
  const int lines = IsI(line) ? ni : nj;
  if (index < 0 || index > lines || lines < 2) return;
  bool shiftLast = false;
  const int cell = ReinsertCell(index, lines, shiftLast);
  if (IsI(line))
    dataSet.InsertILine(cell, 0.0);
  else
    dataSet.InsertJLine(cell, 0.0);
  // Variables are found again by name, and one that has since gone is skipped. Their own sizes
  // have grown with the insertion, so the line length is checked against the new shape.
  for (const CLineValues& kept : values) {
    CVariable* variable = nullptr;
    if (kept.component < 0) {
      variable = dataSet.PeekVariable(kept.variable);
    } else if (CField* field = dataSet.PeekField(kept.variable)) {
      variable = field->GetComponent(kept.component);
    }
    if (variable) WriteVariableLine(*variable, line, index, shiftLast, kept.values);
  }
}

}  // namespace GridLineChange
