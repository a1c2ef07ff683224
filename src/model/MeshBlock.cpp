#include "model/MeshBlock.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "model/ElevationInterpolation.h"
#include "model/LargeArrays.h"
#include "model/MeshExtension.h"
#include "model/MeshLineEditor.h"
#include "model/MeshPointLocator.h"
#include "model/MeshQuality.h"
#include "model/QuadrilateralMeshGenerator.h"

CMeshBlock::CMeshBlock() : CMeshBlock("InitialMesh", -1) {}

CMeshBlock::CMeshBlock(const std::string& name, int id)
    : CNamedItem(name, id), m_locator(std::make_unique<CMeshPointLocator>(*this)) {}

CMeshBlock::~CMeshBlock() = default;

void CMeshBlock::SetUp(const std::string& name, int id, int newNi, int newNj, int newNk) {
  SetName(name);
  ni = newNi > 0 ? newNi : 0;
  nj = newNj > 0 ? newNj : 0;
  nk = newNk > 0 ? newNk : 0;
  if (!IsNodeCountInRange(ni, nj, nk)) ni = nj = nk = 0;
  nodeCount = ni * nj * nk;
  m_nodes.assign(static_cast<std::size_t>(nodeCount), CMeshNode{});
  SetId(id);
  ShowWholeMesh();
  Changed();
}

void CMeshBlock::SetUp(const std::string& name, int id, int newNi, int newNj, int newNk,
                       LargeVector<CMeshNode> nodes) {
  const bool fits = newNi > 0 && newNj > 0 && newNk > 0 &&
                    IsNodeCountInRange(newNi, newNj, newNk) &&
                    nodes.size() == static_cast<std::size_t>(newNi) * newNj * newNk;
  if (!fits) return SetUp(name, id, newNi, newNj, newNk);
  SetName(name);
  ni = newNi;
  nj = newNj;
  nk = newNk;
  nodeCount = ni * nj * nk;
  m_nodes = std::move(nodes);
  SetId(id);
  ShowWholeMesh();
  Changed();
}

bool CMeshBlock::IsNodeCountInRange(long long newNi, long long newNj, long long newNk) {
  constexpr long long kMost = std::numeric_limits<int>::max();
  return newNi >= 0 && newNj >= 0 && newNk >= 0 && newNi <= kMost && newNj <= kMost &&
         newNk <= kMost && newNi * newNj <= kMost && newNi * newNj * newNk <= kMost;
}

int CMeshBlock::LayerNodeCount() const {
  if (ni <= 0 || nj <= 0) return 0;
  const long long count = static_cast<long long>(ni) * nj;
  return count <= static_cast<long long>(m_nodes.size()) ? static_cast<int>(count) : 0;
}

void CMeshBlock::CountLineLengths() {
  longestILine = 0.0;
  longestJLine = 0.0;
  if (LayerNodeCount() == 0) return;
  auto distance = [this](int a, int b) {
    const CMeshNode& p = m_nodes[static_cast<std::size_t>(a)];
    const CMeshNode& q = m_nodes[static_cast<std::size_t>(b)];
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
  };
  // Each line's pieces are summed in line order, so the lengths come out to the same bits
  // whichever way the mesh is walked; it is walked row by row, as the nodes lie in memory.
  std::vector<double> iLineLength(static_cast<std::size_t>(ni), 0.0);
  std::vector<double> jLineLength(static_cast<std::size_t>(nj), 0.0);
  for (int j = 0; j < nj; ++j) {
    double rowLength = 0.0;  // a local sum, which the compiler keeps out of memory
    for (int i = 0; i + 1 < ni; ++i) rowLength += distance(NodeIndex(i, j), NodeIndex(i + 1, j));
    jLineLength[static_cast<std::size_t>(j)] = rowLength;
    if (j + 1 < nj)
      for (int i = 0; i < ni; ++i)
        iLineLength[static_cast<std::size_t>(i)] += distance(NodeIndex(i, j), NodeIndex(i, j + 1));
  }
  longestILine = iLineLength[0];
  for (double length : iLineLength)
    if (length > longestILine) longestILine = length;
  longestJLine = jLineLength[0];
  for (double length : jLineLength)
    if (length > longestJLine) longestJLine = length;
}

