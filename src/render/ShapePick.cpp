/*
 * Looks for the shape under a point in up to three passes over the array, so a marker wins over a
 * line and a line over a polygon, whatever their indices. Within a pass the lowest index wins and
 * hidden shapes are skipped. The helpers shift each vertex by the frame's origin before comparing,
 * so the pick point must already be relative to it.
 */
#include "render/ShapePick.h"

#include <algorithm>

#include "model/SegmentsIntersect.h"
#include "model/ShapeObject.h"

namespace {

// Both ends count, and a and b may come in either order.
bool Between(double value, double a, double b) {
  return std::min(a, b) <= value && value <= std::max(a, b);
}

bool HitsPoints(const CShapeObject& shape, double px, double py, double tolerance,
                const ShapePickFrame& frame) {
  // Half the side of a square, not a radius: tolerance 0.5 and scale 2 accept 1 unit each way.
  const double h = tolerance * shape.pointSizeScale;
  const int vertices = shape.UsableVertexCount();
  for (int i = 0; i < vertices; ++i) {
    const double x = shape.x[i] - frame.originX, y = shape.y[i] - frame.originY;
    if (x - h <= px && px <= x + h && y - h <= py && py <= y + h) return true;
  }
  return false;
}

// The vertices are one run whatever the rings: the step from one ring's end to the next
// ring's start counts as a segment too.
bool HitsLine(const CShapeObject& shape, double px, double py, const ShapePickFrame& frame) {
  const int vertices = shape.UsableVertexCount();
  for (int i = 0; i + 1 < vertices; ++i) {
    const double x0 = shape.x[i] - frame.originX, x1 = shape.x[i + 1] - frame.originX;
    const double y0 = shape.y[i] - frame.originY, y1 = shape.y[i + 1] - frame.originY;
    if (Between(px, x0, x1) && Between(py, y0, y1)) return true;
  }
  return false;
}

bool HitsPolygon(const CShapeObject& shape, double px, double py, const ShapePickFrame& frame) {
  const int vertices = shape.UsableVertexCount();
  int crossings = 0;
  // Four vertices give edges 0-1, 1-2, 2-3 and 3-0; with none the loop never runs, so no remainder
  // by zero is taken.
  for (int i = 0; i < vertices; ++i) {
    const int j = (i + 1) % vertices;  // the last edge closes the outline
    if (SegmentCrossesRay(px, py, shape.x[i] - frame.originX, shape.y[i] - frame.originY,
                          shape.x[j] - frame.originX, shape.y[j] - frame.originY))
      ++crossings;
  }
  return crossings % 2 == 1;
}

}  // namespace

// Any nonzero result counts as one crossing, so an edge changes the tally in HitsPolygon by one at
// most.
bool SegmentCrossesRay(double px, double py, double ax, double ay, double bx, double by) {
  return SegmentsIntersect(px, py, ax, ay, bx, by) != 0;
}

int FindShapeAt(const CShapeObject* shapes, int count, double px, double py, int kind,
                const ShapePickFrame& frame) {
  if (!shapes) return -1;
  // A 1000 by 1500 extent gives 2500 * 0.0002 = 0.5; only the point pass uses it.
  const double tolerance = (frame.modelHeight + frame.modelWidth) * 0.0002;
  if (kind == kPickAnyShape || kind == kPickPoints)
    for (int i = 0; i < count; ++i) {
      const CShapeObject& shape = shapes[i];
      if (shape.shown && (shape.IsPoint() || shape.IsMultiPoint()) &&
          HitsPoints(shape, px, py, tolerance, frame))
        return i;
    }
  if (kind == kPickAnyShape || kind == kPickLines)
    for (int i = 0; i < count; ++i)
      if (shapes[i].shown && shapes[i].IsArc() && HitsLine(shapes[i], px, py, frame)) return i;
  if (kind == kPickAnyShape || kind == kPickPolygons)
    for (int i = 0; i < count; ++i)
      if (shapes[i].shown && shapes[i].IsPolygon() && HitsPolygon(shapes[i], px, py, frame))
        return i;
  return -1;
}
