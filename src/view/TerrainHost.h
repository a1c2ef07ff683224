#pragma once
// What the terrain imports ask of the window: the XY Plot panel's graph and the document's title.
// The view forwards to its frame and its own operations; tests give a recording host.

#include <string>

class ITerrainHost {
 public:
  virtual ~ITerrainHost() = default;
  virtual void ClearXYGraph() = 0;
  virtual void SetXYGraphTitle(const std::string& title) = 0;
  virtual void SetXYXAxisTitle(const std::string& title) = 0;
  virtual void SetXYRanges(double xMin, double xMax, double yMin, double yMax) = 0;
  virtual void SetXYPointCount(int series, int count) = 0;
  virtual void SetDocumentTitle(const std::string& title) = 0;
};
