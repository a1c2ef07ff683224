#include "render/LayerPolygons.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "io/TextWriter.h"
#include "model/SegmentsIntersect.h"
#include "model/Variable.h"
#include "platform/Platform.h"

namespace {

int CrossingCount(const CPolygon& polygon, double x, double y) {
  const std::vector<double>& xs = polygon.GetXs();
  const std::vector<double>& ys = polygon.GetYs();
  const std::size_t n = xs.size();
  int crossings = 0;
  for (std::size_t a = 0; a < n; ++a) {
    const std::size_t b = a + 1 < n ? a + 1 : 0;  // the closing edge last
    crossings += SegmentsIntersect(x, y, xs[a], ys[a], xs[b], ys[b]);
  }
  return crossings;
}

// The inside test over many nodes. The crossing rule accepts a meeting point within a thin
// ellipse around each edge (relative tolerance 1e-10 on the length, so at most about 7.1e-6 of
// the edge's length off it); a node farther than that above, below or to the right of the
// polygon's bounds can cross no edge, and is outside without walking them.
class CInsideTest {
 public:
  explicit CInsideTest(const CPolygon& polygon) : m_polygon(polygon) {
    const std::vector<double>& xs = polygon.GetXs();
    const std::vector<double>& ys = polygon.GetYs();
    if (xs.size() < 3) return;
    m_usable = true;
    // An edge with a corner that is not a number escapes the tolerance: no shortcut then.
    const auto finite = [](double c) { return std::isfinite(c); };
    if (!std::all_of(xs.begin(), xs.end(), finite) || !std::all_of(ys.begin(), ys.end(), finite))
      return;
    const auto [xMin, xMax] = std::minmax_element(xs.begin(), xs.end());
    const auto [yMin, yMax] = std::minmax_element(ys.begin(), ys.end());
    const double margin = 1e-5 * std::hypot(*xMax - *xMin, *yMax - *yMin);
    m_xMax = *xMax + margin;
    m_yMin = *yMin - margin;
    m_yMax = *yMax + margin;
  }

  bool Contains(double x, double y) const {
    if (!m_usable) return false;
    if (y < m_yMin || y > m_yMax || x > m_xMax) return false;
    return CrossingCount(m_polygon, x, y) % 2 == 1;
  }

 private:
  const CPolygon& m_polygon;
  double m_xMax = HUGE_VAL, m_yMin = -HUGE_VAL, m_yMax = HUGE_VAL;
  bool m_usable = false;
};

struct PlanPoint {
  double x = 0.0, y = 0.0;
};

// Positions of the grid's nodes and of the cells around them, by grid position; the callers
// name only nodes and cells inside the grid.
class CControlAreaGeometry {
 public:
  explicit CControlAreaGeometry(const LayerGrid& grid) : m_grid(grid) {}

  PlanPoint Node(int i, int j) const {
    const CMeshNode& node = m_grid.Node(i, j);
    return {node.x, node.y};
  }
  PlanPoint Mid(int i, int j, int i2, int j2) const {
    const PlanPoint a = Node(i, j), b = Node(i2, j2);
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  }
  // The cell with corners (i, j) and (i + di, j + dj), di and dj each 1 or -1.
  PlanPoint Centre(int i, int j, int di, int dj) const {
    const PlanPoint a = Node(i, j), b = Node(i + di, j), c = Node(i + di, j + dj),
                    d = Node(i, j + dj);
    return {(a.x + b.x + c.x + d.x) / 4.0, (a.y + b.y + c.y + d.y) / 4.0};
  }
  double CellArea(int i, int j, int di, int dj) const {
    return Area(Node(i, j), Node(i + di, j), Node(i + di, j + dj), Node(i, j + dj));
  }
  int Code(int i, int j) const { return m_grid.Node(i, j).code; }

  static double Area(PlanPoint p0, PlanPoint p1, PlanPoint p2, PlanPoint p3) {
    const double twice = (p0.x * p1.y - p1.x * p0.y) + (p1.x * p2.y - p2.x * p1.y) +
                         (p2.x * p3.y - p3.x * p2.y) + (p3.x * p0.y - p0.x * p3.y);
    return std::fabs(twice) / 2.0;
  }

