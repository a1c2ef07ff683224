#pragma once
// What the project road asks of the terrain commands (CTerrainCommands implements it): the
// scatter points or measured cross sections shown, each with its own messages.

#include <string>

class IPointDataLoading {
 public:
  virtual ~IPointDataLoading() = default;
  // A scatter-point or measured cross-section file by name.
  virtual void LoadPointDataFile(const std::string& path) = 0;
  virtual void OnFileImportScatterPoints() = 0;
  virtual void OnFileImportDem() = 0;
};
