#pragma once
// "Shape File Loader": the shapefiles of one folder under "Found", the ones to load under
// "To Load"; OK adds the chosen ones to the settings' list of shapefile names.

#include <QDialog>

#include "gis/ShapeFileLoaderValues.h"

class QListWidget;

class CDLGShapeFileLoader : public QDialog {
  Q_OBJECT

 public:
  CDLGShapeFileLoader(const std::string& folder, QWidget* parent = nullptr);

  CShapeFileLoaderValues& Values() { return m_values; }

  void OnAdd();
  void OnAddAll();
  void OnRemove();
  void OnRemoveAll();
  void accept() override;

 private:
  void ShowLists();

  CShapeFileLoaderValues m_values;
  QListWidget* m_found = nullptr;
  QListWidget* m_toLoad = nullptr;
};
