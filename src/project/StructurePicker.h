#pragma once
// Adding, checking, picking and deleting the hydraulic structures of the loaded case with the
// mouse: one-line dikes and levee bands in the group "OneLineDike", point discharges in
// "POINTDISCHARGE". Picked points are located in the current mesh block; a refusal shows its
// message and changes nothing.

#include "project/StructurePlacement.h"

class CBoundaryState;
class CCaseDataList;
class CCaseMesh;
class CNodeStringGroup;
class CNodeStringPicking;

class CStructurePicker {
 public:
  CStructurePicker(CCaseMesh& caseMesh, CBoundaryState& boundary, CNodeStringPicking& picking,
                   CCaseDataList* store)
      : m_caseMesh(caseMesh), m_boundary(boundary), m_picking(picking), m_store(store) {}

  // Whether a one-line dike over the 0-based range may be added.
  bool CheckOneLineDike(int i1, int i2, int j1, int j2);
  // A one-line structure (kind -1) between the nodes nearest the two points, made current;
  // with breaching a levee band at least two grid lines wide in each direction instead.
  bool AddOneLineDike(double x1, double y1, double x2, double y2, bool breaching,
                      const StructurePointMapping& mapping);
  // With ask only after the question; nothing happens when no structure lies under the point.
  void DeleteOneLineDikeAt(double x, double y, bool ask);
  // A point discharge over the block the nodes nearest the two points span, made current;
  // refused when it shares a node with another one, unless it covers just the same block.
  bool AddPointDischarge(double x1, double y1, double x2, double y2,
                         const StructurePointMapping& mapping);
  // The discharge under the point becomes the current one; false (the current one stays) when
  // there is none.
  bool SelectPointDischargeAt(double x, double y);
  void DeletePointDischargeAt(double x, double y, bool ask);

 private:
  CNodeStringGroup* Group(const char* name) const;
  void DeleteSegmentAt(const char* groupName, double x, double y, bool ask, const char* question);

  CCaseMesh& m_caseMesh;
  CBoundaryState& m_boundary;
  CNodeStringPicking& m_picking;
  CCaseDataList* m_store;
};
