/*
 * Locates a point in three steps: the nearest node of the layer, the first cell in a short stretch
 * of the cell list that holds the point, and the local coordinates inside that cell. Each step
 * feeds the next, and the outcome goes to fields of the mesh block, not to the caller. The node
 * grid and the cell summaries are built on first use and describe the nodes as they were then. Any
 * later change must therefore reach NodeMoved or Forget before the next location.
 */
#include "model/MeshPointLocator.h"

#include <cmath>
#include <cstdlib>
#include <span>

#include "model/MeshBlock.h"
#include "model/MeshCellBlocks.h"
#include "model/MeshNodeSearch.h"

CMeshPointLocator::CMeshPointLocator(CMeshBlock& mesh) : m_mesh(mesh) {}

// Defined here because the unique_ptr members need the complete index classes, which the header
// only declares.
CMeshPointLocator::~CMeshPointLocator() = default;

int CMeshPointLocator::SideOfLine(double px, double py, double ax, double ay, double bx,
                                  double by) {
  // Twice the signed area of triangle A, B, P. For A (0,0), B (1,0) and P (0,1) it is 1, so P is
  // on the left and the result is -1.
  const double c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  if (c > 1e-8) return -1;
  if (c < -1e-8) return 1;
  return 0;
}

// Each line is written as a*x + b*y + c = 0. Lines (0,0)-(1,1) and (0,2)-(2,0) give 1, -1, 0 and
// -2, -2, 4, which meet at (1, 1). Parallel lines divide by zero and yield infinite or NaN values
// without a check here.
void CMeshPointLocator::IntersectTwoLines(double x1, double y1, double x2, double y2, double x3,
                                          double y3, double x4, double y4, double& x, double& y) {
  const double a1 = y2 - y1;
  const double b1 = x1 - x2;
  const double c1 = y1 * x2 - x1 * y2;
  const double a2 = y4 - y3;
  const double b2 = x3 - x4;
  const double c2 = y3 * x4 - x3 * y4;
  // A horizontal or vertical line fixes one coordinate exactly, so only the other line has to be
  // solved for the remaining one.
  if (std::fabs(a1) <= 1e-6) {
    y = y1;
    x = (-c2 - y * b2) / a2;
  } else if (std::fabs(b1) <= 1e-6) {
    x = x1;
    y = (-c2 - x * a2) / b2;
  } else if (std::fabs(a2) <= 1e-6) {
    y = y3;
    x = (-c1 - y * b1) / a1;
  } else if (std::fabs(b2) <= 1e-6) {
    x = x3;
    y = (-c1 - x * a1) / b1;
  } else {
    x = (c2 * b1 - b2 * c1) / (b2 * a1 - a2 * b1);
    y = (c2 * a1 - a2 * c1) / (a2 * b1 - b2 * a1);
  }
}

// The second line is y = slope * x + intercept, so it cannot be vertical; callers with a vertical
// direction use IntersectTwoLines.
void CMeshPointLocator::IntersectWithSlopeLine(double x1, double y1, double x2, double y2,
                                               double slope, double intercept, double& x,
                                               double& y) {
  if (std::fabs(x1 - x2) <= 1e-6) {
    x = x1;
    y = slope * x1 + intercept;
  } else if (std::fabs(y1 - y2) <= 1e-6) {
    y = y1;
    x = (y1 - intercept) / slope;
  } else {
    const double s = (y1 - y2) / (x1 - x2);
    const double c = y1 - s * x1;
    x = (intercept - c) / (s - slope);
    y = s * x + c;
  }
}

