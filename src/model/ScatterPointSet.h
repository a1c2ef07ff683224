#pragma once
// Loose survey points of the data store: an imported scatter-point file, or the points and
// ordered sections of a measured cross-section file. The set carries a local frame like the
// mesh blocks: global X = cosA x - sinA y + x0, global Y = sinA x + cosA y + y0.

#include <string>
#include <vector>

#include "model/CrossSectionLine.h"
#include "model/LargeArrays.h"
#include "model/MeshNode.h"
#include "model/NamedList.h"

class CScatterPointSet : public CNamedItem {
 public:
  CScatterPointSet() = default;
  CScatterPointSet(const std::string& name, int id) : CNamedItem(name, id) {}

  // Replaces the points by n points at zero; 0 (nothing changes) for a negative n.
  int SetUp(const std::string& name, int id, int n);
  // Replaces the sections by n empty ones; 0 (nothing changes) for a negative n.
  int AllocateLines(int n);
  // Keeps the global position of every point (not of the sections); 0 (nothing changes) for a
  // frame whose cosA and sinA are both 0.
  int ChangeLocalFrame(double newX0, double newY0, double newCosA, double newSinA);
  double LocalToGlobalX(double localX, double localY) const;
  double LocalToGlobalY(double localX, double localY) const;

  int pointCount = 0;
  LargeVector<CMeshNode> points;
  int lineCount = 0;
  std::vector<CCrossSectionLine> lines;
  double x0 = 0.0;
  double y0 = 0.0;
  double cosA = 1.0;
  double sinA = 0.0;
};
