/*
 * Has the project read the boundary files of one case into the node-string groups, then copies the
 * segments' kinds and node ranges into the plot layer's record table. The groups in the case data
 * are the link between the halves: the readers fill them and the rebuild only reads them. The
 * table holds copies, so it has to be rebuilt after any change to the groups, which is what a call
 * with reload 0 does.
 */
#include "view/BoundaryReload.h"

#include <vector>

#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr const char* kLineStructureGroup = "OneLineDike";
constexpr const char* kPointDischargeGroup = "POINTDISCHARGE";
// Tells the levees from the dikes, which share one group.
constexpr int kLeveeKind = -3;

// The pointers are borrowed from the group and valid only while it keeps the segments. A null
// group gives an empty list.
std::vector<CNodeStringSegment*> SegmentsOfKind(CNodeStringGroup* group, int kind) {
  std::vector<CNodeStringSegment*> found;
  if (group)
    for (const auto& segment : *group)
      if (segment->kind == kind) found.push_back(segment.get());
  return found;
}

}  // namespace

void CBoundaryReload::ReloadBoundaryData(const std::string& path, const int& reload) {
  if (reload != 0) ReloadFiles(path);
  // Runs even when the reading gave up early, so the table follows whatever the groups now hold.
  RebuildMarkerTable();
}

void CBoundaryReload::ReloadFiles(const std::string& path) {
  const CGlobalSettings& settings = *m_context.settings;
  CProject* project = m_context.projects->GetProject(settings.projectBasePath);
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  if (!project || !caseData) return;
  // When this file cannot be read, the state keeps its earlier file name and group, and the
  // remaining files are still tried.
  if (project->LoadNodeStringFile(path)) {
    m_state.m_strNodeStringFile = path;
    m_state.m_pBoundaryGroup = caseData->GetNodeStringGroupById(0);
  }
  std::string folder;
  SplitPath(path, folder, 0);
  // The companion files are named after the project name in the view state, not after the file
  // name in the path: folder "D:/a" and project "river" give "D:/a/river.ldk".
  const std::string stem = folder + "/" + m_state.m_strProjectName;
  project->LoadOneLineDikes(stem + ".ldk");

  // The levee reader adds to the group; levees read before (a folder without a dike file
  // leaves the group as it was) would be there twice. A levee file that is read replaces them,
  // found by address: the new ones of the same range stand before them.
  const std::vector<CNodeStringSegment*> oldLevees =
      SegmentsOfKind(caseData->PeekNodeStringGroup(kLineStructureGroup), kLeveeKind);
  // The list of old levees must be taken before this call; taken after it, the list would hold the
  // new ones too and they would be removed as well. The group is looked up again afterwards
  // because the reading may have changed what is there.
  if (project->LoadLeveeBreaching(stem + ".levee"))
    if (CNodeStringGroup* group = caseData->PeekNodeStringGroup(kLineStructureGroup))
      for (CNodeStringSegment* levee : oldLevees)
        if (group->Contains(levee)) {
          // The project drops its references while the segment is still in the group; removing it
          // first could leave the project with a pointer to a deleted segment.
          project->ForgetSegment(levee);
          group->RemoveSegment(levee);
        }

  project->LoadWaterQualityBoundaryFiles(path);
  project->LoadChemicalBoundaryFile(path);
  project->LoadCohesiveBoundaryFile(stem + ".cs_hyd");
  project->LoadPointDischarges(stem + ".pdis");
}

void CBoundaryReload::RebuildMarkerTable() {
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  // Without case data the groups stay null and the table is still allocated anew, with 0 records.
  if (!layer) return;
  CNodeStringGroup* groups[3] = {nullptr, nullptr, nullptr};
  if (caseData) {
    groups[0] = caseData->PeekNodeStringGroupById(0);
    groups[1] = caseData->PeekNodeStringGroup(kLineStructureGroup);
    groups[2] = caseData->PeekNodeStringGroup(kPointDischargeGroup);
  }
  // The table is sized once, so the total has to be known before any record is set. Groups of 2, 0
  // and 3 segments give 5 records, and the index runs on across groups: 0 and 1 for the first, 2
  // to 4 for the third.
  int total = 0;
  for (CNodeStringGroup* group : groups)
    if (group) total += group->GetSegmentCount();
  layer->AllocRecordTable(total);
  int index = 0;
  for (CNodeStringGroup* group : groups) {
    if (!group || group->GetSegmentCount() <= 0) continue;
    for (const auto& s : *group) layer->SetRecord(index++, s->kind, s->I1, s->J1, s->I2, s->J2);
  }
}
