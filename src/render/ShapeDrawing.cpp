/*
 * Builds vertex batches for a list of shapes without drawing them. BuildShapeGeometry walks the
 * shown shapes in passes, and the builder turns each into triangles and line segments relative to
 * the frame's origin. These go through the piece writer, which keeps the list of pieces in drawing
 * order: polygons, arcs, points, then the highlight. Fills with several rings or more than four
 * corners take a detour through the tessellator, which reads its vertices from the caller's store.
 */
#include "render/ShapeDrawing.h"

#include <GL/glu.h>

#include <cmath>
#include <deque>

#include "model/ColorRamp.h"
#include "model/ShapeObject.h"

namespace {

constexpr Rgba kMagenta{255, 0, 255, 255};

// Appends to the last piece while the kind and width stay, so the drawing order is kept with
// as few pieces as the shapes allow.
class CPieceWriter {
 public:
  explicit CPieceWriter(std::vector<ShapePiece>& pieces) : m_pieces(pieces) {}

  CGeometryBatch& Triangles() { return Batch(CGeometryBatch::kTriangles, 0.0f); }
  CGeometryBatch& Lines(float width) { return Batch(CGeometryBatch::kLines, width); }

 private:
  // The returned reference points into the last element of the vector, and a later push_back may
  // move it. Callers must finish with one batch before they ask for another kind or width.
  CGeometryBatch& Batch(CGeometryBatch::Primitive primitive, float width) {
    if (m_pieces.empty() || m_pieces.back().batch.GetPrimitive() != primitive ||
        m_pieces.back().lineWidth != width) {
      m_pieces.push_back(ShapePiece{CGeometryBatch(primitive), width});
    }
    return m_pieces.back().batch;
  }

  std::vector<ShapePiece>& m_pieces;
};

// Fills one polygon through the GL utility library's tessellator (odd winding), which cuts
// concave and self-crossing outlines into triangles without a drawing context. All rings of a
// shape go in as contours of one polygon, so a hole inside an outer ring stays open.
class CPartTessellator {
 public:
  CPartTessellator() : m_tessellator(gluNewTess()) {
    // gluNewTess gives null when memory runs out; Fill then adds nothing, and the outlines are
    // still drawn.
    if (!m_tessellator) return;
    gluTessProperty(m_tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessCallback(m_tessellator, GLU_TESS_BEGIN_DATA, Callback(&Begin));
    gluTessCallback(m_tessellator, GLU_TESS_VERTEX_DATA, Callback(&Vertex));
    gluTessCallback(m_tessellator, GLU_TESS_END_DATA, Callback(&End));
    gluTessCallback(m_tessellator, GLU_TESS_COMBINE_DATA, Callback(&Combine));
    gluTessCallback(m_tessellator, GLU_TESS_EDGE_FLAG_DATA, Callback(&EdgeFlag));
    gluTessCallback(m_tessellator, GLU_TESS_ERROR_DATA, Callback(&Error));
  }
  ~CPartTessellator() {
    if (m_tessellator) gluDeleteTess(m_tessellator);
  }
  // A copy would delete the same tessellator twice.
  CPartTessellator(const CPartTessellator&) = delete;
  CPartTessellator& operator=(const CPartTessellator&) = delete;

  // The rings' vertices are in the store one after the other; contour k holds `counts[k]`.
  void Fill(const std::vector<CVector3D>& store, const std::vector<int>& counts, Rgba colour,
            CGeometryBatch& out) {
    if (!m_tessellator) return;
    m_colour = colour;
    // One object serves many polygons, so what the last one left behind, including its error mark,
    // must go first.
    m_triangles.clear();
    m_combined.clear();
    m_failed = false;
    // The object itself is the polygon data, which GLU passes back as the last argument of each
    // callback; the static functions reach the members through it.
    gluTessBeginPolygon(m_tessellator, this);
    int next = 0;
    for (const int count : counts) {
      gluTessBeginContour(m_tessellator);
      for (int i = next; i < next + count; ++i) {
        // The tessellator copies the coordinates; the data pointer comes back in the callback.
        GLdouble coords[3] = {store[i].x, store[i].y, store[i].z};
        // GLU keeps this pointer until gluTessEndPolygon, so the store must not be resized before
        // then. The cast only suits GLU's signature, as the Vertex callback just reads the point.
        gluTessVertex(m_tessellator, coords, const_cast<CVector3D*>(&store[i]));
      }
      gluTessEndContour(m_tessellator);
      next += count;
    }
    gluTessEndPolygon(m_tessellator);
    // Triangles are gathered aside and copied only now, so a polygon that fails halfway leaves no
    // partial fill in the batch.
    if (m_failed) return;
    // Integer division drops an incomplete last triangle: 8 vertices give 6.
    const std::size_t whole = m_triangles.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; ++i) out.AddVertex(m_triangles[i], m_colour);
  }

