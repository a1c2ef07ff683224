/*
 * Turns the cells of a plot layer into vertex batches for shading, walls, contours and dry
 * patches. BuildCellGeometry runs one CCellPass, which prepares its contour helpers once and then
 * reads the four corners of a cell at a time and passes them to the steps the style and view ask
 * for. The other builders loop over the cells themselves, with the same corner check and corner
 * reader. The small predicates decide which pieces are wanted, and HasDrawableCells must hold
 * before a cell is read. Positions are reduced by the input's origin, so height limits used with
 * them are reduced too.
 */
#include "render/LayerCellGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "render/ContourBands.h"
#include "render/ContourLevels.h"
#include "render/ContourLines.h"
#include "render/RampColours.h"
#include "render/TriangleNormal.h"
#include "render/WetDryGeometry.h"

namespace {

// One layer's nodes as the cell pass reads them: origin taken off, values looked up once.
class CCornerReader {
 public:
  // Keeps a reference, so the input must outlive the reader.
  explicit CCornerReader(const LayerCellInput& in) : m_in(in) {}

  LayerCorner operator()(int k) const {
    const CMeshNode& node = m_in.grid.nodes[k];
    LayerCorner c;
    c.x = node.x - m_in.originX;
    c.y = node.y - m_in.originY;
    c.z = node.z - m_in.originZ;
    // Without surface heights the bed height stands in; c.z has already lost the origin, so it
    // must not be taken off again.
    c.surface = m_in.surface ? m_in.surface[k] - m_in.originZ : c.z;
    c.value = m_in.values ? m_in.values[k] : 0.0;
    c.depth = m_in.depth ? m_in.depth[k] : 0.0;
    return c;
  }
  // Compares the node's code with the one the grid carries, since the code numbers belong to the
  // mesh block.
  bool IsSpecial(int k) const { return m_in.grid.nodes[k].code == m_in.grid.specialCode; }
  bool IsDry(int k) const { return IsDryNode(m_in, k); }

 private:
  const LayerCellInput& m_in;
};

int NodeCount(const LayerCellInput& in) { return in.nodeCount; }

// The four corners of cell n, or false when the cell names a node the grid does not hold.
bool CellCorners(const LayerCellInput& in, int n, std::array<int, 4>& k) {
  // Indexes the list unchecked: n must lie from 0 to below the list's size, which HasDrawableCells
  // ensures for indices below cellCount.
  const CIntArray& cell = (*in.cells)[static_cast<std::size_t>(n)];
  if (cell.count < 4) return false;
  const int nodes = NodeCount(in);
  for (int m = 0; m < 4; ++m) {
    k[m] = cell.GetAt(m);
    // On false, k may be partly filled and must not be used. With 100 nodes, index 99 passes and
    // 100 drops the whole cell.
    if (k[m] < 0 || k[m] >= nodes) return false;
  }
  return true;
}

// Corner pairs in order round the cell; the last pair closes the ring.
constexpr std::array<std::array<int, 2>, 4> kEdges{{{0, 1}, {1, 2}, {2, 3}, {3, 0}}};

// The triangles a cell is cut into for its dry patches, by its diagonal flag.
int DryTriangles(int flag, std::array<std::array<int, 3>, 2>& triangles) {
  // Flag 1 cuts from corner 0 to corner 2, flag 0 from corner 1 to corner 3. For other flags the
  // count is 0 and the array stays unset, so callers read only as many triangles as the count
  // says.
  if (flag == 1) {
    triangles = {{{0, 1, 2}, {0, 2, 3}}};
    return 2;
  }
  if (flag == 0) {
    triangles = {{{0, 1, 3}, {1, 2, 3}}};
    return 2;
  }
  return 0;
}

// The cell's diagonal flag; a cell without one gets no dry patch.
int DiagonalOf(const LayerCellInput& in, int n) {
  const auto index = static_cast<std::size_t>(n);
  // The flags are indexed by the cell's place in the list, not by its place in the visiting order.
  // A missing or short flag list gives -1, for which DryTriangles returns no triangles.
  return in.diagonals && index < in.diagonals->size() ? (*in.diagonals)[index] : -1;
}

// Visits the cells in the input's order, ending a group in each batch after each group.
template <typename Visit>
void ForEachCell(const LayerCellInput& in, std::initializer_list<CGeometryBatch*> batches,
                 Visit visit) {
  // Order and ends are only useful together; if either is missing, no group end is marked.
  if (!in.cellOrder || !in.groupEnds) {
    for (int n = 0; n < in.cellCount; ++n) visit(n);
    return;
  }
  std::size_t position = 0;
  // The position runs on across groups, as the ends count from the start of the order. Ends of 3,
  // 3 and 5 visit entries 0 to 2, then nothing, then 3 and 4.
  for (const int end : *in.groupEnds) {
    for (; position < std::size_t(end) && position < in.cellOrder->size(); ++position) {
      const int n = (*in.cellOrder)[position];
      if (n < in.cellCount) visit(n);
    }
    // An empty group is marked too, so group g has the same number in each batch as in the input.
    for (CGeometryBatch* batch : batches) batch->MarkGroupEnd();
  }
}

// Dry patches float above the bed in the 3D model, where the mesh has a depth of its own.
double DryLift(const LayerCellInput& in) {
  // A tenth of the mesh's height range: a mesh from -5 to 15 lifts the patches by 2.
  return in.model3D ? 0.1 * (in.meshZMax - in.meshZMin) : 0.0;
}

// One run over the cells for the pieces that depend on the displayed values. It lives only for the
// call that builds it, holding references to the input and to the batches it fills.
class CCellPass {
 public:
  // The height ramp spans the surface range less the origin, because the corner heights it is used
  // with are reduced in the same way.
  CCellPass(const LayerCellInput& in, LayerCellBatches& out)
      : m_in(in),
        m_out(out),
        m_read(in),
        m_style(in.style),
        m_ramp(in.displayMin, in.displayMax, m_style.colorMapType, m_style.reverse),
        m_heightRamp(in.surfaceMin - in.originZ, in.surfaceMax - in.originZ, m_style.colorMapType,
                     m_style.reverse) {}

