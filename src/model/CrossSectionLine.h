#pragma once
// A measured cross section: its survey points in order along the section, each with index
// slots that the cross-section tools fill.

#include <vector>

#include "model/MeshNode.h"

// Qt's keyword macro of that name would swallow the member below in windows code.
#pragma push_macro("slots")
#undef slots

// x, y, z and code lead as in a mesh node; code is the point's place along its section.
class CCrossSectionPoint : public CMeshNode {
 public:
  int slotCount = 0;
  std::vector<int> slots;

  // Drops the old slots: n slots, each -1.
  void AllocateSlots(int n);
  // An index outside the slots is ignored.
  void SetSlot(int i, int value);
};

class CCrossSectionLine {
 public:
  std::vector<CCrossSectionPoint> points;
  double xMin = 1e20;
  double xMax = -1e20;
  double yMin = 1e20;
  double yMax = -1e20;
  int pointCount = 0;
  int slotsPerPoint = 4;

  // Appends a point with slotsPerPoint empty slots unless it lies within 1e-10 of the last one;
  // the extents grow to include it.
  void AddPoint(double x, double y, double z, int code);
  // Empties the line for refilling; the extents stay.
  void Clear();
};

#pragma pop_macro("slots")
