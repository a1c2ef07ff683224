#pragma once
// Which shape lies under a point, for the select tool: points within half a marker, line
// segments by their bounding boxes, polygons by the parity of the ray crossings. Plain code.

class CShapeObject;

// The pick's tolerance comes from the model extent; the point is origin-relative.
struct ShapePickFrame {
  double originX = 0.0, originY = 0.0;
  double modelWidth = 0.0, modelHeight = 0.0;
};

enum ShapePickKind { kPickAnyShape = 0, kPickPoints = 1, kPickLines = 2, kPickPolygons = 3 };

// The index of the first shown shape hit, or -1: every point shape first, then the lines, then
// the polygons, each in array order; a kind other than 0 looks at its own shapes only.
int FindShapeAt(const CShapeObject* shapes, int count, double px, double py, int kind,
                const ShapePickFrame& frame);

// Whether the ray from (px, py) towards increasing x crosses the edge from A to B, by the
// crossing rule of the polygon hit tests.
bool SegmentCrossesRay(double px, double py, double ax, double ay, double bx, double by);