  void Run() {
    // Needed before PrepareContours, which reads the values without a check of its own.
    if (!HasCellValues(m_in)) return;
    // A plan view that cuts nothing and draws no contours has nothing but the grid's shading.
    if (m_in.planView && !CutsAtDryLine(m_in) && !m_style.contour) return;
    // Has to come before the loop: Contours reads the helpers and the per-node numbers made here.
    PrepareContours();
    ReserveBatches();
    ForEachCell(
        m_in,
        {&m_out.shading, &m_out.wetWalls, &m_out.sideWalls, &m_out.bands, &m_out.contourLines},
        [this](int n) {
          std::array<int, 4> k;
          // Leaves out this cell alone; the end of its group is still marked.
          if (!CellCorners(m_in, n, k)) return;
          std::array<LayerCorner, 4> c;
          for (int m = 0; m < 4; ++m) c[m] = m_read(k[m]);
          if (ShadesCells(m_in)) Shade(k, c);
          if (!m_in.planView && m_in.depth) SideWalls(k, c);
          if (m_style.contour) Contours(k, c);
        });
  }

 private:
  // Type 0 draws lines, 1 bands and 2 both; another type draws neither.
  bool DrawsBands() const { return m_style.contourType == 1 || m_style.contourType == 2; }
  bool DrawsLines() const { return m_style.contourType == 0 || m_style.contourType == 2; }

  void ReserveBatches() {
    // Two triangles of three vertices a cell: 1000 cells reserve 6000 for the shading and 6500 for
    // the bands. The plan view reserves no shading, since it adds only cut triangles.
    const std::size_t triangles = 2 * static_cast<std::size_t>(m_in.cellCount);
    if (ShadesCells(m_in) && !m_in.planView) m_out.shading.Reserve(3 * triangles);
    if (m_style.contour && DrawsBands()) m_out.bands.Reserve(3 * triangles + triangles / 4);
  }

