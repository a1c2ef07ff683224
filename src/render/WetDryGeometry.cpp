#include "render/WetDryGeometry.h"

#include "render/TriangleNormal.h"

namespace {

// Where a corner of the shading sits, and the height its normal is computed from: the water
// surface is exaggerated 15 times for the normal so that its slight slopes still show in the
// lighting.
double ShadingHeight(const LayerCorner& corner, bool onSurface) {
  return onSurface ? corner.surface : corner.z;
}
double NormalHeight(const LayerCorner& corner, bool onSurface) {
  return onSurface ? 15.0 * corner.surface : corner.z;
}

// The corner whose wetness differs from the other two, for a triangle with one or two dry
// corners: the dry one when there is one, otherwise the wet one.
int OddCorner(const bool dry[3], int dryCount) {
  const bool oddIsDry = dryCount == 1;
  for (int k = 0; k < 3; ++k)
    if (dry[k] == oddIsDry) return k;
  return 0;
}

}  // namespace

LayerCorner CrossingPoint(const LayerCorner& a, const LayerCorner& b, double threshold) {
  if (b.depth == a.depth) return a;
  const double t = (threshold - a.depth) / (b.depth - a.depth);
  LayerCorner p;
  p.x = a.x + t * (b.x - a.x);
  p.y = a.y + t * (b.y - a.y);
  p.z = a.z + t * (b.z - a.z);
  p.surface = a.surface + t * (b.surface - a.surface);
  p.value = a.value + t * (b.value - a.value);
  p.depth = threshold;
  return p;
}

void AddWetPart(const LayerCorner& a, const LayerCorner& b, const LayerCorner& c, double threshold,
                bool onSurface, const CRampColours& ramp, float alpha, CGeometryBatch& triangles,
                CGeometryBatch& walls) {
  const LayerCorner* corners[3] = {&a, &b, &c};
  const bool dry[3] = {a.depth < threshold, b.depth < threshold, c.depth < threshold};
  const int dryCount = int(dry[0]) + int(dry[1]) + int(dry[2]);
  if (dryCount == 0 || dryCount == 3) return;

  double nx, ny, nz;
  TriangleNormal(a.x, a.y, NormalHeight(a, onSurface), b.x, b.y, NormalHeight(b, onSurface), c.x,
                 c.y, NormalHeight(c, onSurface), nx, ny, nz);
  triangles.SetNormal(nx, ny, nz);
  const auto add = [&](const LayerCorner& p) {
    triangles.AddVertex(p.x, p.y, ShadingHeight(p, onSurface), ramp(p.value, alpha));
  };

  const int odd = OddCorner(dry, dryCount);
  const LayerCorner& o = *corners[odd];
  const LayerCorner& next = *corners[(odd + 1) % 3];
  const LayerCorner& previous = *corners[(odd + 2) % 3];
  // The wet part's edge along the dry line, in the part's winding.
  LayerCorner lineStart, lineEnd;
  if (dryCount == 1) {
    // The quad (Q, P, next, previous), P and Q where the water ends on the edges from the dry
    // corner.
    lineEnd = CrossingPoint(o, next, threshold);
    lineStart = CrossingPoint(o, previous, threshold);
    add(lineStart);
    add(lineEnd);
    add(next);
    add(lineStart);
    add(next);
    add(previous);
  } else {
    lineStart = CrossingPoint(o, next, threshold);
    lineEnd = CrossingPoint(o, previous, threshold);
    add(o);
    add(lineStart);
    add(lineEnd);
  }
  if (!onSurface) return;

  // The water's face along the dry line, from its far end back to its start; it keeps the wet
  // part's normal, so that it is lit as the water it closes.
  walls.SetNormal(nx, ny, nz);
  const Rgba endColour = ramp(lineEnd.value, alpha);
  const Rgba startColour = ramp(lineStart.value, alpha);
  walls.AddVertex(lineEnd.x, lineEnd.y, lineEnd.surface, endColour);
  walls.AddVertex(lineEnd.x, lineEnd.y, lineEnd.z, endColour);
  walls.AddVertex(lineStart.x, lineStart.y, lineStart.z, startColour);
  walls.AddVertex(lineEnd.x, lineEnd.y, lineEnd.surface, endColour);
  walls.AddVertex(lineStart.x, lineStart.y, lineStart.z, startColour);
  walls.AddVertex(lineStart.x, lineStart.y, lineStart.surface, startColour);
}

