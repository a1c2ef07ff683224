/*
 * Feeds the contours to a GLU tessellator and gathers the triangles its callbacks hand back as a
 * flat list of x, y pairs. One Tessellation, passed along as the polygon data, carries all state
 * between the callbacks, so they need no globals. The tessellator keeps only addresses of the
 * points and may emit vertices as late as gluTessEndPolygon, so the points have to live until that
 * call returns.
 */
#include "render/OutlineTessellator.h"

#include <GL/glu.h>

#include <array>
#include <deque>

namespace {

struct Tessellation {
  std::deque<std::array<GLdouble, 3>> points;  // stable addresses for the tessellator
  std::vector<float> triangles;
  bool failed = false;
};

void Vertex(void* vertex, void* data) {
  const auto* point = static_cast<const GLdouble*>(vertex);
  auto* tessellation = static_cast<Tessellation*>(data);
  tessellation->triangles.push_back(static_cast<float>(point[0]));
  tessellation->triangles.push_back(static_cast<float>(point[1]));
}

void Combine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** out,
             void* data) {
  auto* tessellation = static_cast<Tessellation*>(data);
  // Where edges cross, the new point has no storage of its own yet: it joins the deque, and its
  // address later comes back through Vertex like that of an input point.
  tessellation->points.push_back({coords[0], coords[1], coords[2]});
  *out = tessellation->points.back().data();
}

// With an edge-flag callback the tessellator hands out separate triangles only.
void EdgeFlag(GLboolean /*flag*/, void* /*data*/) {}
void Begin(GLenum /*type*/, void* /*data*/) {}
void End(void* /*data*/) {}
void Error(GLenum /*error*/, void* data) { static_cast<Tessellation*>(data)->failed = true; }

template <typename Function>
_GLUfuncptr Callback(Function function) {
  return reinterpret_cast<_GLUfuncptr>(function);
}

}  // namespace

std::vector<float> TessellateOutline(const std::vector<std::vector<OutlinePoint>>& contours) {
  GLUtesselator* tessellator = gluNewTess();
  if (!tessellator) return {};
  Tessellation tessellation;
  gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // With the normal given, the tessellator need not derive a plane from the points, which all lie
  // in z = 0.
  gluTessNormal(tessellator, 0.0, 0.0, 1.0);
  gluTessCallback(tessellator, GLU_TESS_BEGIN_DATA, Callback(&Begin));
  gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, Callback(&Vertex));
  gluTessCallback(tessellator, GLU_TESS_END_DATA, Callback(&End));
  gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, Callback(&Combine));
  gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG_DATA, Callback(&EdgeFlag));
  gluTessCallback(tessellator, GLU_TESS_ERROR_DATA, Callback(&Error));

  gluTessBeginPolygon(tessellator, &tessellation);
  for (const std::vector<OutlinePoint>& contour : contours) {
    if (contour.size() < 3) continue;
    gluTessBeginContour(tessellator);
    for (const OutlinePoint& p : contour) {
      tessellation.points.push_back({p.x, p.y, 0.0});
      gluTessVertex(tessellator, tessellation.points.back().data(),
                    tessellation.points.back().data());
    }
    gluTessEndContour(tessellator);
  }
  gluTessEndPolygon(tessellator);
  gluDeleteTess(tessellator);

  // A failed polygon leaves a partial list that need not be whole triangles.
  if (tessellation.failed) tessellation.triangles.clear();
  // Six floats make a triangle, so a list of 20 would be cut to 20 / 6 * 6 = 18.
  tessellation.triangles.resize(tessellation.triangles.size() / 6 * 6);
  return std::move(tessellation.triangles);
}