  void PrepareContours() {
    if (!m_style.contour) return;
    const int nodes = NodeCount(m_in);
    PlotLayerStyle& style = m_style;
    const ContourLevels levels =
        ComputeContourLevels(m_in.displayMin, m_in.displayMax, style.contourRangeMode,
                             style.contourInterval, style.contourLevels);
    if (DrawsBands()) {
      m_bands =
          std::make_unique<CContourBands>(m_in.displayMin, m_in.displayMax, m_in.dataMin,
                                          m_in.dataMax, levels, style.colorMapType, style.reverse);
      // Worked out once per node, because neighbouring cells share nodes and would otherwise
      // repeat the work for each corner.
      m_k.resize(static_cast<std::size_t>(nodes));
      for (int k = 0; k < nodes; ++k) m_k[static_cast<std::size_t>(k)] = m_bands->K(m_in.values[k]);
    }
    // A helper left null means its kind is not drawn; Contours tests the pointers, not the style.
    if (DrawsLines())
      m_lines = std::make_unique<CContourLines>(levels, style.contourColourMode,
                                                style.contourLineColour, m_ramp);
  }

  double ShadingHeight(const LayerCorner& c) const {
    return m_style.shadingOnSurface ? c.surface : c.z;
  }

  // The whole triangles of the plan view are the grid's; only the cut ones are built here.
  void Shade(const std::array<int, 4>& k, const std::array<LayerCorner, 4>& c) {
    // The split runs from corner 0 to corner 2 for each cell, as in Contours; the diagonal flag
    // plays no part here.
    static constexpr std::array<std::array<int, 3>, 2> kTriangles{{{0, 1, 2}, {0, 2, 3}}};
    const bool dryCheck = CutsAtDryLine(m_in);
    for (const auto& t : kTriangles) {
      const LayerCorner &a = c[t[0]], &b = c[t[1]], &d = c[t[2]];
      // One dry corner is enough to send the triangle to AddWetPart. This test must precede the
      // plan view's exit below, as the cut parts are wanted there too.
      if (dryCheck && (m_read.IsDry(k[t[0]]) || m_read.IsDry(k[t[1]]) || m_read.IsDry(k[t[2]]))) {
        AddWetPart(a, b, d, m_in.threshold, m_style.shadingOnSurface != 0, m_ramp, m_style.alpha,
                   m_out.shading, m_out.wetWalls);
        // The cut part takes the triangle's place; going on would add the whole triangle over it
        // in a 3D view.
        continue;
      }
      if (m_in.planView) continue;
      // The factor goes into the normal only, so surface slopes are shaded as if 15 times steeper:
      // a rise of 0.1 counts as 1.5. The vertices below keep their real height.
      const double scale = m_style.shadingOnSurface ? 15.0 : 1.0;
      double nx, ny, nz;
      const double az = scale * ShadingHeight(a), bz = scale * ShadingHeight(b),
                   dz = scale * ShadingHeight(d);
      TriangleNormal(a.x, a.y, az, b.x, b.y, bz, d.x, d.y, dz, nx, ny, nz);
      m_out.shading.SetNormal(nx, ny, nz);
      for (const LayerCorner* p : {&a, &b, &d})
        m_out.shading.AddVertex(p->x, p->y, ShadingHeight(*p), m_ramp(p->value, m_style.alpha));
    }
  }

  void SideWalls(const std::array<int, 4>& k, const std::array<LayerCorner, 4>& c) {
    for (const auto& e : kEdges) {
      const int a = e[0], b = e[1];
      // A wall stands only on an edge whose two ends both carry the special code and are both wet;
      // one dry end leaves the edge open.
      if (!m_read.IsSpecial(k[a]) || !m_read.IsSpecial(k[b])) continue;
      if (m_read.IsDry(k[a]) || m_read.IsDry(k[b])) continue;
      AddSideWall(c[a], c[b], m_ramp, m_heightRamp, m_style.alpha, m_out.sideWalls);
    }
  }

