/*
 * Looks up meshes and data sets in case data 0 and turns file and outcome errors into plain return
 * values. The named lookups go through MainCaseData, so a null store or a missing case 0 comes out
 * as null.
 */
#include "project/ProjectFileSupport.h"

#include <filesystem>
#include <system_error>

#include "formats/FileOutcome.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

CCaseData* MainCaseData(CCaseDataList* store) { return store ? store->GetCaseData(0) : nullptr; }

CMeshBlock* NamedMeshBlock(CCaseDataList* store, const std::string& name) {
  CCaseData* caseData = MainCaseData(store);
  return caseData ? caseData->GetMeshBlock(name) : nullptr;
}

CDataSet* NamedDataSet(CCaseDataList* store, const std::string& name) {
  CCaseData* caseData = MainCaseData(store);
  return caseData ? caseData->GetDataSet(name) : nullptr;
}

std::uintmax_t FileSizeOf(const std::string& path) {
  // With an error code, file_size does not throw; on failure it returns the largest value, which
  // must not pass for a size.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::string ProjectBaseName() {
  std::string base;
  if (g_pGlobalSettings) SplitPath(g_pGlobalSettings->projectBasePath, base, 1);
  return base;
}

bool ReportFileOutcome(const FileOutcome& outcome) {
  if (outcome.HasMessage()) ShowError(outcome.message, outcome.caption);
  return outcome.Ok();
}
