/*
 * Finds the shapefiles of one folder and keeps the user's choice among them as a list of file
 * names. OnInitDialog must run first, since adding and confirming both draw on the lists it fills.
 */
#include "gis/ShapeFileLoaderValues.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/GlobalSettings.h"

namespace fs = std::filesystem;

void CShapeFileLoaderValues::OnInitDialog(const std::string& folder) {
  m_foundPaths.clear();
  m_foundNames.clear();
  std::vector<fs::path> files;
  // With an error code a missing or unreadable folder ends the loop instead of throwing, leaving
  // the lists empty.
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    const fs::path& path = it->path();
    if ((path.extension() == ".shp" || path.extension() == ".SHP") && it->is_regular_file(error))
      files.push_back(path);
  }
  // The folder listing has no order of its own: by name, as a file dialog shows them.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    m_foundNames.push_back(path.filename().string());
    // Both lists grow together, so one index serves both: "roads.shp" as the name goes with
    // "<folder>/roads" as the path.
    fs::path base = path;
    m_foundPaths.push_back(base.replace_extension().string());
  }
  m_toLoad = m_foundNames;
  m_selectedFound = m_foundNames.empty() ? -1 : 0;
  m_selectedToLoad = -1;
}

void CShapeFileLoaderValues::Add(const std::string& name) {
  if (name.empty() || std::find(m_toLoad.begin(), m_toLoad.end(), name) != m_toLoad.end()) return;
  m_toLoad.push_back(name);
}

void CShapeFileLoaderValues::OnAdd() {
  if (m_selectedFound < 0 || m_selectedFound >= static_cast<int>(m_foundNames.size())) return;
  Add(m_foundNames[m_selectedFound]);
}

void CShapeFileLoaderValues::OnAddAll() {
  for (const std::string& name : m_foundNames) Add(name);
}

void CShapeFileLoaderValues::OnRemove() {
  if (m_selectedToLoad < 0 || m_selectedToLoad >= static_cast<int>(m_toLoad.size())) return;
  m_toLoad.erase(m_toLoad.begin() + m_selectedToLoad);
  // The old index would now point at the next entry, so a second removal needs a new selection.
  m_selectedToLoad = -1;
}

void CShapeFileLoaderValues::OnRemoveAll() {
  m_toLoad.clear();
  m_selectedToLoad = -1;
}

void CShapeFileLoaderValues::OnOK() {
  if (!g_pGlobalSettings) return;
  // Names lead back to paths through the shared index.
  for (const std::string& name : m_toLoad)
    for (std::size_t i = 0; i < m_foundNames.size(); ++i)
      if (m_foundNames[i] == name) g_pGlobalSettings->AddShapeFileName(m_foundPaths[i]);
}
