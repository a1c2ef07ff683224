/*
 * Finds the objects a mesh edit works on in the case at index 0, and names the snapshots kept of
 * its node-string groups. The two tables run in step: kKeyedGroups[g - 1] and kSnapshotSuffixes[g]
 * belong to the same group g.
 */
#include "view/EditedCase.h"

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "view/ViewContext.h"

namespace {

// The keyed groups after the boundary group, and the suffixes of their snapshots.
constexpr const char* kKeyedGroups[kEditedGroupCount - 1] = {
    "OneLineDike", "WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING", "POINTDISCHARGE"};
constexpr const char* kSnapshotSuffixes[kEditedGroupCount] = {"",    "_ONELINEDIKE", "_WQ",
                                                              "_CH", "_CS",          "_POINTDIS"};

}  // namespace

CEditedCase CEditedCase::Of(const CViewContext& context) {
  CEditedCase edited;
  edited.caseData = context.dataStore ? context.dataStore->GetCaseData(0) : nullptr;
  // Without settings the result may hold caseData and nothing else.
  if (!edited.caseData || !context.settings) return edited;
  const std::string& base = context.settings->projectBasePath;
  edited.mesh = edited.caseData->PeekMeshBlock(base);
  edited.dataSet = edited.caseData->PeekDataSet(base);
  edited.groups[0] = edited.caseData->PeekNodeStringGroupById(0);
  for (int g = 1; g < kEditedGroupCount; ++g)
    edited.groups[g] = edited.caseData->PeekNodeStringGroup(kKeyedGroups[g - 1]);
  return edited;
}

// Group 3 with n = 2 gives "Edit_2_CH".
std::string CEditedCase::SnapshotName(int group, int n) {
  return "Edit_" + std::to_string(n) + kSnapshotSuffixes[group];
}
