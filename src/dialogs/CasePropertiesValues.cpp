/*
 * Serves the dialog for one case, which is looked up again by its number whenever its data is
 * needed. OnInitDialog comes first: it fills the run list and selects the run whose name, held in
 * m_selectedRunName, steers the rows and the three view commands. Each view command searches the
 * case folder for that run's copy. The boundary command loads the copy into the project and hands
 * its group to the dialog host; the parameter commands share OpenParameterCopy, which lends the
 * project's parameter record to a sheet and then points it back at the current case.
 */
#include "dialogs/CasePropertiesValues.h"

#include <filesystem>

#include "dialogs/BoundaryDialogsHost.h"
#include "dialogs/ParameterSheetHost.h"
#include "dialogs/pages/ParameterSheetPlan.h"
#include "formats/CaseInfoFile.h"
#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/CaseInfo.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/CaseFolders.h"
#include "project/Project.h"

namespace {

constexpr const char* kFileOpenErrorCaption = "QOVA_GUI-File Open Error";

// The error_code overload does not throw: a path that is missing or cannot be examined counts as
// no regular file.
bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// What differs between the flow and the sediment command. captionStart ends with an open
// parenthesis that OpenParameterCopy closes, as in "Set Flow Parameters (Case-3_Run-2)".
struct CCasePropertiesValues::ParameterOpening {
  int mode;
  const char* extension;
  const char* captionStart;
  const char* missingStart;
};

const std::array<CCasePropertiesValues::Column, CCasePropertiesValues::kColumnCount>
    CCasePropertiesValues::kColumns = {{{"Item", 80}, {"Infomation", 180}}};

// m_caseName is built from m_caseNumber, which must stay declared before it in the class, since
// members are initialised in declaration order. A null pointer gives case number 0. Both hosts are
// held by reference and must outlive this object.
CCasePropertiesValues::CCasePropertiesValues(CProject* project, const std::string& projectName,
                                             CCaseDataList* dataStore, const int* caseNumber,
                                             IBoundaryDialogsHost& boundaryDialogs,
                                             IParameterSheetHost& parameterSheets)
    : m_project(project),
      m_projectName(projectName),
      m_dataStore(dataStore),
      m_caseNumber(caseNumber ? *caseNumber : 0),
      m_caseName(CCaseFolders::CaseName(m_caseNumber)),
      m_boundaryDialogs(boundaryDialogs),
      m_parameterSheets(parameterSheets) {}

// The settings' path wins; the project's key serves when there are no settings. With neither, the
// path is empty.
std::string CCasePropertiesValues::BasePath() const {
  if (g_pGlobalSettings) return g_pGlobalSettings->projectBasePath;
  return m_project ? m_project->GetKey() : std::string();
}

std::string CCasePropertiesValues::CaseFolder() const { return BasePath() + "_" + m_caseName; }

// Null without a project as well as for an unknown number, so callers need one test for both.
CCaseInfo* CCasePropertiesValues::FindCase() const {
  return m_project ? m_project->FindCase(m_caseNumber) : nullptr;
}

// For an unknown case the run names are emptied, while the numbers, notes and rows keep their
// earlier values. A case without runs leaves the selected name as it was, "Run-1" at first.
void CCasePropertiesValues::OnInitDialog() {
  m_hasCase = false;
  m_runNames.clear();
  CCaseInfo* caseInfo = FindCase();
  if (!caseInfo) return;
  m_hasCase = true;
  imax = caseInfo->imax;
  jmax = caseInfo->jmax;
  changes = caseInfo->changes;
  from = caseInfo->from;
  notes = caseInfo->notes;
  for (const auto& run : caseInfo->Runs()) m_runNames.push_back(run->GetName());
  if (!m_runNames.empty()) m_selectedRunName = m_runNames.front();
  ShowRunInfo();
}

// The compiler does not tie the length of this list to kRowCount, so a row added here needs that
// constant changed too.
std::vector<CCasePropertiesValues::Row> CCasePropertiesValues::RowsOf(const CRunInfo& run) {
  return {{"Run Status", RunStatusText(run.runStatus)},
          {"Run Option", RunOptionText(run.runOption)},
          {"From Flow", FromRunText(run.fromFlowRun)},
          {"From Sediment", FromRunText(run.fromSedimentRun)}};
}

void CCasePropertiesValues::ShowRunInfo() {
  CCaseInfo* caseInfo = FindCase();
  const CRunInfo* run = caseInfo ? caseInfo->GetRunByName(m_selectedRunName) : nullptr;
  if (run) m_rows = RowsOf(*run);
}

void CCasePropertiesValues::OnSelchangeRun(const std::string& runName) {
  m_selectedRunName = runName;
  ShowRunInfo();
}

// The prefix ends at the run label's parenthesis, so Run-1 never takes the copies of Run-12.
std::string CCasePropertiesValues::FindRunCopy(const std::string& extension) const {
  const std::string prefix = m_projectName + "_" + m_selectedRunName + "(";
  const std::string folder = CaseFolder();
  for (const std::string& name : CCaseFolders::ListFolder(folder)) {
    // For project river, Run-2 and .nsg, the prefix "river_Run-2(" has 12 characters and the
    // extension 4, so names under 16 are skipped; "river_Run-2(1).nsg" has 18 and passes all three
    // tests.
    if (name.size() < prefix.size() + extension.size()) continue;
    if (!name.starts_with(prefix) || !name.ends_with(extension)) continue;
    const std::string path = folder + "/" + name;
    if (IsRegularFile(path)) return path;
  }
  return {};
}

void CCasePropertiesValues::OnViewEditBC() {
  if (!m_project) return;
  const std::string copy = FindRunCopy(".nsg");
  if (copy.empty()) {
    ShowError("The Boundary Condition File for " + m_selectedRunName + " is not found !",
              kFileOpenErrorCaption);
    return;
  }
  // A copy the reader refused (after its message) leaves the strings as they were: the list
  // would show, and "Save BC" write, strings that are not the run's.
  if (!m_project->LoadNodeStringFile(copy)) return;
  CNodeStringGroup* group = m_project->GetMainBoundaryGroup();
  if (!group) return;
  // The save goes to the case's own file, such as river.nsg, and not to the copy that was loaded
  // above.
  if (m_boundaryDialogs.RunBoundaryList(group, m_caseName, m_projectName, m_project, m_dataStore))
    m_project->SaveNodeStringFile(CaseFolder() + "/" + m_projectName + ".nsg");
}

void CCasePropertiesValues::OnViewEditFlowParameters() {
  OpenParameterCopy(
      {kFlowMode, ".flw_pmt", "Set Flow Parameters (", "The Flow Parameters File for "});
}

void CCasePropertiesValues::OnViewEditSedimentParameters() {
  OpenParameterCopy({kSedimentMode, ".sed_pmt", "Set Sediment Parameters (",
                     "The Sediment Parameters File for "});
}

namespace {

// The readers are given no path, so the record's caseFolder and caseName must be set before this
// call. Every mode but kFlowMode reads the bank-erosion parameters along with the sediment ones.
void ReadModeFiles(CModelParameterSet& record, int mode) {
  if (mode == kFlowMode) {
    record.ReadFlowParameters();
  } else {
    record.ReadSedimentParameters();
    record.ReadBankErosionParameters();
  }
}

}  // namespace

// The sheet is named after this dialog's case, so its Apply and OK write into this case's
// folder, under the copy's name.
void CCasePropertiesValues::OpenParameterCopy(const ParameterOpening& opening) {
  if (!m_project) return;
  const std::string copy = FindRunCopy(opening.extension);
  if (copy.empty()) {
    ShowError(opening.missingStart + m_selectedRunName + " is not found !", kFileOpenErrorCaption);
    return;
  }
  CModelParameterSet& record = m_project->ModelParameters();
  const std::string name = FileNameOf(copy);
  record.caseFolder = CaseFolder();
  // The subtraction cannot go below zero, because FindRunCopy returns only names that end with the
  // extension: "river_Run-2(1).flw_pmt" loses its last 8 characters and leaves "river_Run-2(1)".
  record.caseName = name.substr(0, name.size() - std::char_traits<char>::length(opening.extension));
  ReadModeFiles(record, opening.mode);
  const std::string caption = opening.captionStart + m_caseName + "_" + m_selectedRunName + ")";
  // This call must not return before the sheet is closed: the next line changes the folder and
  // name the sheet writes under.
  m_parameterSheets.RunParameterSheet(caption, m_caseName, opening.mode, record);
  PointBackAtCurrentCase(record, opening);
}

// Left at the copy, the record would make the next command that writes parameters write into
// the run's copy instead of the case's own files.
void CCasePropertiesValues::PointBackAtCurrentCase(CModelParameterSet& record,
                                                   const ParameterOpening& opening) const {
  if (!g_pGlobalSettings) return;
  // The current case comes from the settings and may be another than the one shown in this dialog,
  // so m_caseName would not do here.
  record.caseFolder = g_pGlobalSettings->projectBasePath + "_" + g_pGlobalSettings->meshRunName;
  record.caseName = m_projectName;
  ReadModeFiles(record, opening.mode);
}

void CCasePropertiesValues::WriteCaseInfo(CCaseInfo& caseInfo) const {
  WriteCaseInfoFile(caseInfo, CaseFolder() + "/" + m_projectName + ".cif");
}

// The notes go into the case before the file is written, so that the file receives the new text.
void CCasePropertiesValues::OnOK(const std::string& editedNotes) {
  if (!m_project) return;
  notes = editedNotes;
  CCaseInfo* caseInfo = FindCase();
  if (!caseInfo) return;
  caseInfo->notes = notes;
  WriteCaseInfo(*caseInfo);
}

void CCasePropertiesValues::OnCancel() {
  if (CCaseInfo* caseInfo = FindCase()) WriteCaseInfo(*caseInfo);
}
