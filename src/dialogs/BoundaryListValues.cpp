/*
 * Shows the strings of a boundary group as rows of text and edits or deletes the one clicked.
 * OnClickList turns a row number into a pointer to the string, and the later calls fetch it
 * through SelectedString, which first asks the group whether it still holds it. Rows and row
 * numbers both follow the group's own order. Editing is handed to the sheet runner; deleting also
 * takes matching strings out of the companion groups.
 */
#include "dialogs/BoundaryListValues.h"

#include "dialogs/BoundarySheetRunner.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/NodeStringGroup.h"
#include "project/Project.h"

namespace {

constexpr int kInlet = 1;
constexpr int kOutlet = 2;
// The runner's modes count from 0 while the kinds count from 1: kind 1 opens mode 0 and kind 2
// opens mode 1.
constexpr int kInletMode = 0;
constexpr int kOutletMode = 1;

// The groups whose strings share an inlet's index range and hold its series.
constexpr const char* kCompanionGroups[] = {"WQBNDSTRING", "CHBNDSTRING"};

// An entry's place is its stored code minus one, so inserting or reordering entries would relabel
// existing strings.
const char* const kInletFlowTexts[] = {"Specific Discharge", "Total Discharge", "Hydrograph"};
const char* const kOutletFlowTexts[] = {"Water Level", "Open Boundary", "Rating Curve",
                                        "Stage Hydrograph"};
const char* const kSedimentTexts[] = {"Bed Load", "Suspended Load", "Total Load"};

// Entry `code` (counted from 1) of the table; empty for a code outside it.
template <std::size_t N>
std::string TextOf(const char* const (&texts)[N], int code) {
  if (code < 1 || code > static_cast<int>(N)) return {};
  return texts[code - 1];
}

// Indices are held from 0 and shown from 1: I = 0, J = 4 gives "(1,5)".
std::string NodeText(int i, int j) {
  return "(" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ")";
}

}  // namespace

const std::array<CBoundaryListValues::Column, CBoundaryListValues::kColumnCount>
    CBoundaryListValues::kColumns = {{{"Bnd Type", 60},
                                      {"From (I, J)", 60},
                                      {"To (I, J)", 60},
                                      {"Flow BC", 80},
                                      {"Value", 60},
                                      {"Angle", 60},
                                      {"Sed BC", 80}}};

CBoundaryListValues::CBoundaryListValues(CNodeStringGroup* group, const std::string& caseName,
                                         const std::string& projectName, CProject* project,
                                         CCaseDataList* caseData)
    : m_group(group),
      m_caseName(caseName),
      m_projectName(projectName),
      m_project(project),
      m_caseData(caseData) {}

std::string CBoundaryListValues::Caption() const {
  return "Boundary Conditions (" + m_caseName + ")";
}

// A string of another kind gets an empty label but still uses up its number, so inlet, other,
// outlet read "1. Inlet", "", "3. Outlet".
std::string CBoundaryListValues::RowLabel(const CNodeStringSegment& segment, int position) {
  if (segment.kind == kInlet) return std::to_string(position) + ". Inlet";
  if (segment.kind == kOutlet) return std::to_string(position) + ". Outlet";
  return {};
}

// The kind picks the table, so one code has two readings: 3 is "Hydrograph" for an inlet and
// "Rating Curve" for an outlet, and 4 has a text for outlets alone.
std::string CBoundaryListValues::FlowTypeText(int kind, int flowType) {
  if (kind == kInlet) return TextOf(kInletFlowTexts, flowType);
  if (kind == kOutlet) return TextOf(kOutletFlowTexts, flowType);
  return {};
}

std::string CBoundaryListValues::SedimentTypeText(int kind, int sedimentType) {
  return kind == kInlet ? TextOf(kSedimentTexts, sedimentType) : std::string();
}

CBoundaryListValues::Row CBoundaryListValues::RowOf(const CNodeStringSegment& segment,
                                                    int position) {
  return {RowLabel(segment, position),
          NodeText(segment.I1, segment.J1),
          NodeText(segment.I2, segment.J2),
          FlowTypeText(segment.kind, segment.flowBCType),
          FormatGeneral(segment.bcValue),
          FormatGeneral(segment.flowAngle),
          SedimentTypeText(segment.kind, segment.sedimentBCType)};
}

