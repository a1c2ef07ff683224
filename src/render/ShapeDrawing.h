#pragma once
// The shapes of the loaded shapefile layers as geometry: polygons filled and outlined, lines,
// point markers, and the highlighted shape in magenta on top, in the order the scene draws
// them. Plain code: the batches are built once per change and GL only submits them.

#include <vector>

#include "render/GeometryBatch.h"
#include "render/Vector3D.h"

class CShapeObject;

// The driver's point sizes and line widths: smallest and granularity.
struct ShapeSizes {
  float pointMin = 1.0f, pointStep = 1.0f;
  float lineMin = 1.0f, lineStep = 1.0f;
  bool operator==(const ShapeSizes&) const = default;
};

// What the shapes are drawn against.
struct ShapeDrawFrame {
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  // The model extent's width and height set the marker size.
  double modelWidth = 0.0, modelHeight = 0.0;
  int layerCount = 0;  // loaded shapefile layers: colours the lines by layer
  int colorMapType = 1, reverse = 0;
  ShapeSizes sizes;
  bool operator==(const ShapeDrawFrame&) const = default;
};

// One run of geometry drawn with one line width (lines) or as filled triangles.
struct ShapePiece {
  CGeometryBatch batch;
  float lineWidth = 1.0f;
};

// The pieces in drawing order. `store` is the tessellator's vertex store; it grows to the
// largest shape handed to the tessellator (all its rings together).
std::vector<ShapePiece> BuildShapeGeometry(const CShapeObject* shapes, int count,
                                           const ShapeDrawFrame& frame,
                                           std::vector<CVector3D>& store);

// Marker corners around (x, y) at height z, radius r: a circle, triangle, square, diamond,
// inverted triangle (codes 0 to 4 and 6 to 10), the four-point quad (5 and 11); none for other
// codes. Code 12 is the cross, drawn as two strokes (MarkerCross).
std::vector<Vertex3> MarkerCorners(int code, double x, double y, double z, double r);
bool MarkerIsFilled(int code);
// The two strokes of code 12: left to right, then bottom to top.
std::vector<Vertex3> MarkerCross(double x, double y, double z, double r);
// Radius of a marker with the given point-size scale.
double MarkerRadius(const ShapeDrawFrame& frame, double pointSizeScale);

// The ramp's fill alpha for filled polygons.
constexpr float kShapeFillAlpha = 0.7f;
