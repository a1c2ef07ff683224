/*
 * Inserts, deletes or moves one whole grid line, working from the block's located-point record.
 * Insert and Delete each copy the nodes to savedNodes, build a new array from that copy and pass
 * it to ReplaceNodes with the new size. MoveTo chains Delete, a new location and Insert, and uses
 * Save and Restore to undo a move that fails halfway.
 */
#include "model/MeshLineEditor.h"

#include <utility>

#include "model/MeshBlock.h"

// The values are listed in the order of the CEditState fields, as aggregate initialisation needs;
// several neighbours are plain ints, so a swap would still compile.
CMeshLineEditor::CEditState CMeshLineEditor::Save() const {
  const CMeshBlock& m = m_mesh;
  return {m.Nodes(),     m.savedNodes, m.ni,     m.nj,       m.nodeCount, m.dispI1,
          m.dispI2,      m.dispJ1,     m.dispJ2, m.nearestI, m.nearestJ,  m.nearestIndex,
          m.locatedCell, m.cellI,      m.cellJ,  m.xi,       m.eta};
}

// The nodes and sizes go back first. The node count, shown range and located-point record follow,
// so that the saved values have the last word.
void CMeshLineEditor::Restore(CEditState state) {
  m_mesh.ReplaceNodes(std::move(state.nodes), state.ni, state.nj);
  m_mesh.savedNodes = std::move(state.savedNodes);
  m_mesh.nodeCount = state.nodeCount;
  m_mesh.dispI1 = state.dispI1;
  m_mesh.dispI2 = state.dispI2;
  m_mesh.dispJ1 = state.dispJ1;
  m_mesh.dispJ2 = state.dispJ2;
  m_mesh.SetLocateResult(state.nearestI, state.nearestJ, state.nearestIndex, state.locatedCell,
                         state.cellI, state.cellJ, state.xi, state.eta);
}

// Two special nodes give a special node only where the line runs on along live mesh: when a
// neighbour of a or b across the new line (one row away for an I line, the next index for a
// J line; a or b itself beyond the array) is normal.
int CMeshLineEditor::NewNodeCode(int a, int b) const {
  // Reads savedNodes with the block's ni, so it must run after savedNodes is filled and before
  // ReplaceNodes changes the size.
  const CMeshBlock& mesh = m_mesh;
  const int count = mesh.ni * mesh.nj;
  const int neighbourStep = m_iLine ? mesh.ni : 1;
  auto code = [&mesh](int n) { return mesh.savedNodes[static_cast<std::size_t>(n)].code; };
  const int codeA = code(a);
  const int codeB = code(b);
  // The order of these tests settles mixed pairs: normal with dead gives normal, and dead with
  // special gives dead.
  if (codeA == mesh.normalCode || codeB == mesh.normalCode) return mesh.normalCode;
  if (codeA == mesh.deadCode || codeB == mesh.deadCode) return mesh.deadCode;
  if (codeA != mesh.specialCode || codeB != mesh.specialCode) return codeA;
  auto neighbour = [count](int n, int offset, int self) {
    const int index = n + offset;
    return (index < 0 || index > count - 1) ? self : index;
  };
  // Both a and b are special here, so a neighbour replaced by the node itself can never count as
  // the normal one.
  const int around[4] = {neighbour(a, -neighbourStep, a), neighbour(a, neighbourStep, a),
                         neighbour(b, -neighbourStep, b), neighbour(b, neighbourStep, b)};
  for (int n : around)
    if (code(n) == mesh.normalCode) return mesh.specialCode;
  return mesh.deadCode;
}