void CMeshBlock::BuildCellList() {
  if (m_cellListBuilt && m_cellListSource == CurrentCellListSource()) return;
  Changed();
  m_cellListBuilt = true;
  m_cellListSource = CurrentCellListSource();
  CountLineLengths();
  rowCellStart.assign(static_cast<std::size_t>(nj > 0 ? nj : 1), 0);
  rowCellStart[0] = 1;
  cells.clear();
  cellCount = 0;
  if (LayerNodeCount() == 0) return;

  auto cornersOf = [this](int n) { return std::array<int, 4>{n, n + 1, n + ni + 1, n + ni}; };
  auto addCell = [this](const std::array<int, 4>& corners) {
    cells.emplace_back(corners);
    ++cellCount;
  };

  // A single cell is always drawn, whatever its codes.
  if (ni == 2 && nj == 2) {
    addCell(cornersOf(0));
    rowCellStart[1] = cellCount;
    return;
  }
  const std::size_t maxCells = static_cast<std::size_t>((ni - 1 > 0 ? ni - 1 : 0)) *
                               static_cast<std::size_t>(nj - 1 > 0 ? nj - 1 : 0);
  cells.reserve(maxCells);
  // Per node: bit 0 dead, bit 1 normal. A cell is drawn when no corner is dead and one is
  // normal; the flags of a row are kept for the row above.
  std::vector<std::uint8_t> lower(static_cast<std::size_t>(ni)), upper(lower.size());
  auto flagRow = [this](int j, std::vector<std::uint8_t>& flags) {
    const CMeshNode* row = &m_nodes[static_cast<std::size_t>(NodeIndex(0, j))];
    for (int i = 0; i < ni; ++i)
      flags[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
          (row[i].code == deadCode ? 1 : 0) | (row[i].code == normalCode ? 2 : 0));
  };
  flagRow(0, lower);
  for (int j = 0; j + 1 < nj; ++j) {
    flagRow(j + 1, upper);
    for (int i = 0; i + 1 < ni; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const int corners = lower[at] | lower[at + 1] | upper[at] | upper[at + 1];
      if (corners == 2) addCell(cornersOf(NodeIndex(i, j)));
    }
    lower.swap(upper);
    rowCellStart[static_cast<std::size_t>(j + 1)] = cellCount;
  }
}

int CMeshBlock::SetNodeCodeInRange(int i1, int j1, int i2, int j2, int code) {
  auto inside = [](int value, int size) { return value >= 0 && value < size; };
  if (LayerNodeCount() == 0 || !inside(i1, ni) || !inside(i2, ni) || !inside(j1, nj) ||
      !inside(j2, nj))
    return 0;
  const bool fill = code == normalCode || code == deadCode;
  const bool border = code == specialCode;
  for (int j = j1; j <= j2; ++j) {
    for (int i = i1; i <= i2; ++i) {
      CMeshNode& node = m_nodes[static_cast<std::size_t>(NodeIndex(i, j))];
      if (fill) node.code = code;
      if (border) node.code = (i > i1 && i < i2 && j > j1 && j < j2) ? deadCode : specialCode;
    }
  }
  if (fill || border) Changed();
  BuildCellList();
  return 1;
}

double CMeshBlock::LocalToGlobalX(double localX, double localY) const {
  return cosA * localX - sinA * localY + x0;
}

double CMeshBlock::LocalToGlobalY(double localX, double localY) const {
  return sinA * localX + cosA * localY + y0;
}

int CMeshBlock::ChangeLocalFrame(double newX0, double newY0, double newCosA, double newSinA) {
  const double d = newCosA * newCosA + newSinA * newSinA;
  // A frame without scale would put every node at infinity.
  if (!(d > 0.0) || !std::isfinite(d)) return 0;
  for (CMeshNode& node : m_nodes) {
    const double gx = LocalToGlobalX(node.x, node.y);
    const double gy = LocalToGlobalY(node.x, node.y);
    node.x = (gx * newCosA + gy * newSinA - newX0 * newCosA - newY0 * newSinA) / d;
    node.y = (gy * newCosA - gx * newSinA + newX0 * newSinA - newY0 * newCosA) / d;
  }
  x0 = newX0;
  y0 = newY0;
  cosA = newCosA;
  sinA = newSinA;
  Changed();
  return 1;
}

CMeshBlock& CMeshBlock::CopyFrom(const CMeshBlock& other) {
  if (&other == this) return *this;
  normalCode = other.normalCode;
  deadCode = other.deadCode;
  specialCode = other.specialCode;
  nodeCount = other.nodeCount;
  cellCount = other.cellCount;
  ni = other.ni;
  nj = other.nj;
  nk = other.nk;
  dispI1 = other.dispI1;
  dispI2 = other.dispI2;
  dispJ1 = other.dispJ1;
  dispJ2 = other.dispJ2;
  m_nodes = other.m_nodes;
  Changed();
  BuildCellList();
  return *this;
}

void CMeshBlock::ReplaceNodes(LargeVector<CMeshNode> newNodes, int newNi, int newNj) {
  m_nodes = std::move(newNodes);
  ni = newNi;
  nj = newNj;
  nodeCount = ni * nj;
  Changed();
  BuildCellList();
}

LargeVector<CMeshNode> CMeshBlock::TakeNodes() {
  LargeVector<CMeshNode> taken = std::move(m_nodes);
  m_nodes.clear();
  ni = nj = nk = 0;
  nodeCount = 0;
  Changed();
  BuildCellList();
  ShowWholeMesh();
  return taken;
}

