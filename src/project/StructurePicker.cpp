/*
 * Turns two mouse points into a hydraulic structure of the loaded case and finds or removes
 * structures under one point. An add locates both points in the current mesh block, orders their
 * node indexes into a block, checks it against the rules for that structure, and only then appends
 * a segment, makes it current and places its end points. The mesh block keeps just its last
 * located node, and the picking object holds raw pointers to the current structures, so locating
 * and deleting each depend on the order of their steps.
 */
#include "project/StructurePicker.h"

#include <algorithm>
#include <cstddef>

#include "model/CaseData.h"
#include "model/MeshBlock.h"
#include "model/NodeStringGroup.h"
#include "platform/Platform.h"
#include "project/BoundaryState.h"
#include "project/CaseMesh.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"

namespace {

const char kRefusalCaption[] = "QOVA_GUI-File Error";
const char kQuestionCaption[] = "QOVA-GUI-Question";
const char kLineGroup[] = "OneLineDike";
const char kDischargeGroup[] = "POINTDISCHARGE";

// Node ranges of a picked block, both ends inclusive. LocatePickedBlock fills it with i1 <= i2 and
// j1 <= j2, and the overlap tests below rely on that order.
struct NodeBlock {
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
};

// The second test compares the flat index with the nodes really stored, so a block whose ni and nj
// are set but whose node array is shorter is refused too.
bool MeshHoldsNode(const CMeshBlock& mesh, int i, int j) {
  if (i < 0 || j < 0 || i >= mesh.ni || j >= mesh.nj) return false;
  return static_cast<std::size_t>(mesh.NodeIndex(i, j)) < mesh.Nodes().size();
}

// The block spanned by the mesh nodes nearest to the two picked points, smaller index first.
bool LocatePickedBlock(CMeshBlock* mesh, double x1, double y1, double x2, double y2,
                       NodeBlock& block) {
  if (!mesh) return false;
  mesh->LocatePoint(x1, y1);
  // The second LocatePoint overwrites nearestI and nearestJ, so the first result is copied before
  // that call.
  const int firstI = mesh->nearestI, firstJ = mesh->nearestJ;
  mesh->LocatePoint(x2, y2);
  const int secondI = mesh->nearestI, secondJ = mesh->nearestJ;
  if (!MeshHoldsNode(*mesh, firstI, firstJ) || !MeshHoldsNode(*mesh, secondI, secondJ))
    return false;
  block = {std::min(firstI, secondI), std::min(firstJ, secondJ), std::max(firstI, secondI),
           std::max(firstJ, secondJ)};
  return true;
}

// Ranges that touch at their ends overlap too.
bool RangesMeet(int from1, int to1, int from2, int to2) { return to1 >= from2 && from1 <= to2; }

// Two blocks share a node only when their ranges meet in both directions. The segment's ends are
// put in order first, as they may be stored either way round. Blocks I 2-4, J 3-5 and I 4-6, J 5-7
// share node (4, 5).
bool BlocksShareANode(const NodeBlock& a, const CNodeStringSegment& s) {
  return RangesMeet(a.i1, a.i2, std::min(s.I1, s.I2), std::max(s.I1, s.I2)) &&
         RangesMeet(a.j1, a.j2, std::min(s.J1, s.J2), std::max(s.J1, s.J2));
}

bool SameBlock(const NodeBlock& a, const CNodeStringSegment& s) {
  return a.i1 == std::min(s.I1, s.I2) && a.i2 == std::max(s.I1, s.I2) &&
         a.j1 == std::min(s.J1, s.J2) && a.j2 == std::max(s.J1, s.J2);
}

}  // namespace

// Null both without a loaded case and when the case has no group of that name; the callers treat
// the two alike.
CNodeStringGroup* CStructurePicker::Group(const char* name) const {
  CCaseData* caseData = MainCaseData(m_store);
  return caseData ? caseData->PeekNodeStringGroup(name) : nullptr;
}

