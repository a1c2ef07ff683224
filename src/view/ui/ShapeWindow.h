#pragma once
// The shape commands' way to the window: the shapefile dialogs run modally over the view.

#include <functional>

#include "view/ShapeDialogsHost.h"

class QWidget;

class CShapeWindow : public IShapeDialogsHost {
 public:
  explicit CShapeWindow(QWidget* view) : m_view(view) {}

  bool RunShapeFileLoader(const std::string& folder) override;
  bool RunLayerSettings(CLayerSettingsValues& values) override;
  void RunAttributesTable(const CShapeFile& file, int selectedRecord, const std::string& layerName,
                          std::function<void()> onHighlight) override;

 private:
  QWidget* m_view;
};
