// Point location on a mesh block: the nearest node, the containing cell and the local
// coordinates in it.

#include <algorithm>
#include <cmath>

#include "model/MeshBlock.h"
#include "model/MeshCellBlocks.h"
#include "model/MeshNodeSearch.h"

int CMeshBlock::SideOfLine(double px, double py, double ax, double ay, double bx, double by) {
  const double c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  if (c > 1e-8) return -1;
  if (c < -1e-8) return 1;
  return 0;
}

void CMeshBlock::IntersectTwoLines(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4, double& x, double& y) {
  const double a1 = y2 - y1;
  const double b1 = x1 - x2;
  const double c1 = y1 * x2 - x1 * y2;
  const double a2 = y4 - y3;
  const double b2 = x3 - x4;
  const double c2 = y3 * x4 - x3 * y4;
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

void CMeshBlock::IntersectWithSlopeLine(double x1, double y1, double x2, double y2, double slope,
                                        double intercept, double& x, double& y) {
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
  if (std::fabs(direction.x) < 1e-8) {
    CMeshBlock::IntersectTwoLines(p.x, p.y, p.x, p.y + 1.0, a.x, a.y, b.x, b.y, q.x, q.y);
  } else if (std::fabs(direction.y) < 1e-8) {
    CMeshBlock::IntersectTwoLines(p.x, p.y, p.x + 1.0, p.y, a.x, a.y, b.x, b.y, q.x, q.y);
  } else {
    const double slope = direction.y / direction.x;
    CMeshBlock::IntersectWithSlopeLine(a.x, a.y, b.x, b.y, slope, p.y - slope * p.x, q.x, q.y);
  }
  return q;
}

// Where p lies between the line a0-a1 (0) and the line b0-b1 (1), measured along the
// direction from the middle of the second side to the middle of the first.
double LocalCoordinate(CPoint p, const CMeshNode& a0, const CMeshNode& a1, const CMeshNode& b0,
                       const CMeshNode& b1) {
  const CPoint from = Midpoint(a0, a1);
  const CPoint to = Midpoint(b0, b1);
  const CPoint direction{from.x - to.x, from.y - to.y};
  const CPoint q1 = IntersectAlong(p, direction, a0, a1);
  const CPoint q2 = IntersectAlong(p, direction, b0, b1);
  const double value = Distance(q1, p) / Distance(q1, q2);
  if (!(value >= 0.0)) return 0.0;
  return value > 1.0 ? 1.0 : value;
}

}  // namespace

int CMeshBlock::FindNearestNode(double x, double y) const {
  const std::span<const CMeshNode> layer(nodes.data(), static_cast<std::size_t>(LayerNodeCount()));
  if (!m_nodeSearch) m_nodeSearch = std::make_unique<CMeshNodeSearch>(layer);
  const int nearest = m_nodeSearch->FindNearest(layer, x, y);
  return nearest >= 0 ? nearest : 0;
}

bool CMeshBlock::CellHolds(const CIntArray& cell, int nearest, double x, double y) const {
  if (cell.count != 4) return false;
  bool near = false;
  for (int c = 0; c < 4; ++c) {
    if (!IsCellCorner(cell.GetAt(c))) return false;
    near = near || std::abs(cell.GetAt(c) - nearest) <= ni;
  }
  if (!near) return false;
  // Every side must find the point on the same side as the first.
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

int CMeshBlock::FindContainingCell(int nearest, double x, double y) const {
  // Only cells with a corner within NI of the nearest node's index are tested. The cells are
  // ordered by their first corner n, and such a cell has n in k - 2 NI - 1 .. k + NI, so the
  // cells to test form one stretch of the list, tested in list order; runs of cells that
  // cannot hold the point are passed over.
  if (!m_cellBlocks) m_cellBlocks = std::make_unique<CMeshCellBlocks>(cells, nodes);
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

void CMeshBlock::SetLocalCoordinates(const CIntArray& cell, double x, double y) {
  auto corner = [&](int c) -> const CMeshNode& {
    return nodes[static_cast<std::size_t>(cell.GetAt(c))];
  };
  const CPoint p{x, y};
  eta = LocalCoordinate(p, corner(0), corner(1), corner(3), corner(2));
  xi = LocalCoordinate(p, corner(0), corner(3), corner(1), corner(2));
}

int CMeshBlock::LocatePoint(double x, double y) {
  locatedCell = -1;
  if (LayerNodeCount() == 0) return 0;
  nearestIndex = FindNearestNode(x, y);
  nearestI = nearestIndex % ni;
  nearestJ = nearestIndex / ni;
  const int found = FindContainingCell(nearestIndex, x, y);
  if (found < 0) return 0;
  const CIntArray& cell = cells[static_cast<std::size_t>(found)];
  locatedCell = found;
  cellI = cell.GetAt(0) % ni;
  cellJ = cell.GetAt(0) / ni;
  SetLocalCoordinates(cell, x, y);
  return 1;
}

void CMeshBlock::SetLocateResult(int newNearestI, int newNearestJ, int newNearestIndex,
                                 int newLocatedCell, int newCellI, int newCellJ, double newXi,
                                 double newEta) {
  nearestI = newNearestI;
  nearestJ = newNearestJ;
  nearestIndex = newNearestIndex;
  locatedCell = newLocatedCell;
  cellI = newCellI;
  cellJ = newCellJ;
  xi = newXi;
  eta = newEta;
}

int CMeshBlock::MoveNodeNearPoint(double x, double y, double newX, double newY) {
  if (LayerNodeCount() == 0) return 0;
  LocatePoint(x, y);
  CMeshNode& node = nodes[static_cast<std::size_t>(nearestIndex)];
  node.x = newX;
  node.y = newY;
  if (m_nodeSearch && !m_nodeSearch->NodeMoved(nearestIndex)) {
    DropSearchIndex();
  } else if (m_cellBlocks) {
    // The cells with the node as a corner have their first corner in n - NI - 1 .. n.
    const int end = m_cellBlocks->FirstCellFrom(nearestIndex + 1);
    for (int cell = m_cellBlocks->FirstCellFrom(nearestIndex - ni - 1); cell < end; ++cell)
      m_cellBlocks->Forget(cell);
  }
  return 1;
}

void CMeshBlock::SetNodes(std::span<const CMeshNode> newNodes) {
  if (newNodes.empty()) return;
  nodes.assign(newNodes.begin(), newNodes.end());
  DropSearchIndex();
}
