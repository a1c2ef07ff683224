/*
 * Turns index ranges on the grid into points, line segments and arrows, and draws them. The table
 * holds only kinds and indices; positions are looked up in the grid at each Draw, so moved nodes
 * show without refilling the table. BuildBoundaryRecordShapes makes the shapes without any GL
 * call, through a builder that sorts each range and decides between node, string and block. Draw
 * then submits each shape's points, lines and arrow in turn. AllocRecordTable has to come before
 * SetRecord, which ignores indices the table does not have.
 */
#include "render/BoundaryRecordTable.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/ArrowGeometry.h"
#include "render/ArrowGlyph.h"
#include "render/GeometrySubmit.h"
#include "render/GlSizes.h"

namespace {

struct Origin {
  double x = 0.0, y = 0.0, z = 0.0;
};

// A string along one grid line: its nodes in order and the line across it.
struct GridString {
  // Exactly one step is 1 and the other 0. With i1 = 3, j1 = 5 and steps 0 and 1, node 2 of the
  // string is (3, 7).
  int i1, j1, count;
  int stepI, stepJ;  // from one node to the next
  int Index(const LayerGrid& grid, int n) const {
    return grid.Index(i1 + n * stepI, j1 + n * stepJ);
  }
};

// Heights are left out, so neither the middle of a string nor the length of an arrow depends on
// the bed level.
double PlanDistance(const CMeshNode& a, const CMeshNode& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Keeps a reference to the grid, so a builder must not outlive the grid it was made with.
class CRecordShapeBuilder {
 public:
  CRecordShapeBuilder(const LayerGrid& grid, double meanGridSpacing, Origin origin)
      : m_grid(grid), m_origin(origin) {
    // The division is in integers: nj = 45 gives 2 spacings, nj = 19 gives 0 and is raised to 1,
    // nj = 1000 gives 50 and is cut to 20.
    const int spacings = std::clamp(grid.nj / 20, 1, 20);
    m_arrowLength = spacings * meanGridSpacing;
  }

  // A record that cannot be shown returns an empty shape rather than being dropped, so on a bound
  // grid shape n belongs to record n.
  BoundaryRecordShape Build(const CLayerRecord& record) const {
    BoundaryRecordShape shape;
    int i1 = record.GetI1(), j1 = record.GetJ1(), i2 = record.GetI2(), j2 = record.GetJ2();
    if (i1 < 0 || j1 < 0 || i2 < 0 || j2 < 0) return shape;
    if (i1 > i2) std::swap(i1, i2);
    if (j1 > j2) std::swap(j1, j2);
    if (!m_grid.Contains(i2, j2)) return shape;

    if (i1 == i2 && j1 == j2) {
      shape.points.push_back(Position(m_grid.Index(i1, j1)));
    } else if (i1 != i2 && j1 != j2) {
      for (int j = j1; j <= j2; ++j)
        for (int i = i1; i < i2; ++i) AddSegment(shape, m_grid.Index(i, j), m_grid.Index(i + 1, j));
      for (int i = i1; i <= i2; ++i)
        for (int j = j1; j < j2; ++j) AddSegment(shape, m_grid.Index(i, j), m_grid.Index(i, j + 1));
    } else {
      // The count is of nodes, both ends included, so a string has one segment fewer than its
      // count.
      const GridString string =
          i1 == i2 ? GridString{i1, j1, j2 - j1 + 1, 0, 1} : GridString{i1, j1, i2 - i1 + 1, 1, 0};
      for (int n = 0; n + 1 < string.count; ++n)
        AddSegment(shape, string.Index(m_grid, n), string.Index(m_grid, n + 1));
      // Only strings along a single grid line can have an arrow; a single node or a block has no
      // one direction across it.
      const int kind = record.GetKind();
      if (kind == kInletRecord || kind == kOutletRecord) AddArrow(shape, string, kind);
    }
    return shape;
  }

 private:
  Vertex3 Position(int k) const {
    const CMeshNode& node = m_grid.nodes[k];
    return {node.x - m_origin.x, node.y - m_origin.y, node.z - m_origin.z};
  }
  void AddSegment(BoundaryRecordShape& shape, int a, int b) const {
    shape.segments.push_back(Position(a));
    shape.segments.push_back(Position(b));
  }

  // The node of the string nearest half its plan length from its first node; of equally near
  // ones the middle by index.
  int MiddleNode(const GridString& string) const {
    std::vector<double> along(string.count, 0.0);
    for (int n = 1; n < string.count; ++n)
      along[n] = along[n - 1] + PlanDistance(m_grid.nodes[string.Index(m_grid, n - 1)],
                                             m_grid.nodes[string.Index(m_grid, n)]);
    const double half = along.back() / 2.0;
    // The search starts from the middle index, and only a strictly smaller difference replaces it,
    // which settles ties. For nodes at 0, 1, 2 and 10 along the string, half is 5; the start is
    // node 1, 4 away, and node 2, 3 away, wins. If all nodes coincide, the middle index stays.
    int best = (string.count - 1) / 2;
    double bestDifference = std::abs(along[best] - half);
    for (int n = 0; n < string.count; ++n) {
      if (std::abs(along[n] - half) < bestDifference) {
        best = n;
        bestDifference = std::abs(along[n] - half);
      }
    }
    return best;
  }

  // Finds the domain side by looking for a normal node next to the middle node, and puts the outer
  // end of the arrow on the opposite side.
  void AddArrow(BoundaryRecordShape& shape, const GridString& string, int kind) const {
    const int n = MiddleNode(string);
    const int iM = string.i1 + n * string.stepI, jM = string.j1 + n * string.stepJ;
    const CMeshNode& middle = m_grid.Node(iM, jM);
    // Across the string: along I for a string on an I line, along J for one on a J line.
    const int acrossI = string.stepI == 0 ? 1 : 0, acrossJ = 1 - acrossI;
    bool hasOutside = false;
    double outsideX = 0.0, outsideY = 0.0;
    // Both sides are tried and a later hit overwrites an earlier one, so if both neighbours are
    // normal the arrow's outer end lies away from the one on the -1 side.
    for (const int side : {1, -1}) {
      const int i = iM + side * acrossI, j = jM + side * acrossJ;
      if (!m_grid.Contains(i, j)) continue;
      const CMeshNode& neighbour = m_grid.Node(i, j);
      if (neighbour.code != m_grid.normalCode) continue;
      const double length = PlanDistance(middle, neighbour);
      if (length == 0.0) continue;  // no side to point away from
      // A unit vector from the neighbour to the middle node, stretched to the arrow length: with
      // the middle at (100, 50), the neighbour at (104, 50) and a length of 8, the outer end is
      // (92, 50).
      outsideX = middle.x + m_arrowLength * (middle.x - neighbour.x) / length;
      outsideY = middle.y + m_arrowLength * (middle.y - neighbour.y) / length;
      hasOutside = true;
    }
    if (!hasOutside) return;

    shape.hasArrow = true;
    // An inlet arrow starts at the outer end and an outlet arrow at the node. In the example above
    // that gives directions (8, 0) and (-8, 0). The origin comes off the base only, as it cancels
    // out in a difference of two positions.
    if (kind == kInletRecord) {
      shape.arrowBase = {outsideX - m_origin.x, outsideY - m_origin.y, 0.0};
      shape.arrowDirection = {middle.x - outsideX, middle.y - outsideY, 0.0};
    } else {
      shape.arrowBase = {middle.x - m_origin.x, middle.y - m_origin.y, 0.0};
      shape.arrowDirection = {outsideX - middle.x, outsideY - middle.y, 0.0};
    }
  }

  const LayerGrid& m_grid;
  Origin m_origin;
  double m_arrowLength;
};

}  // namespace

std::vector<BoundaryRecordShape> BuildBoundaryRecordShapes(const std::vector<CLayerRecord>& records,
                                                           const LayerGrid& grid,
                                                           double meanGridSpacing, double originX,
                                                           double originY, double originZ) {
  std::vector<BoundaryRecordShape> shapes;
  // Without a bound grid the result is empty, not one blank shape per record.
  if (!grid.IsBound()) return shapes;
  const CRecordShapeBuilder builder(grid, meanGridSpacing, {originX, originY, originZ});
  shapes.reserve(records.size());
  for (const CLayerRecord& record : records) shapes.push_back(builder.Build(record));
  return shapes;
}

void CBoundaryRecordTable::AllocRecordTable(const int& count) {
  // The old records are all discarded, even when the count stays the same. The test comes before
  // the cast because a negative count would turn into a huge size.
  m_records.assign(count > 0 ? static_cast<std::size_t>(count) : 0, CLayerRecord());
}

void CBoundaryRecordTable::SetRecord(const int& index, const int& kind, const int& i1,
                                     const int& j1, const int& i2, const int& j2) {
  if (index < 0 || index >= GetCount()) return;
  m_records[static_cast<std::size_t>(index)].Set(kind, i1, j1, i2, j2);
}

void CBoundaryRecordTable::Draw(const LayerGrid& grid, double meanGridSpacing,
                                const FrameSettings& frame) const {
  if (!m_visible || m_records.empty()) return;
  const std::vector<BoundaryRecordShape> shapes = BuildBoundaryRecordShapes(
      m_records, grid, meanGridSpacing, frame.originX, frame.originY, frame.originZ);

  glPointSize(PointSizeOfSteps(50.0f));
  CArrowGlyph glyph;
  glyph.SetColourMode(0);
  glyph.SetFixedColour(255 | (122 << 8) | (123 << 16));
  glyph.SetHeadStyle(kPlainArrowHead);
  glyph.SetLineWidth(10.0f);
  glyph.SetHeadLengthFraction(0.3);
  glyph.SetLengthFactor(1.0);
  // Set once: each arrow sets its own width, which the lines of the later records then keep.
  glLineWidth(2.0f);

  const Rgba pink = ToRgba(1.0f, 0.5f, 0.5f);
  for (const BoundaryRecordShape& shape : shapes) {
    // New batches for each record, so that its own points and lines are submitted before its
    // arrow.
    CGeometryBatch points(CGeometryBatch::kPoints), lines(CGeometryBatch::kLines);
    for (const Vertex3& point : shape.points) points.AddVertex(point, pink);
    for (const Vertex3& end : shape.segments) lines.AddVertex(end, pink);
    DrawBatch(points);
    DrawBatch(lines);
    if (!shape.hasArrow) continue;
    const Vertex3& d = shape.arrowDirection;
    // Equals the builder's arrow length, since the direction joins the middle node and the outer
    // end with z 0.
    const double size = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    glyph.Draw(shape.arrowBase.x, shape.arrowBase.y, shape.arrowBase.z, d.x, d.y, d.z, 0.0, 1.0,
               1.0, size, size);
  }
}
