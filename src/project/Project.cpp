#include "project/Project.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "platform/ProgressBar.h"
#include "project/CaseBedFiles.h"
#include "project/CaseFolders.h"
#include "project/CaseMeshFiles.h"

CProject::CProject() = default;

CProject::~CProject() {
  m_trees.m_pTreeModel.reset();
  m_histories.CloseAll();
  m_pModelParameters.reset();
  m_caseList.ClearCases();
}

void CProject::SplitPath(const std::string& path, std::string& output, const int& mode) {
  ::SplitPath(path, output, mode);
}

int CProject::FileExists(const std::string& path) { return ::FileExists(path); }

void CProject::ValueToRampColor(const double& value, const double& min, const double& max,
                                float& red, float& green, float& blue) {
  const double mid = (min + max) / 2;
  const double q1 = (min + mid) / 2;
  const double q3 = (mid + max) / 2;
  const auto share = [](double v, double from, double to) {
    return static_cast<float>((v - from) / (to - from));
  };
  if (value <= min) {
    red = 0, green = 0, blue = 1;
  } else if (value > max) {
    red = 1, green = 0, blue = 0;
  } else if (value <= q1) {
    red = 0, green = share(value, min, q1), blue = 1;
  } else if (value <= mid) {
    red = 0, green = 1, blue = 1 - share(value, q1, mid);
  } else if (value <= q3) {
    red = share(value, mid, q3), green = 1, blue = 0;
  } else {
    red = 1, green = 1 - share(value, q3, max), blue = 0;
  }
}

// --- Case list -----------------------------------------------------------------------------

void CProject::AddCase(int number, const std::string& name) { m_caseList.AddCase(number, name); }
int CProject::MoveCaseToFront(int number) { return m_caseList.MoveCaseToFront(number); }
int CProject::MoveCaseToFrontByName(const std::string& name) {
  return m_caseList.MoveCaseToFrontByName(name);
}
int CProject::DeleteCase(int number) { return m_caseList.DeleteCase(number); }
CCaseInfo* CProject::FindCase(int number) { return m_caseList.FindCase(number); }
CCaseInfo* CProject::FindCaseByName(const std::string& name) {
  return m_caseList.FindCaseByName(name);
}
int CProject::IsCaseNumberFree(int number) const { return m_caseList.IsCaseNumberFree(number); }
int CProject::IsCaseNameFree(const std::string& name) const {
  return m_caseList.IsCaseNameFree(name);
}
void CProject::ClearCases() { m_caseList.ClearCases(); }
const CNamedList<CCaseInfo>& CProject::Cases() const { return m_caseList.Cases(); }

void CProject::ScanCases() {
  if (!g_pGlobalSettings) return;
  m_caseList.ScanCases(g_pGlobalSettings->projectBasePath, ModelParameters());
}

CModelParameterSet& CProject::ModelParameters() {
  if (!m_pModelParameters) m_pModelParameters = std::make_unique<CModelParameterSet>();
  return *m_pModelParameters;
}

void CProject::ReplaceModelParameters() {
  m_pModelParameters = std::make_unique<CModelParameterSet>();
}

void CProject::ForgetSegment(const CNodeStringSegment* segment) { m_picking.Forget(segment); }

// --- Mesh, vertical layers and bed

CCaseMeshFiles CProject::MeshFiles() {
  return CCaseMeshFiles(m_caseMesh, m_pDataStore, m_boundary, m_picking, m_histories,
                        m_pModelParameters);
}

CCaseBedFiles CProject::BedFiles() {
  return CCaseBedFiles(m_caseMesh, m_pDataStore, m_pModelParameters.get());
}

int CProject::ActivateMesh(const std::string& geometryPath) {
  if (!g_pGlobalSettings || !m_pDataStore) return 0;
  CGlobalSettings& settings = *g_pGlobalSettings;
  MapTransform().ApplyTo(settings);
  const MeshLoadResult result = MeshFiles().ActivateMesh(
      geometryPath, settings.projectBasePath, MeshLoadInputs::Of(settings));
  result.ApplyTo(settings);
  return result.loaded;
}

int CProject::LoadMesh(const std::string& path, const std::string& meshName) {
  if (!g_pGlobalSettings) return 0;
  const MeshLoadResult result =
      MeshFiles().LoadMesh(path, meshName, MeshLoadInputs::Of(*g_pGlobalSettings));
  result.ApplyTo(*g_pGlobalSettings);
  return result.loaded;
}

int CProject::SaveMesh(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return MeshFiles().SaveMesh(path, MeshSaveInputs::Of(*g_pGlobalSettings));
}

int CProject::WriteVerticalLayers(const std::string& path, int exponent, double centre,
                                  double factor) {
  if (!g_pGlobalSettings) return 0;
  return MeshFiles().WriteVerticalLayers(path, exponent, centre, factor,
                                         MeshSaveInputs::Of(*g_pGlobalSettings),
                                         g_pGlobalSettings->levels);
}

int CProject::CheckCaseMeshHeader(int ni, int nj, const std::string& name,
                                  const std::string& caseFolder) {
  const std::string projectGeometry =
      g_pGlobalSettings ? g_pGlobalSettings->projectBasePath + ".geo" : std::string();
  return MeshFiles().CheckCaseMeshHeader(ni, nj, name, caseFolder, projectGeometry);
}

int CProject::SaveBedProperties(const std::string& path, const std::string& baseName) {
  return BedFiles().SaveBedProperties(path, baseName);
}

void CProject::LoadBedProperties(const std::string& path, const std::string& /*meshName*/) {
  const std::optional<BedCounts> counts = BedFiles().LoadBedProperties(path);
  if (counts && g_pGlobalSettings) counts->ApplyTo(*g_pGlobalSettings);
}
