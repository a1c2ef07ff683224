#pragma once
// Where the structure files and the structure picker put a structure's start and end points.

#include "model/MapTransform.h"

class CGlobalSettings;
class CMeshBlock;
class CNodeStringSegment;

// Where the start and end points of a structure are put: the node positions through the map
// transform (x' = x cos - y sin + x0, y' = y cos + x sin + y0), or as they are.
struct StructurePointMapping {
  bool mapped = false;
  MapTransform transform;
};
// A structure added from picked points is placed in map coordinates (as they are without
// settings).
StructurePointMapping PickedStructureMapping(const CGlobalSettings* settings);
// The readers map node positions only while the mesh is not rotated.
StructurePointMapping ReadStructureMapping(const CGlobalSettings* settings);

// Start and end points of a line structure: nodes (I1, J1) and (I2, J2).
void SetLineEnds(CNodeStringSegment& segment, const CMeshBlock& mesh,
                 const StructurePointMapping& mapping);
// Start and end points of a block structure: the corners of the bounding box of its nodes.
void SetBlockCorners(CNodeStringSegment& segment, const CMeshBlock& mesh,
                     const StructurePointMapping& mapping);
