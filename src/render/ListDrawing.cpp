/*
 * Copies the coordinates of node lists and polygons into one flat x, y, z array and hands it to
 * OpenGL in a single call for each kind of primitive. Colour, point size and line width stay
 * changed in the context afterwards.
 */
#include "render/ListDrawing.h"

#include <GL/gl.h>

#include <vector>

#include "model/NodeList.h"
#include "model/Polygon.h"
#include "render/GlSizes.h"

namespace {

// The array is switched off again because the caller's vector, which the pointer refers to, does
// not outlive the drawing.
void DrawVertices(GLenum mode, const std::vector<GLdouble>& xyz) {
  if (xyz.empty()) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_DOUBLE, 0, xyz.data());
  glDrawArrays(mode, 0, static_cast<GLsizei>(xyz.size() / 3));
  glDisableClientState(GL_VERTEX_ARRAY);
}

std::vector<GLdouble> Positions(const CNodeList& list) {
  std::vector<GLdouble> xyz;
  xyz.reserve(3 * static_cast<std::size_t>(list.GetCount()));
  for (const CNodePoint& point : list)
    xyz.insert(xyz.end(), {point.GetX(), point.GetY(), point.GetZ()});
  return xyz;
}

void DrawBlackDots(const std::vector<GLdouble>& xyz) {
  glPointSize(PointSizeOfSteps(40));
  glColor3f(0.0f, 0.0f, 0.0f);
  DrawVertices(GL_POINTS, xyz);
}

}  // namespace

void DrawPoints(const CNodeList& list) {
  if (!list.GetVisible()) return;
  DrawBlackDots(Positions(list));
}

void DrawPointsAndLines(const CNodeList& list) {
  const std::vector<GLdouble> xyz = Positions(list);
  DrawBlackDots(xyz);
  glLineWidth(1.0f);
  // A strip joins every point to its successor, exactly as one segment per pair would.
  if (xyz.size() >= 6) DrawVertices(GL_LINE_STRIP, xyz);
}

void Draw(const CPolygon& polygon, int colour) {
  // Unsigned, so that the shifts bring in zeros: 0xFF8000 gives red 0, green 128 / 255 and blue 1.
  const unsigned int rgb = static_cast<unsigned int>(colour);
  glColor3f((rgb & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, ((rgb >> 16) & 0xFF) / 255.0f);
  glPointSize(PointSizeOfSteps(40));
  glLineWidth(LineWidthOfSteps(10));

  std::vector<GLdouble> xyz;
  xyz.reserve(3 * static_cast<std::size_t>(polygon.GetVertexCount()));
  for (int k = 0; k < polygon.GetVertexCount(); ++k)
    xyz.insert(xyz.end(), {polygon.GetXs()[k] - polygon.GetOffsetX(),
                           polygon.GetYs()[k] - polygon.GetOffsetY(), 0.0});
  DrawVertices(GL_LINE_LOOP, xyz);
  DrawVertices(GL_POINTS, xyz);
}
