#pragma once
// What the shape commands ask of the window: the three modal shapefile dialogs. The view
// forwards to its shape window; tests give a recording host.

#include <functional>
#include <string>

class CAttributesTableValues;
class CLayerSettingsValues;
class CShapeFile;

class IShapeDialogsHost {
 public:
  virtual ~IShapeDialogsHost() = default;
  // "Shape File Loader" over the folder; true after OK (the chosen names are then in the
  // settings' list of shapefile names).
  virtual bool RunShapeFileLoader(const std::string& folder) = 0;
  // "Settings for <layer>"; true after OK.
  virtual bool RunLayerSettings(CLayerSettingsValues& values) = 0;
  // "Attributes Table: <layer>" over the open shapefile, modal; `onHighlight` is its
  // "Highlight the selected object".
  virtual void RunAttributesTable(const CShapeFile& file, int selectedRecord,
                                  const std::string& layerName,
                                  std::function<void()> onHighlight) = 0;
};
