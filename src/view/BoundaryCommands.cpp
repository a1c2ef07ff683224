/*
 * Gathers what the boundary dialogs need from the settings, the project list and the case data,
 * runs them through the host and passes back how they ended. Nothing is written or added to a
 * group here. The sheets need the settings and the list needs a boundary group; without them the
 * call returns its "not accepted" result and no dialog opens.
 */
#include "view/BoundaryCommands.h"

#include "dialogs/BoundaryDialogsHost.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringSegment.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/ViewContext.h"

namespace {

constexpr int kInlet = 1;
constexpr int kOutlet = 2;
constexpr int kInletMode = 0;
constexpr int kOutletMode = 1;

}  // namespace

std::string CBoundaryCommands::CaseName() const {
  const CGlobalSettings* settings = m_context.settings;
  return "Case-" + std::to_string(settings ? settings->caseNumber : 0);
}

// The project is found by its base path, so the settings must already name the loaded project. The
// sheets and the list are still opened when this gives null.
CProject* CBoundaryCommands::CurrentProject() const {
  const CGlobalSettings* settings = m_context.settings;
  if (!settings || !settings->dataLoaded || !m_context.projects) return nullptr;
  return m_context.projects->GetProject(settings->projectBasePath);
}

std::string CBoundaryCommands::ProjectName() const {
  return m_context.settings ? FileNameOf(m_context.settings->projectBasePath) : std::string();
}

CNodeStringGroup* CBoundaryCommands::MainBoundaryGroup() const {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  return caseData ? caseData->PeekNodeStringGroupById(0) : nullptr;
}

// The kind picks both the title and the sheet's mode, which is one less than the kind: inlet 1
// opens mode 0, outlet 2 opens mode 1. For case 3 an inlet's title reads "Inlet B.C.---Case-3".
bool CBoundaryCommands::OpenBoundarySheet(CNodeStringSegment& segment, int kind) {
  if (!m_context.settings) return false;
  if (kind == kInlet)
    return m_host.RunBoundarySheet("Inlet B.C.---" + CaseName(), ProjectName(), segment,
                                   CurrentProject(), kInletMode);
  if (kind == kOutlet)
    return m_host.RunBoundarySheet("Outlet B.C.---" + CaseName(), ProjectName(), segment,
                                   CurrentProject(), kOutletMode);
  return false;
}

// The result tells three endings apart. Cancel in the question leaves all fields at their
// defaults; OK with neither kind sets only kindChosen; once a sheet was asked for, kind is set and
// accepted follows that sheet's own OK.
CBoundaryCommands::SegmentEdit CBoundaryCommands::EditSegmentBoundary(CNodeStringSegment& segment) {
  SegmentEdit edit;
  const std::optional<int> kind = ChooseBoundaryKind();
  if (!kind) return edit;
  edit.kindChosen = true;
  if (*kind != kInlet && *kind != kOutlet) return edit;
  edit.kind = *kind;
  edit.accepted = OpenBoundarySheet(segment, *kind);
  return edit;
}

// Missing settings look the same to the caller as Cancel.
std::optional<int> CBoundaryCommands::ChooseBoundaryKind() {
  if (!m_context.settings) return std::nullopt;
  return m_host.RunSelectBoundary();
}

// The case and project names come from the caller and may differ from the current ones, while the
// group and project are those now loaded. False covers both a missing group and a list closed
// without saving.
bool CBoundaryCommands::OnBoundaryConditions(const std::string& caseName,
                                             const std::string& projectName) {
  CNodeStringGroup* group = MainBoundaryGroup();
  if (!group) return false;
  return m_host.RunBoundaryList(group, caseName, projectName, CurrentProject(),
                                m_context.dataStore);
}

int CBoundaryCommands::EditPointDischarge(CNodeStringSegment& pointDischarge, int ordinates) {
  return m_host.RunPointDischarge(pointDischarge, ordinates);
}

// The length is read from the time series alone. A missing data set or an empty series gives 10,
// so the dialog is not handed a count of zero from here.
int CBoundaryCommands::OrdinatesOf(const CNodeStringSegment* pointDischarge) {
  if (!pointDischarge || !pointDischarge->dataSet) return kDefaultOrdinates;
  const int times = SeriesLength(pointDischarge->dataSet->PeekVariable("POINT_DIS_TIME"));
  return times > 0 ? times : kDefaultOrdinates;
}
