/*
 * Whole node-string groups are copied between the live case and numbered snapshot groups stored in
 * the same case data. Save copies live to snapshot and PutBack copies the other way, both through
 * CopyWholeGroup, which empties the target and rebuilds it segment by segment. Copies share no
 * data sets, so later edits of the live strings leave a snapshot unchanged.
 */
#include "view/NodeStringSnapshots.h"

#include <memory>
#include <vector>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "view/EditedCase.h"

namespace NodeStringSnapshots {

namespace {

// A data set copied with its lists in their own order (CopyFrom turns them round).
void CopyDataSetInOrder(const CDataSet& source, CDataSet& target) {
  // Two copies cancel the reversal: A, B, C becomes C, B, A in the temporary set and A, B, C again
  // in the target.
  CDataSet reversed;
  reversed.CopyFrom(source);
  target.Clear();
  target.CopyFrom(reversed);
}

void CopySegment(const CNodeStringSegment& from, CNodeStringSegment& to) {
  to.kind = from.kind;
  to.flowBCType = from.flowBCType;
  to.sedimentBCType = from.sedimentBCType;
  to.I1 = from.I1, to.J1 = from.J1, to.I2 = from.I2, to.J2 = from.J2;
  to.hydrographFile = from.hydrographFile;
  to.suspendedLoadFile = from.suspendedLoadFile;
  to.bedloadFile = from.bedloadFile;
  to.outletSeriesFile = from.outletSeriesFile;
  to.startX = from.startX, to.startY = from.startY;
  to.endX = from.endX, to.endY = from.endY;
  to.bcValue = from.bcValue;
  to.flowAngle = from.flowAngle;
  to.tidalFlag = from.tidalFlag;
  if (!from.dataSet) {
    to.dataSet.reset();
    return;
  }
  // The copy owns a new data set with the same name and id; sharing the source's would let an edit
  // reach into the snapshot.
  to.dataSet = std::make_unique<CDataSet>(from.dataSet->GetName(), from.dataSet->GetId());
  CopyDataSetInOrder(*from.dataSet, *to.dataSet);
}

// With make false a missing snapshot gives null, which lets PutBack skip a group that was not
// saved under this number.
CNodeStringGroup* SnapshotGroup(CCaseData& caseData, int group, int n, bool make) {
  const std::string name = CEditedCase::SnapshotName(group, n);
  CNodeStringGroup* snapshot = caseData.PeekNodeStringGroup(name);
  if (snapshot || !make) return snapshot;
  caseData.AddNodeStringGroup(name, -n);
  return caseData.PeekNodeStringGroup(name);
}

}  // namespace

void CopyWholeGroup(const CNodeStringGroup& source, CNodeStringGroup& target,
                    const Forget& forget) {
  // Copying a group onto itself would remove its segments before they were read.
  if (&source == &target) return;
  // The pointers are collected first because RemoveSegment changes the group that the loop would
  // be walking.
  std::vector<const CNodeStringSegment*> old;
  for (const auto& segment : target) old.push_back(segment.get());
  for (const CNodeStringSegment* segment : old) {
    // Called while the segment still exists, so that holders of the pointer can let go of it in
    // time.
    if (forget) forget(segment);
    target.RemoveSegment(segment);
  }
  std::vector<const CNodeStringSegment*> segments;
  for (const auto& segment : source) segments.push_back(segment.get());
  // Each new segment goes in at the head: the last one first keeps the order.
  for (auto it = segments.rbegin(); it != segments.rend(); ++it)
    CopySegment(**it, *target.AddSegment());
  // The count is kept by the group and not by its segments, so it is copied separately.
  target.inletCount = source.inletCount;
}

void Save(const CEditedCase& edited, int n) {
  if (!edited.caseData) return;
  for (int g = 0; g < kEditedGroupCount; ++g)
    if (const CNodeStringGroup* live = edited.groups[g])
      if (CNodeStringGroup* snapshot = SnapshotGroup(*edited.caseData, g, n, true))
        CopyWholeGroup(*live, *snapshot);
}

void PutBack(const CEditedCase& edited, int n, const Forget& forget) {
  if (!edited.caseData) return;
  for (int g = 0; g < kEditedGroupCount; ++g)
    if (CNodeStringGroup* live = edited.groups[g])
      if (const CNodeStringGroup* snapshot = SnapshotGroup(*edited.caseData, g, n, false))
        CopyWholeGroup(*snapshot, *live, forget);
}

// Numbers start at 1, so a last of 0 removes nothing.
void DropAll(CCaseData& caseData, int last) {
  for (int n = 1; n <= last; ++n)
    for (int g = 0; g < kEditedGroupCount; ++g)
      caseData.RemoveNodeStringGroupByName(CEditedCase::SnapshotName(g, n));
}

}  // namespace NodeStringSnapshots
