/*
 * Puts a new project at the head and hands it the list's data store and geometry reads before its
 * path.
 */
#include "project/ProjectList.h"

#include <memory>

void CProjectList::AddProject(const std::string& key, const std::string& path) {
  if (!m_projects.IsEmpty() && FindProject(key)) return;
  CProject* project = m_projects.PushFront(std::make_unique<CProject>());
  project->SetKey(key);
  project->SetDataStore(m_dataStore);
  project->SetGeometryReads(&m_geometryReads);
  project->SetPath(path);
}
