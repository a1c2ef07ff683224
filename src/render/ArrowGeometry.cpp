/*
 * Turns a base point and a direction into the points of one arrow and puts them into line and
 * triangle batches. ComputeArrow scales the direction, lays it into a plane if one is given, and
 * sets four head corners around the point where the head begins. AddArrow reads the resulting
 * ArrowPoints, so it needs a ComputeArrow that returned true, and it looks at the corners only
 * when hasHead is set.
 */
#include "render/ArrowGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoLength = 1e-15;

Vertex3 Plus(const Vertex3& a, const Vertex3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vertex3 Minus(const Vertex3& a, const Vertex3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vertex3 Times(const Vertex3& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
Vertex3 Cross(const Vertex3& a, const Vertex3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Vertex3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// What of the arrow T - P lies in the plane, or the arrow unchanged when the three
// points span none (a nearly vanishing normal would turn the arrow anywhere).
Vertex3 LaidIntoPlane(const Vertex3& base, const Vertex3& arrow, const ArrowPlane& plane) {
  const Vertex3 alongI = Minus(plane.iNeighbour, base);
  const Vertex3 alongJ = Minus(plane.jNeighbour, base);
  const Vertex3 normal = Cross(alongI, alongJ);
  const double size = Length(normal);
  // The length of the cross product is |I| |J| times the sine of their angle, so this asks for a
  // sine above 1e-12 whatever the spacing of the points. Written as a negation, it also returns
  // the arrow unchanged for a neighbour equal to the base or for a NaN.
  if (!(size > 1e-12 * Length(alongI) * Length(alongJ))) return arrow;
  const Vertex3 unit = Times(normal, 1.0 / size);
  // n x (a x n) is a less its part along the unit normal n: with n = (0, 0, 1) the arrow (1, 0, 1)
  // becomes (1, 0, 0).
  return Cross(unit, Cross(arrow, unit));
}

void AddTriangle(CGeometryBatch& triangles, const Vertex3& apex, const Vertex3& first,
                 const Vertex3& second, Rgba colour) {
  const Vertex3 normal = Cross(Minus(apex, first), Minus(first, second));
  triangles.SetNormal(normal.x, normal.y, normal.z);
  triangles.AddVertex(apex, colour);
  triangles.AddVertex(first, colour);
  triangles.AddVertex(second, colour);
}

}  // namespace

bool ComputeArrow(const Vertex3& base, const Vertex3& direction, const ArrowShape& shape,
                  const ArrowPlane* plane, ArrowPoints& arrow) {
  const double magnitude = Length(direction);
  if (magnitude <= kNoLength) return false;
  const double divisor = shape.sizingType == 0 ? magnitude : shape.magnitude;
  if (divisor == 0.0) return false;
  Vertex3 shaft = Times(direction, shape.length / divisor);
  // Done after the scaling, so an arrow leaning out of the plane comes out shorter than the sizing
  // asked for.
  if (plane) shaft = LaidIntoPlane(base, shaft, *plane);
  const double length = Length(shaft);
  // Also for fixed-size arrows: one laid across its plane has no direction left to divide by.
  if (!(length >= kNoLength)) return false;

  arrow.base = base;
  arrow.tip = Plus(base, shaft);
  const Vertex3& tip = arrow.tip;
  arrow.headBase = Plus(tip, Times(Minus(base, tip), shape.headLength));
  const Vertex3& q = arrow.headBase;
  const double headLength = length * shape.headLength;
  const double halfWidth = std::tan(shape.headAngle * kArrowDegreesToRadians) * headLength;

  const double rise = shaft.z / length;
  const double level = std::sqrt(std::max(0.0, 1.0 - rise * rise));
  const double plan = std::sqrt(shaft.x * shaft.x + shaft.y * shaft.y);
  // Level, plan and headLength are divisors below, so none of them may be zero once this test has
  // passed.
  arrow.hasHead = std::abs(level) > shape.tolerance && plan > 0.0 && headLength != 0.0;
  if (!arrow.hasHead) return true;

  // A head of no height where the scene flattens z altogether.
  const double height = shape.zScale == 0.0 ? 0.0 : level * halfWidth / shape.zScale;
  // V1 and V2 stand at right angles to the shaft, so on a climbing arrow V1 shifts back in the
  // plan and V2 forward. A level shaft from the origin to (1, 0, 0) with head length 0.2, angle 20
  // and z scale 1 has slant 0 and halfWidth 0.073, giving V1 = (0.8, 0, 0.073).
  const double slant = rise * halfWidth / level;
  const Vertex3 back = Minus(q, tip);
  arrow.v1 = {tip.x + back.x * (headLength + slant) / headLength,
              tip.y + back.y * (headLength + slant) / headLength, q.z + height};
  arrow.v2 = {tip.x + back.x * (headLength - slant) / headLength,
              tip.y + back.y * (headLength - slant) / headLength, q.z - height};

  const double sine = std::min(shaft.y / plan, 1.0);
  const double cosine = shaft.x / plan;
  arrow.h1 = {q.x + sine * halfWidth, q.y - cosine * halfWidth, q.z};
  arrow.h2 = {q.x - sine * halfWidth, q.y + cosine * halfWidth, q.z};
  return true;
}

void AddArrow(const ArrowPoints& arrow, int headType, Rgba colour, CGeometryBatch& lines,
              CGeometryBatch& triangles) {
  lines.AddLine(arrow.base, arrow.headBase, colour);
  if (!arrow.hasHead) return;
  const Vertex3& t = arrow.tip;
  // Neighbours in this array are neighbours around Q, so (side + 1) % 4 walks the rim and closes
  // it after V2.
  const Vertex3 corners[4] = {arrow.h1, arrow.v1, arrow.h2, arrow.v2};
  switch (headType) {
    case kPlainArrowHead:
      for (int side = 0; side < 4; ++side) {
        const Vertex3& first = corners[side];
        const Vertex3& second = corners[(side + 1) % 4];
        lines.AddLine(t, first, colour);
        lines.AddLine(first, second, colour);
        lines.AddLine(second, t, colour);
      }
      break;
    case kFilledArrowHead:
      for (int side = 0; side < 4; ++side)
        AddTriangle(triangles, t, corners[side], corners[(side + 1) % 4], colour);
      break;
    case kLineArrowHead:
      lines.AddLine(t, arrow.v1, colour);
      lines.AddLine(t, arrow.v2, colour);
      lines.AddLine(t, arrow.h1, colour);
      lines.AddLine(t, arrow.h2, colour);
      break;
    default:
      break;
  }
}