 private:
  template <typename Function>
  static _GLUfuncptr Callback(Function function) {
    // GLU registers callbacks through one general function type. The cast hides mismatches from
    // the compiler, so each function's parameters must match what GLU passes for its callback
    // kind.
    return reinterpret_cast<_GLUfuncptr>(function);
  }
  static void Begin(GLenum, void*) {}
  static void End(void*) {}
  // With an edge-flag callback the tessellator hands out separate triangles only.
  static void EdgeFlag(GLboolean, void*) {}
  static void Vertex(void* vertex, void* data) {
    const auto* point = static_cast<const CVector3D*>(vertex);
    static_cast<CPartTessellator*>(data)->m_triangles.push_back({point->x, point->y, point->z});
  }
  // GLU calls this where edges cross or vertices coincide and needs a new vertex that lives until
  // the polygon ends. The blending weights go unused because the whole polygon has one colour.
  static void Combine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* self = static_cast<CPartTessellator*>(data);
    self->m_combined.emplace_back(coords[0], coords[1], coords[2]);
    *out = &self->m_combined.back();
  }
  static void Error(GLenum, void* data) { static_cast<CPartTessellator*>(data)->m_failed = true; }

  GLUtesselator* m_tessellator;
  Rgba m_colour;
  std::vector<Vertex3> m_triangles;
  std::deque<CVector3D> m_combined;  // stable addresses for the tessellator
  bool m_failed = false;
};

// Keeps references to the frame, the store and the pieces, which must all outlive it. One
// tessellator serves the fills of the whole build.
class CShapeBuilder {
 public:
  CShapeBuilder(const ShapeDrawFrame& frame, std::vector<CVector3D>& store,
                std::vector<ShapePiece>& pieces)
      : m_frame(frame), m_store(store), m_out(pieces) {}

  // The fill is appended before the outline, so the edges are drawn after it. With measures, each
  // end of an edge takes the colour of its own vertex.
  void Polygon(const CShapeObject& shape) {
    const float width = LineWidth(shape.size);
    const bool measures = shape.HasMeasures();
    const std::vector<CShapeObject::Part> parts = shape.Parts();
    if (shape.filled) Fill(shape, parts);
    for (const CShapeObject::Part& part : parts) {
      CGeometryBatch& lines = m_out.Lines(width);
      for (int k = 0; k < part.count; ++k) {
        // The modulo closes the ring: a part of 4 vertices gives the edges 0-1, 1-2, 2-3 and 3-0.
        const int i = part.first + k, j = part.first + (k + 1) % part.count;
        lines.AddVertex(At(shape, i), measures ? MeasureColour(shape, i) : LineColour(shape));
        lines.AddVertex(At(shape, j), measures ? MeasureColour(shape, j) : LineColour(shape));
      }
    }
  }

  // An arc stays open: a part of 5 vertices gives 4 segments, and a part of one gives none. Having
  // measures switches the whole arc to its layer's colour; the measures themselves do not colour
  // it.
  void Arc(const CShapeObject& shape) {
    const float width = LineWidth(shape.size);
    const Rgba colour = shape.HasMeasures() ? LayerColour(shape) : LineColour(shape);
    CGeometryBatch& lines = m_out.Lines(width);
    for (const CShapeObject::Part& part : shape.Parts())
      for (int k = 0; k + 1 < part.count; ++k)
        lines.AddLine(At(shape, part.first + k), At(shape, part.first + k + 1), colour);
  }