// Tests run from shape to length to overlap, and the first one that fails shows its message. The
// length test counts i2 - i1 + 1, so a range given in descending order is refused as too short.
bool CStructurePicker::CheckOneLineDike(int i1, int i2, int j1, int j2) {
  // Refuses a single node as well as a range that extends in both directions. After this exactly
  // one direction varies.
  if ((i1 == i2 && j1 == j2) || (i1 != i2 && j1 != j2)) {
    ShowError("One Line Dike must be along constant I or J line.", kRefusalCaption);
    return false;
  }
  // In 64 bits: the range may come from anywhere.
  if (static_cast<long long>(i2) - i1 + 1 < 3 && static_cast<long long>(j2) - j1 + 1 < 3) {
    ShowError("One Line Dike must contain at least three nodes.", kRefusalCaption);
    return false;
  }
  const bool alongI = j1 == j2;
  // Only dikes on the same grid line are compared, so a dike that crosses another one passes. With
  // I 2-5 on J 3 present, I 5-9 on J 3 is refused because node 5 belongs to both.
  if (const CNodeStringGroup* group = Group(kLineGroup)) {
    for (const auto& s : *group) {
      const bool overlaps = alongI ? s->J1 == j1 && s->J2 == j1 && RangesMeet(s->I1, s->I2, i1, i2)
                                   : s->I1 == i1 && s->I2 == i1 && RangesMeet(s->J1, s->J2, j1, j2);
      if (overlaps) {
        ShowError("One Line Dike must not be overlapping.", kRefusalCaption);
        return false;
      }
    }
  }
  return true;
}

bool CStructurePicker::AddOneLineDike(double x1, double y1, double x2, double y2, bool breaching,
                                      const StructurePointMapping& mapping) {
  NodeBlock block;
  CNodeStringGroup* group = Group(kLineGroup);
  if (!group || !LocatePickedBlock(m_caseMesh.m_pMesh, x1, y1, x2, y2, block)) return false;
  if (breaching) {
    if (block.i2 - block.i1 < 1 || block.j2 - block.j1 < 1) {
      ShowError("For breaching simulation, levees must be at least two-lined wide.",
                kRefusalCaption);
      return false;
    }
  } else if (!CheckOneLineDike(block.i1, block.i2, block.j1, block.j2)) {
    return false;
  }
  CNodeStringSegment* dike = group->AddSegment();
  m_picking.m_pCurrentStructure = dike;
  // The argument order here is i1, j1, i2, j2, unlike the i1, i2, j1, j2 of CheckOneLineDike.
  // SetLineEnds reads the indexes back from the segment, so the range is set before it.
  dike->SetIndexRange(block.i1, block.j1, block.i2, block.j2);
  dike->SetKind(-1);
  SetLineEnds(*dike, *m_caseMesh.m_pMesh, mapping);
  return true;
}

bool CStructurePicker::AddPointDischarge(double x1, double y1, double x2, double y2,
                                         const StructurePointMapping& mapping) {
  NodeBlock block;
  CNodeStringGroup* group = Group(kDischargeGroup);
  if (!group || !LocatePickedBlock(m_caseMesh.m_pMesh, x1, y1, x2, y2, block)) return false;
  m_boundary.m_pPointDischargeGroup = group;
  // A block equal to an existing one is accepted: an intake and a spill may share a node.
  for (const auto& s : *group) {
    // With I 2-4, J 3-5 present, the same block passes, while I 4-6, J 5-7 is refused for sharing
    // just one corner node.
    if (BlocksShareANode(block, *s) && !SameBlock(block, *s)) {
      ShowError("Point discharge must not be overlapped!", kRefusalCaption);
      return false;
    }
  }
  CNodeStringSegment* discharge = group->AddSegment();
  m_picking.m_pCurrentPointDischarge = discharge;
  discharge->SetIndexRange(block.i1, block.j1, block.i2, block.j2);
  discharge->SetKind(0);
  SetBlockCorners(*discharge, *m_caseMesh.m_pMesh, mapping);
  return true;
}

bool CStructurePicker::SelectPointDischargeAt(double x, double y) {
  CNodeStringGroup* group = Group(kDischargeGroup);
  CNodeStringSegment* picked = group ? group->GetSegmentAtPoint(x, y) : nullptr;
  if (!picked) return false;
  m_picking.m_pCurrentPointDischarge = picked;
  return true;
}

void CStructurePicker::DeleteSegmentAt(const char* groupName, double x, double y, bool ask,
                                       const char* question) {
  CNodeStringGroup* group = Group(groupName);
  const CNodeStringSegment* picked = group ? group->GetSegmentAtPoint(x, y) : nullptr;
  if (!picked) return;
  if (ask && !AskYesNo(question, kQuestionCaption)) return;
  // Forget runs while the segment still exists, so the picking object is not left pointing at a
  // removed one.
  m_picking.Forget(picked);
  // The segment picked is now the head, so the same point removes that very segment.
  group->RemoveSegmentAtPoint(x, y);
}

void CStructurePicker::DeleteOneLineDikeAt(double x, double y, bool ask) {
  DeleteSegmentAt(kLineGroup, x, y, ask,
                  "Are you sure you want to delete the selected hydraulic structure?");
}

void CStructurePicker::DeletePointDischargeAt(double x, double y, bool ask) {
  DeleteSegmentAt(kDischargeGroup, x, y, ask,
                  "Are you sure you want to delete the selected point discharge?");
}
