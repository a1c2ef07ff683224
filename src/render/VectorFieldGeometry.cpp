/*
 * Turns the velocities at a grid's nodes into arrows in a line batch and a triangle batch. The
 * builder's constructor fixes the shape and the colour ramp that all arrows share; its walk then
 * picks the rows and nodes to show. For each of these it turns the velocity into the model frame,
 * chooses the base point and perhaps a plane to lay the arrow in, and appends the arrow if one can
 * be computed.
 */
#include "render/VectorFieldGeometry.h"

#include <cmath>
#include <optional>

#include "render/ArrowGeometry.h"
#include "render/PlotLayerStyle.h"
#include "render/RampColours.h"

namespace {

double ValueAt(const double* values, int k) { return values ? values[k] : 0.0; }

bool RowIsShown(int j, int phase) {
  if (phase == 0) return true;
  if (phase == 1) return j % 2 == 0;
  return j % 2 != 0;
}

// The velocity of node k turned from the georeferenced frame back into the model frame.
Vertex3 ModelVelocity(const VectorFieldInput& input, int k) {
  const double u = ValueAt(input.u, k), v = ValueAt(input.v, k), w = ValueAt(input.w, k);
  const double c = input.geoCos, s = input.geoSin;
  const double norm = c * c + s * s;
  // A rotation of no size is no georeference: the vector stays as it is.
  if (norm == 0.0) return {u, v, w};
  // The inverse of the rotation. Dividing by the squared size also undoes a scale in it: with c =
  // 0, s = 2 the vector (0, 2) becomes (1, 0). The vertical component is not touched.
  return {(c * u + s * v) / norm, (c * v - s * u) / norm, w};
}

class CVectorFieldBuilder {
 public:
  CVectorFieldBuilder(const VectorFieldInput& input, const PlotLayerStyle& style)
      : m_input(input),
        m_style(style),
        m_ramp(input.magnitudeMin, input.magnitudeMax, style.colorMapType, style.reverse) {
    m_shape.sizingType = style.vectorType == 0 ? 0 : 1;
    m_shape.length = style.vectorScale * input.meanGridSpacing;
    m_shape.magnitude = input.meanMagnitude;
    m_shape.headLength = style.headLength;
    m_shape.headAngle = style.headAngle;
    m_shape.zScale = input.zScale;
  }

  void Build(VectorFieldGeometry& geometry) {
    const LayerGrid& grid = m_input.grid;
    if (!grid.IsBound()) return;
    // A step below 1 would never leave its node.
    const int iStep = m_style.iStep < 1 ? 1 : m_style.iStep;
    const int jStep = m_style.jStep < 1 ? 1 : m_style.jStep;
    for (int j = 0; j < grid.nj; j += jStep) {
      // The phase goes by the row's own number, not by the count of visited rows: at step 3, phase
      // 1 keeps rows 0 and 6 and skips row 3.
      if (!RowIsShown(j, m_input.vectorPhase)) continue;
      for (int i = 0; i < grid.ni; i += iStep) {
        if (grid.Node(i, j).code == grid.deadCode) continue;
        AddNodeArrow(i, j, geometry);
      }
    }
  }

 private:
  // The height comes separately, so that a surface height can take the place of the node's own.
  Vertex3 Position(int k, double z) const {
    const CMeshNode& node = m_input.grid.nodes[k];
    return {node.x - m_input.originX, node.y - m_input.originY, z - m_input.originZ};
  }
  Vertex3 OnSurface(int k) const { return Position(k, m_input.surfaceHeights[k]); }

  // The neighbours along I and J on the surface; none on a grid one node wide.
  std::optional<ArrowPlane> SurfacePlane(int i, int j) const {
    const LayerGrid& grid = m_input.grid;
    if (!m_input.surfaceHeights || grid.ni < 2 || grid.nj < 2) return std::nullopt;
    const int k = grid.Index(i, j);
    // The last column and row take the neighbour on their other side, since the next index would
    // lie in another row or past the grid.
    const int alongI = i == grid.ni - 1 ? k - 1 : k + 1;
    const int alongJ = j == grid.nj - 1 ? k - grid.ni : k + grid.ni;
    return ArrowPlane{OnSurface(alongI), OnSurface(alongJ)};
  }

  void AddNodeArrow(int i, int j, VectorFieldGeometry& geometry) const {
    const int k = m_input.grid.Index(i, j);
    const Vertex3 velocity = ModelVelocity(m_input, k);
    // A copy, so that the tolerance of a projected arrow does not reach the shared shape.
    ArrowShape shape = m_shape;
    std::optional<ArrowPlane> plane;
    Vertex3 base;
    // Without a plane the arrow is drawn as an unprojected one, at the surface or at the node's
    // height.
    if (m_style.projectedVectors) plane = SurfacePlane(i, j);
    if (plane) {
      shape.tolerance = kProjectedArrowTolerance;
      base = OnSurface(k);
    } else {
      const bool onSurface = m_style.vectorsOnSurface && m_input.surfaceHeights;
      base = onSurface ? OnSurface(k) : Position(k, m_input.grid.nodes[k].z);
    }
    ArrowPoints arrow;
    if (!ComputeArrow(base, velocity, shape, plane ? &*plane : nullptr, arrow)) return;
    AddArrow(arrow, m_style.headType, Colour(velocity), geometry.lines, geometry.triangles);
  }

  Rgba Colour(const Vertex3& velocity) const {
    if (m_style.vectorColourMode == 0) return PackedToRgba(m_style.vectorColour);
    // The speed includes the vertical component, and is taken before any scaling for display.
    const double speed =
        std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
    return m_ramp(speed);
  }

  // Held by reference, so the input and the style must outlive the builder, which lives for one
  // call only.
  const VectorFieldInput& m_input;
  const PlotLayerStyle& m_style;
  CRampColours m_ramp;
  ArrowShape m_shape;
};

}  // namespace

VectorFieldGeometry BuildVectorField(const VectorFieldInput& input, const PlotLayerStyle& style) {
  VectorFieldGeometry geometry;
  CVectorFieldBuilder(input, style).Build(geometry);
  return geometry;
}