int CMeshLineEditor::Insert() {
  CMeshBlock& mesh = m_mesh;
  const int ni = mesh.ni;
  const int nj = mesh.nj;
  const int lines = m_iLine ? ni : nj;
  // The new line goes between lines split and split + 1, so split may be at most lines - 2.
  const int split = m_iLine ? mesh.cellI : mesh.cellJ;
  const double t = m_iLine ? mesh.xi : mesh.eta;
  if (mesh.LayerNodeCount() == 0 || mesh.locatedCell < 0 || split < 0 || split > lines - 2)
    return 0;

  mesh.savedNodes = mesh.Nodes();
  const LargeVector<CMeshNode>& old = mesh.savedNodes;
  const int newNi = m_iLine ? ni + 1 : ni;
  const int newNj = m_iLine ? nj : nj + 1;
  LargeVector<CMeshNode> fresh(static_cast<std::size_t>(newNi) * newNj);
  auto at = [newNi](int i, int j) { return static_cast<std::size_t>(j) * newNi + i; };
  for (int j = 0; j < nj; ++j) {
    for (int i = 0; i < ni; ++i) {
      const int newI = (m_iLine && i > split) ? i + 1 : i;
      const int newJ = (!m_iLine && j > split) ? j + 1 : j;
      fresh[at(newI, newJ)] = old[static_cast<std::size_t>(mesh.NodeIndex(i, j))];
    }
  }
  const int across = m_iLine ? nj : ni;
  // NodeIndex still gives old positions here, because the block keeps its old size until
  // ReplaceNodes.
  for (int p = 0; p < across; ++p) {
    const int a = m_iLine ? mesh.NodeIndex(split, p) : mesh.NodeIndex(p, split);
    const int b = m_iLine ? mesh.NodeIndex(split + 1, p) : mesh.NodeIndex(p, split + 1);
    const CMeshNode& nodeA = old[static_cast<std::size_t>(a)];
    const CMeshNode& nodeB = old[static_cast<std::size_t>(b)];
    CMeshNode& node = m_iLine ? fresh[at(split + 1, p)] : fresh[at(p, split + 1)];
    // Position and bed are interpolated linearly: bed levels 10 and 14 with t = 0.25 give 11.
    node.Set(nodeA.x + (nodeB.x - nodeA.x) * t, nodeA.y + (nodeB.y - nodeA.y) * t,
             nodeA.z + (nodeB.z - nodeA.z) * t, NewNodeCode(a, b));
  }
  mesh.ReplaceNodes(std::move(fresh), newNi, newNj);
  mesh.ShowWholeMesh();
  return 1;
}

int CMeshLineEditor::Delete() {
  CMeshBlock& mesh = m_mesh;
  const int ni = mesh.ni;
  const int nj = mesh.nj;
  const int lines = m_iLine ? ni : nj;
  const int removed = m_iLine ? mesh.nearestI : mesh.nearestJ;
  // A mesh needs two lines each way to hold a cell.
  if (mesh.LayerNodeCount() == 0 || lines <= 2 || removed < 0 || removed >= lines) return 0;
  (m_iLine ? mesh.cellI : mesh.cellJ) = removed;

  mesh.savedNodes = mesh.Nodes();
  const LargeVector<CMeshNode>& old = mesh.savedNodes;
  const int newNi = m_iLine ? ni - 1 : ni;
  const int newNj = m_iLine ? nj : nj - 1;
  LargeVector<CMeshNode> fresh;
  fresh.reserve(static_cast<std::size_t>(newNi) * newNj);
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i)
      if ((m_iLine ? i : j) != removed)
        fresh.push_back(old[static_cast<std::size_t>(mesh.NodeIndex(i, j))]);
  mesh.ReplaceNodes(std::move(fresh), newNi, newNj);
  mesh.ShowWholeMesh();
  return 1;
}

// The state is saved before Delete, which already overwrites savedNodes and a cell index. The
// point is located after the deletion because Insert needs a record that fits the smaller mesh.
int CMeshLineEditor::MoveTo(double x, double y) {
  CEditState before = Save();
  if (!Delete()) return 0;
  if (!m_mesh.LocatePoint(x, y) || !Insert()) {
    Restore(std::move(before));
    return 0;
  }
  return 1;
}
