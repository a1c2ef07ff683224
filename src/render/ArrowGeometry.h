#pragma once
// One arrow as the velocity field and the boundary arrows draw it: a shaft from the base P to the
// head base Q and a four-sided pyramid head from the tip T back to the cross H1-V1-H2-V2 around
// Q, H1 and H2 beside the shaft in the plan, V1 and V2 above and below it. The head is
// 1 / z scale as high as it is wide, so that after the scene's z scaling it stands as far from
// the shaft in height as in the plan. Plain code: the corners go into batches.

#include "render/GeometryBatch.h"

// Degrees to radians, the factor the head angle has always been turned with.
constexpr double kArrowDegreesToRadians = 0.017453292222222222;
// How close to vertical an arrow may point and still have a horizontal direction.
constexpr double kPlainArrowTolerance = 1e-10;
constexpr double kProjectedArrowTolerance = 1e-8;

// Head types of the Vector page.
constexpr int kPlainArrowHead = 0;   // "Plain": four wire triangles
constexpr int kFilledArrowHead = 1;  // "Filled": four lit triangles
constexpr int kLineArrowHead = 2;    // "Line": four barbs

struct ArrowShape {
  // 0: every arrow is `length` long; 1: an arrow of magnitude `magnitude` is `length` long and
  // the others in proportion.
  int sizingType = 1;
  double length = 0.5;
  double magnitude = 1.0;
  double headLength = 0.2;  // fraction of the arrow
  double headAngle = 20.0;  // degrees, between the shaft and a side of the head
  double zScale = 1.0;
  double tolerance = kPlainArrowTolerance;
};

// The surface an arrow is laid into: the plane through the base and its neighbours along I and J.
struct ArrowPlane {
  Vertex3 iNeighbour, jNeighbour;
};

struct ArrowPoints {
  Vertex3 base, tip, headBase;
  Vertex3 h1, v1, h2, v2;
  // False for an arrow with no horizontal direction (straight up or down) or no head length:
  // its corners are undefined and it is drawn as its shaft only.
  bool hasHead = false;
};

// The arrow from base along direction, or false when it has no length: a direction of at most
// 1e-15, a scaled arrow measured against a magnitude of 0, or (laid into a plane) a direction
// across the plane. A plane through collinear points lays nothing: the arrow stays as it is.
bool ComputeArrow(const Vertex3& base, const Vertex3& direction, const ArrowShape& shape,
                  const ArrowPlane* plane, ArrowPoints& arrow);

// The shaft P-Q and the head of the type, apex T, base corners in the order H1, V1, H2, V2:
// "Plain" and "Line" into lines, "Filled" into triangles (each with the normal
// (T - first corner) x (first corner - second corner)); any other type, the shaft only.
void AddArrow(const ArrowPoints& arrow, int headType, Rgba colour, CGeometryBatch& lines,
              CGeometryBatch& triangles);
