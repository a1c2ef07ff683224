#pragma once
// What the main view owns for its whole life, made in this order: the global settings object
// (which everything reaches through g_pGlobalSettings), the data store, and the list of open
// projects bound to that store. They go in the opposite order, the settings last. Made and
// destroyed here in plain code, so that window code needs none of the model's headers.

#include <memory>

class CCaseDataList;
class CGlobalSettings;
class CProjectList;

class CViewData {
 public:
  CViewData();
  ~CViewData();
  CViewData(const CViewData&) = delete;
  CViewData& operator=(const CViewData&) = delete;

  CGlobalSettings& Settings() const { return *m_settings; }
  CCaseDataList& DataStore() const { return *m_pCaseDataList; }
  CProjectList& Projects() const { return *m_pProjectList; }

 private:
  std::unique_ptr<CGlobalSettings> m_settings;
  std::unique_ptr<CCaseDataList> m_pCaseDataList;
  std::unique_ptr<CProjectList> m_pProjectList;
};
