#include "project/ModelFileLoader.h"

#include "model/GlobalSettings.h"
#include "project/GeometryCheck.h"

// --- Geometry check (GeometryCheck.cpp)

int CModelFileLoader::CheckProjectGeometry() {
  return CheckGeometryFile(g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : std::string());
}

int CModelFileLoader::CheckGeometryFile(const std::string& base) {
  int withoutSettings = 0;
  int& headerCount = g_pGlobalSettings ? g_pGlobalSettings->geoHeaderCount : withoutSettings;
  if (!CGeometryCheck().CheckGeometryFile(base, headerCount)) return 0;
  if (importNodeStrings != 0) ImportCaseNodeStrings(base);
  return 1;
}

int CModelFileLoader::ReformatGeometryFile(const std::string& path, int hasLevels) {
  return CGeometryCheck().ReformatGeometryFile(path, hasLevels);
}

void CModelFileLoader::ImportCaseNodeStrings(const std::string& base) {
  ImportNodeStringFile(base);
}
