#pragma once
// What the project file's reader asks of the shapefile commands (CShapeCommands implements
// it).

#include <string>

class IShapeFileLoading {
 public:
  virtual ~IShapeFileLoading() = default;
  // shpPath ends in ".shp"; append 0 replaces the project's shapes, 1 adds to them; fromList 1
  // leaves the view's shapefile list alone. 0 when the shapefile cannot be read.
  virtual int LoadShapeFileLayer(const std::string& shpPath, int append, int fromList) = 0;
};