  // When `only` is given it replaces both the measure colours and the point colour; Highlight uses
  // this to repeat the markers in magenta.
  void Points(const CShapeObject& shape, const Rgba* only = nullptr) {
    const int code = shape.markerIndex;
    const double r = MarkerRadius(m_frame, shape.pointSizeScale);
    const float width = LineWidth(shape.size);
    const bool measures = shape.HasMeasures();
    const int vertices = shape.UsableVertexCount();
    for (int i = 0; i < vertices; ++i) {
      const Rgba colour =
          only ? *only : (measures ? MeasureColour(shape, i) : PackedToRgba(shape.pointColour));
      const Vertex3 p = At(shape, i);
      // The cross is two separate segments rather than a closed outline, so its corners go in as
      // pairs. MarkerCorners has no case for 12 and would return nothing.
      if (code == 12) {
        const std::vector<Vertex3> cross = MarkerCross(p.x, p.y, p.z, r);
        CGeometryBatch& lines = m_out.Lines(width);
        for (const Vertex3& corner : cross) lines.AddVertex(corner, colour);
        continue;
      }
      const std::vector<Vertex3> corners = MarkerCorners(code, p.x, p.y, p.z, r);
      // An unknown marker code has no corners and draws nothing.
      if (corners.empty()) continue;
      if (MarkerIsFilled(code)) {
        m_out.Triangles().AddPolygon(corners.data(), static_cast<int>(corners.size()), colour);
      } else {
        CGeometryBatch& lines = m_out.Lines(width);
        for (std::size_t k = 0; k < corners.size(); ++k)
          lines.AddLine(corners[k], corners[(k + 1) % corners.size()], colour);
      }
    }
  }

  // Repeats the shape's lines in magenta at the width of a shape of size 50, whatever its own
  // size: with a step of 0.1 and a minimum of 1 that is 6. Points keep their own marker, radius
  // and line width.
  void Highlight(const CShapeObject& shape) {
    const float width = m_frame.sizes.lineStep * 50 + m_frame.sizes.lineMin;
    if (shape.IsRing()) {
      CGeometryBatch& lines = m_out.Lines(width);
      for (const CShapeObject::Part& part : shape.Parts())
        for (int k = 0; k < part.count; ++k)
          lines.AddLine(At(shape, part.first + k), At(shape, part.first + (k + 1) % part.count),
                        kMagenta);
    } else if (shape.IsArc()) {
      CGeometryBatch& lines = m_out.Lines(width);
      for (const CShapeObject::Part& part : shape.Parts())
        for (int k = 0; k + 1 < part.count; ++k)
          lines.AddLine(At(shape, part.first + k), At(shape, part.first + k + 1), kMagenta);
    } else if (shape.IsPoint() || shape.IsMultiPoint()) {
      Points(shape, &kMagenta);
    }
  }

 private:
  // A shape of one small ring is drawn as it stands; every other goes to the tessellator
  // with all its rings at once.
  void Fill(const CShapeObject& shape, const std::vector<CShapeObject::Part>& parts) {
    if (parts.empty()) return;
    const Rgba colour = PackedToRgba(shape.fillColour, kShapeFillAlpha);
    CGeometryBatch& triangles = m_out.Triangles();
    // The limit also keeps the loop inside the four-element array, so the two must change
    // together.
    if (parts.size() == 1 && parts[0].count < 5) {
      Vertex3 corners[4];
      for (int k = 0; k < parts[0].count; ++k) corners[k] = At(shape, parts[0].first + k);
      triangles.AddPolygon(corners, parts[0].count, colour);
      return;
    }
    std::vector<int> counts;
    int total = 0;
    for (const CShapeObject::Part& part : parts) {
      counts.push_back(part.count);
      total += part.count;
    }
    // The store only grows and is reused: after a shape of 12 vertices, one of 6 overwrites the
    // first six, and `counts` keeps the tessellator from reading the rest. Resizing has to come
    // before the tessellator takes pointers into it.
    if (static_cast<int>(m_store.size()) < total) m_store.resize(total);
    int next = 0;
    for (const CShapeObject::Part& part : parts)
      for (int k = 0; k < part.count; ++k) {
        const Vertex3 p = At(shape, part.first + k);
        m_store[next++] = CVector3D(p.x, p.y, p.z);
      }
    m_tessellator.Fill(m_store, counts, colour, triangles);
  }

  // Shifts a vertex into drawing coordinates, the ones LightPosition uses too. The index is not
  // checked, so callers must stay within the shape's vertices.
  Vertex3 At(const CShapeObject& shape, int i) const {
    return {shape.x[i] - m_frame.originX, shape.y[i] - m_frame.originY,
            shape.z[i] - m_frame.originZ};
  }
  float LineWidth(int size) const { return size * m_frame.sizes.lineStep + m_frame.sizes.lineMin; }
  Rgba Ramp(double value, double min, double max) const {
    float r, g, b;
    ValueToRampColor(value, min, max, m_frame.colorMapType, m_frame.reverse, r, g, b);
    return ToRgba(r, g, b);
  }
  // The ends of the ramp come from the shape itself, so the same measure can have different
  // colours in two shapes.
  Rgba MeasureColour(const CShapeObject& shape, int i) const {
    return Ramp(shape.m[i], shape.MMin(), shape.MMax());
  }
  Rgba LineColour(const CShapeObject& shape) const { return PackedToRgba(shape.lineColour); }
  Rgba LayerColour(const CShapeObject& shape) const {
    // The layer order is turned round: of five layers, number 1 gives 4 and number 5 gives 0, on a
    // ramp from 0 to 4.
    return Ramp(m_frame.layerCount - shape.layerNumber, 0.0, m_frame.layerCount - 1.0);
  }

