#include "project/Project.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "platform/ProgressBar.h"
#include "project/CaseFolders.h"

CProject::CProject() { m_dWaterQualityHeaderValue.fill(1.0); }

CProject::~CProject() {
  m_pTreeModel.reset();
  CloseHistories();
  m_pModelParameters.reset();
  m_cases.Clear();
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

void CProject::AddCase(const int& number, const std::string& name) {
  if (m_cases.Emplace(name, number)) ++m_nCaseCount;
}

int CProject::DeleteCase(const int& number) {
  if (!m_cases.RemoveById(number)) return 0;
  --m_nCaseCount;
  return 1;
}

void CProject::ClearCases() {
  if (m_cases.IsEmpty()) return;
  m_cases.Clear();
  m_nCaseCount = 0;
}

CModelParameterSet& CProject::ModelParameters() {
  if (!m_pModelParameters) m_pModelParameters = std::make_unique<CModelParameterSet>();
  return *m_pModelParameters;
}

void CProject::ReplaceModelParameters() {
  m_pModelParameters = std::make_unique<CModelParameterSet>();
}

void CProject::ScanCases() {
  if (!g_pGlobalSettings) return;
  CWaitCursor wait;
  CModelParameterSet& parameters = ModelParameters();
  const auto rewrite = [&parameters](const std::string& projectFolder,
                                     const std::string& projectName,
                                     const std::string& caseFolder) {
    parameters.caseFolder = projectFolder;
    parameters.caseName = projectName;
    parameters.ReadAll();
    parameters.caseFolder = caseFolder;
    parameters.WriteAll(0);
  };
  m_nCaseCount = CCaseFolders(g_pGlobalSettings->projectBasePath)
                     .ScanCases(m_cases, *g_pGlobalSettings, rewrite);
}

void CProject::ForgetSegment(const CNodeStringSegment* segment) {
  for (CNodeStringSegment** current : {&m_pCurrentNodeString, &m_pCurrentStructure,
                                       &m_pCurrentPointDischarge, &m_pBoundaryStringRead})
    if (*current == segment) *current = nullptr;
}

void CProject::CloseHistories() {
  for (HistoryStream& history : m_histories) history.stream.Close();
}
