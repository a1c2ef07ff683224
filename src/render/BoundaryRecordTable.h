#pragma once
// The boundary records a plot layer shows in the plan view, one per node string, structure and
// point discharge of the case, filled by the view whenever the boundary data change: pink grid
// lines over each record's range, a large point for a single node, and for inlet and outlet
// strings an arrow at the middle of the string pointing into the domain or out of it.

#include <vector>

#include "render/FrameSettings.h"
#include "render/GeometryBatch.h"
#include "render/LayerGrid.h"
#include "render/LayerRecord.h"

// What one record shows, positions less the coordinate origin.
struct BoundaryRecordShape {
  std::vector<Vertex3> points;    // a single node
  std::vector<Vertex3> segments;  // pairs of ends
  bool hasArrow = false;
  Vertex3 arrowBase, arrowDirection;  // the arrow ends at base + direction, z 0
};

// The records in table order. A record with a negative or out-of-mesh index shows nothing and
// the later ones are still shown; an inlet or outlet whose middle node has no normal neighbour
// across the string has no outside and no arrow. The arrow is NJ / 20 mean grid spacings long,
// from 1 to 20 of them.
std::vector<BoundaryRecordShape> BuildBoundaryRecordShapes(const std::vector<CLayerRecord>& records,
                                                           const LayerGrid& grid,
                                                           double meanGridSpacing, double originX,
                                                           double originY, double originZ);

class CBoundaryRecordTable {
 public:
  // A new table of count empty records (none for a count below 1).
  void AllocRecordTable(const int& count);
  // Ignored for an index outside the table.
  void SetRecord(const int& index, const int& kind, const int& i1, const int& j1, const int& i2,
                 const int& j2);

  int GetCount() const { return static_cast<int>(m_records.size()); }
  const std::vector<CLayerRecord>& GetRecords() const { return m_records; }
  int GetVisible() const { return m_visible; }
  void SetVisible(const int& visible) { m_visible = visible; }

  // Draws the records over the grid now, less the frame's coordinate origin; nothing while
  // hidden or empty.
  void Draw(const LayerGrid& grid, double meanGridSpacing, const FrameSettings& frame) const;

 private:
  std::vector<CLayerRecord> m_records;
  int m_visible = 1;
};
