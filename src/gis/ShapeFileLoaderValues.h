#pragma once
// The logic of the "Shape File Loader" dialog: the shapefiles of one folder listed under "Found",
// the ones to load under "To Load", and on OK their paths (without extension) added to the
// settings' list of shapefile names.

#include <string>
#include <vector>

class CShapeFileLoaderValues {
 public:
  // Lists the folder's shapefiles (".shp" or the capitals ".SHP"), by name; both lists start
  // with all of them and the first "Found" entry is selected.
  void OnInitDialog(const std::string& folder);

  const std::vector<std::string>& Found() const { return m_foundNames; }
  const std::vector<std::string>& ToLoad() const { return m_toLoad; }
  int SelectedFound() const { return m_selectedFound; }
  int SelectedToLoad() const { return m_selectedToLoad; }
  void SelectFound(int index) { m_selectedFound = index; }
  void SelectToLoad(int index) { m_selectedToLoad = index; }

  // ">>": the selected "Found" name unless none is selected or it is listed already.
  void OnAdd();
  // ">> All": every "Found" name not yet listed, in "Found" order.
  void OnAddAll();
  // "X" and "X All".
  void OnRemove();
  void OnRemoveAll();
  // OK: each listed name's path without extension, in list order, to the settings' names.
  void OnOK();

 private:
  void Add(const std::string& name);

  std::vector<std::string> m_foundPaths;  // without extension
  std::vector<std::string> m_foundNames;  // with extension
  std::vector<std::string> m_toLoad;
  int m_selectedFound = -1;
  int m_selectedToLoad = -1;
};