  void Contours(const std::array<int, 4>& k, const std::array<LayerCorner, 4>& c) {
    // Contours lie on the water surface in the plan view and wherever a depth is bound, otherwise
    // on the nodes' own heights.
    const bool onSurface = m_in.planView || m_in.depth;
    // In a 3D view with depth, a cell is left out only when all four corners are dry; a single wet
    // corner keeps its contours whole.
    if (!m_in.planView && m_in.depth && m_read.IsDry(k[0]) && m_read.IsDry(k[1]) &&
        m_read.IsDry(k[2]) && m_read.IsDry(k[3]))
      return;
    auto corner = [&](int m) {
      const LayerCorner& p = c[m];
      // The per-node numbers exist only when bands are drawn; with lines alone the list is empty
      // and must not be indexed, so 0 fills the field.
      return ContourCorner{p.x, p.y, onSurface ? p.surface : p.z, p.value,
                           m_k.empty() ? 0 : m_k[static_cast<std::size_t>(k[m])]};
    };
    const ContourCorner c0 = corner(0), c1 = corner(1), c2 = corner(2), c3 = corner(3);
    if (m_bands) {
      m_bands->AddTriangle(c2, c1, c0, m_out.bands);
      m_bands->AddTriangle(c3, c2, c0, m_out.bands);
    }
    if (m_lines) {
      m_lines->AddTriangle(c2, c1, c0, m_out.contourLines);
      m_lines->AddTriangle(c3, c2, c0, m_out.contourLines);
    }
  }

  const LayerCellInput& m_in;
  LayerCellBatches& m_out;
  CCornerReader m_read;
  // A copy, so the input's style stays untouched. It must stay declared before the ramps, which
  // are initialised from it in declaration order.
  PlotLayerStyle m_style;
  CRampColours m_ramp, m_heightRamp;
  std::unique_ptr<CContourBands> m_bands;
  std::unique_ptr<CContourLines> m_lines;
  std::vector<std::int64_t> m_k;
};

// In the plan view this and CutsAtDryLine exclude each other: an opaque dry area is covered with
// patches, a transparent one is cut out of the shading.
bool DrawsDryPatches(const LayerCellInput& in) {
  return in.planView && in.depth && in.style.dryArea && !in.style.transparentDry;
}

// Reads the depth unchecked, so it may be called only after DrawsDryPatches has found one bound. A
// cell without a diagonal flag adds nothing.
void AddCellDryPatches(const LayerCellInput& in, int n, const std::array<int, 4>& k,
                       const std::array<LayerCorner, 4>& c, CGeometryBatch& patches) {
  std::array<std::array<int, 3>, 2> triangles;
  const int count = DryTriangles(DiagonalOf(in, n), triangles);
  const double lift = DryLift(in);
  for (int t = 0; t < count; ++t) {
    const auto& tri = triangles[static_cast<std::size_t>(t)];
    bool anyDry = false;
    for (const int m : tri) anyDry = anyDry || in.depth[k[m]] <= in.threshold;
    if (anyDry)
      AddDryPatch(c[tri[0]], c[tri[1]], c[tri[2]], in.threshold, lift, in.style.alpha, patches);
  }
}

}  // namespace

bool HasDrawableCells(const LayerCellInput& input) {
  // Comparing the count with the list's size is what lets the loops index cells without further
  // checks.
  return input.grid.nodes && input.cells && input.cellCount > 0 &&
         static_cast<std::size_t>(input.cellCount) <= input.cells->size() &&
         (input.grid.ni >= 2 || input.grid.nj >= 2);
}

bool HasCellValues(const LayerCellInput& input) { return input.values && input.surface; }

bool ShadesCells(const LayerCellInput& input) {
  const PlotLayerStyle& style = input.style;
  // In the plan view the filled bands cover the shading wholly.
  const bool bandsCover = input.planView && !input.model3D && style.contour &&
                          (style.contourType == 1 || style.contourType == 2);
  // With model3D on, the shading stays even under filled bands in the plan view.
  return style.shading && !bandsCover;
}

bool CutsAtDryLine(const LayerCellInput& input) {
  return input.depth && ((input.style.dryArea && input.style.transparentDry) || !input.planView);
}

bool IsDryNode(const LayerCellInput& input, int node) {
  // The comparison is strict: at a threshold of 0.04 a depth of 0.04 is wet and 0.03 dry. Without
  // a depth no node is dry.
  return input.depth && input.depth[node] < input.threshold;
}

