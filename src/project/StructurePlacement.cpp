/*
 * Places a structure's start and end points from the mesh nodes its index range names. A mapping
 * is chosen first, from the settings and from whether the structure was picked or read; the two
 * setters then send node positions through it. Both setters read I1 to J2 from the segment, so the
 * range must be set and lie inside the mesh beforehand.
 */
#include "project/StructurePlacement.h"

#include <algorithm>

#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/NodeStringSegment.h"

StructurePointMapping PickedStructureMapping(const CGlobalSettings* settings) {
  if (!settings) return {};
  return {true, MapTransform::Of(settings)};
}

StructurePointMapping ReadStructureMapping(const CGlobalSettings* settings) {
  // An empty mapping has mapped false, so node positions are used unchanged.
  if (!settings || settings->meshRotated != 0) return {};
  return PickedStructureMapping(settings);
}

namespace {

struct MapPoint {
  double x, y;
};

MapPoint Mapped(double x, double y, const StructurePointMapping& m) {
  MapPoint point{x, y};
  if (m.mapped) m.transform.ToMap(x, y, point.x, point.y);
  return point;
}

}  // namespace

void SetLineEnds(CNodeStringSegment& segment, const CMeshBlock& mesh,
                 const StructurePointMapping& mapping) {
  const CMeshNode& first = mesh.Node(segment.I1, segment.J1);
  const CMeshNode& last = mesh.Node(segment.I2, segment.J2);
  const MapPoint start = Mapped(first.x, first.y, mapping);
  const MapPoint end = Mapped(last.x, last.y, mapping);
  segment.SetStartPoint(start.x, start.y);
  segment.SetEndPoint(end.x, end.y);
}

void SetBlockCorners(CNodeStringSegment& segment, const CMeshBlock& mesh,
                     const StructurePointMapping& mapping) {
  const CMeshNode& first = mesh.Node(segment.I1, segment.J1);
  double xMin = first.x, xMax = first.x, yMin = first.y, yMax = first.y;
  for (int j = std::min(segment.J1, segment.J2); j <= std::max(segment.J1, segment.J2); ++j)
    for (int i = std::min(segment.I1, segment.I2); i <= std::max(segment.I1, segment.I2); ++i) {
      const CMeshNode& node = mesh.Node(i, j);
      xMin = std::min(xMin, node.x);
      xMax = std::max(xMax, node.x);
      yMin = std::min(yMin, node.y);
      yMax = std::max(yMax, node.y);
    }
  // The box is taken in mesh coordinates and only its two corners are mapped. With cosine 0, sine
  // 1 and no offset, corners (0, 0) and (10, 5) become (0, 0) and (-5, 10), so the start point
  // need not hold the smaller x.
  const MapPoint low = Mapped(xMin, yMin, mapping);
  const MapPoint high = Mapped(xMax, yMax, mapping);
  segment.SetStartPoint(low.x, low.y);
  segment.SetEndPoint(high.x, high.y);
}