void CMeshBlock::ShowWholeMesh() {
  dispI1 = 1;
  dispI2 = ni;
  dispJ1 = 1;
  dispJ2 = nj;
}

int CMeshBlock::MoveNode(int index, double x, double y) {
  if (index < 0 || index >= LayerNodeCount()) return 0;
  m_nodes[static_cast<std::size_t>(index)].x = x;
  m_nodes[static_cast<std::size_t>(index)].y = y;
  m_revision.Raise();
  m_locator->NodeMoved(index);
  return 1;
}

int CMeshBlock::SetNodeCode(int index, int code) {
  if (index < 0 || index >= LayerNodeCount()) return 0;
  CMeshNode& node = m_nodes[static_cast<std::size_t>(index)];
  const auto kind = [this](int c) { return (c == deadCode ? 1 : 0) | (c == normalCode ? 2 : 0); };
  const bool cellsChange = kind(node.code) != kind(code);
  const bool cellsCurrent = m_cellListBuilt && m_cellListSource == CurrentCellListSource();
  node.code = code;
  if (cellsChange) {
    Changed();
    BuildCellList();
    return 1;
  }
  m_revision.Raise();
  // The cells are those of the new code too.
  if (cellsCurrent) m_cellListSource = CurrentCellListSource();
  return 1;
}

void CMeshBlock::SetNodes(std::span<const CMeshNode> newNodes) {
  if (newNodes.empty()) return;
  m_nodes.assign(newNodes.begin(), newNodes.end());
  Changed();
  BuildCellList();
}

void CMeshBlock::Changed() {
  m_revision.Raise();
  m_locator->Forget();
}

// --- the algorithms ---------------------------------------------------------------------------

int CMeshBlock::LocatePoint(double x, double y) { return m_locator->LocatePoint(x, y); }

void CMeshBlock::SetLocateResult(int newNearestI, int newNearestJ, int newNearestIndex,
                                 int newLocatedCell, int newCellI, int newCellJ, double newXi,
                                 double newEta) {
  m_locator->SetLocateResult(newNearestI, newNearestJ, newNearestIndex, newLocatedCell, newCellI,
                             newCellJ, newXi, newEta);
}

int CMeshBlock::MoveNodeNearPoint(double x, double y, double newX, double newY) {
  return m_locator->MoveNodeNearPoint(x, y, newX, newY);
}

int CMeshBlock::SideOfLine(double px, double py, double ax, double ay, double bx, double by) {
  return CMeshPointLocator::SideOfLine(px, py, ax, ay, bx, by);
}

void CMeshBlock::IntersectTwoLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                   double x4, double y4, double& x, double& y) {
  CMeshPointLocator::IntersectTwoLines(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

void CMeshBlock::IntersectWithSlopeLine(double x1, double y1, double x2, double y2, double slope,
                                        double intercept, double& x, double& y) {
  CMeshPointLocator::IntersectWithSlopeLine(x1, y1, x2, y2, slope, intercept, x, y);
}

int CMeshBlock::InsertILineAtPoint(double, double) {
  return CMeshLineEditor(*this, GridLine::I).Insert();
}

int CMeshBlock::InsertJLineAtPoint(double, double) {
  return CMeshLineEditor(*this, GridLine::J).Insert();
}

int CMeshBlock::DeleteLocatedILine(double, double) {
  return CMeshLineEditor(*this, GridLine::I).Delete();
}

int CMeshBlock::DeleteLocatedJLine(double, double) {
  return CMeshLineEditor(*this, GridLine::J).Delete();
}

int CMeshBlock::MoveILineToPoint(double, double, double x, double y) {
  return CMeshLineEditor(*this, GridLine::I).MoveTo(x, y);
}

int CMeshBlock::MoveJLineToPoint(double, double, double x, double y) {
  return CMeshLineEditor(*this, GridLine::J).MoveTo(x, y);
}

int CMeshBlock::ExtendUpstream(int rows, double bedSlope) {
  return CMeshExtension(*this, MeshEnd::Upstream).Extend(rows, bedSlope);
}

int CMeshBlock::ExtendDownstream(int rows, double bedSlope) {
  return CMeshExtension(*this, MeshEnd::Downstream).Extend(rows, bedSlope);
}

int CMeshBlock::GenerateFromQuadrilateral(std::span<const double> cornerX,
                                          std::span<const double> cornerY, int newNi, int newNj) {
  return CQuadrilateralMeshGenerator(*this).Generate(cornerX, cornerY, newNi, newNj);
}

int CMeshBlock::InterpolateElevationsTo(CMeshBlock* target) const {
  return CElevationInterpolation(*this).InterpolateTo(target);
}

void CMeshBlock::EvaluateQuality() { CMeshQuality(*this).Evaluate(); }

CMeshNodeEdit::~CMeshNodeEdit() {
  m_mesh.Changed();
  m_mesh.BuildCellList();
}