std::vector<CBoundaryListValues::Row> CBoundaryListValues::Rows() const {
  std::vector<Row> rows;
  if (!m_group) return rows;
  int position = 0;
  for (const auto& segment : *m_group) rows.push_back(RowOf(*segment, ++position));
  return rows;
}

void CBoundaryListValues::OnClickList(int row) {
  // Cleared first, so a click outside the rows, or a row past the end, leaves nothing selected and
  // the buttons disabled.
  m_selected = nullptr;
  if (m_group && row >= 0) {
    int position = 0;
    for (const auto& segment : *m_group)
      if (position++ == row) {
        m_selected = segment.get();
        break;
      }
  }
  m_buttonsEnabled = m_selected != nullptr;
}

CNodeStringSegment* CBoundaryListValues::SelectedString() const {
  if (!m_selected || !m_group || !m_group->Contains(m_selected)) return nullptr;
  return m_selected;
}

// The row is counted afresh on each call, because removing an earlier string moves the selected
// one up: row 4 becomes row 3.
int CBoundaryListValues::SelectedRow() const {
  const CNodeStringSegment* selected = SelectedString();
  if (!selected) return -1;
  int row = 0;
  for (const auto& segment : *m_group) {
    if (segment.get() == selected) return row;
    ++row;
  }
  return -1;
}

bool CBoundaryListValues::OnEditBC(IBoundarySheetRunner& runner) {
  CNodeStringSegment* selected = SelectedString();
  if (!selected) return false;
  if (selected->kind == kInlet)
    return runner.RunBoundarySheet("Inlet B.C.---" + m_caseName, m_projectName, *selected,
                                   m_project, kInletMode);
  if (selected->kind == kOutlet)
    return runner.RunBoundarySheet("Outlet B.C.---" + m_caseName, m_projectName, *selected,
                                   m_project, kOutletMode);
  // A string of neither kind has no sheet, so the result is the same false as with no selection.
  return false;
}

CNodeStringSegment* CBoundaryListValues::FirstOfRange(CNodeStringGroup& group,
                                                      const CNodeStringSegment& segment) {
  // The ends must match in the same direction; a string running from the other end over the same
  // nodes is not found.
  for (const auto& companion : group)
    if (companion->I1 == segment.I1 && companion->J1 == segment.J1 && companion->I2 == segment.I2 &&
        companion->J2 == segment.J2)
      return companion.get();
  return nullptr;
}

void CBoundaryListValues::RemoveFromGroup(CNodeStringGroup& group, CNodeStringSegment* segment) {
  // FirstOfRange gives null when a companion group has no string of the range, and there is then
  // nothing to remove.
  if (!segment) return;
  if (!m_project) {
    group.RemoveSegment(segment);
    return;
  }
  // Through the project, so nothing of it still points at the string once it is gone. The
  // project removes the first string of that range; a file may hold two of one range, and then
  // the string itself goes, not the one before it.
  if (FirstOfRange(group, *segment) == segment) {
    m_project->RemoveSegmentFromGroup(group, segment);
  } else {
    // The project drops its references before the group lets the string go, while the pointer
    // still refers to a held string.
    m_project->ForgetSegment(segment);
    group.RemoveSegment(segment);
  }
}

bool CBoundaryListValues::OnDeleteBC() {
  CNodeStringSegment* selected = SelectedString();
  // The selection is dropped before anything is removed, so m_selected cannot be left pointing at
  // a deleted string.
  m_selected = nullptr;
  if (!selected) return false;
  CCaseData* caseData = m_caseData ? m_caseData->GetCaseData(0) : nullptr;
  // Companions go first because their search reads the range from the selected string, which must
  // still exist. The listed group is skipped here, since the last step removes its string. One
  // match at most is removed from each companion group.
  if (caseData)
    for (const char* name : kCompanionGroups)
      if (CNodeStringGroup* companions = caseData->PeekNodeStringGroup(name);
          companions && companions != m_group)
        RemoveFromGroup(*companions, FirstOfRange(*companions, *selected));
  RemoveFromGroup(*m_group, selected);
  return true;
}