void BuildCellGeometry(const LayerCellInput& input, LayerCellBatches& batches) {
  if (!HasDrawableCells(input)) return;
  const int lit = input.planView ? CGeometryBatch::kPlain : CGeometryBatch::kNormals;
  // The lit kinds are replaced by empty batches with the view's attributes. This has to come
  // before the run, as replacing them later would throw away what it added.
  batches.shading = CGeometryBatch(CGeometryBatch::kTriangles, lit);
  batches.wetWalls = CGeometryBatch(CGeometryBatch::kTriangles, lit);
  batches.sideWalls = CGeometryBatch(CGeometryBatch::kTriangles, lit);
  CCellPass(input, batches).Run();
}

void BuildDryPatches(const LayerCellInput& input, LayerCellBatches& batches) {
  if (!HasDrawableCells(input) || !HasCellValues(input) || !DrawsDryPatches(input)) return;
  const CCornerReader read(input);
  ForEachCell(input, {&batches.dryPatches}, [&](int n) {
    std::array<int, 4> k;
    if (!CellCorners(input, n, k)) return;
    const std::array<LayerCorner, 4> c{read(k[0]), read(k[1]), read(k[2]), read(k[3])};
    AddCellDryPatches(input, n, k, c, batches.dryPatches);
  });
}

void BuildBoundaryWalls(const LayerCellInput& input, LayerCellBatches& batches) {
  if (!HasDrawableCells(input)) return;
  const CCornerReader read(input);
  // The foot of the walls lies a tenth of the surface range below its lowest point. A surface from
  // 2 to 12 with origin 1 gives 2 - 1 - 1 = 0.
  const double base =
      input.surfaceMin - 0.1 * (input.surfaceMax - input.surfaceMin) - input.originZ;
  // Goes through the list directly, ignoring the cell order, so the boundary batches get no group
  // marks.
  for (int n = 0; n < input.cellCount; ++n) {
    std::array<int, 4> k;
    if (!CellCorners(input, n, k)) continue;
    for (const auto& e : kEdges) {
      // Unlike the side walls, these stand whether the nodes are wet or dry, and start from the
      // nodes' own height.
      if (!read.IsSpecial(k[e[0]]) || !read.IsSpecial(k[e[1]])) continue;
      const LayerCorner a = read(k[e[0]]), b = read(k[e[1]]);
      AddBoundaryWall({a.x, a.y, a.z}, {b.x, b.y, b.z}, base, input.frame3D,
                      input.style.boundaryLineColour, input.style.boundaryWallColour,
                      batches.boundaryLines, batches.boundaryWalls);
    }
  }
}

void BuildTexturedSurface(const LayerCellInput& input, int mode, bool draped,
                          CGeometryBatch& surface, CGeometryBatch& dryPatches) {
  if (!HasDrawableCells(input) || !input.values || !input.surface) return;
  // Modes other than 0 and 1 add nothing, and neither does mode 0 when draped; both batches are
  // then left as they came.
  if (mode != 0 && mode != 1) return;
  if (mode == 0 && draped) return;
  const CCornerReader read(input);
  // One hundredth of the surface range: heights from 0 to 20 give 0.2.
  const double d = 0.01 * (input.surfaceMax - input.surfaceMin);
  const double sMin = input.surfaceMin - input.originZ, sMax = input.surfaceMax - input.originZ;
  const bool patches = mode == 1 && input.depth && input.style.dryArea;
  for (int n = 0; n < input.cellCount; ++n) {
    std::array<int, 4> k;
    if (!CellCorners(input, n, k)) continue;
    const std::array<LayerCorner, 4> c{read(k[0]), read(k[1]), read(k[2]), read(k[3])};
    AddSurfaceFan(c.data(), mode, d, input.meshZMax - input.meshZMin, sMin, sMax, surface);
    // Only the patches are skipped; the cell's surface has already been added.
    if (!patches) continue;
    std::array<std::array<int, 3>, 2> triangles;
    const int count = DryTriangles(DiagonalOf(input, n), triangles);
    for (int t = 0; t < count; ++t) {
      const auto& tri = triangles[static_cast<std::size_t>(t)];
      AddDryPatch(c[tri[0]], c[tri[1]], c[tri[2]], input.threshold, DryLift(input),
                  input.style.alpha, dryPatches);
    }
  }
}
