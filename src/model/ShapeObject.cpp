/*
 * Sizes and copies the geometry of a shape and splits its vertices into rings. The setters zero
 * their arrays, so they must run before values are filled in. Counts and arrays are public and may
 * disagree, so Parts works from UsableVertexCount and its own clamped part count instead of the
 * stored ones.
 */
#include "model/ShapeObject.h"

#include <algorithm>

void CShapeObject::SetPartCount(int n) {
  if (n <= 0) return;
  partCount = n;
  partStarts.assign(n, 0);
  partTypes.assign(n, 0);
}

void CShapeObject::SetVertexCount(int n) {
  if (n <= 0) return;
  vertexCount = n;
  for (std::vector<double>* values : {&x, &y, &z, &m}) values->assign(n, 0.0);
}

void CShapeObject::AssignFrom(const CShapeObject& other) {
  shapeType = other.shapeType;
  shapeId = other.shapeId;
  layerNumber = other.layerNumber;
  highlighted = other.highlighted;
  partCount = other.partCount;
  partStarts = other.partStarts;
  partTypes = other.partTypes;
  vertexCount = other.vertexCount;
  x = other.x;
  y = other.y;
  z = other.z;
  m = other.m;
  bounds = other.bounds;
}

void CShapeObject::ResetDisplaySettings() {
  // One default shape, built on the first call, supplies the values, so a changed default in the
  // class takes effect here too.
  static const CShapeObject fresh;
  shown = fresh.shown;
  pointColour = fresh.pointColour;
  lineColour = fresh.lineColour;
  fillColour = fresh.fillColour;
  size = fresh.size;
  filled = fresh.filled;
  markerIndex = fresh.markerIndex;
  pointSizeScale = fresh.pointSizeScale;
}

int CShapeObject::UsableVertexCount() const {
  // The shortest of the four arrays sets the limit, so one index is valid in all of them.
  const std::size_t held = std::min({x.size(), y.size(), z.size(), m.size()});
  return std::clamp(vertexCount, 0, static_cast<int>(held));
}

std::vector<CShapeObject::Part> CShapeObject::Parts() const {
  const int vertices = UsableVertexCount();
  const int parts = std::clamp(partCount, 0, static_cast<int>(partStarts.size()));
  std::vector<Part> runs;
  if (vertices == 0) return runs;
  if (parts == 0) {
    runs.push_back({0, vertices});
    return runs;
  }
  int previous = -1;
  for (int i = 0; i < parts; ++i) {
    const int first = partStarts[i];
    // With 10 vertices, starts 0, 4, 3, 7 give the runs (0, 4), (4, 3), (7, 3): the 3 is dropped.
    // If every start is dropped, the result is empty.
    if (first < 0 || first >= vertices || first <= previous) continue;
    previous = first;
    // A ring runs to the next start that lies beyond it, or to the last vertex.
    int end = vertices;
    for (int j = i + 1; j < parts; ++j)
      if (partStarts[j] > first) {
        // A next start beyond the vertices still ends the ring at the last one: starts 0, 12 with
        // 10 vertices give (0, 10).
        end = std::min(partStarts[j], vertices);
        break;
      }
    runs.push_back({first, end - first});
  }
  return runs;
}
