#pragma once
// The project's side of the node-string tools: adding, selecting, reshaping and deleting the
// inlet and outlet strings of the main boundary group (the node-string group with id 0 of
// case data 0), with the rules that keep a string valid. Refusals are message boxes; the data
// is then left as it was. Made on the stack for one call.

#include "model/MapTransform.h"

class CCaseDataList;
class CCaseMesh;
class CMeshBlock;
class CNodeStringGroup;
class CNodeStringPicking;
class CNodeStringSegment;

// Whether (i, j) lies in the mesh and carries its special (boundary) code.
bool IsBoundaryNode(const CMeshBlock* mesh, int i, int j);

class CNodeStringPicker {
 public:
  // transform: the map transform that the start and end points of an added string go through.
  CNodeStringPicker(CCaseMesh& caseMesh, CNodeStringPicking& picking, CCaseDataList* store,
                    MapTransform transform)
      : m_caseMesh(caseMesh), m_picking(picking), m_store(store), m_transform(transform) {}

  // Null when the data store holds none.
  CNodeStringGroup* GetMainBoundaryGroup();
  // Removes the segment from the group, clearing every reference to it first.
  void RemoveSegmentFromGroup(CNodeStringGroup& group, CNodeStringSegment* segment);

  // 1 when done, else 0 (after a message where a rule was broken).
  int CheckNodeStringRange(int i1, int i2, int j1, int j2);
  int AddNodeString(double x1, double y1, double x2, double y2);
  int SelectNodeStringAt(double x, double y);
  // 0 when no string lies under the point (or the user said no), else the number of strings
  // left in the group.
  int DeleteNodeStringAt(double x, double y, bool confirm);
  void ModifyNodeString(double x1, double y1, double x2, double y2);

 private:
  CCaseMesh& m_caseMesh;
  CNodeStringPicking& m_picking;
  CCaseDataList* m_store;
  MapTransform m_transform;
};
