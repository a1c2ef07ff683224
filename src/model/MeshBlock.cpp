#include "model/MeshBlock.h"

#include "model/LargeArrays.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/MeshCellBlocks.h"
#include "model/MeshNodeSearch.h"

CMeshBlock::CMeshBlock() : CNamedItem("InitialMesh", -1) {}

CMeshBlock::CMeshBlock(const std::string& name, int id) : CNamedItem(name, id) {}

CMeshBlock::~CMeshBlock() = default;

void CMeshBlock::SetUp(const std::string& name, int id, int newNi, int newNj, int newNk) {
  SetName(name);
  ni = newNi > 0 ? newNi : 0;
  nj = newNj > 0 ? newNj : 0;
  nk = newNk > 0 ? newNk : 0;
  if (!IsNodeCountInRange(ni, nj, nk)) ni = nj = nk = 0;
  nodeCount = ni * nj * nk;
  nodes.assign(static_cast<std::size_t>(nodeCount), CMeshNode{});
  SetId(id);
  dispI1 = 1;
  dispI2 = ni;
  dispJ1 = 1;
  dispJ2 = nj;
  DropSearchIndex();
}

bool CMeshBlock::IsNodeCountInRange(long long newNi, long long newNj, long long newNk) {
  constexpr long long kMost = std::numeric_limits<int>::max();
  return newNi >= 0 && newNj >= 0 && newNk >= 0 && newNi <= kMost && newNj <= kMost &&
         newNk <= kMost && newNi * newNj <= kMost && newNi * newNj * newNk <= kMost;
}

int CMeshBlock::LayerNodeCount() const {
  if (ni <= 0 || nj <= 0) return 0;
  const long long count = static_cast<long long>(ni) * nj;
  return count <= static_cast<long long>(nodes.size()) ? static_cast<int>(count) : 0;
}

void CMeshBlock::CountLineLengths() {
  longestILine = 0.0;
  longestJLine = 0.0;
  if (LayerNodeCount() == 0) return;
  auto distance = [this](int a, int b) {
    const CMeshNode& p = nodes[static_cast<std::size_t>(a)];
    const CMeshNode& q = nodes[static_cast<std::size_t>(b)];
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
  DropSearchIndex();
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
    const CMeshNode* row = &nodes[static_cast<std::size_t>(NodeIndex(0, j))];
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
      CMeshNode& node = Node(i, j);
      if (fill) node.code = code;
      if (border) node.code = (i > i1 && i < i2 && j > j1 && j < j2) ? deadCode : specialCode;
    }
  }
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
  for (CMeshNode& node : nodes) {
    const double gx = LocalToGlobalX(node.x, node.y);
    const double gy = LocalToGlobalY(node.x, node.y);
    node.x = (gx * newCosA + gy * newSinA - newX0 * newCosA - newY0 * newSinA) / d;
    node.y = (gy * newCosA - gx * newSinA + newX0 * newSinA - newY0 * newCosA) / d;
  }
  x0 = newX0;
  y0 = newY0;
  cosA = newCosA;
  sinA = newSinA;
  DropSearchIndex();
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
  nodes = other.nodes;
  BuildCellList();
  return *this;
}

void CMeshBlock::FinishResize() {
  nodeCount = ni * nj;
  dispI1 = 1;
  dispI2 = ni;
  dispJ1 = 1;
  dispJ2 = nj;
  BuildCellList();
}

// Every change of the block passes here.
void CMeshBlock::DropSearchIndex() {
  m_nodeSearch.reset();
  m_cellBlocks.reset();
  ++m_revision;
}

CMeshNodeEdit::~CMeshNodeEdit() { m_mesh.BuildCellList(); }

CMeshNode& CMeshNodeEdit::operator[](std::size_t n) { return m_mesh.nodes[n]; }

CMeshNode& CMeshNodeEdit::Node(int i, int j) { return m_mesh.Node(i, j); }
