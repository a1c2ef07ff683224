/*
 * Keeps the project's cases in a list with a running count beside it, and refills both from the
 * case folders on disk.
 */
#include "project/CaseList.h"

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"
#include "platform/ProgressBar.h"
#include "project/CaseFolders.h"

void CCaseList::AddCase(int number, const std::string& name) {
  if (m_cases.Emplace(name, number)) ++m_nCaseCount;
}

int CCaseList::DeleteCase(int number) {
  if (!m_cases.RemoveById(number)) return 0;
  --m_nCaseCount;
  return 1;
}

void CCaseList::ClearCases() {
  if (m_cases.IsEmpty()) return;
  m_cases.Clear();
  m_nCaseCount = 0;
}

void CCaseList::ScanCases(const std::string& basePath, CModelParameterSet& parameters) {
  CaseFolderListings listings;
  ScanCases(basePath, parameters, listings);
}

void CCaseList::ScanCases(const std::string& basePath, CModelParameterSet& parameters,
                          CaseFolderListings& listings) {
  // Emptied before the settings check, so a scan that cannot run returns no stale listings.
  listings.clear();
  if (!g_pGlobalSettings) return;
  CWaitCursor wait;
  const auto rewrite = [&parameters](const std::string& projectFolder,
                                     const std::string& projectName,
                                     const std::string& caseFolder) {
    parameters.caseFolder = projectFolder;
    parameters.caseName = projectName;
    parameters.ReadAll();
    // Only the folder changes between reading and writing, so the project's parameters land in the
    // case folder under the project's name.
    parameters.caseFolder = caseFolder;
    parameters.WriteAll(0);
  };
  // This is the highest case number, not the list's length: cases 1 and 4 give 4.
  m_nCaseCount = CCaseFolders(basePath).ScanCases(m_cases, *g_pGlobalSettings, rewrite, listings);
}
