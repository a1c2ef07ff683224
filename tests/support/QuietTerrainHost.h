#pragma once
// The terrain commands' window for tests and benchmarks that look at no graph or title.

#include <string>

#include "view/TerrainHost.h"

class CQuietTerrainHost : public ITerrainHost {
 public:
  void ClearXYGraph() override {}
  void SetXYGraphTitle(const std::string&) override {}
  void SetXYXAxisTitle(const std::string&) override {}
  void SetXYRanges(double, double, double, double) override {}
  void SetXYPointCount(int, int) override {}
  void SetDocumentTitle(const std::string&) override {}
};
