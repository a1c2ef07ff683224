#pragma once
// The cases of a project, keyed by number and name. A case is refused only when both its
// number and its name are taken; looking a case up makes it the current one (the head).

#include <string>

#include "model/CaseInfo.h"
#include "model/NamedList.h"
#include "project/CaseFolders.h"

class CModelParameterSet;

class CCaseList {
 public:
  void AddCase(int number, const std::string& name);
  int MoveCaseToFront(int number) { return m_cases.FindById(number); }
  int MoveCaseToFrontByName(const std::string& name) { return m_cases.FindByName(name); }
  int DeleteCase(int number);
  CCaseInfo* FindCase(int number) { return m_cases.GetById(number); }
  CCaseInfo* FindCaseByName(const std::string& name) { return m_cases.GetByName(name); }
  int IsCaseNumberFree(int number) const { return m_cases.IsIdUnused(number); }
  int IsCaseNameFree(const std::string& name) const { return m_cases.IsNameUnused(name); }
  void ClearCases();
  const CNamedList<CCaseInfo>& Cases() const { return m_cases; }

  // Finds the case folders of the project at basePath (migrating a project without any first,
  // with the parameter files rewritten into the new case) and refills the list.
  void ScanCases(const std::string& basePath, CModelParameterSet& parameters);
  // The same, handing back the listing of each case folder the scan read.
  void ScanCases(const std::string& basePath, CModelParameterSet& parameters,
                 CaseFolderListings& listings);

  // After a scan, the highest case number.
  int m_nCaseCount = 0;

 private:
  CNamedList<CCaseInfo> m_cases;
};
