#include "view/ViewData.h"

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"

namespace {

CGlobalSettings* CreateGlobalSettings() {
  g_pGlobalSettings = nullptr;
  g_pGlobalSettings = new CGlobalSettings;
  return g_pGlobalSettings;
}

}  // namespace

CViewData::CViewData()
    : m_settings(CreateGlobalSettings()),
      m_pCaseDataList(std::make_unique<CCaseDataList>()),
      m_pProjectList(std::make_unique<CProjectList>(m_pCaseDataList.get())) {}

CViewData::~CViewData() {
  // The projects refer to the store; both may still read the settings as they go.
  m_pProjectList.reset();
  m_pCaseDataList.reset();
  if (g_pGlobalSettings == m_settings.get()) g_pGlobalSettings = nullptr;
  m_settings.reset();
}
