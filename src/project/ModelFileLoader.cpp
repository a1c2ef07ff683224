/*
 * Hands the loader's checks and imports to the classes that do the work, feeding them paths from
 * the global settings and the shared geometry reads. A geometry check that passes can lead on to
 * the node-string import; the results checks switch that off, and look at the results file only
 * once the geometry has passed.
 */
#include "project/ModelFileLoader.h"

#include "model/GlobalSettings.h"
#include "project/GeometryCheck.h"

// --- Geometry check (GeometryCheck.cpp)

int CModelFileLoader::CheckProjectGeometry() {
  return CheckGeometryFile(g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : std::string());
}

int CModelFileLoader::CheckGeometryFile(const std::string& base) {
  // Stands in for the settings' counter when there are none, so the check always has a place to
  // write; the count is then dropped.
  int withoutSettings = 0;
  int& headerCount = g_pGlobalSettings ? g_pGlobalSettings->geoHeaderCount : withoutSettings;
  CGeometryCheck check(m_reads, meshActivationFollows != 0);
  if (!check.CheckGeometryFile(base, headerCount)) return 0;
  if (importNodeStrings != 0) ImportCaseNodeStrings(base);
  return 1;
}

int CModelFileLoader::ReformatGeometryFile(const std::string& path, int hasLevels) {
  return CGeometryCheck(m_reads).ReformatGeometryFile(path, hasLevels);
}

// Virtual, so a derived loader can replace the import that follows a passed check.
void CModelFileLoader::ImportCaseNodeStrings(const std::string& base) {
  ImportNodeStringFile(base);
}

// --- Node strings and results files --------------------------------------------------------

#include "project/NodeStringImport.h"
#include "project/ResultsFileCheck.h"

namespace {

std::string CaseFolderOfSettings() {
  if (!g_pGlobalSettings) return std::string();
  // Base path "work/river" and run name "a1" give the folder "work/river_a1".
  return ToNativePath(g_pGlobalSettings->projectBasePath + "_" + g_pGlobalSettings->meshRunName);
}

CResultsFileCheck ResultsFileCheckOfSettings() {
  std::string projectName;
  if (g_pGlobalSettings) SplitPath(g_pGlobalSettings->projectBasePath, projectName, 1);
  return CResultsFileCheck(CaseFolderOfSettings(), projectName);
}

// The results checks look at the geometry without importing the node strings, and load
// nothing after it.
bool GeometryPassesWithoutImport(CModelFileLoader& loader) {
  // Both flags stay 0 on the loader afterwards, so a later geometry check on the same object skips
  // the import too unless the caller sets them again.
  loader.importNodeStrings = 0;
  loader.meshActivationFollows = 0;
  return loader.CheckProjectGeometry() != 0;
}

}  // namespace

void CModelFileLoader::ImportNodeStringFile(const std::string& base) {
  CNodeStringImport(CaseFolderOfSettings()).ImportNodeStringFile(base);
}

int CModelFileLoader::CheckFlowResultsFile(const int& stage, const std::string& path) {
  if (!GeometryPassesWithoutImport(*this)) return 0;
  return ResultsFileCheckOfSettings().CheckFlowResultsFile(stage, path);
}

int CModelFileLoader::CheckSedimentResultsFile(const int& stage, const std::string& path) {
  if (!GeometryPassesWithoutImport(*this)) return 0;
  return ResultsFileCheckOfSettings().CheckSedimentResultsFile(stage, path);
}
