// Grid-line editing on a mesh block: inserting, deleting and moving whole I and J lines
// through the located point.

#include <utility>

#include "model/MeshBlock.h"

// Everything a line move changes, to put back when the move cannot be completed.
struct CMeshBlock::CLineEditState {
  LargeVector<CMeshNode> nodes;
  LargeVector<CMeshNode> savedNodes;
  int ni, nj, nodeCount;
  int dispI1, dispI2, dispJ1, dispJ2;
  int nearestI, nearestJ, nearestIndex, locatedCell, cellI, cellJ;
  double xi, eta;
};

CMeshBlock::CLineEditState CMeshBlock::SaveLineEditState() const {
  return {nodes,     savedNodes,  ni,        nj,          nodeCount,    dispI1, dispI2,
          dispJ1,    dispJ2,      nearestI,  nearestJ,    nearestIndex, locatedCell,
          cellI,     cellJ,       xi,        eta};
}

void CMeshBlock::RestoreLineEditState(CLineEditState state) {
  nodes = std::move(state.nodes);
  savedNodes = std::move(state.savedNodes);
  ni = state.ni;
  nj = state.nj;
  nodeCount = state.nodeCount;
  BuildCellList();
  dispI1 = state.dispI1;
  dispI2 = state.dispI2;
  dispJ1 = state.dispJ1;
  dispJ2 = state.dispJ2;
  SetLocateResult(state.nearestI, state.nearestJ, state.nearestIndex, state.locatedCell,
                  state.cellI, state.cellJ, state.xi, state.eta);
}

// The code of a node inserted between old nodes a and b. Two special nodes give a special node
// only where the line runs on along live mesh: when a neighbour of a or b across the new line
// (step away in the old array; a or b itself beyond the array) is normal.
int CMeshBlock::NewNodeCode(int a, int b, int neighbourStep) const {
  const int count = ni * nj;
  auto code = [this](int n) { return savedNodes[static_cast<std::size_t>(n)].code; };
  const int codeA = code(a);
  const int codeB = code(b);
  if (codeA == normalCode || codeB == normalCode) return normalCode;
  if (codeA == deadCode || codeB == deadCode) return deadCode;
  if (codeA != specialCode || codeB != specialCode) return codeA;
  auto neighbour = [count](int n, int offset, int self) {
    const int index = n + offset;
    return (index < 0 || index > count - 1) ? self : index;
  };
  const int around[4] = {neighbour(a, -neighbourStep, a), neighbour(a, neighbourStep, a),
                         neighbour(b, -neighbourStep, b), neighbour(b, neighbourStep, b)};
  for (int n : around)
    if (code(n) == normalCode) return specialCode;
  return deadCode;
}

int CMeshBlock::InsertLine(bool iLine) {
  const int lines = iLine ? ni : nj;
  const int split = iLine ? cellI : cellJ;
  const double t = iLine ? xi : eta;
  if (LayerNodeCount() == 0 || locatedCell < 0 || split < 0 || split > lines - 2) return 0;

  savedNodes = nodes;
  const int newNi = iLine ? ni + 1 : ni;
  const int newNj = iLine ? nj : nj + 1;
  LargeVector<CMeshNode> fresh(static_cast<std::size_t>(newNi) * newNj);
  auto at = [newNi](int i, int j) { return static_cast<std::size_t>(j) * newNi + i; };
  for (int j = 0; j < nj; ++j) {
    for (int i = 0; i < ni; ++i) {
      const int newI = (iLine && i > split) ? i + 1 : i;
      const int newJ = (!iLine && j > split) ? j + 1 : j;
      fresh[at(newI, newJ)] = savedNodes[static_cast<std::size_t>(NodeIndex(i, j))];
    }
  }
  const int across = iLine ? nj : ni;
  for (int p = 0; p < across; ++p) {
    const int a = iLine ? NodeIndex(split, p) : NodeIndex(p, split);
    const int b = iLine ? NodeIndex(split + 1, p) : NodeIndex(p, split + 1);
    const CMeshNode& nodeA = savedNodes[static_cast<std::size_t>(a)];
    const CMeshNode& nodeB = savedNodes[static_cast<std::size_t>(b)];
    CMeshNode& node = iLine ? fresh[at(split + 1, p)] : fresh[at(p, split + 1)];
    node.Set(nodeA.x + (nodeB.x - nodeA.x) * t, nodeA.y + (nodeB.y - nodeA.y) * t,
             nodeA.z + (nodeB.z - nodeA.z) * t, NewNodeCode(a, b, iLine ? ni : 1));
  }
  nodes = std::move(fresh);
  ni = newNi;
  nj = newNj;
  FinishResize();
  return 1;
}

int CMeshBlock::DeleteLine(bool iLine) {
  const int lines = iLine ? ni : nj;
  const int removed = iLine ? nearestI : nearestJ;
  // A mesh needs two lines each way to hold a cell.
  if (LayerNodeCount() == 0 || lines <= 2 || removed < 0 || removed >= lines) return 0;
  (iLine ? cellI : cellJ) = removed;

  savedNodes = nodes;
  const int newNi = iLine ? ni - 1 : ni;
  const int newNj = iLine ? nj : nj - 1;
  LargeVector<CMeshNode> fresh;
  fresh.reserve(static_cast<std::size_t>(newNi) * newNj);
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i)
      if ((iLine ? i : j) != removed)
        fresh.push_back(savedNodes[static_cast<std::size_t>(NodeIndex(i, j))]);
  nodes = std::move(fresh);
  ni = newNi;
  nj = newNj;
  FinishResize();
  return 1;
}

int CMeshBlock::MoveLine(bool iLine, double x, double y) {
  CLineEditState before = SaveLineEditState();
  if (!DeleteLine(iLine)) return 0;
  if (!LocatePoint(x, y) || !InsertLine(iLine)) {
    RestoreLineEditState(std::move(before));
    return 0;
  }
  return 1;
}

int CMeshBlock::InsertILineAtPoint(double, double) { return InsertLine(true); }
int CMeshBlock::InsertJLineAtPoint(double, double) { return InsertLine(false); }
int CMeshBlock::DeleteLocatedILine(double, double) { return DeleteLine(true); }
int CMeshBlock::DeleteLocatedJLine(double, double) { return DeleteLine(false); }

int CMeshBlock::MoveILineToPoint(double, double, double x, double y) {
  return MoveLine(true, x, y);
}

int CMeshBlock::MoveJLineToPoint(double, double, double x, double y) {
  return MoveLine(false, x, y);
}
