#pragma once
// The open projects; the head is the current one. Projects are keyed by the project base path.

#include <string>

#include "model/NamedList.h"
#include "project/Project.h"

class CCaseDataList;

class CProjectList {
 public:
  explicit CProjectList(CCaseDataList* dataStore) : m_dataStore(dataStore) {}
  virtual ~CProjectList() = default;

  // A key already in the list only makes that project current; its path stays as it was.
  void AddProject(const std::string& key, const std::string& path);
  int FindProject(const std::string& key) { return m_projects.FindByName(key); }
  // The project of that key, now current, or null.
  CProject* GetProject(const std::string& key) { return m_projects.GetByName(key); }
  int GetCount() const { return m_projects.GetCount(); }

 private:
  CCaseDataList* m_dataStore;
  CNamedList<CProject> m_projects;
};