 private:
  const LayerGrid& m_grid;
};

// Keeps the mask one entry per node of the grid, so that the walks below never write past it.
void FitMask(const LayerGrid& grid, std::vector<int>& mask) {
  const std::size_t nodes = static_cast<std::size_t>(grid.ni) * static_cast<std::size_t>(grid.nj);
  if (mask.size() != nodes) mask.assign(nodes, 0);
}

// Walks the live nodes that have values and lie inside the polygon, row by row, marking them
// in the mask (which is cleared everywhere else) and handing each to `visit(i, j, k)`.
template <typename Visit>
void ForEachLiveNodeInside(const CPolygon& polygon, const LayerGrid& grid, const CVariable& values,
                           std::vector<int>& mask, Visit visit) {
  FitMask(grid, mask);
  const CInsideTest inside(polygon);
  const std::size_t valueCount = values.GetValues().size();
  for (int j = 0; j < grid.nj; ++j)
    for (int i = 0; i < grid.ni; ++i) {
      const int k = grid.Index(i, j);
      mask[k] = 0;
      const CMeshNode& node = grid.nodes[k];
      if (node.code == grid.deadCode || static_cast<std::size_t>(k) >= valueCount) continue;
      if (!inside.Contains(node.x, node.y)) continue;
      mask[k] = 1;
      visit(i, j, k);
    }
}

}  // namespace

bool PolygonContains(const CPolygon& polygon, double x, double y) {
  if (polygon.GetVertexCount() < 3) return false;
  return CrossingCount(polygon, x, y) % 2 == 1;
}

double NodeControlArea(const LayerGrid& grid, int i, int j) {
  const int ni = grid.ni, nj = grid.nj;
  if (!grid.IsBound() || ni < 2 || nj < 2 || !grid.Contains(i, j)) return 0.0;
  const CControlAreaGeometry g(grid);
  // The four cells around the node: lower right, lower left, upper left, upper right.
  const auto centreLR = [&] { return g.Centre(i, j, 1, -1); };
  const auto centreLL = [&] { return g.Centre(i, j, -1, -1); };
  const auto centreUL = [&] { return g.Centre(i, j, -1, 1); };
  const auto centreUR = [&] { return g.Centre(i, j, 1, 1); };
  const auto cellLR = [&] { return g.CellArea(i, j, 1, -1); };
  const auto cellLL = [&] { return g.CellArea(i, j, -1, -1); };
  const auto cellUL = [&] { return g.CellArea(i, j, -1, 1); };
  const auto cellUR = [&] { return g.CellArea(i, j, 1, 1); };

  // A node on the border has fewer cells; whatever its code it takes its share of those.
  const bool west = i == 0, east = i == ni - 1, south = j == 0, north = j == nj - 1;
  if (south && west) return cellUR();
  if (south && east) return cellUL();
  if (north && west) return cellLR();
  if (north && east) return cellLL();
  if (south)
    return CControlAreaGeometry::Area(g.Mid(i, j, i + 1, j), g.Mid(i, j, i - 1, j), centreUL(),
                                      centreUR());
  if (north)
    return CControlAreaGeometry::Area(centreLR(), centreLL(), g.Mid(i, j, i - 1, j),
                                      g.Mid(i, j, i + 1, j));
  if (west)
    return CControlAreaGeometry::Area(centreLR(), g.Mid(i, j, i, j - 1), g.Mid(i, j, i, j + 1),
                                      centreUR());
  if (east)
    return CControlAreaGeometry::Area(g.Mid(i, j, i, j - 1), centreLL(), centreUL(),
                                      g.Mid(i, j, i, j + 1));

  if (g.Code(i, j) == grid.normalCode)
    return CControlAreaGeometry::Area(centreLR(), centreLL(), centreUL(), centreUR());

  // A boundary node inside the grid: its diagonal neighbours say which cells are water.
  const int lr = g.Code(i + 1, j - 1), ll = g.Code(i - 1, j - 1);
  const int ul = g.Code(i - 1, j + 1), ur = g.Code(i + 1, j + 1);
  const int normal = grid.normalCode, dead = grid.deadCode;
  if (lr != normal && ur != normal) return (cellLL() + cellUL()) / 4.0;
  if (ll != normal && ul != normal) return (cellLR() + cellUR()) / 4.0;
  if (lr != normal && ll != normal) return (cellUL() + cellUR()) / 4.0;
  if (ul != normal && ur != normal) return (cellLL() + cellLR()) / 4.0;
  if (lr == dead && ll != dead && ul != dead && ur != dead)
    return (cellLL() + cellUL() + cellUR()) / 4.0;
  if (ll == dead && lr != dead && ul != dead && ur != dead)
    return (cellLR() + cellUL() + cellUR()) / 4.0;
  if (ul == dead && lr != dead && ll != dead && ur != dead)
    return (cellLL() + cellLR() + cellUR()) / 4.0;
  if (ur == dead && lr != dead && ll != dead && ul != dead)
    return (cellLL() + cellLR() + cellUL()) / 4.0;
  return 0.0;
}

