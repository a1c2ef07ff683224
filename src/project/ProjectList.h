#pragma once
// The open projects; the head is the current one. Projects are keyed by the project base path.

#include <string>

#include "model/NamedList.h"
#include "project/GeometryReads.h"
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
  // What is known of the geometry files read, shared by the projects and the checks the view
  // makes, so that a file is parsed once however many of them ask for it.
  CGeometryReads& GeometryReads() { return m_geometryReads; }

 private:
  CCaseDataList* m_dataStore;
  CGeometryReads m_geometryReads;  // before the projects, whose loads use it
  CNamedList<CProject> m_projects;
};