  const ShapeDrawFrame& m_frame;
  std::vector<CVector3D>& m_store;
  CPieceWriter m_out;
  CPartTessellator m_tessellator;
};

}  // namespace

double MarkerRadius(const ShapeDrawFrame& frame, double pointSizeScale) {
  // The radius follows the model's size and not the window's: a model of 3000 by 2000 at scale 1
  // gives 5000 * 0.0002 = 1.
  return (frame.modelWidth + frame.modelHeight) * pointSizeScale * 0.0002;
}

// Codes 6 to 11 have the same corners as 0 to 5, six lower, and differ only in being filled. A new
// marker must keep this range and the cases of MarkerCorners in step.
bool MarkerIsFilled(int code) { return code >= 6 && code <= 11; }

std::vector<Vertex3> MarkerCorners(int code, double x, double y, double z, double r) {
  switch (code) {
    case 0:
    case 6: {
      std::vector<Vertex3> circle;
      // Steps of 0.15 stop at 6.15, which gives 42 points. The first point is not repeated, since
      // the caller closes the outline or fills it.
      for (double t = 0.0; t < 6.28318; t += 0.15)
        circle.push_back({x + r * std::cos(t), y + r * std::sin(t), z});
      return circle;
    }
    case 1:
    case 7:
      return {{x - r, y - r, z}, {x + r, y - r, z}, {x, y + r, z}};
    case 2:
    case 8:
      return {{x - r, y - r, z}, {x - r, y + r, z}, {x + r, y + r, z}, {x + r, y - r, z}};
    case 3:
    case 9:
      return {{x - r, y, z}, {x, y - r, z}, {x + r, y, z}, {x, y + r, z}};
    case 4:
    case 10:
      return {{x - r, y + r, z}, {x + r, y + r, z}, {x, y - r, z}};
    case 5:
    case 11:
      return {{x - r, y - r, z}, {x + r, y - r, z}, {x + r, y + r, z}, {x - r, y + r, z}};
    default:
      return {};
  }
}

std::vector<Vertex3> MarkerCross(double x, double y, double z, double r) {
  // The order matters: the first two points form the horizontal bar and the last two the vertical
  // one.
  return {{x - r, y, z}, {x + r, y, z}, {x, y - r, z}, {x, y + r, z}};
}

std::vector<ShapePiece> BuildShapeGeometry(const CShapeObject* shapes, int count,
                                           const ShapeDrawFrame& frame,
                                           std::vector<CVector3D>& store) {
  std::vector<ShapePiece> pieces;
  // A null list or a count of zero or less gives no pieces.
  if (!shapes || count <= 0) return pieces;
  CShapeBuilder builder(frame, store, pieces);
  const CShapeObject* highlighted = nullptr;
  // Each kind has its own pass over the whole list, so a polygon late in the list still comes
  // before an arc early in it.
  for (int i = 0; i < count; ++i)
    if (shapes[i].shown && shapes[i].IsPolygon()) builder.Polygon(shapes[i]);
  for (int i = 0; i < count; ++i)
    if (shapes[i].shown && shapes[i].IsArc()) builder.Arc(shapes[i]);
  for (int i = 0; i < count; ++i)
    if (shapes[i].shown && (shapes[i].IsPoint() || shapes[i].IsMultiPoint()))
      builder.Points(shapes[i]);
  // Each match replaces the one before, so if shapes 2 and 5 are both highlighted only 5 is
  // repeated in magenta.
  for (int i = 0; i < count; ++i)
    if (shapes[i].shown && shapes[i].highlighted) highlighted = &shapes[i];
  if (highlighted) builder.Highlight(*highlighted);
  // Pieces that came out empty (a part without area) draw nothing.
  std::erase_if(pieces, [](const ShapePiece& piece) { return piece.batch.IsEmpty(); });
  return pieces;
}