void CLayerPolygons::AddPolygon() { m_polygons.push_front(std::make_unique<CPolygon>()); }

int CLayerPolygons::Pick(double x, double y) {
  for (auto it = m_polygons.begin(); it != m_polygons.end(); ++it) {
    if (!PolygonContains(**it, x, y)) continue;
    if (it != m_polygons.begin()) m_polygons.splice(m_polygons.begin(), m_polygons, it);
    return 1;
  }
  return 0;
}

int CLayerPolygons::FindPolygonAt(const double& x, const double& y) { return Pick(x, y); }

int CLayerPolygons::GetPolygonResultsAt(const double& x, const double& y, double& deposition,
                                        double& erosion, double& area) {
  if (!Pick(x, y)) return 0;
  const CPolygon& found = *m_polygons.front();
  deposition = found.GetDepositionVolume();
  erosion = found.GetErosionVolume();
  area = found.GetArea();
  return 1;
}

void CLayerPolygons::DeletePolygonAt(const double& x, const double& y) {
  if (!Pick(x, y)) return;
  if (AskYesNo("Do you want to delete this polygon?", "QOVA_GUI-Delete Polygon"))
    m_polygons.pop_front();
}

void CLayerPolygons::WritePolygonReport(const std::string& path) const {
  CTextWriter out(path);
  if (!out.IsOpen()) return;
  int number = 0;
  for (const std::unique_ptr<CPolygon>& polygon : m_polygons) {
    out.Text("-----Polygon-").Int(++number).Text("-----").EndLine();
    out.EndLine();
    out.Text("     X             Y").EndLine();
    for (int v = 0; v < polygon->GetVertexCount(); ++v)
      out.General(polygon->GetXs()[v]).Tab().General(polygon->GetYs()[v]).EndLine();
    out.EndLine();
    out.Text("Deposition (m^3) = ").General(polygon->GetDepositionVolume()).EndLine();
    out.Text("   Erosion (m^3) = ").General(polygon->GetErosionVolume()).EndLine();
    out.Text("     Total (m^3) = ").General(polygon->GetNetVolume()).EndLine();
    out.Text("Total Area (m^2) = ").General(polygon->GetArea()).EndLine();
    out.Text("Mean Depth ( m ) = ").General(polygon->GetMeanBedChange()).EndLine();
    out.EndLine();
  }
  out.Close();
}

void CLayerPolygons::MarkNodesInPolygon(const int& op, const double& value, const LayerGrid& grid,
                                        CVariable* values, std::vector<int>& mask,
                                        double& displayMin, double& displayMax) {
  const CPolygon* current = GetCurrent();
  if (!current || !values || !grid.IsBound()) return;
  ForEachLiveNodeInside(*current, grid, *values, mask, [&](int, int, int k) {
    double v = values->GetValue(k);
    switch (op) {
      case 0:
        v = value;
        break;
      case 1:
        v += value;
        break;
      case 2:
        v *= value;
        break;
      default:
        break;
    }
    // Only the layer's display range follows the new values, not the variable's own ranges.
    if (op >= 0 && op <= 2) values->WriteValueInPlace(k, v);
    if (displayMin >= v) displayMin = v;
    if (displayMax < v) displayMax = v;
  });
}

void CLayerPolygons::ComputePolygonVolumes(double& deposition, double& erosion, double& area,
                                           const LayerGrid& grid, const CVariable* values,
                                           std::vector<int>& mask) {
  deposition = 0.0;
  erosion = 0.0;
  area = 0.0;
  CPolygon* current = GetCurrent();
  if (!current || !values || !grid.IsBound()) return;
  ForEachLiveNodeInside(*current, grid, *values, mask, [&](int i, int j, int k) {
    const double nodeArea = NodeControlArea(grid, i, j);
    const double change = values->GetValue(k);
    if (change > 0.0)
      deposition += nodeArea * change;
    else
      erosion += nodeArea * change;
    area += nodeArea;
  });
  current->SetVolumes(erosion, deposition, area);
}
