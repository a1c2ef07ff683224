#pragma once
// One shape of a loaded shapefile layer: its geometry as the shapefile gives it (type, parts,
// vertices with their measures, bounds) and the display settings the scene draws it with
// (layer, shown flag, colours, size, fill, highlight, marker). The shapefile reader fills it;
// the project keeps the shapes of every loaded layer and the scene draws and picks them.

#include <array>
#include <vector>

class CShapeObject {
 public:
  // One part as a run of vertices: [first, first + count).
  struct Part {
    int first = 0;
    int count = 0;
  };

  CShapeObject() = default;
  virtual ~CShapeObject() = default;
  // Layers of hundreds of thousands of shapes move between arrays without copying a vertex.
  CShapeObject(const CShapeObject&) = default;
  CShapeObject(CShapeObject&&) noexcept = default;
  CShapeObject& operator=(const CShapeObject&) = default;
  CShapeObject& operator=(CShapeObject&&) noexcept = default;

  // n > 0: n parts with new start and type arrays (all 0); otherwise nothing changes.
  void SetPartCount(int n);
  // n > 0: n vertices with new X, Y, Z and M arrays (all 0); otherwise nothing changes.
  void SetVertexCount(int n);
  // Geometry, type, id, layer and highlight only: the target keeps its own colours, size, fill,
  // marker, point-size scale and shown flag.
  void AssignFrom(const CShapeObject& other);
  // What AssignFrom into a fresh shape leaves, without copying the geometry: the colours, size,
  // fill, marker, point-size scale and shown flag go back to the constructor's values.
  void ResetDisplaySettings();

  // The vertices every array really holds, at most the vertex count.
  int UsableVertexCount() const;
  // The shape's rings as vertex runs, each checked against the usable vertices: a shape
  // without rings is one run of all its vertices; a start outside the vertices, or not beyond
  // the one before, leaves that ring out, so a damaged record can never make the drawing read past
  // its arrays.
  std::vector<Part> Parts() const;

  bool IsPoint() const { return shapeType == 1 || shapeType == 11 || shapeType == 21; }
  bool IsMultiPoint() const { return shapeType == 8 || shapeType == 18 || shapeType == 28; }
  bool IsArc() const { return shapeType == 3 || shapeType == 13 || shapeType == 23; }
  // The multipatch is drawn and picked as a polygon, but never highlighted as one.
  bool IsPolygon() const { return IsRing() || shapeType == 31; }
  bool IsRing() const { return shapeType == 5 || shapeType == 15 || shapeType == 25; }
  double MMin() const { return bounds[3]; }
  double MMax() const { return bounds[7]; }
  // Without measures (M minimum equal to M maximum) a shape takes its own colours.
  bool HasMeasures() const { return MMin() != MMax(); }

  int shapeType = 0;
  int shapeId = -1;
  int partCount = 0;
  std::vector<int> partStarts;
  std::vector<int> partTypes;
  int vertexCount = 0;
  std::vector<double> x, y, z, m;
  // xmin, ymin, zmin, mmin, xmax, ymax, zmax, mmax
  std::array<double, 8> bounds{};
  int layerNumber = -1;
  int shown = 1;
  int pointColour = 0;  // packed, red in the lowest byte
  int lineColour = 0;
  int fillColour = 0xc8ffff;
  int size = 2;  // line width or point size, in steps of the driver's granularity
  int filled = 1;
  int highlighted = 0;
  int markerIndex = -1;
  double pointSizeScale = 1.0;
};