namespace {

struct CPoint {
  double x;
  double y;
};

CPoint Midpoint(const CMeshNode& a, const CMeshNode& b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

double Distance(CPoint a, CPoint b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// The line through p along direction meets the line through a and b.
CPoint IntersectAlong(CPoint p, CPoint direction, const CMeshNode& a, const CMeshNode& b) {
  CPoint q{};
  // A slope would divide by almost zero here, so the line is given by p and a second point one
  // unit away. A zero direction also ends up in this branch.
  if (std::fabs(direction.x) < 1e-8) {
    CMeshPointLocator::IntersectTwoLines(p.x, p.y, p.x, p.y + 1.0, a.x, a.y, b.x, b.y, q.x, q.y);
  } else if (std::fabs(direction.y) < 1e-8) {
    CMeshPointLocator::IntersectTwoLines(p.x, p.y, p.x + 1.0, p.y, a.x, a.y, b.x, b.y, q.x, q.y);
  } else {
    const double slope = direction.y / direction.x;
    CMeshPointLocator::IntersectWithSlopeLine(a.x, a.y, b.x, b.y, slope, p.y - slope * p.x, q.x,
                                              q.y);
  }
  return q;
}

// Where p lies between the line a0-a1 (0) and the line b0-b1 (1), measured along the
// direction from the middle of the second side to the middle of the first. A cell too
// degenerate to say gives 0.
double LocalCoordinate(CPoint p, const CMeshNode& a0, const CMeshNode& a1, const CMeshNode& b0,
                       const CMeshNode& b1) {
  const CPoint from = Midpoint(a0, a1);
  const CPoint to = Midpoint(b0, b1);
  const CPoint direction{from.x - to.x, from.y - to.y};
  const CPoint q1 = IntersectAlong(p, direction, a0, a1);
  const CPoint q2 = IntersectAlong(p, direction, b0, b1);
  // In a unit square with the first side on y = 0 and the second on y = 1, p = (0.5, 0.25) gives
  // q1 = (0.5, 0), q2 = (0.5, 1) and the value 0.25.
  const double value = Distance(q1, p) / Distance(q1, q2);
  // Written as a negation so that NaN, from 0/0 or from parallel lines, is caught too.
  if (!(value >= 0.0)) return 0.0;
  return value > 1.0 ? 1.0 : value;
}

}  // namespace

int CMeshPointLocator::FindNearestNode(double x, double y) {
  const std::span<const CMeshNode> layer(m_mesh.Nodes().data(),
                                         static_cast<std::size_t>(m_mesh.LayerNodeCount()));
  if (!m_nodeSearch) m_nodeSearch = std::make_unique<CMeshNodeSearch>(layer);
  const int nearest = m_nodeSearch->FindNearest(layer, x, y);
  // Callers use the result as a node index, so a point too far from every node falls back to node
  // 0. The layer must not be empty, which they check first.
  return nearest >= 0 ? nearest : 0;
}

bool CMeshPointLocator::CellHolds(const CIntArray& cell, int nearest, double x, double y) const {
  if (cell.count != 4) return false;
  const int layerNodes = m_mesh.LayerNodeCount();
  bool near = false;
  for (int c = 0; c < 4; ++c) {
    const int corner = cell.GetAt(c);
    // This also keeps the node lookups below within the layer.
    if (corner < 0 || corner >= layerNodes) return false;
    near = near || std::abs(corner - nearest) <= m_mesh.ni;
  }
  if (!near) return false;
  // Every side must find the point on the same side as the first.
  const auto& nodes = m_mesh.Nodes();
  // The corners may run either way round, since only agreement counts. A point on the line of just
  // one side gets 0 there and 1 or -1 elsewhere, so the cell does not hold it.
  int first = 0;
  for (int c = 0; c < 4; ++c) {
    const CMeshNode& a = nodes[static_cast<std::size_t>(cell.GetAt(c))];
    const CMeshNode& b = nodes[static_cast<std::size_t>(cell.GetAt((c + 1) % 4))];
    const int side = SideOfLine(x, y, a.x, a.y, b.x, b.y);
    if (c == 0) first = side;
    if (side != first) return false;
  }
  return true;
}

int CMeshPointLocator::FindContainingCell(int nearest, double x, double y) {
  // Only cells with a corner within NI of the nearest node's index are tested. The cells are
  // ordered by their first corner n, and such a cell has n in k - 2 NI - 1 .. k + NI, so the
  // cells to test form one stretch of the list, tested in list order; runs of cells that
  // cannot hold the point are passed over.
  const int ni = m_mesh.ni;
  const auto& cells = m_mesh.cells;
  if (!m_cellBlocks) m_cellBlocks = std::make_unique<CMeshCellBlocks>(cells, m_mesh.Nodes());
  // The far corner of a cell is n + NI + 1, which explains the lower bound. With NI = 10 and
  // nearest node 57, first corners 36 to 67 qualify, and 68 is the exclusive end.
  const int first = m_cellBlocks->FirstCellFrom(nearest - 2 * ni - 1);
  const int end = m_cellBlocks->FirstCellFrom(nearest + ni + 1);
  for (int index = first; index < end;) {
    const int passOver = m_cellBlocks->CellsToPassOver(index, x, y);
    if (passOver > 0) {
      index += passOver;
      continue;
    }
    if (CellHolds(cells[static_cast<std::size_t>(index)], nearest, x, y)) return index;
    ++index;
  }
  return -1;
}

void CMeshPointLocator::SetLocalCoordinates(const CIntArray& cell, double x, double y) {
  const auto& nodes = m_mesh.Nodes();
  auto corner = [&](int c) -> const CMeshNode& {
    return nodes[static_cast<std::size_t>(cell.GetAt(c))];
  };
  const CPoint p{x, y};
  // Eta runs from side 0-1 to side 3-2 and xi from side 0-3 to side 1-2. In a regular cell corner
  // 0 is thus (0, 0) and corner 2 is (1, 1).
  m_mesh.eta = LocalCoordinate(p, corner(0), corner(1), corner(3), corner(2));
  m_mesh.xi = LocalCoordinate(p, corner(0), corner(3), corner(1), corner(2));
}

int CMeshPointLocator::LocatePoint(double x, double y) {
  // Cleared first, so every early return leaves no cell from an earlier location.
  m_mesh.locatedCell = -1;
  if (m_mesh.LayerNodeCount() == 0) return 0;
  const int ni = m_mesh.ni;
  const int nearest = FindNearestNode(x, y);
  m_mesh.nearestIndex = nearest;
  m_mesh.nearestI = nearest % ni;
  m_mesh.nearestJ = nearest / ni;
  const int found = FindContainingCell(nearest, x, y);
  if (found < 0) return 0;
  const CIntArray& cell = m_mesh.cells[static_cast<std::size_t>(found)];
  m_mesh.locatedCell = found;
  m_mesh.cellI = cell.GetAt(0) % ni;
  m_mesh.cellJ = cell.GetAt(0) / ni;
  SetLocalCoordinates(cell, x, y);
  return 1;
}

// Stores a given result as it stands; nothing is located and the values are not checked against
// each other.
void CMeshPointLocator::SetLocateResult(int nearestI, int nearestJ, int nearestIndex,
                                        int locatedCell, int cellI, int cellJ, double xi,
                                        double eta) {
  m_mesh.nearestI = nearestI;
  m_mesh.nearestJ = nearestJ;
  m_mesh.nearestIndex = nearestIndex;
  m_mesh.locatedCell = locatedCell;
  m_mesh.cellI = cellI;
  m_mesh.cellJ = cellJ;
  m_mesh.xi = xi;
  m_mesh.eta = eta;
}

int CMeshPointLocator::MoveNodeNearPoint(double x, double y, double newX, double newY) {
  if (m_mesh.LayerNodeCount() == 0) return 0;
  // The return value is not needed: the nearest node is set even when no cell holds the point.
  LocatePoint(x, y);
  return m_mesh.MoveNode(m_mesh.nearestIndex, newX, newY);
}

void CMeshPointLocator::Forget() {
  m_nodeSearch.reset();
  m_cellBlocks.reset();
}

void CMeshPointLocator::NodeMoved(int index) {
  // The grid must hear of the move even if no cell summaries exist. When it reports too many moved
  // nodes, both indexes go and the next location rebuilds them.
  if (m_nodeSearch && !m_nodeSearch->NodeMoved(index)) {
    Forget();
  } else if (m_cellBlocks) {
    // The cells with the node as a corner have their first corner in n - NI - 1 .. n.
    const int end = m_cellBlocks->FirstCellFrom(index + 1);
    // With NI = 10 and node 57, these are the cells whose first corner is 46 to 57.
    for (int cell = m_cellBlocks->FirstCellFrom(index - m_mesh.ni - 1); cell < end; ++cell)
      m_cellBlocks->Forget(cell);
  }
}
