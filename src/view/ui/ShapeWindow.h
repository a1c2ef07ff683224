#pragma once
// The shape commands' way to the window: the shapefile dialogs run modally over the view.

#include <functional>
#include <utility>

#include "view/ShapeDialogsHost.h"

class QWidget;

class CShapeWindow : public IShapeDialogsHost {
 public:
  // `refresh` shows the variable the settings name and redraws (the view's own).
  CShapeWindow(QWidget* view, std::function<void()> refresh)
      : m_view(view), m_refresh(std::move(refresh)) {}

  bool RunShapeFileLoader(const std::string& folder) override;
  bool RunLayerSettings(CLayerSettingsValues& values) override;
  void RunAttributesTable(const CShapeFile& file, int selectedRecord, const std::string& layerName,
                          std::function<void()> onHighlight) override;
  void RefreshVariableDisplay() override {
    if (m_refresh) m_refresh();
  }

 private:
  QWidget* m_view;
  std::function<void()> m_refresh;
};