void AddDryPatch(const LayerCorner& a, const LayerCorner& b, const LayerCorner& c, double threshold,
                 double lift, float alpha, CGeometryBatch& patches) {
  const LayerCorner* corners[3] = {&a, &b, &c};
  const bool dry[3] = {a.depth <= threshold, b.depth <= threshold, c.depth <= threshold};
  const int dryCount = int(dry[0]) + int(dry[1]) + int(dry[2]);
  if (dryCount == 0) return;

  const Rgba grey = ToRgba(0.8f, 0.8f, 0.8f, alpha);
  if (patches.HasNormals()) {
    double nx, ny, nz;
    TriangleNormal(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, nx, ny, nz);
    patches.SetNormal(nx, ny, nz);
  }
  const auto add = [&](const LayerCorner& p, double u, double v) {
    patches.SetTexCoord(u, v);
    patches.AddVertex(p.x, p.y, p.z + lift, grey);
  };
  // A quad whose last corner repeats its third is that one triangle.
  const auto addTriangle = [&](const LayerCorner& p, const LayerCorner& q, const LayerCorner& r) {
    add(p, 0.0, 0.0);
    add(q, 1.0, 0.0);
    add(r, 1.0, 1.0);
  };

  if (dryCount == 3) {
    addTriangle(a, b, c);
    return;
  }
  const int odd = OddCorner(dry, dryCount);
  const LayerCorner& o = *corners[odd];
  const LayerCorner& next = *corners[(odd + 1) % 3];
  const LayerCorner& previous = *corners[(odd + 2) % 3];
  if (dryCount == 1) {
    addTriangle(o, CrossingPoint(o, next, threshold), CrossingPoint(o, previous, threshold));
    return;
  }
  // Two dry corners: the quad from them to where the water begins on the wet corner's edges.
  const LayerCorner towardsNext = CrossingPoint(o, next, threshold);
  const LayerCorner towardsPrevious = CrossingPoint(o, previous, threshold);
  add(next, 0.0, 0.0);
  add(previous, 1.0, 0.0);
  add(towardsPrevious, 1.0, 1.0);
  add(next, 0.0, 0.0);
  add(towardsPrevious, 1.0, 1.0);
  add(towardsNext, 0.0, 1.0);
}

void AddSideWall(const LayerCorner& a, const LayerCorner& b, const CRampColours& valueRamp,
                 const CRampColours& heightRamp, float alpha, CGeometryBatch& quads) {
  if (quads.HasNormals()) {
    // The wall's own horizontal normal, as the boundary walls have theirs.
    double nx, ny, nz;
    TriangleNormal(a.x, a.y, a.surface, a.x, a.y, a.z, b.x, b.y, b.z, nx, ny, nz);
    quads.SetNormal(nx, ny, nz);
  }
  const Rgba aTop = valueRamp(a.value, alpha), bTop = valueRamp(b.value, alpha);
  const Rgba aBed = heightRamp(a.z, alpha), bBed = heightRamp(b.z, alpha);
  quads.AddVertex(a.x, a.y, a.surface, aTop);
  quads.AddVertex(a.x, a.y, a.z, aBed);
  quads.AddVertex(b.x, b.y, b.z, bBed);
  quads.AddVertex(a.x, a.y, a.surface, aTop);
  quads.AddVertex(b.x, b.y, b.z, bBed);
  quads.AddVertex(b.x, b.y, b.surface, bTop);
}

void AddBoundaryWall(const Vertex3& a, const Vertex3& b, double base, bool frame3D, int lineColour,
                     int wallColour, CGeometryBatch& lines, CGeometryBatch& walls) {
  lines.AddLine(a, b, PackedToRgba(lineColour));
  if (!frame3D) return;

  const double dx = b.x - a.x, dy = b.y - a.y, h = b.z - base;
  walls.SetNormal(dy * h, -h * dx, 0.0);
  const Rgba colour = PackedToRgba(wallColour);
  const auto add = [&](double x, double y, double z, double u, double v) {
    walls.SetTexCoord(u, v);
    walls.AddVertex(x, y, z, colour);
  };
  add(a.x, a.y, a.z, 0.0, 0.0);
  add(b.x, b.y, b.z, 1.0, 0.0);
  add(b.x, b.y, base, 1.0, 1.0);
  add(a.x, a.y, a.z, 0.0, 0.0);
  add(b.x, b.y, base, 1.0, 1.0);
  add(a.x, a.y, base, 0.0, 1.0);
}

Rgba SurfaceFanColour(double z, double sMin, double sMax) {
  const double span = sMax - sMin;
  const double belowTop = span != 0.0 ? (sMax - z) / span : 0.0;
  const float red = float((175.0 + 75.0 * belowTop) / 255.0);
  const float greyBlue = float((125.0 + 125.0 * belowTop) / 255.0);
  return ToRgba(red, greyBlue, greyBlue, 1.0f);
}

void AddSurfaceFan(const LayerCorner corners[4], int mode, double d, double meshZSpan, double sMin,
                   double sMax, CGeometryBatch& triangles) {
  if (mode != 0 && mode != 1) return;
  const double drop = mode == 1 ? d + 0.01 * meshZSpan : d;

  Vertex3 centre;
  for (int k = 0; k < 4; ++k) {
    centre.x += corners[k].x;
    centre.y += corners[k].y;
    centre.z += corners[k].z;
  }
  centre.x /= 4.0;
  centre.y /= 4.0;
  centre.z /= 4.0;
  const Rgba centreColour = SurfaceFanColour(centre.z, sMin, sMax);

  for (int k = 0; k < 4; ++k) {
    const LayerCorner& p = corners[k];
    const LayerCorner& q = corners[(k + 1) % 4];
    double nx, ny, nz;
    TriangleNormal(p.x, p.y, p.z, q.x, q.y, q.z, centre.x, centre.y, centre.z, nx, ny, nz);
    triangles.SetNormal(nx, ny, nz);
    triangles.SetTexCoord(0.0, 0.0);
    triangles.AddVertex(p.x, p.y, p.z - drop, SurfaceFanColour(p.z, sMin, sMax));
    triangles.SetTexCoord(1.0, 0.0);
    triangles.AddVertex(q.x, q.y, q.z - drop, SurfaceFanColour(q.z, sMin, sMax));
    triangles.SetTexCoord(1.0, 1.0);
    triangles.AddVertex(centre.x, centre.y, centre.z - drop, centreColour);
  }
}
