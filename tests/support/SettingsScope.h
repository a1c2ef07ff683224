#pragma once
// A settings object of its own for one test, installed as g_pGlobalSettings for the test's life.

#include "model/GlobalSettings.h"

class CSettingsScope {
 public:
  CSettingsScope() : m_previous(g_pGlobalSettings) { g_pGlobalSettings = &m_settings; }
  ~CSettingsScope() { g_pGlobalSettings = m_previous; }
  CSettingsScope(const CSettingsScope&) = delete;
  CSettingsScope& operator=(const CSettingsScope&) = delete;

  CGlobalSettings& operator*() { return m_settings; }
  CGlobalSettings* operator->() { return &m_settings; }

 private:
  CGlobalSettings m_settings;
  CGlobalSettings* m_previous;
};
