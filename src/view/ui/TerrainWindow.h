#pragma once
// The terrain imports' way to the window: the XY Plot panel's graph and the document's title.

#include <functional>
#include <string>

#include "view/TerrainHost.h"

class IFrameBars;

class CTerrainWindow : public ITerrainHost {
 public:
  struct ViewOperations {
    std::function<IFrameBars*()> frame;
    std::function<void(const std::string&)> setDocumentTitle;
  };
  explicit CTerrainWindow(ViewOperations view) : m_view(std::move(view)) {}

  void ClearXYGraph() override;
  void SetXYGraphTitle(const std::string& title) override;
  void SetXYXAxisTitle(const std::string& title) override;
  void SetXYRanges(double xMin, double xMax, double yMin, double yMax) override;
  void SetXYPointCount(int series, int count) override;
  void SetDocumentTitle(const std::string& title) override;

 private:
  ViewOperations m_view;
};
